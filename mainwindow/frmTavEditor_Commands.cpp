// The handlers of the menu items and toolbar buttons, one flat table keyed by the items' named
// indexes; the dispatcher that runs them as their rows say; the mouse on the bars, and the date
// and time captions.

#include "mainwindow/frmTavEditor.h"
#include "mainwindow/DatabaseMenuHandlers.h"
#include "mainwindow/MarkupHandlers.h"
#include "commands/markup/ModHtmlTags.h"
#include "commands/markup/ToolOpeners.h"
#include "commands/markup/frmTavUserTags.h"
#include "commands/script/ModWizards.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/ProgramTools.h"
#include "core/ShortcutsHelp.h"
#include "core/frmComAProposDe.h"
#include "core/frmComSupTech.h"
#include "core/frmTavSettings.h"
#include "documents/CommandStates.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "documents/RecentFiles.h"
#include "documents/Templates.h"
#include "documents/TextServices.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/CommandIndexes.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/DateTimeCaptions.h"
#include "mainwindow/Previews.h"
#include "mainwindow/ToolEntryPoints.h"
#include "platform/Clipboard.h"
#include "platform/DesktopShell.h"
#include "platform/OptionalTools.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/ModInitWeb.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

namespace tav {

// Turns a click on a menu item or toolbar button, given as an array name and an index, into a call
// of its handler. RunCommand finds the command's row, applies the refusal that the row asks for,
// then runs what FindCommandHandler returns. ConnectCommands wires the actions from the same rows,
// so the menus and toolbars must be built before it runs. Handlers get the main window and the
// index and look the active document up at each call, so that none is kept between clicks. The
// rest serves single commands, the mouse on the bars through an event filter, and the date and
// time captions.
static const QString kHelpFile = QStringLiteral("Tavelo.hlp");

// ---- Window -----------------------------------------------------------------------------------

// Tiles the open document windows side by side (Qt::Horizontal) or one above the other
// (Qt::Vertical); minimised windows keep their place.
static void TileDocumentWindows(QMdiArea &area, Qt::Orientation orientation)
{
    // Creation order keeps each window's place the same from one tiling to the next, whichever
    // window is active. Hidden and minimised windows are left out of the count too, so they leave
    // no empty cell.
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    // A document window is placed in the coordinates of the viewport, so the cells start at 0,0
    // and not at the area's own position.
    const QRect space = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *sub = windows.at(i);
        // A maximised window goes back to its normal state first, so that the cell becomes the
        // geometry of a normal window.
        if (sub->isMaximized())
            sub->showNormal();
        QRect cell;
        if (orientation == Qt::Horizontal) {
            // Both edges are computed from the index, multiplying before dividing, so one cell's
            // right edge is the next one's left edge and the rounding loses no pixels. With a
            // width of 1000 and three windows the edges are 0, 333, 666 and 1000, which gives
            // widths of 333, 333 and 334.
            const int left = space.width() * i / count;
            const int right = space.width() * (i + 1) / count;
            cell = QRect(left, 0, right - left, space.height());
        } else {
            // The same rule for the height: 500 shared by three windows gives edges at 0, 166, 333
            // and 500.
            const int top = space.height() * i / count;
            const int bottom = space.height() * (i + 1) / count;
            cell = QRect(0, top, space.width(), bottom - top);
        }
        sub->setGeometry(cell);
    }
}

// Lines the minimised document windows up along the bottom of the area, from the left, each
// full row pushing the next one up.
static void ArrangeDocumentIcons(QMdiArea &area)
{
    // x is where the next icon starts and rowBottom is the lower edge of the current row, both in
    // viewport coordinates.
    const QRect space = area.viewport()->rect();
    int x = 0;
    int rowBottom = space.height();
    int rowHeight = 0;
    for (QMdiSubWindow *sub : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        // The test of x > 0 lets an icon wider than the area stay at the start of its row; without
        // it such an icon would first leave an empty row behind. In an area 500 wide, icons of 200
        // by 30 land at 0 and 200; the third would end at 600, so it goes back to 0 and rowBottom
        // moves up by 30.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        // Icons are aligned by their bottom edge, so icons of different heights still stand on one
        // line.
        sub->move(x, rowBottom - size.height());
        x += size.width();
        // The tallest icon of the row decides how far up the next row goes, which keeps the rows
        // from overlapping.
        rowHeight = std::max(rowHeight, size.height());
    }
}

// ---- Help -------------------------------------------------------------------------------------

