/*
 * Runs the document commands: finding, creating, opening, saving and closing the editor's document
 * windows. Opening goes through PrepareEmptyDocument, which makes an empty window active, then a
 * load or write from DocumentFiles, then FinishOpeningRoad, which settles the lock, undo flags and
 * open-documents list. The steps share state through Files(), so a load must come directly before
 * the lock that reads its gOpenReadOnly flag. Saving hands the page to WriteDocumentFile, and
 * closing uses Sauve to tell the window whether its own question is still due. NewDocument keeps
 * the window count in App() up to date as it creates windows.
 */
#include "documents/DocumentCommands.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/DocumentServices.h"
#include "documents/OpenDocumentsList.h"
#include "documents/RecentFiles.h"
#include "documents/Templates.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace tav {

// ---- Finding and preparing document windows -------------------------------------------------

QList<frmTavDocument *> DocumentWindowsNewestFirst()
{
    QList<frmTavDocument *> documents;
    if (EditorWindow *editor = TheEditor()) {
        for (QWidget *window : editor->DocumentWindows()) {
            if (frmTavDocument *doc = AsDocument(window))
                documents << doc;
        }
    } else {
        documents = frmTavDocument::LoadedDocuments();
    }
    // Both sources are turned round in place, so they are taken to list the oldest window first.
    // Callers walk this separate list, so windows may close during the walk without upsetting the
    // loop.
    std::reverse(documents.begin(), documents.end());
    return documents;
}

bool IsDocumentWindow(QWidget *Window)
{
    return AsDocument(Window) != nullptr;
}

bool IsDocumentOpen(const QString &Path)
{
    // the windows themselves, not the list's rows: the list stays empty when its icons fail
    if (App().gDocCount <= 0)
        return false;
    // Loads and writes store CompletePath in this same absolute form, so "a/../b.html" finds a
    // window that holds b.html in the current folder.
    const QString path = AbsoluteFilePath(Path);
    if (path.isEmpty())
        return false;
    for (const frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (doc->CompletePath == path)
            return true;
    }
    return false;
}

bool IsUntitled(const frmTavDocument &document)
{
    // Once a file is loaded or saved, CompletePath is absolute and starts with a slash, so it
    // cannot match this prefix even when the file itself is named WebPage.
    return document.CompletePath.startsWith(QLatin1String("WebPage"));
}

bool IsEmptyDocument(const frmTavDocument &document)
{
    // FileInto matters as much as the length: a zero-length file that was loaded still belongs to
    // its window, and reusing that window would lose it.
    return !document.FileInto && document.Texte->Length() == 0;
}

static QMdiSubWindow *SubWindowOf(QWidget &document)
{
    // Null when the document stands alone as a top-level window, which the callers use to choose
    // between the two kinds of window.
    return qobject_cast<QMdiSubWindow *>(document.parentWidget());
}

void ActivateDocument(frmTavDocument &document)
{
    if (QMdiSubWindow *sub = SubWindowOf(document)) {
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        document.activateWindow();
    }
    document.Texte->setFocus();
}

bool PrepareEmptyDocument()
{
    const int count = App().gDocCount;
    // With no window open there is nothing to reuse and no active document to look at, so the
    // first one is created at once.
    if (count <= 0)
        return NewDocument() != nullptr;
    frmTavDocument *active = ActiveDocument();
    if (active && IsEmptyDocument(*active))
        return true;
    if (count >= MaxDocumentCount) {
        ShowDocumentWarning(1);
        return false;
    }
    // The active window has already been ruled out, so this looks for another empty one, the
    // newest first, before a new window is added.
    for (frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (IsEmptyDocument(*doc)) {
            ActivateDocument(*doc);
            return true;
        }
    }
    return NewDocument() != nullptr;
}

// ---- The opening road -----------------------------------------------------------------------

void FinishOpeningRoad(frmTavDocument &Doc, const QString &Path)
{
    // Relies on gOpenReadOnly as set by the load just done, and on the window title being final,
    // because the lock appends its mark to that title.
    LockReadOnlyDocument(Doc);
    AddRecentFile(Path);
    UpdateCommandStates();
    // The text just put in is the starting point for the user, so no earlier command may be
    // offered for undoing.
    Doc.UndoValue = CommandCode::Nothing;
    SetUndoRedoFlags(Doc, false, false);
    RefreshUndoRedoCommands(Doc);
    SyncOpenDocumentsList(2, Doc);
    ClearModifiedMark(Doc.CompletePath);
    Files().gFileError = 0;
}

