#pragma once

#include "projects/PublishingTool.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tav {

// The link validator: reads every page of the site and lists, in a window the user can sort,
// each local link (an href or src value) whose target does not exist.
class LinksValidator final : public PublishingTool
{
    Q_OBJECT
public:
    using PublishingTool::PublishingTool;

    // HttpRoot: the site's address (an absolute link to it is a local one); Platform: 1
    // Windows, 2 Unix, 3 Macintosh: only a Unix server tells names apart by their case.
    Q_INVOKABLE void GetAllLinks(const QString &LocalFolder, const QString &HttpRoot,
                                 qint16 Platform);
};

// One href or src value of a page, as written, with the line it starts on (from 1).
struct LinkInPage
{
    int line = 0;
    QString link;
};
// The href and src values of the tags of a page; comments, scripts, style sheets and server
// blocks ("<% %>", "<? ?>") are passed over.
QList<LinkInPage> LinksInPage(QStringView page);

// The path, relative to the site, that a link of the page (a path relative to the site) points
// to; none for a link that is not checked: an anchor of the page, an address of another site,
// mail and other schemes, a value that a server writes. A link that leaves the site gives a
// path starting with "../".
std::optional<QString> LocalTarget(const QString &link, const QString &page,
                                   const QString &httpRoot);

struct BrokenLink
{
    QString page; // relative to the site
    int line = 0;
    QString link; // as written
};
// Every broken local link of the site's pages, page by page in the site's order.
QList<BrokenLink> FindBrokenLinks(const QString &siteFolder, const QString &httpRoot, int platform,
                                  int *pagesRead = nullptr);

// The validator's window: the broken links, sortable by each column.
class frmLinksValidator final : public QDialog
{
    Q_OBJECT
public:
    explicit frmLinksValidator(int language, QWidget *parent = nullptr);

    QLabel *const lblSummary;
    QTreeWidget *const LinksList; // page, line, link
    QPushButton *const cmdClose;

    enum Column { ColPage, ColLine, ColLink };
    void AddLink(const BrokenLink &link);
};

} // namespace tav
