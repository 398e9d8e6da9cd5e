/*
 * Builds and runs the URL manager window, a dialog with five frames stacked in one place and a tab
 * strip that shows one of them. The constructor creates the controls, loads the lists, sets the
 * starting button states and only then connects most signals' handlers to the controls. The lists
 * themselves are the working data: done() saves from their rows when myItemChanged or
 * myRecycledChanged is set. A button's enabled state is the gate for its command, so the Delete
 * key clicks a button rather than calling a handler. ShowUrlManager owns the window and runs it
 * again after HideWhileBuilding has hidden it.
 */
#include "urlmanager/frmUmrShortCut.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/FolderBrowserPane.h"
#include "platform/Platform.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// The parent widget owns the list. Uniform row heights let Qt measure one row instead of all of
// them, which holds only while no row is given a taller icon or a second line of text.
QTreeWidget *ListView(QWidget *parent, const char *name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Returns the pointer it was given, with its own type, so that a control can be created and named
// in a single member initializer.
template <typename T> T *Named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Twips of the window's frame, 15 to the pixel.
constexpr int kWidth = 11520 / 15;
// The two constants give a window of 768 by 440 pixels; both divisions are exact, so nothing is
// lost to integer rounding.
constexpr int kHeight = 6600 / 15;

} // namespace

