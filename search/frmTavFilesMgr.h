#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace tav {

// The Data Files Manager: lists the known history lists present in the data-files folder, and
// opens one at a time to add, change and remove its entries, then saves it or closes it
// without change. The dialog cannot be closed while a list is open.
class frmTavFilesMgr final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavFilesMgr(QWidget *parent = nullptr);

    // The 29 history lists the dialog knows, as their names are written.
    static const QStringList &KnownLists();

    QTreeWidget *const TavFileList; // one column, headed "File"
    QListWidget *const CUrlList;
    QLineEdit *const CUrlText;
    QLineEdit *const CNew;
    QPushButton *const cmdOpenClose;
    QPushButton *const cmdClose;
    QPushButton *const cmdCancel;
    QPushButton *const cmdChange;
    QPushButton *const cmdRemove;
    QPushButton *const cmdAddNew;
    QPushButton *const cmdClear;

    QString OpenListPath;
    int ListOpen = 0;
    QString BaseCaption;

    void BuildFileList();
    void OpenList();
    // Escape: refused while a list is open.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildLayout();
    void ChooseList(bool itemClick);
    void SelectEntry();
    // The row or entry the user selected; none until the user selects one.
    QTreeWidgetItem *SelectedFileRow() const;
    QListWidgetItem *SelectedEntry() const;
    bool Present(const QString &text) const;
    void AddNew();
    void Change();
    void Remove();
    void RemoveAll();
    void SaveAndClose();
    void CloseWithoutChange();
    void SetOpenCloseCaption();
    bool m_openOnItemClick = false;
};

} // namespace tav
