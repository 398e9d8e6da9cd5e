#include "database/FormTextarea.h"

namespace tav {

QString FormTextarea(const QString &name, const QString &cols, const QString &rows,
                     const QString &value)
{
    QString content = value;
    content.replace(u'&', QStringLiteral("&amp;"));
    content.replace(u'<', QStringLiteral("&lt;"));
    QString tag = QStringLiteral("<textarea name=\"") + name + u'"';
    if (!cols.isEmpty())
        tag += QStringLiteral(" cols=") + cols;
    if (!rows.isEmpty())
        tag += QStringLiteral(" rows=") + rows;
    return tag + u'>' + content + QStringLiteral("</textarea>");
}

} // namespace tav
