/*
 * Finds the engine and the page that the markup commands work on, and carries the selected text to
 * the engine. Nothing is cached: each call asks the editor again, so the result follows the active
 * window.
 */
#include "commands/markup/MarkupEngine.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"

namespace tav {

HtmlEngine *TheHtmlEngine()
{
    EditorWindow *editor = TheEditor();
    return editor ? editor->HtmlEngineControl() : nullptr;
}

TextBox *ActiveTexte()
{
    EditorWindow *editor = TheEditor();
    // The cast gives null for a window of another class as well as for no window.
    auto *document = editor ? qobject_cast<frmTavDocument *>(editor->ActiveForm()) : nullptr;
    return document ? document->Texte : nullptr;
}

std::optional<QString> SelectionArgument()
{
    const TextBox *texte = ActiveTexte();
    const QString selected = texte ? texte->SelText() : QString();
    // spaces and line breaks alone are still a selection
    if (selected.isEmpty())
        return std::nullopt;
    return selected;
}

void GiveFocusToTexte()
{
    if (TextBox *texte = ActiveTexte())
        texte->setFocus();
}

void SetDefaultFolder(HtmlEngine &engine, FolderSetting folder)
{
    if (folder)
        engine.setDefaultFolder(App().settings.*folder);
}

void RunMarkupOnSelection(void (HtmlEngine::*operation)(const HtmlEngine::OptionalText &),
                          FolderSetting folder)
{
    // The selection is read inside the lambda, so only after RunMarkup has found an engine and a
    // page.
    RunMarkup([operation](HtmlEngine &engine) { (engine.*operation)(SelectionArgument()); },
              folder);
}

} // namespace tav
