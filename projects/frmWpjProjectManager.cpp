/*
 * Builds the project explorer window: a folder tree and a file list under a menu bar and two
 * toolbars, with its commands passed on to project functions. Menus and buttons come from static
 * tables whose row positions serve as command numbers, so MenuClick, the connections and
 * SetFilesListView depend on the row order. The constructor builds menus, toolbars and layout in
 * turn, and afterwards the folder tree's current node decides which files are listed. Bar
 * visibility and the list style live in the shared project state, while the window's place is held
 * in twips in members of the window. ApplyWindowSettings loads both sets of values, and closeEvent
 * records and saves them if a project is open and the close is not part of an exit.
 */
#include "projects/frmWpjProjectManager.h"

#include "core/AppState.h"
#include "core/Global.h"
#include "core/frmComAProposDe.h"
#include "documents/DocumentFiles.h"
#include "core/Twips.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerSettings.h"
#include "projects/ModFtp.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectNewDocuments.h"
#include "projects/PublishingTools.h"
#include "projects/frmWpjImportFile.h"
#include "projects/frmWpjProjectInfo.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <span>
#include <utility>

namespace tav {

namespace {

// The file list's columns keep their alignment in one place rather than in every row: the size
// on the right, the dates centred.
class ColumnAlignment final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model, alignment included, so it has to run
        // first; called last, it would overwrite what is set below.
        QStyledItemDelegate::initStyleOption(option, index);
        // Compares by column number, so the order of the column constants counts: the columns from
        // ColCreated upward are centred, and those that are neither ColSize nor in that range keep
        // the model's alignment.
        if (index.column() == frmWpjProjectManager::ColSize)
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        else if (index.column() >= frmWpjProjectManager::ColCreated)
            option->displayAlignment = Qt::AlignCenter;
    }
};

// One menu item as designed: its caption, its shortcut, and whether it is a separator, hidden
// or disabled at first.
struct ItemDesign
{
    const char *caption; // nullptr: a separator
    // Empty rather than null by default, because MakeItems reads the first character of every row,
    // separators included.
    const char *shortcut = "";
    bool hidden = false;
    bool disabled = false;
};

// A row's position, separators counted, is the index MenuClick receives: "Connect to FTP" is 4,
// "Project Properties" is 16 and "Exit" is 19. Inserting or removing a row shifts those after it,
// so the cases in MenuClick and the fixed index 10 in BuildMenus must move with it.
const ItemDesign kFileItems[] = {
    {"&New Project...", "Ctrl+N"},
    {"&Open Project...", "Ctrl+O"},
    {"&Close Project", "Shift+F5", false, true},
    {nullptr},
    {"Connect to &FTP...", "Ctrl+F", false, true},
    {nullptr},
    {"New &Folder...", "Shift+F1", false, true},
    {"Ren&ame Folder", "Shift+F2", false, true},
    {"Delete F&older", "Shift+F3", false, true},
    {nullptr},
    {"Ne&w File", "", false, true},
    {"&Edit File...", "Ctrl+E", false, true},
    {"&Rename File...", "Ctrl+R", false, true},
    {"&Delete File...", "Del", false, true},
    {"&View Source...", "", true},
    {nullptr},
    {"&Project Properties...", "Ctrl+F1", false, true},
    {"&File(s) Properties...", "Ctrl+F2", true},
    {nullptr},
    {"&Exit"},
};
// NewFileClick uses these positions, so the separators at 1 and 4 leave gaps: template is 2,
// database definition 3, import 5.
const ItemDesign kNewFileItems[] = {
    {"&Document...", "Ctrl+D"},
    {nullptr},
    {"Document From &Template...", "Ctrl+T"},
    {"Document From &Database Definition...", "Ctrl+B"},
    {nullptr},
    {"&Import...", "Ctrl+I"},
};
// These rows repeat commands of the File and Edit menus and carry no keys of their own. Qt treats
// one key on two enabled actions of the same window as ambiguous and triggers neither.
const ItemDesign kProjectFileItems[] = {
    {"&Edit...", "", false, true},
    {"Re&name...", "", false, true},
    {"&Delete", "", false, true},
    {"&View Source...", "", true},
    {nullptr},
    {"&Cut", "", true},
    {"C&opy", "", false, true},
    {"&Paste", "", false, true},
    {nullptr, "", true},
    {"P&roperties...", "", true},
};
const ItemDesign kEditItems[] = {
    {"&Undo...", "", true},
    {nullptr, "", true},
    {"&Cut...", "Ctrl+X", true},
    {"C&opy...", "Ctrl+C", false, true},
    {"&Paste...", "Ctrl+V", false, true},
    {nullptr},
    {"&Select All...", "Ctrl+A", false, true},
};
// Rows 3 to 6 stand for list styles 0 to 3, in the same order as project toolbar buttons 19 to 22.
// SetFilesListView relies on both runs being unbroken.
const ItemDesign kViewItems[] = {
    {"&Toolbar"},
    {"&Status Bar"},
    {nullptr},
    {"&Large Icons"},
    {"&Small Icons"},
    {"&List"},
    {"&Details"},
    {nullptr},
    {"&Refresh", "F5"},
    {nullptr, "", true},
    {"&Go To...", "", true, true},
};
const ItemDesign kToolsItems[] = {
    {"&Options...", "", true},
    {nullptr, "", true},
    {"&Projects Manager...", "Ctrl+P"},
    {"&Channel Definition Wizard...", "Ctrl+H", false, true},
    {"&File Format Converter...", "Ctrl+F3", false, true},
    {"&Links Validator...", "Ctrl+F4", false, true},
};
const ItemDesign kHelpItems[] = {
    {"&Table of Contents...", "F1"}, {"&Index..."}, {nullptr}, {"&About Uvo.Z Tavelo..."}};
