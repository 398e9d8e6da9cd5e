#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

// A data source through the driver manager: the source name and the pieces of an "ODBC;"
// connect text (only UID, PWD, DATABASE and APP are passed on; a DRIVER or any other key of
// the text never reaches the driver manager).
std::unique_ptr<Database> OpenOdbcSource(const QString &source, const QString &connect);

// A database file through an installed driver of the system's choosing: the driver is named
// by the program, never by a file or a definition.
std::unique_ptr<Database> OpenOdbcFile(const QString &driver, const QString &fileKey,
                                       const QString &path);

} // namespace tav::db
