#include "database/OdbcDatabase.h"

#include "database/OdbcConnectString.h"
#include "database/OdbcHandles.h"

#include <QHash>

namespace tav::db {

namespace {

constexpr int kSystemObject = 2;

// A column's default as the catalogue gives it, as the value it stands for: drivers write a
// text default as an SQL literal ('Lyon', PostgreSQL adding a cast: 'Lyon'::character varying),
// and a column without one as NULL. Other defaults (numbers, expressions) stay as written.
QString DefaultValueOf(const QString &columnDef)
{
    if (columnDef.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return {};
    if (!columnDef.startsWith(u'\''))
        return columnDef;
    QString value;
    for (qsizetype i = 1; i < columnDef.size(); ++i) {
        if (columnDef[i] != u'\'') {
            value += columnDef[i];
            continue;
        }
        if (i + 1 < columnDef.size() && columnDef[i + 1] == u'\'') {
            value += u'\'';
            ++i;
            continue;
        }
        const QStringView rest = QStringView(columnDef).mid(i + 1);
        return rest.isEmpty() || rest.startsWith(u"::") ? value : columnDef;
    }
    return columnDef; // no closing quote: not a literal
}

int TypeCode(SQLSMALLINT sqlType, SQLSMALLINT scale)
{
    switch (sqlType) {
    case SQL_BIT:
        return dbBoolean;
    case SQL_TINYINT:
        return dbByte;
    case SQL_SMALLINT:
        return dbInteger;
    case SQL_INTEGER:
    case SQL_BIGINT:
        return dbLong;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return scale == 4 ? dbCurrency : dbDouble;
    case SQL_REAL:
        return dbSingle;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return dbDouble;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return dbDate;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        return dbMemo;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return dbLongBinary;
    default:
        return dbText;
    }
}

// A field's size as the generators use it, whatever the driver reports (a double's binary
// precision, 0 for a date): a text's length in characters, the bytes a fixed-size value takes.
qint32 FieldSize(int type, int columnSize)
{
    if (type == dbText)
        return columnSize > 0 ? columnSize : 255; // a text of no declared length: the longest
    return FixedFieldSize(type);
}

// One open connection, shared by the database and its recordsets.
struct Connection
{
    OdbcEnvironment env;
    OdbcHandle dbc;
    QString name;
    QString completed;
    QChar quote = u'"';
    QString searchEscape;       // the driver's escape for "_" and "%" in catalogue patterns
    bool indexCatalogue = true; // false for a driver whose index catalogue cannot be read
    int queryTimeout = 0;
    bool timeoutSet = false;
    QHash<QString, QString> schemaOf; // table -> its schema, from the catalogue

    QString Qualified(const QString &table) const
    {
        const QString schema = schemaOf.value(table);
        return schema.isEmpty()
                   ? QuotedIdentifier(table, quote)
                   : QuotedIdentifier(schema, quote) + u'.' + QuotedIdentifier(table, quote);
    }

    OdbcHandle Statement()
    {
        OdbcHandle stmt(SQL_HANDLE_STMT, dbc.get());
        if (timeoutSet) {
            const SQLRETURN rc =
                SQLSetStmtAttr(stmt.get(), SQL_ATTR_QUERY_TIMEOUT,
                               reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(queryTimeout)), 0);
            (void)rc; // checked once when the time-out was given
        }
        return stmt;
    }
};

// A name as a catalogue pattern that matches that name alone: "_" and "%" are wildcards there.
// A driver without an escape matches more; the callers keep only the rows of the name itself.
QByteArray NamePattern(const Connection &c, const QString &name)
{
    if (c.searchEscape.isEmpty())
        return name.toUtf8();
    QString pattern;
    for (const QChar ch : name) {
        if (ch == u'_' || ch == u'%' || c.searchEscape == ch)
            pattern += c.searchEscape;
        pattern += ch;
    }
    return pattern.toUtf8();
}

// The source's own database, when the driver says (empty otherwise). The buffer starts zeroed
// and the narrow call is used: a driver that does not know the attribute may leave the buffer
// as it is, and the driver manager's wide conversion would then read past it.
QString CurrentCatalog(Connection &c)
{
    SQLCHAR name[512] = {};
    SQLINTEGER length = 0;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(c.dbc.get(), SQL_ATTR_CURRENT_CATALOG, name,
                                         sizeof name - 1, &length)))
        return {};
    return QString::fromUtf8(
        reinterpret_cast<const char *>(name),
        qsizetype(qstrnlen(reinterpret_cast<const char *>(name), sizeof name - 1)));
}

