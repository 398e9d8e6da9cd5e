// The two lists of the data-form dialog, filled from the open database.
#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/frmDfmDatabase.h"

#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QTreeWidget>

namespace tav {

namespace {

// The input type a field starts with.
QString FieldInputType(const db::Field &field, bool related)
{
    // A related field gives "option" whatever its own type, so this test comes before the switch:
    // a dbLong foreign key becomes "option", not "int".
    if (related)
        return QStringLiteral("option");
    switch (field.Type) {
    case db::dbMemo:
        return QStringLiteral("textarea");
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
        return QStringLiteral("int");
    case db::dbCurrency:
    case db::dbSingle:
    case db::dbDouble:
        return QStringLiteral("float");
    case db::dbLongBinary:
        return QStringLiteral("file");
    case db::dbDate:
        return QStringLiteral("date");
    // Types without a case of their own, dbBoolean among them, start as plain text inputs.
    default:
        return QStringLiteral("text");
    }
}

// name and caption are keys looked up through Texts(), so they follow the interface language; type
// is stored as it stands, because it is the input type of the row and not a text to show.
void AddButtonRow(frmDfmDatabase &dialog, QStringView name, QStringView caption,
                  const QString &type)
{
    // Passing the tree as parent appends the row at the end and gives the tree ownership of it.
    auto *row = new QTreeWidgetItem(dialog.CFields);
    row->setText(frmDfmDatabase::ColName, Texts().Text(name));
    row->setIcon(frmDfmDatabase::ColName, dialog.DataImage(frmDfmDatabase::PictureButton));
    row->setText(frmDfmDatabase::ColType, type);
    row->setText(frmDfmDatabase::ColValue, Texts().Text(caption));
}

} // namespace

void FillDataFormTablesList(frmDfmDatabase &dialog)
{
    HourglassPointer hourglass;
    DatabaseConnection &c = Connection();
    // Cleared before the checks below, so without an open database, or when the table definitions
    // cannot be read, the list ends empty instead of showing tables of an earlier database.
    dialog.CTables->clear();
    if (!c.gDatabase)
        return;
    QList<db::TableDef> tables;
    try {
        tables = c.gDatabase->TableDefs();
    } catch (const db::DatabaseError &) {
        return;
    }
    for (const db::TableDef &table : std::as_const(tables)) {
        // Only tables with no attribute bit at all are listed.
        if (table.Attributes != 0)
            continue;
        // The try block sits inside the loop, so a table that fails costs only its own entry and
        // the rest are still listed.
        try {
            // The table is opened just to count its fields. This comes before the row is made, so
            // a table that cannot be opened gets no row.
            c.gRecordset = c.gDatabase->OpenRecordset(table.Name);
            auto *row = new QTreeWidgetItem(dialog.CTables);
            row->setText(0, table.Name);
            row->setIcon(0, dialog.DataImage(frmDfmDatabase::PictureTable));
            row->setText(1, QString::number(c.gRecordset->Fields().size()));
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            c.gRecordset->Close();
            c.gRecordset.reset();
        } catch (const db::DatabaseError &e) {
            // The shared recordset is dropped here too, since the failing call may have come after
            // the open.
            c.gRecordset.reset();
            // Two failures are reported with the table's name; any other error number passes
            // without a message and the loop goes on.
            if (e.Number() == db::err::TableExclusive)
                Utility().ShowMessage(ApplicationTitle(),
                                      table.Name + QStringLiteral(".\n") +
                                          Texts().Text(u"DfmTableLockedText"),
                                      vbExclamation);
            else if (e.Number() == db::err::ObjectNotFound)
                Utility().ShowMessage(ApplicationTitle(),
                                      table.Name + QStringLiteral(".\n") +
                                          Texts().Text(u"DfmTableMissingText"),
                                      vbCritical);
        }
    }
}

// Makes one row per field in the recordset's order, then the two buttons. Engine errors are not
// caught here and reach the caller.
void FillDataFormFieldsList(frmDfmDatabase &dialog, const QString &table)
{
    HourglassPointer hourglass;
    DatabaseConnection &c = Connection();
    if (!c.gDatabase)
        return;
    // Opened before the list is cleared: if the open throws, the rows shown so far stay.
    c.gRecordset = c.gDatabase->OpenRecordset(table);
    dialog.CFields->clear();
    const QList<db::Relation> relations = c.gDatabase->Relations();
    for (const db::Field &field : c.gRecordset->Fields()) {
        // An auto-increment field gets its value from the engine, so the form asks for none. The
        // bit is masked because other attributes may be set beside it.
        if (field.Attributes & db::dbAutoIncrField)
            continue;
        auto *row = new QTreeWidgetItem(dialog.CFields);
        row->setText(frmDfmDatabase::ColName, field.Name);
        row->setIcon(frmDfmDatabase::ColName, dialog.DataImage(frmDfmDatabase::PictureField));
        row->setText(frmDfmDatabase::ColText, field.Name);
        // A memo field starts as a text area, which is measured in columns and rows; the other
        // types take a single size.
        if (field.Type == db::dbMemo) {
            row->setText(frmDfmDatabase::ColCols, QStringLiteral("70"));
            row->setText(frmDfmDatabase::ColRows, QStringLiteral("10"));
        } else {
            row->setText(frmDfmDatabase::ColSize, QString::number(field.Size));
        }
        // the foreign field of a relation offers the related table's values; a later
        // relation overrides an earlier one
        bool related = false;
        for (const db::Relation &relation : relations) {
            if (relation.ForeignTable.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            for (const db::RelationField &pair : relation.Fields) {
                if (pair.ForeignName.compare(field.Name, Qt::CaseInsensitive) != 0)
                    continue;
                row->setText(frmDfmDatabase::ColSourceField, pair.Name);
                row->setText(frmDfmDatabase::ColSourceTable, relation.Table);
                related = true;
                // Leaves only the field pairs of this relation. The outer loop goes on, and that
                // is how a later relation can overwrite the source written here.
                break;
            }
        }
        row->setText(frmDfmDatabase::ColType, FieldInputType(field, related));
        // A date field's default is not taken over; its value column stays empty.
        if (field.Type != db::dbDate)
            row->setText(frmDfmDatabase::ColValue, field.DefaultValue);
        row->setText(frmDfmDatabase::ColError, field.ValidationText);
    }
    c.gRecordset->Close();
    c.gRecordset.reset();
    // Added last because the form follows the order of the rows, so the buttons come below the
    // fields.
    AddButtonRow(dialog, u"DfmSubmitName", u"DfmSubmitCaption", QStringLiteral("submit"));
    AddButtonRow(dialog, u"DfmResetName", u"DfmResetCaption", QStringLiteral("reset"));
}

} // namespace tav
