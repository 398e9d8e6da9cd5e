// The Excel reader takes any workbook file: it reads it whole or refuses it as damaged, and the
// editor's process lives on whatever the file does to the library that reads it.
#include "database/ExcelDatabase.h"
#include "fuzz/DatabaseSupport.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = FreshFolder(QStringLiteral("excel"));
    const QString file = folder + QStringLiteral("book.xls");
    WriteBytes(file, Bytes(data, size));
    ReadWhole([&] { return db::OpenExcelWorkbook(file); });
    return 0;
}
