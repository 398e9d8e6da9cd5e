#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

class frmDbcDataBase;

// What a table definition file holds: the database and its connection, the table, the chosen
// fields, the look of the page and the layout of the table, each as the dialog shows it.
struct TableDefinition
{
    // [Database]
    QString Name;
    QString Table;
    QString Connect;
    // [Fields]
    QStringList Fields;
    // [Document]
    QString Title, BackgroundImage;
    int Watermark = 0;
    QString BackgroundColor, TextColor, LinkColor, VisitedLinkColor, ActiveLinkColor;
    // [Table]
    QString TableDataAlign, TableBorder, TableWidth;
    int TableNoFlow = 0;
    QString TableCaption, TableCaptionAlign;
    QString RowsAlign, RowsVAlign, RowsDp;
    int RowsNoWrap = 0;
    QString HeadersAlign, HeadersVAlign, HeadersDp;
    int HeadersNoWrap = 0;
    // [Odbc]: written only for an ODBC source, else every key is empty
    bool Odbc = false;
    QString ODBCDatabase, ODBCDatasource, ODBCUserName, ODBCPassword;
    int LoginTimeout = 20, QueryTimeout = 5;
};

// The dialog's current state, with the ODBC values of the current connection.
TableDefinition DefinitionOf(const frmDbcDataBase &dialog);

// The file's text: the sections Database, Fields, Document, Table and Odbc with every key in
// their order, CR LF line ends, UTF-8; the password in its protected form.
QByteArray TableDefinitionText(const TableDefinition &definition);
// Writes the definition to a new file that then replaces the file at path, so a failed save
// leaves the old definition whole. A definition without a table or a field is refused, and a
// failure is reported with the path; true when the file was written.
bool SaveTableDefinitionFile(const QString &path, const TableDefinition &definition);

// The value of the key in the section of the definition file in use (gDefinitionFile), or the
// default when the file or the key is missing. Values are read whole.
QString ReadDefinitionValue(const QString &key, const QString &defaultValue,
                            const QString &section);

// The page's look and the table's layout as a definition gives them: the title, and the
// attribute strings (each empty or one attribute beginning with a blank).
struct DefinitionLayout
{
    QString gDefTitle, gDefBackground, gDefWatermark, gDefBGColor, gDefTColor, gDefLColor,
        gDefVLColor, gDefALColor;
    QString gDefTableAlign, gDefTableBorder, gDefTableWidth, gDefNoFlow, gDefCaption,
        gDefCaptionAlign, gDefRowAlign, gDefRowVAlign, gDefRowDp, gDefRowNoWrap, gDefHeaderAlign,
        gDefHeaderVAlign, gDefHeaderDp, gDefHeaderNoWrap;
};
// Reads sections Document and Table; throws db::DatabaseError when the Watermark value is not
// a 16-bit number.
DefinitionLayout ReadDefinitionLayout();

// The definition check against the open database: opens the definition's table and collects
// the fields it names that the table has. False, after its message, when the definition does
// not fit (gDefinitionMode then stays 1); a definition naming no table is refused too.
bool CheckTableDefinition();
// The page rebuilt in an empty document from the checked definition, not saved; false when
// no empty document could be had.
bool BuildPageFromDefinition();

// The ODBC password as the definition keeps it: protected for the current user, so that only
// this user's account reads it back. A value without the protected form's prefix is taken as
// the password itself; a protected value that this account cannot turn back (another user's,
// or damaged) gives no password at all: the password is unknown, which is not an empty one.
QString ProtectSecret(const QString &secret);
std::optional<QString> UnprotectSecret(const QString &stored);

} // namespace tav
