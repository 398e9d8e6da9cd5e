#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class QTreeView;

namespace tav {

class FolderBrowserPane;

// Collects files from anywhere on the disks for an import: the folder browser on the left, the
// chosen files on the right, the in and out buttons between them. It opens in the HTML files
// folder with no file chosen; OK sets HitOk and the caller reads the chosen files.
class frmWpjImportFile final : public QDialog
{
    Q_OBJECT
public:
    explicit frmWpjImportFile(QWidget *parent = nullptr);

    FolderBrowserPane *const Browser;
    QComboBox *const Drive1;     // the browser's
    QTreeView *const Dir1;       // the browser's
    QListWidget *const FileList; // the browser's: the current folder's files
    QPushButton *const cmdIn;
    QPushButton *const cmdOut;
    QListWidget *const FilesToOpen; // the chosen files: the full path as text and tag
    QPushButton *const cmdOpen;     // OK
    QPushButton *const cmdClose;    // Cancel

    bool HitOk = false;
    bool CanUnload = false; // kept for callers; closing from the frame only hides the dialog

    // The full paths of the chosen files, in list order.
    QStringList ChosenPaths() const;
    // The selected files of FileList join the chosen ones (each once).
    void In();
    // The first selected chosen file leaves the list.
    void Out();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Ok();
};

// Shows the import dialog over the explorer and copies the chosen files into the folder (with a
// trailing "/"), asking before each file it would replace, and brings the explorer's list up to
// date.
void ImportFilesIntoFolder(const QString &Folder);

} // namespace tav
