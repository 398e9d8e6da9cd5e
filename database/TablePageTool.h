#pragma once

#include <memory>

class QPlainTextEdit;

namespace tav {

class frmDbcDataBase;

// The table at the caret of the text from the dialog's marked fields and attribute strings,
// in place of the selection; it takes no undo snapshot and stores no code.
void InsertRecordsetTable(frmDbcDataBase &dialog, QPlainTextEdit &textBox);
// A whole page in an empty document; while a project is open it is saved to the dialog's new
// file, and the dialog is turned back to the caret with an empty title and background.
void InsertTablePageInNewDocument(frmDbcDataBase &dialog);
// What Build does once the dialog is hidden: the table at the caret of the active document
// (its undo snapshot first; the code is stored when the dialog's next showing ends) or the
// new page.
void RunTablePageBuild(frmDbcDataBase &dialog);

// The table-page dialog for the open database: filled, then shown modally over the main window
// until it is closed, building each time Build ends a showing; closing closes the connection.
// A dialog made earlier (a project's new page asked first) is used and released.
void ShowTablePageDialog(std::unique_ptr<frmDbcDataBase> prepared);
// The dialog while it is shown, else null.
frmDbcDataBase *ShownTablePageDialog();

} // namespace tav
