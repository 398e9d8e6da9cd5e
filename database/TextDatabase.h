#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

// A folder of text files as a database: each ".txt" or ".csv" file a table, its first line the
// field names, its values separated by commas (quoted values may hold commas, quotes and line
// breaks). Every field is text.
std::unique_ptr<Database> OpenTextFolder(const QString &folder);

} // namespace tav::db
