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

DatabaseConnection &Connection()
{
    static DatabaseConnection connection;
    return connection;
}

} // namespace tav
