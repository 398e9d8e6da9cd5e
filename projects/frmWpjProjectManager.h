#pragma once

#include <optional>

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QIcon>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTimer;
class QTreeWidgetItem;

namespace tav {

// What one look at a listed file tells: its size, whether anyone may run it, and its creation and
// modification times in seconds since the epoch (UTC); a time the file system does not keep is
// absent.
struct FileFacts
{
    qint64 size = 0;
    bool executable = false;
    std::optional<qint64> created, modified;
};

// The project explorer: the open project's folders as a tree, the files of the selected folder
// as a list, with the explorer's menus, two toolbars and a status bar. One window at a time,
// modeless; it stays loaded while projects are opened and closed.
class frmWpjProjectManager final : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmWpjProjectManager(QWidget *parent = nullptr);
    ~frmWpjProjectManager() override;

    static QString PlainCaption() { return QStringLiteral("Uvo.Z Pax.Project Explorer"); }

    // Menus: each item array indexed as the menus number their items (separators included).
    QMenu *const mnuFile;
    QMenu *const mnuNewFile;
    QMenu *const mnuEdit;
    QMenu *const mnuView;
    QMenu *const mnuTools;
    QMenu *const mnuHelp;
    QMenu *const mnuProjectFile; // pop-up of the file list
    QMenu *const mnuFolder;      // pop-up of the folder tree
    QList<QAction *> mnuFileItem, mnuNewFileItem, mnuEditItem, mnuViewItem, mnuToolsItem,
        mnuHelpItem, mnuProjectFileItem, mnuFolderItem;
    // Toolbars: buttons from 1 (index 0 is unused), separators counted.
    QToolBar *const ProjectToolbar;
    QToolBar *const ViewersToolbar;
    QList<QAction *> ProjectToolbarButtons, ViewersToolbarButtons;

    QLabel *const lblContentDirs;
    QLabel *const lblContentFiles;
    QTreeWidget *const ProjectDirList;
    QSplitter *const cmdResize;
    // The file list: the rows live in the details view; the icon and list views show the same
    // rows and selection.
    QTreeWidget *const ProjectFilesList;
    QListView *const ProjectFilesIcons;
    QStackedWidget *const FilesViews;
    QStatusBar *const StatusBar;
    QLabel *const StatusPanel; // the status bar's one panel: the tool's title and version

    // The window's state when last not minimised (0 normal, 2 maximised), and its normal
    // place and size in twips.
    qint32 xWindowState = 0;
    qint32 xWindowLeft = 0, xWindowTop = 0, xWindowHeight = 0, xWindowWidth = 0;
    QStringList xClipboard; // the copied files

    // The list's columns, from 0.
    enum Column { ColName, ColType, ColContentType, ColSize, ColCreated, ColModified };

    void pmToolbar();
    void pmStatusBar();
    void pmTraductMenu();
    void SetFilesListView(int Style);
    // Records the window's place and size when it is in the normal state.
    void RecordPlacement();
    void ApplyWindowSettings();
    void SaveWindowSettings();
    // Set by CloseProjectExplorer: the close that follows saves nothing more.
    bool ClosingFromExit = false;

    // The folder tree and the file list.
    void pmGetLocalDir(const QString &lpLocalFolder, int RootFlag);
    void pmGetLocalFiles(const QString &lpLocalFolder);
    void pmRefreshDir();
    void vbUpdateFilesList(const QString &lpOldFile, const QString &lpNewFile);
    // A file the program wrote: when it is in the listed folder its row shows it as it is now,
    // in its place and selection, or is added.
    void FileWritten(const QString &path);
    void NewRefreshMenu();
    // Empties the tree, the list and the files label.
    void ClearLists();
    // The folder whose files the list shows, with a trailing "/"; every row's path is built
    // from it.
    QString ListedFolder() const { return m_listedFolder; }
    // The full path of a row.
    QString RowPath(const QTreeWidgetItem *row) const;
    // The list's sort: its column and each column's direction flag (0, then -1 and 0 in turn).
    int SortColumn() const { return m_sortColumn; }
    void ColumnClick(int column);
    bool OpenOnClick() const { return m_openOnClick; }
    // The pop-up of the file list with its default item (Edit for an editable file, Rename for
    // any other, none without a selection); returns the default item's index or -1.
    int FilePopupDefaultItem() const;