class OdbcRecordset final : public Recordset
{
public:
    OdbcRecordset(std::shared_ptr<Connection> c, QString table, QList<Field> fields)
        : m_c(std::move(c)), m_table(std::move(table)), m_fields(std::move(fields))
    {
        MoveFirst();
    }

    QList<Field> Fields() const override { return m_fields; }
    qint64 RecordCount() override { return CountRecords(*m_c, m_table); }
    void SetIndex(const QString &name) override { m_index = name; }
    QString Index() const override { return m_index; }

    void MoveFirst() override
    {
        if (!m_c)
            throw DatabaseError(err::ObjectNotFound, QStringLiteral("closed recordset"));
        m_stmt = m_c->Statement();
        const QString sql = QStringLiteral("SELECT * FROM ") + m_c->Qualified(m_table);
        const QStringList order = OrderColumns();
        if (!order.isEmpty()) {
            QStringList quoted;
            for (const QString &column : order)
                quoted << QuotedIdentifier(column, m_c->quote);
            const QString ordered =
                sql + QStringLiteral(" ORDER BY ") + quoted.join(QStringLiteral(", "));
            if (SQL_SUCCEEDED(SQLExecDirect(m_stmt.get(), Sql(ordered), SQL_NTS))) {
                MoveNext();
                return;
            }
            // a driver that cannot order (MDB Tools) gives the records in its own order
            m_stmt = m_c->Statement();
        }
        Check(m_stmt, SQLExecDirect(m_stmt.get(), Sql(sql), SQL_NTS), err::OdbcCallFailed);
        MoveNext();
    }

    void MoveNext() override
    {
        if (!m_stmt) {
            m_eof = true;
            return;
        }
        const SQLRETURN rc = SQLFetch(m_stmt.get());
        if (rc == SQL_NO_DATA) {
            m_eof = true;
            m_row.clear();
            return;
        }
        Check(m_stmt, rc, err::OdbcCallFailed);
        m_eof = false;
        m_row.clear();
        for (int i = 1; i <= m_fields.size(); ++i)
            m_row << (m_fields[i - 1].Type == dbBoolean ? ReadBit(m_stmt, SQLUSMALLINT(i))
                                                        : ReadText(m_stmt, SQLUSMALLINT(i)));
    }

    bool Eof() const override { return m_eof; }
    QVariant Value(int field) const override { return m_row.value(field); }
    void Close() override
    {
        m_stmt = {};
        m_c.reset();
        m_eof = true;
    }

    static qint64 CountRecords(Connection &c, const QString &table)
    {
        OdbcHandle stmt = c.Statement();
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + c.Qualified(table);
        Check(stmt, SQLExecDirect(stmt.get(), Sql(sql), SQL_NTS), err::OdbcCallFailed);
        Check(stmt, SQLFetch(stmt.get()), err::OdbcCallFailed);
        return ReadText(stmt, 1).toString().toLongLong();
    }

private:
    // The columns of the index named m_index, else the field of that name, else none.
    QStringList OrderColumns() const
    {
        if (m_index.isEmpty())
            return {};
        OdbcHandle stmt(SQL_HANDLE_STMT, m_c->dbc.get());
        const QByteArray table = m_table.toUtf8();
        const QByteArray schema = m_c->schemaOf.value(m_table).toUtf8();
        QList<QPair<int, QString>> columns;
        if (m_c->indexCatalogue &&
            SQL_SUCCEEDED(SQLStatistics(stmt.get(), nullptr, 0,
                                        schema.isEmpty() ? nullptr : Sql(schema),
                                        SQLSMALLINT(schema.size()), Sql(table),
                                        SQLSMALLINT(table.size()), SQL_INDEX_ALL, SQL_QUICK))) {
            while (SQL_SUCCEEDED(SQLFetch(stmt.get()))) {
                if (ReadText(stmt, 3).toString() != m_table ||
                    ReadText(stmt, 6).toString() != m_index)
                    continue;
                columns.append({ReadText(stmt, 8).toInt(), ReadText(stmt, 9).toString()});
            }
        }
        std::sort(columns.begin(), columns.end());
        QStringList names;
        for (const auto &c : columns)
            names << c.second;
        if (names.isEmpty()) {
            for (const Field &f : m_fields) {
                if (f.Name == m_index)
                    names << f.Name;
            }
        }
        return names;
    }

