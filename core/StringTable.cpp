#include "core/StringTable.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>

namespace tav {

// "\n", "\t" and "\\" are escapes, as in the other text tables.
static QString Unescape(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u'\\' && i + 1 < field.size()) {
            const QChar n = field[++i];
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n;
        } else {
            out += c;
        }
    }
    return out;
}

static const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> rows;
        QFile file(QStringLiteral(":/texts/StringTable.tsv"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("cannot read the string table");
            return rows;
        }
        const QString all = QString::fromUtf8(file.readAll());
        for (QStringView line : QStringView(all).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype tab = line.indexOf(u'\t');
            bool ok = false;
            const int number = tab > 0 ? line.left(tab).toInt(&ok) : 0;
            if (!ok) {
                qWarning("string table: malformed line %s", qPrintable(line.toString()));
                continue;
            }
            if (rows.contains(number))
                qWarning("string table: number %d is given twice", number);
            rows.insert(number, Unescape(line.mid(tab + 1)));
        }
        return rows;
    }();
    return table;
}

QString ResString(int number)
{
    return Table().value(number);
}

QList<int> ResStringNumbers()
{
    QList<int> numbers = Table().keys();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace tav
