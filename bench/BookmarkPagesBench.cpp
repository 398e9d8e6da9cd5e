// The URL manager's Multiple Documents build over 5,000 marked bookmarks under 50 keywords:
// 51 pages, each built in a document window of the editor, written to its file and left open;
// in alternate rounds with its peer: the same 51 pages (one of every bookmark, one per keyword)
// built as strings, each shown in a bare QPlainTextEdit and written with QSaveFile.
#include "bench/BenchEditor.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

using namespace tav;

// Measures how long the bookmark manager takes to build many pages through the editor, beside the
// same pages built from plain strings and text boxes. The bookmarks are generated and stored
// first, then a manager form is opened and each page in its list gets a file name.
// AlternateWithPeer receives two closures, each returning the milliseconds of its own build and
// clearing its windows outside that time. The peer works from the entries list, which must stay
// unchanged once byKeyword holds pointers into it.
void MultipleDocumentsOf5000Bookmarks(benchmark::State &state)
{
    // The editor has to come first: LoadedEditor points HOME at its own folder and resets App(),
    // so a home path read or a setting made before it would be wrong or lost.
    const std::unique_ptr<frmTavEditor> editor = bench::LoadedEditor();
    const QString home = QDir::homePath();
    App().settings.gDataFiles = home + QStringLiteral("/pages-data/");
    App().settings.gQuickDocsPath = home + QStringLiteral("/bookmark-pages/");
    App().settings.gSaveFormat = 1;
    QDir().mkpath(App().settings.gDataFiles);
    QDir().mkpath(App().settings.gQuickDocsPath);
    QList<BookmarkEntry> entries;
    // As i % 50 runs from 0 to 49, each keyword gets 100 bookmarks; number 1234, for example,
    // falls under Keyword 34.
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
    QMap<QString, QList<const BookmarkEntry *>> byKeyword;
    for (const BookmarkEntry &entry : entries)
        byKeyword[entry.Key].append(&entry);
    const QString peerFolder = home + QStringLiteral("/peer-pages/");
    QDir().mkpath(peerFolder);
    const auto pageOf = [](const QString &title, const QList<const BookmarkEntry *> &links) {
        QString page = QStringLiteral("<html><head><title>") + title +
                       QStringLiteral("</title></head><body>\n<h1>") + title +
                       QStringLiteral("</h1>\n<ul>\n");
        for (const BookmarkEntry *entry : links)
            page += QStringLiteral("<li><a href=\"") + entry->Url + QStringLiteral("\">") +
                    entry->Host + QStringLiteral("</a></li>\n");
        return page + QStringLiteral("</ul>\n</body></html>\n");
    };
    bench::AlternateWithPeer(
        state, "51 pages built as strings, in bare QPlainTextEdits, written with QSaveFile",
        bench::Goal{},
        [&] {
            const double ms = bench::TimedMs([&] { manager.cmdMultipleDocClick(); });
            // Read before CloseAllDocuments, while the round's documents are still open; closing
            // them keeps them out of the next round.
            pages = App().gDocCount;
            CloseAllDocuments();
            return ms;
        },
        [&] {
            // Declared outside the timed closure, so that the boxes stay open through the whole
            // build and their destruction is not timed.
            std::vector<std::unique_ptr<QPlainTextEdit>> boxes;
            const double ms = bench::TimedMs([&] {
                QList<const BookmarkEntry *> all;
                for (const BookmarkEntry &entry : entries)
                    all.append(&entry);
                // The page of all bookmarks becomes page0.htm and the keyword pages page1.htm to
                // page50.htm, in the map's string order, where Keyword 10 comes before Keyword 2.
                int n = 0;
                const auto write = [&](const QString &title,
                                       const QList<const BookmarkEntry *> &links) {
                    auto box = std::make_unique<QPlainTextEdit>();
                    box->setPlainText(pageOf(title, links));
                    box->show();
                    QSaveFile file(peerFolder + QStringLiteral("page%1.htm").arg(n++));
                    if (file.open(QIODevice::WriteOnly)) {
                        file.write(box->toPlainText().toUtf8());
                        // QSaveFile writes to a temporary file; without commit the page would
                        // never appear under its name.
                        file.commit();
                    }
                    boxes.push_back(std::move(box));
                };
                write(QStringLiteral("Bookmarks"), all);
                for (auto group = byKeyword.cbegin(); group != byKeyword.cend(); ++group)
                    write(group.key(), group.value());
                // Puts the pending show and paint work of the boxes inside the peer's time.
                QCoreApplication::processEvents();
            });
            boxes.clear();
            QCoreApplication::processEvents();
            return ms;
        });
    state.counters["pages"] = pages;
}

BENCHMARK(MultipleDocumentsOf5000Bookmarks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseManualTime();

} // namespace