QString frmTavEditor::GoUrlAddress(int index)
{
    // An empty result means that there is nothing to open: RefreshGoUrlStates disables such an
    // item, and the click handler skips it. Entries 0 and 1 are asked of Texts() at each call, so
    // their answer can change while the program runs; the other addresses are fixed.
    switch (index) {
    case 0:
        return Texts().HomeSiteUrl();
    case 1:
        return Texts().NewsPageUrl();
    case 3:
        return QStringLiteral("https://www.java.com/");
    case 4:
        return QStringLiteral("https://www.microsoft.com/");
    case 5:
        return QStringLiteral("https://www.ncsa.illinois.edu/");
    case 6:
        // the organisations that are gone are shown as their pages were
        return QStringLiteral("https://web.archive.org/web/1998/http://home.netscape.com/");
    case 8:
        return QStringLiteral("https://web.archive.org/web/1998/http://www.sun.com/");
    case 9:
        return QStringLiteral("https://web.archive.org/web/1998/http://www.activex.org/");
    case 10:
        return QStringLiteral("https://www.w3.org/");
    case 12:
        return QStringLiteral("https://www.w3.org/MarkUp/");
    case 14:
        return QStringLiteral("https://www.w3.org/Provider/Style/");
    case 15:
        return QStringLiteral("https://web.archive.org/web/1998/"
                              "http://www.ncsa.uiuc.edu/General/Internet/WWW/HTMLPrimer.html");
    default:
        // no address is known for the other entries
        return {};
    }
}

// The position in mnuGoUrl is the index given to GoUrlAddress, so the list has to keep its empty
// slots and separators in place; both are passed over here.
void frmTavEditor::RefreshGoUrlStates()
{
    for (int index = 0; index < mnuGoUrl.size(); ++index) {
        QAction *item = mnuGoUrl.at(index);
        if (item && !item->isSeparator())
            item->setEnabled(!GoUrlAddress(index).isEmpty());
    }
}

// ---- Shared checks ----------------------------------------------------------------------------

static frmTavDocument *Active()
{
    // Null is a normal answer, when no document is active; the handlers test for it before they
    // use the document.
    return ActiveDocument();
}

// The guard of the menus: while documents are open, a read-only active document refuses the
// guarded items without a word.
static bool RefusedByReadOnlyGuard()
{
    // Without documents nothing is refused here; the handler that follows has to cope with having
    // no document.
    if (App().gDocCount <= 0)
        return false;
    // Documents may be open with none of them active; the guard lets the command through in that
    // case too.
    const frmTavDocument *doc = Active();
    return doc && doc->Texte->Locked();
}

// Qt keeps override cursors on a stack, and one restore would only uncover the cursor below. The
// loop empties the stack, so it also takes away a pointer that another part of the program has set
// and not yet restored.
static void RestoreDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Opens the external viewer of a View item; the viewer's path is set, the click tested it.
static void ViewInViewer(int index)
{
    // The order of the paths must follow the indexes of the View items: item 2 takes the first
    // entry, gViewerNetscape, and item 10 the ninth, gViewerOther. The entries point into the
    // settings, so a changed path counts from the next click.
    const GeneralSettings &s = App().settings;
    const QString *paths[] = {&s.gViewerNetscape, &s.gViewerMicrosoft,  &s.gViewerNCSA,
                              &s.gViewerOracle,   &s.gViewerQuaterdeck, &s.gViewerNetManage,
                              &s.gViewerSun,      &s.gViewerCello,      &s.gViewerOther};
    const frmTavDocument *doc = Active();
    // The range keeps index - 2 within the nine entries, from 0 to 8; a viewer added to the list
    // needs the upper limit raised with it.
    if (doc && index >= 2 && index <= 10)
        ViewInExternalBrowser(*paths[index - 2], *doc);
}

// Hands the font name to the browser tool as a property. When the tool is not there the name is
// dropped; nothing is kept to be applied later.
void frmTavEditor::SetWebBrowserFontName(const QString &fontName)
{
    if (const std::shared_ptr<OptionalTool> &viewer = App().mainWindow.gWebBrowser)
        viewer->setProperty("FontName", fontName);
}

// A viewers toolbar button previews the page with the viewer of its key.
static void PreviewFromViewersToolbar(frmTavEditor &, int index)
{
    // The viewer is chosen by the key of the button's row and not by its position, so buttons can
    // be reordered in the table without a change here.
    const CommandRow *row = Commands().Find(QStringLiteral("ViewersToolbar"), index);
    const frmTavDocument *doc = Active();
    if (row && doc)
        PreviewByViewerKey(row->key, *doc);
}

// The path of the program is kept in the data of its menu action. Entry 0 starts nothing, and an
// index without an action is ignored.
static void StartExternalApp(frmTavEditor &editor, int index)
{
    QAction *entry = editor.mnuExternalApp.value(index);
    if (index <= 0 || !entry)
        return;
    const QString program = entry->data().toString();
    // Declared before the start of the program, so that it lives until the function returns and
    // spans the call.
    HourglassPointer hourglass;
    // the path is one program name, whatever blanks it holds; nothing is said when it fails
    Shell().StartDetached(program, {}, Utility().FolderOf(program));
}

static void ShowTechnicalSupport()
{
    HourglassPointer hourglass;
    ShowSupTech();
}

// ---- The handlers, one per command ------------------------------------------------------------

