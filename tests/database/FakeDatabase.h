#pragma once

#include "database/DatabaseEngine.h"
#include "database/MemoryRecordset.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace tav::test {

// A database held in memory: tables in the order they were added, relations as given, and
// tables that fail as a locked or a missing one does.
class FakeDatabase final : public db::Database
{
public:
    void AddTable(const QString &name, QList<db::Field> fields, db::Records records = {})
    {
        m_order << name;
        m_tables.insert(name, {std::move(fields), std::move(records)});
    }
    QList<db::Relation> relations;
    QSet<QString> locked;  // opening them fails as a table held by another user
    QSet<QString> missing; // listed, but gone when opened
    int opened = 0;        // recordsets opened

    QString Name() const override { return QStringLiteral("/data/shop.mdb"); }
    QString Connect() const override { return {}; }
    void SetQueryTimeout(int) override {}
    QList<db::TableDef> TableDefs() override
    {
        QList<db::TableDef> defs;
        for (const QString &name : std::as_const(m_order))
            defs.append({name, 0, m_tables.value(name).second.size()});
        return defs;
    }
    QList<db::Field> TableFields(const QString &table) override
    {
        Check(table);
        return m_tables.value(table).first;
    }
    QList<db::Relation> Relations() override { return relations; }
    std::unique_ptr<db::Recordset> OpenRecordset(const QString &table) override
    {
        Check(table);
        ++opened;
        const auto &t = m_tables[table];
        return std::make_unique<db::MemoryRecordset>(t.first, t.second);
    }
    void Close() override {}

private:
    void Check(const QString &table) const
    {
        if (locked.contains(table))
            throw db::DatabaseError(db::err::TableExclusive, QStringLiteral("locked"));
        if (missing.contains(table) || !m_tables.contains(table))
            throw db::DatabaseError(db::err::ObjectNotFound, QStringLiteral("not found"));
    }
    QStringList m_order;
    QHash<QString, std::pair<QList<db::Field>, db::Records>> m_tables;
};

inline db::Field MakeField(const QString &name, int type, int size = 0, int attributes = 0,
                           const QString &defaultValue = {}, const QString &validation = {})
{
    db::Field f;
    f.Name = name;
    f.Type = type;
    f.Size = size;
    f.Attributes = attributes;
    f.DefaultValue = defaultValue;
    f.ValidationText = validation;
    return f;
}

} // namespace tav::test
