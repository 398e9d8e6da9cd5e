#include "database/TextDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csv.h>

#include <algorithm>

namespace tav::db {

namespace {

using Rows = QList<QStringList>;

// The records of one file, the first being its field names.
Rows ReadRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(err::TableExclusive, path);
    const QByteArray bytes = file.readAll();
    struct Reader
    {
        Rows rows;
        QStringList row;
    } reader;
    csv_parser parser;
    if (csv_init(&parser, CSV_APPEND_NULL) != 0)
        throw DatabaseError(err::OdbcCallFailed, path);
    const auto field = [](void *data, size_t length, void *out) {
        static_cast<Reader *>(out)->row
            << QString::fromUtf8(static_cast<const char *>(data), qsizetype(length));
    };
    const auto record = [](int, void *out) {
        auto *r = static_cast<Reader *>(out);
        r->rows << r->row;
        r->row.clear();
    };
    const size_t done =
        csv_parse(&parser, bytes.constData(), size_t(bytes.size()), field, record, &reader);
    csv_fini(&parser, field, record, &reader);
    const bool failed = done != size_t(bytes.size());
    csv_free(&parser);
    if (failed)
        throw DatabaseError(err::NotADatabase, QFileInfo(path).fileName());
    return reader.rows;
}

class TextRecordset final : public Recordset
{
public:
    TextRecordset(QList<Field> fields, Rows records)
        : m_fields(std::move(fields)), m_records(std::move(records))
    {
        MoveFirst();
    }
    QList<Field> Fields() const override { return m_fields; }
    qint64 RecordCount() override { return m_records.size(); }
    void SetIndex(const QString &name) override { m_index = name; }
    QString Index() const override { return m_index; }
    void MoveFirst() override
    {
        m_order.clear();
        for (int i = 0; i < m_records.size(); ++i)
            m_order << i;
        const auto column = std::find_if(m_fields.cbegin(), m_fields.cend(),
                                         [&](const Field &f) { return f.Name == m_index; });
        if (!m_index.isEmpty() && column != m_fields.cend()) {
            const int c = int(column - m_fields.cbegin());
            std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
                return m_records[a].value(c) < m_records[b].value(c);
            });
        }
        m_at = 0;
    }
    void MoveNext() override
    {
        if (m_at < m_order.size())
            ++m_at;
    }
    bool Eof() const override { return m_at >= m_order.size(); }
    QVariant Value(int field) const override
    {
        if (Eof() || field < 0 || field >= m_fields.size())
            return {};
        return m_records[m_order[m_at]].value(field);
    }
    void Close() override
    {
        m_records.clear();
        m_order.clear();
        m_at = 0;
    }

private:
    QList<Field> m_fields;
    Rows m_records;
    QList<int> m_order;
    QString m_index;
    qsizetype m_at = 0;
};

class TextDatabase final : public Database
{
public:
    explicit TextDatabase(QString folder) : m_folder(std::move(folder)) {}

    QString Name() const override { return m_folder; }
    QString Connect() const override { return QStringLiteral("Text;"); }
    void SetQueryTimeout(int) override {}

    QList<TableDef> TableDefs() override
    {
        QList<TableDef> tables;
        for (const QString &name : Files()) {
            TableDef t;
            t.Name = name;
            try {
                t.RecordCount = std::max<qsizetype>(0, ReadRows(Path(name)).size() - 1);
            } catch (const DatabaseError &) {
                t.RecordCount = -1;
            }
            tables << t;
        }
        return tables;
    }

    QList<Field> TableFields(const QString &table) override { return FieldsOf(Rows_(table)); }

    QList<Relation> Relations() override { return {}; }

    std::unique_ptr<Recordset> OpenRecordset(const QString &table) override
    {
        Rows rows = Rows_(table);
        QList<Field> fields = FieldsOf(rows);
        if (!rows.isEmpty())
            rows.removeFirst();
        return std::make_unique<TextRecordset>(std::move(fields), std::move(rows));
    }

    void Close() override {}

private:
    QStringList Files() const
    {
        return QDir(m_folder).entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv")},
                                        QDir::Files | QDir::Readable,
                                        QDir::Name | QDir::IgnoreCase);
    }
    QString Path(const QString &table) const { return QDir(m_folder).filePath(table); }

    // A table is one of the folder's own files, never a path elsewhere.
    Rows Rows_(const QString &table) const
    {
        if (!Files().contains(table))
            throw DatabaseError(err::ObjectNotFound, table);
        return ReadRows(Path(table));
    }

    static QList<Field> FieldsOf(const Rows &rows)
    {
        QList<Field> fields;
        if (rows.isEmpty())
            return fields;
        for (const QString &name : rows.first()) {
            Field f;
            f.Name = name.trimmed();
            f.Type = dbText;
            f.Size = 255;
            fields << f;
        }
        return fields;
    }

    QString m_folder;
};

} // namespace

std::unique_ptr<Database> OpenTextFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<TextDatabase>(folder);
}

} // namespace tav::db
