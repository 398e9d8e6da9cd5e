#pragma once

#include "database/DatabaseDocumentProperties.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QPlainTextEdit;

namespace tav {

class frmTavDocument;

namespace db {
class Recordset;
}

// The look of a generated table as its writer takes it: the attribute strings of the table,
// caption, row and header cell start tags, the caption text, and where the empty lines go.
struct TableLayout
{
    QString table;   // after "<table cellpadding=5"
    QString caption; // written as it stands; empty: no caption line
    QString captionAlign;
    QString row;    // every row start tag, the header row's included
    QString header; // every header cell
    // A page rebuilt from a definition: an empty line after the table tag, the caption and
    // every data row.
    bool definitionSpacing = false;
};

// The table layout of the table-page dialog's attribute strings.
TableLayout DialogTableLayout(const PageTableAttributes &a, const QString &caption);

// A value as a cell shows it: empty for Null, numbers in decimal, dates and currency in the
// user's regional form, Yes/No as the interface language's words for true and false, text
// as it is; a URL becomes a link to itself in the top frame (a quote in the address is
// written "&quot;", so the address cannot leave its attribute).
QString CellText(const QVariant &value, int fieldType);

// How the records came: all of them, or the rows written before the data source failed (a
// server that went away mid-read) and the source's own message.
struct TableWriteResult
{
    bool Complete = true;
    qint64 Rows = 0;
    QString Failure; // the driver's message when not complete
};

// Writes the HTML table of the recordset's chosen fields at the caret, replacing the
// selection: the head, the header row, the records by pieces of bounded length (the records
// are never held together), and "</table>". The columns are the chosen fields in the recordset's
// order; the first chosen name orders the records where the table has such an index. A
// recordset that cannot be read any more ends the rows after the last whole one, and the
// result says so. OLE object fields are never written. The text changes as one edit.
TableWriteResult WriteRecordsetTable(QPlainTextEdit &textBox, db::Recordset &recordset,
                                     const QStringList &chosenFields, const TableLayout &layout);

// Tells the user that the table just written is incomplete, how many rows it holds and why;
// nothing for a complete one. True when the table is complete.
bool ReportIncompleteTable(const TableWriteResult &result);

// The footer of a generated page, after the table: the remark and, when the settings put the
// author into pages, the rule and the signature block, then the end of the body and page.
// The dialog's page writes the remark before the rule and always; a page rebuilt from a
// definition writes it after the rule, only with the signature.
QString PageFooter(bool definitionForm);

// The head of a new table page up to and with the body's start tag, from the title on:
// title, META lines, the project's style-sheet link and style text (only given them), the end
// of the head and the body start tag with its attributes.
struct PageHead
{
    QString title;
    QString styleSheetLink; // the address of the project's style sheet, or empty
    QString internalStyle;
    QString bodyAttributes;
};
void WritePageHead(QPlainTextEdit &textBox, const PageHead &head);

// A whole new page in the empty document: head, the table, the footer; the caret is left
// between the table and the footer.
TableWriteResult WriteTablePage(QPlainTextEdit &textBox, const PageHead &head,
                                db::Recordset &recordset, const QStringList &chosenFields,
                                const TableLayout &layout, bool definitionForm);

} // namespace tav
