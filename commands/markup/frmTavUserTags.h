#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tav {

// The user's own markup snippets, one line each, kept in "Updates.Tav" of the data-files
// folder. The window is modeless beside the documents; the list it shows is the working copy,
// read when the window loads and written back when it closes, whichever way it closes.
class frmTavUserTags final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavUserTags(QWidget *owner);
    ~frmTavUserTags() override;

    QLabel *Label1;
    QListWidget *CUserTags;
    QPushButton *cmdCancel;
    QPushButton *cmdInsert;
    QPushButton *cmdDelete;
    QLineEdit *CTagText;
    QPushButton *cmdChange;
    QLabel *Label2;
    QLineEdit *CNewTag;
    QPushButton *cmdAdd;

    // The button handlers, also reached by tests.
    void cmdAddClick();
    void cmdChangeClick();
    void cmdDeleteClick();
    void cmdInsertClick();
    void CUserTagsClick();

    // Escape (and any other end of the dialog) closes the window like its frame does
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the text is already an entry (compared exactly, case and blanks included).
    bool IsDuplicate(const QString &candidate) const;
    // Adds the text at its place in the list's order.
    void AddSorted(const QString &text);
    void EnableForSelection();
};

// The loaded window, or null (the window is loaded exactly while this is not null).
frmTavUserTags *UserTagsWindow();
// Shows the window modeless over the main window, loading it when it is not loaded.
void ShowUserTagsWindow();
// Closes the loaded window (saving its list); nothing when it is not loaded.
void UnloadUserTagsWindow();

} // namespace tav
