/*
 * Parses the text resource into a hash on the first lookup and answers later lookups from that
 * same hash.
 */
#include "core/StringTable.h"

#include "platform/TextTables.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace tav {

static const QHash<int, QString> &Table()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> rows;
        const bool read = ForEachTableRow(
            QStringLiteral(":/texts/StringTable.tsv"),
            [&rows](QStringView line, const QList<QStringView> &fields) {
                bool ok = false;
                // A line with a single field never reaches toInt, so ok stays false and the line
                // is reported and dropped.
                const int number = fields.size() > 1 ? fields[0].toInt(&ok) : 0;
                if (!ok) {
                    qWarning("string table: malformed line %s", qPrintable(line.toString()));
                    return;
                }
                // A repeated number only warns; the insert below then replaces the earlier text.
                if (rows.contains(number))
                    qWarning("string table: number %d is given twice", number);
                // The text is the rest of the line, tabs included.
                rows.insert(number, UnescapeTableField(line.mid(fields[0].size() + 1)));
            });
        if (!read)
            qWarning("cannot read the string table");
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
    // QHash gives its keys in no fixed order, hence the sort.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace tav
