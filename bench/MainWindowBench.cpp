// The main window's load after the splash: making the window, reading the settings, readying
// the data folders, the engines and the panels, up to the window shown and its first events done
// (goal: at most 100 ms): the median of the rounds in this process, and the first load of a
// process started afresh for it, as a user's warm start makes it (the home and its data folders
// made by an earlier start, nothing of an earlier window in Qt's caches), the median of five
// such processes after one that readies the home.
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "core/ModRegistry.h"
#include "mainwindow/MainWindowReadying.h"
#include "mainwindow/frmTavEditor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace tav::bench {

// As every start does before its splash: the desktop's file types, with their icons in the
// user's own icon folder, which the main window's pictures are then looked for in; and what it
// readies while the splash shows.
static void PrepareStart()
{
    UseOwnHome();
    SetProgramArguments({});
    RegisterFileTypes();
    ReadyMainWindow();
}

// One main window made and loaded, up to its first events done; its milliseconds.
static double LoadOneMainWindow()
{
    QElapsedTimer clock;
    clock.start();
    App() = AppState{};
    auto *editor = new frmTavEditor;
    SetTheEditor(editor);
    editor->Load();
    QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    editor->CanUnload = true;
    SetTheEditor(nullptr);
    delete editor;
    return ms;
}

// The child of MainWindowLoadInAFreshProcess: the application is made as the program makes it
// (by the caller), then one main window is loaded and its time printed.
int MainWindowLoadProgram()
{
    PrepareStart();
    std::printf("%.3f\n", LoadOneMainWindow());
    std::fflush(stdout);
    return 0;
}

} // namespace tav::bench

namespace {

using namespace tav;

void MainWindowLoad(benchmark::State &state)
{
    bench::PrepareStart();
    std::vector<double> rounds;
    for (auto _ : state) {
        rounds.push_back(bench::LoadOneMainWindow());
        state.SetIterationTime(rounds.back() / 1000);
    }
    bench::ReportAlone(state, bench::Median(rounds), 100);
}

BENCHMARK(MainWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

// The milliseconds of the main window's load in a new process with this home; -1 on failure.
double LoadInAChild(const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELO_BENCH_HOME"), home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--main-window-load")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

void MainWindowLoadInAFreshProcess(benchmark::State &state)
{
    QTemporaryDir home;
    std::vector<double> rounds;
    const double first = LoadInAChild(home.path());
    for (auto _ : state) {
        const double ms = LoadInAChild(home.path());
        if (ms < 0) {
            state.SkipWithError("the child did not load the main window");
            return;
        }
        rounds.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["first_start_ms"] = first;
    bench::ReportAlone(state, bench::Median(rounds), 100);
}

BENCHMARK(MainWindowLoadInAFreshProcess)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

} // namespace
