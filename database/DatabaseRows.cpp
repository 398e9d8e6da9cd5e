/*
 * Fills the list of a database's tables and keeps the choice of one table in it.
 * FillDatabaseTablesList writes name, field count and record count into columns 0, 1 and 2;
 * ChooseTableRow later reads columns 0 and 1 to decide whether, and for which table, to ask for
 * fields. The choice is a mark stored on the row, apart from the widget's own selection, and
 * SetMarkedRow keeps that mark and the dimmed colour in step.
 */
#include "database/DatabaseRows.h"

#include "database/DatabaseEngine.h"

#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>

namespace tav {

namespace {

// Qt::UserRole itself stays free for other data on the row.
constexpr int kMarkedRole = Qt::UserRole + 1;

} // namespace

bool IsMarkedRow(const QTreeWidgetItem *row)
{
    return row && row->data(0, kMarkedRole).toBool();
}

void SetMarkedRow(QTreeWidgetItem *row, bool marked)
{
    if (!row)
        return;
    row->setData(0, kMarkedRole, marked);
    const QBrush dimmed = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    // An empty brush removes the colour override, so an unmarked row returns to the normal text
    // colour.
    for (int c = 0; c < row->columnCount(); ++c)
        row->setForeground(c, marked ? dimmed : QBrush());
}

bool IsPlainLeftPress(const QMouseEvent &press)
{
    // Other modifiers, such as Meta or the keypad flag, are masked out and do not prevent a match.
    const Qt::KeyboardModifiers held =
        press.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return press.button() == Qt::LeftButton && held == Qt::NoModifier;
}

void ChooseTableRow(QTreeWidget &tables, QTreeWidgetItem &row,
                    const std::function<void()> &freeFields,
                    const std::function<void(const QString &table)> &fillFields)
{
    const HourglassPointer hourglass;
    // A click on the marked row takes the choice back: the fields are freed and none are filled.
    if (IsMarkedRow(&row)) {
        SetMarkedRow(&row, false);
        freeFields();
        return;
    }
    // Dropping the marks first keeps at most one top-level row marked, provided that row belongs
    // to tables.
    for (int i = 0; i < tables.topLevelItemCount(); ++i)
        SetMarkedRow(tables.topLevelItem(i), false);
    SetMarkedRow(&row, true);
    freeFields();
    // Only the text "0" skips the filling; an empty column 1 means that the count could not be
    // read, and the fields are still asked for. The row is read after freeFields, so that callback
    // must not delete it.
    if (row.text(1) != u"0")
        fillFields(row.text(0));
}

QString FieldTypeName(int type)
{
    static const std::pair<int, const char16_t *> names[] = {
        {db::dbBoolean, u"DbTypeBoolean"},   {db::dbByte, u"DbTypeByte"},
        {db::dbInteger, u"DbTypeInteger"},   {db::dbLong, u"DbTypeLong"},
        {db::dbCurrency, u"DbTypeCurrency"}, {db::dbSingle, u"DbTypeSingle"},
        {db::dbDouble, u"DbTypeDouble"},     {db::dbDate, u"DbTypeDate"},
        {db::dbMemo, u"DbTypeMemo"}};
    for (const auto &[code, entry] : names) {
        if (code == type)
            return Texts().Text(entry);
    }
    // Both dbText (10) and dbLongBinary (11) are absent from the table above and end here.
    return Texts().Text(u"DbTypeText"); // text, and any other kind
}

void FillDatabaseTablesList(QTreeWidget &list, db::Database &database)
{
    HourglassPointer hourglass;
    list.clear();
    QList<db::TableDef> tables;
    // A failure to list the tables leaves the list empty, without a message.
    try {
        tables = database.TableDefs();
    } catch (const db::DatabaseError &) {
    }
    for (const db::TableDef &table : std::as_const(tables)) {
        if (table.Attributes != 0)
            continue;
        // Stays empty when the table cannot be opened or its fields read, which keeps that case
        // apart from a count of 0.
        QString fields;
        try {
            std::unique_ptr<db::Recordset> recordset = database.OpenRecordset(table.Name);
            fields = QString::number(qint16(recordset->Fields().size()));
            recordset->Close();
        } catch (const db::DatabaseError &e) {
            // A locked or missing table is reported and left out of the list, and the loop goes on
            // with the next one.
            if (e.Number() == db::err::TableExclusive) {
                Utility().ShowMessage(ApplicationTitle(),
                                      table.Name + QStringLiteral(".\n") +
                                          Texts().Text(u"DbTableLockedText"),
                                      vbExclamation);
                continue;
            }
            if (e.Number() == db::err::ObjectNotFound) {
                Utility().ShowMessage(ApplicationTitle(),
                                      table.Name + QStringLiteral(".\n") +
                                          Texts().Text(u"DbTableNotFoundText"),
                                      vbCritical);
                continue;
            }
            if (e.Number() == db::err::NotADatabase) // a damaged table file: said, and listed
                Utility().ShowMessage(ApplicationTitle(),
                                      table.Name + QStringLiteral(".\n") +
                                          Texts().Text(u"DbDamagedText"),
                                      vbExclamation);
            // another failure: the row stays, with the counts that could be read
        }
        auto *row = new QTreeWidgetItem(&list, {table.Name, fields});
        // A RecordCount of -1 leaves column 2 blank, while an empty table shows 0.
        if (table.RecordCount >= 0)
            row->setText(2, QString::number(table.RecordCount));
        row->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        row->setTextAlignment(1, Qt::AlignRight);
        row->setTextAlignment(2, Qt::AlignRight);
    }
}

} // namespace tav