// Members are initialized in the order the class declares them, not in the order written here. The
// frames must therefore be declared before the controls that take them as parents, and Browser
// before FileList, Drive1 and Dir1, which are copied out of it.
frmUmrShortCut::frmUmrShortCut(QWidget *parent)
    : QDialog(parent), TabStrip1(Named(new QTabBar(this), "TabStrip1")),
      PicBookmark(Named(new QWidget(this), "PicBookmark")),
      PicRecycled(Named(new QWidget(this), "PicRecycled")),
      PicKeywords(Named(new QWidget(this), "PicKeywords")),
      PicImport(Named(new QWidget(this), "PicImport")),
      PicDocuments(Named(new QWidget(this), "PicDocuments")),
      ShortCutList(ListView(PicBookmark, "ShortCutList")),
      RecycleBinList(ListView(PicRecycled, "RecycleBinList")),
      KeywordList(ListView(PicKeywords, "KeywordList")),
      Frame6(Named(new QGroupBox(PicImport), "Frame6")),
      Frame7(Named(new QGroupBox(PicImport), "Frame7")),
      Browser(Named(new FolderBrowserPane(Frame6), "Browser")), FileList(Browser->FileList),
      UrlList(ListView(Frame7, "UrlList")), DocumentList(ListView(PicDocuments, "DocumentList")),
      Frame2(Named(new QGroupBox(this), "Frame2")), Frame3(Named(new QGroupBox(this), "Frame3")),
      Frame5(Named(new QGroupBox(PicDocuments), "Frame5")),
      CSelected(Named(new QCheckBox(Frame3), "CSelected")),
      cmdAddNew(Named(new QPushButton(Frame3), "cmdAddNew")),
      cmdEdit(Named(new QPushButton(Frame3), "cmdEdit")),
      cmdDelete(Named(new QPushButton(Frame3), "cmdDelete")),
      cmdGo(Named(new QPushButton(Frame3), "cmdGo")),
      cmdSelect(Named(new QPushButton(Frame3), "cmdSelect")),
      cmdFindUrl(Named(new QPushButton(Frame3), "cmdFindUrl")),
      CCreate(Named(new QPushButton(Frame3), "CCreate")),
      cmdClose(Named(new QPushButton(Frame3), "cmdClose")),
      CActiveDoc(Named(new QPushButton(Frame2), "CActiveDoc")),
      CAllDoc(Named(new QPushButton(Frame2), "CAllDoc")),
      cmdUndeleteBin(Named(new QPushButton(PicRecycled), "cmdUndeleteBin")),
      cmdUndeleteAllBin(Named(new QPushButton(PicRecycled), "cmdUndeleteAllBin")),
      cmdDeleteBin(Named(new QPushButton(PicRecycled), "cmdDeleteBin")),
      cmdDeleteAllBin(Named(new QPushButton(PicRecycled), "cmdDeleteAllBin")),
      CKey(Named(new QLineEdit(PicKeywords), "CKey")),
      cmdChange(Named(new QPushButton(PicKeywords), "cmdChange")),
      cmdRemove(Named(new QPushButton(PicKeywords), "cmdRemove")),
      CKeyAdd(Named(new QLineEdit(PicKeywords), "CKeyAdd")),
      cmdAddNewKey(Named(new QPushButton(PicKeywords), "cmdAddNewKey")), Drive1(Browser->Drive1),
      Dir1(Browser->Dir1), cmdIn(Named(new QToolButton(PicImport), "cmdIn")),
      cmdOut(Named(new QToolButton(PicImport), "cmdOut")),
      cmdImport(Named(new QPushButton(PicImport), "cmdImport")),
      cmdSet(Named(new QPushButton(PicDocuments), "cmdSet")),
      Label1(Named(new QLabel(PicDocuments), "Label1")),
      CFolder(Named(new QLineEdit(PicDocuments), "CFolder")),
      cmdChangeFolder(Named(new QPushButton(PicDocuments), "cmdChangeFolder")),
      cmdMultipleDoc(Named(new QPushButton(Frame5), "cmdMultipleDoc")),
      UZUrlBdr1(Named(new UZUrlBdr(this), "UZUrlBdr1")),
      mnuCreate(Named(new QMenu(this), "mnuCreate")), mnuSelect(Named(new QMenu(this), "mnuSelect"))
{
    for (int i = 0; i < 2; ++i)
        cmdSingleDoc << Named(new QPushButton(Frame5), "cmdSingleDoc");
    // Positions in this menu are fixed and used by number elsewhere: 0 add, 1 edit, 2 delete, 4
    // mark or unmark, 5 create a shortcut, 7 go to. Items 3 and 6 are separators, so a new entry
    // in between would shift the captions, the enabling and the connections.
    for (int i = 0; i < 8; ++i) {
        QAction *item = mnuCreate->addAction(QString());
        item->setObjectName(QStringLiteral("mnuCreateItem"));
        item->setSeparator(i == 3 || i == 6);
        mnuCreateItem << item;
    }
    // The three entries are, in order, mark all, mark by keyword and unmark all; cmdSelectClick
    // and ApplyCaptions rely on the same numbers.
    for (int i = 0; i < 3; ++i) {
        mnuSelectItem << mnuSelect->addAction(QString());
        mnuSelectItem.last()->setObjectName(QStringLiteral("mnuSelectItem"));
    }
    // Has to come before ApplyCaptions, which puts text on the tabs that are added here.
    LayOut();
    new DefaultPointerWhileShown(*this);

    // 1. the user's font; 2-4. the lists from the store and no change yet
    Utility().ApplyFont(*this, App().settings.gFontName);
    // RecycledBeyondShown is passed along with the bin's rows here and again to SaveRecycleBin in
    // done(), so it must be kept unchanged in between unless the bin itself changes.
    LoadUrlList(*ShortCutList, *RecycleBinList, RecycledBeyondShown);
    FillKeywordRows(*KeywordList, UrlManagerImage(QStringLiteral("Close")));
    // Cleared after the lists are filled, so that loading does not count as a change and closing
    // an untouched window writes nothing back.
    myItemChanged = false;
    myRecycledChanged = false;
    // 5-7. one-click activation and hot tracking are the lists' own; the captions
    DocumentList->header()->setHighlightSections(false);
    ApplyCaptions();

    // every command starts disabled; the states after loading follow
    for (QPushButton *b :
         {cmdAddNew,         cmdEdit,       cmdDelete,       cmdGo,           cmdSelect,
          cmdFindUrl,        CCreate,       CActiveDoc,      CAllDoc,         cmdUndeleteBin,
          cmdUndeleteAllBin, cmdDeleteBin,  cmdDeleteAllBin, cmdChange,       cmdRemove,
          cmdAddNewKey,      cmdImport,     cmdSet,          cmdChangeFolder, cmdSingleDoc[0],
          cmdSingleDoc[1],   cmdMultipleDoc})
        b->setEnabled(false);
    // The casts give the braced list a single element type; with a mix of tool buttons and a check
    // box the type could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(cmdIn), static_cast<QWidget *>(cmdOut),
                       static_cast<QWidget *>(CSelected)})
        w->setEnabled(false);
    // There is no keyword to edit until one is selected; the KeywordList selection handler turns
    // the field on.
    CKey->setEnabled(false);

    // 8-11. the states after loading
    cmdAddNew->setEnabled(true);
    // With one document open only the first button is usable; capturing from all documents needs
    // at least two.
    CActiveDoc->setEnabled(App().gDocCount > 0);
    CAllDoc->setEnabled(App().gDocCount > 1);
    RefreshCountsCaption();
    const bool urls = ShortCutList->topLevelItemCount() > 0;
    const bool bin = RecycleBinList->topLevelItemCount() > 0;
    CCreate->setEnabled(urls);
    cmdSelect->setEnabled(urls);
    cmdFindUrl->setEnabled(urls);
    cmdUndeleteAllBin->setEnabled(bin);
    cmdDeleteAllBin->setEnabled(bin);
    // The field shows the path without its last backslash while the setting keeps it. The
    // textChanged handler that writes the setting is not connected yet, so filling the field here
    // does not touch the setting.
    CFolder->setText(StripTrailingBackslash(App().settings.gQuickDocsPath));
    // While a project is open the folder can be neither changed nor focused from this window.
    const bool noProject = !App().project.gProjectOpen;
    Label1->setEnabled(noProject);
    CFolder->setEnabled(noProject);
    cmdChangeFolder->setEnabled(noProject);
    // Called before the tab strip is connected, so the frames are set up once and directly.
    // Without it all five frames would be visible on top of one another.
    SelectTab(1);

    // The path is remembered only for a save started with the tag "Single"; a save with another
    // tag leaves urlBookmarkFile alone.
    connect(UZUrlBdr1, &UZUrlBdr::FileSaved, this, [this](const QString &path) {
        if (UZUrlBdr1->Tag == u"Single")
            urlBookmarkFile = path;
    });
    // The tab strip counts from 0 and SelectTab from 1, so the first tab arrives as 0 and is
    // passed on as 1.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { SelectTab(i + 1); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(ShortCutList, &QTreeWidget::itemSelectionChanged, this,
            [this] { ShortCutListClick(); });
    // Each of the two sortable lists has its own direction flag, so sorting the bookmarks does not
    // turn round the order of the bin.
    connect(ShortCutList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(*ShortCutList, column, m_urlSortAscending); });
    connect(RecycleBinList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(*RecycleBinList, column, m_binSortAscending); });
    connect(RecycleBinList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const bool selected = HasSelectedItem(*RecycleBinList);
        cmdUndeleteBin->setEnabled(selected);
        cmdDeleteBin->setEnabled(selected);
    });
    // setText raises textChanged only when the text differs, for example not when the field is
    // empty and the selection is cleared. The direct call to CKeyChange makes sure the state is
    // worked out again in that case too.
    connect(KeywordList, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem *> selected = KeywordList->selectedItems();
        CKey->setEnabled(!selected.isEmpty());
        CKey->setText(selected.isEmpty() ? QString() : selected.first()->text(0));
        CKeyChange();
    });
    connect(CKey, &QLineEdit::textChanged, this, [this] { CKeyChange(); });
    connect(CKeyAdd, &QLineEdit::textChanged, this, [this] { CKeyAddChange(); });
    connect(cmdAddNewKey, &QPushButton::clicked, this, [this] { cmdAddNewKeyClick(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChangeClick(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDeleteClick(); });
    connect(cmdDeleteBin, &QPushButton::clicked, this, [this] { cmdDeleteBinClick(); });
    connect(cmdDeleteAllBin, &QPushButton::clicked, this, [this] { cmdDeleteAllBinClick(); });
    connect(cmdUndeleteBin, &QPushButton::clicked, this, [this] { cmdUndeleteBinClick(); });
    connect(cmdUndeleteAllBin, &QPushButton::clicked, this, [this] { cmdUndeleteAllBinClick(); });
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNewClick(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
    connect(mnuCreateItem[0], &QAction::triggered, this, [this] { cmdAddNewClick(); });
    connect(mnuCreateItem[1], &QAction::triggered, this, [this] { cmdEditClick(); });
    // The entries are brought up to date before the menu appears, because popup() returns at once
    // and the user sees whatever state is set by then.
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        cmdSelectClick();
        mnuSelect->popup(QCursor::pos());
    });
    connect(mnuSelectItem[0], &QAction::triggered, this, [this] { SelectAllUrls(true); });
    connect(mnuSelectItem[1], &QAction::triggered, this, [this] { SelectUrlsByKeyword(); });
    connect(mnuSelectItem[2], &QAction::triggered, this, [this] { SelectAllUrls(false); });
    connect(CActiveDoc, &QPushButton::clicked, this, [this] { CaptureLinks(false); });
    connect(CAllDoc, &QPushButton::clicked, this, [this] { CaptureLinks(true); });
    connect(cmdFindUrl, &QPushButton::clicked, this, [this] { cmdFindUrlClick(); });
    connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGoClick(); });
    connect(mnuCreateItem[7], &QAction::triggered, this, [this] { cmdGoClick(); });
    // Listening to toggled rather than clicked lets the context menu entry below work by flipping
    // the check box: both ways end in CSelectedClick. The price is that code which only displays a
    // state has to block the signal, as ShortCutListClick does.
    connect(CSelected, &QCheckBox::toggled, this, [this] { CSelectedClick(); });
    connect(mnuCreateItem[4], &QAction::triggered, this,
            [this] { CSelected->setChecked(!CSelected->isChecked()); });
    connect(mnuCreateItem[2], &QAction::triggered, this, [this] { cmdDeleteClick(); });
    // A selection made in the previous folder no longer applies, so moving files in is off until a
    // file is selected again.
    connect(Browser, &FolderBrowserPane::FolderChanged, this, [this] { cmdIn->setEnabled(false); });
    connect(Browser, &FolderBrowserPane::FileSelectionChanged, this,
            [this] { cmdIn->setEnabled(!FileList->selectedItems().isEmpty()); });
    // Enter on the file list is treated like the arrow button, and is ignored while that button is
    // disabled.
    connect(Browser, &FolderBrowserPane::FileListEnter, this, [this] {
        if (cmdIn->isEnabled())
            cmdInClick();
    });
    connect(UrlList, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdOut->setEnabled(HasSelectedItem(*UrlList)); });
    connect(cmdIn, &QToolButton::clicked, this, [this] { cmdInClick(); });
    connect(cmdOut, &QToolButton::clicked, this, [this] { cmdOutClick(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImportClick(); });
    UrlList->installEventFilter(this);
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSetClick(); });
    connect(CCreate, &QPushButton::clicked, this, [this] { CCreateClick(); });
    connect(mnuCreateItem[5], &QAction::triggered, this, [this] { CreateSelectedShortcut(); });
    connect(cmdMultipleDoc, &QPushButton::clicked, this, [this] { cmdMultipleDocClick(); });
    connect(cmdSingleDoc[0], &QPushButton::clicked, this, [this] { cmdSingleDocClick(0); });
    connect(cmdSingleDoc[1], &QPushButton::clicked, this, [this] { cmdSingleDocClick(1); });
    connect(cmdChangeFolder, &QPushButton::clicked, this, [this] { cmdChangeFolderClick(); });
    // The setting is stored with a trailing backslash, so that a file name can be appended
    // directly. An empty field stays empty, since adding the backslash would turn it into the root
    // of a drive.
    connect(CFolder, &QLineEdit::textChanged, this, [](const QString &text) {
        App().settings.gQuickDocsPath = text.isEmpty() ? QString() : Utility().WithBackslash(text);
    });
    // myPlainClick is set by eventFilter at the mouse press, which comes before this signal. It is
    // cleared before cmdSetClick runs, so one press opens the properties at most once, and a click
    // with Shift, Ctrl or Alt only selects.
    connect(DocumentList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *row) {
        cmdSet->setEnabled(row->isSelected());
        // one plain click on a row opens its properties
        if (row->isSelected() && myPlainClick) {
            myPlainClick = false;
            cmdSetClick();
        }
    });
    // Mouse events of an item view go to its viewport while key events go to the view itself, so
    // lists that need both have the filter installed twice.
    DocumentList->viewport()->installEventFilter(this);
    for (QTreeWidget *list : {ShortCutList, RecycleBinList, KeywordList, DocumentList})
        list->installEventFilter(this);
    ShortCutList->viewport()->installEventFilter(this);
}

