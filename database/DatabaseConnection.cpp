/*
 * Keeps the program's one connection, created on first use, and closes the recordset before the
 * database it was opened from; CloseRecordset swallows an engine error, Close passes it on.
 */
#include "database/DatabaseConnection.h"

namespace tav {

void DatabaseConnection::Close()
{
    if (gRecordset)
        gRecordset->Close();
    gRecordset.reset();
    if (gDatabase)
        gDatabase->Close();
    gDatabase.reset();
}

void DatabaseConnection::CloseRecordset()
{
    if (gRecordset) {
        try {
            gRecordset->Close();
        } catch (const db::DatabaseError &) {
        }
    }
    gRecordset.reset();
}

DatabaseConnection &Connection()
{
    static DatabaseConnection connection;
    return connection;
}

} // namespace tav
