#include "database/DataFormGeneration.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/FormTextarea.h"
#include "database/frmDfmDatabase.h"

#include "core/CommandCode.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace tav {

namespace {

const QString kTwoBlanks = QStringLiteral("  ");
const QString kFourBlanks = QStringLiteral("    ");

QString Q(const QString &text)
{
    return QuotedAttributeValue(text);
}

// The validation text as an attribute, or nothing.
QString ErrorAttribute(const QString &error)
{
    return error.isEmpty() ? QString() : QStringLiteral(" error=") + Q(error);
}

// The end of an input line: a line break in the page unless the input carries an error text.
QString EndingA(const QString &error)
{
    return error.isEmpty() ? QStringLiteral("><br>\n")
                           : ErrorAttribute(error) + QStringLiteral(">\n");
}

QString EndingB(const QString &error)
{
    return ErrorAttribute(error) + QStringLiteral(">\n");
}

// A value of a record as the form shows it: numbers and dates as the user writes them, an
// empty value as an empty text.
QString RecordValueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QLocale locale;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return locale.toString(value.toDouble());
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

QString InputLine(const DataFormFieldRow &row)
{
    return kTwoBlanks + row.Text + QStringLiteral("<input name=") + Q(row.Name) +
           QStringLiteral(" type=") + Q(row.Type) + QStringLiteral(" size=") + row.Size +
           QStringLiteral(" value=") + Q(row.Value) + EndingA(row.ErrorMessage);
}

QString TextareaLine(const DataFormFieldRow &row)
{
    return kTwoBlanks + row.Text +
           FormTextarea(row.Name, row.Cols, row.Rows, row.Value, row.ErrorMessage) +
           (row.ErrorMessage.isEmpty() ? QStringLiteral("<br>\n") : QStringLiteral("\n"));
}

QString ButtonLine(const DataFormFieldRow &row)
{
    return kTwoBlanks + QStringLiteral("<input name=") + Q(row.Name) + QStringLiteral(" type=") +
           Q(row.Type) + QStringLiteral(" value=") + Q(row.Value) + EndingB(row.ErrorMessage);
}

// One choice of a relation row: the record's value val, k its number from 1.
QString ChoiceLine(const DataFormFieldRow &row, const QString &val, qint64 k)
{
    const QString error = ErrorAttribute(row.ErrorMessage);
    if (row.Type == u"option")
        return kFourBlanks + QStringLiteral("<option value=") + Q(val) + error + u'>' + val + u'\n';
    if (row.Type == u"radio")
        return kTwoBlanks + QStringLiteral("<input name=") + Q(row.Name) +
               QStringLiteral(" type=") + Q(row.Type) + QStringLiteral(" value=") + Q(val) + error +
               u'>' + val + u'\n';
    // every check box has a name of its own: the row's name and the record's number
    return kTwoBlanks + QStringLiteral("<input name=") + Q(row.Name + u' ' + QString::number(k)) +
           QStringLiteral(" type=") + Q(row.Type) + QStringLiteral(" value=") + Q(val) + error +
           u'>' + val + QStringLiteral("<br>\n");
}

// A drop-down list, radio buttons or check boxes, one choice per record of the related
// table. A table that cannot be read, or has no record, gives nothing, not even the label.
QString RelationBlock(const DataFormFieldRow &row, db::Database *database)
{
    if (!database)
        return {};
    const bool select = row.Type == u"option";
    try {
        std::unique_ptr<db::Recordset> records = database->OpenRecordset(row.SourceTable);
        if (records->RecordCount() < 1) {
            records->Close();
            return {};
        }
        QString block = kTwoBlanks + row.Text + QStringLiteral("<br>\n");
        if (select)
            block += kTwoBlanks + QStringLiteral("<select name=") + Q(row.Name) +
                     QStringLiteral(" size=") + row.Size + QStringLiteral(">\n");
        const QList<db::Field> fields = records->Fields();
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].Name.compare(row.SourceField, Qt::CaseInsensitive) != 0)
                continue;
            for (qint64 k = 1; !records->Eof(); ++k) {
                block += ChoiceLine(row, RecordValueText(records->Value(i)), k);
                records->MoveNext();
            }
            break;
        }
        if (select)
            block += kTwoBlanks + QStringLiteral("</select><br>\n");
        records->Close();
        return block;
    } catch (const db::DatabaseError &) {
        return {};
    }
}

QString RowMarkup(const DataFormFieldRow &row, db::Database *database)
{
    const QString &type = row.Type;
    if (type == u"textarea")
        return TextareaLine(row);
    if (type == u"submit" || type == u"reset")
        return ButtonLine(row);
    if (type == u"option" || type == u"radio" || type == u"checkbox")
        return RelationBlock(row, database);
    // "text", "password" and every other type ("int", "float", "file", "date")
    return InputLine(row);
}

} // namespace

QString BuildDataForm(const QList<DataFormFieldRow> &rows, const DataFormAttributes &attributes,
                      db::Database *database)
{
    QString form = QStringLiteral("<form") + attributes.HAction + attributes.HMethod +
                   attributes.HEncType + QStringLiteral(">\n");
    for (const DataFormFieldRow &row : rows)
        form += RowMarkup(row, database);
    return form + QStringLiteral("</form>");
}

bool InsertDataForm(frmTavDocument *document, const QString &form)
{
    if (!document)
        return false;
    if (document->Texte->Locked()) {
        Utility().Beep();
        return false;
    }
    TakeUndoSnapshot(*document);
    document->Texte->setSelText(form);
    document->UndoValue = CommandCode::DataForm;
    SetUndoRedoFlags(*document, true, false);
    RefreshUndoRedoCommands(*document);
    return true;
}

void InsertDataFormAtCursor(const frmDfmDatabase &dialog)
{
    const DataFormAttributes attributes{dialog.HAction, dialog.HMethod, dialog.HEncType};
    const QString form =
        BuildDataForm(dialog.FieldRows(), attributes, Connection().gDatabase.get());
    InsertDataForm(ActiveDocument(), form);
}

} // namespace tav
