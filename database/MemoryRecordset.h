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

// A database read from files, one table at a time and whole: a back end names its tables and
// reads one; the rest (the counts, the recordsets, no relations) is the same for all.
class FileDatabase : public Database
{
public:
    FileDatabase(QString name, QString connect)
        : m_name(std::move(name)), m_connect(std::move(connect))
    {
    }
    QString Name() const override { return m_name; }
    QString Connect() const override { return m_connect; }
    void SetQueryTimeout(int) override {}
    // A table that cannot be read stays listed, without a count (-1).
    QList<TableDef> TableDefs() override;
    QList<Field> TableFields(const QString &table) override { return ReadTable(table).first; }
    QList<Relation> Relations() override { return {}; }
    std::unique_ptr<Recordset> OpenRecordset(const QString &table) override;
    void Close() override {}

protected:
    virtual QStringList TableNames() const = 0;
    // The table's fields and records; throws 3011 for a name that is not one of its tables.
    virtual std::pair<QList<Field>, Records> ReadTable(const QString &table) const = 0;

private:
    QString m_name;
    QString m_connect;
};

} // namespace tav::db
