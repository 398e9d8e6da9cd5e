#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QAction;
class QMainWindow;
class QPoint;
class QProgressBar;
class QTreeWidget;
class QWidget;

namespace tav {

struct CommonDialog;
class AspEngine;
class AttributeEngine;
class ColdFusionEngine;
class HtmlEngine;
class JavaScriptEngine;
class NetscapeEngine;
class ObjectModelEngine;
class ScriptPadEngine;
class SsiEngine;
class VbScriptEngine;
class UZRfc;
class WizardEngine;

// What the layers below the main window reach of it. frmTavEditor implements it; core and the
// documents never include the main window's own headers.
class EditorWindow
{
public:
    virtual ~EditorWindow() = default;

    // The frame itself.
    virtual QMainWindow &Frame() = 0;
    // The main window's load: builds what it holds, reads the settings, shows itself and
    // processes the command line, each step skipped when it fails.
    virtual void Load() = 0;
    // The active document window, or null.
    virtual QWidget *ActiveForm() const = 0;
    // The open document windows, in the order they were loaded (oldest first).
    virtual QList<QWidget *> DocumentWindows() const = 0;
    // Closes one document window at exit (it asks its own save question). False when the
    // window stayed open: its save failed or the user cancelled, and the exit must stop.
    virtual bool CloseDocumentAtExit(QWidget *document) = 0;
    // Current width of the left panel, in twips.
    virtual int ListWidth() const = 0;

    // What the general settings apply at start-up and read back at exit; each does nothing
    // until the main window provides it.
    // Takes the frame's state, position and inner size into xWindowState ... xWindowWidth, the
    // form ApplyPlacement gives back, so the window keeps its size from run to run whatever
    // the desktop's decorations. A value that does not fit 16 bits leaves its member as it was.
    virtual void TakePlacement();
    // State 2 maximises (keeping the normal geometry); any other state shows the frame normal
    // at left, top, width, height (twips).
    virtual void ApplyPlacement(int /*state*/, int /*left*/, int /*top*/, int /*width*/,
                                int /*height*/)
    {
    }
    virtual void SetListWidth(int /*twips*/) {}
    // Shows or hides the toolbars and the Wizards and Mathematics menus as gShowMainToolbar,
    // gShowHtmlTagsToolbar, gShowViewersToolbar, gShowWizardsMenu and gShowMathMenu say.
    virtual void ApplyToolbarsAndMenus() {}
    // Clears the viewer paths whose program is gone and shows or hides the viewer commands.
    virtual void RefreshViewerCommands() {}
    // What the Options dialog's OK applies; each does nothing until the main window provides
    // it. The engines' data-file paths and folders after a change of the data folder:
    virtual void ApplySettingsToEngines() {}
    // The language (gLangue) on the shared components and every engine.
    virtual void SetEnginesLanguage() {}
    // Every caption of the main window and its open windows in the language gLangue.
    virtual void ApplyLanguage() {}
    // Each document window captioned by its full path (fullPath) or its file name, followed by
    // the read-only mark when it is locked; an untitled one keeps its caption when fullPath is
    // false.
    virtual void ShowDocumentCaptions(bool /*fullPath*/) {}
    // The enabled state of the commands after the active document, clipboard and settings.
    virtual void UpdateCommandStates() {}
    // The menu control arrays by name ("mnuFichiersRecents", "mnuExternalApp"...), each item
    // at its index; an item's Tag is its data() as text.
    virtual QHash<QString, QList<QAction *>> ControlArrays() const { return {}; }