const ItemDesign kFolderItems[] = {
    {"&New Folder...", "", false, true},        {"&Rename Folder...", "", false, true},
    {"&Delete Folder...", "", false, true},     {nullptr},
    {"&Create Robots.txt...", "", false, true},
};

// Turns a table into actions owned by the menu. The array is taken by reference so that its length
// is known, and the returned list has one entry per row, separators and hidden rows too, which
// keeps list index and table row equal. All actions of one table share the same object name, so
// they are told apart by index.
template <std::size_t N>
QList<QAction *> MakeItems(QMenu &menu, const ItemDesign (&design)[N], const char *name)
{
    QList<QAction *> items;
    for (const ItemDesign &d : design) {
        QAction *action =
            d.caption ? menu.addAction(QString::fromUtf8(d.caption)) : menu.addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        if (*d.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        // The key works whichever widget of the window has the focus, the tree, the list or a
        // toolbar.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setVisible(!d.hidden);
        action->setEnabled(!d.disabled);
        items << action;
    }
    return items;
}

// One toolbar button as designed: its tooltip, its picture, and how it starts.
struct ButtonDesign
{
    const char *toolTip; // nullptr: a separator
    // An initializer_list only refers to its names and does not own them. The tables in
    // BuildToolbars are static, which keeps the names alive; copying a row out of a temporary
    // table would leave the list dangling.
    std::initializer_list<const char *> picture = {};
    bool hidden = false;
    bool disabled = false;
    bool checkable = false;
};

} // namespace

