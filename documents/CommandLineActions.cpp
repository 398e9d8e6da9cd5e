/*
 * Gives the command line a set of callbacks onto the documents; those that work on a document look
 * it up when they run, not when the set is built, so a step acts on whatever document the earlier
 * steps left active.
 */
#include "documents/CommandLineActions.h"

#include "core/EditorWindow.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentServices.h"
#include "documents/EditCommands.h"
#include "documents/Templates.h"
#include "documents/TextServices.h"
#include "documents/frmTavDocument.h"
#include "platform/CommonDialogs.h"

namespace tav {

CommandLineActions DocumentCommandLineActions()
{
    CommandLineActions actions;
    actions.NewDocument = [] { NewDocument(); };
    actions.UpdateDocumentCountStates = [] { UpdateDocumentCountStates(); };
    actions.LoadCommandLineFile = [](const QString &fileName) {
        frmTavDocument *doc = ActiveDocument();
        // Without an active document this reports false and does not try to read the file.
        return doc && LoadCommandLineFile(fileName, *doc);
    };
    actions.LoadTemplateIntoDocument = [](const QString &fileName) {
        if (frmTavDocument *doc = ActiveDocument())
            LoadTemplateIntoDocument(fileName, *doc);
    };
    actions.PrintDocumentText = [] {
        frmTavDocument *doc = ActiveDocument();
        EditorWindow *editor = TheEditor();
        CommonDialog *dialog = editor ? editor->CommonDialogControl() : nullptr;
        // Without an editor window the dialog is null, so the step prints nothing, just as without
        // an active document.
        if (doc && dialog)
            PrintDocumentText(*doc->Texte, *dialog, true);
    };
    actions.StripAllTags = [] {
        if (frmTavDocument *doc = ActiveDocument())
            StripAllTags(*doc, true);
    };
    return actions;
}

} // namespace tav
