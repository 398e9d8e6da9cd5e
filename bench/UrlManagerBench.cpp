// The URL manager's store at its limit: 32,767 bookmarks with site names and keywords, saved,
// loaded into the manager's list, and read into the quick-connect tree; and, for scale, the
// time Python's configparser takes to read the same three files, and grep -F's one pass. Then the
// curation at scale: the capture of a 20 MiB page's 100,000 links (10,000 of them new) into a full
// list, and a Find in 32,767 bookmarks.
#include "bench/BenchEditor.h"
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/QuickConnect.h"
#include "urlmanager/frmUmrShortCut.h"
#include "urlmanager/frmUmrShortCutFind.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>

namespace {

using namespace tav;

QList<BookmarkEntry> FullStore()
{
    QList<BookmarkEntry> entries;
    entries.reserve(MaxUrlManagerRows);
    for (int i = 1; i <= MaxUrlManagerRows; ++i)
        entries.push_back({QStringLiteral("http://www.site%1.example.org/pages/index.html").arg(i),
                           QStringLiteral("Site number %1").arg(i),
                           QStringLiteral("Keyword %1").arg(i % 40)});
    return entries;
}

void PrepareStore()
{
    static bool done = false;
    bench::UseOwnHome();
    App().settings.gDataFiles = QDir::homePath() + QStringLiteral("/data/");
    QDir().mkpath(App().settings.gDataFiles);
    if (done)
        return;
    done = true;
    QStringList keywords;
    for (int k = 0; k < 40; ++k)
        keywords << QStringLiteral("Keyword %1").arg(k);
    WriteKeywords(keywords);
    WriteBookmarkEntries(FullStore());
}

void SaveBookmarks(benchmark::State &state)
{
    PrepareStore();
    const QList<BookmarkEntry> entries = FullStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteBookmarkEntries(entries));
}

void LoadBookmarks(benchmark::State &state)
{
    PrepareStore();
    for (auto _ : state) {
        QTreeWidget list, bin;
        list.setColumnCount(4);
        QList<BookmarkEntry> beyond;
        LoadUrlList(list, bin, beyond);
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
}

void FillQuickConnectTree(benchmark::State &state)
{
    PrepareStore();
    for (auto _ : state) {
        QTreeWidget tree;
        LoadQuickConnectTree(tree);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

// configparser's own time for the three files, as the counter "python_s".
void PythonConfigParserReads(benchmark::State &state)
{
    PrepareStore();
    const QString script = QStringLiteral("import configparser,sys,time\n"
                                          "t=time.perf_counter()\n"
                                          "for n in ('Url.Tmn','Hosts.Tmn','Keys.Tmn'):\n"
                                          "  c=configparser.ConfigParser(interpolation=None); "
                                          "c.read(sys.argv[1]+n, encoding='utf-8')\n"
                                          "print(time.perf_counter()-t)\n");
    double seconds = 0;
    for (auto _ : state) {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), script, App().settings.gDataFiles});
        python.waitForFinished(60000);
        seconds = python.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["python_s"] = seconds;
}

// grep -F reading the same three files once, start to end, for the scale of one pass over the
// store: each line is looked at and the count of the lines that hold "=" printed.
void GrepFixedStringsReads(benchmark::State &state)
{
    PrepareStore();
    const QString data = App().settings.gDataFiles;
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"),
                   {QStringLiteral("-F"), QStringLiteral("-c"), QStringLiteral("="),
                    data + QStringLiteral("Url.Tmn"), data + QStringLiteral("Hosts.Tmn"),
                    data + QStringLiteral("Keys.Tmn")});
        grep.waitForFinished(60000);
        benchmark::DoNotOptimize(grep.readAllStandardOutput());
    }
}

// A page of about 20 MiB holding 100,000 links, of which 10,000 point to sites not yet in the
// list (the other links repeat them and the stored ones).
QString PageOfLinks()
{
    QString page;
    page.reserve(21 * 1024 * 1024);
    const QString filler(140, u'x');
    for (int i = 0; i < 100000; ++i) {
        const int site = i % 20000;
        const QString url = site < 10000
                                ? QStringLiteral("http://www.new%1.example.com/").arg(site)
                                : QStringLiteral("http://www.site%1.example.org/pages/index.html")
                                      .arg(site - 9999);
        page += QStringLiteral("<p>") + filler + QStringLiteral(" <a href=\"") + url +
                QStringLiteral("\">Link number ") + QString::number(i) +
                QStringLiteral("</a></p>\n");
    }
    return page;
}

// Against a plain capture of the same page: a regular expression over its text for the
// addresses of its links, those not yet listed (a hash of the list) added as rows of a tree
// widget as full as the manager's.
void CaptureLinksOfALargePage(benchmark::State &state)
{
    const std::unique_ptr<frmTavEditor> editor = bench::LoadedEditor();
    App().settings.gDataFiles = QDir::homePath() + QStringLiteral("/data/");
    QDir().mkpath(App().settings.gDataFiles);
    QStringList keywords;
    WriteKeywords(keywords);
    QList<BookmarkEntry> stored = FullStore();
    stored.resize(MaxUrlManagerRows - 10000); // room for the new ones
    WriteBookmarkEntries(stored);
    frmTavDocument *page = NewDocument();
    page->Texte->LoadText(PageOfLinks());
    const QString text = page->Texte->toPlainText();
    qsizetype rows = 0;
    qsizetype peerRows = 0;
    bench::AlternateWithPeer(
        state, "QRegularExpression over the text, new addresses added to a QTreeWidget",
        bench::Goal{},
        [&] {
            frmUmrShortCut manager(editor.get());
            return bench::TimedMs([&] {
                manager.CaptureLinks(false);
                rows = manager.ShortCutList->topLevelItemCount();
            });
        },
        [&] {
            QTreeWidget list;
            list.setColumnCount(4);
            QSet<QString> listed;
            for (const BookmarkEntry &entry : stored) {
                auto *row = new QTreeWidgetItem(&list);
                row->setText(0, entry.Url);
                listed.insert(entry.Url);
            }
            return bench::TimedMs([&] {
                static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""),
                                                     QRegularExpression::CaseInsensitiveOption);
                QRegularExpressionMatchIterator it = href.globalMatch(text);
                while (it.hasNext()) {
                    const QString url = it.next().captured(1);
                    if (listed.contains(url))
                        continue;
                    listed.insert(url);
                    auto *row = new QTreeWidgetItem(&list);
                    row->setText(0, url);
                }
                peerRows = list.topLevelItemCount();
            });
        });
    state.counters["rows"] = double(rows);
    state.counters["peer_rows"] = double(peerRows);
}

// Against QTreeWidget::findItems on the same list.
void FindInAFullList(benchmark::State &state)
{
    PrepareStore();
    QTreeWidget list;
    list.setColumnCount(4);
    QTreeWidget bin;
    QList<BookmarkEntry> beyond;
    LoadUrlList(list, bin, beyond);
    const QString last = QStringLiteral("http://www.site%1.example.org/").arg(MaxUrlManagerRows);
    bench::AlternateWithPeer(
        state, "QTreeWidget::findItems", bench::Goal{},
        [&] {
            return bench::TimedMs([&] { benchmark::DoNotOptimize(FindUrlRow(list, last, false)); });
        },
        [&] {
            return bench::TimedMs(
                [&] { benchmark::DoNotOptimize(list.findItems(last, Qt::MatchStartsWith, 0)); });
        });
}

BENCHMARK(CaptureLinksOfALargePage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(FindInAFullList)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(SaveBookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadBookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FillQuickConnectTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PythonConfigParserReads)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GrepFixedStringsReads)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
