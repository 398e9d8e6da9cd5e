// The project store and the explorer's lists: loading 500 stored projects and filling the Open
// Project dialog (target under 50 ms), the projects manager's rewrite of 500 projects (under
// 100 ms, one write of the settings file), listing a folder of 10,000 files in the details view
// against QDir::entryInfoList over the same folder (at most 3 times), and building the tree of a
// project of 2,000 folders (under 0.3 s).
#include "bench/BenchFiles.h"
#include "bench/BenchHome.h"
#include "core/SettingsStore.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjProjectsList.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace tav;

void StoreProjects(int count)
{
    gAllProjects().Clear();
    for (int n = 1; n <= count; ++n) {
        Project p;
        p.Key = ProjectSectionName(n);
        p.Name = QStringLiteral("Site %1").arg(n);
        p.LocalFolder = QDir::tempPath();
        p.HttpRoot = QStringLiteral("www.site%1.org").arg(n);
        p.ServerPlatform = 1;
        p.UseServerTest = 1;
        gAllProjects().Add(p, p.Key);
    }
    RewriteProjectStore();
    gAllProjects().Clear();
}

void BM_LoadProjectsAndFillOpenDialog(benchmark::State &state)
{
    bench::UseOwnHome();
    StoreProjects(500);
    for (auto _ : state) {
        gAllProjects().Clear();
        LoadProjects();
        frmWpjProjectsList dialog;
        for (const Project *p : gAllProjects().Items())
            dialog.AddProjectRow(p->Name, p->LocalFolder, p->HttpRoot, p->Key);
        benchmark::DoNotOptimize(dialog.ProjectsList->topLevelItemCount());
    }
}
BENCHMARK(BM_LoadProjectsAndFillOpenDialog)->Unit(benchmark::kMillisecond);

void BM_RewriteStoreOf500(benchmark::State &state)
{
    bench::UseOwnHome();
    StoreProjects(500);
    LoadProjects();
    for (auto _ : state)
        benchmark::DoNotOptimize(RewriteProjectStore());
    gAllProjects().Clear();
}
BENCHMARK(BM_RewriteStoreOf500)->Unit(benchmark::kMillisecond);

void BM_EntryInfoList10000(benchmark::State &state)
{
    const QString folder = bench::ManyFiles().path();
    for (auto _ : state) {
        const QFileInfoList list =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_EntryInfoList10000)->Unit(benchmark::kMillisecond);

void BM_ExplorerLists10000(benchmark::State &state)
{
    bench::UseOwnHome();
    const QString folder = bench::ManyFiles().path();
    frmWpjProjectManager explorer;
    for (auto _ : state) {
        state.PauseTiming(); // emptying the list is no part of listing the folder
        explorer.ProjectFilesList->clear();
        state.ResumeTiming();
        explorer.pmGetLocalFiles(folder + u'/');
        benchmark::DoNotOptimize(explorer.ProjectFilesList->topLevelItemCount());
    }
}
BENCHMARK(BM_ExplorerLists10000)->Unit(benchmark::kMillisecond);

void BM_ExplorerTreeOf2000Folders(benchmark::State &state)
{
    bench::UseOwnHome();
    static QTemporaryDir project;
    static bool made = false;
    if (!made) {
        made = true;
        for (int a = 0; a < 20; ++a)
            for (int b = 0; b < 10; ++b)
                for (int c = 0; c < 9; ++c)
                    QDir().mkpath(project.path() +
                                  QStringLiteral("/a%1/b%2/c%3").arg(a).arg(b).arg(c));
    }
    frmWpjProjectManager explorer;
    for (auto _ : state) {
        explorer.ClearLists();
        explorer.pmGetLocalDir(project.path(), -1);
        benchmark::DoNotOptimize(explorer.ProjectDirList->topLevelItemCount());
    }
}
BENCHMARK(BM_ExplorerTreeOf2000Folders)->Unit(benchmark::kMillisecond);

} // namespace
