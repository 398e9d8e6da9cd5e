/*
 * Turns the records of a recordset into HTML text in a plain text editor. WriteTablePage runs the
 * head, the table and the footer in that order. Each part goes in at the box's caret and leaves
 * the caret behind itself, so the order of the calls is the order of the page. For each cell the
 * table writer asks CellText, which formats the value by its field type. A database error during
 * the reading does not leave the table writer: it becomes a TableWriteResult, which
 * ReportIncompleteTable can show to the user.
 */
#include "database/TablePageWriter.h"

#include "database/DatabaseEngine.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "documents/TextServices.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tav {

namespace {

// The editor is asked again at each call, so the fallback serves only while there is no control.
// The fallback is made once and belongs to the application object.
const UZRfc &Rfc()
{
    EditorWindow *editor = TheEditor();
    if (UZRfc *rfc = editor ? editor->RfcControl() : nullptr)
        return *rfc;
    // without a main window (tests, the command line's first moments), one of our own
    static UZRfc *own = new UZRfc(qApp);
    return *own;
}

// An attribute value in double quotes; a quote inside would end the value early.
QString QuotedValue(const QString &text)
{
    // The replacement runs on a copy, because replace changes its string in place and the caller
    // still needs the text as it was.
    return Utility().Quoted(QString(text).replace(u'"', QStringLiteral("&quot;")));
}

// The user's regional form, without group separators; read again when it changed.
const QLocale &Regional()
{
    static QLocale regional = [] {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    // The default locale is compared by name at each call. The assignment also copies its number
    // options, so the group separators have to be switched off again afterwards.
    const QLocale current;
    if (current.name() != regional.name()) {
        regional = current;
        regional.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return regional;
}

// Accepts a real boolean, a number or a word: "-1" and "1" count as true, "0" as false, "TRUE" as
// true, and a text that is neither a number nor "true" as false.
QString BooleanText(const QVariant &value)
{
    bool yes = false;
    if (value.typeId() == QMetaType::Bool) {
        yes = value.toBool();
    } else {
        const QString text = value.toString().trimmed();
        bool number = false;
        const double n = text.toDouble(&number);
        yes = number ? n != 0 : text.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    if (App().gLangue == 1)
        return yes ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    return yes ? QStringLiteral("True") : QStringLiteral("False");
}

// Text is tried as a date with time, then as a date, then as a time alone; the first reading that
// succeeds decides the form.
QString DateText(const QVariant &value)
{
    QDateTime when;
    if (value.typeId() == QMetaType::QDateTime)
        when = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        when = value.toDate().startOfDay();
    else {
        const QString text = value.toString().trimmed();
        // The ISO form has a T between date and time, so "2024-03-05 14:30:00" is read as
        // "2024-03-05T14:30:00".
        when = QDateTime::fromString(QString(text).replace(u' ', u'T'), Qt::ISODateWithMs);
        if (!when.isValid()) {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            if (day.isValid())
                when = day.startOfDay();
        }
        if (!when.isValid()) {
            const QTime time = QTime::fromString(text, Qt::ISODate);
            if (!time.isValid())
                return text; // a form the engine gave that no date reading knows
            return Regional().toString(time, QLocale::LongFormat);
        }
    }
    const QLocale &locale = Regional();
    const QString day = locale.toString(when.date(), QLocale::ShortFormat);
    // Midnight stands for a date without a time, so a value at exactly 00:00 shows its day only.
    if (when.time() == QTime(0, 0))
        return day;
    return day + u' ' + locale.toString(when.time(), QLocale::LongFormat);
}

// The value goes through its text, and a text that is no number comes back unchanged. The
// precision counts significant digits, not decimals: with 7, 1234.56789 becomes 1234.568, written
// with the locale's decimal sign.
QString NumberText(const QVariant &value, int precision)
{
    bool ok = false;
    const double n = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        return value.toString();
    return Regional().toString(n, 'g', precision);
}

const QString kBreak = QStringLiteral("\n");

// In place of the selection; the caret ends after the text.
void Insert(QPlainTextEdit &textBox, const QString &text)
{
    // textCursor gives a copy of the caret; handing it back afterwards is what makes the next
    // insertion start behind this one.
    QTextCursor cursor = textBox.textCursor();
    cursor.insertText(text);
    textBox.setTextCursor(cursor);
}

} // namespace

TableLayout DialogTableLayout(const PageTableAttributes &a, const QString &caption)
{
    TableLayout layout;
    // The strings are joined without separators and follow the tag name or an attribute directly,
    // so each one that is not empty must bring its own leading blank.
    layout.table = a.HTableAlign + a.HTableBorder + a.HTableWidth + a.HNoFlow;
    layout.caption = caption;
    layout.captionAlign = a.HCaptionAlign;
    layout.row = a.HRowAlign + a.HRowVAlign + a.HRowDp + a.HRowNoWrap;
    layout.header = a.HHeaderAlign + a.HHeaderVAlign + a.HHeaderDp + a.HHeaderNoWrap;
    return layout;
}

QString CellText(const QVariant &value, int fieldType)
{
    if (!value.isValid() || value.isNull())
        return {};
    QString text;
    switch (fieldType) {
    case db::dbBoolean:
        text = BooleanText(value);
        break;
    case db::dbDate:
        text = DateText(value);
        break;
    case db::dbCurrency:
        text = NumberText(value, 19);
        break;
    // 7 and 15 are the decimal digits that single and double precision keep reliably; more would
    // show rounding noise.
    case db::dbSingle:
        text = NumberText(value, 7);
        break;
    case db::dbDouble:
        text = NumberText(value, 15);
        break;
    default:
        text = value.toString();
        break;
    }
    // every scheme the program knows holds a colon: most cells are no address at all
    if (text.contains(u':') && Rfc().IsUrl(text)) {
        // This runs on the formatted text of every field type, so a time with colons is put to
        // IsUrl too. Only the attribute gets the replaced quotes; the visible text of the link
        // stays as it was.
        text = QStringLiteral("<a href=") + QuotedValue(text) + QStringLiteral(" target=") +
               Utility().Quoted(QStringLiteral("_top")) + u'>' + text + QStringLiteral("</a>");
    }
    return text;
}

TableWriteResult WriteRecordsetTable(QPlainTextEdit &textBox, db::Recordset &recordset,
                                     const QStringList &chosenFields, const TableLayout &layout)
{
    TableWriteResult result;
    const QString gap = layout.definitionSpacing ? kBreak + kBreak : kBreak;
    QTextCursor cursor = textBox.textCursor();
    cursor.beginEditBlock();

    // The text waiting for its insertion: the rows go in by bounded pieces, never all
    // together, and a piece is far cheaper to insert than its rows one by one.
    QString pending = QStringLiteral("<table cellpadding=5") + layout.table + u'>' + gap;
    if (!layout.caption.isEmpty()) {
        pending += QStringLiteral("  <caption") + layout.captionAlign + u'>' + layout.caption +
                   QStringLiteral("</caption>") + gap;
    }
    const QString rowStart = QStringLiteral("  <tr") + layout.row + u'>' + kBreak;
    pending += rowStart;

    // the columns: the chosen fields in the recordset's order; OLE objects are never written
    QList<db::Field> fields;
    // After a failure here the field list stays empty and the result stays incomplete, since
    // nothing below sets Complete back to true.
    try {
        fields = recordset.Fields();
    } catch (const db::DatabaseError &e) {
        result = {false, 0, e.Description()};
    }
    // Both lists run in parallel, one entry for each written column, and columns holds positions
    // in the recordset. With fields A, B, C and only A and C chosen it holds 0 and 2, so the
    // second cell reads value 2.
    QList<int> columns;
    QList<int> types;
    for (int i = 0; i < fields.size(); ++i) {
        const db::Field &field = fields.at(i);
        // The loop runs over the recordset's fields, so a chosen name the recordset lacks gives no
        // column and no error.
        if (field.Type == db::dbLongBinary || !chosenFields.contains(field.Name))
            continue;
        columns << i;
        types << field.Type;
        pending += QStringLiteral("    <th") + layout.header + u'>' + field.Name +
                   QStringLiteral("</th>") + kBreak;
    }
    pending += QStringLiteral("  </tr>") + kBreak + kBreak;

    bool firstPiece = true;
    const auto insertPending = [&] {
        cursor.insertText(pending);
        pending.clear();
        if (firstPiece) {
            firstPiece = false;
            // The box lays out the first piece and shows its scroll bar now, while the page is
            // short: the new width would otherwise lay out every line of the whole table
            // again. The rest joins the same edit, so that one undo takes the table away.
            cursor.endEditBlock();
            // Only the queued calls of this box are delivered. Events posted to other objects stay
            // in the queue while the table is half written.
            QCoreApplication::sendPostedEvents(&textBox, QEvent::MetaCall);
            cursor.joinPreviousEditBlock();
        }
    };

    // the records; a recordset that cannot be read ends them, after the last whole row
    try {
        // A missing index affects the order alone, so the result still counts as complete.
        if (!chosenFields.isEmpty())
            recordset.SetIndex(chosenFields.first());
    } catch (const db::DatabaseError &) {
        // no such index: the recordset's own order
    }
    const QString rowEnd = QStringLiteral("  </tr>") + gap;
    constexpr qsizetype kPieceLength = 16 * 1024;
    // The length of pending up to its last finished row. It starts behind the header row, so a
    // failure in the first record still leaves the header standing.
    qsizetype wholeRows = pending.size();
    try {
        recordset.MoveFirst();
        while (!recordset.Eof()) {
            pending += rowStart;
            for (int c = 0; c < columns.size(); ++c) {
                pending += QStringLiteral("    <td>") +
                           CellText(recordset.Value(columns.at(c)), types.at(c)) +
                           QStringLiteral("</td>") + kBreak;
            }
            pending += rowEnd;
            // The size is tested between rows only, so a piece never ends inside a row and may
            // pass the limit by part of one.
            if (pending.size() >= kPieceLength)
                insertPending();
            // Taken after the possible insertion: pending is then empty and the mark 0, so a later
            // truncation drops just the unfinished row. Mark and count both come before MoveNext,
            // so a failure while moving on keeps the row already written.
            wholeRows = pending.size();
            ++result.Rows;
            recordset.MoveNext();
        }
    } catch (const db::DatabaseError &e) {
        pending.truncate(wholeRows);
        result.Complete = false;
        result.Failure = e.Description();
    }
    // Written after a failure as well, so that whatever follows the table stays outside it.
    pending += QStringLiteral("</table>") + kBreak;
    cursor.insertText(pending);
    cursor.endEditBlock();
    textBox.setTextCursor(cursor);
    return result;
}

bool ReportIncompleteTable(const TableWriteResult &result)
{
    if (result.Complete)
        return true;
    Utility().ShowMessage(
        ApplicationTitle(),
        Texts().Text(u"DbTableIncompleteText", {QString::number(result.Rows), result.Failure}),
        vbExclamation);
    return false;
}

QString PageFooter(bool definitionForm)
{
    const TextProvider &t = Texts();
    const GeneralSettings &s = App().settings;
    const QString remark = t.Text(u"DbFooterRemark");
    QString footer = kBreak;
    if (!definitionForm)
        footer += remark + kBreak;
    if (s.gUserDefault) {
        footer += QStringLiteral("<hr size=3 width=80% align=center>") + kBreak;
        // The dialog's form has its remark above the rule already, and an empty line takes its
        // place here.
        footer += definitionForm ? remark + kBreak : kBreak;
        // The mail link text has to end just before the address value, because the quoted address
        // and the closing bracket are added directly behind it.
        footer += QStringLiteral("<address>") + kBreak + t.Text(u"DbFooterSignature") + kBreak +
                  t.Text(u"DbFooterMailLink") +
                  QuotedValue(QStringLiteral("mailto:") + s.gUserEMail) + u'>' + s.gUserName +
                  QStringLiteral("</a><br>") + kBreak + QStringLiteral("<i>Copyright &copy;") +
                  QString::number(QDate::currentDate().year()) + u' ' + s.gUserName +
                  t.Text(u"DbFooterCopyrightEnd") + kBreak + QStringLiteral("</address>") + kBreak +
                  kBreak;
    }
    footer += QStringLiteral("</body>") + kBreak + QStringLiteral("</html>");
    return footer;
}

void WritePageHead(QPlainTextEdit &textBox, const PageHead &head)
{
    // The head is closed further down in this function, so its start has to come from this call,
    // before the title.
    InsertDoctypeAndHead(textBox);
    Insert(textBox, QStringLiteral("<title>") + head.title + QStringLiteral("</title>") + kBreak);
    InsertMetaTags(textBox, page_kind::Data);
    QString piece;
    if (!head.styleSheetLink.isEmpty()) {
        piece += QStringLiteral("<link href=") + QuotedValue(head.styleSheetLink) +
                 QStringLiteral(" type=") + Utility().Quoted(QStringLiteral("text/css")) +
                 QStringLiteral(" rel=") + Utility().Quoted(QStringLiteral("StyleSheet")) + u'>' +
                 kBreak;
    }
    // The style text comes after the link, so its rules win over linked ones of equal weight. It
    // is written as it stands and must bring its own style tags.
    if (!head.internalStyle.isEmpty())
        piece += head.internalStyle + kBreak;
    piece += QStringLiteral("</head>") + kBreak + kBreak + QStringLiteral("<body") +
             head.bodyAttributes + u'>' + kBreak + kBreak;
    Insert(textBox, piece);
}

TableWriteResult WriteTablePage(QPlainTextEdit &textBox, const PageHead &head,
                                db::Recordset &recordset, const QStringList &chosenFields,
                                const TableLayout &layout, bool definitionForm)
{
    WritePageHead(textBox, head);
    const TableWriteResult result = WriteRecordsetTable(textBox, recordset, chosenFields, layout);
    QTextCursor cursor = textBox.textCursor();
    // Inserting the footer moves the cursor to the end of the page, so the place behind the table
    // is kept first and restored afterwards. The footer is written for an incomplete table too.
    const int afterTable = cursor.position();
    cursor.insertText(PageFooter(definitionForm));
    cursor.setPosition(afterTable);
    textBox.setTextCursor(cursor);
    return result;
}

} // namespace tav
