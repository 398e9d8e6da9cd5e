/*
 * Walks records held in memory through m_order, a list of record numbers, so sorting never moves
 * the records themselves. A new index takes effect only at the next MoveFirst, which rebuilds that
 * list. FileDatabase reads a table whole and hands it to such a recordset.
 */
#include "database/MemoryRecordset.h"

#include <algorithm>

namespace tav::db {

MemoryRecordset::MemoryRecordset(QList<Field> fields, Records records)
    : m_fields(std::move(fields)), m_records(std::move(records))
{
    MoveFirst();
}

void MemoryRecordset::MoveFirst()
{
    m_order.clear();
    for (int i = 0; i < m_records.size(); ++i)
        m_order << i;
    for (int c = 0; c < m_fields.size(); ++c) {
        // An index that names no field leaves the natural order.
        if (m_index.isEmpty() || m_fields[c].Name != m_index)
            continue;
        // The stable sort keeps equal values in file order: values 2, 1, 2 give the order 1, 0, 2.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return QVariant::compare(m_records[a].value(c), m_records[b].value(c)) ==
                   QPartialOrdering::Less;
        });
        break;
    }
    m_at = 0;
}

void MemoryRecordset::MoveNext()
{
    if (m_at < m_order.size())
        ++m_at;
}

QVariant MemoryRecordset::Value(int field) const
{
    // Past the end or outside the fields the result is an invalid QVariant.
    if (Eof() || field < 0 || field >= m_fields.size())
        return {};
    return m_records[m_order[m_at]].value(field);
}

void MemoryRecordset::Close()
{
    m_records.clear();
    m_order.clear();
    m_at = 0;
}

QList<TableDef> FileDatabase::TableDefs()
{
    QList<TableDef> tables;
    for (const QString &name : TableNames()) {
        TableDef t;
        t.Name = name;
        // Catching inside the loop lets the remaining tables still be listed.
        try {
            t.RecordCount = ReadTable(name).second.size();
        } catch (const DatabaseError &) {
            t.RecordCount = -1;
        }
        tables << t;
    }
    return tables;
}

std::unique_ptr<Recordset> FileDatabase::OpenRecordset(const QString &table)
{
    auto [fields, records] = ReadTable(table);
    return std::make_unique<MemoryRecordset>(std::move(fields), std::move(records));
}

} // namespace tav::db
