// The URL manager's Multiple Documents build over 5,000 marked bookmarks under 50 keywords:
// 51 pages, each built in a document window of the editor, written to its file and left open.
#include "bench/BenchEditor.h"
#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

using namespace tav;

void MultipleDocumentsOf5000Bookmarks(benchmark::State &state)
{
    const std::unique_ptr<frmTavEditor> editor = bench::LoadedEditor();
    const QString home = QDir::homePath();
    App().settings.gDataFiles = home + QStringLiteral("/pages-data/");
    App().settings.gQuickDocsPath = home + QStringLiteral("/bookmark-pages/");
    App().settings.gSaveFormat = 1;
    QDir().mkpath(App().settings.gDataFiles);
    QDir().mkpath(App().settings.gQuickDocsPath);
    QList<BookmarkEntry> entries;
    for (int i = 1; i <= 5000; ++i)
        entries.push_back({QStringLiteral("http://www.site%1.example.org/pages/index.html").arg(i),
                           QStringLiteral("Site number %1").arg(i),
                           QStringLiteral("Keyword %1").arg(i % 50)});
    WriteBookmarkEntries(entries);
    frmUmrShortCut manager(editor.get());
    manager.SelectAllUrls(true);
    for (int i = 0; i < manager.DocumentList->topLevelItemCount(); ++i)
        manager.DocumentList->topLevelItem(i)->setText(2, QStringLiteral("page%1.Htm").arg(i));
    manager.SetCmdOk();
    int pages = 0;
    for (auto _ : state) {
        manager.cmdMultipleDocClick();
        state.PauseTiming();
        pages = App().gDocCount;
        CloseAllDocuments();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

BENCHMARK(MultipleDocumentsOf5000Bookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
