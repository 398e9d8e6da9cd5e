/*
 * Fills the explorer's file list and keeps it in step with the disk, the folder tree and the
 * chosen sort. A listing reads the folder once, turns each file into a row that waits in a
 * TypeCache, orders the rows and hands them to the list together; single files that are written,
 * renamed or removed go through FileWritten or vbUpdateFilesList. Rows hold bare names and
 * m_listedFolder supplies the rest of their paths, so the list is emptied before another folder is
 * read into it. The label takes its folder name from the current tree node, so that node is set
 * before the listing. NewRefreshMenu then turns the selection into the project flags from which
 * the command states are refreshed.
 */
#include "projects/frmWpjProjectManager.h"

#include "core/AppState.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerFileTypes.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {

namespace {

constexpr int TagRole = Qt::UserRole;   // a row's file name
constexpr int ExplorerFolderDepth = 64; // how deep the tree goes below the project folder

// Both tests count: the node must stand at the top of the tree and carry the key that
// pmGetLocalDir gives the project folder's node.
bool IsRoot(const QTreeWidgetItem *node)
{
    return node && !node->parent() && node->data(0, NodeKeyRole).toString() == u"Root";
}

QTreeWidgetItem *RootOf(QTreeWidgetItem *node)
{
    while (node && node->parent())
        node = node->parent();
    return node;
}

} // namespace

// Joins without adding a slash, so it relies on m_listedFolder ending in one. A row left over from
// another folder would get a wrong path.
QString frmWpjProjectManager::RowPath(const QTreeWidgetItem *row) const
{
    return row ? m_listedFolder + row->data(0, TagRole).toString() : QString();
}

void frmWpjProjectManager::ClearLists()
{
    lblContentFiles->clear();
    ProjectDirList->clear();
    ProjectFilesList->clear();
    // With no listed folder, FileWritten ignores written files until the next listing.
    m_listedFolder.clear();
}

