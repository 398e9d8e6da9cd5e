#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtCore/qnamespace.h>

#include <chrono>
#include <optional>

class QAbstractItemView;
class QDateTime;
class QIcon;
class QPlainTextEdit;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tav {

// ---- Windows --------------------------------------------------------------------------------

// Moves toPlace so that it is centred over reference, pulled back only at the right and bottom
// edges of the reference's screen. Nothing keeps it off the left or top edge: a window larger
// than the screen gets a negative position, used as it is. Its size is unchanged.
void CenterFormOverForm(const QWidget &reference, QWidget &toPlace);

// ---- Paths and NUL-separated texts (the separator is "/") ----------------------------------

// Everything before the last "/": the folder of a file without its trailing "/". Empty for an
// empty text, for a text without "/" and for a path whose only "/" is its first character.
QString ParentFolderOf(const QString &path);
// The text before its first NUL, or the whole text when it has none.
QString TrimAtNul(const QString &text);
// One leading and one trailing "/" or "\" removed.
QString TrimSlashes(const QString &text);
// The path without its last character when that is "/". The root "/" gives "" (the way a drive
// root loses its backslash), and WithBackslash("") gives "/" back.
QString StripTrailingBackslash(const QString &path);
// Returns the list's first item and leaves the list holding what follows its first NUL. A list
// without a NUL is one item: it is returned whole and the list becomes empty.
QString PopNulSeparated(QString &list);
// The places a disk search starts from, each ending with "/" and followed by a NUL, then a final
// NUL: the file system root, the home folder and the mounted volumes.
QString LogicalDriveList();

// ---- Item views -----------------------------------------------------------------------------

// Extended list styles, with their old values. Each value turns one feature on.
namespace lvs {
constexpr int GridLines = 1;
constexpr int CheckBoxes = 4;
constexpr int TrackSelect = 8;
constexpr int HeaderDragDrop = 16;
constexpr int FullRowSelect = 32;
constexpr int OneClickActivate = 64;
constexpr int TwoClickActivate = 128;
constexpr int UnderlineHot = 2048;
} // namespace lvs

// The dynamic property that holds every style value given to a view so far (ORed together).
inline constexpr char ListViewExStyleProperty[] = "tavListViewExStyle";

// Turns on the feature of one style value (see lvs) and adds it to the view's accumulated value.
// Grid lines show on a QTableView only; two-click activation is the views' own default. A value
// not in the list (0, or several values ORed) changes nothing.
void SetListViewExStyle(QAbstractItemView &view, int style);
// The accumulated style values of the view, 0 when none was set.
int ListViewExStyle(const QAbstractItemView &view);
// Qt's toolbars and item-view headers have no separate flat look to toggle: both do nothing.
void FlattenToolbar(QWidget &form);
void FlattenListViewHeader(QAbstractItemView &view, QWidget &form);

// ---- Text boxes -----------------------------------------------------------------------------

// The line (from 1) that holds the start of the selection; 0 when there is no text box.
qint32 CaretLineNumber(const QPlainTextEdit *textBox);
qint32 CaretLineNumber(const QTextEdit *textBox);

// ---- Folder trees ---------------------------------------------------------------------------

// The data roles of a folder tree's nodes: the node's key, and the order in which it was added.
constexpr int NodeKeyRole = Qt::UserRole;
constexpr int NodeOrderRole = Qt::UserRole + 1;

// The node's texts from the root down, joined by "/" (a root whose text is "/" or "" stands for
// the file system root).
QString NodeFullPath(const QTreeWidgetItem *node);

// Adds the folder tree below node's full path to the tree, depth first: one child per
// subfolder, keyed folder + name + "Dir", showing image (selectedImage while selected). Each
// node's children are then sorted by name. A symbolic link that leads back to one of its own
// ancestors gets a node but is not entered again; a folder that cannot be listed has no children.
// With SubfolderLinks::NotEntered no link to a folder is entered at all, and depthLimit (when
// not negative) bounds how many levels below node are walked.
// A node's picture: image, and selectedImage while the node is selected.
QIcon NodeIcon(const QIcon &image, const QIcon &selectedImage);
enum class SubfolderLinks { EnteredUnlessLoop, NotEntered };
void AddSubfolderNodes(QTreeWidget &tree, QTreeWidgetItem *node, const QIcon &image,
                       const QIcon &selectedImage,
                       SubfolderLinks links = SubfolderLinks::EnteredUnlessLoop,
                       int depthLimit = -1);
// Every node of the tree in the order it was added (each folder followed by its whole subtree),
// whatever order the tree shows them in. Nodes the caller added itself come first.
QList<QTreeWidgetItem *> NodesInCollectionOrder(const QTreeWidget &tree);

// ---- File times -----------------------------------------------------------------------------

// The local date in the locale's short format, a blank and the time: "hh:mm" in French,
// "hh:mm AM " in English (12-hour, with a trailing blank). The time is `time` when given,
// otherwise the file's own. An invalid file time gives an empty text.
QString FormatFileTime(const QDateTime &utc, std::optional<QTime> time = {});

// ---- Disk search ----------------------------------------------------------------------------

struct DiskSearchOptions
{
    // Where to search; empty: the drives of LogicalDriveList.
    QStringList roots;
    // Look the name up in the PATH before walking any folder.
    bool searchPath = true;
    // The walk gives up after this long, and never goes deeper below a root than this.
    std::chrono::milliseconds timeLimit{20000};
    int depthLimit = 12;
};

// The full path of the first executable file named fileName: in the PATH, then on each drive,
// the drive's root first, then each folder followed by its subtree. Empty when none is found.
// The system's /proc, /sys and /dev are never entered, nor a folder twice.
QString FindExecutableOnDisks(const QString &fileName);
QString FindExecutableOnDisks(const QString &fileName, const DiskSearchOptions &options);

// ---- Sorting the rows of a list by date or by number ----------------------------------------

// The value of a row's text in column App().sorting.gSortColumn: a date and time as days since
// 30 December 1899 (the time as the fraction), or a whole number. 0 when it cannot be read.
double ListItemDate(const QTreeWidgetItem *item);
qint64 ListItemNumber(const QTreeWidgetItem *item);

// -1 when first goes before second, 0 when both values are equal, 1 when it goes after:
// smaller values first when App().sorting.gSortOrder is -1, larger values first otherwise.
using ItemComparison = int (*)(const QTreeWidgetItem *first, const QTreeWidgetItem *second);
int CompareItemsByDate(const QTreeWidgetItem *first, const QTreeWidgetItem *second);
int CompareItemsByNumber(const QTreeWidgetItem *first, const QTreeWidgetItem *second);

// Sorts the tree's top-level rows with the comparison, keeping rows of equal value in their
// order; the tree's own sorting is switched off so that later rows are appended at the end.
void SortTopLevelItems(QTreeWidget &tree, ItemComparison compare);

// ---- The desktop ----------------------------------------------------------------------------

// Opens a file, folder or address with the desktop's application for it, visibly. Only the
// operation "open" (or none) is known. A relative path is taken in workingFolder. Programs are
// never started this way: a program file (binary, script, launcher), and an address of another
// kind than http, https, ftp, mailto and file, are not opened. Nothing is reported when the desktop
// cannot open it.
// Program files and launchers (binary, script, ".desktop" file), which the desktop might run
// instead of showing.
bool IsProgramFile(const QString &path);
void ShellOpen(const QString &operation, const QString &fileOrUrl, const QString &workingFolder,
               QWidget *owner = nullptr);

} // namespace tav
