#pragma once

#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "core/StepRunner.h"
#include "mainwindow/CommandIndexes.h"
#include "mainwindow/EngineIndexMaps.h"
#include "platform/AspEngine.h"
#include "platform/AttributeEngine.h"
#include "platform/ColdFusionEngine.h"
#include "platform/CommonDialogs.h"
#include "platform/HtmlEngine.h"
#include "platform/JavaScriptEngine.h"
#include "platform/NetscapeEngine.h"
#include "platform/ObjectModelEngine.h"
#include "platform/ScriptPadEngine.h"
#include "platform/SsiEngine.h"
#include "platform/VbScriptEngine.h"
#include "platform/WizardEngine.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace tav {

struct CaptionRow;
struct EngineSet;
class UZRfc;
class UZUrlBdr;

// A control array: its items by the index the window gives them. Indexes the window leaves
// out, and index 0 of a toolbar (whose buttons count from 1), hold null.
using ControlArray = QList<QAction *>;
// The objectName of an item of a control array or of a toolbar button: "mnuEditionItem(5)".
QString ControlName(const char *array, int index);

class frmTavEditor;
// The program's handler of a command row: it gets the window and the item's index.
using CommandHandler = void (*)(frmTavEditor &editor, int index);
// The handler of an item, or of its family array; null when it has none.
CommandHandler FindCommandHandler(const QString &array, int index);
// The handlers' keys, for the table tests.
int CommandHandlerCount();
CommandKey CommandHandlerKey(int at);

// The command a list wizard's change is recorded under, by its ListType (1 numbered, 2
// bulleted, 3 menu, 4 directory, 5 definitions); Nothing for any other type.
CommandCode ListWizardCode(int listType);
// The file lies inside the folder (at any depth), once both are made absolute and clean.
bool LiesInFolder(const QString &path, const QString &folder);

// The main window: the one frame that hosts every document window, with the menus, the four
// toolbars, the left panel, the status bar, the shared progress bar and common dialog, and the
// insertion engines for the whole run.
class frmTavEditor final : public QMainWindow, public EditorWindow
{
    Q_OBJECT
public:
    explicit frmTavEditor(QWidget *parent = nullptr);
    ~frmTavEditor() override;

    // ---- EditorWindow ----
    QMainWindow &Frame() override { return *this; }
    void Load() override;
    QWidget *ActiveForm() const override;
    QList<QWidget *> DocumentWindows() const override;
    bool CloseDocumentAtExit(QWidget *document) override;
    int ListWidth() const override;

    // ---- Close roads ----
    // The close request. UnloadMode: 0 the user closed the window, 1 closed from code,
    // 2 the session ends, 3 the process was told to terminate. Cancel comes back true when the
    // window stays.
    void QueryUnload(int &Cancel, int UnloadMode);
    // File > Quit: the same question, then the close request from code without asking again.
    void QuitFromMenu();
    // Releases the engines (the window's unload).
    void Unload();
    // The window became active: the focus goes back to the active document, and the default
    // pointer comes back.
    void Activate();

    // ---- Placement ----
    // Takes the window's state, position and size into xWindowState ... xWindowWidth, in
    // twips. A value that does not fit the 16-bit member leaves that member as it was.
    // Gives the window the stored placement: state 2 maximises and keeps the normal
    // geometry; any other state shows it normal at left, top, width, height (twips).
    void ApplyPlacement(int state, int left, int top, int width, int height) override;
    // The left panel's width, in twips.
    void SetListWidth(int twips) override;
    // The panel's default width in pixels: the design width, or what the four tabs need in the
    // wider of the two languages.
    int DefaultListPixels() const;
    // The toolbars and the Wizards and Math menus as the settings show them.
    void ApplyToolbarsAndMenus() override;
    // Forgets the viewers whose program is gone and names the other viewer's commands.
    void RefreshViewerCommands() override;
    // The built-in viewer, when it was made, takes the new font.
    void SetWebBrowserFontName(const QString &fontName) override;
    // What the Options dialog's OK applies.
    void ApplySettingsToEngines() override;
    void SetEnginesLanguage() override;
    void ShowDocumentCaptions(bool fullPath) override;
    void UpdateCommandStates() override;

