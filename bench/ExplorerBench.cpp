// The explorer's file commands: pasting 1,000 files of 20 KB into another folder of the project
// with the list updated row by row, against cp over the same files in the same run (target at
// most 1.5 times cp); and the command states after a change of selection in a list of 10,000
// rows (target under 5 ms).
#include "bench/BenchFiles.h"
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectManager.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace tav;

constexpr int PastedFiles = 1000;

// The project's folder: "from" holds the pasted files, "to" receives them.
QTemporaryDir &PasteProject()
{
    static QTemporaryDir project;
    static bool made = false;
    if (!made) {
        made = true;
        QDir().mkpath(project.filePath(QStringLiteral("from")));
        QDir().mkpath(project.filePath(QStringLiteral("to")));
        const QByteArray bytes(20 * 1024, 'x');
        const char *const extensions[] = {".htm", ".css", ".gif", ".js", ".txt"};
        for (int i = 0; i < PastedFiles; ++i) {
            QFile file(project.filePath(QStringLiteral("from/page%1").arg(i) +
                                        QString::fromLatin1(extensions[i % 5])));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
    }
    return project;
}

QStringList PastedPaths()
{
    const QDir from(PasteProject().filePath(QStringLiteral("from")));
    QStringList paths;
    for (const QString &name : from.entryList(QDir::Files, QDir::Name))
        paths << from.filePath(name);
    return paths;
}

void EmptyTarget()
{
    QDir to(PasteProject().filePath(QStringLiteral("to")));
    to.removeRecursively();
    QDir().mkpath(to.path());
}

// The explorer's paste and cp over the same files, in alternate rounds, each into an empty,
// listed target folder.
void BM_ExplorerPaste1000Files(benchmark::State &state)
{
    bench::UseOwnHome();
    frmWpjProjectManager explorer;
    explorer.xClipboard = PastedPaths();
    const QStringList sources = PastedPaths();
    const QString to = PasteProject().filePath(QStringLiteral("to/"));
    bench::AlternateWithPeer(
        state, "cp over the same files", bench::Goal{1.5, 0},
        [&] {
            EmptyTarget();
            explorer.ProjectFilesList->clear();
            explorer.pmGetLocalFiles(to);
            return bench::TimedMs([&] {
                explorer.pmPaste();
                benchmark::DoNotOptimize(explorer.ProjectFilesList->topLevelItemCount());
            });
        },
        [&] {
            EmptyTarget();
            return bench::TimedMs([&] {
                QProcess::execute(QStringLiteral("cp"),
                                  QStringList{QStringLiteral("--")} + sources + QStringList{to});
            });
        });
    state.counters["rows"] = explorer.ProjectFilesList->topLevelItemCount();
}
BENCHMARK(BM_ExplorerPaste1000Files)->Unit(benchmark::kMillisecond)->Iterations(6)->UseManualTime();

// The explorer whose commands the refresh sets, with a project open (so that every rule has
// its say); the list is the bench's to fill.
frmWpjProjectManager &ShownExplorer()
{
    ShowProjectExplorer();
    App().project.gProjectName = QStringLiteral("Site");
    App().project.gProjectOpen = true;
    App().settings.gHasWebBrowser = true;
    App().settings.gViewerOther = QStringLiteral("/usr/bin/true");
    return *TheProjectExplorer();
}

void CloseExplorer()
{
    App().project = {};
    CloseProjectExplorer();
}

// A folder of 10,000 files, listed once; each iteration moves the selection to another row.
void BM_ExplorerCommandsAfterSelection10000(benchmark::State &state)
{
    bench::UseOwnHome();
    const QString folder = bench::ManyFiles().path();
    frmWpjProjectManager &explorer = ShownExplorer();
    explorer.pmGetLocalFiles(folder + u'/');
    QTreeWidget &list = *explorer.ProjectFilesList;
    const int rows = list.topLevelItemCount();
    int row = 0;
    for (auto _ : state) {
        list.clearSelection();
        row = (row + 7919) % rows;
        list.topLevelItem(row)->setSelected(true);
        explorer.NewRefreshMenu();
    }
    state.counters["rows"] = rows;
    CloseExplorer();
}
BENCHMARK(BM_ExplorerCommandsAfterSelection10000)->Unit(benchmark::kMillisecond);

// The same with every row selected: each rule's walk of the selection goes to its end.
void BM_ExplorerCommandsAllSelected10000(benchmark::State &state)
{
    bench::UseOwnHome();
    QTemporaryDir folder;
    for (int i = 0; i < 10000; ++i) {
        QFile file(folder.filePath(QStringLiteral("file%1.txt").arg(i)));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    frmWpjProjectManager &explorer = ShownExplorer();
    explorer.pmGetLocalFiles(folder.path() + u'/');
    explorer.ProjectFilesList->selectAll();
    for (auto _ : state)
        explorer.NewRefreshMenu();
    CloseExplorer();
}
BENCHMARK(BM_ExplorerCommandsAllSelected10000)->Unit(benchmark::kMillisecond);

} // namespace
