/*
 * Builds the report template and the query for a plain display of a table's fields, and picks the
 * writer for each kind of file set. BuildIdcFiles is the entry: it has the names checked before
 * any file is written, then branches on the kind. The display set has no front page, so its writer
 * passes none on.
 */
#include "database/IdcFileSet.h"

namespace tav {

namespace {

const QString kSizedRule = QStringLiteral("<hr size=3 width=80% align=center>");

} // namespace

QStringList IdcDynamicDisplayTemplate(const IdcBuild &build)
{
    const PageTableAttributes &h = build.H;
    QStringList lines = IdcTemplateHead(build);
    lines << QStringLiteral("<center>") << IdcTableLine(h);
    if (!build.Caption.isEmpty())
        lines << IdcCaptionLine(build, QStringLiteral("  "));
    lines << IdcRowLine(h);
    for (const IdcField &f : build.Fields)
        lines << IdcCellStart(h, QStringLiteral("th")) + f.Name + QStringLiteral("</th>");
    // The row between the two detail marks is written once; the connector repeats it for each
    // record, filling in the named fields.
    lines << QStringLiteral("  </tr>") << QStringLiteral("<%begindetail%>") << IdcRowLine(h);
    for (const IdcField &f : build.Fields)
        lines << IdcCellStart(h, QStringLiteral("td")) + QStringLiteral("<%") + f.Name +
                     QStringLiteral("%></td>");
    lines << QStringLiteral("  </tr>") << QStringLiteral("<%enddetail%>")
          << QStringLiteral("</table>") << QStringLiteral("</center>");
    lines << IdcTemplateFoot(kSizedRule);
    return lines;
}

// Each line opens with "+", which continues the SQLStatement entry begun on the line before.
QStringList IdcSelectLines(const IdcBuild &build)
{
    QStringList names;
    for (const IdcField &f : build.Fields)
        names << IdcSqlName(f.Name);
    return {QStringLiteral("+SELECT ") + names.join(QStringLiteral(" , ")),
            QStringLiteral("+FROM ") + IdcSqlName(build.TableName)};
}

QStringList IdcDynamicDisplayQuery(const IdcBuild &build)
{
    QStringList lines = IdcQueryFileHeader(build);
    lines << QStringLiteral("SQLStatement:") << IdcSelectLines(build) << IdcClosingComment(build);
    return lines;
}

bool WriteIdcDynamicDisplayFiles(const IdcBuild &build)
{
    return WriteIdcSet(build, IdcDynamicDisplayTemplate(build), IdcDynamicDisplayQuery(build),
                       nullptr, {});
}

bool BuildIdcFiles(const IdcBuild &build, frmTavDocument *frontPage)
{
    // Must come before the writers, so that a refused name leaves existing files untouched.
    if (!IdcFilesCanHoldNames(build))
        return false;
    switch (build.Kind) {
    case 0:
        return WriteIdcDynamicDisplayFiles(build);
    case 1:
        return WriteIdcSearchFiles(build, frontPage);
    case 2:
        return WriteIdcInsertFiles(build, frontPage);
    // An unknown kind fails without a message.
    default:
        return false;
    }
}

} // namespace tav