frmUmrShortCut::~frmUmrShortCut() = default;

// Places the controls and sets up how the lists behave, without any text that depends on the
// language. It runs once, from the constructor, after the controls exist and before anything is
// loaded.
void frmUmrShortCut::LayOut()
{
    // a fixed dialog frame: no minimize or maximize button
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kWidth, kHeight);
    // The tabs stand in the same order as the frames in SelectTab and the captions in
    // ApplyCaptions; all three have to be changed together.
    for (int i = 0; i < 5; ++i)
        TabStrip1->addTab(QString());

    // In a bookmark row, column 1 holds the site name, column 2 the keyword and column 3 the mark
    // "X". The other methods read these positions by number, so the order cannot be changed here
    // alone.
    ShortCutList->setColumnCount(4);
    RecycleBinList->setColumnCount(3);
    KeywordList->setColumnCount(1);
    KeywordList->setHeaderHidden(true);
    UrlList->setColumnCount(1);
    UrlList->setHeaderHidden(true);
    DocumentList->setColumnCount(10);
    // With single selection, the first entry of selectedItems() is the selected row, and the
    // methods that act on one bookmark or bin row depend on that.
    for (QTreeWidget *list : {ShortCutList, RecycleBinList}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->header()->setSectionsClickable(true);
        list->setColumnWidth(0, 300);
        list->setColumnWidth(1, 160);
    }

    auto *bookmarks = new QVBoxLayout(PicBookmark);
    bookmarks->setContentsMargins(0, 0, 0, 0);
    bookmarks->addWidget(ShortCutList);

    auto *recycled = new QGridLayout(PicRecycled);
    recycled->setContentsMargins(0, 0, 0, 0);
    recycled->addWidget(RecycleBinList, 0, 0, 5, 1);
    recycled->addWidget(cmdUndeleteBin, 0, 1);
    recycled->addWidget(cmdUndeleteAllBin, 1, 1);
    recycled->addWidget(cmdDeleteBin, 2, 1);
    recycled->addWidget(cmdDeleteAllBin, 3, 1);

    auto *keywords = new QGridLayout(PicKeywords);
    keywords->setContentsMargins(0, 0, 0, 0);
    keywords->addWidget(KeywordList, 0, 0, 5, 1);
    keywords->addWidget(CKey, 0, 1);
    keywords->addWidget(cmdChange, 1, 1);
    keywords->addWidget(cmdRemove, 2, 1);
    keywords->addWidget(CKeyAdd, 3, 1);
    keywords->addWidget(cmdAddNewKey, 4, 1);

    cmdIn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdOut->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    // The arrow buttons carry an icon and no text, so the loop at the end of ApplyCaptions passes
    // them by and they get their accessible names here.
    cmdIn->setAccessibleName(QStringLiteral(">"));
    cmdOut->setAccessibleName(QStringLiteral("<"));
    (new QVBoxLayout(Frame6))->addWidget(Browser);
    (new QVBoxLayout(Frame7))->addWidget(UrlList);
    // Several files can be moved in or out of the import list at once, unlike the single selection
    // of the bookmarks and the bin.
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UrlList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Browser->SetNameFilters({QStringLiteral("*.url")});
    // only the shortcut files that hold an address, named without their extension
    Browser->SetRowMaker([](QListWidgetItem &row, const QString &path) {
        // Reads the Url value from the InternetShortcut section of the file; a missing value comes
        // back empty and the row is refused. The kind of address then picks the icon.
        const QString url =
            ReadProfileString(QStringLiteral("Url"), QStringLiteral("InternetShortcut"), path);
        if (url.isEmpty())
            return false;
        row.setText(Utility().BaseName(path));
        row.setIcon(UrlManagerImage(UrlSchemeIconKey(GetUrlSchemeClass(url))));
        return true;
    });
    auto *import = new QGridLayout(PicImport);
    import->setContentsMargins(0, 0, 0, 0);
    import->addWidget(Frame6, 0, 0, 4, 1);
    import->addWidget(cmdIn, 1, 1);
    import->addWidget(cmdOut, 2, 1);
    import->addWidget(Frame7, 0, 2, 4, 1);
    import->addWidget(cmdImport, 4, 2);
    import->setColumnStretch(0, 3);
    import->setColumnStretch(2, 1);

    // Typing is not possible, so a new path reaches the field, and through it the setting, only
    // when code sets the text.
    CFolder->setReadOnly(true);
    // A label cannot take the focus, so its shortcut letter moves to the buddy field instead.
    Label1->setBuddy(CFolder);
    auto *build = new QVBoxLayout(Frame5);
    build->addWidget(cmdSingleDoc[0]);
    build->addWidget(cmdSingleDoc[1]);
    build->addWidget(cmdMultipleDoc);
    auto *documents = new QGridLayout(PicDocuments);
    documents->setContentsMargins(0, 0, 0, 0);
    documents->addWidget(DocumentList, 0, 0, 1, 4);
    documents->addWidget(Frame5, 0, 4);
    documents->addWidget(cmdSet, 1, 0);
    documents->addWidget(Label1, 1, 1);
    documents->addWidget(CFolder, 1, 2);
    documents->addWidget(cmdChangeFolder, 1, 3);

    // the five frames in one place
    auto *frames = new QGridLayout;
    // The frames overlap in cell 0, 0, which works because SelectTab keeps just one of them
    // visible.
    for (QWidget *frame : {PicBookmark, PicRecycled, PicKeywords, PicImport, PicDocuments})
        frames->addWidget(frame, 0, 0);

    auto *capture = new QHBoxLayout(Frame2);
    capture->addWidget(CActiveDoc);
    capture->addWidget(CAllDoc);
    auto *commands = new QGridLayout(Frame3);
    commands->addWidget(CSelected, 0, 0);
    commands->addWidget(cmdAddNew, 0, 1);
    commands->addWidget(cmdEdit, 0, 2);
    commands->addWidget(cmdDelete, 0, 3);
    commands->addWidget(cmdGo, 0, 4);
    commands->addWidget(cmdSelect, 1, 1);
    commands->addWidget(cmdFindUrl, 1, 2);
    commands->addWidget(CCreate, 1, 3);
    commands->addWidget(cmdClose, 1, 4, Qt::AlignRight);

    auto *bottom = new QHBoxLayout;
    // Without a stretch factor Frame2 keeps its preferred width, and the two frames after it share
    // the width that is left.
    bottom->addWidget(Frame2);
    bottom->addWidget(Frame3, 1);
    bottom->addWidget(BuildCaptureFrame(), 1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(TabStrip1);
    root->addLayout(frames, 1);
    root->addLayout(bottom);
}