    // ---- Left panel ----
    // Selects tab 1 to 4 of TabStrip1 and brings its view to the front.
    void SelectListTab(int tab);
    int SelectedListTab() const;
    // Lays the left panel out again.
    void ResizeLists() override;
    // The quick-connect tree's pop-up menu on its node (enabled items and bold default as the
    // node and the active page allow), and its items.
    void ShowQuickConnectMenu(QTreeWidgetItem &node, const QPoint &globalPos);
    void mnuNodeItemClick(int index);

    // ---- Interface language ----
    // Every caption, tooltip and title of the main window, of the open documents and of the
    // other loaded windows in the language of gLangue (1 French, 2 English; any other value
    // leaves the captions as they are), then the viewers' tooltips and the Tags tree.
    void ApplyLanguage() override;
    void ApplyFrenchCaptions();
    void ApplyEnglishCaptions();
    // The viewers toolbar's tooltips from TextProvider, in its current language.
    void TranslateViewerTooltips();
    // In every open document: the read-only mark of its caption and the modified mark.
    void TranslateDocumentCaptions();
    // Another interface language while the program runs (the Options dialog's road): the
    // components and the engines take it, then every open window follows at once. Nothing
    // happens when the language is the current one.
    void ChangeLanguage(int language);

    // ---- Clipboard timer and dropped files ----
    // One tick of CClipboard: Paste follows the clipboard and the active document's lock.
    void RefreshPasteState();
    // The dropped files that are opened: local files whose content type is a text type of
    // the editor and that are not open yet, in the order dropped.
    QStringList DroppedFilesToOpen(const QList<QUrl> &urls) const;
    // Opens the dropped files that DroppedFilesToOpen lets through.
    void OpenDroppedFiles(const QList<QUrl> &urls);
    // What the command line does, with the steps of the tools this window opens.
    CommandLineActions CommandLineActionsOfEditor();

    // ---- Menus ----
    // Every menu and toolbar control array by name, for the caption tables and the command
    // states. Toolbars are listed under their own names. The arrays are complete once the menus
    // and toolbars are built, so the map is made then and shared from there on.
    QHash<QString, ControlArray> ControlArrays() const override;
    // Connects the array's items to its click handler (the item's index) and gives them their
    // design state. Until then the array's commands stay disabled.
    void ConnectMenuArray(ControlArray &array, std::function<void(int)> handler);
    // Connects one item to its command and gives it its design state.
    void ConnectCommand(QAction *action, std::function<void()> command);
    // Shows a pop-up menu at the mouse, with its default item in bold.
    void PopupAtPointer(QMenu *menu, QAction *byDefault = nullptr);

    // The click of an item, as its row says: the row's refusal first (the read-only guard in
    // silence, or the beep unless the row's click needs hold), then its handler. False when
    // nothing ran.
    bool RunCommand(const QString &array, int index);

    // ---- Commands of the menus and toolbars (each takes the item's index or button number) ----
    void mnuFichierItemClick(int index);
    void mnuOpenClick(int index);
    void mnuSaveAsClick(int index);
    void mnuFichiersRecentsClick(int index);
    void mnuEditionItemClick(int index);
    void mnuViewItemClick(int index);
    void mnuToolsItemClick(int index);
    void mnuExternalAppClick(int index);
    void mnuFenetreItemClick(int index);
    void mnuAideItemClick(int index);
    void mnuGoUrlClick(int index);
    void StandardToolbarButtonClick(int index);
    void HtmlTagsToolbarButtonClick(int index);
    void HtmlTagsToolbar2ButtonClick(int index);
    // The address a Help > Internet item opens; empty when it has none (the item is disabled).
    static QString GoUrlAddress(int index);
    // The date and time items of the Html menu and of their pop-up show the current date and
    // time, each in its own format.
    void RefreshDateTimeCaptions();

