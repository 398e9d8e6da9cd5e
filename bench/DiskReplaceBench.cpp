// Replace on disk over 2,000 generated pages (about 40 MB), every page written back, with 20 or
// all 2,000 pages holding the search text; against `sed -i` over the same set. Both should take
// about the same time; peak_MiB is the process's peak memory, which stays flat because one page
// is in memory at a time.
#include "bench/BenchHome.h"
#include "search/DiskReplace.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace {

using namespace tav;

constexpr int Pages = 2000;

// The pages, of about 20 KB each; the first `matching` hold "needle" once a paragraph.
QStringList MakePages(QTemporaryDir &folder, int matching)
{
    QStringList paths;
    for (int k = 0; k < Pages; ++k) {
        QByteArray page = "<html><head><title>Page " + QByteArray::number(k) +
                          "</title></head><body>\r\n";
        const QByteArray word = k < matching ? "needle" : "thread";
        while (page.size() < 20 * 1024)
            page += "<p>Some text of the page with a " + word +
                    " in it, caf\xC3\xA9 and more words.</p>\r\n";
        page += "</body></html>\r\n";
        const QString path = folder.filePath(QStringLiteral("page%1.htm").arg(k));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(page);
        paths << path;
    }
    return paths;
}

void ReplaceOnDisk(benchmark::State &state)
{
    QTemporaryDir folder;
    const QStringList paths = MakePages(folder, int(state.range(0)));
    const double before = bench::ResidentMiB("VmHWM:");
    bool forth = true;
    qint64 count = 0;
    for (auto _ : state) {
        // there and back, so that every round replaces as many as the first
        const QString what = forth ? QStringLiteral("needle") : QStringLiteral("pinned");
        const QString with = forth ? QStringLiteral("pinned") : QStringLiteral("needle");
        for (const QString &path : paths)
            count += ReplaceInFileOnDisk(path, what, with, true, false).count;
        forth = !forth;
    }
    benchmark::DoNotOptimize(count);
    state.counters["peak_MiB"] = bench::ResidentMiB("VmHWM:");
    state.counters["peak_growth_MiB"] = bench::ResidentMiB("VmHWM:") - before;
}
BENCHMARK(ReplaceOnDisk)->Arg(20)->Arg(Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

void SedInPlace(benchmark::State &state)
{
    QTemporaryDir folder;
    const QStringList paths = MakePages(folder, int(state.range(0)));
    bool forth = true;
    for (auto _ : state) {
        const QString script = forth ? QStringLiteral("s/needle/pinned/g")
                                     : QStringLiteral("s/pinned/needle/g");
        QProcess sed;
        sed.start(QStringLiteral("sed"), QStringList{QStringLiteral("-i"), script} + paths);
        sed.waitForFinished(-1);
        forth = !forth;
    }
}
BENCHMARK(SedInPlace)->Arg(20)->Arg(Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