// The controls get the window, or a child of it, as parent, so Qt deletes them and the destructor
// has nothing to do. StatusPanel takes StatusBar as its parent, so StatusBar must be declared
// before it in the class: members are initialised in declaration order, not in the order written
// here.
frmWpjProjectManager::frmWpjProjectManager(QWidget *parent)
    : QMainWindow(parent), mnuFile(new QMenu(this)), mnuNewFile(new QMenu(this)),
      mnuEdit(new QMenu(this)), mnuView(new QMenu(this)), mnuTools(new QMenu(this)),
      mnuHelp(new QMenu(this)), mnuProjectFile(new QMenu(this)), mnuFolder(new QMenu(this)),
      ProjectToolbar(new QToolBar(this)), ViewersToolbar(new QToolBar(this)),
      lblContentDirs(new QLabel(this)), lblContentFiles(new QLabel(this)),
      ProjectDirList(new QTreeWidget(this)), cmdResize(new QSplitter(this)),
      ProjectFilesList(new QTreeWidget(this)), ProjectFilesIcons(new QListView(this)),
      FilesViews(new QStackedWidget(this)), StatusBar(new QStatusBar(this)),
      StatusPanel(new QLabel(StatusBar)), m_selectionRefresh(new QTimer(this))
{
    setObjectName(QStringLiteral("frmWpjProjectManager"));
    setWindowTitle(PlainCaption());
    // Keeps the explorer a window of its own even when a parent is passed.
    setWindowFlag(Qt::Window);
    NameControls({{mnuFile, "mnuFile"},
                  {mnuNewFile, "mnuNewFile"},
                  {mnuEdit, "mnuEdit"},
                  {mnuView, "mnuView"},
                  {mnuTools, "mnuTools"},
                  {mnuHelp, "mnuHelp"},
                  {mnuProjectFile, "mnuProjectFile"},
                  {mnuFolder, "mnuFolder"},
                  {ProjectToolbar, "ProjectToolbar"},
                  {ViewersToolbar, "ViewersToolbar"},
                  {lblContentDirs, "lblContentDirs"},
                  {lblContentFiles, "lblContentFiles"},
                  {ProjectDirList, "ProjectDirList"},
                  {cmdResize, "cmdResize"},
                  {ProjectFilesList, "ProjectFilesList"},
                  {StatusBar, "StatusBar"}});
    BuildMenus();
    BuildToolbars();
    BuildLayout();
    // the pages the program writes into the listed folder show as they are on disk
    SetDocumentWrittenListener([](const QString &path) {
        // The listener can outlive this window, so it captures no pointer and asks for the current
        // explorer at each call; when there is none, the written file is ignored.
        if (frmWpjProjectManager *explorer = TheProjectExplorer())
            explorer->FileWritten(path);
    });
    // Only a starting size, which ApplyWindowSettings replaces. At 15 twips to a pixel, 10815 by
    // 5610 gives 721 by 374 pixels.
    resize(TwipsToPixels(10815), TwipsToPixels(5610));
}

frmWpjProjectManager::~frmWpjProjectManager() = default;

// Fills the menus from their tables and routes their actions through MenuClick. The project file
// and folder menus are filled and connected like the others but are not put on the menu bar.
void frmWpjProjectManager::BuildMenus()
{
    mnuFile->setTitle(QStringLiteral("&File"));
    mnuEdit->setTitle(QStringLiteral("&Edit"));
    mnuView->setTitle(QStringLiteral("&View"));
    mnuTools->setTitle(QStringLiteral("&Tools"));
    mnuHelp->setTitle(QStringLiteral("&?"));
    mnuFileItem = MakeItems(*mnuFile, kFileItems, "mnuFileItem");
    // Row 10 is "New File", which opens the submenu instead of running a command; MenuClick
    // therefore has no case for 10.
    mnuFileItem[10]->setMenu(mnuNewFile);
    mnuNewFileItem = MakeItems(*mnuNewFile, kNewFileItems, "mnuNewFile");
    mnuEditItem = MakeItems(*mnuEdit, kEditItems, "mnuEditItem");
    mnuViewItem = MakeItems(*mnuView, kViewItems, "mnuViewItem");
    mnuToolsItem = MakeItems(*mnuTools, kToolsItems, "mnuToolsItem");
    mnuHelpItem = MakeItems(*mnuHelp, kHelpItems, "mnuHelpItem");
    mnuProjectFileItem = MakeItems(*mnuProjectFile, kProjectFileItems, "mnuProjectFileItem");
    mnuFolderItem = MakeItems(*mnuFolder, kFolderItems, "mnuFolderItem");
    // Skips 2, the separator between the bar switches and the list styles. The four style items
    // are in no action group, so nothing unchecks the others automatically; SetFilesListView does
    // it.
    for (int index : {0, 1, 3, 4, 5, 6})
        mnuViewItem[index]->setCheckable(true);
    mnuViewItem[0]->setChecked(true);
    // Details is the starting style. It agrees with toolbar button 22, checked in BuildToolbars,
    // and with the file list being the first page added to FilesViews; the three have to change
    // together.
    mnuViewItem[6]->setChecked(true);
    for (QMenu *menu : {mnuFile, mnuEdit, mnuView, mnuTools, mnuHelp})
        menuBar()->addMenu(menu);
    // Holds the addresses of the member lists, not copies. MenuClick recognises a menu by
    // comparing addresses, so a lambda that captured a list by value would match no branch and its
    // items would do nothing.
    QList<QAction *> *const arrays[] = {&mnuFileItem,   &mnuEditItem,        &mnuViewItem,
                                        &mnuToolsItem,  &mnuProjectFileItem, &mnuHelpItem,
                                        &mnuFolderItem, &mnuNewFileItem};
    for (QList<QAction *> *items : arrays) {
        for (int index = 0; index < items->size(); ++index)
            connect(items->at(index), &QAction::triggered, this,
                    [this, items, index] { MenuClick(*items, index); });
    }
}

