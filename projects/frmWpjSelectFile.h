#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// Picks one picture or style sheet inside the open project's folder: the folder tree on top,
// the chosen folder's selectable files below. Files are offered by their content type: GIF and
// JPEG pictures, CSS style sheets. Hidden and read-only files are listed, folders never.
class frmWpjSelectFile final : public QDialog
{
    Q_OBJECT
public:
    // What is offered: 0 pictures and style sheets, 1 pictures, 2 style sheets.
    explicit frmWpjSelectFile(int fileExtension, QWidget *parent = nullptr);

    QTreeWidget *const FolderList;
    QListWidget *const FileList;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;

    const int FileExtension;
    QString Fichier;    // the chosen file's full path; meaningful only when HitOk
    bool HitOk = false; // closed with OK
    bool CanUnload = false;

    // With RootFlag -1, builds the tree from the folder and lists its files; else only lists
    // the folder's files.
    void pmGetLocalDir(const QString &lpLocalFolder, int RootFlag);
    // Adds a row for each selectable file of the folder, which becomes the listed one.
    void pmGetLocalFiles(const QString &lpLocalFolder);
    // The folder whose files the list shows, with a trailing "/".
    QString ListedFolder() const { return m_listedFolder; }
    // A node of the tree was clicked: its files are listed, or, when its folder is gone, the
    // node goes and the root's files are listed.
    void NodeClick(QTreeWidgetItem *node);
    void SetOkState();
    void Ok();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddPickerFileItem(const QString &folder, const QString &fileName);
    QString m_listedFolder;
};

} // namespace tav
