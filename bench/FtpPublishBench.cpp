// Publishing a project of 2,000 pages of 20 KB in 200 folders to an FTP server on loopback
// (pyftpdlib), against `lftp -e "mirror -R"` over the same tree to the same server, round by
// round in the same run. Goal: the publish within 1.3 times lftp's time; then a second publish
// with nothing changed sends no file and takes under 2 s.
#include "projects/FtpClient.h"
#include "projects/FtpPublisher.h"
#include "tests/support/FtpServer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace tav;

constexpr int Folders = 200;
constexpr int PagesPerFolder = 10;

void MakeTree(const QString &root)
{
    QByteArray page = "<html><head><title>Page</title></head><body>\r\n";
    while (page.size() < 20 * 1024)
        page += "<p>Some text of the page, caf\xC3\xA9 and more words.</p>\r\n";
    page += "</body></html>\r\n";
    for (int f = 0; f < Folders; ++f) {
        const QString folder = root + QStringLiteral("/section%1").arg(f, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int p = 0; p < PagesPerFolder; ++p) {
            QFile file(folder + QStringLiteral("/page%1.htm").arg(p));
            if (file.open(QIODevice::WriteOnly))
                file.write(page);
        }
    }
}

FtpPublishSummary Publish(const test::FtpServer &server, const QString &local, const QString &to)
{
    FtpClient client(ParseFtpAddress(server.Address() + u'/' + to, 21),
                     QString::fromLatin1(test::FtpServer::User),
                     QString::fromLatin1(test::FtpServer::Password));
    return FtpPublisher(client, local, {}).Publish();
}

bool Lftp(const test::FtpServer &server, const QString &local, const QString &to)
{
    // lftp waits on an open input; its report is not needed
    QProcess lftp;
    lftp.setStandardInputFile(QProcess::nullDevice());
    lftp.setStandardOutputFile(QProcess::nullDevice());
    lftp.setStandardErrorFile(QProcess::nullDevice());
    lftp.start(QStringLiteral("lftp"),
               {QStringLiteral("-u"),
                QStringLiteral("%1,%2").arg(QString::fromLatin1(test::FtpServer::User),
                                            QString::fromLatin1(test::FtpServer::Password)),
                QStringLiteral("-p"), QString::number(server.Port()), QStringLiteral("-e"),
                QStringLiteral("mirror -R %1 %2; quit").arg(local, to),
                QStringLiteral("127.0.0.1")});
    return lftp.waitForFinished(-1) && lftp.exitCode() == 0;
}

// Each round empties the server, publishes the tree, mirrors it with lftp into another folder
// of the same server, then publishes again with nothing changed. The time is the first publish;
// publish_ms, lftp_ms and ratio (goal at most 1.3), second_ms (goal under 2,000) and
// second_sent (goal 0) the means.
void PublishAgainstLftp(benchmark::State &state)
{
    test::FtpServer server;
    QString error;
    if (!server.Start(true, &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    QTemporaryDir local;
    MakeTree(local.path());
    double publishMs = 0, lftpMs = 0, secondMs = 0, secondSent = 0;
    int rounds = 0;
    for (auto _ : state) {
        QDir(server.Root() + QStringLiteral("ours")).removeRecursively();
        QDir(server.Root() + QStringLiteral("lftp")).removeRecursively();
        QDir().mkpath(server.Root() + QStringLiteral("ours"));
        QElapsedTimer clock;
        clock.start();
        const FtpPublishSummary first = Publish(server, local.path(), QStringLiteral("ours"));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        publishMs += ms;
        state.SetIterationTime(ms / 1000);
        if (first.sent.size() != Folders * PagesPerFolder || !first.failed.isEmpty())
            state.SkipWithError("the publish did not send every file");

        clock.restart();
        if (!Lftp(server, local.path(), QStringLiteral("lftp")))
            state.SkipWithError("lftp failed");
        lftpMs += double(clock.nsecsElapsed()) / 1e6;

        clock.restart();
        const FtpPublishSummary second = Publish(server, local.path(), QStringLiteral("ours"));
        secondMs += double(clock.nsecsElapsed()) / 1e6;
        secondSent += double(second.sent.size());
        ++rounds;
    }
    state.counters["publish_ms"] = publishMs / rounds;
    state.counters["lftp_ms"] = lftpMs / rounds;
    state.counters["ratio"] = publishMs / lftpMs;
    state.counters["second_ms"] = secondMs / rounds;
    state.counters["second_sent"] = secondSent / rounds;
}
BENCHMARK(PublishAgainstLftp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
