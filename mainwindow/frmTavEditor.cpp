// The main window itself: its controls, its load, its activation, the background's pop-up
// menu, the close roads and its placement.

#include "mainwindow/frmTavEditor.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/CommandLine.h"
#include "core/DataFolders.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/Main.h"
#include "core/Settings.h"
#include "core/Twips.h"
#include "core/frmComPresentation.h"
#include "documents/CommandStates.h"
#include "documents/DocumentServices.h"
#include "documents/OpenDocumentsList.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/ModAxCtl.h"
#include "mainwindow/RepeatDispatcher.h"
#include "mainwindow/TerminationSignal.h"
#include "platform/AspEngine.h"
#include "platform/AttributeEngine.h"
#include "platform/ColdFusionEngine.h"
#include "platform/HtmlEngine.h"
#include "platform/JavaScriptEngine.h"
#include "platform/NetscapeEngine.h"
#include "platform/ObjectModelEngine.h"
#include "platform/Platform.h"
#include "platform/ScriptPadEngine.h"
#include "platform/SsiEngine.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/QuickConnect.h"
#include "platform/VbScriptEngine.h"
#include "platform/WizardEngine.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSessionManager>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <limits>

namespace tav {

// The design size, replaced by the stored placement.
static constexpr int DesignLeft = 705, DesignTop = 1785, DesignWidth = 10710, DesignHeight = 6570;

// Builds the whole window but loads nothing: the engines stay null and the settings unread until
// Load. Each control is made with the window as its parent, so Qt deletes it with the window.
frmTavEditor::frmTavEditor(QWidget *parent)
    : QMainWindow(parent), mdiArea(new QMdiArea(this)), StandardToolbar(new QToolBar(this)),
      HtmlTagsToolbar(new QToolBar(this)), HtmlTagsToolbar2(new QToolBar(this)),
      ViewersToolbar(new QToolBar(this)), ProgressBar(new QProgressBar(this)),
      StatusBarPanel1(new QLabel(this)), CClipboard(new QTimer(this)),
      OpenDocList(new QWidget(this)), cmdClip(new QSplitter(Qt::Horizontal, this)),
      TabStrip1(new QTabBar(this)), PanelViews(new QStackedWidget(this)),
      ListOpenDoc(new QTreeWidget(this)), UrlList(new QTreeWidget(this)),
      TagsList(new QTreeWidget(this)), AttrList(new QTreeWidget(this)), UZRfc1(new UZRfc(this)),
      UZUrlBdr1(new UZUrlBdr(this)), mnuFichier(new QMenu(this)), mnuEdition(new QMenu(this)),
      mnuView(new QMenu(this)), mnuFormats(new QMenu(this)), mnuMathematiques(new QMenu(this)),
      mnuAssistants(new QMenu(this)), mnuTools(new QMenu(this)), mnuFenetre(new QMenu(this)),
      mnuAide(new QMenu(this)), mnuStylesPhPopup(new QMenu(this)), mnuFormPopup(new QMenu(this)),
      mnuListPopup(new QMenu(this)), mnuTablePopup(new QMenu(this)),
      mnuDateTimePopup(new QMenu(this)), mnuDpMakerPopup(new QMenu(this)),
      mnuDfMakerPopup(new QMenu(this)), mnuNode(new QMenu(this))
{
    setObjectName(QStringLiteral("frmTavEditor"));
    setProperty("Tag", QStringLiteral("Tavelo"));
    setWindowTitle(QStringLiteral("Uvo.Z Tavelo"));
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Closing a page brings back the one used before it, as the desktop's window stacking does.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    UZRfc1->setObjectName(QStringLiteral("UZRfc1"));
    UZUrlBdr1->setObjectName(QStringLiteral("UZUrlBdr1"));

    // The order matters here: the index holds copies of the control arrays, so an item added to an
    // array after IndexControlArrays would be absent from the map that the caption and state code
    // reads.
    BuildImages();
    BuildMenus();
    BuildToolbars();
    IndexControlArrays();
    BuildStatusBar();
    BuildLeftPanel();
    BuildClipboardTimer();
    WatchCloseRoads();
    ConnectCommands();
    ConnectOpenDocumentsList();
    InstallRepeatDispatcher();

    // the empty background behind the documents: its right click and its pointer
    mdiArea->viewport()->installEventFilter(this);
    // Without tracking, Qt sends move events only while a button is held, and eventFilter could
    // not bring the default pointer back on a plain move over the background.
    mdiArea->viewport()->setMouseTracking(true);

    // The design figures are in twips. At 15 twips a pixel, for instance, 10710 by 6570 becomes
    // 714 by 438 pixels.
    move(TwipsToPixels(DesignLeft), TwipsToPixels(DesignTop));
    resize(TwipsToPixels(DesignWidth), TwipsToPixels(DesignHeight));
}

frmTavEditor::~frmTavEditor()
{
    // An accepted close has already run Unload; running it again does no harm, because the engine
    // members read null by then and deleting null does nothing.
    Unload();
}

// ---- Load ---------------------------------------------------------------------------------

void frmTavEditor::Load()
{
    // Each step runs under a name, from which LoadSteps and SkippedLoadSteps report. Later steps
    // rely on earlier ones, so a new step belongs after whatever it reads: the engines, the
    // settings or the language.
    StepRunner &steps = m_loadSteps;
    steps.Run("ApplyFont", [this] { Utility().ApplyFont(*this, App().settings.gFontName); });
    // While CanUnload is true, QueryUnload lets every close through without the question or the
    // orderly exit, so it has to be false from the start of the run.
    steps.Run("CanUnload", [this] { CanUnload = false; });
    steps.Run("AttachFileIconLists", [this] {
        FileIconsReady = AttachFileIconLists(1);
        return FileIconsReady;
    });
    steps.Run("StatusBar", [this] { ShowProgramStatusLine(); });
    // The members are assigned before ConnectEngineEvents runs, since the connections need the
    // engines to exist. The later steps that pass Engines() would hand over nothing but nulls if
    // they came before this one.
    steps.Run("CreateEngines", [this] {
        const EngineSet created = CreateEngines(this);
        AspCtl = created.AspCtl;
        HtmlCtl = created.HtmlCtl;
        HomCtl = created.HomCtl;
        JsCtl = created.JsCtl;
        NetNavCtl = created.NetNavCtl;
        SsiCtl = created.SsiCtl;
        ScrCtl = created.ScrCtl;
        VbsCtl = created.VbsCtl;
        CfmCtl = created.CfmCtl;
        AttrsCtl = created.AttrsCtl;
        ConnectEngineEvents();
    });
    steps.Run("LayOutLeftPanel", [this] { ResizeLists(); });
    steps.Run("FlattenToolbar", [this] {
        for (QToolBar *bar : {StandardToolbar, HtmlTagsToolbar, HtmlTagsToolbar2, ViewersToolbar})
            FlattenToolbar(*bar);
    });
    steps.Run("PlaceProgressBar", [this] { PlaceProgressBar(); });
    // The viewer commands, the list tab and the panel fonts in the steps below take their values
    // from App().settings, so they have to follow this step.
    steps.Run("LoadSettings", [] { LoadSettings(); });
    steps.Run("ShowBuiltInViewerCommands",
              [this] { ShowBuiltInViewerCommands(App().settings.gHasWebBrowser); });
    steps.Run("SelectListTab", [this] { SelectListTab(App().settings.gLastListTab); });
    steps.Run("ApplyPanelFonts", [this] { ApplyPanelFonts(App().settings.gFontName); });
    steps.Run("EnsureDataFolders", [] { return EnsureDataFolders(); });
    steps.Run("ApplyLanguage", [this] { ApplyLanguage(); });
    // The engines get the user's language before the Attributes tree is filled from one of
    // them, which is never refilled: filled first, it would stay in the engines' own language.
    steps.Run("ApplySettingsToEngines", [this] { tav::ApplySettingsToEngines(Engines()); });
    steps.Run("FillAttributeTree", [this] {
        // A missing engine is reported to the runner as false and the tree stays unfilled; the
        // load itself goes on with the next step.
        if (!AttrsCtl)
            return false;
        AttrsCtl->FillAttributeTree(*AttrList);
        return true;
    });
    steps.Run("BindEnginesToActiveDocument", [this] { BindEnginesToActiveDocument(); });
    steps.Run("UnloadPresentation", [] { UnloadPresentation(); });
    steps.Run("Show", [this] { show(); });
    steps.Run("LoadQuickConnectTree", [this] { LoadQuickConnectTree(*UrlList); });
    // Comes last because the command line acts on the window: by now it is shown, its engines are
    // bound and its captions are in the user's language.
    steps.Run("GetCmdLine",
              [this] { GetCmdLine(ProgramArguments(), CommandLineActionsOfEditor()); });
}

EngineSet frmTavEditor::Engines() const
{
    // The set holds plain pointers, which do not turn null when an engine is deleted as the
    // members do. Build a fresh set for each use and keep none across Unload.
    EngineSet set;
    set.AspCtl = AspCtl.data();
    set.HomCtl = HomCtl.data();
    set.SsiCtl = SsiCtl.data();
    set.JsCtl = JsCtl.data();
    set.VbsCtl = VbsCtl.data();
    set.ScrCtl = ScrCtl.data();
    set.HtmlCtl = HtmlCtl.data();
    set.AttrsCtl = AttrsCtl.data();
    set.CfmCtl = CfmCtl.data();
    set.NetNavCtl = NetNavCtl.data();
    return set;
}

void frmTavEditor::BindEnginesToActiveDocument()
{
    // With no active window both lookups give null and the view keeps its defaults. A window that
    // is not a frmTavDocument can still supply its text box, but then the path stays unset.
    ActiveDocumentView view;
    view.Texte = TexteOf(ActiveForm());
    if (auto *document = qobject_cast<frmTavDocument *>(ActiveForm()))
        view.CompletePath = document->CompletePath;
    tav::BindEnginesToActiveDocument(Engines(), view);
}

void frmTavEditor::SetEnginesFontName()
{
    tav::SetEnginesFontName(Engines());
}

void frmTavEditor::ShowBuiltInViewerCommands(bool visible)
{
    // value() gives null for an index the array lacks, and ButtonByKey gives null for an unknown
    // key, so the loop tests each action before using it.
    for (QAction *item : {mnuViewItem.value(0), mnuViewItem.value(1),
                          ButtonByKey(ViewersButtons, QStringLiteral("TaveloViewer"))}) {
        if (item)
            item->setVisible(visible);
    }
}

void frmTavEditor::ApplyToolbarsAndMenus()
{
    // The two HTML tag toolbars share one setting. The document count is read only at the moment
    // of the call: with gShowMathMenu on and no page open the Math menu is hidden, and opening a
    // page does not by itself run this again.
    const GeneralSettings &s = App().settings;
    StandardToolbar->setVisible(s.gShowMainToolbar);
    HtmlTagsToolbar->setVisible(s.gShowHtmlTagsToolbar);
    HtmlTagsToolbar2->setVisible(s.gShowHtmlTagsToolbar);
    ViewersToolbar->setVisible(s.gShowViewersToolbar);
    mnuAssistants->menuAction()->setVisible(s.gShowWizardsMenu);
    // the Math menu shows only while a document is open
    mnuMathematiques->menuAction()->setVisible(s.gShowMathMenu && App().gDocCount > 0);
}

void frmTavEditor::RefreshViewerCommands()
{
    tav::RefreshViewerCommands(ControlArrays());
}

void frmTavEditor::ApplySettingsToEngines()
{
    tav::ApplySettingsToEngines(Engines());
}

void frmTavEditor::SetEnginesLanguage()
{
    tav::SetEnginesLanguage(Engines());
}

void frmTavEditor::ShowDocumentCaptions(bool fullPath)
{
    CaptionDocumentsByPath(DocumentWindows(), fullPath);
}

void frmTavEditor::UpdateCommandStates()
{
    // The tav:: prefix selects the free function. Without it the name would resolve to this
    // member, which would call itself without end.
    tav::UpdateCommandStates();
}

// ---- Document windows -----------------------------------------------------------------------

QWidget *frmTavEditor::ActiveForm() const
{
    // the current sub-window stays set while a modal dialog is up
    QMdiSubWindow *current = mdiArea->currentSubWindow();
    return current ? current->widget() : nullptr;
}

QList<QWidget *> frmTavEditor::DocumentWindows() const
{
    QList<QWidget *> windows;
    for (QMdiSubWindow *sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // A sub-window can be without its inner widget, and callers use the entries without
        // expecting null, so such a sub-window is left out.
        if (sub->widget())
            windows << sub->widget();
    }
    return windows;
}

bool frmTavEditor::CloseDocumentAtExit(QWidget *document)
{
    // True means that nothing stands in the way of the exit, so a null document or one that no
    // longer has a sub-window counts as closed.
    if (!document)
        return true;
    for (QMdiSubWindow *sub : mdiArea->subWindowList()) {
        if (sub->widget() == document) {
            sub->showMinimized();
            // Gives false when the close event is refused, for example because the user cancels a
            // save question; the document then stays open.
            return sub->close();
        }
    }
    return true;
}

// ---- Events ---------------------------------------------------------------------------------

void frmTavEditor::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses activation; the
    // second test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

// Long operations that left the hourglass on end here.
void frmTavEditor::RestoreDefaultPointer()
{
    // Override cursors form a stack and one restore removes only the top one. After two nested
    // operations that each set the hourglass, a single call would still leave it showing.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void frmTavEditor::Activate()
{
    RefreshDateTimeCaptions();
    if (App().gDocCount > 0) {
        if (QPlainTextEdit *texte = TexteOf(ActiveForm()))
            texte->setFocus();
    }
    RestoreDefaultPointer();
}

bool frmTavEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Mouse events of scrolling widgets arrive at their viewports, so those are what is compared
    // here. Returning true keeps an event from the widget; anything unhandled goes on to the base
    // class.
    if (watched == mdiArea->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                ShowBackgroundMenu(mouse->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            // Does not return true, so the background still receives the move after the pointer is
            // restored.
            RestoreDefaultPointer();
        }
    } else if (watched == ListOpenDoc->viewport()) {
        if (OpenDocumentsListEvent(*event))
            return true;
    } else if (watched == TagsList->viewport() || watched == AttrList->viewport() ||
               watched == UrlList->viewport()) {
        if (PanelTreeEvent(watched, *event))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmTavEditor::ShowBackgroundMenu(const QPoint &globalPos)
{
    // New in bold while nothing is open; with documents open the default is a separator, so
    // that no command is in bold
    QAction *byDefault = mnuFichierItem.value(App().gDocCount == 0 ? 0 : 10);
    mnuFichier->setDefaultAction(byDefault);
    // The bold default is for this showing only, as the same menu also hangs on the menu bar. The
    // single-shot connection removes itself after firing; an ordinary one would add another
    // handler at each right click.
    connect(
        mnuFichier, &QMenu::aboutToHide, this, [this] { mnuFichier->setDefaultAction(nullptr); },
        Qt::SingleShotConnection);
    mnuFichier->popup(globalPos);
}

// ---- Close roads ----------------------------------------------------------------------------

void frmTavEditor::WatchCloseRoads()
{
    // the session ends: the orderly exit without the question
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            // the documents may ask whether to save
            const bool interaction = manager.allowsInteraction();
            int cancel = 0;
            // Mode 2 skips the exit question, which is asked for modes 0 and 1 only.
            QueryUnload(cancel, 2);
            // The session manager hears of a refusal only if it granted interaction. The
            // permission is held through QueryUnload, where the documents may show their
            // questions, and given back afterwards.
            if (interaction) {
                if (cancel)
                    manager.cancel();
                manager.release();
            }
        });
    }
    // the process is told to end: the same
    connect(&TerminationSignal::Instance(), &TerminationSignal::terminationRequested, this, [this] {
        int cancel = 0;
        // The result is not used: if a document refuses to close, the editor simply keeps running.
        QueryUnload(cancel, 3);
    });
}

