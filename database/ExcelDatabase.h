#pragma once

#include "database/DatabaseEngine.h"

namespace tav::db {

// An Excel workbook as a database, each worksheet a table (its first row the field names).
std::unique_ptr<Database> OpenExcelWorkbook(const QString &file);
// A folder of Excel workbooks as a database, each workbook a table (its first worksheet).
std::unique_ptr<Database> OpenExcelFolder(const QString &folder);

} // namespace tav::db
