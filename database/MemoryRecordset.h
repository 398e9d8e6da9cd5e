#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

using Records = QList<QList<QVariant>>;

// The records of a table read whole (the desktop files), ordered at MoveFirst by the field
// named by the index (values compared by type, text case-sensitively); the natural order
// without one.
class MemoryRecordset final : public Recordset
{
public:
    MemoryRecordset(QList<Field> fields, Records records);
    QList<Field> Fields() const override { return m_fields; }
    qint64 RecordCount() override { return m_records.size(); }
    void SetIndex(const QString &name) override { m_index = name; }
    QString Index() const override { return m_index; }
    void MoveFirst() override;
    void MoveNext() override;
    bool Eof() const override { return m_at >= m_order.size(); }
    QVariant Value(int field) const override;
    void Close() override;

private:
    QList<Field> m_fields;
    Records m_records;
    QList<int> m_order;
    QString m_index;
    qsizetype m_at = 0;
};

} // namespace tav::db
