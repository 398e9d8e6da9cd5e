/*
 * Splits the resource tables into rows and fields for a callback, leaving escapes as they are
 * until UnescapeTableField is called on a field.
 */
#include "platform/TextTables.h"

#include <QFile>

namespace tav {

bool ForEachTableRow(const QString &path,
                     const std::function<void(QStringView line, const QList<QStringView> &fields)> &row)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The views passed to the callback point into this string and end with it.
    const QString all = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        row(line, line.split(u'\t'));
    }
    return true;
}

QString UnescapeTableField(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // A backslash that ends the field has nothing to escape and is kept.
        if (c == u'\\' && i + 1 < field.size()) {
            const QChar n = field[++i];
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace tav
