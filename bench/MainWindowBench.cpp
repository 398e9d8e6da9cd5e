// The main window's load after the splash: making the window, reading the settings, readying
// the data folders, the engines and the panels, up to the window shown (goal: under 0.3 s).
#include "bench/BenchHome.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "mainwindow/frmTavEditor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace tav;
using bench::UseOwnHome;

void MainWindowLoad(benchmark::State &state)
{
    UseOwnHome();
    SetProgramArguments({});
    for (auto _ : state) {
        App() = AppState{};
        auto *editor = new frmTavEditor;
        SetTheEditor(editor);
        editor->Load();
        QCoreApplication::processEvents();
        state.PauseTiming();
        editor->CanUnload = true;
        SetTheEditor(nullptr);
        delete editor;
        state.ResumeTiming();
    }
}

BENCHMARK(MainWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
