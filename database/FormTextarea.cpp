/*
 * Builds text area markup for generated forms, escaping a value differently as element content and
 * as a quoted attribute.
 */
#include "database/FormTextarea.h"

namespace tav {

QString FormTextarea(const QString &name, const QString &cols, const QString &rows,
                     const QString &value, const QString &error)
{
    QString content = value;
    // The ampersand goes first: "<" becomes "&lt;", which a later ampersand pass would turn into
    // "&amp;lt;".
    content.replace(u'&', QStringLiteral("&amp;"));
    content.replace(u'<', QStringLiteral("&lt;"));
    QString tag = QStringLiteral("<textarea name=\"") + name + u'"';
    if (!cols.isEmpty())
        tag += QStringLiteral(" cols=") + cols;
    if (!rows.isEmpty())
        tag += QStringLiteral(" rows=") + rows;
    if (!error.isEmpty())
        tag += QStringLiteral(" error=") + QuotedAttributeValue(error);
    return tag + u'>' + content + QStringLiteral("</textarea>");
}

QString QuotedAttributeValue(const QString &text)
{
    QString value = text;
    value.replace(u'"', QStringLiteral("&quot;"));
    return u'"' + value + u'"';
}

} // namespace tav