namespace {

// Each runs with the active document when it needs one, and does nothing without it.
template <void (*Command)(frmTavDocument &)> void OnActive(frmTavEditor &, int)
{
    if (frmTavDocument *doc = Active())
        Command(*doc);
}
// For commands that need neither the window nor the index and find their document, if they use
// one, by themselves. The command is a template argument, so each one gets a function of its own
// with the signature that the table wants.
template <void (*Command)()> void Plain(frmTavEditor &, int)
{
    Command();
}

// The commands that a menu item and a button share.
void RunNewDocument(frmTavEditor &, int)
{
    NewDocument();
}
void OpenAskedDocument(frmTavEditor &, int)
{
    OpenDocumentFile(QString()); // it asks for the file
}
void SaveActive(frmTavEditor &, int)
{
    if (frmTavDocument *doc = Active())
        SaveDocument(*doc);
}
void PrintActive(frmTavEditor &editor, int)
{
    // The print command is given the text box of the document and the window's CmDialog1, the same
    // dialog object that the printer setup and the ActiveX registration use.
    if (frmTavDocument *doc = Active())
        PrintDocumentText(*doc->Texte, editor.CmDialog1);
}
void UndoActive(frmTavEditor &, int)
{
    if (frmTavDocument *doc = Active())
        UndoLastChange(*doc);
}
void RepeatOnActive(frmTavEditor &, int)
{
    // No document is looked up here, because the called function takes none and works on the
    // active one by itself.
    RepeatCommandOnActiveDocument();
}
void SelectFont(frmTavEditor &, int)
{
    ChooseEditorFont();
}
void StripTagsOfActive(frmTavEditor &, int)
{
    if (frmTavDocument *doc = Active())
        StripAllTags(*doc); // it asks first
}
void RegisterActiveX(frmTavEditor &editor, int)
{
    RegisterActiveXComponent(editor.CmDialog1);
}
void About(frmTavEditor &editor, int)
{
    ShowAboutBox(&editor);
}

// A date and time item: the captions show the moment first, then the item's stamp goes in.
void InsertStampOfItem(frmTavEditor &editor, int index)
{
    editor.RefreshDateTimeCaptions();
    // A format of 0 means that the item stands for no stamp: nothing is inserted, though the
    // captions have been renewed. Both date and time arrays use this handler, so an index must
    // mean the same format in the menu and in the popup.
    if (const int format = DateTimeInsertionFormat(index))
        InsertLastUpdatedComment(format);
}

// Each row pairs an array name and index with its handler. An AnyIndex row serves the indexes of
// its array that have no row of their own, wherever it stands in the table. Of two rows with the
// same exact key the first one wins. The markup and database tables are searched before this one,
// so a key that they answer never reaches its row here.
const HandlerRow kHandlers[] = {
    // File
    {Key(FichierItem::New), &RunNewDocument},
    {Key(FichierItem::InsertText), &Plain<InsertTextFile>},
    {Key(FichierItem::Close),
     [](frmTavEditor &, int) {
         if (frmTavDocument *doc = Active())
             CloseDocument(*doc);
     }},
    {Key(FichierItem::CloseAll), [](frmTavEditor &, int) { CloseAllDocuments(); }},
    {Key(FichierItem::Save), &SaveActive},
    {Key(FichierItem::SaveAsTemplate),
     [](frmTavEditor &, int) {
         if (frmTavDocument *doc = Active())
             SaveDocumentAsTemplate(*doc);
     }},
    {Key(FichierItem::SaveAll), [](frmTavEditor &, int) { SaveAllDocuments(); }},
    {Key(FichierItem::Print), &PrintActive},
    {Key(FichierItem::PrinterSetup), [](frmTavEditor &e, int) { ShowPrinterSetup(e.CmDialog1); }},
    {Key(OpenItem::Document), &OpenAskedDocument},
    {Key(OpenItem::Folder), &Plain<ShowOpenFolderDialog>},
    {Key(OpenItem::Template), [](frmTavEditor &, int) { NewDocumentFromTemplate(); }},
    {Key(OpenItem::Project),
     [](frmTavEditor &, int) {
         // The flag is read again after the call, so the project is asked for only when the
         // explorer did open.
         if (!App().project.gProjectExplorerOpen)
             ShowProjectExplorer();
         // the project is opened in the explorer
         if (App().project.gProjectExplorerOpen)
             OpenProject();
     }},
    {Key(OpenItem::FtpServer), &Plain<OpenFileFromFtpServer>},
    {Key(SaveAsItem::LocalDisk),
     [](frmTavEditor &, int) {
         if (frmTavDocument *doc = Active())
             SaveDocumentAs(*doc);
     }},
    {Key(SaveAsItem::FtpServer),
     [](frmTavEditor &, int) {
         // The transfer gets the document's path and not the document itself.
         if (frmTavDocument *doc = Active())
             SaveDocumentToFtp(doc->CompletePath);
     }},
    {{"mnuFichiersRecents", AnyIndex}, [](frmTavEditor &, int index) { ReopenRecentFile(index); }},
    {Key(QuitterItem::Quit), [](frmTavEditor &e, int) { e.QuitFromMenu(); }},

    // Edit
    {Key(EditionItem::Undo), &UndoActive},
    {Key(EditionItem::Repeat), &RepeatOnActive},
    {Key(EditionItem::Cut), &OnActive<CutToClipboard>},
    {Key(EditionItem::Copy), &OnActive<CopyToClipboard>},
    {Key(EditionItem::Paste), &OnActive<PasteFromClipboard>},
    {Key(EditionItem::Delete), &OnActive<DeleteSelection>},
    {Key(EditionItem::SelectAll), &OnActive<SelectAllText>},
    {Key(EditionItem::Find), &Plain<ShowFindDialog>},
    {Key(EditionItem::FindNext), &Plain<FindNextOrAsk>},
    {Key(EditionItem::Replace), &Plain<ShowReplaceDialog>},
    {Key(EditionItem::ReplaceOnDisk), &Plain<ShowReplaceOnDiskDialog>},

    // View: a preview that was shown is not followed by the refusal beep
    {Key(ViewItem::BuiltInViewer),
     [](frmTavEditor &, int) {
         if (frmTavDocument *doc = Active())
             ViewDocumentInBuiltInBrowser(*doc);
     }},
    {Key(ViewItem::Netscape), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Microsoft), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Ncsa), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Oracle), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Quaterdeck), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::NetManage), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Sun), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Cello), [](frmTavEditor &, int i) { ViewInViewer(i); }},
    {Key(ViewItem::Other), [](frmTavEditor &, int i) { ViewInViewer(i); }},

    // Tools
    {Key(ToolsItem::Options), &Plain<ShowOptionsDialog>},
    {Key(ToolsItem::SelectFont), &SelectFont},
    {Key(ToolsItem::FilesManager), &Plain<ShowFilesManager>},
    {Key(ToolsItem::StripTags), &StripTagsOfActive},
    {Key(ToolsItem::UrlManager), &Plain<ShowUrlManager>},
    {Key(ToolsItem::RegisterActiveX), &RegisterActiveX},
    {{"mnuExternalApp", AnyIndex}, &StartExternalApp},

    // Window
    {Key(FenetreItem::TileVertically),
     [](frmTavEditor &e, int) { TileDocumentWindows(*e.mdiArea, Qt::Horizontal); }},
    {Key(FenetreItem::TileHorizontally),
     [](frmTavEditor &e, int) { TileDocumentWindows(*e.mdiArea, Qt::Vertical); }},
    {Key(FenetreItem::Cascade), [](frmTavEditor &e, int) { e.mdiArea->cascadeSubWindows(); }},
    {Key(FenetreItem::ArrangeIcons),
     [](frmTavEditor &e, int) { ArrangeDocumentIcons(*e.mdiArea); }},

    // Help
    {Key(AideItem::Contents), [](frmTavEditor &, int) { Utility().HelpContents(kHelpFile); }},
    {Key(AideItem::Search), [](frmTavEditor &, int) { Utility().HelpSearch(kHelpFile); }},
    {Key(AideItem::HelpOnHelp), [](frmTavEditor &, int) { Utility().HelpOnHelp(kHelpFile); }},
    {Key(AideItem::About), &About},
    {Key(AideItem::TechnicalSupport), [](frmTavEditor &, int) { ShowTechnicalSupport(); }},
    {Key(AideItem::Shortcuts), [](frmTavEditor &, int) { ShowShortcutsHelp(); }},
    {{"mnuNodeItem", AnyIndex}, [](frmTavEditor &e, int index) { e.mnuNodeItemClick(index); }},
    {{"mnuGoUrl", AnyIndex},
     [](frmTavEditor &, int index) {
         // The address is worked out again at the click instead of being stored in the action, so
         // a changed setting counts at once. The empty test holds even if the item was still
         // enabled from an earlier state.
         const QString address = frmTavEditor::GoUrlAddress(index);
         if (!address.isEmpty())
             ShellOpen(QStringLiteral("open"), address, QDir::rootPath());
     }},

    // Standard toolbar; each button's test is its row's
    {Key(StandardButton::New), &RunNewDocument},
    {Key(StandardButton::MinimalPage), &Plain<NewPageFromWizard>},
    {Key(StandardButton::Open), &OpenAskedDocument},
    {Key(StandardButton::InsertText), &Plain<InsertTextFile>},
    {Key(StandardButton::Save), &SaveActive},
    {Key(StandardButton::Print), &PrintActive},
    {Key(StandardButton::Cut), &OnActive<CutToClipboard>},
    {Key(StandardButton::Copy), &OnActive<CopyToClipboard>},
    {Key(StandardButton::Paste), &OnActive<PasteFromClipboard>},
    {Key(StandardButton::Delete), &OnActive<DeleteSelection>},
    {Key(StandardButton::Undo), &UndoActive},
    {Key(StandardButton::Repeat), &RepeatOnActive},
    {Key(StandardButton::Find), &Plain<ShowFindDialog>},
    {Key(StandardButton::Replace), &Plain<ShowReplaceDialog>},
    {Key(StandardButton::SelectFont), &SelectFont},
    {Key(StandardButton::Options), &Plain<ShowOptionsDialog>},
    {Key(StandardButton::FilesManager),
     [](frmTavEditor &e, int) { e.mnuToolsItemClick(int(ToolsItem::FilesManager)); }},
    {Key(StandardButton::Help),
     [](frmTavEditor &e, int) { e.mnuAideItemClick(int(AideItem::Contents)); }},
    {Key(StandardButton::About), &About},
    {Key(StandardButton::TechnicalSupport),
     [](frmTavEditor &e, int) { e.mnuAideItemClick(int(AideItem::TechnicalSupport)); }},

    // First tag toolbar
    {Key(HtmlTagsButton::Wizards), [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuAssistants); }},
    {Key(HtmlTagsButton::Html), &Plain<InsertTagHtml>},
    {Key(HtmlTagsButton::Head), &Plain<InsertTagHead>},
    {Key(HtmlTagsButton::Title), &Plain<InsertTagTitle>},
    {Key(HtmlTagsButton::Body), &Plain<InsertTagBody>},
    {Key(HtmlTagsButton::FrameSet), &Plain<InsertTagFrameSet>},
    {Key(HtmlTagsButton::Frame), &Plain<InsertTagFrame>},
    {Key(HtmlTagsButton::FloatingFrame), &Plain<InsertTagFloatingFrame>},
    {Key(HtmlTagsButton::Address), &Plain<InsertTagAddress>},
    {Key(HtmlTagsButton::Comment), &Plain<InsertTagComment>},
    {Key(HtmlTagsButton::Anchor), &Plain<InsertTagAnchorName>},
    {Key(HtmlTagsButton::Link), &Plain<InsertTagHyperlink>},
    {Key(HtmlTagsButton::MailTo), &Plain<InsertTagMailTo>},
    {Key(HtmlTagsButton::Bold), &Plain<InsertTagBold>},
    {Key(HtmlTagsButton::Italic), &Plain<InsertTagItalic>},
    {Key(HtmlTagsButton::Underline), &Plain<InsertTagUnderline>},
    {Key(HtmlTagsButton::Strike), &Plain<InsertTagStrike>},
    {Key(HtmlTagsButton::Center), &Plain<InsertTagCenter>},
    {Key(HtmlTagsButton::BaseFont), &Plain<InsertTagBaseFont>},
    {Key(HtmlTagsButton::Font), &Plain<InsertTagFont>},
    {Key(HtmlTagsButton::TablePopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuTablePopup); }},
    {Key(HtmlTagsButton::FormPopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuFormPopup); }},
    {Key(HtmlTagsButton::ListPopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuListPopup); }},

    // Second tag toolbar
    {Key(HtmlTagsButton2::Image), &Plain<InsertTagImage>},
    {Key(HtmlTagsButton2::AviVideo), &Plain<InsertTagAviVideo>},
    {Key(HtmlTagsButton2::BgSound), &Plain<InsertTagBgSound>},
    {Key(HtmlTagsButton2::Marquee), &Plain<InsertTagMarquee>},
    {Key(HtmlTagsButton2::StyleSheet), &Plain<InsertTagStyleSheet>},
    {Key(HtmlTagsButton2::Applet), &Plain<InsertTagApplet>},
    {Key(HtmlTagsButton2::ActiveXObject), &Plain<InsertTagObject>},
    {Key(HtmlTagsButton2::ActiveXParameter), &Plain<InsertTagObjectParam>},
    {Key(HtmlTagsButton2::ScriptPad), &Plain<OpenScriptPad>},
    {Key(HtmlTagsButton2::HtmlCharacters), &Plain<InsertHtmlCharacters>},
    {Key(HtmlTagsButton2::MathPopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuMathematiques); }},
    {Key(HtmlTagsButton2::DateTimePopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuDateTimePopup); }},
    {Key(HtmlTagsButton2::UserTags), &Plain<ShowUserTagsWindow>},
    {{"mnuFormatsItem", 12}, &Plain<ShowUserTagsWindow>},
    {{"mnuFormatsItem", 9}, &Plain<InsertHtmlCharacters>},
    {{"mnuWizards", 15}, &Plain<OpenScriptPad>},
    {{"mnuWizards", 16}, &Plain<OpenProjectsTool>},
    {{"mnuInsertionItem", 6}, &Plain<ShowImageMapEditor>},

    // Wizards, the META wizard, the colour value and the last-updated stamp
    {{"mnuWizards", 0}, &Plain<RunHomePageWizard>},
    {{"mnuWizards", 2}, &Plain<RunNumberedListWizard>},
    {{"mnuWizards", 3}, &Plain<RunBulletedListWizard>},
    {{"mnuWizards", 4}, &Plain<RunMenuListWizard>},
    {{"mnuWizards", 5}, &Plain<RunDirectoryListWizard>},
    {{"mnuWizards", 6}, &Plain<RunDefinitionListWizard>},
    {{"mnuWizards", 8}, &Plain<RunTableWizard>},
    {{"mnuWizards", 14}, &Plain<RunFramesWizard>},
    {{"mnuMeta", 1}, &Plain<RunMetaWizard>},
    {{"mnuFormatsItem", 10}, &Plain<InsertColorValue>},
    {{"mnuDateTime", AnyIndex}, &InsertStampOfItem},
    {{"mnuDateTimePopupItem", AnyIndex}, &InsertStampOfItem},
    {Key(HtmlTagsButton2::StripTags), &StripTagsOfActive},
    {Key(HtmlTagsButton2::UrlManager), &Plain<ShowUrlManager>},
    {Key(HtmlTagsButton2::ImageMapEditor), &Plain<ShowImageMapEditor>},
    {Key(HtmlTagsButton2::DatabasePagesPopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuDpMakerPopup); }},
    {Key(HtmlTagsButton2::DataFormPopup),
     [](frmTavEditor &e, int) { e.PopupAtPointer(e.mnuDfMakerPopup); }},
    {Key(HtmlTagsButton2::ProjectManager), &Plain<ShowProjectExplorer>},
    {Key(HtmlTagsButton2::RegisterActiveX), &RegisterActiveX},

    // Viewers toolbar: each button by its key
    {{"ViewersToolbar", AnyIndex}, &PreviewFromViewersToolbar},
};

} // namespace

