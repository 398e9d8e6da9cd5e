/*
 * Presents a folder as a database whose tables are its text files. Opening checks only that the
 * folder exists; a file is read when its table is asked for. ReadTable then checks the name
 * against a fresh listing, lets ReadRows parse the whole file with libcsv, and splits the records
 * into field names and rows.
 */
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
    // libcsv takes plain function pointers, so the callbacks below cannot capture anything and
    // reach this state through the untyped pointer. Values gather in row until the end of the
    // record moves them to rows.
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
    // csv_parse returns the number of bytes it handled; fewer than it was given means that it
    // stopped on an error.
    const size_t done =
        csv_parse(&parser, bytes.constData(), size_t(bytes.size()), field, record, &reader);
    // Delivers a last record that has no line break behind it, which would otherwise be lost.
    csv_fini(&parser, field, record, &reader);
    const bool failed = done != size_t(bytes.size());
    // The parser is a C structure without a destructor, so its buffer is freed before the throw
    // below.
    csv_free(&parser);
    if (failed)
        throw DatabaseError(err::NotADatabase, QFileInfo(path).fileName());
    return reader.rows;
}

class TextDatabase final : public FileDatabase
{
public:
    explicit TextDatabase(QString folder)
        : FileDatabase(folder, QStringLiteral("Text;")), m_folder(folder)
    {
    }

protected:
    QStringList TableNames() const override
    {
        return QDir(m_folder).entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv")},
                                        QDir::Files | QDir::Readable,
                                        QDir::Name | QDir::IgnoreCase);
    }
    // A table is one of the folder's own files, never a path elsewhere.
    std::pair<QList<Field>, Records> ReadTable(const QString &table) const override
    {
        // The comparison is exact, upper and lower case included, even though the listing is
        // sorted without regard to case.
        if (!TableNames().contains(table))
            throw DatabaseError(err::ObjectNotFound, table);
        const Rows rows = ReadRows(QDir(m_folder).filePath(table));
        QList<Field> fields;
        Records records;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            // The first record becomes the fields. Names lose their surrounding blanks, while
            // values keep what the parser delivered. An empty file gives neither fields nor
            // records.
            if (r == 0) {
                for (const QString &name : rows[0]) {
                    Field f;
                    f.Name = name.trimmed();
                    f.Type = dbText;
                    f.Size = 255;
                    fields << f;
                }
                continue;
            }
            QList<QVariant> values;
            for (const QString &value : rows[r])
                values << value;
            records << values;
        }
        return {fields, records};
    }

private:
    QString m_folder;
};

} // namespace

std::unique_ptr<Database> OpenTextFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // A path that names a plain file fails in the same way as one that does not exist.
    if (!info.isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<TextDatabase>(folder);
}

} // namespace tav::db