    // The names of the load's steps in the order they ran, and those that were skipped.
    const QStringList &LoadSteps() const { return m_loadSteps.Ran(); }
    const QStringList &SkippedLoadSteps() const { return m_loadSteps.Skipped(); }

    // The text box of a document window (its Texte, or the window itself when it is the box);
    // null without one.
    static QPlainTextEdit *TexteOf(QWidget *form);

    // ---- Controls ----
    QMdiArea *const mdiArea; // the background that holds the document windows
    QToolBar *const StandardToolbar;
    QToolBar *const HtmlTagsToolbar;
    QToolBar *const HtmlTagsToolbar2;
    QToolBar *const ViewersToolbar;
    QProgressBar *const ProgressBar; // on ViewersToolbar, in place of its button 13
    QLabel *const StatusBarPanel1;   // title, version and copyright
    // Shows the program's line in the status bar: title, version and copyright, in the current
    // language. The language switch shows it again while it is still what the bar shows.
    void ShowProgramStatusLine();
    QString m_programStatusLine;
    QTimer *const CClipboard;        // 1000 ms, off until the first document window
    QWidget *const OpenDocList;      // the left panel
    QSplitter *const cmdClip;        // between the left panel and the documents
    QTabBar *const TabStrip1;
    QStackedWidget *const PanelViews; // the four views behind TabStrip1
    QTreeWidget *const ListOpenDoc;
    QTreeWidget *const UrlList;
    QTreeWidget *const TagsList;
    QTreeWidget *const AttrList;
    UZRfc *const UZRfc1;
    UZUrlBdr *const UZUrlBdr1;
    CommonDialog CmDialog1;
    // Pictures of the toolbars (keyed by their number) and of the trees (keyed by name).
    QHash<QString, QIcon> GlobalImages;

    // Menus on the menu bar, in its order, then the pop-up menus.
    QMenu *const mnuFichier;
    QMenu *const mnuEdition;
    QMenu *const mnuView;
    QMenu *const mnuFormats;
    QMenu *const mnuMathematiques;
    QMenu *const mnuAssistants;
    QMenu *const mnuTools;
    QMenu *const mnuFenetre;
    QMenu *const mnuAide;
    QMenu *const mnuStylesPhPopup;
    QMenu *const mnuFormPopup;
    QMenu *const mnuListPopup;
    QMenu *const mnuTablePopup;
    QMenu *const mnuDateTimePopup;
    QMenu *const mnuDpMakerPopup;
    QMenu *const mnuDfMakerPopup;
    QMenu *const mnuNode;

    // File, Edit, View, Tools, Window, Help.
    ControlArray mnuFichierItem, mnuOpen, mnuSaveAs, mnuFichiersRecents, mnuQuitter;
    ControlArray mnuEditionItem;
    ControlArray mnuViewItem, mnuSwitch;
    ControlArray mnuToolsItem, mnuExternalApp;
    ControlArray mnuFenetreItem;
    ControlArray mnuAideItem, mnuGoUrl;
    // Html.
    ControlArray mnuFormatsItem, mnuDocuments, mnuMeta, mnuFrames, mnuParagraphes, mnuHeaders,
        mnuStylesItem, mnuAutres, mnuFormulaires, mnuFormInput, mnuListes, mnuTableaux,
        mnuInsertionItem, mnuClientSideItem, mnuFigure, mnuObjetOLE, mnuHotJava, mnuActiveX,
        mnuDateTime;
    // Math.
    ControlArray mnuMath, mnuArray, mnuBox, mnuRoot, mnuSymbols, mnuMathFont;
    // Wizards and the database tools.
    ControlArray mnuWizards, mnuDataForm, mnuDatabase, mnuDatabaseIIS;
    ControlArray mnudBASEForm, mnuExcelForm, mnuFoxProForm, mnuLotusForm, mnuParadoxForm;
    ControlArray mnudBASE, mnuExcel, mnuFoxPro, mnuLotus, mnuParadox;
    ControlArray mnudBASEIIS, mnuExcelIIS, mnuFoxProIIS, mnuLotusIIS, mnuParadoxIIS;
    // Pop-up menus.
    ControlArray mnuStylesPhPopupItem, mnuFormPopupItem, mnuFormInputPopup, mnuListPopupItem,
        mnuTablePopupItem, mnuDateTimePopupItem;
    ControlArray mnuDatabasePopup, mnudBASEPopup, mnuExcelPopup, mnuFoxProPopup, mnuLotusPopup,
        mnuParadoxPopup;
    ControlArray mnuDataFormPopup, mnudBASEFormPopup, mnuExcelFormPopup, mnuFoxProFormPopup,
        mnuLotusFormPopup, mnuParadoxFormPopup;
    ControlArray mnuNodeItem;
    // Toolbar buttons, counted from 1 (index 0 is null).
    ControlArray StandardButtons, HtmlTagsButtons, HtmlTagsButtons2, ViewersButtons;
    // The toolbar button with that key, or null.
    QAction *ButtonByKey(const ControlArray &buttons, const QString &key) const;

