#include "database/TextDatabase.h"

#include "database/MemoryRecordset.h"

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
        Records records;
        for (qsizetype r = 1; r < rows.size(); ++r) {
            QList<QVariant> values;
            for (const QString &value : std::as_const(rows[r]))
                values << value;
            records << values;
        }
        return std::make_unique<MemoryRecordset>(std::move(fields), std::move(records));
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