// The row of the item in one table, or of its array; null when the table has neither.
static CommandHandler FindIn(std::span<const HandlerRow> rows, const QString &array, int index)
{
    // An AnyIndex row is only remembered, because an exact row may still follow further down. For
    // example, mnuFormatsItem 9 returns InsertHtmlCharacters as soon as its row is met, while
    // mnuDateTime 5 has no exact row, runs to the end of the table and gets InsertStampOfItem.
    CommandHandler family = nullptr;
    for (const HandlerRow &row : rows) {
        if (array != QLatin1String(row.key.array))
            continue;
        if (row.key.index == index)
            return row.run;
        if (row.key.index == AnyIndex)
            family = row.run;
    }
    return family;
}

// The first table with an answer wins, and an AnyIndex row counts as an answer. Such a row added
// to the markup table would therefore hide the exact rows that the later tables hold for the same
// array. The result is null when no table knows the command.
CommandHandler FindCommandHandler(const QString &array, int index)
{
    if (CommandHandler markup = FindIn(MarkupHandlerRows(), array, index))
        return markup;
    if (CommandHandler database = FindIn(DatabaseHandlerRows(), array, index))
        return database;
    return FindIn(kHandlers, array, index);
}

// Counts rows and not commands: an AnyIndex row counts once, however many items it serves. With
// CommandHandlerKey it lets a caller walk through the three tables as one list.
int CommandHandlerCount()
{
    return int(std::size(kHandlers) + MarkupHandlerRows().size() + DatabaseHandlerRows().size());
}

