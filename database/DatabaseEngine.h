#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <memory>

namespace tav::db {

// The type codes of a field, as the page generators know them.
enum FieldType : int {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
};

// The bytes a value of a fixed-size type takes (8 for a double or a date, 4 for a long, 2 for
// an integer, 1 for a byte or a Yes/No); 0 for text, memo and binary fields, whose size is
// their own.
qint32 FixedFieldSize(int type);

// Field.Attributes: a counter (auto-increment) field.
constexpr int dbAutoIncrField = 16;

// The failure numbers callers act on.
namespace err {
constexpr int InvalidName = 3005;       // not a valid database name
constexpr int OpenedExclusively = 3006; // someone else holds the database
constexpr int TableExclusive = 3008;    // the table is locked
constexpr int ObjectNotFound = 3011;    // no such table
constexpr int FileNotFound = 3024;
constexpr int NotADatabase = 3049; // not a database, or damaged
constexpr int OdbcCallFailed = 3146;
constexpr int OdbcConnectFailed = 3151;
constexpr int KindNotAvailable = 3170; // no reader for this kind on this system
constexpr int QueryTimeoutRefused = 3271;
} // namespace err

// What an ODBC failure was, told from its SQLSTATE (never from the driver's wording).
enum class OdbcFailure {
    None,
    SourceNotRegistered, // IM002
    LoginRefused,        // 28000, 08004, 08001
    QueryTimeoutRefused, // HYC00, 01S02 on the time-out
    Other,
};

class DatabaseError : public std::exception
{
public:
    DatabaseError(int number, QString description, QString sqlState = {})
        : m_number(number), m_description(std::move(description)), m_sqlState(std::move(sqlState))
    {
    }
    int Number() const { return m_number; }
    const QString &Description() const { return m_description; }
    const QString &SqlState() const { return m_sqlState; }
    OdbcFailure Odbc() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_sqlState;
    QByteArray m_what;
};

struct Field
{
    QString Name;
    int Type = dbText;
    qint32 Size = 0;
    QString DefaultValue;
    bool Required = false;
    bool AllowZeroLength = true;
    QString ValidationText;
    int Attributes = 0;
};

struct TableDef
{
    QString Name;
    int Attributes = 0;     // 0 = a plain user table
    qint64 RecordCount = 0; // -1 when the table could not be counted
};

struct RelationField
{
    QString Name;        // in the table (the referenced one)
    QString ForeignName; // in the foreign (referencing) table
};

struct Relation
{
    QString Name;
    QString Table;        // "Source Table": the referenced table
    QString ForeignTable; // the table that refers to it
    QList<RelationField> Fields;
};

// A read-only, forward-only view of one table's records.
class Recordset
{
public:
    virtual ~Recordset() = default;
    virtual QList<Field> Fields() const = 0;
    virtual qint64 RecordCount() = 0;
    // Orders the records by the index of that name (or by the field of that name); takes
    // effect at the next MoveFirst.
    virtual void SetIndex(const QString &name) = 0;
    virtual QString Index() const = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    virtual bool Eof() const = 0;
    // The current record's value of field i; a null variant for NULL.
    virtual QVariant Value(int field) const = 0;
    virtual void Close() = 0;
};

class Database
{
public:
    virtual ~Database() = default;
    virtual QString Name() const = 0;
    // The connect string as completed by the engine ("ODBC;DSN=...;UID=..."). Holds the
    // password: never show or log it.
    virtual QString Connect() const = 0;
    virtual void SetQueryTimeout(int seconds) = 0;
    virtual QList<TableDef> TableDefs() = 0;
    virtual QList<Field> TableFields(const QString &table) = 0;
    virtual QList<Relation> Relations() = 0;
    virtual std::unique_ptr<Recordset> OpenRecordset(const QString &table) = 0;
    virtual void Close() = 0;
};

// Opens a database read-only. The connect argument names the kind by its fixed specifier:
// "ODBC;" and its pieces for a data source (name), "" for an Access file, a desktop kind's
// specifier for its file or folder. Throws DatabaseError.
std::unique_ptr<Database> OpenDatabase(const QString &name, bool exclusive, bool readOnly,
                                       const QString &connect);

// A name quoted as an SQL identifier with the quote character q: embedded quotes doubled.
QString QuotedIdentifier(const QString &name, QChar q = u'"');

} // namespace tav::db
