/*
 * Builds the page set for a query form and its result list. Two lists of the build drive it:
 * Fields gives the columns of the result template, while SearchFields gives the form's inputs, the
 * default parameters and the conditions of the statement. A field can therefore be searched
 * without being shown, and the other way round. The visitor's input reaches the statement by field
 * name, so the form and the query file must be built from the same SearchFields.
 */
#include "database/IdcFileSet.h"

#include "database/DatabaseEngine.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

namespace tav {

namespace {

const QString kSizedRule = QStringLiteral("<hr size=3 width=80% align=center>");

// The query form's attributes of a search field after its name, by its type.
QString SearchInputAttributes(const IdcField &f)
{
    const UtilityLibrary &u = Utility();
    QString type;
    bool sized = true;
    switch (f.Type) {
    case db::dbBoolean:
        type = QStringLiteral("radio");
        // Radio buttons have no width, so the size is left out for them.
        sized = false;
        break;
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
        type = QStringLiteral("int");
        break;
    case db::dbCurrency:
    case db::dbSingle:
    case db::dbDouble:
        type = QStringLiteral("float");
        break;
    case db::dbDate:
        type = QStringLiteral("date");
        break;
    default:
        type = QStringLiteral("text");
        break;
    }
    QString attributes = QStringLiteral(" type=") + u.Quoted(type);
    if (sized)
        attributes += QStringLiteral(" size=") + f.Size;
    return attributes + QStringLiteral(" value=") + u.Quoted(QString());
}

} // namespace

QStringList IdcSearchTemplate(const IdcBuild &build)
{
    const PageTableAttributes &h = build.H;
    const QString noRecordTest = QStringLiteral("<%if CurrentRecord EQ 0 %>");
    QStringList lines = IdcTemplateHead(build);
    // CurrentRecord is still 0 while the first row is processed, so the table start, caption and
    // headings inside the detail section come out once. With two records the page gets one heading
    // row and two data rows.
    lines << QStringLiteral("<%begindetail%>") << noRecordTest << IdcTableLine(h);
    if (!build.Caption.isEmpty())
        lines << IdcCaptionLine(build, QStringLiteral("  "));
    lines << IdcRowLine(h);
    for (const IdcField &f : build.Fields)
        lines << IdcCellStart(h, QStringLiteral("th")) + f.Name + QStringLiteral("</th>");
    // The condition ends before this row's start tag, because what follows has to repeat for each
    // record.
    lines << QStringLiteral("  </tr>") << QStringLiteral("<%endif%>") << IdcRowLine(h);
    for (const IdcField &f : build.Fields)
        lines << IdcCellStart(h, QStringLiteral("td")) + QStringLiteral("<%") + f.Name +
                     QStringLiteral("%></td>");
    // After the detail section the same test means something else: CurrentRecord is 0 there only
    // when no row was returned, so the text for an empty result appears.
    lines << QStringLiteral("  </tr>") << QStringLiteral("<%enddetail%>") << noRecordTest
          << Texts().Text(u"IdcNoRecordText") << QStringLiteral("<%endif%>")
          << QStringLiteral("</table>");
    lines << IdcTemplateFoot(kSizedRule);
    return lines;
}

QStringList IdcSearchQuery(const IdcBuild &build)
{
    QStringList lines = IdcQueryFileHeader(build);
    QStringList defaults;
    for (const IdcField &f : build.SearchFields)
        defaults << f.Name + (IdcIsTextType(f.Type) ? QStringLiteral("=% %")
                                                    : QStringLiteral("=%NULL%"));
    if (!defaults.isEmpty())
        lines << QStringLiteral("DefaultParameters: ") + defaults.join(QStringLiteral(" , "));
    lines << QStringLiteral("SQLStatement:") << IdcSelectLines(build);
    // The first condition opens with WHERE and later ones with AND, so a record must meet them
    // all. City and Zip give "+WHERE "City" LIKE '%City%'" and "+AND "Zip" LIKE '%Zip%'". With no
    // search fields there is no condition.
    for (qsizetype i = 0; i < build.SearchFields.size(); ++i) {
        const QString &name = build.SearchFields[i].Name;
        // The percent signs delimit the parameter and are replaced along with the name; they add
        // no wildcard to the LIKE pattern.
        lines << (i == 0 ? QStringLiteral("+WHERE ") : QStringLiteral("+AND ")) + IdcSqlName(name) +
                     QStringLiteral(" LIKE '%") + name + QStringLiteral("%'");
    }
    lines << IdcClosingComment(build);
    return lines;
}

QString IdcSearchFrontPageBody(const IdcBuild &build)
{
    const PageTableAttributes &h = build.H;
    const TextProvider &t = Texts();
    const UtilityLibrary &u = Utility();
    // The page is one string here, not a list of lines, so each piece must bring its own line
    // feed; a piece added without one runs into the next.
    QString page = t.Text(u"IdcQueryHeading") + QStringLiteral("\n\n");
    page += QStringLiteral("<form action=") + IdcFormAction(build) + QStringLiteral(" method=") +
            u.Quoted(QStringLiteral("POST")) + QStringLiteral(">\n\n<center>\n");
    page += IdcTableLine(h) + u'\n';
    if (!build.Caption.isEmpty())
        page += IdcCaptionLine(build, QString()) + u'\n';
    // One table row for each search field, with the control's lines between the cell's start and
    // end tags.
    for (const IdcField &f : build.SearchFields) {
        QStringList rows{IdcRowLine(h), IdcCellStart(h, QStringLiteral("td"))};
        rows << IdcFieldControl(build, f, &SearchInputAttributes);
        rows << QStringLiteral("    </td>") << QStringLiteral("  </tr>");
        page += rows.join(u'\n') + u'\n';
    }
    page += QStringLiteral("</table>\n<br><br>\n");
    page += QStringLiteral("<input type=") + u.Quoted(QStringLiteral("submit")) +
            QStringLiteral(" value=") + u.Quoted(t.Text(u"IdcFindCaption")) + QStringLiteral(">\n");
    page += QStringLiteral("<input type=") + u.Quoted(QStringLiteral("reset")) +
            QStringLiteral(" value=") + u.Quoted(t.Text(u"IdcClearCaption")) +
            QStringLiteral(">\n");
    page += QStringLiteral("</center>\n</form>\n\n") + t.Text(u"DbFooterRemark") + u'\n';
    // The signature block comes as a list without line ends, so it is joined and closed before the
    // end tags follow.
    if (App().settings.gUserDefault)
        page += IdcSignatureBlock(kSizedRule).join(u'\n') + u'\n';
    return page + QStringLiteral("</body>\n</html>");
}

bool WriteIdcSearchFiles(const IdcBuild &build, frmTavDocument *frontPage)
{
    return WriteIdcSet(build, IdcSearchTemplate(build), IdcSearchQuery(build), frontPage,
                       IdcSearchFrontPageBody(build));
}

} // namespace tav