// Puts English or French text on the controls; a gLangue of 1 means French and any other value
// falls back to English. The tabs and both menus must exist already. The window title set here is
// replaced by RefreshCountsCaption once the lists are counted.
void frmUmrShortCut::ApplyCaptions()
{
    const bool french = App().gLangue == 1;
    // The generic first parameter lets one helper serve buttons, labels and menu actions, which
    // share setText but no common base class that has it. The accented French literals are read as
    // UTF-8.
    auto set = [french](auto *control, const char *english, const char *frenchText) {
        control->setText(QString::fromUtf8(french ? frenchText : english));
    };
    setWindowTitle(QStringLiteral("Uvo.Z Pax.Url Manager"));
    const char *const tabs[5][2] = {{"Bookmarks", "Signets"},
                                    {"Recycled Bin", "Corbeille"},
                                    {"Keywords", "Mots-Clé"},
                                    {"Internet Shortcuts", "Raccourcis Internet"},
                                    {"Html Document(s)", "Document(s) Html"}};
    for (int i = 0; i < 5; ++i)
        TabStrip1->setTabText(i, QString::fromUtf8(tabs[i][french ? 1 : 0]));
    auto title = [french](QGroupBox *frame, const char *english, const char *frenchText) {
        frame->setTitle(QString::fromUtf8(french ? frenchText : english));
    };
    title(Frame2, "Capture All Urls", "Capturer les Url");
    title(Frame5, "&Build", "Construire");
    title(Frame6, "Internet Shortcuts", "Raccourcis Internet du Dossier");
    title(Frame7, "Internet Shortcut(s) to Import", "Raccourci(s) Internet à Importer");
    set(CSelected, "&Selected", "Sélecti&onné");
    set(cmdAddNew, "&Add New", "&Ajouter");
    set(cmdEdit, "&Edit...", "&Editer");
    set(cmdDelete, "&Delete", "&Supprimer");
    set(cmdGo, "&Go To...", "A&ller à");
    set(cmdSelect, "Se&lect...", "Séle&ction");
    set(cmdFindUrl, "&Find", "&Chercher");
    set(CCreate, "Internet S&hortcut", "&Raccourcis Internet");
    set(cmdClose, "&Close", "&Fermer");
    set(CActiveDoc, "Active &Document", "&Document Actif");
    set(CAllDoc, "All &Open Documents", "&Tous les Documents");
    set(cmdUndeleteBin, "&UnDelete", "&Récupérer");
    set(cmdUndeleteAllBin, "Undelete &All", "Réc&upérer Tout");
    set(cmdDeleteBin, "&Delete", "&Supprimer");
    set(cmdDeleteAllBin, "D&elete All", "Supprimer &Tout");
    set(cmdChange, "&Change", "&Modifier");
    set(cmdRemove, "&Remove", "&Supprimer");
    set(cmdAddNewKey, "&Add New", "&Ajouter");
    set(cmdImport, "&Import", "&Importer");
    set(cmdSet, "&Update", "&Modifier");
    set(Label1, "&Folder: ", "D&ossier: ");
    set(cmdChangeFolder, "&Change", "&Changer");
    set(cmdSingleDoc[0], "Single Document", "Document Simple");
    set(cmdSingleDoc[1], "Netscape - Bookmark", "Netscape - Bookmark");
    set(cmdMultipleDoc, "Multiple Documents", "Documents Multiple");

    auto headers = [french](QTreeWidget *list,
                            std::initializer_list<std::pair<const char *, const char *>> names) {
        QStringList labels;
        for (const auto &[english, frenchText] : names)
            labels << QString::fromUtf8(french ? frenchText : english);
        list->setHeaderLabels(labels);
    };
    // The number of labels agrees with the column counts set in LayOut: 4, 3 and 10.
    headers(ShortCutList, {{"URL", "URL"},
                           {"Shortcut To", "Raccourci vers"},
                           {"Keyword", "Dossier"},
                           {"Created", "Créé"}});
    headers(RecycleBinList,
            {{"URL", "URL"}, {"Shortcut To", "Raccourci vers"}, {"Keyword", "Dossier"}});
    headers(DocumentList, {{"Document", "Document"},
                           {"Title", "Titre"},
                           {"File Name", "Nom du Fichier"},
                           {"Background Image", "Image de Fond"},
                           {"Watermark", "Image Fixe"},
                           {"Background Color", "Couleur du Fond"},
                           {"Text Color", "Couleur du Texte"},
                           {"Link Color", "Couleur des Liens"},
                           {"Visited Link Color", "Couleur des Liens Visités"},
                           {"Active Link Color", "Couleur des Liens Actifs"}});

    set(mnuCreateItem[0], "&Add New...", "&Ajouter Url...");
    set(mnuCreateItem[1], "&Edit...", "&Edition...");
    set(mnuCreateItem[2], "&Delete", "&Supprimer");
    set(mnuCreateItem[5], "Create &Internet Shortcut", "&Créer Raccourci Internet");
    set(mnuCreateItem[7], "&Go To...", "A&ller à...");
    set(mnuSelectItem[0], "&All Url", "&Sélectionner Tout");
    set(mnuSelectItem[1], "Url by &Keyword...", "&Filtrer...");
    set(mnuSelectItem[2], "&Deselect All Url", "&Desélectionner tout");
    // A screen reader should not be given the shortcut marker, so "&Close" becomes the accessible
    // name "Close". text() returns a copy, so removing the character does not change the visible
    // caption. Buttons without text are skipped, which keeps the names given to the arrow buttons.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            button->setAccessibleName(button->text().remove(u'&'));
    }
}

