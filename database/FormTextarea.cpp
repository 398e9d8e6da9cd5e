#include "database/FormTextarea.h"

namespace tav {

QString FormTextarea(const QString &name, const QString &cols, const QString &rows,
                     const QString &value, const QString &error, TextareaSize order)
{
    QString content = value;
    content.replace(u'&', QStringLiteral("&amp;"));
    content.replace(u'<', QStringLiteral("&lt;"));
    QString tag = QStringLiteral("<textarea name=") + QuotedAttributeValue(name);
    const QString colsAttribute = cols.isEmpty() ? QString() : QStringLiteral(" cols=") + cols;
    const QString rowsAttribute = rows.isEmpty() ? QString() : QStringLiteral(" rows=") + rows;
    tag += order == TextareaSize::RowsFirst ? rowsAttribute + colsAttribute
                                            : colsAttribute + rowsAttribute;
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