// The position must lie from 0 to one below CommandHandlerCount(). The list starts with this
// file's rows, then markup, then database, which is not the order of the search. With 10 own rows
// and 5 markup rows, position 12 is markup row 2 and position 15 is database row 0.
CommandKey CommandHandlerKey(int at)
{
    const int own = int(std::size(kHandlers));
    const int markup = int(MarkupHandlerRows().size());
    if (at < own)
        return kHandlers[at].key;
    if (at < own + markup)
        return MarkupHandlerRows()[std::size_t(at - own)].key;
    return DatabaseHandlerRows()[std::size_t(at - own - markup)].key;
}

// ---- Dispatch ---------------------------------------------------------------------------------

// The item runs its handler: always, or while the tool it opens is there.
static bool Runs(const CommandRow &row)
{
    // The tool is asked for at each call, so an item begins or stops working with its tool without
    // being connected again. Rows with another action give false, and RunCommand leaves them
    // alone.
    return row.action == CommandAction::Run ||
           (row.action == CommandAction::Tool && ProgramToolOpener(row.target));
}

// Returns true once the handler has been called, even if that handler then found no document and
// did nothing. False covers an unknown row, a row that does not run, a refusal and a command
// without a handler.
bool frmTavEditor::RunCommand(const QString &array, int index)
{
    const CommandRow *row = Commands().Find(array, index);
    if (!row || !Runs(*row))
        return false;
    // Refusals are decided here, before the handler, so they hold for every way into a command. A
    // toolbar handler that calls mnuToolsItemClick or mnuAideItemClick comes through here twice,
    // and the refusal of the menu's row is tested as well as that of the button's row.
    switch (row->refusal) {
    case CommandRefusal::ReadOnlyGuard:
        if (RefusedByReadOnlyGuard())
            return false;
        break;
    case CommandRefusal::Beep:
        // the same test as the item's state: what shows disabled is refused
        if (!NeedsMet(row->clickNeeds, CurrentDocumentCountInputs(), CurrentCommandStateInputs())) {
            // This refusal is heard, while the read-only guard above refuses in silence.
            Utility().Beep();
            return false;
        }
        break;
    case CommandRefusal::None:
        break;
    }
    // Looked up after the refusal, so a refused command beeps whether or not it has a handler.
    const CommandHandler run = FindCommandHandler(array, index);
    if (!run)
        return false;
    run(*this, index);
    return true;
}

