#pragma once

#include "database/DatabaseDocumentProperties.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tav {

class frmTavDocument;

namespace db {
class Database;
}

// One field of the chosen table as the connector pages use it.
struct IdcField
{
    QString Name;
    int Type = 10; // the engine's type code
    QString Size;  // decimal text
    QString DefaultValue;
    bool Required = false;
    QString SourceTable; // the table a relation takes the field's values from, or empty
    QString SourceField;
};

// The three files of a connector page set. The template and the query file lie side by side
// in the script folder, named after the front page.
struct IdcFileSet
{
    QString myIISHtmFile; // the front page
    QString myIISHtxFile; // the template
    QString myIISIdcFile; // the query file
};

// What the connector dialog gathered for one build.
struct IdcBuild
{
    int Kind = 0; // 0 dynamic display, 1 query and display, 2 input data
    QString Title;
    QString Caption;
    QString TableName;
    QList<IdcField> Fields;       // the chosen fields, in list order
    QList<IdcField> SearchFields; // the query form's fields, in the order they were added
    PageTableAttributes H;
    QString Datasource;
    QString UserName;
    QString Password;
    IdcFileSet Files;
    // Where the lookup lists of related fields are read; none gives no lookup list.
    db::Database *Database = nullptr;
};

// ---- The blocks the three kinds share (each line without its line end) ---------------------
QStringList IdcTemplateHead(const IdcBuild &build);
// ruleLine opens the signature block.
QStringList IdcTemplateFoot(const QString &ruleLine);
QStringList IdcSignatureBlock(const QString &ruleLine);
QStringList IdcQueryFileHeader(const IdcBuild &build);
// "#IDC-..." naming the set.
QString IdcClosingComment(const IdcBuild &build);
// The table's start tag, its caption line (indent before "<caption"), a row's start tag and a
// cell's start tag ("th" or "td").
QString IdcTableLine(const PageTableAttributes &h);
QString IdcCaptionLine(const IdcBuild &build, const QString &indent);
QString IdcRowLine(const PageTableAttributes &h);
QString IdcCellStart(const PageTableAttributes &h, const QString &cell);
// A name in double quotes as the connector's SQL reads it: embedded quotes doubled.
QString IdcSqlName(const QString &name);
// True for the text and memo types, whose connector parameters default to a blank.
bool IdcIsTextType(int type);
// The form's control for a field: an input line, or a select list of the source table's
// values when the field has one that holds records; each line without its line end.
// inputAttributes gives the type's attributes after the name (the two kinds differ).
QStringList IdcFieldControl(const IdcBuild &build, const IdcField &field,
                            const std::function<QString(const IdcField &)> &inputAttributes);

// ---- Writing -----------------------------------------------------------------------------
// Writes the lines, each ended by CR LF, in Windows-1252 (the connector's code page); a
// character the code page lacks becomes a numeric reference in a page and refuses a query file.
// False after a message naming the file.
bool WriteIdcTextFile(const QString &path, const QStringList &lines, bool isPage);
// The front page's head at the document's caret: document type, title, meta lines, style,
// body.
void InsertIdcFrontPageHead(frmTavDocument &document, const IdcBuild &build);
// The form's action: the query file relative to the front page in a project, else its name.
QString IdcFormAction(const IdcBuild &build);
// Saves the front page to myIISHtmFile; true when written.
bool SaveIdcFrontPage(frmTavDocument &document, const IdcBuild &build);
// The template, the query file and, given a document, the front page (head and body), each
// checked, then the closing message. True when all were written.
bool WriteIdcSet(const IdcBuild &build, const QStringList &templateLines,
                 const QStringList &queryLines, frmTavDocument *frontPage,
                 const QString &frontPageBody);
// The completion message for the files written; when one failed, a warning that names what
// was written and says the set is incomplete. Tells where the password stands.
void ShowIdcClosingMessage(const IdcBuild &build, const QStringList &written, bool allWritten);

// ---- The kinds -----------------------------------------------------------------------------
// Each returns true when every file of its set was written. The front page of the query and
// input kinds is built in frontPage, an empty document made ready by the caller; without one
// it is skipped.
bool WriteIdcDynamicDisplayFiles(const IdcBuild &build);
bool WriteIdcSearchFiles(const IdcBuild &build, frmTavDocument *frontPage);
bool WriteIdcInsertFiles(const IdcBuild &build, frmTavDocument *frontPage);
// Runs the writer of build.Kind; any other kind writes nothing.
bool BuildIdcFiles(const IdcBuild &build, frmTavDocument *frontPage);
// Each line of the files holds one value: a name with a line break or another control
// character (or, for a field, a "%", which ends its parameter reference) would split its line
// or add one of its own. The first such name, else empty.
std::optional<QString> IdcNameTheFilesCannotHold(const IdcBuild &build);
// False, after a message naming it, when a name cannot be written; BuildIdcFiles asks first.
bool IdcFilesCanHoldNames(const IdcBuild &build);

// The lines of each kind's files, for the writers and their tests.
QStringList IdcDynamicDisplayTemplate(const IdcBuild &build);
QStringList IdcDynamicDisplayQuery(const IdcBuild &build);
// "+SELECT" with the chosen fields and "+FROM" with the table.
QStringList IdcSelectLines(const IdcBuild &build);
QStringList IdcSearchTemplate(const IdcBuild &build);
QStringList IdcSearchQuery(const IdcBuild &build);
// After the head; the last line is "</html>" without a line end.
QString IdcSearchFrontPageBody(const IdcBuild &build);
QStringList IdcInsertTemplate(const IdcBuild &build);
QStringList IdcInsertQuery(const IdcBuild &build);
QString IdcInsertFrontPageBody(const IdcBuild &build);

} // namespace tav