    // The full paths of the selected rows, in list order.
    QStringList SelectedPaths() const;
    void pmSelectAll();
    // The selected files become the copied ones.
    void pmCopy();
    // Copies the copied files into the listed folder, asking before replacing a file.
    void pmPaste();
    // Copies the files into the folder (with a trailing "/"), in their order: an existing file is
    // replaced only as the replace question answers (one, all, skip, or cancel the rest), a file
    // onto itself is left whole, a failed copy is reported and the next file follows. The rows
    // of the copied files are added or replaced.
    void CopyFilesIntoFolder(const QStringList &sources, const QString &folder);
    // The file commands: open the selected files in the editor; move them to the trash.
    void EditSelectedFiles();
    void DeleteSelectedFiles();
    // Asks, then moves the files to the desktop's trash and lists the folder again; refused
    // when any of them is open in the editor.
    void DeleteProjectFilesToTrash(const QStringList &paths);
    // Asks a new name for each selected file and renames it with the document that shows it.
    void RenameSelectedFiles();
    // Asks a name and makes the folder in the selected folder, adding its node there.
    void CreateProjectFolder();
    // Renames the selected folder, refused while a document under it is open.
    void RenameProjectFolder();
    // Deletes the selected folder with its files, refused while it holds a subfolder or a
    // document under it is open.
    void DeleteProjectFolder();
    // The selected folder with a trailing "/".
    QString SelectedFolder() const;
    // The file the viewer buttons preview: the selected row that has the focus (else the first
    // selected row), or empty without a selection.
    QString PreviewPath() const;
    // The viewers toolbar's button (2 the built-in viewer, 3 to 11 the external viewers) on
    // that file.
    void PreviewSelectedFile(int button);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    void BuildLayout();
    void MenuClick(const QList<QAction *> &items, int index);
    void NewFileClick(int index);
    void FileListPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                       const QPoint &globalPos);
    void FileListItemClick();
    void NodeClick(QTreeWidgetItem *node);
    // Makes the node the current one without listing it: the caller lists what it must.
    void SetCurrentNodeQuietly(QTreeWidgetItem *node);
    void ListRootAfterLostFolder(QTreeWidgetItem *lost);
    QTreeWidgetItem *AddFolderNode(QTreeWidgetItem *parent, const QString &name);
    struct TypeOfExtension
    {
        QString typeName;
        QString contentType;
        QIcon icon;
    };
    // One listing asks the icon store and the content types once per extension, and writes each
    // minute's date text once.
    struct TypeCache
    {
        QHash<QString, TypeOfExtension> types;
        QHash<qint64, QString> minutes;
        QLocale locale;                // the sizes' digit grouping
        QList<QTreeWidgetItem *> rows; // made, to be added to the list in one go
        // the names of the list's rows, while rows are added in one go
        QSet<QString> listed;
        int folder = -1;               // the listed folder, open while it is read
        FileFacts file;                // what one look at the file being added told
        // Whether the locale groups a size's digits by plain threes with sizeSeparator, as
        // checked against the locale at the first size of a listing (-1 before): the sizes are
        // then written without a look-up of the locale each.
        int plainSizeDigits = -1;
        QString sizeSeparator;
    };
    // Adds the row of a file of the listed folder, from what cache.file tells of it.
    void AddFileListItem(const QString &fileName, TypeCache &cache);
    void AddRow(const QString &fileName, const TypeOfExtension &type, TypeCache &cache);
    void SortFilesList();
    // Puts the rows in the order of the list's sort.
    void OrderRows(QList<QTreeWidgetItem *> &rows) const;
    // While one lives, the rows vbUpdateFilesList adds share one look-up of each extension's
    // type and leave the list unsorted; it sorts the list once when it goes, as each of them
    // would have.
    class AddedRowsSortedOnce
    {
    public:
        explicit AddedRowsSortedOnce(frmWpjProjectManager &explorer);
        ~AddedRowsSortedOnce();
        AddedRowsSortedOnce(const AddedRowsSortedOnce &) = delete;
        AddedRowsSortedOnce &operator=(const AddedRowsSortedOnce &) = delete;

    private:
        frmWpjProjectManager &m_explorer;
    };
    std::unique_ptr<TypeCache> m_addedRows; // while an AddedRowsSortedOnce lives

    QString m_listedFolder;
    // Whatever makes a node current lists its folder, but for the lists' own moves.
    bool m_quietNodeChange = false;
    // The node a press has just made current and listed: its click lists nothing more.
    QTreeWidgetItem *m_nodeJustListed = nullptr;
    // A change of the list's selection refreshes the flags once the event that made it ends.
    QTimer *const m_selectionRefresh;
    bool m_openOnClick = false;
    bool m_activatedOnce = false;
    int m_sortColumn = ColName;
    std::array<qint16, 6> m_columnSortFlags{};
};

// The explorer's command states, from the current project, the selection flags and the tree.
void RefreshExplorerCommands();
// Opens a file of a type the editor shows as text in a new document; an open one is left as it
// is, a missing one reported.
void OpenProjectFileInEditor(const QString &Path);
// Renames the file; a document showing it follows unless it has unsaved changes, which
// refuses the rename.
void RenameProjectFile(const QString &OldPath, const QString &NewPath);

} // namespace tav
