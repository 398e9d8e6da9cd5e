#include "core/SingleInstance.h"
#include "core/StepRunner.h"
#include "tests/support/PlatformFixture.h"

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
    steps.Run("returns false", [] { return false; });
    steps.Run("throws", [] { throw std::runtime_error("secret value"); });
    steps.Run("last", [&] { done << QStringLiteral("last"); });
    EXPECT_EQ(done, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    EXPECT_EQ(steps.Ran().size(), 4);
    EXPECT_EQ(steps.Skipped(), (QStringList{QStringLiteral("returns false"), QStringLiteral("throws")}));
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
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    QFile lock(SingleInstance::LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\ntavelo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleInstance instance;
    EXPECT_TRUE(instance.Acquire());
}

} // namespace
} // namespace tav::test
