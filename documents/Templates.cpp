/*
 * Starts documents from template files and saves documents as templates. Both commands fill in a
 * common dialog, normally the editor window's shared one, and act on the name it returns. Loading
 * reads and decodes the file, puts its text into the given document and then resets the undo
 * state; saving goes through the ordinary document write with a shared flag raised around it.
 */
#include "documents/Templates.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/DocumentServices.h"
#include "documents/FileProgress.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QGuiApplication>
#include <QMainWindow>

namespace tav {

bool LoadTemplateIntoDocument(const QString &Path, frmTavDocument &Doc)
{
    const QString path = AbsoluteFilePath(Path);
    const HourglassPointer hourglass;
    const FileRead read = ReadFileBytes(path);
    if (!read.ok) {
        // The wait pointer is taken off so that the message box shows a normal one, and put back
        // afterwards so that Qt's stack of override cursors is as deep as before when the
        // hourglass object ends.
        QGuiApplication::restoreOverrideCursor();
        QString text = path + QStringLiteral(".\n") + Texts().Text(u"FileCannotBeRead");
        if (!read.reason.isEmpty())
            text += u'\n' + read.reason;
        Utility().ShowMessage(ApplicationTitle(), text, vbExclamation);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ResetProgress();
        return false;
    }
    const FileText file = DecodeFileBytes(read.bytes);
    if (file.convertedToDos)
        SetProgressCaption(Texts().Text(u"OpeningConversionCaption", {path}));
    // the new text marks the document changed: its first save asks for a name
    PutFileText(Doc, file);
    ResetProgress();
    // The flag is only ever raised here: "PAGE.TTP" sets it, while another extension leaves it as
    // it was.
    if (Utility().ExtensionOf(path).toLower() == u".ttp")
        Doc.IsTemplate = true;
    // This has to follow PutFileText, so that the load itself is not left as a change to undo or
    // redo.
    Doc.UndoValue = CommandCode::Nothing;
    UpdateCommandStates();
    SetUndoRedoFlags(Doc, false, false);
    RefreshUndoRedoCommands(Doc);
    return true;
}

// The caller's own dialog is the fallback when there is no editor window or it has no dialog
// control; the result may refer to it, so it must outlive the use. The shared dialog keeps its
// fields between uses, which is why callers set every field they depend on and clear FileName.
static CommonDialog &SharedDialog(CommonDialog &local)
{
    EditorWindow *editor = TheEditor();
    return editor && editor->CommonDialogControl() ? *editor->CommonDialogControl() : local;
}

static QWidget *DialogOwner()
{
    EditorWindow *editor = TheEditor();
    return editor ? &editor->Frame() : nullptr;
}

void NewDocumentFromTemplate()
{
    if (!PrepareEmptyDocument())
        return;
    CommonDialog local;
    CommonDialog &dialog = SharedDialog(local);
    dialog.InitDir = App().settings.gTemplates;
    dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNPathMustExist | cdl::OFNFileMustExist;
    dialog.DialogTitle = Texts().Text(u"NewFromTemplateTitle");
    dialog.Filter = Texts().Text(u"TemplateFilter");
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    if (!Dialogs().ShowOpen(dialog, DialogOwner()) || dialog.FileName.isEmpty())
        return;
    if (frmTavDocument *doc = ActiveDocument())
        LoadTemplateIntoDocument(dialog.FileName, *doc);
}

bool SaveDocumentAsTemplate(frmTavDocument &Doc)
{
    CommonDialog local;
    CommonDialog &dialog = SharedDialog(local);
    dialog.InitDir = App().settings.gTemplates;
    dialog.Flags = cdl::OFNOverwritePrompt | cdl::OFNHideReadOnly | cdl::OFNPathMustExist;
    dialog.DialogTitle = Texts().Text(u"SaveAsTemplateTitle");
    dialog.Filter = Texts().Text(u"TemplateFilter");
    dialog.FilterIndex = 1;
    dialog.FileName.clear();
    // A name made only of blanks counts as a cancelled dialog.
    if (!Dialogs().ShowSave(dialog, DialogOwner()) || dialog.FileName.trimmed().isEmpty())
        return false;
    DocumentFilesState &files = Files();
    files.gSaveAsTemplate = true;
    const bool written = WriteDocumentFile(dialog.FileName, Doc);
    // Lowered whether or not the write succeeded, so that a later ordinary save does not find it
    // raised.
    files.gSaveAsTemplate = false;
    Doc.IsTemplate = true;
    return written;
}

} // namespace tav
