// The Excel reader takes any workbook file: it reads it whole or refuses it as damaged, and the
// editor's process lives on whatever the file does to the library that reads it.
#include "database/ExcelDatabase.h"
#include "database/WorkbookReader.h"
#include "fuzz/DatabaseSupport.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

// The workbook is read by the program started again: here the program is this target.
extern "C" int TavFuzzChildProcess(int argc, char **argv)
{
    return db::RunWorkbookReaderSwitch(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadWholeFile(QStringLiteral("book.xls"), Bytes(data, size),
                  [](const QString &, const QString &file) { return db::OpenExcelWorkbook(file); });
    return 0;
}
