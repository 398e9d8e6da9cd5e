#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

// An Access (Jet) database file. The records come through the MDB Tools ODBC driver; the
// catalogue (which tables are the system's, the fields' types and sizes, the required flags,
// defaults, validation texts and the relations) is read from the file itself with libmdb,
// since the driver reports every column as a nullable text or memo.
std::unique_ptr<Database> OpenAccessDatabase(const QString &path);

} // namespace tav::db
