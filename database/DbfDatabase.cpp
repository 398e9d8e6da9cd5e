#include "database/DbfDatabase.h"

#include "database/MemoryRecordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace tav::db {

namespace {

struct DbfField
{
    Field field;
    char type = 'C';
    int offset = 0; // within the record, after the deletion flag
    int length = 0;
    int decimals = 0;
};

struct DbfTable
{
    QList<DbfField> fields;
    Records records;
};

int TypeCode(char type, int decimals, int length)
{
    switch (type) {
    case 'L':
        return dbBoolean;
    case 'N':
        return decimals > 0 || length > 9 ? dbDouble : dbLong;
    case 'F':
    case 'B':
        return dbDouble;
    case 'I':
        return dbLong;
    case 'Y':
        return dbCurrency;
    case 'D':
    case 'T':
        return dbDate;
    case 'M':
        return dbMemo;
    case 'G':
    case 'P':
        return dbLongBinary;
    default:
        return dbText;
    }
}

QVariant Decode(const DbfField &f, const char *data)
{
    const QByteArray raw(data, f.length);
    switch (f.type) {
    case 'I':
        return qFromLittleEndian<qint32>(data);
    case 'B':
        return qFromLittleEndian<double>(data);
    case 'Y':
        return double(qFromLittleEndian<qint64>(data)) / 10000.0;
    case 'M':
    case 'G':
    case 'P':
        return {};
    default:
        break;
    }
    const QString text = QString::fromLatin1(raw).trimmed();
    if (text.isEmpty())
        return {};
    switch (f.type) {
    case 'L':
        return QStringLiteral("TtYy").contains(text.at(0));
    case 'D': {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    default:
        return f.field.Type == dbText ? QVariant(QString::fromLatin1(raw).trimmed())
                                      : QVariant(text);
    }
}

DbfTable ReadDbf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(err::TableExclusive, QFileInfo(path).fileName());
    const QByteArray bytes = file.readAll();
    const auto damaged = [&] {
        return DatabaseError(err::NotADatabase, QFileInfo(path).fileName());
    };
    if (bytes.size() < 33)
        throw damaged();
    const char *d = bytes.constData();
    const quint32 count = qFromLittleEndian<quint32>(d + 4);
    const int headerLength = qFromLittleEndian<quint16>(d + 8);
    const int recordLength = qFromLittleEndian<quint16>(d + 10);
    if (headerLength > bytes.size() || recordLength < 1)
        throw damaged();
    DbfTable table;
    int offset = 1;
    for (int at = 32; at + 32 <= headerLength && d[at] != '\r'; at += 32) {
        DbfField f;
        f.field.Name = QString::fromLatin1(d + at, int(qstrnlen(d + at, 11)));
        f.type = d[at + 11];
        f.length = quint8(d[at + 16]);
        f.decimals = quint8(d[at + 17]);
        f.offset = offset;
        offset += f.length;
        f.field.Type = TypeCode(f.type, f.decimals, f.length);
        f.field.Size = f.length;
        table.fields << f;
    }
    if (table.fields.isEmpty() || offset > recordLength)
        throw damaged();
    for (quint32 r = 0; r < count; ++r) {
        const qsizetype start = headerLength + qsizetype(r) * recordLength;
        if (start + recordLength > bytes.size())
            break; // a file cut short keeps the records it holds
        if (d[start] == '*')
            continue;
        QList<QVariant> values;
        for (const DbfField &f : std::as_const(table.fields))
            values << Decode(f, d + start + f.offset);
        table.records << values;
    }
    return table;
}

QList<Field> FieldsOf(const DbfTable &table)
{
    QList<Field> fields;
    for (const DbfField &f : table.fields)
        fields << f.field;
    return fields;
}

class DbfDatabase final : public FileDatabase
{
public:
    explicit DbfDatabase(QString folder) : FileDatabase(folder, {}), m_folder(folder) {}

protected:
    QStringList TableNames() const override
    {
        QStringList names;
        for (const QString &file : Files())
            names << QFileInfo(file).completeBaseName();
        return names;
    }
    std::pair<QList<Field>, Records> ReadTable(const QString &table) const override
    {
        DbfTable read = ReadDbf(Path(table));
        return {FieldsOf(read), std::move(read.records)};
    }

private:
    QStringList Files() const
    {
        return QDir(m_folder).entryList({QStringLiteral("*.dbf")}, QDir::Files | QDir::Readable,
                                        QDir::Name | QDir::IgnoreCase);
    }
    // A table is one of the folder's own files, never a path elsewhere.
    QString Path(const QString &table) const
    {
        for (const QString &name : Files()) {
            if (QFileInfo(name).completeBaseName() == table)
                return QDir(m_folder).filePath(name);
        }
        throw DatabaseError(err::ObjectNotFound, table);
    }

    QString m_folder;
};

} // namespace

std::unique_ptr<Database> OpenDbfFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<DbfDatabase>(folder);
}

} // namespace tav::db
