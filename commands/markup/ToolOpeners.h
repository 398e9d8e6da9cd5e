#pragma once

namespace tav {

// The script pad on the active document's selection, in the line ends of the project's pages
// when a project is open, else of the saved pages. Nothing without a document.
void OpenScriptPad();
// The HTML engine's picker of the HTML characters; the chosen entity goes in at the caret of
// the active document. Nothing without a document.
void InsertHtmlCharacters();

} // namespace tav
