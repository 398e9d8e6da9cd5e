// A history list reads any bytes; the entries it writes read back as they were, and writing
// them again gives the same bytes.
#include "core/HistoryLists.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList entries = ParseHistoryList(Bytes(data, size));
    const QByteArray written = HistoryListBytes(entries);
    const QStringList back = ParseHistoryList(written);
    if (back != entries)
        Broken("the entries change through a save", entries.join(u'|'));
    if (HistoryListBytes(back) != written)
        Broken("a second save writes other bytes", written, HistoryListBytes(back));
    return 0;
}