bool frmUmrShortCut::HasSelectedItem(const QTreeWidget &list)
{
    return !list.selectedItems().isEmpty();
}

// With 12 bookmarks and 3 rows in the bin the title ends in "(12) (3)". Only rows in the lists are
// counted, not what RecycledBeyondShown holds, so this has to be called again after rows are added
// or removed.
void frmUmrShortCut::RefreshCountsCaption()
{
    setWindowTitle(QStringLiteral("Uvo.Z Pax.Url Manager (%1) (%2)")
                       .arg(ShortCutList->topLevelItemCount())
                       .arg(RecycleBinList->topLevelItemCount()));
}

// Brings the buttons in line with the selected row and with the marks. It runs when the selection
// changes, and code that changes marks calls it directly. A bookmark without a site name cannot be
// marked, so its check box is off.
void frmUmrShortCut::ShortCutListClick()
{
    const bool selected = HasSelectedItem(*ShortCutList);
    cmdDelete->setEnabled(selected);
    cmdEdit->setEnabled(selected);
    cmdGo->setEnabled(selected);
    if (selected) {
        const QTreeWidgetItem *row = ShortCutList->selectedItems().first();
        CSelected->setEnabled(!row->text(1).trimmed().isEmpty());
        // The check box is only showing the row's mark here. Without the blocker setChecked would
        // raise toggled and run CSelectedClick as if the user had clicked it.
        const QSignalBlocker quiet(CSelected);
        CSelected->setChecked(row->text(3) == u"X");
    } else {
        CSelected->setEnabled(false);
    }
    // Creating shortcuts depends on marks anywhere in the list, not on the selection, so it can be
    // available with no row selected. The loop ends at the first "X".
    bool marked = false;
    for (int i = 0; i < ShortCutList->topLevelItemCount() && !marked; ++i)
        marked = ShortCutList->topLevelItem(i)->text(3) == u"X";
    CCreate->setEnabled(marked);
}

