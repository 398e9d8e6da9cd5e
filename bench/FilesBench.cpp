// Opening and saving generated pages (a 20 MiB table page, a 200,000-line page, a 2 MiB page on
// one line) through the program's own load and write, against a bare QPlainTextEdit loading the
// same file in alternate rounds of the same run; and converting the line ends of 20 MiB. Opening
// should stay within 10% of the bare widget, saving and converting under a second; rss_MiB is
// the process's memory with the page open.
#include "bench/BenchHome.h"
#include "bench/Peers.h"
#include "core/AppState.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/LineEnds.h"
#include "documents/frmTavDocument.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace tav;

enum Page { TablePage = 0, ManyLines = 1, OneLine = 2 };

QByteArray PageBytes(int kind)
{
    QByteArray page;
    switch (kind) {
    case TablePage: {
        const QByteArray row =
            "<tr><td class=\"c\">Cell number one</td><td>Second &amp; cell</td><td>3</td></tr>\r\n";
        page.reserve(20 * 1024 * 1024 + row.size());
        page = "<html><head><title>Table</title></head><body><table>\r\n";
        while (page.size() < 20 * 1024 * 1024)
            page += row;
        page += "</table></body></html>\r\n";
        break;
    }
    case ManyLines:
        for (int i = 0; i < 200000; ++i)
            page += "<p>Line " + QByteArray::number(i) + " of the page</p>\r\n";
        break;
    default:
        page = "<p>";
        while (page.size() < 2 * 1024 * 1024)
            page += "one long line with <b>tags</b> and text ";
        page += "</p>";
        break;
    }
    return page;
}

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

QString PageFile(int kind)
{
    const QString path = Folder().path() + QStringLiteral("/page%1.htm").arg(kind);
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(PageBytes(kind));
    }
    return path;
}

// The program's load and the bare widget's, in alternate rounds: each until the page is laid out
// and painted as the user sees it.
void OpenPage(benchmark::State &state)
{
    const QString path = PageFile(int(state.range(0)));
    double rss = 0;
    double peerRss = 0;
    bench::AlternateWithPeer(
        state, "bare QPlainTextEdit::setPlainText of the file's text",
        bench::Goal{state.range(0) == OneLine ? 0 : 1.1, state.range(0) == OneLine ? 2000.0 : 0},
        [&] {
            auto doc = std::make_unique<frmTavDocument>();
            doc->resize(900, 700);
            doc->show();
            QCoreApplication::processEvents();
            const double ms = bench::TimedMs([&] {
                LoadFileIntoDocument(path, *doc);
                QCoreApplication::processEvents();
            });
            rss = tav::bench::ResidentMiB();
            doc.reset();
            QCoreApplication::processEvents();
            return ms;
        },
        [&] {
            auto box = std::make_unique<QPlainTextEdit>();
            box->resize(900, 700);
            box->show();
            QCoreApplication::processEvents();
            const double ms = bench::TimedMs([&] {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    box->setPlainText(QString::fromUtf8(file.readAll()));
                QCoreApplication::processEvents();
            });
            peerRss = tav::bench::ResidentMiB();
            box.reset();
            QCoreApplication::processEvents();
            return ms;
        });
    state.counters["rss_MiB"] = rss;
    state.counters["peer_rss_MiB"] = peerRss;
}

void SavePage(benchmark::State &state)
{
    const QString path = PageFile(int(state.range(0)));
    auto doc = std::make_unique<frmTavDocument>();
    doc->resize(900, 700);
    doc->show();
    LoadFileIntoDocument(path, *doc);
    QCoreApplication::processEvents();
    const QString copy = Folder().path() + QStringLiteral("/saved.htm");
    for (auto _ : state)
        WriteDocumentFile(copy, *doc);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void ConvertLineEnds20MiB(benchmark::State &state)
{
    const QString text = QString::fromUtf8(PageBytes(TablePage));
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertLineEnds(text, line_end::Dos, int(state.range(0))));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}

BENCHMARK(OpenPage)
    ->DenseRange(TablePage, OneLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseManualTime();
BENCHMARK(SavePage)->DenseRange(TablePage, OneLine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ConvertLineEnds20MiB)
    ->Arg(line_end::Unix)
    ->Arg(line_end::Mac)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
