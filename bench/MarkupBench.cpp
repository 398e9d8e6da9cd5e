// One element inserted from the Html menu into a 20 MiB page, with its undo snapshot, and the
// Undo of it (goal: each under 20 ms; the bare widget's own edit of such a page is about 17 ms
// with its relayout). The page lives in the program's main window, so that the insertion goes
// through the engine, its event and the undo record as the user's does.
#include "bench/BenchHome.h"
#include "commands/markup/ModHtmlTags.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/frmTavEditor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace tav;

// About 20 MiB of markup in lines of a table.
QString LargePage()
{
    const QString row = QStringLiteral("<tr><td class=\"c\">Cell &amp; number</td></tr>\n");
    const qsizetype size = qsizetype(20) * 1024 * 1024;
    return bench::RepeatedUpTo(row, size);
}

void MarkupInsertionAndUndo(benchmark::State &state)
{
    bench::UseOwnHome();
    SetProgramArguments({});
    App() = AppState{};
    auto editor = std::make_unique<frmTavEditor>();
    SetTheEditor(editor.get());
    editor->Load();
    frmTavDocument *page = NewDocument();
    page->Texte->LoadText(LargePage());
    editor->BindEnginesToActiveDocument();
    QCoreApplication::processEvents();
    double insertion = 0;
    double undo = 0;
    for (auto _ : state) {
        page->Texte->setSelStart(page->Texte->Length() / 2);
        auto start = std::chrono::steady_clock::now();
        InsertTagBlink(); // an element that asks nothing, so that no dialog is timed
        QCoreApplication::processEvents();
        auto middle = std::chrono::steady_clock::now();
        UndoLastChange(*page);
        QCoreApplication::processEvents();
        auto end = std::chrono::steady_clock::now();
        insertion += std::chrono::duration<double, std::milli>(middle - start).count();
        undo += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    state.counters["insertion_ms"] =
        benchmark::Counter(insertion, benchmark::Counter::kAvgIterations);
    state.counters["undo_ms"] = benchmark::Counter(undo, benchmark::Counter::kAvgIterations);
    editor->CanUnload = true;
    SetTheEditor(nullptr);
}

BENCHMARK(MarkupInsertionAndUndo)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