// Shows the frame for a tab number from 1 to 5 and hides the rest. It is called by the tab strip
// and also directly, so it first makes the strip agree with the number.
void frmUmrShortCut::SelectTab(int index)
{
    if (TabStrip1->currentIndex() != index - 1) {
        // Changing the tab raises currentChanged, which would call this method a second time from
        // inside itself.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->setCurrentIndex(index - 1);
    }
    const QList<QWidget *> frames = {PicBookmark, PicRecycled, PicKeywords, PicImport,
                                     PicDocuments};
    for (int i = 0; i < frames.size(); ++i)
        frames[i]->setVisible(i == index - 1);
    // The capture frame stays in view but greyed on the other tabs, while the bookmark commands
    // below disappear. The Close button is in neither group and remains usable on all five tabs.
    Frame2->setEnabled(index == 1);
    for (QWidget *w : {static_cast<QWidget *>(CSelected), static_cast<QWidget *>(cmdSelect),
                       static_cast<QWidget *>(cmdAddNew), static_cast<QWidget *>(cmdEdit),
                       static_cast<QWidget *>(cmdDelete), static_cast<QWidget *>(cmdGo),
                       static_cast<QWidget *>(CCreate), static_cast<QWidget *>(cmdFindUrl)})
        w->setVisible(index == 1);
    // Tabs 1 to 3 share topic 148, tab 4 has 172 and tab 5 has 173. The number is set on the
    // window and on the tab strip.
    m_helpTopic = index <= 3 ? 148 : index == 4 ? 172 : 173;
    setProperty("HelpContextID", m_helpTopic);
    TabStrip1->setProperty("HelpContextID", m_helpTopic);
    // The shortcut folder is read when its tab is opened rather than at start, and again at each
    // later switch to it, so a changed setting is picked up.
    if (index == 4)
        ShowShortcutFolder(App().settings.gInternetShortcut);
}

