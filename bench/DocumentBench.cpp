// A typed key, an insertion, an Undo and stripping the tags on generated pages of 5, 10 and
// 20 MiB: each should cost the same on every size (the key, the insertion, the Undo) or grow
// linearly with it (stripping the tags).
#include "bench/BenchHome.h"
#include "core/AppState.h"
#include "documents/TextServices.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/impl/BuiltInViewer.h"
#include "platform/impl/InstallQtPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstring>
#include <map>
#include <memory>

namespace {

using namespace tav;

// A table page of about mebibytes MiB: many short lines full of tags.
QString TablePage(int mebibytes)
{
    const QString row = QStringLiteral(
        "<tr><td class=\"c\">Cell number one</td><td>Second &amp; cell</td><td>3</td></tr>\n");
    const qsizetype size = qsizetype(mebibytes) * 1024 * 1024;
    const QString page = bench::RepeatedUpTo(
        row, size, QStringLiteral("<html><head><title>Table</title></head><body><table>\n"));
    return page + QStringLiteral("</table></body></html>\n");
}

// One shown document per size, made once: opening a large page is not what is measured.
std::map<int, std::unique_ptr<frmTavDocument>> &Documents()
{
    static std::map<int, std::unique_ptr<frmTavDocument>> documents;
    return documents;
}

frmTavDocument &Document(int mebibytes)
{
    std::unique_ptr<frmTavDocument> &doc = Documents()[mebibytes];
    if (!doc) {
        doc = std::make_unique<frmTavDocument>();
        doc->resize(900, 700);
        doc->show();
        doc->Texte->LoadText(TablePage(mebibytes));
        QCoreApplication::processEvents();
    }
    doc->Texte->setSelStart(doc->Texte->Length() / 2);
    return *doc;
}

void TypeKey(frmTavDocument &doc)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(doc.Texte, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(doc.Texte, &release);
}

void TypedKey(benchmark::State &state)
{
    frmTavDocument &doc = Document(int(state.range(0)));
    for (auto _ : state) {
        TypeKey(doc);
        QCoreApplication::processEvents(); // layout and paint of the changed line
    }
}

void EntityKey(benchmark::State &state)
{
    frmTavDocument &doc = Document(int(state.range(0)));
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
        QApplication::sendEvent(doc.Texte, &press);
        QCoreApplication::processEvents();
    }
}

void InsertWithUndo(benchmark::State &state)
{
    frmTavDocument &doc = Document(int(state.range(0)));
    for (auto _ : state) {
        InsertTextWithUndo(doc, QStringLiteral("<b>inserted</b>"), CommandCode::UserTag, true, true,
                           false);
        QCoreApplication::processEvents();
    }
}

void UndoTypedKey(benchmark::State &state)
{
    frmTavDocument &doc = Document(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TypeKey(doc);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        UndoLastChange(doc);
        QCoreApplication::processEvents();
    }
}

void StripTags(benchmark::State &state)
{
    const QString page = TablePage(int(state.range(0)));
    frmTavDocument &doc = Document(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        doc.Texte->LoadText(page);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        StripAllTags(doc, true);
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}

BENCHMARK(TypedKey)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(EntityKey)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertWithUndo)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoTypedKey)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(StripTags)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace tav::bench {
int MainWindowLoadProgram();
} // namespace tav::bench

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // as the program starts
    tav::DeferViewerGraphics();
    QApplication app(argc, argv);
    tav::SetUpIconTheme();
    tav::InstallQtPlatform();
    // the child of MainWindowLoadInAFreshProcess
    if (argc >= 2 && std::strcmp(argv[1], "--main-window-load") == 0)
        return tav::bench::MainWindowLoadProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Documents().clear(); // windows go before the application
    // the built-in viewer and its engine too: the engine cannot outlive the application
    tav::App().mainWindow.gWebBrowser.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
