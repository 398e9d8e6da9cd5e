#pragma once

#include <QList>
#include <QString>

namespace tav {

namespace db {
class Database;
}
class frmDfmDatabase;
class frmTavDocument;

// One row of the data-form field list: a control of the form (a field of the chosen table),
// or its submit or reset button. Every column is text, as the dialog's boxes left it.
struct DataFormFieldRow
{
    QString Name;  // the control's name
    QString Text;  // the label written before the control
    QString Size;  // of an input; the visible lines of a drop-down list
    QString Cols;  // of a text area
    QString Rows;  // of a text area
    QString Type;  // "text", "password", "textarea", "option", "radio", "checkbox", "submit"...
    QString Value; // the default value, or a button's caption
    QString ErrorMessage;
    QString SourceTable; // the related table of a relation row
    QString SourceField; // the related field
};

// The three attributes of the form tag, each empty or " name=" followed by the quoted value.
struct DataFormAttributes
{
    QString HAction;
    QString HMethod;
    QString HEncType;
};

// The entry form of the rows, in their order, ending with "</form>" and no line break. The
// relation rows ("option", "radio", "checkbox") give one choice per record of their related
// table, read from database; without a database, or when their table cannot be read or has
// no record, they give nothing.
QString BuildDataForm(const QList<DataFormFieldRow> &rows, const DataFormAttributes &attributes,
                      db::Database *database);

// Puts the form in place of the document's selection as one change (undo code 12: Undo
// brings the page and its selection back, Repeat is not offered). Without a document nothing
// happens; a read-only page is refused with the beep. True when the form went in.
bool InsertDataForm(frmTavDocument *document, const QString &form);

// Build: the form of the dialog's rows and attributes, from the open database, into the
// active document.
void InsertDataFormAtCursor(const frmDfmDatabase &dialog);

} // namespace tav
