// The URL manager's store at its limit: 32,767 bookmarks with site names and keywords, saved,
// loaded into the manager's list, and read into the quick-connect tree; and, for scale, the
// time Python's configparser takes to read the same three files.
#include "bench/BenchHome.h"
#include "core/AppState.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/QuickConnect.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QTreeWidget>

namespace {

using namespace tav;

QList<BookmarkEntry> FullStore()
{
    QList<BookmarkEntry> entries;
    entries.reserve(MaxUrlManagerRows);
    for (int i = 1; i <= MaxUrlManagerRows; ++i)
        entries.push_back({QStringLiteral("http://www.site%1.example.org/pages/index.html").arg(i),
                           QStringLiteral("Site number %1").arg(i),
                           QStringLiteral("Keyword %1").arg(i % 40)});
    return entries;
}

void PrepareStore()
{
    static bool done = false;
    bench::UseOwnHome();
    App().settings.gDataFiles = QDir::homePath() + QStringLiteral("/data/");
    QDir().mkpath(App().settings.gDataFiles);
    if (done)
        return;
    done = true;
    QStringList keywords;
    for (int k = 0; k < 40; ++k)
        keywords << QStringLiteral("Keyword %1").arg(k);
    WriteKeywords(keywords);
    WriteBookmarkEntries(FullStore());
}

void SaveBookmarks(benchmark::State &state)
{
    PrepareStore();
    const QList<BookmarkEntry> entries = FullStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteBookmarkEntries(entries));
}

void LoadBookmarks(benchmark::State &state)
{
    PrepareStore();
    for (auto _ : state) {
        QTreeWidget list, bin;
        list.setColumnCount(4);
        QList<BookmarkEntry> beyond;
        LoadUrlList(list, bin, beyond);
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
}

void FillQuickConnectTree(benchmark::State &state)
{
    PrepareStore();
    for (auto _ : state) {
        QTreeWidget tree;
        LoadQuickConnectTree(tree);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

// configparser's own time for the three files, as the counter "python_s".
void PythonConfigParserReads(benchmark::State &state)
{
    PrepareStore();
    const QString script = QStringLiteral("import configparser,sys,time\n"
                                          "t=time.perf_counter()\n"
                                          "for n in ('Url.Tmn','Hosts.Tmn','Keys.Tmn'):\n"
                                          "  c=configparser.ConfigParser(interpolation=None); "
                                          "c.read(sys.argv[1]+n, encoding='utf-8')\n"
                                          "print(time.perf_counter()-t)\n");
    double seconds = 0;
    for (auto _ : state) {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), script, App().settings.gDataFiles});
        python.waitForFinished(60000);
        seconds = python.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["python_s"] = seconds;
}

BENCHMARK(SaveBookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadBookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FillQuickConnectTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonConfigParserReads)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
