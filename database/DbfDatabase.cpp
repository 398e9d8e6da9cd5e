/*
 * Reads a folder of dBASE or FoxPro tables, loading a table's file whole and handing it out as
 * fields plus records. A table name is matched against the folder's own files; ReadDbf then checks
 * the header, lays out the fields and decodes the records, taking memo text from a second file
 * loaded only when a field needs it. The size checks made while the fields are laid out are what
 * let Decode read raw bytes without checks of its own, so the two must change together. Failures
 * leave as DatabaseError.
 */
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

// Maps a field's type letter to the engine's type code; a letter not listed here becomes text, so
// an unusual table still opens.
int TypeCode(char type, int decimals, int length)
{
    switch (type) {
    case 'L':
        return dbBoolean;
    case 'N':
        // Nine digits (999999999) fit a 32-bit integer, ten may not (9999999999), so wider whole
        // numbers become doubles, as do those with decimals.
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

// The memo file beside a table: "name.dbt" for dBASE, "name.fpt" for FoxPro. A memo field holds
// the number of the block its text starts in.
class MemoFile
{
public:
    // A missing or unreadable memo file is no error: the result stays empty and tests false, and
    // Decode then gives null for the memo fields.
    static MemoFile Beside(const QString &tablePath)
    {
        const QFileInfo table(tablePath);
        const QStringList found =
            table.dir().entryList({table.completeBaseName() + QStringLiteral(".dbt"),
                                   table.completeBaseName() + QStringLiteral(".fpt")},
                                  QDir::Files | QDir::Readable);
        MemoFile memo;
        if (found.isEmpty())
            return memo;
        QFile file(table.dir().filePath(found.first()));
        if (!file.open(QIODevice::ReadOnly))
            return memo;
        memo.m_bytes = file.readAll();
        memo.m_fox = found.first().endsWith(QStringLiteral(".fpt"), Qt::CaseInsensitive);
        // The block size at offset 20 takes two bytes, so 22 bytes are the least that can be read
        // here; a shorter file keeps the default size.
        if (memo.m_bytes.size() >= 22) {
            const char *d = memo.m_bytes.constData();
            // FoxPro keeps its block size big-endian at 6, dBASE IV little-endian at 20
            memo.m_blockSize =
                memo.m_fox ? qFromBigEndian<quint16>(d + 6) : qFromLittleEndian<quint16>(d + 20);
        }
        // A block size of 0 would make every block start at byte 0, so the format's usual size
        // takes its place.
        if (memo.m_blockSize == 0)
            memo.m_blockSize = memo.m_fox ? 64 : 512;
        return memo;
    }

    // The text that starts in the given block; null for block 0 or a block the file lacks.
    QVariant Text(quint32 block) const
    {
        // Widened before multiplying, since a damaged block number times the block size can pass
        // 32 bits. Block 12 of 512 bytes starts at byte 6144.
        const qint64 start = qint64(block) * m_blockSize;
        if (block == 0 || start >= m_bytes.size())
            return {};
        const char *d = m_bytes.constData() + start;
        const qint64 room = m_bytes.size() - start;
        if (m_fox) {
            if (room < 8)
                return {};
            // The stored length is cut to what the file still holds after the 8-byte header, so a
            // damaged length cannot read past the end.
            const qint64 length = std::min<qint64>(qFromBigEndian<quint32>(d + 4), room - 8);
            return QString::fromLatin1(d + 8, length);
        }
        // dBASE IV: a block header with the length, the header's 8 bytes counted in
        if (room >= 8 && quint8(d[0]) == 0xFF && quint8(d[1]) == 0xFF && d[2] == 0x08 &&
            d[3] == 0x00) {
            // A stored length of 20 means 12 bytes of text; one below 8 would turn negative and is
            // raised to 0.
            const qint64 length =
                std::clamp<qint64>(qint64(qFromLittleEndian<quint32>(d + 4)) - 8, 0, room - 8);
            return QString::fromLatin1(d + 8, length);
        }
        // dBASE III: the text runs to its end mark
        const QByteArray rest = QByteArray::fromRawData(d, room);
        qsizetype end = rest.indexOf('\x1a');
        if (end < 0)
            end = rest.size();
        return QString::fromLatin1(d, end);
    }

    explicit operator bool() const { return !m_bytes.isEmpty(); }

private:
    QByteArray m_bytes;
    bool m_fox = false;
    int m_blockSize = 512;
};

// A memo field's block number: ten digits, or four bytes in the newer FoxPro tables.
quint32 MemoBlock(const DbfField &f, const char *data)
{
    if (f.length == 4)
        return qFromLittleEndian<quint32>(data);
    // Blank or unreadable digits convert to 0, which Text answers with null.
    return QString::fromLatin1(data, f.length).trimmed().toUInt();
}

// The bytes a field of a binary type holds; a field declared shorter is damaged.
int BinaryLength(char type)
{
    switch (type) {
    case 'I':
        return 4;
    case 'B':
    case 'Y':
        return 8;
    default:
        return 0;
    }
}

// The field's value; its length covers what its type reads (ReadDbf refuses it otherwise).
QVariant Decode(const DbfField &f, const char *data, const MemoFile &memo)
{
    const QByteArray raw(data, f.length);
    switch (f.type) {
    case 'I':
        return qFromLittleEndian<qint32>(data);
    case 'B':
        return qFromLittleEndian<double>(data);
    case 'Y':
        // The amount is stored as a whole number of ten-thousandths: 12345 reads as 1.2345.
        return double(qFromLittleEndian<qint64>(data)) / 10000.0;
    case 'M':
        return memo ? memo.Text(MemoBlock(f, data)) : QVariant();
    case 'G':
    case 'P':
        return {};
    default:
        break;
    }
    // From here on the field is plain characters padded with blanks; one that is all blanks is
    // null, not an empty string or false.
    const QString text = QString::fromLatin1(raw).trimmed();
    if (text.isEmpty())
        return {};
    switch (f.type) {
    case 'L':
        // A mark other than these, such as "N" or "?", reads as false.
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

// Loads one table whole. A file that cannot be opened is reported as held by someone else, a
// header that contradicts itself or the file size as no database.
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
    // Byte 0 of a record is its deletion flag. Fields of 10 and 5 bytes get the offsets 1 and 11
    // and leave this at 16, the least record length that holds them.
    int offset = 1;
    // Descriptors are 32 bytes each after a 32-byte header. With a header length of 97 the loop
    // reads those at 32 and 64 and stops at 96, where no full one fits; an end mark stops it
    // sooner.
    for (int at = 32; at + 32 <= headerLength && d[at] != '\r'; at += 32) {
        DbfField f;
        // A name may fill its 11 bytes with no terminator, so the search for one is bounded.
        f.field.Name = QString::fromLatin1(d + at, int(qstrnlen(d + at, 11)));
        f.type = d[at + 11];
        // Taken as unsigned, since a length above 127 would come out negative where char is
        // signed.
        f.length = quint8(d[at + 16]);
        f.decimals = quint8(d[at + 17]);
        f.offset = offset;
        offset += f.length;
        f.field.Type = TypeCode(f.type, f.decimals, f.length);
        f.field.Size = f.length;
        // Decode reads a fixed 4 or 8 bytes for these types whatever the length says, so a shorter
        // field must be refused here.
        if (f.length < BinaryLength(f.type))
            throw damaged();
        table.fields << f;
    }
    // With this check no field reaches past its record, and the check in the record loop keeps
    // each record inside the file.
    if (table.fields.isEmpty() || offset > recordLength)
        throw damaged();
    const bool hasMemo = std::any_of(table.fields.cbegin(), table.fields.cend(),
                                     [](const DbfField &f) { return f.type == 'M'; });
    const MemoFile memo = hasMemo ? MemoFile::Beside(path) : MemoFile();
    for (quint32 r = 0; r < count; ++r) {
        const qsizetype start = headerLength + qsizetype(r) * recordLength;
        if (start + recordLength > bytes.size())
            break; // a file cut short keeps the records it holds
        if (d[start] == '*')
            continue;
        QList<QVariant> values;
        for (const DbfField &f : std::as_const(table.fields))
            values << Decode(f, d + start + f.offset, memo);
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
        // The fields are copied out first; only the records, which can be large, are moved.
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
        // The folder is listed afresh on each call, so files that come or go are noticed. The
        // comparison minds case, and the first match in name order wins.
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
    // Only the folder is checked here; a damaged table shows itself when it is read.
    if (!QFileInfo(folder).isDir())
        throw DatabaseError(err::FileNotFound, folder);
    return std::make_unique<DbfDatabase>(folder);
}

} // namespace tav::db