    // The engines as the binding procedures take them; null where an engine is missing.
    EngineSet Engines() const;
    // Points the engines at the active document (or at nothing while none is open).
    void BindEnginesToActiveDocument() override;
    void SetEnginesFontName() override;
    // An engine's insertion event: the text and selection from before it become the active
    // document's undo snapshot, the item's code its last change, with Undo and Repeat as the
    // item allows. Ignored while no document is active.
    void RecordEngineInsertion(EngineEvent event, int index, const QString &oldText,
                               int oldSelStart, int oldSelLength);
    // The script pad's event, which always records the script pad command.
    void RecordScriptPadInsertion(const QString &oldText, int oldSelStart, int oldSelLength);

    // ---- The page wizards' events (on the wizard held in TaveloWizard) ----
    void HoldWizard(WizardEngine *wizard) override;
    // A list, table, frames, META or script wizard's change: the text and selection from before
    // it become the active document's undo snapshot, the code its last change, with Undo and
    // Repeat; the page takes the focus when asked.
    void RecordWizardChange(CommandCode code, const QString &oldText, int oldSelStart,
                            int oldSelLength, bool focus);
    // A new minimal page: no Undo, no Repeat; the page takes the focus.
    void RecordMinimalDocument(const QString &oldText, int oldSelStart, int oldSelLength);
    // A new home page: no Undo, no Repeat. With a project open it is saved as DocumentName,
    // which must lie in the project folder; a refused name or a failed write leaves it open and
    // untitled.
    void RecordHomePage(const QString &oldText, int oldSelStart, int oldSelLength,
                        const QString &DocumentName);

    // ---- What the document windows reach ----
    void ShowUndoCommand(const QString &caption, const QString &toolTip, bool enabled) override;
    void ShowRepeatCommand(const QString &caption, const QString &toolTip, bool enabled) override;
    void SelectOpenDocumentRow(const QString &completePath) override;
    void SetOpenDocumentRowGhosted(const QString &completePath, bool ghosted) override;
    void RemoveOpenDocumentRow(const QString &completePath) override;
    void vbAddFileItem(const QString &sFileName, const QString &sLong) override;
    void vbChangeFileItem(const QString &OldName, const QString &NewName,
                          QWidget &iDocOwner) override;
    void RepeatLastCommand(QWidget &document) override;
    void ShowEditContextMenu(const QPoint &globalPos) override;
    void ShowStylesContextMenu(const QPoint &globalPos) override;
    void StopClipboardTimer() override;
    void StartClipboardTimer() override;
    void UnloadUserTags() override;
    QProgressBar *ProgressBarControl() override { return ProgressBar; }
    QTreeWidget *UrlListControl() override { return UrlList; }
    QIcon GlobalImage(const QString &key) const override { return GlobalImages.value(key); }
    UZRfc *RfcControl() override { return UZRfc1; }
    HtmlEngine *HtmlEngineControl() override { return HtmlCtl.data(); }
    AttributeEngine *AttributeEngineControl() override { return AttrsCtl.data(); }
    ScriptPadEngine *ScriptPadControl() override { return ScrCtl.data(); }
    JavaScriptEngine *JavaScriptControl() override { return JsCtl.data(); }
    NetscapeEngine *NetscapeControl() override { return NetNavCtl.data(); }
    ObjectModelEngine *ObjectModelControl() override { return HomCtl.data(); }
    VbScriptEngine *VbScriptControl() override { return VbsCtl.data(); }
    AspEngine *AspControl() override { return AspCtl.data(); }
    SsiEngine *SsiControl() override { return SsiCtl.data(); }
    ColdFusionEngine *ColdFusionControl() override { return CfmCtl.data(); }
    CommonDialog *CommonDialogControl() override { return &CmDialog1; }
    QStringList *ItemList() override { return &iList; }