// The click methods from here on differ only in the array name they pass. That name must match the
// rows' array exactly, case included, or the lookup fails and the click does nothing. The result
// of RunCommand is dropped, so a caller does not learn of a refusal.
void frmTavEditor::mnuFichierItemClick(int index)
{
    RunCommand(QStringLiteral("mnuFichierItem"), index);
}
void frmTavEditor::mnuOpenClick(int index)
{
    RunCommand(QStringLiteral("mnuOpen"), index);
}
void frmTavEditor::mnuSaveAsClick(int index)
{
    RunCommand(QStringLiteral("mnuSaveAs"), index);
}
// The index goes through unchanged to ReopenRecentFile, because one AnyIndex row serves the whole
// array.
void frmTavEditor::mnuFichiersRecentsClick(int index)
{
    RunCommand(QStringLiteral("mnuFichiersRecents"), index);
}
void frmTavEditor::mnuEditionItemClick(int index)
{
    RunCommand(QStringLiteral("mnuEditionItem"), index);
}
void frmTavEditor::mnuViewItemClick(int index)
{
    RunCommand(QStringLiteral("mnuViewItem"), index);
}
void frmTavEditor::mnuToolsItemClick(int index)
{
    // Also called by the files manager button of the standard toolbar, which has no handler code
    // of its own.
    RunCommand(QStringLiteral("mnuToolsItem"), index);
}
void frmTavEditor::mnuExternalAppClick(int index)
{
    RunCommand(QStringLiteral("mnuExternalApp"), index);
}
void frmTavEditor::mnuFenetreItemClick(int index)
{
    RunCommand(QStringLiteral("mnuFenetreItem"), index);
}
// Also called by the Help and technical support buttons of the standard toolbar, so a change to
// those rows changes the buttons too.
void frmTavEditor::mnuAideItemClick(int index)
{
    RunCommand(QStringLiteral("mnuAideItem"), index);
}
void frmTavEditor::mnuGoUrlClick(int index)
{
    RunCommand(QStringLiteral("mnuGoUrl"), index);
}
// A button has its own row and therefore its own refusal, even where it shares the handler of a
// menu item.
void frmTavEditor::StandardToolbarButtonClick(int index)
{
    RunCommand(QStringLiteral("StandardToolbar"), index);
}
void frmTavEditor::HtmlTagsToolbarButtonClick(int index)
{
    RunCommand(QStringLiteral("HtmlTagsToolbar"), index);
}
void frmTavEditor::HtmlTagsToolbar2ButtonClick(int index)
{
    RunCommand(QStringLiteral("HtmlTagsToolbar2"), index);
}