    // What the document windows and their commands reach of the main window; each does nothing
    // (or gives null) until the main window provides it.
    // Edit menu item 0 (Undo) with standard toolbar button 16, and item 1 (Repeat) with button
    // 17: the menu item's caption, the button's tooltip, and whether both are enabled.
    virtual void ShowUndoCommand(const QString & /*caption*/, const QString & /*toolTip*/,
                                 bool /*enabled*/)
    {
    }
    virtual void ShowRepeatCommand(const QString & /*caption*/, const QString & /*toolTip*/,
                                   bool /*enabled*/)
    {
    }
    // The row of ListOpenDoc whose path sub-item is completePath (whole match): selected and
    // scrolled into view, ghosted or not (the modified mark), removed; each redraws the list at
    // once. No such row: nothing happens.
    virtual void SelectOpenDocumentRow(const QString & /*completePath*/) {}
    virtual void SetOpenDocumentRowGhosted(const QString & /*completePath*/, bool /*ghosted*/) {}
    virtual void RemoveOpenDocumentRow(const QString & /*completePath*/) {}
    // ListOpenDoc's row of a new document window (its caption and CompletePath), and the re-key
    // of a document's row after its path changed, which also gives the window its caption again.
    virtual void vbAddFileItem(const QString & /*sFileName*/, const QString & /*sLong*/) {}
    virtual void vbChangeFileItem(const QString & /*OldName*/, const QString & /*NewName*/,
                                  QWidget & /*iDocOwner*/)
    {
    }
    // A document's context menus at a global position: the Edit menu (mnuEdition), or the
    // physical-styles menu (mnuStylesPhPopup) with its items 0 to 3 made visible.
    virtual void ShowEditContextMenu(const QPoint & /*globalPos*/) {}
    virtual void ShowStylesContextMenu(const QPoint & /*globalPos*/) {}
    // Stops the clipboard timer CClipboard (after the last document window).
    virtual void StopClipboardTimer() {}
    // Starts it (with the first document window).
    virtual void StartClipboardTimer() {}
    // Unloads the user-defined tags window when it is loaded.
    virtual void UnloadUserTags() {}
    virtual void BindEnginesToActiveDocument() {}
    // Gives the engines the editor font name when it differs from theirs.
    virtual void SetEnginesFontName() {}
    // The built-in viewer's font name, when its browser object exists.
    virtual void SetWebBrowserFontName(const QString & /*fontName*/) {}
    // Lays the left panel out again.
    virtual void ResizeLists() {}
    // Runs the command of the document's UndoValue again (the Repeat dispatcher).
    virtual void RepeatLastCommand(QWidget & /*document*/) {}
    // The shared progress bar (ProgressBar), the HTML-data control (UZRfc1), the common dialog
    // (CmDialog1) and the field names of the current database table (iList).
    virtual QProgressBar *ProgressBarControl() { return nullptr; }
    // The quick-connect tree of the Urls tab (UrlList), and a picture of GlobalImages by key
    // (an empty one for a key it lacks).
    virtual QTreeWidget *UrlListControl() { return nullptr; }
    virtual QIcon GlobalImage(const QString & /*key*/) const { return {}; }
    virtual UZRfc *RfcControl() { return nullptr; }
    // The HTML engine (HtmlCtl); null while it does not exist.
    virtual HtmlEngine *HtmlEngineControl() { return nullptr; }
    // The attribute engine (AttrsCtl); null while it does not exist.
    virtual AttributeEngine *AttributeEngineControl() { return nullptr; }
    // The script-pad engine (ScrCtl); null while it does not exist.
    virtual ScriptPadEngine *ScriptPadControl() { return nullptr; }
    // The script engines (JsCtl, NetNavCtl, HomCtl, VbsCtl, AspCtl, SsiCtl, CfmCtl); null while
    // they do not exist.
    virtual JavaScriptEngine *JavaScriptControl() { return nullptr; }
    virtual NetscapeEngine *NetscapeControl() { return nullptr; }
    virtual ObjectModelEngine *ObjectModelControl() { return nullptr; }
    virtual VbScriptEngine *VbScriptControl() { return nullptr; }
    virtual AspEngine *AspControl() { return nullptr; }
    virtual SsiEngine *SsiControl() { return nullptr; }
    virtual ColdFusionEngine *ColdFusionControl() { return nullptr; }
    virtual CommonDialog *CommonDialogControl() { return nullptr; }
    virtual QStringList *ItemList() { return nullptr; }
    // A wizard launcher holds its wizard here while it runs (TaveloWizard), so that the
    // wizard's events reach the main window; null empties it again.
    virtual void HoldWizard(WizardEngine * /*wizard*/) {}

    // True lets the next close of the main window pass without the exit question.
    bool CanUnload = false;
    // Placement at exit, in twips: state 0 normal, 1 minimised, 2 maximised.
    int xWindowState = 0;
    qint16 xWindowTop = 0;
    qint16 xWindowLeft = 0;
    qint16 xWindowHeight = 0;
    qint16 xWindowWidth = 0;
};

// The running main window, or null (before the splash loads it, and in tests without one).
EditorWindow *TheEditor();
void SetTheEditor(EditorWindow *editor);

// main() tells core how to make the main window, since core cannot see it.
using EditorFactory = std::function<EditorWindow *()>;
void SetEditorFactory(EditorFactory factory);
// Makes the main window (owned by Qt: it deletes itself when unloaded); null without a factory.
EditorWindow *CreateEditor();

} // namespace tav