    std::shared_ptr<Connection> m_c;
    QString m_table;
    QList<Field> m_fields;
    QString m_index;
    OdbcHandle m_stmt;
    QList<QVariant> m_row;
    bool m_eof = true;
};

class OdbcDatabase final : public Database
{
public:
    explicit OdbcDatabase(std::shared_ptr<Connection> c) : m_c(std::move(c)) {}

    QString Name() const override { return m_c ? m_c->name : QString(); }
    QString Connect() const override { return m_c ? m_c->completed : QString(); }

    void SetQueryTimeout(int seconds) override
    {
        Connection &c = Open();
        OdbcHandle stmt(SQL_HANDLE_STMT, c.dbc.get());
        const SQLRETURN rc = SQLSetStmtAttr(
            stmt.get(), SQL_ATTR_QUERY_TIMEOUT,
            reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(0, seconds))), 0);
        const OdbcDiagnostic diag = Diagnostic(stmt);
        if (rc == SQL_ERROR || (rc == SQL_SUCCESS_WITH_INFO && diag.state == u"01S02"))
            throw DatabaseError(err::QueryTimeoutRefused, diag.text,
                                diag.state.isEmpty() ? QStringLiteral("HYC00") : diag.state);
        c.queryTimeout = std::max(0, seconds);
        c.timeoutSet = true;
    }

    QList<TableDef> TableDefs() override
    {
        Connection &c = Open();
        QList<TableDef> tables;
        {
            OdbcHandle stmt(SQL_HANDLE_STMT, c.dbc.get());
            static const char kTable[] = "TABLE";
            Check(stmt,
                  SQLTables(stmt.get(), nullptr, 0, nullptr, 0, nullptr, 0,
                            const_cast<SQLCHAR *>(reinterpret_cast<const SQLCHAR *>(kTable)),
                            SQL_NTS),
                  err::OdbcCallFailed);
            const QString current = CurrentCatalog(c);
            while (SQL_SUCCEEDED(SQLFetch(stmt.get()))) {
                TableDef t;
                t.Name = ReadText(stmt, 3).toString();
                if (t.Name.isEmpty())
                    continue;
                // a server's other databases (MariaDB lists them all) are not this source's
                const QString catalog = ReadText(stmt, 1).toString();
                if (!current.isEmpty() && !catalog.isEmpty() && catalog != current)
                    continue;
                // SQLite keeps its own bookkeeping in tables it names "sqlite_"
                if (t.Name.startsWith(u"sqlite_"))
                    t.Attributes = kSystemObject;
                c.schemaOf.insert(t.Name, ReadText(stmt, 2).toString());
                tables << t;
            }
        }
        // a table that cannot be counted (locked, gone) stays listed, without a count
        for (TableDef &t : tables) {
            try {
                t.RecordCount = OdbcRecordset::CountRecords(c, t.Name);
            } catch (const DatabaseError &) {
                t.RecordCount = -1;
            }
        }
        return tables;
    }

    QList<Field> TableFields(const QString &table) override
    {
        Connection &c = Open();
        KnowTable(c, table);
        QList<Field> fields;
        {
            OdbcHandle stmt(SQL_HANDLE_STMT, c.dbc.get());
            const QString schemaName = c.schemaOf.value(table);
            const QByteArray name = NamePattern(c, table);
            const QByteArray schema = NamePattern(c, schemaName);
            Check(stmt,
                  SQLColumns(stmt.get(), nullptr, 0, schema.isEmpty() ? nullptr : Sql(schema),
                             SQLSMALLINT(schema.size()), Sql(name), SQLSMALLINT(name.size()),
                             nullptr, 0),
                  err::OdbcCallFailed);
            while (SQL_SUCCEEDED(SQLFetch(stmt.get()))) {
                // another table that the pattern matched as well
                if (ReadText(stmt, 3).toString() != table ||
                    (!schemaName.isEmpty() && ReadText(stmt, 2).toString() != schemaName))
                    continue;
                Field f;
                f.Name = ReadText(stmt, 4).toString();
                f.Type = TypeCode(SQLSMALLINT(ReadText(stmt, 5).toInt()),
                                  SQLSMALLINT(ReadText(stmt, 9).toInt()));
                f.Size = FieldSize(f.Type, ReadText(stmt, 7).toInt());
                f.Required = ReadText(stmt, 11).toInt() == SQL_NO_NULLS;
                // drivers report a column without a default as the text NULL
                f.DefaultValue = DefaultValueOf(ReadText(stmt, 13).toString());
                fields << f;
            }
        }
        if (fields.isEmpty())
            throw DatabaseError(
                err::ObjectNotFound,
                QStringLiteral("'%1' : table introuvable / table not found").arg(table));
        // the counter fields show only on a result's columns
        OdbcHandle stmt = c.Statement();
        const QString sql =
            QStringLiteral("SELECT * FROM ") + c.Qualified(table) + QStringLiteral(" WHERE 1=0");
        if (SQL_SUCCEEDED(SQLExecDirect(stmt.get(), Sql(sql), SQL_NTS))) {
            for (int i = 0; i < fields.size(); ++i) {
                SQLLEN autoUnique = 0;
                if (SQL_SUCCEEDED(SQLColAttribute(stmt.get(), SQLUSMALLINT(i + 1),
                                                  SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr,
                                                  &autoUnique)) &&
                    autoUnique == SQL_TRUE)
                    fields[i].Attributes |= dbAutoIncrField;
            }
        }
        return fields;
    }

    QList<Relation> Relations() override
    {
        Connection &c = Open();
        if (c.schemaOf.isEmpty())
            TableDefs();
        QList<Relation> relations;
        for (auto it = c.schemaOf.cbegin(); it != c.schemaOf.cend(); ++it) {
            OdbcHandle stmt(SQL_HANDLE_STMT, c.dbc.get());
            const QByteArray table = it.key().toUtf8();
            const QByteArray schema = it.value().toUtf8();
            if (!SQL_SUCCEEDED(SQLForeignKeys(stmt.get(), nullptr, 0, nullptr, 0, nullptr, 0,
                                              nullptr, 0, schema.isEmpty() ? nullptr : Sql(schema),
                                              SQLSMALLINT(schema.size()), Sql(table),
                                              SQLSMALLINT(table.size()))))
                continue;
            while (SQL_SUCCEEDED(SQLFetch(stmt.get()))) {
                const QString pkTable = ReadText(stmt, 3).toString();
                const QString pkColumn = ReadText(stmt, 4).toString();
                const QString fkTable = ReadText(stmt, 7).toString();
                // a driver that reads the name as a pattern gives other tables' keys too
                if (fkTable != it.key())
                    continue;
                const QString fkColumn = ReadText(stmt, 8).toString();
                const int sequence = ReadText(stmt, 9).toInt();
                QString name = ReadText(stmt, 12).toString();
                if (name.isEmpty())
                    name = pkTable + fkTable;
                // a key's first column starts a relation, its next ones join it
                if (sequence <= 1 || relations.isEmpty() || relations.last().Name != name ||
                    relations.last().ForeignTable != fkTable)
                    relations.append({name, pkTable, fkTable, {}});
                relations.last().Fields.append({pkColumn, fkColumn});
            }
        }
        return relations;
    }

    std::unique_ptr<Recordset> OpenRecordset(const QString &table) override
    {
        QList<Field> fields = TableFields(table);
        return std::make_unique<OdbcRecordset>(m_c, table, std::move(fields));
    }

    void Close() override
    {
        if (m_c)
            SQLDisconnect(m_c->dbc.get());
        m_c.reset();
    }

    ~OdbcDatabase() override { Close(); }