// ---- Connecting -------------------------------------------------------------------------------

void frmTavEditor::ConnectCommands()
{
    // Installed first, because the last step of this method computes the opening states from
    // InstalledStateRows().
    InstallCommandStates(Commands().StateRows());

    // every item whose row runs a handler; an item that opens one of the program's tools is
    // connected too, and its state follows the tool (a click without it does nothing)
    const QHash<QString, ControlArray> arrays = ControlArrays();
    // Menu items and toolbar buttons are kept in two lists of the same row type and are connected
    // in the same way.
    for (const QList<CommandRow> *rows : {&Commands().rows, &Commands().buttons}) {
        for (const CommandRow &row : *rows) {
            // Only the handler has to exist at this point; whether the tool itself is there is
            // asked at each click, by Runs.
            const bool opensTool =
                row.action == CommandAction::Tool && FindCommandHandler(row.array, row.index);
            if (row.action != CommandAction::Run && !opensTool)
                continue;
            QAction *action = arrays.value(row.array).value(row.index);
            // A row that names no existing action stops a debug build here; a release build skips
            // the row and connects the others.
            Q_ASSERT(action);
            if (!action)
                continue;
            // The lambda keeps copies of the array name and the index and no reference to the row.
            // Each click goes through RunCommand and finds its row anew.
            ConnectCommand(
                action, [this, array = row.array, index = row.index] { RunCommand(array, index); });
        }
    }

    // the maker's addresses are settings: their items follow them
    RefreshGoUrlStates();
    // The call above sets the states for the start; this connection renews them each time the
    // submenu is about to open.
    if (QAction *internet = mnuAideItem.value(int(AideItem::Internet));
        internet && internet->menu())
        connect(internet->menu(), &QMenu::aboutToShow, this, [this] { RefreshGoUrlStates(); });
    ConnectBars();
    RefreshDateTimeCaptions();

    // the window starts with the states of no document open
    ApplyCommandStates(
        ComputeDocumentCountStates(CurrentDocumentCountInputs(), InstalledStateRows()),
        ControlArrays(), [this](const QString &name) -> QAction * {
            // Answers for names that stand for a whole menu. The action returned is the one that
            // shows the menu in its parent, so disabling it closes off the entire menu. A name
            // without such a menu gives null.
            auto *menu = findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
            return menu ? menu->menuAction() : nullptr;
        });
}

// Opens the menu at the mouse pointer, with byDefault shown as its default item; null shows none.
// popup() returns at once, while the menu is still open, so the default item cannot be cleared
// after the call and is cleared when the menu hides.
void frmTavEditor::PopupAtPointer(QMenu *menu, QAction *byDefault)
{
    if (!menu)
        return;
    menu->setDefaultAction(byDefault);
    // The default mark belongs to this one opening and must not stay on a menu that is also opened
    // in other ways. The single-shot connection goes away after the first hide, so repeated
    // openings do not pile connections up.
    if (byDefault)
        connect(
            menu, &QMenu::aboutToHide, this, [menu] { menu->setDefaultAction(nullptr); },
            Qt::SingleShotConnection);
    menu->popup(QCursor::pos());
}

// ---- The bars under the mouse
// ---------------------------------------------------------------------

