/*
 * Opens two tools on the active document: the script pad, which is set up here step by step, and
 * the engine's character picker, which goes through RunMarkup.
 */
#include "commands/markup/ToolOpeners.h"

#include "commands/markup/MarkupEngine.h"
#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/ScriptPadEngine.h"

namespace tav {

void OpenScriptPad()
{
    frmTavDocument *document = ActiveDocument();
    ScriptPadEngine *pad = TheEditor() ? TheEditor()->ScriptPadControl() : nullptr;
    if (!document || !pad)
        return;
    const AppState &app = App();
    // Platform, folder and target text box are all handed over before the pad is shown.
    pad->setTargetPlatform(app.project.gProjectOpen ? app.project.gProjectServerPlatform
                                                    : app.settings.gSaveFormat);
    pad->setDefaultFolder(app.settings.gHtmlFiles);
    pad->setTargetTextBox(document->Texte);
    pad->ShowScriptPad(pad->SelectedText());
    document->Texte->setFocus();
}

void InsertHtmlCharacters()
{
    RunMarkup(&HtmlEngine::HtmlCharacters);
}

} // namespace tav
