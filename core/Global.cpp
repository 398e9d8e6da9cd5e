/*
 * Collects helpers for placing windows, splitting paths, styling item views, filling folder trees,
 * searching disks, sorting lists and opening files. The tree filling and the disk search share
 * Subfolders and CanonicalOf, and both track canonical paths so that symbolic links cannot trap
 * them in a loop. FindExecutableOnDisks takes its default roots from LogicalDriveList, a
 * NUL-separated text that PopNulSeparated takes apart. The list comparisons read column and
 * direction from App().sorting, so these must be set before SortTopLevelItems runs. Per-widget
 * state, such as view styles and node numbers, lives in Qt properties and item data rather than in
 * variables here.
 */
#include "core/Global.h"

#include "core/AppState.h"
#include "core/HourglassPointer.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace tav {

// ---- Windows --------------------------------------------------------------------------------

void CenterFormOverForm(const QWidget &reference, QWidget &toPlace)
{
    // Frame geometry includes the title bar and borders, and move() places the frame as well, so
    // the two agree. A reference 800 wide at x = 100 puts a form 400 wide at 300.
    const QRect p = reference.frameGeometry();
    const QRect w = toPlace.frameGeometry();
    int left = (p.width() - w.width()) / 2 + p.left();
    int top = (p.height() - w.height()) / 2 + p.top();
    if (const QScreen *screen = reference.screen()) {
        // The edges are computed as position plus size because QRect::right() is one less. On a
        // screen 1920 wide starting at 0, a form 400 wide at 1700 is moved back to 1520.
        const QRect s = screen->geometry();
        const int right = s.x() + s.width();
        const int bottom = s.y() + s.height();
        if (left + w.width() > right)
            left = right - w.width();
        if (top + w.height() > bottom)
            top = bottom - w.height();
    }
    toPlace.move(left, top);
}

// ---- Paths and NUL-separated texts ----------------------------------------------------------

QString ParentFolderOf(const QString &path)
{
    // "/usr/bin" gives "/usr". Both "/usr" and a name without a slash give an empty text, so the
    // root is never returned as a parent.
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QString() : path.left(slash);
}

QString TrimAtNul(const QString &text)
{
    // A QString can carry NULs in its middle, so the text must be cut explicitly.
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

static bool IsSlash(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Takes at most one slash or backslash from each end: "//a/" becomes "/a". Emptiness is tested
// again before the second step because a lone "/" is already used up by the first.
QString TrimSlashes(const QString &text)
{
    QString result = text;
    if (!result.isEmpty() && IsSlash(result.front()))
        result.remove(0, 1);
    if (!result.isEmpty() && IsSlash(result.back()))
        result.chop(1);
    return result;
}

// Only a forward slash is removed, and only one; "/" alone becomes an empty text.
QString StripTrailingBackslash(const QString &path)
{
    return path.endsWith(u'/') ? path.left(path.size() - 1) : path;
}

// Removes the first item from the caller's list and returns it: from "a", NUL, "b", NUL it returns
// "a" and leaves "b", NUL. Without a NUL the whole rest is the item and the list becomes empty.
QString PopNulSeparated(QString &list)
{
    const qsizetype nul = list.indexOf(QChar(0));
    if (nul < 0) {
        QString item = list;
        list.clear();
        return item;
    }
    const QString item = list.left(nul);
    list.remove(0, nul + 1);
    return item;
}

// The root comes first, then the home folder, then the mounted volumes that are ready. Each entry
// ends with a NUL and one more NUL closes the list, the form that FindExecutableOnDisks takes
// apart.
QString LogicalDriveList()
{
    QStringList roots{QStringLiteral("/")};
    auto add = [&roots](const QString &folder) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return; // containers mount single files too
        // Bringing each folder to the same ending first lets the duplicate test work on plain
        // text.
        const QString root = Utility().WithBackslash(folder);
        if (!roots.contains(root))
            roots << root;
    };
    add(QDir::homePath());
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            add(volume.rootPath());
    }
    QString list;
    for (const QString &root : roots)
        list += root + QChar(0);
    return list + QChar(0);
}

// ---- Item views -----------------------------------------------------------------------------

namespace {

// Underlines the text of the item under the mouse.
class UnderlineHotDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills in the font and the state, so it has to run before they are read or
        // changed. Only this one item's option is altered.
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_MouseOver)
            option->font.setUnderline(true);
    }
};

} // namespace