namespace {

// The four toolbars and the status bar share their mouse handling: a click on the bar gives the
// document the focus back, a move over it brings the default pointer back, and the right button
// opens the Tools menu (the Wizards menu on the status bar) in place of the toolbars' own menu.
class BarMouse final : public QObject
{
public:
    // The editor is the parent of this object and deletes it, so nobody else has to keep or free
    // it.
    BarMouse(frmTavEditor &editor, std::function<void(QWidget *bar)> rightClick)
        : QObject(&editor), m_rightClick(std::move(rightClick))
    {
    }

    // Watches the bar and the child widgets it has at this moment. A widget added to the bar later
    // gets no filter, so the bar has to be filled before this call.
    void Watch(QWidget *bar)
    {
        m_bars << bar;
        // The children are needed because the mouse events over a button or a label go to that
        // widget first and not to the bar.
        QList<QWidget *> widgets = bar->findChildren<QWidget *>();
        widgets << bar;
        for (QWidget *widget : std::as_const(widgets)) {
            widget->installEventFilter(this);
            // Without tracking, Qt sends move events only while a mouse button is held down, and a
            // plain move over the bar would not bring the pointer back.
            widget->setMouseTracking(true);
        }
    }

protected:
    // Only the context menu event is taken; the others return false and go on to their widget, so
    // buttons still react to presses and releases.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *bar = BarOf(watched);
        if (!bar)
            return false;
        switch (event->type()) {
        case QEvent::ContextMenu:
            // Returning true after this call keeps the toolbars' own menu from opening on top of
            // the one shown here.
            m_rightClick(bar);
            return true;
        case QEvent::MouseMove:
            RestoreDefaultPointer();
            break;
        // Only a left release on the bar's own surface moves the focus; for a release on a child,
        // watched is the child and differs from bar.
        case QEvent::MouseButtonRelease:
            // a button's click is its own command
            if (watched == bar && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                GiveFocusToDocument();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Walks from the object up through its parents until it meets a watched bar, so a child at any
    // depth is matched to its bar. Null means that the object lies in no watched bar.
    QWidget *BarOf(QObject *object) const
    {
        for (QObject *o = object; o; o = o->parent()) {
            if (auto *widget = qobject_cast<QWidget *>(o); widget && m_bars.contains(widget))
                return widget;
        }
        return nullptr;
    }

    // The focus goes to the text box itself, so typing continues in the document. With no document
    // open, or none active, the focus stays where it is.
    static void GiveFocusToDocument()
    {
        if (App().gDocCount <= 0)
            return;
        if (frmTavDocument *doc = ActiveDocument())
            doc->Texte->setFocus();
    }

    // The bars belong to the window; the pointers are only compared here and never deleted.
    QList<QWidget *> m_bars;
    std::function<void(QWidget *)> m_rightClick;
};

} // namespace

void frmTavEditor::ConnectBars()
{
    QStatusBar *status = statusBar();
    // The choice of menu is made by comparing the bar with the status bar. The menus and their
    // first items are read at the click, and a missing first item only means a popup without a
    // default item.
    auto *mouse = new BarMouse(*this, [this, status](QWidget *bar) {
        if (bar == status)
            PopupAtPointer(mnuAssistants, mnuWizards.value(0));
        else
            PopupAtPointer(mnuTools, mnuToolsItem.value(0));
    });
    // The casts give the list one element type, since toolbars and the status bar are different
    // classes. The bars' widgets must already exist, as Watch looks for children only once.
    for (QWidget *bar :
         {static_cast<QWidget *>(StandardToolbar), static_cast<QWidget *>(HtmlTagsToolbar),
          static_cast<QWidget *>(HtmlTagsToolbar2), static_cast<QWidget *>(ViewersToolbar),
          static_cast<QWidget *>(status)})
        mouse->Watch(bar);
}

// ---- Date and time captions ---------------------------------------------------------------------

void frmTavEditor::RefreshDateTimeCaptions()
{
    // The language is read once, so all captions of one refresh are in the same language.
    const int langue = App().gLangue;
    auto caption = [langue](int index, bool withAccessKey) {
        // each caption reads the clock anew
        return DateTimeCaption(index, withAccessKey, langue, CurrentDateTime());
    };
    // An index without an action is passed over, so the two arrays need not hold every item.
    auto set = [](const ControlArray &array, int index, const QString &text) {
        if (QAction *item = array.value(index))
            item->setText(text);
    };
    // Items 0 and 2 are rewritten for languages 1 and 2 only; with another language they keep the
    // text they already have.
    if (langue == 1 || langue == 2) {
        set(mnuDateTime, 0, caption(0, true));
        set(mnuDateTime, 2, caption(2, true));
        set(mnuDateTimePopupItem, 0, caption(0, false));
        set(mnuDateTimePopupItem, 2, caption(2, false));
    }
    // Item 4 is left out in both arrays and keeps its text. The menu captions carry an access key,
    // the popup captions below do not.
    for (int index : {1, 3, 5, 6, 7})
        set(mnuDateTime, index, caption(index, true));
    for (int index : {1, 3, 5, 6, 7})
        set(mnuDateTimePopupItem, index, caption(index, false));
}

} // namespace tav