private:
    Connection &Open()
    {
        if (!m_c)
            throw DatabaseError(err::ObjectNotFound, QStringLiteral("closed database"));
        return *m_c;
    }

    // A table not yet seen in the catalogue: its schema, when the catalogue knows it.
    void KnowTable(Connection &c, const QString &table)
    {
        if (c.schemaOf.contains(table))
            return;
        TableDefs();
    }

    std::shared_ptr<Connection> m_c;
};

std::unique_ptr<Database> Connect(const QString &name, const QString &text, bool prefixOdbc,
                                  bool indexCatalogue = true)
{
    auto c = std::make_shared<Connection>();
    c->name = name;
    c->indexCatalogue = indexCatalogue;
    c->dbc = OdbcHandle(SQL_HANDLE_DBC, c->env.get());
    // the tools only read
    SQLSetConnectAttr(c->dbc.get(), SQL_ATTR_ACCESS_MODE,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_MODE_READ_ONLY)), 0);
    QByteArray in = text.toUtf8();
    QByteArray out(4096, '\0');
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc =
        SQLDriverConnect(c->dbc.get(), nullptr, reinterpret_cast<SQLCHAR *>(in.data()),
                         SQLSMALLINT(in.size()), reinterpret_cast<SQLCHAR *>(out.data()),
                         SQLSMALLINT(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
    // the password leaves the memory as soon as the driver has it
    in.fill('\0');
    if (!SQL_SUCCEEDED(rc)) {
        const OdbcDiagnostic diag = Diagnostic(c->dbc);
        throw DatabaseError(err::OdbcConnectFailed, diag.text, diag.state);
    }
    const QString completed = QString::fromUtf8(out.constData(), std::min<int>(outLength, 4095));
    c->completed = prefixOdbc ? QStringLiteral("ODBC;") + completed : completed;
    char quote[4] = {};
    SQLSMALLINT quoteLength = 0;
    if (SQL_SUCCEEDED(SQLGetInfo(c->dbc.get(), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote,
                                 &quoteLength)) &&
        quoteLength == 1 && quote[0] != ' ')
        c->quote = QChar::fromLatin1(quote[0]);
    char escape[4] = {};
    SQLSMALLINT escapeLength = 0;
    if (SQL_SUCCEEDED(SQLGetInfo(c->dbc.get(), SQL_SEARCH_PATTERN_ESCAPE, escape, sizeof escape,
                                 &escapeLength)) &&
        escapeLength == 1 && escape[0] != ' ')
        c->searchEscape = QChar::fromLatin1(escape[0]);
    return std::make_unique<OdbcDatabase>(std::move(c));
}

} // namespace

