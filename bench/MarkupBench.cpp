// One element inserted from the Html menu into a 20 MiB page, with its undo snapshot, and the
// Undo of it (goal: each under 20 ms), in alternate rounds with a bare QPlainTextEdit holding the
// same page, which inserts the same element through a QTextCursor and undoes it with its own
// undo stack. The page lives in the program's main window, so that the insertion goes through
// the engine, its event and the undo record as the user's does.
#include "bench/BenchHome.h"
#include "bench/Peers.h"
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
#include <QPlainTextEdit>
#include <QTextCursor>

#include <vector>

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
    QPlainTextEdit bare;
    bare.resize(page->Texte->size());
    bare.setFont(page->Texte->font());
    bare.show();
    bare.setPlainText(page->Texte->toPlainText());
    QCoreApplication::processEvents();
    std::vector<double> undo[2];
    bench::AlternateWithPeer(
        state, "bare QPlainTextEdit: QTextCursor::insertText, then its own undo",
        bench::Goal{0, 20},
        [&] {
            page->Texte->setSelStart(page->Texte->Length() / 2);
            const double inserted = bench::TimedMs([&] {
                InsertTagBlink(); // an element that asks nothing, so that no dialog is timed
                QCoreApplication::processEvents();
            });
            undo[0].push_back(bench::TimedMs([&] {
                UndoLastChange(*page);
                QCoreApplication::processEvents();
            }));
            return inserted;
        },
        [&] {
            QTextCursor cursor(bare.document());
            cursor.setPosition(bare.document()->characterCount() / 2);
            bare.setTextCursor(cursor);
            const double inserted = bench::TimedMs([&] {
                bare.textCursor().insertText(QStringLiteral("<blink></blink>"));
                QCoreApplication::processEvents();
            });
            undo[1].push_back(bench::TimedMs([&] {
                bare.undo();
                QCoreApplication::processEvents();
            }));
            return inserted;
        });
    state.counters["undo_ms"] = bench::Median(undo[0]);
    state.counters["peer_undo_ms"] = bench::Median(undo[1]);
    editor->CanUnload = true;
    SetTheEditor(nullptr);
}

BENCHMARK(MarkupInsertionAndUndo)->Unit(benchmark::kMillisecond)->Iterations(6)->UseManualTime();

} // namespace
