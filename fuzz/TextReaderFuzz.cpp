// The text reader takes any comma-separated file: it reads it whole or refuses it as damaged.
#include "database/TextDatabase.h"
#include "fuzz/DatabaseSupport.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReadWholeFile(
        QStringLiteral("table.csv"), Bytes(data, size),
        [](const QString &folder, const QString &) { return db::OpenTextFolder(folder); });
    return 0;
}