std::unique_ptr<Database> OpenOdbcSource(const QString &source, const QString &connect)
{
    if (!IsPlainOdbcName(source))
        throw DatabaseError(err::InvalidName, source);
    QString text;
    if (!source.isEmpty())
        text = QStringLiteral("DSN=") + source + u';';
    for (const auto &[key, value] : OdbcConnectPieces(connect)) {
        if (key == u"UID" || key == u"DATABASE" || key == u"APP") {
            if (!IsPlainOdbcName(value))
                throw DatabaseError(err::InvalidName, source);
            text += key + u'=' + value + u';';
        } else if (key == u"PWD") {
            text += key + u'=' + OdbcConnectValue(value) + u';';
        }
    }
    return Connect(source, text, true);
}

std::unique_ptr<Database> OpenOdbcFile(const QString &driver, const QString &fileKey,
                                       const QString &path)
{
    if (!IsPlainOdbcName(path))
        throw DatabaseError(err::InvalidName, path);
    // the MDB Tools driver crashes when the rows of its index catalogue are fetched: its
    // tables are ordered by the field of the index's name instead
    return Connect(path,
                   QStringLiteral("DRIVER={") + driver + QStringLiteral("};") + fileKey + u'=' +
                       path + u';',
                   false, driver != u"MDBTools");
}

} // namespace tav::db
