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

#include <charconv>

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

// Every digit of a number in the user's form: the shortest text that reads back as the same
// value, with the user's decimal mark and no group separators.
template <typename Number> QString AllDigits(Number n, const QLocale &locale)
{
    char digits[64];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
    QString text = QString::fromLatin1(digits, int(end.ptr - digits));
    text.replace(u'.', locale.decimalPoint());
    text.replace(u'-', locale.negativeSign());
    return text;
}

// A date in the user's short form, the year always with its four digits.
QString FullDateText(const QDateTime &when, const QLocale &locale)
{
    QString dayFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dayFormat.contains(QStringLiteral("yyyy")))
        dayFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString text = locale.toString(when.date(), dayFormat);
    if (when.time() != QTime(0, 0)) {
        QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
        if (when.time().second() != 0 && !timeFormat.contains(QStringLiteral("ss")))
            timeFormat.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
        text += u' ' + locale.toString(when.time(), timeFormat);
    }
    return text;
}

// A date or time as an engine gives it: a date value, or the text of one (an ODBC driver
// sends every value as text, "1999-12-31" or "1999-12-31 23:59:00").
QDateTime EngineDateTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    if (!day.isValid())
        return {};
    if (text.size() == 10)
        return day.startOfDay();
    const QTime time = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
    return time.isValid() ? QDateTime(day, time) : QDateTime();
}

// A value of a record as the form shows it, by the type of its field: numbers and dates in the
// user's form with every digit and a four-digit year, an empty value as an empty text.
QString RecordValueText(const QVariant &value, int fieldType)
{
    if (value.isNull())
        return {};
    const QLocale locale;
    switch (fieldType) {
    case db::dbSingle:
    case db::dbDouble:
    case db::dbCurrency: {
        bool number = false;
        const double n = value.typeId() == QMetaType::QString
                             ? QLocale::c().toDouble(value.toString().trimmed(), &number)
                             : value.toDouble(&number);
        if (!number)
            return value.toString();
        return fieldType == db::dbSingle ? AllDigits(float(n), locale) : AllDigits(n, locale);
    }
    case db::dbDate: {
        const QDateTime when = EngineDateTime(value);
        return when.isValid() ? FullDateText(when, locale) : value.toString();
    }
    default:
        return value.toString();
    }
}

// The input type a browser knows for the row: "int" and "float" rows are plain text inputs.
QString InputType(const QString &type)
{
    return type == u"int" || type == u"float" ? QStringLiteral("text") : type;
}

QString InputLine(const DataFormFieldRow &row)
{
    return kTwoBlanks + row.Text + QStringLiteral("<input name=") + Q(row.Name) +
           QStringLiteral(" type=") + Q(InputType(row.Type)) + QStringLiteral(" size=") + row.Size +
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
                block += ChoiceLine(row, RecordValueText(records->Value(i), fields[i].Type), k);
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
