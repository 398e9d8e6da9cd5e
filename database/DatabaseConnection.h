#pragma once

#include "database/DatabaseEngine.h"

#include <QString>

#include <memory>

namespace tav {

// The one database connection of the program, shared by the three database tools. The ODBC
// values, the time-outs and the definition mode live with the settings and the command line
// (App()); these are the rest.
struct DatabaseConnection
{
    quint8 gOdbcTarget = 0; // the tool the ODBC dialog serves: 1 table pages, 2 IDC, 3 data form
    QString gDbConnect;     // the connect text of the chosen kind
    QString gConnectString; // the connect argument handed to the engine
    QString gDatasourceName;
    QString gDatabaseName; // a file, a folder or a data source
    quint8 gIdcKind = 0;
    std::unique_ptr<db::Database> gDatabase;
    std::unique_ptr<db::Recordset> gRecordset;
    // The names of the chosen database, kept and put back around a choice that may fail.
    struct Names
    {
        QString dbConnect, connectString, datasourceName, databaseName;
    };
    Names CurrentNames() const
    {
        return {gDbConnect, gConnectString, gDatasourceName, gDatabaseName};
    }
    void RestoreNames(const Names &names)
    {
        gDbConnect = names.dbConnect;
        gConnectString = names.connectString;
        gDatasourceName = names.datasourceName;
        gDatabaseName = names.databaseName;
    }

    // Closes the recordset and the database, when open.
    void Close();
    // Closes the recordset alone; a failing close is passed over.
    void CloseRecordset();
};

DatabaseConnection &Connection();

} // namespace tav