// One look at a folder's entry, by its name in the open folder (far cheaper than walking the
// whole path again), or at a path when folder is AT_FDCWD. False for a folder and for an entry
// that cannot be looked at, but for a link whose target is gone: it is listed, with no size nor
// dates.
static bool LookAtFile(int folder, const char *name, unsigned char type, FileFacts &facts)
{
    struct statx info
    {
    };
    const unsigned wanted = STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_BTIME | STATX_MTIME;
    facts = FileFacts{};
    // Flags of 0 make the call follow links, so a link is described by its target and fails here
    // when the target is gone.
    if (::statx(folder, name, 0, wanted, &info) != 0) {
        if (type == DT_LNK)
            return true;
        // When the entry's type is unknown, the entry itself is examined without following it, to
        // tell a link with a lost target from a file that cannot be looked at. vbUpdateFilesList
        // and FileWritten always come this way on failure, as they pass DT_UNKNOWN.
        struct stat link
        {
        };
        return type == DT_UNKNOWN && ::fstatat(folder, name, &link, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISLNK(link.st_mode);
    }
    if (S_ISDIR(info.stx_mode))
        return false;
    facts.size = qint64(info.stx_size);
    facts.executable = (info.stx_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
    // The mask tells which of the requested times the file system really supplied. Without this
    // test a missing creation time would be listed as the start of 1970.
    if (info.stx_mask & STATX_BTIME)
        facts.created = info.stx_btime.tv_sec;
    if (info.stx_mask & STATX_MTIME)
        facts.modified = info.stx_mtime.tv_sec;
    return true;
}

// A RootFlag of -1 adds the project folder's node and its subfolders and then shows its files;
// another value lists files and leaves the tree alone. Nothing is cleared here, so a caller
// passing -1 must empty the tree first or it gets a second root.
void frmWpjProjectManager::pmGetLocalDir(const QString &lpLocalFolder, int RootFlag)
{
    HourglassPointer hourglass;
    const QString folder = WithoutTrailingSlash(lpLocalFolder);
    if (RootFlag == -1) {
        auto *root = new QTreeWidgetItem(ProjectDirList, {folder});
        root->setData(0, NodeKeyRole, QStringLiteral("Root"));
        root->setIcon(0, ProjectTreeImage("MyComp"));
        // Made current before the listing because the files label reads the current node, and
        // quietly because the listing is done explicitly two lines below.
        SetCurrentNodeQuietly(root);
        root->setSelected(true);
        pmGetLocalFiles(Utility().WithBackslash(folder));
        AddSubfolderNodes(*ProjectDirList, root, ProjectTreeImage("Closed"),
                          ProjectTreeImage("Open"), SubfolderLinks::NotEntered,
                          ExplorerFolderDepth);
        root->setExpanded(true);
    } else {
        pmGetLocalFiles(Utility().WithBackslash(folder));
    }
    if (ProjectFilesList->topLevelItemCount() > 0)
        ProjectFilesList->scrollToItem(ProjectFilesList->topLevelItem(0));
    NewRefreshMenu();
}

// Adds to whatever rows the list holds, so a caller that changes folders clears the list first. A
// folder that cannot be opened adds no rows, but still becomes the listed one and names the label.
void frmWpjProjectManager::pmGetLocalFiles(const QString &lpLocalFolder)
{
    HourglassPointer hourglass;
    m_listedFolder = Utility().WithBackslash(lpLocalFolder);
    const QTreeWidgetItem *node = ProjectDirList->currentItem();
    lblContentFiles->setText(
        Texts().TextIn(u"PjFolderContents", App().gLangue).arg(node ? node->text(0) : QString()) +
        u' ');
    ProjectFilesList->setUpdatesEnabled(false);
    TypeCache cache;
    // The folder is read once, and each entry looked at once, by its name in the open folder:
    // the entry's own type tells a folder without looking at it.
    const int folder =
        ::open(QFile::encodeName(m_listedFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Once fdopendir succeeds, the directory stream owns the descriptor and closedir closes both.
    // When it fails the descriptor is still ours, hence the separate close further down.
    if (DIR *dir = folder >= 0 ? ::fdopendir(folder) : nullptr) {
        cache.folder = folder;
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            // Skips just the folder itself and its parent; other names that begin with a dot are
            // listed.
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            // A plain folder is dropped on its entry type alone. A link to a folder, or an entry
            // of unknown type, passes this test and is turned away by LookAtFile.
            if (entry->d_type != DT_DIR && LookAtFile(folder, name, entry->d_type, cache.file))
                AddFileListItem(QFile::decodeName(name), cache);
        }
        ::closedir(dir); // and the folder with it
    } else if (folder >= 0) {
        ::close(folder);
    }
    // rows that fill an empty list go in once, already in their order
    if (ProjectFilesList->topLevelItemCount() == 0) {
        // Ordering the rows before they enter the list spares taking them out again, as
        // SortFilesList has to do when rows are already there.
        OrderRows(cache.rows);
        ProjectFilesList->addTopLevelItems(cache.rows);
    } else {
        ProjectFilesList->addTopLevelItems(cache.rows);
        SortFilesList();
    }
    ProjectFilesList->setUpdatesEnabled(true);
    if (ProjectFilesList->topLevelItemCount() > 0)
        ProjectFilesList->scrollToItem(ProjectFilesList->topLevelItem(0));
    NewRefreshMenu();
}

// Whether the file's icon and type may be those of every file of its extension: not for files
// that are their own icon, programs and launchers.
static bool SharesTypeOfExtension(bool executable, const QString &extension)
{
    static const QStringList own = {QStringLiteral("bmp"),    QStringLiteral("ico"),
                                    QStringLiteral("scr"),    QStringLiteral("mcc"),
                                    QStringLiteral("exe"),    QStringLiteral("lnk"),
                                    QStringLiteral("desktop")};
    // The comparison is exact, so the extension must come in lower case, as AddFileListItem passes
    // it.
    return !own.contains(extension) && !executable;
}

// cache.file must already describe this very file. The new row is left in cache.rows, and the
// caller puts it in the list or deletes it.
void frmWpjProjectManager::AddFileListItem(const QString &fileName, TypeCache &cache)
{
    // The text after the last dot counts: "a.tar.GZ" gives "gz", ".profile" gives "profile", and
    // "README" gives an empty extension, under which such files share one cached type unless they
    // are executable.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    const bool shared = SharesTypeOfExtension(cache.file.executable, extension);
    if (shared) {
        if (const auto cached = cache.types.constFind(extension); cached != cache.types.cend())
            return AddRow(fileName, *cached, cache);
    }
    // the path only for the first file of its extension
    const QString path = m_listedFolder + fileName;
    FileIconStore &icons = TheFileIconStore();
    const QString key = icons.KeyOf(path);
    TypeOfExtension type;
    type.icon = icons.IconFor(path);
    // a file that is its own icon is keyed by its path; its type is the desktop's name for it
    type.typeName = key == path || key == u"DOSExeIcon" ? QueryShellFileInfo(path).typeName : key;
    type.contentType = ExplorerContentType(fileName);
    if (shared)
        cache.types.insert(extension, type);
    AddRow(fileName, type, cache);
}

// The date text of a file time, written once per minute of a listing (the text shows minutes):
// turning a time into local time costs far more than the listing of the file itself.
static QString FileTimeText(std::optional<qint64> seconds, QHash<qint64, QString> &minutes)
{
    if (!seconds)
        return {};
    // Rounds down on both sides of 1970, where plain division would round towards zero. 125
    // seconds give minute 2; -1 gives (-1 - 59) / 60 = -1, not 0, and so falls in the last minute
    // before 1970.
    const qint64 minute = *seconds >= 0 ? *seconds / 60 : (*seconds - 59) / 60;
    auto it = minutes.constFind(minute);
    if (it == minutes.cend())
        it = minutes.insert(
            minute, FormatFileTime(QDateTime::fromSecsSinceEpoch(minute * 60, QTimeZone::utc())));
    return *it;
}

// A size with its digits grouped by threes, as the locale writes it where its grouping is that.
static QString GroupedDigits(quint64 size, const QString &separator)
{
    // Room enough for the longest case: 20 digits with 6 separators of at most 4 units make 44.
    // SizeText checks the separator's length before it calls.
    char16_t text[64];
    char16_t *end = text + std::size(text), *begin = end;
    // Writes backwards from the end of the buffer, putting a separator in front of each full group
    // of three. With a comma, 1234567 goes in as 567, then 234, then 1, and reads "1,234,567". The
    // test for zero comes after the digit, so 0 would give "0".
    for (int digits = 0;; ++digits) {
        if (digits > 0 && digits % 3 == 0) {
            begin -= separator.size();
            std::copy(separator.utf16(), separator.utf16() + separator.size(), begin);
        }
        *--begin = char16_t(u'0' + size % 10);
        size /= 10;
        if (size == 0)
            break;
    }
    return QString(reinterpret_cast<const QChar *>(begin), end - begin);
}

// The size's text: digits grouped by the locale, nothing for an empty file.
static QString SizeText(qint64 size, const QLocale &locale, int &plain, QString &separator)
{
    if (size == 0)
        return {};
    if (plain < 0) {
        separator = locale.groupSeparator();
        // The length limit keeps GroupedDigits within its buffer, and must be checked before the
        // first probe calls it. A locale that leaves 1234 ungrouped, groups by other than threes
        // or has its own digits fails a probe, and its sizes are then written by the locale
        // itself.
        plain = separator.size() <= 4;
        // 1, 12, 123 ... up to 18 digits: every length's grouping
        for (qint64 probe = 1, digit = 2; plain && probe < Q_INT64_C(1000000000000000000);
             probe = probe * 10 + digit++ % 10)
            plain = GroupedDigits(quint64(probe), separator) == locale.toString(probe);
    }
    if (plain && size > 0)
        return GroupedDigits(quint64(size), separator);
    return locale.toString(size);
}

void frmWpjProjectManager::AddRow(const QString &fileName, const TypeOfExtension &type,
                                  TypeCache &cache)
{
    // Made without a parent, so the list knows nothing of it yet and it belongs to whoever empties
    // cache.rows.
    auto *row = new QTreeWidgetItem;
    // the last column first: the row makes room for its texts once
    row->setText(ColModified, FileTimeText(cache.file.modified, cache.minutes));
    row->setText(ColCreated, FileTimeText(cache.file.created, cache.minutes));
    row->setText(ColSize, SizeText(cache.file.size, cache.locale, cache.plainSizeDigits,
                                   cache.sizeSeparator));
    row->setText(ColContentType, type.contentType);
    row->setText(ColType, type.typeName);
    row->setText(ColName, fileName);
    // The name is kept as data as well, and RowPath and the searches for a row read it from there
    // rather than from the column's text.
    row->setData(ColName, TagRole, fileName);
    row->setIcon(ColName, type.icon);
    cache.rows << row;
}

// Orders the rows on a key made once per row, rows of equal keys keeping their order.
template <typename KeyOf>
static void OrderRowsOnKeys(QList<QTreeWidgetItem *> &rows, KeyOf keyOf, bool descending)
{
    using Key = decltype(keyOf(rows.value(0)));
    std::vector<std::pair<Key, QTreeWidgetItem *>> keyed;
    keyed.reserve(std::size_t(rows.size()));
    for (QTreeWidgetItem *row : std::as_const(rows))
        keyed.emplace_back(keyOf(row), row);
    // Descending order swaps the comparison instead of reversing the result, so that rows with
    // equal keys keep their order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto &a, const auto &b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = keyed[std::size_t(i)].second;
}

void frmWpjProjectManager::OrderRows(QList<QTreeWidgetItem *> &rows) const
{
    // The flag means opposite things for the two kinds of column: -1 puts texts in descending
    // order but sizes and dates in ascending order. Flags start at 0, so names first stand from A
    // to Z, while a first click on the size column sets -1 and shows the smallest file first.
    const qint16 flag = m_columnSortFlags[m_sortColumn];
    const int column = m_sortColumn;
    if (column <= ColContentType) {
        // the text columns sort case-blind
        OrderRowsOnKeys(
            rows, [column](const QTreeWidgetItem *row) { return row->text(column).toCaseFolded(); },
            flag == -1);
        return;
    }
    // the size and the dates by the values their texts read as, smallest first with the flag -1
    App().sorting.gSortOrder = flag;
    // Set before the keys are made, because ListItemNumber and ListItemDate are handed a row but
    // no column.
    App().sorting.gSortColumn = column;
    if (column == ColSize) {
        OrderRowsOnKeys(
            rows, [](const QTreeWidgetItem *row) { return ListItemNumber(row); }, flag != -1);
        return;
    }
    QHash<QString, double> dates; // a listing's rows share few date texts
    OrderRowsOnKeys(
        rows,
        [&dates, column](const QTreeWidgetItem *row) {
            const QString text = row->text(column);
            auto it = dates.constFind(text);
            if (it == dates.cend())
                it = dates.insert(text, ListItemDate(row));
            return *it;
        },
        flag != -1);
}

// Takes the rows out, orders them and puts the same objects back, so pointers to rows stay valid.
// Leaving the view loses the focus and the selection, which is why both are noted first.
void frmWpjProjectManager::SortFilesList()
{
    QTreeWidget &list = *ProjectFilesList;
    QTreeWidgetItem *current = list.currentItem();
    const QList<QTreeWidgetItem *> selected = list.selectedItems();
    // From here until addTopLevelItems the rows belong to this list alone, so returning in between
    // would lose them.
    QList<QTreeWidgetItem *> rows = list.invisibleRootItem()->takeChildren();
    OrderRows(rows);
    list.addTopLevelItems(rows);
    // the focus and the selection stay on the same rows
    if (current)
        list.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    if (selected.isEmpty())
        return;
    // Gathered into one selection and applied once, so the view handles a single change instead of
    // one for each row.
    QItemSelection selection;
    for (const QTreeWidgetItem *row : selected) {
        const QModelIndex index = list.indexFromItem(row);
        selection.select(index, index);
    }
    list.selectionModel()->select(selection,
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void frmWpjProjectManager::ColumnClick(int column)
{
    // Keeps the index within m_columnSortFlags, which has one flag for each of the columns 0 to 5.
    if (column < 0 || column > ColModified)
        return;
    m_sortColumn = column;
    // Flips this column's flag and leaves the others, so a column returned to later continues from
    // its own last direction. Two clicks on the size column give -1 (smallest first), then 0
    // (largest first).
    m_columnSortFlags[column] = m_columnSortFlags[column] == 0 ? -1 : 0;
    SortFilesList();
}

void frmWpjProjectManager::pmRefreshDir()
{
    ProjectFilesList->clearSelection();
    QTreeWidgetItem *node = ProjectDirList->currentItem();
    if (!node)
        return;
    if (IsRoot(node)) {
        // Deletes every node, the one held in node included, so node must not be used after this.
        // It also makes room for the new root that the -1 below adds.
        ClearLists();
        pmGetLocalDir(App().project.gProjectLocalFolder, -1);
        return;
    }
    const QString path = NodeFullPath(node);
    if (!Utility().FolderExists(path)) {
        ListRootAfterLostFolder(node);
        return;
    }
    ProjectFilesList->clear();
    // Both branches list the files and leave the tree's nodes as they are. The tree itself is read
    // again when the root is refreshed.
    if (node->childCount() > 0)
        pmGetLocalFiles(Utility().WithBackslash(path));
    else
        pmGetLocalDir(path, 0);
}

void frmWpjProjectManager::ListRootAfterLostFolder(QTreeWidgetItem *lost)
{
    QTreeWidgetItem *root = RootOf(lost);
    // The root becomes current before the lost node is deleted. Otherwise the tree would pick
    // another current node during the deletion, and that change would list a folder of its own.
    SetCurrentNodeQuietly(root);
    // Deleting the node takes its subfolders' nodes with it. The root is kept even when its own
    // folder is the lost one.
    if (lost != root)
        delete lost;
    ProjectFilesList->clear();
    if (!root)
        return;
    const QString path = NodeFullPath(root);
    if (root->childCount() > 0)
        pmGetLocalFiles(Utility().WithBackslash(path));
    else
        pmGetLocalDir(path, 0);
}

// Touches just the tree: the folder on disk is the caller's affair. The node is sorted among its
// siblings by name and does not become the current one.
QTreeWidgetItem *frmWpjProjectManager::AddFolderNode(QTreeWidgetItem *parent, const QString &name)
{
    auto *node = new QTreeWidgetItem(parent, {name});
    node->setIcon(0, NodeIcon(ProjectTreeImage("Closed"), ProjectTreeImage("Open")));
    parent->sortChildren(0, Qt::AscendingOrder);
    parent->setExpanded(true);
    return node;
}

QString frmWpjProjectManager::SelectedFolder() const
{
    const QTreeWidgetItem *node = ProjectDirList->currentItem();
    // Without a current node the listed folder stands in, which is empty when nothing is listed.
    return node ? Utility().WithBackslash(NodeFullPath(node)) : ListedFolder();
}

void frmWpjProjectManager::SetCurrentNodeQuietly(QTreeWidgetItem *node)
{
    // The earlier value is put back rather than false, so that a quiet move made within another
    // leaves the outer one quiet. The tree reports the change during setCurrentItem, while the
    // flag is still on.
    const bool was = std::exchange(m_quietNodeChange, true);
    ProjectDirList->setCurrentItem(node);
    m_quietNodeChange = was;
}

void frmWpjProjectManager::NodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    SetCurrentNodeQuietly(node);
    // The root is let through without the check, since it is where a lost folder would lead
    // anyway.
    if (!IsRoot(node) && !Utility().FolderExists(NodeFullPath(node))) {
        ListRootAfterLostFolder(node);
        return;
    }
    ProjectFilesList->clear();
    pmGetLocalFiles(Utility().WithBackslash(NodeFullPath(node)));
}

// Both names given mean a rename or replacement, the old one alone a removal, the new one alone an
// addition. Just the name part of each path is used, so the files are taken to be in the listed
// folder. If the new file of a rename does not exist, the old row stays.
void frmWpjProjectManager::vbUpdateFilesList(const QString &lpOldFile, const QString &lpNewFile)
{
    auto removeRow = [this](const QString &file) {
        const QString name = Utility().DisplayName(file);
        // a name known to have no row needs no search
        if (m_addedRows && !m_addedRows->listed.remove(name))
            return;
        for (int i = 0; i < ProjectFilesList->topLevelItemCount(); ++i) {
            if (ProjectFilesList->topLevelItem(i)->data(0, TagRole).toString() == name) {
                delete ProjectFilesList->takeTopLevelItem(i);
                return;
            }
        }
    };
    auto addRow = [this](const QString &file) {
        TypeCache own;
        // During a batch the shared cache keeps types and date texts from one file to the next;
        // otherwise a fresh one serves this file alone.
        TypeCache &cache = m_addedRows ? *m_addedRows : own;
        const QString name = Utility().DisplayName(file);
        if (LookAtFile(AT_FDCWD, QFile::encodeName(m_listedFolder + name).constData(), DT_UNKNOWN,
                       cache.file))
            AddFileListItem(name, cache);
        ProjectFilesList->addTopLevelItems(cache.rows);
        if (m_addedRows) {
            for (QTreeWidgetItem *row : std::as_const(cache.rows))
                m_addedRows->listed.insert(row->data(0, TagRole).toString());
        }
        // The list owns these rows now. Left in a shared cache, they would be added a second time
        // with the next file.
        cache.rows.clear();
        // Only the text columns are sorted again here; with a sort on size or dates the new row
        // stays at the end until the next sort. In a batch the sort waits for the end.
        if (m_sortColumn <= ColContentType && !m_addedRows)
            SortFilesList();
    };
    if (!lpOldFile.isEmpty() && !lpNewFile.isEmpty()) {
        if (!QFileInfo::exists(lpNewFile))
            return;
        removeRow(lpOldFile);
        removeRow(lpNewFile); // a replaced file had its row already
        addRow(lpNewFile);
    } else if (!lpOldFile.isEmpty()) {
        removeRow(lpOldFile);
    } else if (!lpNewFile.isEmpty() && QFileInfo::exists(lpNewFile)) {
        removeRow(lpNewFile);
        addRow(lpNewFile);
    }
}

void frmWpjProjectManager::FileWritten(const QString &path)
{
    const QFileInfo file(path);
    // The folders are compared as cleaned text, so a trailing slash or a "./" makes no difference,
    // but a path that reaches the same folder through a link does not match.
    if (m_listedFolder.isEmpty() ||
        QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(m_listedFolder))
        return;
    const QString name = file.fileName();
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < ProjectFilesList->topLevelItemCount() && !row; ++i) {
        if (ProjectFilesList->topLevelItem(i)->data(0, TagRole).toString() == name)
            row = ProjectFilesList->topLevelItem(i);
    }
    if (!row) {
        vbUpdateFilesList(QString(), m_listedFolder + name);
        return;
    }
    TypeCache cache;
    // A file that can no longer be looked at leaves its row as it was.
    if (!LookAtFile(AT_FDCWD, QFile::encodeName(m_listedFolder + name).constData(), DT_UNKNOWN,
                    cache.file))
        return;
    AddFileListItem(name, cache);
    // The fresh row just carries the new texts and icon over. Writing them into the old row keeps
    // its place, selection and focus, and the fresh one, which never joined the list, is deleted
    // here.
    for (QTreeWidgetItem *fresh : std::as_const(cache.rows)) {
        for (int column = ColName; column <= ColModified; ++column)
            row->setText(column, fresh->text(column));
        row->setIcon(ColName, fresh->icon(ColName));
        delete fresh;
    }
}

frmWpjProjectManager::AddedRowsSortedOnce::AddedRowsSortedOnce(frmWpjProjectManager &explorer)
    : m_explorer(explorer)
{
    // There is one shared cache, so these objects must not be nested: the inner one would end the
    // outer one's batch. The names are noted because removeRow trusts them and skips its search
    // for a name not among them, so rows must not be changed by other means meanwhile.
    m_explorer.m_addedRows = std::make_unique<TypeCache>();
    const QTreeWidget &list = *m_explorer.ProjectFilesList;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        m_explorer.m_addedRows->listed.insert(list.topLevelItem(i)->data(0, TagRole).toString());
}

// Runs however the caller leaves its scope, so the batch ends and the rows are put in order on an
// early return too.
frmWpjProjectManager::AddedRowsSortedOnce::~AddedRowsSortedOnce()
{
    m_explorer.m_addedRows.reset();
    if (m_explorer.m_sortColumn <= ColContentType)
        m_explorer.SortFilesList();
}

// Works out the selection flags afresh, then passes them on to the commands. It is called after
// each listing and when the selection may have changed.
void frmWpjProjectManager::NewRefreshMenu()
{
    CurrentProject &c = App().project;
    c.gFileSelected = c.gEditableFileSelected = c.gViewablePageSelected = c.gViewableImageSelected =
        false;
    m_selectionRefresh->stop(); // the flags are about to be fresh
    // the selected rows in their order; a fresh listing selects none, and its rows need no look
    QList<QTreeWidgetItem *> selected;
    if (ProjectFilesList->selectionModel()->hasSelection()) {
        for (int i = 0; i < ProjectFilesList->topLevelItemCount(); ++i) {
            if (ProjectFilesList->topLevelItem(i)->isSelected())
                selected << ProjectFilesList->topLevelItem(i);
        }
    }
    c.gFileSelected = !selected.isEmpty();
    // These two flags add up over the selection: one editable file among several is enough. The
    // loop stops once both are set, as nothing more can change.
    for (const QTreeWidgetItem *row : selected) {
        // the listing wrote each row's content type, from its file name
        const QString type = row->text(ColContentType);
        if (!c.gEditableFileSelected && OneOf(type, kEditableTypes))
            c.gEditableFileSelected = true;
        if (!c.gViewableImageSelected && OneOf(type, kImageTypes))
            c.gViewableImageSelected = true;
        if (c.gEditableFileSelected && c.gViewableImageSelected)
            break;
    }
    // The page flag is settled by the first selected row that is a page of either kind; other rows
    // are passed over. If a server page comes first and the project has no test server in use, the
    // flag stays false even when a plain page follows.
    for (const QTreeWidgetItem *row : selected) {
        const QString extension = Utility().ExtensionOf(row->data(0, TagRole).toString()).toLower();
        if (OneOf(extension, kPageExtensions)) {
            c.gViewablePageSelected = true;
        } else if (OneOf(extension, kServerPageExtensions)) {
            c.gViewablePageSelected =
                !c.gProjectServerTest.isEmpty() && c.gProjectOpen && c.gProjectUseServerTest == 1;
        } else {
            continue;
        }
        break;
    }
    // Last, because the command states are worked out from the flags set above.
    RefreshExplorerCommands();
}

int frmWpjProjectManager::FilePopupDefaultItem() const
{
    const CurrentProject &c = App().project;
    return c.gEditableFileSelected ? 0 : c.gFileSelected ? 1 : -1;
}

// Reached through a timer after the press itself has been handled, so the selection it reads is
// the new one. Buttons other than left and right do nothing.
void frmWpjProjectManager::FileListPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                         const QPoint &globalPos)
{
    Q_UNUSED(modifiers);
    if (button == Qt::LeftButton) {
        NewRefreshMenu();
    } else if (button == Qt::RightButton) {
        NewRefreshMenu();
        const int item = FilePopupDefaultItem();
        // A null action takes away the default left from the previous pop-up.
        mnuProjectFile->setDefaultAction(item >= 0 ? mnuProjectFileItem[item] : nullptr);
        mnuProjectFile->popup(globalPos);
    }
}

void frmWpjProjectManager::FileListItemClick()
{
    // Refreshed first, because the test below reads the editable flag from it.
    NewRefreshMenu();
    if (!m_openOnClick || !App().project.gEditableFileSelected)
        return;
    // a file already open keeps its one document
    for (const QString &path : SelectedPaths())
        OpenProjectFileInEditor(path);
    m_openOnClick = false;
}

// Returning true ends the event here; whatever falls through to the last line gets the window's
// normal handling.
bool frmWpjProjectManager::eventFilter(QObject *watched, QEvent *event)
{
    const bool filesView =
        watched == ProjectFilesList->viewport() || watched == ProjectFilesIcons->viewport();
    if (filesView && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const Qt::KeyboardModifiers held =
            press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // A plain left press flips the flag, while another button or a held Shift, Ctrl or Alt
        // turns it off, so extending a selection opens nothing. FileListItemClick acts on the flag
        // and clears it after opening.
        m_openOnClick = press->button() == Qt::LeftButton && !held ? !m_openOnClick : false;
        // the view selects the row under the pointer first, so the flags see it
        QTimer::singleShot(
            0, this,
            [this, button = press->button(), modifiers = press->modifiers(),
             at = press->globalPosition().toPoint()] { FileListPress(button, modifiers, at); });
    } else if (watched == ProjectDirList->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Forgotten at each new press, so that a mark from an earlier one cannot make this press's
        // click be ignored.
        m_nodeJustListed = nullptr;
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton) {
            // the node under the pointer becomes the current folder, listed, before its
            // commands are offered
            if (QTreeWidgetItem *node = ProjectDirList->itemAt(press->position().toPoint())) {
                ProjectDirList->setCurrentItem(node);
                mnuFolder->popup(press->globalPosition().toPoint());
            }
            // The right press stops here even on empty space, so the tree does no selecting of its
            // own for it.
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride &&
               (watched == ProjectDirList || watched == ProjectFilesList ||
                watched == ProjectFilesIcons)) {
        // Del is the view's own: the tree deletes its folder, the list its files, whatever the
        // File menu's Del would do
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Del counts too, as its modifier is masked out, but Del with Shift, Ctrl or
        // Alt does not. Accepting the override makes Qt deliver the key as an ordinary press,
        // which the branches below handle.
        if (key->key() == Qt::Key_Delete &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && watched == ProjectDirList) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            const QTreeWidgetItem *node = ProjectDirList->currentItem();
            // The project's own folder, the first top node, is not deleted from here.
            if (App().project.gProjectOpen && node && node != ProjectDirList->topLevelItem(0))
                DeleteProjectFolder();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress &&
               (watched == ProjectFilesList || watched == ProjectFilesIcons)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool rows = ProjectFilesList->topLevelItemCount() > 0;
        if (key == Qt::Key_Delete) {
            // Follows the state of the pop-up's Delete item, so the key does nothing where the
            // menu would refuse.
            if (rows && mnuProjectFileItem[2]->isEnabled())
                DeleteSelectedFiles();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (rows)
                EditSelectedFiles();
            // Taken even with an empty list, so the view does not act on Enter itself.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tav