// Views other than trees and tables have no column header and give null, which callers must test.
static QHeaderView *ColumnHeader(QAbstractItemView &view)
{
    if (auto *tree = qobject_cast<QTreeView *>(&view))
        return tree->header();
    if (auto *table = qobject_cast<QTableView *>(&view))
        return table->horizontalHeader();
    return nullptr;
}

// A box is drawn only once the item has a check state, so rows without one get Unchecked. A state
// already present is kept, which lets this run again over rows that the user has ticked.
static void GiveCheckBoxes(QAbstractItemModel &model, int first, int last)
{
    auto *standard = qobject_cast<QStandardItemModel *>(&model);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0);
        if (standard) {
            if (QStandardItem *item = standard->itemFromIndex(index))
                item->setCheckable(true);
        }
        if (!index.data(Qt::CheckStateRole).isValid())
            model.setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
}

// Each call connects to the model again, so SetListViewExStyle calls it only while the style is
// not yet recorded.
static void ShowCheckBoxes(QAbstractItemView &view)
{
    QAbstractItemModel *model = view.model();
    if (!model)
        return;
    // An empty model gives a last row of -1, and the loop does nothing.
    GiveCheckBoxes(*model, 0, model->rowCount() - 1);
    // Rows added later get their box too, as long as the view keeps this model.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &view,
                     [model](const QModelIndex &parent, int first, int last) {
                         // Only top-level rows get boxes, as GiveCheckBoxes builds its indexes
                         // without a parent.
                         if (!parent.isValid())
                             GiveCheckBoxes(*model, first, last);
                     });
}

static void ActivateOnOneClick(QAbstractItemView &view)
{
    // Keeping a bare pointer works because the view is both sender and context of the connection,
    // which ends when the view is destroyed.
    QAbstractItemView *target = &view;
    QObject::connect(&view, &QAbstractItemView::clicked, &view, [target](const QModelIndex &index) {
        // Some styles already activate on a single click; never activate twice.
        if (!target->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr,
                                        target))
            emit target->activated(index);
    });
}

static void UnderlineHotItems(QAbstractItemView &view)
{
    // Without tracking, the view hears of mouse moves only while a button is held down.
    view.setMouseTracking(true);
    view.viewport()->setAttribute(Qt::WA_Hover);
    // A delegate of the caller's own is left alone.
    QAbstractItemDelegate *delegate = view.itemDelegate();
    // setItemDelegate takes no ownership, so the new delegate gets the view as its parent and is
    // deleted with it.
    if (delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject)
        view.setItemDelegate(new UnderlineHotDelegate(&view));
}

// Pass one style per call: the switch compares the whole value, so a combination of flags matches
// no case. Styles add up in a property on the view, and nothing here takes one away again.
void SetListViewExStyle(QAbstractItemView &view, int style)
{
    const int current = ListViewExStyle(view);
    switch (style) {
    case lvs::GridLines:
        if (auto *table = qobject_cast<QTableView *>(&view))
            table->setShowGrid(true);
        break;
    case lvs::CheckBoxes:
        // Asking for a style twice must not connect its signals twice; for one-click activation
        // that would activate an item two times per click.
        if (!(current & style))
            ShowCheckBoxes(view);
        break;
    case lvs::TrackSelect:
        view.setMouseTracking(true);
        break;
    case lvs::HeaderDragDrop:
        if (QHeaderView *header = ColumnHeader(view))
            header->setSectionsMovable(true);
        break;
    case lvs::FullRowSelect:
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        if (auto *tree = qobject_cast<QTreeView *>(&view))
            tree->setAllColumnsShowFocus(true);
        break;
    case lvs::OneClickActivate:
        if (!(current & style))
            ActivateOnOneClick(view);
        break;
    case lvs::TwoClickActivate:
        break; // a double click activates an item in every view already
    case lvs::UnderlineHot:
        if (!(current & style))
            UnderlineHotItems(view);
        break;
    // An unknown style leaves before the property is written, so ListViewExStyle never reports it.
    default:
        return;
    }
    view.setProperty(ListViewExStyleProperty, current | style);
}

int ListViewExStyle(const QAbstractItemView &view)
{
    // A view that was never styled has no such property, and the invalid value reads as 0.
    return view.property(ListViewExStyleProperty).toInt();
}

