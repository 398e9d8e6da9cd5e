// The main window's load after the splash: making the window, reading the settings, readying
// the data folders, the engines and the panels, up to the window shown (goal: under 0.3 s).
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "mainwindow/frmTavEditor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tav;

// The settings and data folders of the measured loads live in a folder of their own, never in
// the user's home.
void UseOwnHome()
{
    static QTemporaryDir home;
    static bool done = false;
    if (done)
        return;
    done = true;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    QDir().mkpath(home.path() + QStringLiteral("/.config/Tavelo"));
    QFile settings(home.path() + QStringLiteral("/.config/Tavelo/Tavelo.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Configuration]\nNewDocOnStartUp=0\n");
}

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
