// Replace All of a word that occurs once every 210 characters or so (100,000 times in 20 MiB),
// and a Find Next that crosses the whole page to its last line, on pages of 5, 10 and 20 MiB:
// both should grow linearly with the page (Replace All under a second on 20 MiB). Each runs in
// alternate rounds with a bare QPlainTextEdit holding the same page: Replace All against one
// undoable replacement of the whole text by its QString::replace, Find Next against the
// widget's own find.
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "search/ModInitWeb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

using namespace tav;

constexpr int OccurrencesIn20MiB = 100'000;

// A page of about mebibytes MiB of table rows, with "needle" once in every stretch of the page's
// share of the 100,000 occurrences, or only in its last line.
QString NeedlePage(int mebibytes, bool onlyAtTheEnd)
{
    const qsizetype size = qsizetype(mebibytes) * 1024 * 1024;
    const qsizetype stretch = qsizetype(20) * 1024 * 1024 / OccurrencesIn20MiB;
    const QString row = QStringLiteral("<tr><td class=\"c\">Cell number one</td><td>3</td></tr>\n");
    QString block = onlyAtTheEnd ? QString() : QStringLiteral("<p>a needle here</p>\n");
    while (block.size() < stretch)
        block += row;
    block = block.left(stretch - 1) + u'\n';
    QString page = bench::RepeatedUpTo(block, size);
    if (onlyAtTheEnd)
        page += QStringLiteral("<p>a needle here</p>\n");
    return page;
}

std::unique_ptr<frmTavDocument> ShownDocument(const QString &page)
{
    auto doc = std::make_unique<frmTavDocument>();
    doc->resize(900, 700);
    doc->show();
    doc->Texte->LoadText(page);
    QCoreApplication::processEvents();
    return doc;
}

std::unique_ptr<QPlainTextEdit> BareBox(const QString &page)
{
    auto box = std::make_unique<QPlainTextEdit>();
    box->resize(900, 700);
    box->show();
    box->setPlainText(page);
    QCoreApplication::processEvents();
    return box;
}

// What Replace All does on the active document: the snapshot, the loop, the undo record.
void ReplaceAllWord(benchmark::State &state)
{
    const QString page = NeedlePage(int(state.range(0)), false);
    auto doc = ShownDocument(page);
    auto bare = BareBox(page);
    FindState &find = App().find;
    find.gFindText = QStringLiteral("needle");
    find.gReplaceText = QStringLiteral("pin");
    bench::AlternateWithPeer(
        state, "bare QPlainTextEdit: the whole text replaced by QString::replace, undoable",
        bench::Goal{0, state.range(0) == 20 ? 1000.0 : 0.0},
        [&] {
            doc->Texte->LoadText(page);
            doc->Texte->setSelStart(0);
            QCoreApplication::processEvents();
            return bench::TimedMs([&] {
                find.gReplaceCount = 0;
                TakeUndoSnapshot(*doc);
                find.gLoopRunning = true;
                ReplaceAllInText(*doc->Texte);
                doc->UndoValue = CommandCode::Replace;
                SetUndoRedoFlags(*doc, true, false);
                QCoreApplication::processEvents();
            });
        },
        [&] {
            bare->setPlainText(page);
            QCoreApplication::processEvents();
            return bench::TimedMs([&] {
                QTextCursor all(bare->document());
                all.select(QTextCursor::Document);
                all.insertText(
                    bare->toPlainText().replace(QStringLiteral("needle"), QStringLiteral("pin")));
                QCoreApplication::processEvents();
            });
        });
    state.counters["replaced"] = find.gReplaceCount;
}

// Find Next from the start of the page to its last line.
void FindNextAcrossThePage(benchmark::State &state)
{
    const QString page = NeedlePage(int(state.range(0)), true);
    auto doc = ShownDocument(page);
    auto bare = BareBox(page);
    FindState &find = App().find;
    find.gFindText = QStringLiteral("needle");
    find.gFindDirection = 1;
    bench::AlternateWithPeer(
        state, "bare QPlainTextEdit::find", bench::Goal{},
        [&] {
            doc->Texte->setSelStart(0);
            find.gFindRestart = true;
            return bench::TimedMs([&] {
                FindTextInDocument(*doc->Texte);
                QCoreApplication::processEvents();
            });
        },
        [&] {
            bare->moveCursor(QTextCursor::Start);
            return bench::TimedMs([&] {
                bare->find(QStringLiteral("needle"));
                QCoreApplication::processEvents();
            });
        });
    if (doc->Texte->SelText() != QStringLiteral("needle") ||
        bare->textCursor().selectedText() != QStringLiteral("needle"))
        state.SkipWithError("the word was not found");
}

BENCHMARK(ReplaceAllWord)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseManualTime();
BENCHMARK(FindNextAcrossThePage)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

} // namespace