void FlattenToolbar(QWidget &form)
{
    Q_UNUSED(form);
}

void FlattenListViewHeader(QAbstractItemView &view, QWidget &form)
{
    Q_UNUSED(view);
    Q_UNUSED(form);
}

// ---- Text boxes -----------------------------------------------------------------------------

static qint32 LineOfSelectionStart(const QTextDocument *document, const QTextCursor &cursor)
{
    // Lines count from 1, and 0 means there is no text box. With a selection, the line where it
    // begins counts, wherever the caret stands. Lines are text blocks, so a wrapped paragraph is
    // one line.
    if (!document)
        return 0;
    const QTextBlock block = document->findBlock(cursor.selectionStart());
    return block.isValid() ? block.blockNumber() + 1 : 0;
}

qint32 CaretLineNumber(const QPlainTextEdit *textBox)
{
    return textBox ? LineOfSelectionStart(textBox->document(), textBox->textCursor()) : 0;
}

qint32 CaretLineNumber(const QTextEdit *textBox)
{
    return textBox ? LineOfSelectionStart(textBox->document(), textBox->textCursor()) : 0;
}

// ---- Folder trees ---------------------------------------------------------------------------

static const char NodeSequenceProperty[] = "tavNodeSequence";

// Each node gets the next number of its tree, held in a property of the tree that reads as 0
// before the first node. NodesInCollectionOrder relies on these numbers, since display order
// changes with sorting.
static QTreeWidgetItem *AddFolderNode(QTreeWidget &tree, QTreeWidgetItem *parent,
                                      const QString &key, const QString &text, const QIcon &icon)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, text);
    item->setIcon(0, icon);
    item->setData(0, NodeKeyRole, key);
    const qlonglong sequence = tree.property(NodeSequenceProperty).toLongLong();
    tree.setProperty(NodeSequenceProperty, sequence + 1);
    item->setData(0, NodeOrderRole, sequence);
    return item;
}

// One icon showing image, and selectedImage while the node is selected.
QIcon NodeIcon(const QIcon &image, const QIcon &selectedImage)
{
    // Equal cache keys mean the same icon, so there is nothing to add for the selected state.
    if (selectedImage.isNull() || selectedImage.cacheKey() == image.cacheKey())
        return image;
    // The copy detaches when pixmaps are added, so the caller's icon stays as it was.
    QIcon icon = image;
    QList<QSize> sizes = selectedImage.availableSizes();
    // Some icons list no fixed sizes; they are asked for one of 16 x 16.
    if (sizes.isEmpty())
        sizes << QSize(16, 16);
    for (const QSize &size : sizes)
        icon.addPixmap(selectedImage.pixmap(size), QIcon::Selected);
    return icon;
}

// An empty name just makes the folder end with a slash, which LeadsBack uses.
static QString JoinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The subfolders of a folder (hidden ones too), in the order the file system lists them.
// Empty when the folder cannot be listed.
static QFileInfoList Subfolders(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.isReadable())
        return {};
    return dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
}

// The canonical path of a listed subfolder; a plain folder needs no look-up.
static QString CanonicalOf(const QFileInfo &entry, const QString &parentCanonical)
{
    // Adding a plain name to a canonical parent is canonical already, which saves a file system
    // call per folder. A link that cannot be resolved gives an empty path, and callers skip it.
    return entry.isSymLink() ? entry.canonicalFilePath()
                             : JoinPath(parentCanonical, entry.fileName());
}

// True when the folder is one of the ancestors or holds one: entering it would walk a
// folder that is already being walked.
static bool LeadsBack(const QString &canonical, const QSet<QString> &ancestors)
{
    // The closing slash keeps "/a/b" from matching "/a/bc". While "/home/u/x" is walked, a link to
    // "/home" is refused because the ancestor starts with "/home/".
    const QString inside = JoinPath(canonical, QString());
    for (const QString &ancestor : ancestors) {
        if (ancestor == canonical || ancestor.startsWith(inside))
            return true;
    }
    return false;
}