void frmUmrShortCut::ShowShortcutFolder(const QString &folder)
{
    Browser->SetHomeFolder(folder);
    Browser->SetFolder(folder);
}

QStringList frmUmrShortCut::File1() const
{
    return Browser->FileNames();
}

// Sets the state of the context menu for the current selection and must run just before the menu
// pops up. With no row selected, row is null, and the tests below check it before reading a
// column.
void frmUmrShortCut::PrepareCreateMenu()
{
    const bool french = App().gLangue == 1;
    const bool selected = HasSelectedItem(*ShortCutList);
    const QTreeWidgetItem *row = selected ? ShortCutList->selectedItems().first() : nullptr;
    const bool marked = row && row->text(3) == u"X";
    // The entry names what it will do, so a marked row offers Deselect and an unmarked one Select.
    mnuCreateItem[4]->setText(
        marked ? (french ? QStringLiteral("Dé&sélectionner") : QStringLiteral("De&select"))
               : (french ? QStringLiteral("&Sélectionner") : QStringLiteral("&Select")));
    // A full list switches adding off; at MaxUrlManagerRows rows exactly there is no room left.
    const bool room = ShortCutList->topLevelItemCount() < MaxUrlManagerRows;
    mnuCreateItem[0]->setEnabled(room);
    mnuCreateItem[1]->setEnabled(selected);
    mnuCreateItem[2]->setEnabled(selected);
    mnuCreateItem[7]->setEnabled(selected);
    // Marking from the menu asks for both a site name and a keyword, while creating a shortcut
    // asks for the site name alone.
    mnuCreateItem[4]->setEnabled(row && !row->text(1).isEmpty() && !row->text(2).isEmpty());
    mnuCreateItem[5]->setEnabled(row && !row->text(1).isEmpty());
    // A selected row makes Edit the default, otherwise Add takes its place if there is room.
    // Passing null leaves the menu without a default.
    mnuCreate->setDefaultAction(selected ? mnuCreateItem[1] : room ? mnuCreateItem[0] : nullptr);
}

