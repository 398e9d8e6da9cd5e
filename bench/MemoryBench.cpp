// The peak memory of the program itself (its own executable, started afresh as a user starts it,
// splash included) with a 20 MiB page given on its command line, against a bare program: a
// QApplication with one QPlainTextEdit holding the same page (bench/bare, a program linked to
// Qt Widgets alone). Both once with the page and once with no page, in alternate rounds;
// each figure is the process's peak resident memory (VmHWM) once it has settled
// (goal: at most 1.25 times the bare program with the page).
#include "bench/BenchHome.h"
#include "bench/Peers.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace tav;

QString PagePath()
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/table.htm");
    if (!QFile::exists(path)) {
        const QByteArray row =
            "<tr><td class=\"c\">Cell number one</td><td>Second &amp; cell</td><td>3</td></tr>\r\n";
        QByteArray page = "<html><head><title>Table</title></head><body><table>\r\n";
        page.reserve(20 * 1024 * 1024 + row.size());
        while (page.size() < 20 * 1024 * 1024)
            page += row;
        page += "</table></body></html>\r\n";
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(page);
    }
    return path;
}

double StatusMiB(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .value(0)
                       .toDouble() /
                   1024.0;
    }
    return -1;
}

// Starts the program, waits until its memory has settled (unchanged for 1.5 s, and not before
// `atLeastMs`), and gives its peak in MiB; -1 when it ended or never settled.
double SettledPeakMiB(const QString &program, const QStringList &arguments, int atLeastMs)
{
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/.config/Tavelo"));
    QFile settings(home.path() + QStringLiteral("/.config/Tavelo/Tavelo.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Configuration]\nNewDocOnStartUp=0\n");
    settings.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return -1;
    const qint64 pid = process.processId();
    QElapsedTimer clock;
    clock.start();
    double last = -1;
    qint64 steadySince = 0;
    double peak = -1;
    while (clock.elapsed() < 60000 && process.state() == QProcess::Running) {
        QThread::msleep(100);
        const double now = StatusMiB(pid, "VmRSS:");
        if (now < 0)
            break;
        if (last < 0 || std::abs(now - last) > 0.5) {
            last = now;
            steadySince = clock.elapsed();
        } else if (clock.elapsed() >= atLeastMs && clock.elapsed() - steadySince >= 1500) {
            peak = StatusMiB(pid, "VmHWM:");
            break;
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return peak;
}

void PeakMemory(benchmark::State &state)
{
    const bool withPage = state.range(0) != 0;
    const QString tavelo =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../app/tavelo");
    if (!QFileInfo(tavelo).isExecutable()) {
        state.SkipWithError("the program is not built beside the benchmarks (target tavelo)");
        return;
    }
    const QStringList page = withPage ? QStringList{PagePath()} : QStringList{};
    const QString bareProgram =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bare/tav_bare_page");
    // the splash keeps the program waiting 4 s before its main window
    bench::AlternateWithPeer(
        state, "bare QApplication + QPlainTextEdit, same page", bench::Goal{withPage ? 1.25 : 0, 0},
        [&] { return SettledPeakMiB(tavelo, page, 5000); },
        [&] { return SettledPeakMiB(bareProgram, page, 1000); });
    // the figures are MiB, not ms: named so in the table
    state.counters["ours_MiB"] = state.counters["ours_ms"];
    state.counters["peer_MiB"] = state.counters["peer_ms"];
    state.counters.erase("ours_ms");
    state.counters.erase("peer_ms");
}

BENCHMARK(PeakMemory)->ArgName("page")->Arg(1)->Arg(0)->Iterations(2);

} // namespace