static void SortChildrenByName(QTreeWidgetItem *node)
{
    QList<QTreeWidgetItem *> children = node->takeChildren();
    std::stable_sort(children.begin(), children.end(),
                     [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
                         const QString x = a->text(0);
                         const QString y = b->text(0);
                         // Case is ignored first and then breaks ties, so "Abc" and "abc" always
                         // come out in the same order.
                         const int c = QString::compare(x, y, Qt::CaseInsensitive);
                         return c != 0 ? c < 0 : x < y;
                     });
    node->addChildren(children);
}

namespace {
// State of one AddSubfolderNodes call, passed down the recursion. The ancestors are only the
// current chain, so a folder reachable by two separate branches is shown in both. A negative
// depthLimit means no limit.
struct FolderWalk
{
    QTreeWidget &tree;
    QIcon icon;
    QSet<QString> ancestors; // canonical paths of the folders being walked
    SubfolderLinks links = SubfolderLinks::EnteredUnlessLoop;
    int depthLimit = -1;
    int depth = 0;
};
} // namespace

static void WalkFolder(FolderWalk &walk, QTreeWidgetItem *node, const QString &fullPath,
                       const QString &canonical)
{
    const QString folder = Utility().WithBackslash(fullPath);
    // The folder counts as an ancestor only while its children are walked; the removal after the
    // loop must match this insertion.
    walk.ancestors.insert(canonical);
    for (const QFileInfo &entry : Subfolders(folder)) {
        const QString name = entry.fileName();
        // The node is added before the tests on links and depth, so a folder that is not entered
        // still shows, without children.
        QTreeWidgetItem *child =
            AddFolderNode(walk.tree, node, folder + name + QStringLiteral("Dir"), name, walk.icon);
        if (walk.links == SubfolderLinks::NotEntered && entry.isSymLink())
            continue;
        // A limit of 0 gives the direct subfolders only, a limit of 1 one level more.
        if (walk.depthLimit >= 0 && walk.depth >= walk.depthLimit)
            continue;
        const QString target = CanonicalOf(entry, canonical);
        if (!target.isEmpty() && !LeadsBack(target, walk.ancestors)) {
            ++walk.depth;
            WalkFolder(walk, child, folder + name, target);
            --walk.depth;
        }
    }
    walk.ancestors.remove(canonical);
    // Sorting comes after the numbering, so the node numbers keep the order in which the file
    // system listed the folders.
    SortChildrenByName(node);
}

// The path is built from the shown texts, from the top-level node down. That node must therefore
// hold a full path, and renaming any node on the way changes the result. A null node gives an
// empty path.
QString NodeFullPath(const QTreeWidgetItem *node)
{
    QStringList texts;
    for (const QTreeWidgetItem *n = node; n; n = n->parent())
        texts.prepend(n->text(0));
    if (texts.isEmpty())
        return {};
    QString path = texts.takeFirst();
    for (const QString &text : texts)
        path = Utility().WithBackslash(path) + text;
    return path;
}

// Fills the whole subtree before returning. Existing children are not removed, so a second call on
// the same node adds its subfolders again.
void AddSubfolderNodes(QTreeWidget &tree, QTreeWidgetItem *node, const QIcon &image,
                       const QIcon &selectedImage, SubfolderLinks links, int depthLimit)
{
    if (!node)
        return;
    const QString fullPath = NodeFullPath(node);
    const QString canonical = QFileInfo(Utility().WithBackslash(fullPath)).canonicalFilePath();
    if (canonical.isEmpty())
        return; // no such folder: no subfolders
    FolderWalk walk{tree, NodeIcon(image, selectedImage), {}, links, depthLimit, 0};
    WalkFolder(walk, node, fullPath, canonical);
}

// First lists the nodes in display order, then sorts them by the number from AddFolderNode. Nodes
// without a number count as -1 and come first, kept in display order by the stable sort.
QList<QTreeWidgetItem *> NodesInCollectionOrder(const QTreeWidget &tree)
{
    QList<QTreeWidgetItem *> nodes;
    QList<QTreeWidgetItem *> pending;
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
        pending << tree.topLevelItem(i);
    // The list serves as a stack: children are pushed last to first, so the first child is taken
    // next. No recursion is needed for deep trees.
    while (!pending.isEmpty()) {
        QTreeWidgetItem *node = pending.takeLast();
        nodes << node;
        for (int i = node->childCount() - 1; i >= 0; --i)
            pending << node->child(i);
    }
    auto order = [](const QTreeWidgetItem *node) {
        const QVariant value = node->data(0, NodeOrderRole);
        return value.isValid() ? value.toLongLong() : -1;
    };
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&order](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
                         return order(a) < order(b);
                     });
    return nodes;
}

