/*
 * Builds the page set for entering one record: the answer template, the query file with its INSERT
 * statement and the body of the form the visitor fills in. WriteIdcInsertFiles has all three made
 * from the same build and hands them to WriteIdcSet for writing. The form and the statement both
 * take their field classes from ClassOf, so a change there alters the input types, the quoting and
 * the default parameters together.
 */
#include "database/IdcFileSet.h"

#include "database/DatabaseEngine.h"
#include "database/FormTextarea.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

namespace tav {

namespace {

// How a field of the entry form and of the INSERT statement is written, by its type.
struct TypeClass
{
    const char *inputType; // none for a type of no known class
    bool quotedValue;      // the statement's value in single quotes
    bool blankDefault;     // the default parameter is a blank rather than NULL
};

// Types not listed get a null inputType, which a caller must test; InsertInputAttributes then
// writes the value alone, without a type or size.
TypeClass ClassOf(int type)
{
    switch (type) {
    case db::dbBoolean:
        return {"radio", false, false};
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
        return {"int", false, false};
    case db::dbCurrency:
    case db::dbSingle:
    case db::dbDouble:
        return {"float", false, false};
    case db::dbDate:
        return {"date", false, false};
    case db::dbText:
        return {"text", true, true};
    case db::dbMemo:
        return {"textarea", true, true};
    default:
        return {nullptr, true, false};
    }
}

// The result begins with a blank because it goes straight after the name in the control. A dbLong
// field of size 4 with default 5 gets type int, size 4 and value 5.
QString InsertInputAttributes(const IdcField &f)
{
    const TypeClass c = ClassOf(f.Type);
    if (!c.inputType)
        return QStringLiteral(" value =") + QuotedAttributeValue(f.DefaultValue);
    // a date's default is the engine's expression, not a value a visitor could send
    const QString value = f.Type == db::dbDate ? QString() : f.DefaultValue;
    return QStringLiteral(" type=") + Utility().Quoted(QLatin1String(c.inputType)) +
           QStringLiteral(" size=") + f.Size + QStringLiteral(" value=") +
           QuotedAttributeValue(value);
}

} // namespace

QStringList IdcInsertTemplate(const IdcBuild &build)
{
    const TextProvider &t = Texts();
    QStringList lines = IdcTemplateHead(build);
    // The detail section stays empty because an INSERT returns no rows to show. CurrentRecord
    // counts the rows that section has processed, so the test has to stand after it.
    lines << QStringLiteral("<h1>") + build.Title + QStringLiteral("</h1>")
          << QStringLiteral("<%begindetail%>") << QStringLiteral("<%enddetail%>")
          << QStringLiteral("<%if CurrentRecord EQ 0 %>") << t.Text(u"IdcInsertNoRecordText")
          << QStringLiteral("<%else%>") << t.Text(u"IdcInsertOtherText")
          << QStringLiteral("<%endif%>");
    lines << IdcTemplateFoot(QStringLiteral("<hr>"));
    return lines;
}

QStringList IdcInsertQuery(const IdcBuild &build)
{
    QStringList defaults, columns, values, required;
    // Columns and values grow in the same turn of the loop because INSERT pairs them by position.
    // A text field Name and a dbLong field Age give the defaults "Name=% % , Age=%NULL%" and the
    // values "'%Name%' , %Age%".
    for (const IdcField &f : build.Fields) {
        const TypeClass c = ClassOf(f.Type);
        defaults << f.Name + (c.blankDefault ? QStringLiteral("=% %") : QStringLiteral("=%NULL%"));
        // The column is quoted as an SQL identifier, while the parameter below keeps the bare
        // name, which the connector looks up among the values the form sent.
        columns << IdcSqlName(f.Name);
        values << (c.quotedValue ? QStringLiteral("'%") + f.Name + QStringLiteral("%'")
                                 : u'%' + f.Name + u'%');
        if (f.Required)
            required << IdcSqlName(f.Name);
    }
    QStringList lines = IdcQueryFileHeader(build);
    if (!defaults.isEmpty())
        lines << QStringLiteral("DefaultParameters: ") + defaults.join(QStringLiteral(" , "));
    if (!required.isEmpty())
        lines << QStringLiteral("RequiredParameters: ") + required.join(u',');
    // The leading "+" marks a line as a continuation of SQLStatement; without it the connector
    // would read the line as a new entry of the query file.
    lines << QStringLiteral("SQLStatement:")
          << QStringLiteral("+INSERT INTO ") + IdcSqlName(build.TableName) + QStringLiteral(" (") +
                 columns.join(QStringLiteral(" , ")) + u')'
          << QStringLiteral("+VALUES (") + values.join(QStringLiteral(" , ")) + QStringLiteral(");")
          << IdcClosingComment(build);
    return lines;
}

// Continues a page whose head is already there, so it closes the body and html tags without
// opening them. The lines are joined with a bare line feed and the last one has none.
QString IdcInsertFrontPageBody(const IdcBuild &build)
{
    const PageTableAttributes &h = build.H;
    const TextProvider &t = Texts();
    const UtilityLibrary &u = Utility();
    QStringList lines{
        QStringLiteral("<h2 align=center>") + build.Title + QStringLiteral("</h2>"),
        QString(),
        QStringLiteral("<form action=") + IdcFormAction(build) + QStringLiteral(" method=") +
            u.Quoted(QStringLiteral("POST")) + QStringLiteral(">"),
        QString(),
        QStringLiteral("<center>"),
        IdcTableLine(h),
    };
    // HTML wants the caption directly after the table's start tag, so it has to come before the
    // first row.
    if (!build.Caption.isEmpty())
        lines << IdcCaptionLine(build, QStringLiteral("  "));
    for (const IdcField &f : build.Fields) {
        lines << IdcRowLine(h) << IdcCellStart(h, QStringLiteral("td"));
        // A control may take several lines, as a select list does, hence the cell is opened and
        // closed on lines of its own.
        lines << IdcFieldControl(build, f, &InsertInputAttributes);
        lines << QStringLiteral("    </td>") << QStringLiteral("  </tr>");
    }
    lines << QStringLiteral("</table>") << QStringLiteral("<br><br>") << QString()
          << QStringLiteral("<input type=") + u.Quoted(QStringLiteral("submit")) +
                 QStringLiteral(" value=") + u.Quoted(t.Text(u"IdcSubmitCaption")) +
                 QStringLiteral(">")
          << QStringLiteral("<input type=") + u.Quoted(QStringLiteral("reset")) +
                 QStringLiteral(" value=") + u.Quoted(t.Text(u"IdcResetCaption")) +
                 QStringLiteral(">")
          << QStringLiteral("</center>") << QStringLiteral("</form>") << t.Text(u"DbFooterRemark")
          << QString();
    if (App().settings.gUserDefault)
        lines << IdcSignatureBlock(QStringLiteral("<hr size=3 width=80% align=center>"));
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines.join(u'\n');
}

// The front page's body is built even when frontPage is null, since the arguments are evaluated
// first; WriteIdcSet then leaves that page out.
bool WriteIdcInsertFiles(const IdcBuild &build, frmTavDocument *frontPage)
{
    return WriteIdcSet(build, IdcInsertTemplate(build), IdcInsertQuery(build), frontPage,
                       IdcInsertFrontPageBody(build));
}

} // namespace tav
