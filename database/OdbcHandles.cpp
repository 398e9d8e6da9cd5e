/*
 * Wraps the driver manager's C calls so that handles free themselves and failures become
 * DatabaseError exceptions. An environment is the parent of a connection handle, which is the
 * parent of statement handles. A return code goes to Check with its handle, whose first diagnostic
 * record decides the error thrown; the column readers do the same when a read fails.
 */
#include "database/OdbcHandles.h"

namespace tav::db {

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN rc = SQLAllocHandle(type, parent, &handle);
    if (!SQL_SUCCEEDED(rc)) {
        QString text = QStringLiteral("SQLAllocHandle");
        // There is no new handle to ask, so the reason is read from the parent: the environment
        // for a connection, the connection for a statement. An environment has no parent and keeps
        // the bare call name as its text.
        if (parent != SQL_NULL_HANDLE) {
            const SQLSMALLINT parentType = type == SQL_HANDLE_DBC ? SQL_HANDLE_ENV : SQL_HANDLE_DBC;
            SQLCHAR state[6] = {};
            SQLCHAR message[512] = {};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (SQL_SUCCEEDED(SQLGetDiagRec(parentType, parent, 1, state, &native, message,
                                            sizeof message, &length)))
                text = QString::fromUtf8(reinterpret_cast<const char *>(message));
        }
        throw DatabaseError(err::OdbcCallFailed, text);
    }
    m_handle = handle;
}

void OdbcHandle::reset()
{
    if (m_handle != SQL_NULL_HANDLE)
        SQLFreeHandle(m_type, m_handle);
    // Cleared so that the destructor, running after an explicit reset, does not free the handle
    // again.
    m_handle = SQL_NULL_HANDLE;
}

OdbcEnvironment::OdbcEnvironment() : m_env(SQL_HANDLE_ENV, SQL_NULL_HANDLE)
{
    // This must come before a connection is allocated from the environment. It also selects the
    // ODBC 3 states, such as the 42S02 that Check looks for.
    SQLSetEnvAttr(m_env.get(), SQL_ATTR_ODBC_VERSION,
                  reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_OV_ODBC3)), 0);
}

OdbcDiagnostic Diagnostic(const OdbcHandle &handle)
{
    OdbcDiagnostic diag;
    if (!handle)
        return diag;
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (SQL_SUCCEEDED(SQLGetDiagRec(handle.type(), handle.get(), 1, state, &native, message,
                                    sizeof message, &length))) {
        diag.state = QString::fromLatin1(reinterpret_cast<const char *>(state));
        diag.text = QString::fromUtf8(reinterpret_cast<const char *>(message)).trimmed();
    }
    return diag;
}

// SQL_NO_DATA is not a success here and throws too, so a caller for whom it is a normal end must
// test for it first.
void Check(const OdbcHandle &handle, SQLRETURN rc, int number)
{
    if (SQL_SUCCEEDED(rc))
        return;
    const OdbcDiagnostic diag = Diagnostic(handle);
    const QString lower = diag.text.toLower();
    if (diag.state == u"42S02" || lower.contains(u"no such table"))
        number = err::ObjectNotFound;
    else if (lower.contains(u"database is locked"))
        number = err::TableExclusive;
    throw DatabaseError(number, diag.text, diag.state);
}

QVariant ReadText(const OdbcHandle &stmt, SQLUSMALLINT column)
{
    QByteArray value;
    char buffer[1024];
    // A long value comes in parts, the indicator giving the length left before each call. 2500
    // bytes arrive as 1023, 1023 and 454 with the indicator at 2500, 1477 and 454; the last part
    // returns SQL_SUCCESS and ends the loop.
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(stmt.get(), column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            Check(stmt, rc, err::OdbcCallFailed);
        if (indicator == SQL_NULL_DATA)
            return {};
        // a part that fills the buffer leaves its terminating NUL there
        const qsizetype got = (indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof buffer))
                                  ? qsizetype(sizeof buffer) - 1
                                  : qsizetype(indicator);
        value.append(buffer, got);
        if (rc == SQL_SUCCESS)
            break;
    }
    return QString::fromUtf8(value);
}

QVariant ReadBit(const OdbcHandle &stmt, SQLUSMALLINT column)
{
    unsigned char bit = 0;
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(stmt.get(), column, SQL_C_BIT, &bit, sizeof bit, &indicator);
    if (!SQL_SUCCEEDED(rc))
        Check(stmt, rc, err::OdbcCallFailed);
    if (indicator == SQL_NULL_DATA)
        return {};
    return bit ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace tav::db