// Builds both toolbars from their tables and connects the buttons by number. Unlike menu items,
// buttons are counted from 1.
void frmWpjProjectManager::BuildToolbars()
{
    static const ButtonDesign project[] = {
        {nullptr},
        {"New Project", {"document-new"}},
        {"Open Project", {"document-open"}},
        {"Close Project", {"document-close", "window-close"}, false, true},
        {nullptr},
        {"Project Info", {"document-properties"}, false, true},
        {nullptr},
        {"Connect To FTP", {"network-server", "folder-remote"}, false, true},
        {nullptr},
        {"Cut", {"edit-cut"}, true, true},
        {"Copy", {"edit-copy"}, false, true},
        {"Paste", {"edit-paste"}, false, true},
        {nullptr},
        {"Undo", {"edit-undo"}, true, true},
        {nullptr, {}, true},
        {"Delete", {"edit-delete"}, false, true},
        {"Properties", {"document-properties"}, true, true},
        {nullptr},
        {"Large Icons", {"view-list-icons"}, false, false, true},
        {"Small Icons", {"view-list-compact", "view-list-icons"}, false, false, true},
        {"List", {"view-list-text"}, false, false, true},
        {"Report", {"view-list-details"}, false, false, true},
        {nullptr},
    };
    static const ButtonDesign viewers[] = {
        {nullptr},
        {"Pax.Html Explorer", {"internet-web-browser"}, false, true},
        {"Netscape Navigator", {"internet-web-browser"}, false, true},
        {"Microsoft Internet Explorer", {"internet-web-browser"}, false, true},
        {"NCSA Mosaic", {"internet-web-browser"}, false, true},
        {"Oracle Power Browser", {"internet-web-browser"}, false, true},
        {"Quaterdeck Mosaic", {"internet-web-browser"}, false, true},
        {"NetManage WebSurfer", {"internet-web-browser"}, false, true},
        {"Hot-Java", {"internet-web-browser"}, false, true},
        {"Cello", {"internet-web-browser"}, false, true},
        {"Other", {"internet-web-browser"}, false, true},
        {nullptr},
        {"Robots", {"text-x-generic"}, false, true},
        {"CDF", {"application-rss+xml", "text-xml"}, false, true},
        {"Links", {"insert-link"}, false, true},
        {"Convert", {"document-export", "document-save-as"}, false, true},
        {nullptr},
    };
    auto fill = [](QToolBar &bar, std::span<const ButtonDesign> design) {
        // The null entry at 0 makes the first table row button 1. In the project table the leading
        // separator is 1, "New Project" is 2 and "Large Icons" is 19. Code that walks these lists
        // must start at 1 or skip the null.
        QList<QAction *> buttons{nullptr};
        for (const ButtonDesign &d : design) {
            QAction *action = nullptr;
            if (d.toolTip) {
                action = bar.addAction(ThemePicture(d.picture), QString::fromUtf8(d.toolTip));
                action->setToolTip(action->text());
                action->setCheckable(d.checkable);
            } else {
                action = bar.addSeparator();
            }
            action->setVisible(!d.hidden);
            action->setEnabled(!d.disabled);
            buttons << action;
        }
        return buttons;
    };
    ProjectToolbarButtons = fill(*ProjectToolbar, project);
    ViewersToolbarButtons = fill(*ViewersToolbar, viewers);
    // A QActionGroup is exclusive by default, so checking one of the four style buttons unchecks
    // the one before.
    auto *styles = new QActionGroup(this);
    for (int button = 19; button <= 22; ++button)
        styles->addAction(ProjectToolbarButtons[button]);
    ProjectToolbarButtons[22]->setChecked(true);
    ProjectToolbar->setMovable(false);
    ViewersToolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, ProjectToolbar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, ViewersToolbar);

    connect(ProjectToolbarButtons[2], &QAction::triggered, this, [] { CreateNewProject(); });
    connect(ProjectToolbarButtons[3], &QAction::triggered, this, [] { OpenProject(); });
    connect(ProjectToolbarButtons[4], &QAction::triggered, this, [] { CloseProject(); });
    connect(ProjectToolbarButtons[6], &QAction::triggered, this, [] { ShowProjectProperties(); });
    connect(ProjectToolbarButtons[8], &QAction::triggered, this, [] { ConnectProjectToFtp(); });
    connect(ProjectToolbarButtons[11], &QAction::triggered, this, [this] { pmCopy(); });
    connect(ProjectToolbarButtons[12], &QAction::triggered, this, [this] { pmPaste(); });
    connect(ProjectToolbarButtons[16], &QAction::triggered, this,
            [this] { DeleteSelectedFiles(); });
    // Button 19 gives style 0 and button 22 gives style 3. Checking a button from code does not
    // emit triggered, so SetFilesListView can check these buttons without calling itself again.
    for (int button = 19; button <= 22; ++button)
        connect(ProjectToolbarButtons[button], &QAction::triggered, this,
                [this, button] { SetFilesListView(button - 19); });
    // The viewer buttons pass their button number as it is, so PreviewSelectedFile receives 2 to
    // 11 and not an index from 0.
    for (int button = 2; button <= 11; ++button)
        connect(ViewersToolbarButtons[button], &QAction::triggered, this,
                [this, button] { PreviewSelectedFile(button); });
    connect(ViewersToolbarButtons[13], &QAction::triggered, this, [] { MakeProjectRobotsFile(); });
    connect(ViewersToolbarButtons[14], &QAction::triggered, this, [] { MakeProjectChannel(); });
    connect(ViewersToolbarButtons[15], &QAction::triggered, this, [] { ValidateProjectLinks(); });
    connect(ViewersToolbarButtons[16], &QAction::triggered, this,
            [] { VerifyProjectFilesFormat(); });
}