// ---- File times -----------------------------------------------------------------------------

static QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

// An invalid time gives an empty text. The date is converted to local time, while a time passed in
// replaces the clock part as it stands, without conversion.
QString FormatFileTime(const QDateTime &utc, std::optional<QTime> time)
{
    if (!utc.isValid())
        return {};
    const QDateTime local = utc.toLocalTime();
    if (!local.isValid())
        return {};
    const QTime t = time && time->isValid() ? *time : local.time();
    const QString date = QLocale().toString(local.date(), QLocale::ShortFormat) + u' ';
    // Language 1 gets the 24-hour clock and no trailing space; the others get AM or PM followed by
    // a space.
    if (App().gLangue == 1)
        return date + TwoDigits(t.hour()) + u':' + TwoDigits(t.minute());
    // Hours 0 and 12 both show as 12: 0:05 becomes "12:05 AM " and 13:07 becomes "01:07 PM ".
    const int hour = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return date + TwoDigits(hour) + u':' + TwoDigits(t.minute()) +
           (t.hour() < 12 ? QStringLiteral(" AM ") : QStringLiteral(" PM "));
}

// ---- Disk search ----------------------------------------------------------------------------

// The kernel's own trees: endless or harmful to read.
static bool IsSystemTree(const QString &canonical)
{
    for (const QLatin1String top :
         {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev")}) {
        // The added slash keeps a folder such as "/devices" from being taken for "/dev".
        if (canonical == top || canonical.startsWith(top + u'/'))
            return true;
    }
    return false;
}

// Optical discs and memory-backed volumes hold no installed programs. The root and the home
// folder are always searched.
static bool IsSearchedDrive(const QString &root)
{
    // Tested before the volume type, so a home folder on a memory-backed volume is still searched.
    if (root == u"/" || root == Utility().WithBackslash(QDir::homePath()))
        return true;
    const QStorageInfo volume(root);
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QByteArray type = volume.fileSystemType();
    return type != "iso9660" && type != "udf" && type != "tmpfs" && type != "ramfs";
}

namespace {
// One depth-first search over all roots. They share the visited set, so a root already walked
// beneath an earlier one is not walked again.
struct DiskSearch
{
    QString fileName;
    QDeadlineTimer deadline;
    int depthLimit = 0;
    QSet<QString> visited; // canonical paths: no folder is searched twice, links included
    QString found;

    // folder must end with a slash, since names are appended directly. True means that found is
    // set; false covers a miss, a skipped folder and a timeout alike.
    bool Visit(const QString &folder, const QString &canonical, int depth)
    {
        // Once the time is up each further call returns here at once, so the whole recursion
        // unwinds quickly.
        if (deadline.hasExpired() || IsSystemTree(canonical) || visited.contains(canonical))
            return false;
        visited.insert(canonical);
        const QFileInfo candidate(folder + fileName);
        if (candidate.isFile() && candidate.isExecutable()) {
            // The result is the path as walked, links included, not the canonical one.
            found = folder + fileName;
            return true;
        }
        // A limit of 0 looks in the root folder itself and nowhere below.
        if (depth >= depthLimit)
            return false;
        for (const QFileInfo &entry : Subfolders(folder)) {
            const QString target = CanonicalOf(entry, canonical);
            if (!target.isEmpty() && Visit(folder + entry.fileName() + u'/', target, depth + 1))
                return true;
        }
        return false;
    }
};
} // namespace

QString FindExecutableOnDisks(const QString &fileName)
{
    return FindExecutableOnDisks(fileName, DiskSearchOptions{});
}

QString FindExecutableOnDisks(const QString &fileName, const DiskSearchOptions &options)
{
    HourglassPointer hourglass;
    // Only a bare file name is accepted, because it is appended to each folder; a slash would make
    // it a path of its own.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName == u"." || fileName == u"..")
        return {};
    // The search path is tried first, as it costs far less than walking the disks.
    if (options.searchPath) {
        const QString inPath = QStandardPaths::findExecutable(fileName);
        if (!inPath.isEmpty())
            return inPath;
    }
    QStringList roots = options.roots;
    // Roots given by the caller are all used; the IsSearchedDrive filter applies only to the
    // default list.
    if (roots.isEmpty()) {
        QString drives = LogicalDriveList();
        // When the last root has been taken, the closing NUL is all that is left, and the loop
        // stops on it.
        while (!drives.isEmpty() && drives != QString(QChar(0))) {
            const QString root = PopNulSeparated(drives);
            if (!root.isEmpty() && IsSearchedDrive(root))
                roots << root;
        }
    }
    DiskSearch search;
    search.fileName = fileName;
    // The time limit starts here, so the look-up in the search path does not count against it.
    search.deadline = QDeadlineTimer(options.timeLimit);
    search.depthLimit = options.depthLimit;
    for (const QString &root : roots) {
        const QString folder = Utility().WithBackslash(StripTrailingBackslash(root));
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (!canonical.isEmpty() && search.Visit(folder, canonical, 0))
            return search.found;
        if (search.deadline.hasExpired())
            break;
    }
    return {};
}

// ---- Sorting --------------------------------------------------------------------------------

static QString SortCellText(const QTreeWidgetItem *item)
{
    // A missing item or a column outside the row gives an empty text, which the date and number
    // readers turn into 0.
    const int column = App().sorting.gSortColumn;
    if (!item || column < 0 || column >= item->columnCount())
        return {};
    return TrimAtNul(item->text(column)).trimmed();
}

// A date in the locale's short format or in ISO form. A two-digit year counts from 1930 to
// 2029, as dates were always read.
static QDate ParseListDate(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Qt reads a two-digit year as 19xx. "24" becomes 1924 and is moved to 2024 below, while "45"
    // stays 1945. A format with four digits is left alone.
    QDate date = locale.toDate(text, format);
    if (date.isValid() && !format.contains(QLatin1String("yyyy")) && date.year() < 1930)
        date = date.addYears(100);
    if (!date.isValid())
        date = locale.toDate(text, locale.dateFormat(QLocale::LongFormat));
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    return date;
}

// Gives days since 30 December 1899 with the time of day as a fraction: noon on 1 January 1900 is
// 2.5. Text that cannot be read gives 0 and sorts with the empty cells.
double ListItemDate(const QTreeWidgetItem *item)
{
    const QString text = SortCellText(item);
    if (text.isEmpty())
        return 0;
    const QDate epoch(1899, 12, 30);
    // ISO text is tried first because its form does not depend on the locale; a date without a
    // time counts as midnight.
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return epoch.daysTo(iso.date()) + iso.time().msecsSinceStartOfDay() / 86400000.0;

    // A trailing time of day: "15:04", "03:04 PM", "15:04:05".
    static const QRegularExpression timeAtEnd(
        QStringLiteral("^(.*?)\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?$"));
    QString datePart = text;
    double dayFraction = 0;
    const QRegularExpressionMatch m = timeAtEnd.match(text);
    if (m.hasMatch()) {
        int hour = m.captured(2).toInt();
        const int minute = m.captured(3).toInt();
        const int second = m.captured(4).toInt();
        const QString half = m.captured(5).toUpper();
        if (!half.isEmpty()) {
            // With AM or PM the hour must be 1 to 12. The next step maps 12 AM to 0 and 12 PM to
            // 12.
            if (hour < 1 || hour > 12)
                return 0;
            hour = hour % 12 + (half == u"PM" ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59)
            return 0;
        // "1:30 PM" is hour 13, so 48600 of 86400 seconds, or 0.5625.
        dayFraction = (hour * 3600 + minute * 60 + second) / 86400.0;
        datePart = m.captured(1).trimmed();
    }
    if (datePart.isEmpty())
        return m.hasMatch() ? dayFraction : 0; // a time alone falls on the epoch day
    const QDate date = ParseListDate(datePart);
    return date.isValid() ? epoch.daysTo(date) + dayFraction : 0;
}

// Tries the user's locale before the C locale, and in each a whole number before a decimal one,
// which is rounded. Text that is no number gives 0.
qint64 ListItemNumber(const QTreeWidgetItem *item)
{
    const QString text = SortCellText(item);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    for (const QLocale &locale : {QLocale(), QLocale::c()}) {
        const qint64 whole = locale.toLongLong(text, &ok);
        if (ok)
            return whole;
        const double number = locale.toDouble(text, &ok);
        // The bounds keep the rounded value within 64 bits; a NaN fails both comparisons and is
        // passed over.
        if (ok && number > -9.2e18 && number < 9.2e18)
            return qRound64(number);
    }
    return 0;
}

// Comparing rather than subtracting cannot overflow and works for dates with fractions. A sort
// order of -1 is ascending; any other value turns the result round.
template <typename T> static int Ordered(T first, T second)
{
    const int c = first < second ? -1 : (second < first ? 1 : 0);
    return App().sorting.gSortOrder == -1 ? c : -c;
}

int CompareItemsByDate(const QTreeWidgetItem *first, const QTreeWidgetItem *second)
{
    return Ordered(ListItemDate(first), ListItemDate(second));
}

int CompareItemsByNumber(const QTreeWidgetItem *first, const QTreeWidgetItem *second)
{
    return Ordered(ListItemNumber(first), ListItemNumber(second));
}

// Takes all rows out, sorts them and puts them back, then restores the current item and the
// selection, which do not survive the removal. Rows that compare equal keep their order.
void SortTopLevelItems(QTreeWidget &tree, ItemComparison compare)
{
    if (!compare)
        return;
    // switching the tree's own sorting off would also stop its header from taking clicks
    const bool clickable = tree.header()->sectionsClickable();
    // With its own sorting on, the tree would reorder the rows again as they are added.
    tree.setSortingEnabled(false);
    tree.header()->setSectionsClickable(clickable);
    QTreeWidgetItem *current = tree.currentItem();
    const QList<QTreeWidgetItem *> selected = tree.selectedItems();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(tree.topLevelItemCount());
    // Taking from the end leaves the remaining indexes valid, and prepending restores the original
    // order, which the stable sort needs.
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
        rows.prepend(tree.takeTopLevelItem(i));
    std::stable_sort(rows.begin(), rows.end(),
                     [compare](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
                         return compare(a, b) < 0;
                     });
    tree.addTopLevelItems(rows);
    // NoUpdate moves only the current item; the selection is restored separately below.
    if (current)
        tree.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *item : selected) {
        if (item->treeWidget() == &tree)
            item->setSelected(true);
    }
}

// ---- The desktop ----------------------------------------------------------------------------

bool IsProgramFile(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const char *program :
         {"application/x-executable", "application/x-pie-executable", "application/x-sharedlib",
          "application/x-shellscript", "application/x-desktop", "application/x-ms-dos-executable",
          "application/x-msdownload"}) {
        // inherits also accepts the type itself, and types derived from it.
        if (type.inherits(QLatin1String(program)))
            return true;
    }
    return false;
}

