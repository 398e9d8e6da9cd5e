/*
 * Runs the dialog that turns the open database table into HTML, inside the active document or as a
 * page of its own. ShowTablePageDialog loops: when the dialog ends with BuildRequested,
 * RunTablePageBuild does the work and the dialog is run again, until it ends with another result.
 * Recordset and database come from the shared Connection, which is closed after the loop. An
 * insertion into an existing document is completed for undo after the dialog's next run, through
 * PendingUndo.
 */
#include "database/TablePageTool.h"

#include "database/DatabaseConnection.h"
#include "database/TablePageWriter.h"
#include "database/frmDbcDataBase.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/UZUrlBdr.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

namespace tav {

namespace {

QPointer<frmDbcDataBase> &Shown()
{
    // The QPointer becomes null by itself when the dialog is destroyed, so no dangling pointer is
    // left here.
    static QPointer<frmDbcDataBase> dialog;
    return dialog;
}

frmTavDocument *ActiveDocumentWindow()
{
    EditorWindow *editor = TheEditor();
    QWidget *active = editor ? editor->ActiveForm() : nullptr;
    return IsDocumentWindow(active) ? static_cast<frmTavDocument *>(active) : nullptr;
}

void CompletePendingUndo(frmDbcDataBase &dialog)
{
    frmTavDocument *document = dialog.PendingUndo;
    // Cleared at once so that an insertion is completed a single time, although this runs after
    // each exec.
    dialog.PendingUndo = nullptr;
    if (!document)
        return;
    document->UndoValue = CommandCode::DatabaseTable;
    SetUndoRedoFlags(*document, true, false);
    RefreshUndoRedoCommands(*document);
}

} // namespace

void InsertRecordsetTable(frmDbcDataBase &dialog, QPlainTextEdit &textBox)
{
    HourglassPointer hourglass;
    db::Recordset *recordset = Connection().gRecordset.get();
    if (!recordset)
        return; // no table is open: no row loop
    ReportIncompleteTable(WriteRecordsetTable(
        textBox, *recordset, dialog.MarkedFields(),
        DialogTableLayout(dialog.Attributes, dialog.PicTable->CTableCaption->text())));
}

void InsertTablePageInNewDocument(frmDbcDataBase &dialog)
{
    HourglassPointer hourglass;
    if (!PrepareEmptyDocument())
        return;
    frmTavDocument *document = ActiveDocumentWindow();
    db::Recordset *recordset = Connection().gRecordset.get();
    if (!document || !recordset)
        return;
    const CurrentProject &project = App().project;
    // a page of a project needs its file: ask for it when it was never given (the caret was
    // out of reach from the start)
    if (project.gProjectOpen && dialog.HDataFilename.isEmpty()) {
        // The name has to be settled before the head is built, because the style sheet link is
        // made relative to it. If it is still empty afterwards, the page is built but not written.
        dialog.UZUrlBdr1.Language = App().gLangue;
        dialog.UZUrlBdr1.NewFileInProject(project.gProjectLocalFolder, 0);
    }
    PageHead head;
    head.title = dialog.CDocumentTitle->text();
    if (project.gProjectOpen) {
        if (!project.gProjectExternalStyle.isEmpty())
            head.styleSheetLink =
                UZUrlBdr::RelativeUrl(dialog.HDataFilename, project.gProjectExternalStyle);
        head.internalStyle = project.gProjectInternalStyle;
    }
    const PageTableAttributes &a = dialog.Attributes;
    head.bodyAttributes =
        a.HBackground + a.HWatermark + a.HBGColor + a.HTColor + a.HLColor + a.HVLColor + a.HALColor;
    const bool whole = ReportIncompleteTable(
        WriteTablePage(*document->Texte, head, *recordset, dialog.MarkedFields(),
                       DialogTableLayout(a, dialog.PicTable->CTableCaption->text()), false));

    // Leaves before the reset below, so without a project the dialog keeps its title and
    // background for another page.
    if (!project.gProjectOpen)
        return; // the page stays in its new, untitled document
    // a page cut short stays unsaved, never written over the project's file as if whole
    if (whole && !dialog.HDataFilename.isEmpty()) {
        WriteDocumentFile(dialog.HDataFilename, *document);
        // The outcome of the write is read from the shared gFileError; with 1 the document is not
        // taken through the opening steps for that file.
        if (Files().gFileError != 1)
            FinishOpeningRoad(*document, dialog.HDataFilename);
    }
    // whether or not it was written, the dialog is ready for its next use
    dialog.CCursor->setEnabled(true);
    dialog.CCursor->setChecked(true);
    dialog.CDocumentTitle->clear();
    dialog.CBackGround->clear();
    dialog.SetDbNewDoc(0);
}

void RunTablePageBuild(frmDbcDataBase &dialog)
{
    if (dialog.CCursor->isChecked()) {
        frmTavDocument *document = ActiveDocumentWindow();
        // a read-only page takes no table, whatever the text box itself would allow
        if (!document || document->Texte->Locked())
            return;
        // The snapshot has to precede the insertion, or undo would lead back to a text that
        // already holds the table. PendingUndo then hands the document to CompletePendingUndo for
        // the remaining undo state.
        TakeUndoSnapshot(*document);
        InsertRecordsetTable(dialog, *document->Texte);
        dialog.PendingUndo = document;
        return;
    }
    InsertTablePageInNewDocument(dialog);
}

void ShowTablePageDialog(std::unique_ptr<frmDbcDataBase> prepared)
{
    DatabaseConnection &c = Connection();
    EditorWindow *editor = TheEditor();
    // Takes over a prepared dialog or makes one; either way this function owns it and it is
    // destroyed on return.
    std::unique_ptr<frmDbcDataBase> dialog =
        prepared ? std::move(prepared)
                 : std::make_unique<frmDbcDataBase>(editor ? &editor->Frame() : nullptr);
    Shown() = dialog.get();
    dialog->CDataBase->setText(c.gDatabase ? c.gDatabase->Name() : QString());
    // A prepared dialog may already carry entries, so both lists are emptied before they are
    // filled from the open database.
    dialog->CTables->clear();
    dialog->CFields->clear();
    if (c.gDatabase)
        dialog->FillTablesList(*c.gDatabase);
    const bool cursor = App().gDocCount > 0;
    dialog->CCursor->setEnabled(cursor);
    if (cursor)
        dialog->CCursor->setChecked(true);
    else
        dialog->CNewDocument->setChecked(true);
    if (App().project.gProjectOpen) {
        dialog->Frame2->setEnabled(true);
        dialog->Frame3->setEnabled(true);
    }
    for (;;) {
        const int result = dialog->exec();
        // Stands before the break so that the last insertion is also completed when the user
        // closes the dialog.
        CompletePendingUndo(*dialog);
        if (result != frmDbcDataBase::BuildRequested)
            break;
        RunTablePageBuild(*dialog);
    }
    Shown() = nullptr;
    c.Close();
}

// Lends the pointer without ownership; it is null before the dialog is first shown and after its
// loop has ended.
frmDbcDataBase *ShownTablePageDialog()
{
    return Shown();
}

} // namespace tav