static QString ExitQuestion()
{
    // Language 1 gets the French text and any other value the English one. The window's close and
    // File > Quit both take their wording from here.
    return App().gLangue == 1 ? QString::fromUtf8("Voulez-vous réellement quitter l'application ?")
                              : QStringLiteral("Do you really want to exit the application?");
}

// Decides whether a close may go on and, if so, runs the orderly exit. Callers set Cancel to 0
// beforehand, because the CanUnload return leaves it untouched and that 0 is what lets the window
// close.
void frmTavEditor::QueryUnload(int &Cancel, int UnloadMode)
{
    // the unload that the orderly exit itself performs
    if (CanUnload)
        return;
    // a close road taken while the exit already runs waits for it
    if (m_exiting) {
        // Can happen while a document's save question is up during the exit: its event loop still
        // delivers a click on the window's close button, which would otherwise start a second exit
        // inside the first.
        Cancel = 1;
        return;
    }
    if (!App().mainWindow.gExitConfirmed && (UnloadMode == 0 || UnloadMode == 1)) {
        // The second button, No, is the default, so pressing Enter by reflex keeps the editor
        // open.
        const int answer = Utility().ShowMessage(ApplicationTitle(), ExitQuestion(),
                                                 vbYesNo + vbQuestion + vbDefaultButton2);
        if (answer != vbYes) {
            Cancel = 1;
            return;
        }
    }
    Cancel = 1;
    // Raised only around QuitApplication and lowered whatever its result; left raised after a
    // refusal, it would block every later close request.
    m_exiting = true;
    const bool ended = QuitApplication(UnloadMode);
    m_exiting = false;
    // a document that refused to close keeps the editor running
    Cancel = ended ? 0 : 1;
}

