#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QListWidgetItem;
class QTreeView;

namespace tav {

// Browses the disks for files to pick: the reachable volumes (in place of drives), the folder
// tree of the current volume, and the files of the current folder, hidden and system files
// included. The host places the pane, lays its own controls beside FileList and reads the
// selection; the pane does the browsing.
//
//   FolderBrowserPane pane(this);
//   pane.SetNameFilters({QStringLiteral("*.url")});  // optional; every file without it
//   pane.SetHomeFolder(folder);                      // where a volume that cannot be read goes
//   pane.SetFolder(folder);                          // shows it: volume, tree, file list
//   connect(&pane, &FolderBrowserPane::FileSelectionChanged, ...);
//
// A row of FileList holds the file's name as text, its full path as tag (Qt::UserRole) and its
// icon from the shared file-icon store; a RowMaker may reshape each row or leave it out.
class FolderBrowserPane final : public QWidget
{
    Q_OBJECT
public:
    explicit FolderBrowserPane(QWidget *parent = nullptr);
    ~FolderBrowserPane() override;

    QComboBox *const Drive1;     // the volumes: "/", the home folder and mounted volumes
    QTreeView *const Dir1;       // the folders of the current volume
    QListWidget *const FileList; // the files of the current folder, several selectable

    // The volumes the user can reach, each with a trailing "/".
    static QStringList VolumeRoots();
    // The root of the volume that holds the path (the longest root it starts with).
    static QString VolumeOf(const QString &path);
    // The path of a row of FileList.
    static QString RowPath(const QListWidgetItem &row);

    // The patterns the file names must match ("*.url"); empty lists every file. Set before
    // SetFolder.
    void SetNameFilters(const QStringList &patterns);
    // Fills a new row (made with the name, the path as tag and the file's icon); false leaves
    // the file out of the list.
    using RowMaker = std::function<bool(QListWidgetItem &row, const QString &path)>;
    void SetRowMaker(RowMaker maker);
    // While false the file list gets no rows (the window's icon lists could not be attached).
    void SetRowsShown(bool shown);
    // The folder shown again when the user chose a volume that cannot be read and then gave up.
    void SetHomeFolder(const QString &folder);

    // Shows the folder: its volume in Drive1, the folder current in Dir1 and its files in
    // FileList. False (and nothing changed) when the folder cannot be read.
    bool SetFolder(const QString &folder);
    // Drive1's change to the volume: its root, or the current folder when it is on that volume.
    // A volume that cannot be read beeps and asks to retry; giving up shows the home folder.
    void SetVolume(const QString &root);
    // The current folder with a trailing "/".
    QString Folder() const { return m_folder; }
    // The names of the current folder's files that match the patterns, in name order.
    QStringList FileNames() const { return m_fileNames; }
    // The full paths of the selected rows of FileList, in list order.
    QStringList SelectedPaths() const;

signals:
    // After the file list was filled for a new folder.
    void FolderChanged();
    // The selection of FileList changed.
    void FileSelectionChanged();
    // Enter was pressed in FileList.
    void FileListEnter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ListFolder(const QString &folder);
    void FillFileList();
    void ShowVolume(const QString &root);
    void ShowFolderInTree();

    QFileSystemModel *const m_folders;
    QStringList m_patterns;
    RowMaker m_rowMaker;
    bool m_rowsShown = true;
    QString m_home;
    QString m_folder;
    QString m_volume;
    QStringList m_fileNames;
    bool m_settingFolder = false;
    // the folder chosen by the program stays in sight while the tree reads and sorts the folders
    // around it, until the user scrolls the tree
    bool m_keepFolderInSight = false;
};

} // namespace tav
