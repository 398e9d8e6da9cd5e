#pragma once

class QWidget;

namespace tav {

class TextBox;
class frmTavDocument;
struct CommonDialog;

// The Edit menu's own commands on a document. Paste, cut and delete record themselves as the
// document's last change (codes 7, 1 and 3); copy and select all leave the record alone. A
// clipboard that cannot be emptied or opened asks Retry or Cancel; Retry does the failing step
// again, Cancel ends the command with what was done before it.
void PasteFromClipboard(frmTavDocument &document);
void CopyToClipboard(frmTavDocument &document);
void CutToClipboard(frmTavDocument &document);
void DeleteSelection(frmTavDocument &document);
void SelectAllText(frmTavDocument &document);

// The font dialog: the chosen font becomes the editor font of every document (name, size,
// bold, italic), the font name of every other window, of the engines and of the built-in viewer.
// Cancelled: nothing changes.
void ChooseEditorFont();

// Prints the selection of the text box (the whole text without one) on the dialogs' printer,
// one job per copy. Without noDialog the print dialog asks first (a cancel prints nothing);
// with it one copy is printed at once.
void PrintDocumentText(TextBox &textBox, CommonDialog &dialog, bool noDialog = false);
// How many jobs the last PrintDocumentText sent.
int LastPrintJobCount();

// Empties the main window's list of field names.
void ClearEditorItemList();

} // namespace tav