// Arranges the folder tree beside a stack of two views of the same files, then connects the tree,
// the selection and the column headers.
void frmWpjProjectManager::BuildLayout()
{
    for (QLabel *label : {lblContentDirs, lblContentFiles}) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        // Text that looks like markup is shown literally instead of being rendered.
        label->setTextFormat(Qt::PlainText);
    }
    lblContentDirs->setText(QStringLiteral(" All Folders"));
    ProjectDirList->setHeaderHidden(true);
    ProjectDirList->setColumnCount(1);
    ProjectFilesList->setRootIsDecorated(false);
    ProjectFilesList->setUniformRowHeights(true);
    ProjectFilesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProjectFilesList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProjectFilesList->setAllColumnsShowFocus(true);
    ProjectFilesList->setColumnCount(6);
    ProjectFilesList->setHeaderLabels({QStringLiteral("Filename"), QStringLiteral("Type"),
                                       QStringLiteral("Content-Type"), QStringLiteral("Length"),
                                       QStringLiteral("Date"), QString()});
    // The header emits sectionClicked only for clickable sections, and ColumnClick below depends
    // on that signal.
    ProjectFilesList->header()->setSectionsClickable(true);
    ProjectFilesList->header()->setStretchLastSection(false);
    const int widths[] = {3810, 2540, 2540, 1270, 2540, 2540};
    for (int column = 0; column < 6; ++column)
        ProjectFilesList->setColumnWidth(column, TwipsToPixels(widths[column]));
    ProjectFilesList->headerItem()->setTextAlignment(ColSize, Qt::AlignRight | Qt::AlignVCenter);
    ProjectFilesList->headerItem()->setTextAlignment(ColCreated, Qt::AlignCenter);
    ProjectFilesList->headerItem()->setTextAlignment(ColModified, Qt::AlignCenter);
    // Setting a delegate does not hand over its ownership; the list, given as parent, deletes it.
    ProjectFilesList->setItemDelegate(new ColumnAlignment(ProjectFilesList));
    // The icon view draws from the file list's own model and shares its selection, so there is one
    // set of rows to fill and a selection survives a change of style. The model must be set first,
    // since setModel gives the view a new selection model that the next line then replaces.
    ProjectFilesIcons->setModel(ProjectFilesList->model());
    ProjectFilesIcons->setSelectionModel(ProjectFilesList->selectionModel());
    ProjectFilesIcons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProjectFilesIcons->setResizeMode(QListView::Adjust);
    ProjectFilesIcons->setWordWrap(true);
    FilesViews->addWidget(ProjectFilesList);
    FilesViews->addWidget(ProjectFilesIcons);

    auto *left = new QWidget(cmdResize);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(lblContentDirs);
    leftLayout->addWidget(ProjectDirList);
    auto *right = new QWidget(cmdResize);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(lblContentFiles);
    rightLayout->addWidget(FilesViews);
    cmdResize->addWidget(left);
    cmdResize->addWidget(right);
    cmdResize->setChildrenCollapsible(false);
    cmdResize->setHandleWidth(TwipsToPixels(75));
    cmdResize->setSizes({TwipsToPixels(2295), TwipsToPixels(8415)});
    // When the window is widened the file side takes the extra room and the folder side keeps its
    // width.
    cmdResize->setStretchFactor(1, 1);
    setCentralWidget(cmdResize);
    setStatusBar(StatusBar);
    StatusBar->addWidget(StatusPanel, 1);

    // Item views receive mouse events on their viewport and key events on the view itself, so the
    // filter is installed on both.
    ProjectDirList->viewport()->installEventFilter(this);
    ProjectDirList->installEventFilter(this);
    for (QWidget *view :
         {static_cast<QWidget *>(ProjectFilesList), static_cast<QWidget *>(ProjectFilesIcons)}) {
        view->installEventFilter(this);
        static_cast<QAbstractItemView *>(view)->viewport()->installEventFilter(this);
    }
    // One current folder: whatever makes a node current (a press of either button, the keys)
    // lists its files, and a click on the current node lists them again.
    connect(ProjectDirList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        // The node is null when the tree loses its current item, for example on being cleared.
        // m_quietNodeChange lets code move the current node without listing its files.
        if (m_quietNodeChange || !node)
            return;
        m_nodeJustListed = node;
        NodeClick(node);
    });
    connect(ProjectDirList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
        // A press on another node makes it current and lists it above; the click that follows on
        // release finds the same node in m_nodeJustListed and is skipped, so the folder is not
        // listed twice. The exchange also clears the mark, so the next click on that node does
        // list it again. The pointer is only compared, never followed.
        if (node != std::exchange(m_nodeJustListed, nullptr))
            NodeClick(node);
    });
    // the keys move the selection too: the flags, the states and the previews follow it
    m_selectionRefresh->setSingleShot(true);
    // A zero interval fires once control is back in the event loop. Several selection changes in a
    // row just restart the timer, so NewRefreshMenu runs once for them, on the final selection.
    m_selectionRefresh->setInterval(0);
    connect(m_selectionRefresh, &QTimer::timeout, this, [this] { NewRefreshMenu(); });
    connect(ProjectFilesList->selectionModel(), &QItemSelectionModel::selectionChanged,
            m_selectionRefresh, qOverload<>(&QTimer::start));
    connect(ProjectFilesList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ColumnClick(column); });
    connect(ProjectFilesList, &QTreeWidget::itemClicked, this, [this] { FileListItemClick(); });
    connect(ProjectFilesIcons, &QListView::clicked, this, [this] { FileListItemClick(); });
}

