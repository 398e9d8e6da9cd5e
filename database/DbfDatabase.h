#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

// A folder of dBASE or FoxPro tables as a database: each ".dbf" file a table. Deleted records
// are left out; memo fields read as empty (their text lives in a file of its own).
std::unique_ptr<Database> OpenDbfFolder(const QString &folder);

} // namespace tav::db
