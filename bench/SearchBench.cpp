// Replace All of a word that occurs once every 210 characters or so (100,000 times in 20 MiB),
// and a Find Next that crosses the whole page to its last line, on pages of 5, 10 and 20 MiB:
// both should grow linearly with the page.
#include "bench/BenchHome.h"
#include "core/AppState.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "search/ModInitWeb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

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

// What Replace All does on the active document: the snapshot, the loop, the undo record.
void ReplaceAllWord(benchmark::State &state)
{
    const QString page = NeedlePage(int(state.range(0)), false);
    auto doc = ShownDocument(page);
    FindState &find = App().find;
    find.gFindText = QStringLiteral("needle");
    find.gReplaceText = QStringLiteral("pin");
    for (auto _ : state) {
        state.PauseTiming();
        doc->Texte->LoadText(page);
        doc->Texte->setSelStart(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        find.gReplaceCount = 0;
        TakeUndoSnapshot(*doc);
        find.gLoopRunning = true;
        ReplaceAllInText(*doc->Texte);
        doc->UndoValue = CommandCode::Replace;
        SetUndoRedoFlags(*doc, true, false);
        QCoreApplication::processEvents();
    }
    state.counters["replaced"] = find.gReplaceCount;
    state.SetBytesProcessed(state.iterations() * page.size());
}

// Find Next from the start of the page to its last line.
void FindNextAcrossThePage(benchmark::State &state)
{
    const QString page = NeedlePage(int(state.range(0)), true);
    auto doc = ShownDocument(page);
    FindState &find = App().find;
    find.gFindText = QStringLiteral("needle");
    find.gFindDirection = 1;
    for (auto _ : state) {
        state.PauseTiming();
        doc->Texte->setSelStart(0);
        find.gFindRestart = true;
        state.ResumeTiming();
        FindTextInDocument(*doc->Texte);
        QCoreApplication::processEvents();
    }
    if (doc->Texte->SelText() != QStringLiteral("needle"))
        state.SkipWithError("the word was not found");
    state.SetBytesProcessed(state.iterations() * page.size());
}

BENCHMARK(ReplaceAllWord)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FindNextAcrossThePage)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
