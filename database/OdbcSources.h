#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Sets gODBCDatasource, gODBCDatabase, gODBCUserName and gODBCPassword from the DSN,
// DATABASE or DBQ, UID and PWD pieces of a connect string (keys exact and case-sensitive, a
// later piece winning); a text without "=" changes nothing.
void ParseOdbcConnectString(const QString &text);

// The data sources the driver manager knows, and its installed drivers.
QStringList ListOdbcDataSources();
QStringList InstalledOdbcDrivers();

// A key of a data source's own entry in the ODBC configuration ("database"); empty when absent.
QString ReadOdbcSourceKey(const QString &source, const QString &key);

// What the program remembers of a data source it connected to: the database and the last
// user, in its own store (never in the system's or the user's ODBC files).
QString RememberedOdbcDatabase(const QString &source);
QString RememberedOdbcUser(const QString &source);
QString OdbcMemoryFilePath();

// After an ODBC connection opened: the values the engine completed become the ODBC values,
// and the database and user are remembered under the data source.
void RecordOdbcConnection();

// Opens the ODBC source of the definition the table-page opener has just read; true when the
// source opened.
bool OpenOdbcSourceFromDefinition();

// Asks for a driver (an installed one) and registers the data source with it; true when it
// was registered.
bool RegisterOdbcDataSource(const QString &source);

// The "ODBC..." items of the three tools' menus, after they set gOdbcTarget.
void ShowOdbcSourceDialog();

} // namespace tav