bool OpenFileInEmptyDocument(const QString &Path)
{
    if (!PrepareEmptyDocument())
        return false;
    frmTavDocument *doc = ActiveDocument();
    if (!doc)
        return false;
    const QString path = AbsoluteFilePath(Path);
    if (!LoadFileIntoDocument(path, *doc))
        return false;
    FinishOpeningRoad(*doc, path);
    return true;
}

bool WritePageInEmptyDocument(const QString &Path, const QString &text)
{
    if (!PrepareEmptyDocument())
        return false;
    frmTavDocument *doc = ActiveDocument();
    if (!doc)
        return false;
    // WriteDocumentFile takes its bytes from the page, not from an argument, so the text has to be
    // in the window before the write.
    doc->Texte->setText(text);
    const QString path = AbsoluteFilePath(Path);
    if (!WriteDocumentFile(path, *doc))
        return false;
    // the lock looks at the file last read: a page just written is writable
    Files().gOpenReadOnly = false;
    FinishOpeningRoad(*doc, path);
    return true;
}

// ---- New and open ---------------------------------------------------------------------------

// Into the main window's area when it has one; a window of its own otherwise.
static void ShowDocumentWindow(frmTavDocument &doc)
{
    EditorWindow *editor = TheEditor();
    QMdiArea *area = editor ? editor->Frame().findChild<QMdiArea *>() : nullptr;
    if (!area) {
        // The delete-on-close attribute goes on the outermost window: the document itself here,
        // its sub-window in the other case, which then deletes the document as its child.
        doc.setAttribute(Qt::WA_DeleteOnClose);
        doc.show();
        doc.activateWindow();
        return;
    }
    QMdiSubWindow *sub = area->addSubWindow(&doc);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+W inserts a paragraph: the window's own menu closes with Ctrl+F4 alone
    if (QMenu *menu = sub->systemMenu()) {
        for (QAction *action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            // removeAll returns how many entries it took out, so an action without Ctrl+W keeps
            // its shortcuts untouched, and one with several loses just that one.
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
                action->setShortcuts(keys);
        }
    }
    sub->show();
    area->setActiveSubWindow(sub);
}

frmTavDocument *NewDocument()
{
    if (App().gDocCount >= MaxDocumentCount) {
        ShowDocumentWarning(1);
        return nullptr;
    }
    // a window's closing question saves through these: they are there before the first window
    if (!Services().SaveDocument || !Services().SaveDocumentAs ||
        !Services().SaveDocumentAsTemplate)
        InstallDocumentCommands();
    frmTavDocument *doc = nullptr;
    {
        const HourglassPointer hourglass;
        // Counted before the window exists, so the count is already 1 when the first window
        // reaches the clipboard timer test below, and the timer is started for that window alone.
        App().gDocCount += 1;
        doc = new frmTavDocument; // owned by its sub-window, or deleted when it closes
        ShowDocumentWindow(*doc);
        EditorWindow *editor = TheEditor();
        if (App().gDocCount == 1 && editor)
            editor->StartClipboardTimer();
        SyncOpenDocumentsList(1, *doc);
        UpdateDocumentCountStates();
        UpdateCommandStates();
        // Pending paint and layout events are handled now, while clicks and keys stay queued, so
        // the user cannot start another command in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return doc;
}

QString AskFileToOpen()
{
    DocumentFilesState &files = Files();
    // Cleared first, so that a cancelled dialog leaves no read-only request behind.
    files.gAskedReadOnly = false;
    EditorWindow *editor = TheEditor();
    CommonDialog local;
    // The editor's dialog object is shared between commands and keeps its fields from one use to
    // the next, so each field this command depends on is set again below.
    CommonDialog &dialog =
        editor && editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
    dialog.InitDir = App().settings.gHtmlFiles;
    dialog.Flags = cdl::OFNPathMustExist | cdl::OFNFileMustExist; // the read-only box shows
    dialog.DialogTitle = Texts().Text(u"OpenDocumentTitle");
    dialog.Filter = Texts().Text(u"DocumentFilter");
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    if (!Dialogs().ShowOpen(dialog, editor ? &editor->Frame() : nullptr))
        return {};
    // Flags carries the request in and the answer out: the read-only bit was not set above, so
    // finding it here means the user ticked the box.
    files.gAskedReadOnly = (dialog.Flags & cdl::OFNReadOnly) != 0;
    return dialog.FileName;
}

void OpenDocumentFile(const QString &Path)
{
    // The destructor runs on every return below, so the read-only choice made for this file cannot
    // carry over to the next load.
    struct ForgetAskedReadOnly
    {
        ~ForgetAskedReadOnly() { Files().gAskedReadOnly = false; }
    } forget;
    // The window is prepared before the file is asked for, so cancelling the dialog leaves an
    // empty document active.
    if (!PrepareEmptyDocument())
        return;
    QString name = Path.trimmed().isEmpty() ? AskFileToOpen() : Path;
    if (name.isEmpty())
        return;
    name = AbsoluteFilePath(name);
    // a folder or a pipe is there: the load says what it is
    if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink()) {
        Utility().ShowMessage(ApplicationTitle(),
                              name + QStringLiteral(".\n") + Texts().Text(u"FileNotFoundText"),
                              vbExclamation);
        return;
    }
    // Compared after the name was made absolute; a file that is already open is left alone without
    // a message.
    if (IsDocumentOpen(name))
        return;
    frmTavDocument *doc = ActiveDocument();
    if (!doc || !LoadFileIntoDocument(name, *doc))
        return;
    FinishOpeningRoad(*doc, name);
}

