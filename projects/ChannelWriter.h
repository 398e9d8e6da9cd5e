#pragma once

#include "projects/PublishingTool.h"

#include <QDateTime>
#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace tav {

// The channel writer: a channel definition file (".cdf", the XML channel format) that offers
// the site's pages, chosen by the user, at the site's web address.
class ChannelWriter final : public PublishingTool
{
    Q_OBJECT
    Q_PROPERTY(qint16 SaveFormat MEMBER SaveFormat)
public:
    using PublishingTool::PublishingTool;

    qint16 SaveFormat = 1;

    // True when the file was written into the folder; false when the user cancelled, the site
    // has no page or the write failed (then ErrorNumber tells why).
    Q_INVOKABLE bool MakeChannel(const QString &LocalFolder, const QString &HttpRoot);
};

// One page of a channel: its path relative to the site, its title and when it last changed.
struct ChannelPage
{
    QString path;
    QString title;
    QDateTime modified;
};

struct ChannelDefinition
{
    QString siteAddress; // with its scheme and a trailing "/"
    QString title;
    QString abstract;
    QString homePage; // relative path of the channel's own page
    int intervalDays = 1;
    QList<ChannelPage> pages;
};

// The channel file's text, UTF-8 with "\n" between lines.
QByteArray ChannelFileText(const ChannelDefinition &channel);
// The text of the page's title element, its entities decoded and its blanks run together;
// empty without one.
QString PageTitle(const QByteArray &page);

// The channel's dialog: its title, summary, file name, page, refresh interval and items.
class frmChannelDefinition final : public QDialog
{
    Q_OBJECT
public:
    explicit frmChannelDefinition(int language, QWidget *parent = nullptr);

    QLineEdit *const CTitle;
    QLineEdit *const CAbstract;
    QLineEdit *const CFileName;
    QComboBox *const CHomePage;
    QSpinBox *const CInterval;
    QTreeWidget *const PageList; // the pages, each ticked to be an item: path, title
    QLabel *const lblAddress;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    void AddPage(const ChannelPage &page);
    // The file name as typed, ".cdf" added when it has another ending.
    QString ChannelFileName() const;
    // The ticked pages, in list order.
    QList<ChannelPage> ChosenPages() const;

private:
    int m_language;
    QList<ChannelPage> m_pages;
};

} // namespace tav
