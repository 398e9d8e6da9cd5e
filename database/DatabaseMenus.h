#pragma once

#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"

namespace tav {

// A click in a tool's kind menu (Access 0, Btrieve 1, Text files 7, ODBC 8 and, for table
// pages, the definition file 10): sets the shared values and starts the tool's opener. The
// family items only open their submenus: they and any other index do nothing.
void DatabaseKindMenuClick(DatabaseTool tool, int index);
// A click in one of a tool's version submenus: the kind of that family and version.
void DatabaseVersionMenuClick(DatabaseTool tool, db::KindFamily family, int index);

} // namespace tav