void frmTavEditor::QuitFromMenu()
{
    // The question is asked only for languages 1 and 2; with any other value the exit starts at
    // once.
    const int language = App().gLangue;
    if (language == 1 || language == 2) {
        const int answer = Utility().ShowMessage(ApplicationTitle(), ExitQuestion(),
                                                 vbYesNo + vbQuestion + vbDefaultButton2);
        if (answer != vbYes)
            return;
    }
    // Has to be set before QueryUnload, which asks for mode 1 as well and would otherwise put the
    // same question a second time.
    App().mainWindow.gExitConfirmed = true;
    int cancel = 0;
    QueryUnload(cancel, 1);
    // the exit stopped: the next close asks again
    if (cancel)
        App().mainWindow.gExitConfirmed = false;
}

void frmTavEditor::closeEvent(QCloseEvent *event)
{
    // Mode 0 marks a close by the user. An ignored event leaves the window open with its engines
    // intact; they are released only once the close is accepted.
    int cancel = 0;
    QueryUnload(cancel, 0);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void frmTavEditor::Unload()
{
    // in the order they were made; the members read null afterwards
    QObject *const engines[] = {AspCtl.data(),    HtmlCtl.data(), HomCtl.data(), JsCtl.data(),
                                NetNavCtl.data(), SsiCtl.data(),  ScrCtl.data(), VbsCtl.data(),
                                CfmCtl.data(),    AttrsCtl.data()};
    // The members are QPointers and turn null by themselves as each engine is deleted, which is
    // why they are not reset here and why Unload can run twice.
    for (QObject *engine : engines)
        delete engine;
    // The global pointer is cleared only if it still names this window, so another registered
    // editor keeps its place.
    if (TheEditor() == this)
        SetTheEditor(nullptr);
}

// ---- Placement ------------------------------------------------------------------------------

void frmTavEditor::ApplyPlacement(int state, int left, int top, int width, int height)
{
    if (state == 2) {
        // Only the minimised and maximised bits change; other state flags, such as full screen,
        // stay as they were.
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    // The window leaves the minimised or maximised state first, so that the move and resize below
    // apply to a normal window.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    move(TwipsToPixels(left), TwipsToPixels(top));
    // A stored size of zero, or one so small that it converts to 0 pixels, becomes 1 pixel. The
    // position has no such limit and may be negative.
    resize(qMax(1, TwipsToPixels(width)), qMax(1, TwipsToPixels(height)));
}

} // namespace tav