    // ---- Shared members ----
    QStringList iList; // field names of the current database table
    QPointer<WizardEngine> TaveloWizard; // only while a wizard runs
    // The insertion engines; null until the load creates them and after the unload.
    QPointer<AspEngine> AspCtl;
    QPointer<HtmlEngine> HtmlCtl;
    QPointer<ObjectModelEngine> HomCtl;
    QPointer<JavaScriptEngine> JsCtl;
    QPointer<NetscapeEngine> NetNavCtl;
    QPointer<SsiEngine> SsiCtl;
    QPointer<ScriptPadEngine> ScrCtl;
    QPointer<VbScriptEngine> VbsCtl;
    QPointer<ColdFusionEngine> CfmCtl;
    QPointer<AttributeEngine> AttrsCtl;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMenu *createPopupMenu() override { return nullptr; }

private:
    // Building, one concern per file.
    void BuildMenus();
    void BuildToolbars();
    // The map of ControlArrays, made once after the menus and toolbars.
    void IndexControlArrays();
    QHash<QString, ControlArray> m_controlArrays;
    void BuildLeftPanel();
    void BuildClipboardTimer();
    void BuildImages();
    void BuildStatusBar();
    void WatchCloseRoads();
    void RefreshWindowList();
    void ConnectCommands();
    void ConnectBars();
    void ConnectEngineEvents();
    // An engine starts an insertion into the box: the active page's undo record starts there.
    void TrackEngineInsertion(InsertionEngine *engine, QPlainTextEdit *box, bool *textKept);
    bool m_engineTracked = false;
    void RefreshGoUrlStates();

    // The caption table walked in one language; the Undo and Repeat rule among its rows.
    void ApplyCaptions(int language);
    void ApplyCaptionRow(const CaptionRow &row, int language);
    QHash<QString, QWidget *> m_loadedWindows; // while the captions are applied
    void ApplyUndoRepeatRule(const CaptionRow &row, int language);

    // Load steps.
    void PlaceProgressBar();
    void ShowBuiltInViewerCommands(bool visible);
    void ApplyPanelFonts(const QString &fontName);

    // Events.
    void ShowBackgroundMenu(const QPoint &globalPos);
    bool AcceptsDropAt(const QPoint &pos) const;
    void OpenFileInDocument(const QString &path);
    QTreeWidgetItem *OpenDocumentRow(const QString &completePath) const;

    StepRunner m_loadSteps{QStringLiteral("frmTavEditor.Load")};
    bool FileIconsReady = false;
    // The one sort direction of the open-documents list's two columns (1 ascending).
    qint16 DocSortToggle = 0;
    void ConnectOpenDocumentsList();
    // Clicks, double-clicks and moves over the open-documents list; true when the list must
    // not see the event.
    bool OpenDocumentsListEvent(QEvent &event);
    // Mouse handling of the Tags and quick-connect trees; true when the tree must not see it.
    bool PanelTreeEvent(QObject *viewport, QEvent &event);
    static void RestoreDefaultPointer();
    QHash<QAction *, bool> m_designEnabled;
    QList<QAction *> m_windowListActions;
    bool m_exiting = false;
};

} // namespace tav
