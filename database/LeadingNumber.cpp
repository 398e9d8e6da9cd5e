/*
 * Removes blanks and tabs, then converts the longest number at the start and ignores the rest: "1
 * 2.5e1px" gives 125.
 */
#include "database/LeadingNumber.h"

#include <QRegularExpression>

namespace tav {

double LeadingNumber(const QString &value)
{
    QString text = value;
    text.remove(QRegularExpression(QStringLiteral("[ \\t]")));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

} // namespace tav
