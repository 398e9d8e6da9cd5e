// The dBASE reader takes any table file: it reads it whole or refuses it as damaged.
#include "database/DbfDatabase.h"
#include "fuzz/DatabaseSupport.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadWholeFile(QStringLiteral("table.dbf"), Bytes(data, size),
                  [](const QString &folder, const QString &) { return db::OpenDbfFolder(folder); });
    return 0;
}