// The flag is turned round before sorting and belongs to the list, not to the column. After an
// ascending sort on column 0, a click on column 1 therefore sorts descending.
void frmUmrShortCut::SortByColumn(QTreeWidget &list, int column, bool &ascending)
{
    ascending = !ascending;
    list.header()->setSortIndicatorShown(true);
    list.sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool frmUmrShortCut::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && App().commandLine.gUrlImportPending) {
        // the capture of the page the command line opened, once
        App().commandLine.gUrlImportPending = false;
        // The flag is already down at this point, so if the capture opens a window and this one
        // becomes active again, no second capture starts. With no document open the button is
        // disabled and the request is dropped.
        if (CActiveDoc->isEnabled())
            CActiveDoc->click();
    }
    return QDialog::event(event);
}

// Handles the keys of the lists and the mouse events of two viewports. Most of the keys are first
// translated to a button and then clicked in one place, so that they obey the same enabled state
// as the mouse.
bool frmUmrShortCut::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QAbstractButton *target = nullptr;
        if (watched == ShortCutList && (key == Qt::Key_Return || key == Qt::Key_Enter))
            target = cmdEdit;
        else if (watched == ShortCutList && key == Qt::Key_Delete)
            target = cmdDelete;
        else if (watched == RecycleBinList && key == Qt::Key_Delete)
            target = cmdDeleteBin;
        else if (watched == KeywordList && key == Qt::Key_Delete)
            target = cmdRemove;
        else if (watched == UrlList && key == Qt::Key_Delete)
            target = cmdOut;
        else if (watched == UrlList && (key == Qt::Key_Return || key == Qt::Key_Enter))
            target = cmdImport;
        // cmdSet is enabled by a mouse click on a row, and a row reached with the arrow keys
        // raises no such click. The selected row is therefore made current and the button enabled
        // before the handler is called. Enter with nothing selected is swallowed.
        if (watched == DocumentList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            const QList<QTreeWidgetItem *> selected = DocumentList->selectedItems();
            if (!selected.isEmpty()) {
                DocumentList->setCurrentItem(selected.first());
                cmdSet->setEnabled(true);
                cmdSetClick();
            }
            return true;
        }
        if (target) {
            // The key is consumed even when the button is disabled; otherwise Enter could travel
            // on to the dialog and press its default button.
            if (target->isEnabled())
                target->click();
            return true;
        }
    }
    if (watched == DocumentList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Records whether this press was the left button alone, for the itemClicked handler that
        // follows. The event is not consumed, because the list still has to select the row.
        myPlainClick =
            mouse->button() == Qt::LeftButton &&
            (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                Qt::NoModifier;
    }
    // Waits for the release, by which time the list has handled the press and selected the row
    // under the pointer, so the menu is prepared for that row.
    if (watched == ShortCutList->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        PrepareCreateMenu();
        mnuCreate->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Accept, reject and the title bar's close button all come through here, which makes it the one
// place for saving. Hiding the window does not, so HideWhileBuilding neither saves nor empties the
// lists.
void frmUmrShortCut::done(int result)
{
    // The lists are emptied below, so a second pass with a change flag still set would save empty
    // lists over the stored ones. m_closed prevents that.
    if (!m_closed) {
        m_closed = true;
        if (myRecycledChanged) {
            HourglassPointer hourglass;
            SaveRecycleBin(*RecycleBinList, RecycledBeyondShown);
        }
        if (myItemChanged) {
            HourglassPointer hourglass;
            SaveUrlList(*ShortCutList);
        }
        // Has to follow both saves, since they read the rows.
        for (QTreeWidget *list : {ShortCutList, RecycleBinList, KeywordList, UrlList, DocumentList})
            list->clear();
        FileList->clear();
    }
    QDialog::done(result);
}

// Hiding a dialog ends its exec() loop, so the flag is set first to tell ShowUrlManager that this
// is a pause and not a close. If the window is not visible nothing is changed, and no further
// round is asked for.
void frmUmrShortCut::HideWhileBuilding()
{
    if (!isVisible())
        return;
    ShowAgain = true;
    hide();
}

// Runs the manager until it is really closed. The same object serves all rounds, so rows, marks
// and unsaved changes survive a hide. Without an editor window the dialog simply has no parent.
void ShowUrlManager()
{
    HourglassPointer hourglass;
    EditorWindow *editor = TheEditor();
    frmUmrShortCut window(editor ? &editor->Frame() : nullptr);
    do {
        // Reset before each round; a flag left over from an earlier hide would reopen the window
        // after the user has closed it.
        window.ShowAgain = false;
        window.exec();
    } while (window.ShowAgain);
}

} // namespace tav
