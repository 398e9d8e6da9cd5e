/*
 * Exercises two pieces used around the application's start and end: a runner that executes named
 * steps and carries on past the ones that fail, and a lock that admits one running instance at a
 * time. The log test swaps in a global message handler and has to restore it, while the lock tests
 * work on the lock file at SingleInstance::LockPath.
 */
#include "core/SingleInstance.h"
#include "core/StepRunner.h"
#include "tests/support/PlatformFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <stdexcept>

namespace tav::test {
namespace {

using StartupPieces = PlatformFixture;

TEST_F(StartupPieces, AFailingStepIsSkippedAndTheNextOneRuns)
{
    StepRunner steps(QStringLiteral("Test"));
    QStringList done;
    steps.Run("first", [&] { done << QStringLiteral("first"); });
    // A step fails by returning false or by throwing; one that returns nothing counts as done. Ran
    // lists all four names, Skipped only the two that failed.
    steps.Run("returns false", [] { return false; });
    steps.Run("throws", [] { throw std::runtime_error("secret value"); });
    steps.Run("last", [&] { done << QStringLiteral("last"); });
    EXPECT_EQ(done, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    EXPECT_EQ(steps.Ran().size(), 4);
    EXPECT_EQ(steps.Skipped(), (QStringList{QStringLiteral("returns false"), QStringLiteral("throws")}));
}

// Everything the runner logs while a test feeds it.
static QStringList *g_log = nullptr;
// Qt takes a plain function as message handler, which cannot capture anything, so the messages
// reach the test through g_log.
static void Capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_log)
        *g_log << message;
}

TEST_F(StartupPieces, ASkippedStepIsLoggedByItsNameNeverWithTheValuesItHandled)
{
    const QString secret = QStringLiteral("pa55-w0rd-%1").arg(QCoreApplication::applicationPid());
    QStringList log;
    g_log = &log;
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    StepRunner steps(QStringLiteral("QuitApplication"));
    steps.Run("store the password", [&] { throw std::runtime_error(secret.toStdString()); });
    steps.Run("check the password", [&] { return secret.isEmpty(); });
    // A QString is not a std::exception, so this step covers the runner's handling of arbitrary
    // thrown types.
    steps.Run("keep the password", [&] { throw secret; });
    steps.Run("use the password", [&] { return !secret.isEmpty(); });
    // The old handler returns before log goes out of scope and before the checks.
    qInstallMessageHandler(previous);
    g_log = nullptr;

    // Four steps ran but the last succeeded, so three lines are expected.
    ASSERT_EQ(log.size(), 3) << qPrintable(log.join(u'\n'));
    const char *skipped[] = {"store the password", "check the password", "keep the password"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(log[i].contains(u"QuitApplication")) << qPrintable(log[i]);
        EXPECT_TRUE(log[i].contains(QLatin1String(skipped[i]))) << qPrintable(log[i]);
        EXPECT_FALSE(log[i].contains(secret)) << qPrintable(log[i]);
        EXPECT_FALSE(log[i].contains(u"pa55")) << qPrintable(log[i]);
    }
}

TEST_F(StartupPieces, OnlyOneInstanceHoldsTheLockUntilItReleasesIt)
{
    SingleInstance first;
    ASSERT_TRUE(first.Acquire());
    SingleInstance second;
    EXPECT_FALSE(second.Acquire());
    first.Release();
    EXPECT_TRUE(second.Acquire());
}

TEST_F(StartupPieces, ALockLeftByAProcessThatDiedIsReclaimed)
{
    // A lock file naming a process that has ended, as a crashed run leaves it.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(gone.waitForFinished(5000));
    // QProcess reports 0 once its process has ended, in which case 999999 is written.
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(SingleInstance::LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // This is the layout QLockFile reads: process id, application name, host name. The host must
    // be this machine, since a process id means nothing on another one.
    lock.write(QByteArray::number(deadPid) + "\ntavelo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance instance;
    EXPECT_TRUE(instance.Acquire());
}

} // namespace
} // namespace tav::test