// Runs the command for one row of one menu. The list is identified by its address, so it must be
// the member itself. Rows without a branch, such as separators and hidden items, do nothing.
void frmWpjProjectManager::MenuClick(const QList<QAction *> &items, int index)
{
    if (&items == &mnuFileItem) {
        switch (index) {
        case 0:
            CreateNewProject();
            break;
        case 1:
            OpenProject();
            break;
        case 2:
            CloseProject();
            break;
        case 4:
            ConnectProjectToFtp();
            break;
        case 16:
            ShowProjectProperties();
            break;
        case 11:
            EditSelectedFiles();
            break;
        case 6:
            CreateProjectFolder();
            break;
        case 7:
            RenameProjectFolder();
            break;
        case 8:
            DeleteProjectFolder();
            break;
        case 12:
            RenameSelectedFiles();
            break;
        case 13:
            DeleteSelectedFiles();
            break;
        case 19:
            CloseProjectExplorer();
            break;
        default:
            break;
        }
    } else if (&items == &mnuNewFileItem) {
        NewFileClick(index);
    } else if (&items == &mnuProjectFileItem) {
        if (index == 0)
            EditSelectedFiles();
        else if (index == 1)
            RenameSelectedFiles();
        else if (index == 2)
            DeleteSelectedFiles();
        else if (index == 6)
            pmCopy();
        else if (index == 7)
            pmPaste();
    } else if (&items == &mnuFolderItem) {
        if (index == 0)
            CreateProjectFolder();
        else if (index == 1)
            RenameProjectFolder();
        else if (index == 2)
            DeleteProjectFolder();
        else if (index == 4)
            MakeProjectRobotsFile();
    } else if (&items == &mnuEditItem) {
        if (index == 3)
            pmCopy();
        else if (index == 4)
            pmPaste();
        else if (index == 6)
            pmSelectAll();
    } else if (&items == &mnuViewItem) {
        CurrentProject &c = App().project;
        switch (index) {
        case 0:
            // Only 1 counts as shown: 1 becomes 0, and any other value becomes 1. The flag has to
            // change before pmToolbar, which reads it to set the bar and the check mark.
            c.gExplorerToolbarVisible = c.gExplorerToolbarVisible == 1 ? 0 : 1;
            pmToolbar();
            break;
        case 1:
            c.gExplorerStatusbarVisible = c.gExplorerStatusbarVisible == 1 ? 0 : 1;
            pmStatusBar();
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            // Items 3, 4, 5 and 6 become styles 0, 1, 2 and 3.
            SetFilesListView(index - 3);
            break;
        case 8:
            // The Refresh item is enabled from the start, so its key can arrive with no project
            // open; it then does nothing.
            if (!c.gProjectName.isEmpty())
                pmRefreshDir();
            break;
        default:
            break;
        }
    } else if (&items == &mnuToolsItem) {
        if (index == 2)
            ShowProjectsManager();
        else if (index == 3)
            MakeProjectChannel();
        else if (index == 4)
            VerifyProjectFilesFormat();
        else if (index == 5)
            ValidateProjectLinks();
    } else if (&items == &mnuHelpItem) {
        if (index == 0)
            Utility().HelpContents(QStringLiteral("Tavelo.hlp"));
        else if (index == 1)
            Utility().HelpSearch(QStringLiteral("Tavelo.hlp"));
        else if (index == 3)
            ShowAboutBox(this);
    }
}

