#pragma once

#include "database/DatabaseEngine.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <sql.h>
#include <sqlext.h>

#include <utility>

namespace tav::db {

// One handle of the driver manager, freed with its owner.
class OdbcHandle
{
public:
    OdbcHandle() = default;
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle() { reset(); }
    OdbcHandle(OdbcHandle &&other) noexcept
        : m_type(other.m_type), m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    OdbcHandle &operator=(OdbcHandle &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_type = other.m_type;
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    OdbcHandle(const OdbcHandle &) = delete;
    OdbcHandle &operator=(const OdbcHandle &) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != SQL_NULL_HANDLE; }
    void reset();

private:
    SQLSMALLINT m_type = SQL_HANDLE_STMT;
    SQLHANDLE m_handle = nullptr;
};

// An ODBC 3 environment.
class OdbcEnvironment
{
public:
    OdbcEnvironment();
    SQLHANDLE get() const { return m_env.get(); }

private:
    OdbcHandle m_env;
};

struct OdbcDiagnostic
{
    QString state;
    QString text;
};
// The first diagnostic record of the handle.
OdbcDiagnostic Diagnostic(const OdbcHandle &handle);

// Throws the failure of rc (with the number, or the number of what the diagnostic says:
// a missing table 3011, a locked one 3008).
void Check(const OdbcHandle &handle, SQLRETURN rc, int number);

// Column i of the current row as text; a null variant for NULL.
QVariant ReadText(const OdbcHandle &stmt, SQLUSMALLINT column);
// A Yes/No column as "1" or "0" (null when null): drivers give a BIT column's text as the raw
// byte, which would read as set whatever its value.
QVariant ReadBit(const OdbcHandle &stmt, SQLUSMALLINT column);

struct SqlText
{
    QByteArray bytes;
    operator SQLCHAR *() { return reinterpret_cast<SQLCHAR *>(bytes.data()); }
};
inline SqlText Sql(const QString &text)
{
    return {text.toUtf8()};
}
inline SQLCHAR *Sql(QByteArray &bytes)
{
    return reinterpret_cast<SQLCHAR *>(bytes.data());
}
inline SQLCHAR *Sql(const QByteArray &bytes)
{
    return reinterpret_cast<SQLCHAR *>(const_cast<char *>(bytes.constData()));
}

} // namespace tav::db
