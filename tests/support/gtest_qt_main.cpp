#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

// The shared main of every test executable: no display, and no test ever reads or writes
// the user's own settings, data folders or documents.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // A helper process that a test started: it runs in the environment the test gave it, and
    // makes its own application object.
    const QByteArray child = tav::test::ChildProcessName(argc, argv);
    if (!child.isEmpty())
        return tav::test::RunChildProcess(child, argc, argv);

    // A home of our own for the whole run; each fixture then makes one per test below it.
    QTemporaryDir runHome(QDir::tempPath() + QStringLiteral("/tavelo-tests-XXXXXX"));
    if (!runHome.isValid())
        return 2;
    const QByteArray home = QFile::encodeName(runHome.path());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(runHome.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(runHome.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