// Opens a file, folder or address through the desktop. Whatever it does not handle ends in a
// silent return, so the caller never learns that nothing was opened.
void ShellOpen(const QString &operation, const QString &fileOrUrl, const QString &workingFolder,
               QWidget *owner)
{
    Q_UNUSED(owner); // the desktop places the application's own window
    HourglassPointer hourglass;
    // An empty operation counts as "open"; others, such as "print", do nothing.
    if (!operation.isEmpty() && operation.compare(u"open", Qt::CaseInsensitive) != 0)
        return;
    const QString target = fileOrUrl.trimmed();
    if (target.isEmpty())
        return;

    QFileInfo local(target);
    // A relative path is looked up in the working folder when that exists, otherwise in the
    // process's current folder.
    if (local.isRelative() && QFileInfo(workingFolder).isDir())
        local = QFileInfo(QDir(workingFolder), target);
    // An existing file wins over reading the same text as an address. Otherwise fromUserInput
    // completes it, giving a bare host name the http scheme.
    const QUrl url = local.exists() ? QUrl::fromLocalFile(local.absoluteFilePath())
                                    : QUrl::fromUserInput(target);
    if (!url.isValid())
        return;
    // Only these schemes reach the desktop; anything else could start whatever handler is
    // registered for it.
    static const QStringList shown{QStringLiteral("http"), QStringLiteral("https"),
                                   QStringLiteral("ftp"), QStringLiteral("mailto"),
                                   QStringLiteral("file")};
    if (!shown.contains(url.scheme().toLower()))
        return;
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        // Programs are held back because opening one could run it; folders and documents pass.
        if (file.isFile() && IsProgramFile(file.filePath()))
            return;
    }
    Shell().OpenUrl(url);
}

} // namespace tav
