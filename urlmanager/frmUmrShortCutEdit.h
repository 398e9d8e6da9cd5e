#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

class frmUmrShortCut;

// A URL split at its scheme prefix: entry is the prefix's place in the prefix list (0 for
// none), rest what follows it.
struct UrlPrefixSplit
{
    int entry = 0;
    QString rest;
    bool operator==(const UrlPrefixSplit &) const = default;
};
UrlPrefixSplit SplitUrlPrefix(const QString &url);

// Whether another row of the bookmarks than skipRow has this URL, blanks and case aside.
bool UrlListed(const QTreeWidget &list, const QString &url, const QTreeWidgetItem *skipRow);

// The dialog that adds bookmarks (TypeEdit 0: it stays open, adding one at each OK, until
// Cancel) or edits the manager's selected one (TypeEdit 1: it closes at OK).
class frmUmrShortCutEdit final : public QDialog
{
    Q_OBJECT
public:
    frmUmrShortCutEdit(frmUmrShortCut &manager, int typeEdit);

    int TypeEdit;
    QComboBox *const CResource;
    QLineEdit *const CUrl;
    QLineEdit *const CSite;
    QComboBox *const CKey;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    QLabel *const Picture;

    void cmdOkClick();

private:
    frmUmrShortCut &m_manager;
};

} // namespace tav
