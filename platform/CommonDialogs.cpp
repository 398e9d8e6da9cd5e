/*
 * Turns the common dialog's bar-separated filter text into Qt's form and picks out the patterns of
 * one entry; both functions take the pieces as pairs of description and patterns.
 */
#include "platform/CommonDialogs.h"

namespace tav {

QString QtFilterFromCommonFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed().replace(u';', u' ');
        // Qt reads the patterns from the closing parentheses, blank-separated: a description
        // that shows its own "(*.htm;*.html)" gets them in that form.
        const qsizetype open = description.lastIndexOf(u'(');
        // A description that starts with its last parenthesis stays whole, as cutting at 0 would
        // leave it empty.
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        out << description + QStringLiteral(" (") + patterns + u')';
    }
    if (parts.size() % 2 == 1 && !parts.back().isEmpty() && out.isEmpty())
        out << parts.back();
    return out.join(QStringLiteral(";;"));
}

QStringList FilterPatterns(const QString &filter, int index)
{
    const QStringList parts = filter.split(u'|');
    // Patterns stand at the odd places: entry 1 at 1, entry 2 at 3.
    const qsizetype at = qsizetype(index - 1) * 2 + 1;
    if (index < 1 || at >= parts.size())
        return {};
    QStringList patterns;
    for (const QString &p : parts[at].split(u';', Qt::SkipEmptyParts))
        patterns << p.trimmed();
    return patterns;
}

} // namespace tav