// Creates or imports files in the selected folder, for the rows of the New File submenu. It needs
// both an open project and a selected folder and otherwise returns without a message.
void frmWpjProjectManager::NewFileClick(int index)
{
    // the shortcuts reach the items while the File menu's New File is disabled
    const QString folder = SelectedFolder();
    if (App().project.gProjectName.isEmpty() || folder.isEmpty())
        return;
    if (index == 0)
        NewProjectDocument(folder);
    else if (index == 2)
        NewProjectDocumentFromTemplate(folder);
    else if (index == 3)
        NewProjectDocumentFromDefinition(folder);
    else if (index == 5)
        ImportFilesIntoFolder(folder);
    RefreshExplorerCommands();
}

// Brings the project toolbar and its menu item into line with the stored flag. The viewers toolbar
// is not affected. The check mark is set explicitly because Qt has already toggled the item by the
// time the click arrives, and because this can also follow a change made elsewhere.
void frmWpjProjectManager::pmToolbar()
{
    const bool shown = App().project.gExplorerToolbarVisible == 1;
    ProjectToolbar->setVisible(shown);
    mnuViewItem[0]->setChecked(shown);
}

void frmWpjProjectManager::pmStatusBar()
{
    const bool shown = App().project.gExplorerStatusbarVisible == 1;
    StatusBar->setVisible(shown);
    mnuViewItem[1]->setChecked(shown);
}

// Switches the file view: 0 large icons, 1 small icons, 2 list, 3 details. Menu, toolbar and
// stored style are updated together, so every route to a style should come through here.
void frmWpjProjectManager::SetFilesListView(int Style)
{
    // Values outside 0 to 3 are ignored before anything changes; the offsets below would otherwise
    // reach unrelated items and buttons.
    if (Style < 0 || Style > 3)
        return;
    if (Style == 3) {
        FilesViews->setCurrentWidget(ProjectFilesList);
    } else {
        ProjectFilesIcons->setViewMode(Style == 0 ? QListView::IconMode : QListView::ListMode);
        // the icons go in rows, as one reads; the list goes down its columns
        ProjectFilesIcons->setFlow(Style == 2 ? QListView::TopToBottom : QListView::LeftToRight);
        ProjectFilesIcons->setWrapping(true);
        ProjectFilesIcons->setIconSize(Style == 0 ? QSize(32, 32) : QSize(16, 16));
        // The empty size turns the grid off. Without it the 96 by 64 cells set for large icons
        // would remain for small icons and the list.
        ProjectFilesIcons->setGridSize(Style == 0 ? QSize(96, 64) : QSize());
        FilesViews->setCurrentWidget(ProjectFilesIcons);
    }
    // All four marks are set again each time, the chosen one too: clicking an already checked item
    // makes Qt uncheck it, and this restores it. Style 2 checks item 5 and clears 3, 4 and 6.
    for (int item = 3; item <= 6; ++item)
        mnuViewItem[item]->setChecked(item == Style + 3);
    ProjectToolbarButtons[Style + 19]->setChecked(true);
    App().project.gExplorerListViewStyle = qint16(Style);
}

