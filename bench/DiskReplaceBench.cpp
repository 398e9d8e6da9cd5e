// Replace on disk over 2,000 generated pages (about 40 MB), with 20 or all 2,000 pages holding
// the search text, through the dialog's Replace All as the user runs it (the shown dialog, its
// bars, the durable batch and the closing message), against `sed -i` over the same set, round
// by round in the same run, against `grep -l ... | xargs sed -i` over the same set (sed rewrites
// only the files grep names, as the dialog writes back only what holds the text). Goal: the
// dialog at most the time of its peer, though they sync nothing and the dialog leaves every file
// durable. peak_growth_MiB stays small because one page is in
// memory at a time.
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "search/FileLists.h"
#include "search/frmTavReplaceOnDisk.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>
#include <utility>

namespace {

using namespace tav;

constexpr int Pages = 2000;
constexpr int ReplacementsPerPage = 280; // the paragraphs of a page

// The pages, of about 20 KB each; the first `matching` hold "needle" once a paragraph.
QStringList MakePages(QTemporaryDir &folder, int matching)
{
    QStringList paths;
    for (int k = 0; k < Pages; ++k) {
        QByteArray page =
            "<html><head><title>Page " + QByteArray::number(k) + "</title></head><body>\r\n";
        const QByteArray word = k < matching ? "needle" : "thread";
        while (page.size() < 20 * 1024)
            page += "<p>Some text of the page with a " + word +
                    " in it, caf\xC3\xA9 and more words.</p>\r\n";
        page += "</body></html>\r\n";
        const QString path = folder.filePath(QStringLiteral("page%1.htm").arg(k));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(page);
        paths << path;
    }
    return paths;
}

// Answers the dialog's closing message without showing it.
class QuietUtility final : public UtilityLibrary
{
public:
    int ShowMessage(const QString &, const QString &, int) override { return vbOK; }
    int ConfirmReplace(const QString &, bool, const QString &) override { return 4; }
    void Beep() override {}
    void HelpContents(const QString &) override {}
    void HelpSearch(const QString &) override {}
    void HelpOnHelp(const QString &) override {}
    void HelpTopic(const QString &, int) override {}
    void CloseHelp(const QString &) override {}
};

// grep -l names the files that hold the word, then sed -i rewrites those (what xargs does: the
// names become sed's arguments, no shell between them).
void RunGrepThenSed(const QStringList &paths, const QString &word, const QString &script)
{
    QProcess grep;
    grep.start(QStringLiteral("grep"),
               QStringList{QStringLiteral("-l"), QStringLiteral("--"), word} + paths);
    grep.waitForFinished(-1);
    const QStringList named =
        QString::fromLocal8Bit(grep.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (named.isEmpty())
        return;
    QProcess sed;
    sed.start(QStringLiteral("sed"), QStringList{QStringLiteral("-i"), script} + named);
    sed.waitForFinished(-1);
}

// Each round replaces there with the dialog and back with sed over the same files, so that both
// meet the same load of the machine; the time is the dialog's, dialog_ms and sed_ms the mean of
// each, ratio the dialog's time over sed's (goal: at most 1).
void DialogAgainstSed(benchmark::State &state)
{
    bench::UseOwnHome();
    QTemporaryDir folder;
    QTemporaryDir data;
    const QStringList paths = MakePages(folder, int(state.range(0)));
    App().settings.gHtmlFiles = folder.path() + u'/';
    App().settings.gDataFiles = data.path() + u'/';
    std::unique_ptr<UtilityLibrary> real =
        std::exchange(ThePlatform().utility, std::make_unique<QuietUtility>());
    const double before = bench::ResidentMiB("VmHWM:");
    double dialogMs = 0;
    double sedMs = 0;
    int rounds = 0;
    {
        frmTavReplaceOnDisk dialog;
        dialog.show();
        dialog.Lists->FileList->selectAll();
        dialog.Lists->cmdIn->click();
        QCoreApplication::processEvents();
        dialog.CReplace->setEditText(QStringLiteral("pinned"));
        for (auto _ : state) {
            // a change of the find text enables Replace All again after a run
            dialog.CFind->setEditText(QString());
            dialog.CFind->setEditText(QStringLiteral("needle"));
            // each starts with nothing left to write from the other
            ::sync();
            QElapsedTimer clock;
            clock.start();
            dialog.cmdReplaceAll->click();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            dialogMs += ms;
            state.SetIterationTime(ms / 1000);
            ::sync();
            clock.restart();
            RunGrepThenSed(paths, QStringLiteral("pinned"), QStringLiteral("s/pinned/needle/g"));
            sedMs += double(clock.nsecsElapsed()) / 1e6;
            ++rounds;
            if (App().find.gReplaceCount != state.range(0) * ReplacementsPerPage)
                state.SkipWithError("the dialog did not replace every occurrence");
        }
        state.counters["files"] = double(dialog.Lists->Chosen->count());
        state.counters["replaced"] = double(App().find.gReplaceCount);
    }
    bench::Report(state, "grep -l | xargs sed -i", dialogMs / rounds, sedMs / rounds,
                  bench::Goal{1, 0});
    state.counters["peak_growth_MiB"] = bench::ResidentMiB("VmHWM:") - before;
    ThePlatform().utility = std::move(real);
}
BENCHMARK(DialogAgainstSed)
    ->Arg(20)
    ->Arg(Pages)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

} // namespace