void LockReadOnlyDocument()
{
    if (frmTavDocument *doc = ActiveDocument())
        LockReadOnlyDocument(*doc);
}

void LockReadOnlyDocument(frmTavDocument &document)
{
    // The flag describes the file last read, not this document, so the call belongs right after
    // that file's load.
    if (!Files().gOpenReadOnly)
        return;
    document.Texte->setLocked(true);
    document.setWindowTitle(document.windowTitle() + u' ' + Texts().Text(u"ReadOnlyMark"));
    if (EditorWindow *editor = TheEditor()) {
        // A missing menu array or entry comes out of value() as a null action, and then just the
        // disabling is skipped.
        if (QAction *paste =
                editor->ControlArrays().value(QStringLiteral("mnuEditionItem")).value(5))
            paste->setEnabled(false);
    }
}

// ---- Save -----------------------------------------------------------------------------------

bool SaveDocument(frmTavDocument &Doc)
{
    // An untitled page has no file to compare with or overwrite, so it leaves before the disk
    // check.
    if (IsUntitled(Doc))
        return SaveDocumentAs(Doc);
    // another program wrote the file since it was read or saved here: overwrite only when told
    if (ChangedOnDisk(Doc, Doc.CompletePath) &&
        Utility().ShowMessage(ApplicationTitle(),
                              Doc.CompletePath + QStringLiteral(".\n") +
                                  Texts().Text(u"FileChangedOnDiskQuestion"),
                              vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK) {
        Files().gFileError = 1;
        return false;
    }
    if (!WriteDocumentFile(Doc.CompletePath, Doc))
        return false;
    Doc.IsTemplate = false;
    ClearModifiedMark(Doc.CompletePath);
    AddRecentFile(Doc.CompletePath);
    return true;
}

bool SaveDocumentAs(frmTavDocument &Doc)
{
    EditorWindow *editor = TheEditor();
    CommonDialog local;
    CommonDialog &dialog =
        editor && editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
    // Only an untitled page starts in the HTML folder; for the others the dialog keeps the folder
    // it already holds.
    if (IsUntitled(Doc))
        dialog.InitDir = App().settings.gHtmlFiles;
    dialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
    dialog.DialogTitle = Texts().Text(u"SaveAsTitle");
    dialog.Filter = Texts().Text(u"SaveAsFilter");
    dialog.FilterIndex = 1;
    dialog.FileName = Doc.windowTitle();
    if (!Dialogs().ShowSave(dialog, editor ? &editor->Frame() : nullptr) ||
        dialog.FileName.trimmed().isEmpty())
        return false;
    const QString name = AbsoluteFilePath(dialog.FileName);
    // another window holds that file (names differing only in case are different files)
    for (const frmTavDocument *other : DocumentWindowsNewestFirst()) {
        if (other->CompletePath == name && name != Doc.CompletePath) {
            Utility().ShowMessage(
                ApplicationTitle(),
                name + QStringLiteral(".\n") + Texts().Text(u"FileAlreadyOpenText"), vbCritical);
            return false;
        }
    }
    if (!WriteDocumentFile(name, Doc))
        return false;
    AddRecentFile(name);
    ClearModifiedMark(Doc.CompletePath);
    Doc.IsTemplate = false;
    return true;
}

void SaveAllDocuments()
{
    const HourglassPointer hourglass;
    // The result of each save is ignored: cancelling one Save As leaves that document changed and
    // the loop goes on with the next.
    for (frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        const HourglassPointer again;
        if (!doc->Changed)
            continue;
        if (IsUntitled(*doc))
            SaveDocumentAs(*doc);
        else
            SaveDocument(*doc);
    }
    // Saving can touch the rows of other documents, so the active document's row is selected again
    // at the end.
    if (App().gDocCount > 0) {
        EditorWindow *editor = TheEditor();
        if (frmTavDocument *active = ActiveDocument(); active && editor)
            editor->SelectOpenDocumentRow(active->CompletePath);
    }
}

// ---- Close ----------------------------------------------------------------------------------

// Minimised, then unloaded (its own closing question runs unless Sauve is set). False when the
// window refused to close.
static bool UnloadDocumentWindow(frmTavDocument &doc)
{
    if (EditorWindow *editor = TheEditor(); editor && SubWindowOf(doc))
        return editor->CloseDocumentAtExit(&doc);
    if (QMdiSubWindow *sub = SubWindowOf(doc)) {
        sub->showMinimized();
        return sub->close();
    }
    doc.showMinimized();
    return doc.close();
}

bool CloseDocument(frmTavDocument &Doc)
{
    // Cleared first, so that cancelling below leaves the window's own closing question in force.
    Doc.Sauve = false;
    if (Doc.Changed) {
        const QString question =
            Doc.CompletePath + QStringLiteral(".\n") + Texts().Text(u"SaveChangesQuestion");
        const int answer = Utility().ShowMessage(ApplicationTitle(), question,
                                                 vbYesNoCancel | vbQuestion | vbDefaultButton3);
        if (answer == vbYes) {
            // a save that failed or was cancelled keeps the window and its text
            const bool saved = Doc.FileInto ? SaveDocument(Doc) : SaveDocumentAs(Doc);
            if (!saved)
                return false;
        } else if (answer == vbNo) {
            // The user gave up the changes, so the window must neither ask again nor count as
            // modified.
            Doc.Sauve = true;
            Doc.Changed = false;
        } else {
            return false;
        }
    }
    // The question has been answered here or was not needed; without this the window would ask a
    // second time while closing.
    Doc.Sauve = true;
    if (!UnloadDocumentWindow(Doc)) {
        // The window stays open, so a later close has to ask again.
        Doc.Sauve = false;
        return false;
    }
    // The closed window deletes itself, so Doc is not used from here on; the window that is now
    // active is maximised instead.
    MaximizeActiveDocument();
    return true;
}

void CloseAllDocuments()
{
    const HourglassPointer hourglass;
    // Sauve is not set here, so each changed window asks for itself. One that refuses stays open
    // and the rest are still closed.
    for (frmTavDocument *doc : DocumentWindowsNewestFirst())
        UnloadDocumentWindow(*doc);
}

void MaximizeActiveDocument()
{
    if (App().gDocCount <= 0)
        return;
    frmTavDocument *doc = ActiveDocument();
    if (!doc)
        return;
    // Inside the main window it is the sub-window that has to be maximised, as the document is
    // only its content.
    QWidget *window = SubWindowOf(*doc) ? static_cast<QWidget *>(SubWindowOf(*doc)) : doc;
    if (!window->isMaximized())
        window->showMaximized();
}

// ---- Warnings and printer setup -------------------------------------------------------------

void ShowDocumentWarning(int Kind)
{
    // Any Kind other than 2 gives the document limit text.
    const QStringView entry = Kind == 2 ? u"FileListFullWarning" : u"DocumentLimitWarning";
    Utility().ShowMessage(ApplicationTitle(), Texts().Text(entry), vbExclamation);
}

void ShowPrinterSetup(CommonDialog &Dialog)
{
    Dialog.Flags = 100; // print setup, print to file, no selection
    Dialog.DialogTitle = Texts().Text(u"PrinterSetupTitle");
    EditorWindow *editor = TheEditor();
    Dialogs().ShowPrinterSetup(Dialog, editor ? &editor->Frame() : nullptr);
}

void InstallDocumentCommands()
{
    // Only empty entries are filled, so a command put there earlier is kept and calling this again
    // changes nothing.
    DocumentServices &services = Services();
    if (!services.SaveDocument)
        services.SaveDocument = &SaveDocument;
    if (!services.SaveDocumentAs)
        services.SaveDocumentAs = &SaveDocumentAs;
    if (!services.SaveDocumentAsTemplate)
        services.SaveDocumentAsTemplate = &SaveDocumentAsTemplate;
}

} // namespace tav