// Notes the window's place in twips for SaveWindowSettings. A maximized or minimized window is
// skipped, so the last normal place stays recorded. Position includes the window frame and size
// does not, which matches the move and resize in ApplyWindowSettings.
void frmWpjProjectManager::RecordPlacement()
{
    if (isMaximized() || isMinimized())
        return;
    xWindowLeft = PixelsToTwips(x());
    xWindowTop = PixelsToTwips(y());
    xWindowHeight = PixelsToTwips(height());
    xWindowWidth = PixelsToTwips(width());
}

// Loads the saved settings and places the window. The bar flags and the list style are only stored
// here; pmToolbar, pmStatusBar and SetFilesListView put them on the screen.
void frmWpjProjectManager::ApplyWindowSettings()
{
    const ExplorerWindowSettings s = ReadExplorerWindowSettings();
    CurrentProject &c = App().project;
    c.gExplorerToolbarVisible = s.toolbarVisible;
    c.gExplorerStatusbarVisible = s.statusbarVisible;
    c.gExplorerListViewStyle = s.listViewStyle;
    xWindowLeft = s.left;
    xWindowTop = s.top;
    xWindowHeight = s.height;
    xWindowWidth = s.width;
    const QRect wanted(TwipsToPixels(s.left), TwipsToPixels(s.top), TwipsToPixels(s.width),
                       TwipsToPixels(s.height));
    // No screen is found when the saved centre lies outside all of them, as after a monitor is
    // removed; the primary screen is used then. If that is missing too, an empty rectangle goes to
    // the clamping.
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect placed = ClampedToWorkArea(wanted, screen ? screen->availableGeometry() : QRect());
    move(placed.topLeft());
    resize(placed.size());
    // Only 2, maximized, is kept; any other saved state opens as a normal window. Maximizing comes
    // after the move and resize, so that restoring the window returns it to the place set above.
    xWindowState = s.state == 2 ? 2 : 0;
    if (xWindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Writes what the members and the project state hold at this moment without looking at the window,
// so RecordPlacement must run first if the window has moved.
void frmWpjProjectManager::SaveWindowSettings()
{
    const CurrentProject &c = App().project;
    ExplorerWindowSettings s;
    s.state = xWindowState;
    s.left = xWindowLeft;
    s.top = xWindowTop;
    s.height = xWindowHeight;
    s.width = xWindowWidth;
    s.toolbarVisible = c.gExplorerToolbarVisible;
    s.statusbarVisible = c.gExplorerStatusbarVisible;
    s.listViewStyle = c.gExplorerListViewStyle;
    WriteExplorerWindowSettings(s);
}

void frmWpjProjectManager::changeEvent(QEvent *event)
{
    // Minimizing is left out, so a window minimized while maximized is still remembered as
    // maximized.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        xWindowState = isMaximized() ? 2 : 0;
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activatedOnce) {
        m_activatedOnce = true;
        // On the first activation only, shows the stored style on the toolbar: style 1 checks
        // button 20. Later activations leave the buttons alone.
        ProjectToolbarButtons[App().project.gExplorerListViewStyle + 19]->setChecked(true);
    }
    QMainWindow::changeEvent(event);
}

void frmWpjProjectManager::closeEvent(QCloseEvent *event)
{
    // The place is recorded before the project closes and written after it. With no open project,
    // or when the whole program is exiting, none of the three steps runs here.
    if (!ClosingFromExit && !App().project.gProjectName.isEmpty()) {
        RecordPlacement();
        CloseProject();
        SaveWindowSettings();
    }
    ProjectExplorerClosed(this);
    // The close is accepted in every case; nothing in this handler can keep the window open.
    event->accept();
    QMainWindow::closeEvent(event);
}

} // namespace tav
