#pragma once

#include <QByteArray>
#include <QStringList>

class QProcess;

namespace tav::test {

// Helper processes that a test starts from its own executable (a writer to kill, a program on
// a bus of its own). They are not tests: the test runner neither lists, runs nor counts them.
// Declare one with TAV_CHILD_PROCESS(Name) { ...; return exitCode; } and start it with
// ChildArguments("Name"). A registration whose name is a switch ("--switch") answers the
// program's own hidden switch when it comes first, so that code which starts the program again
// (QCoreApplication::applicationFilePath()) reaches the test executable. The helper runs before any
// application object exists: it makes the one it needs from argc and argv.
using ChildMain = int (*)(int &argc, char **argv);

struct ChildProcessRegistration
{
    ChildProcessRegistration(const char *name, ChildMain main);
};

// The arguments that make the test executable run the named helper instead of the tests.
QStringList ChildArguments(const char *name);
// The helper named by the arguments, or empty.
QByteArray ChildProcessName(int argc, char **argv);
// Runs the named helper and gives its exit code; 127 when there is none of that name.
int RunChildProcess(const QByteArray &name, int &argc, char **argv);

// Runs the named helper of this executable on a display of its own ("xvfb-run -a", the path
// given), with the environment already set on child, and waits for it; the helper's output and
// errors go to output. Another run may take the display number xvfb-run picked: it is tried
// again. False when the helper could not start or did not end within timeoutMs. screen: the
// display's size and depth ("1000x640x24"), empty for xvfb-run's own.
bool RunChildOnDisplay(QProcess &child, const QString &xvfbRun, const char *name, int timeoutMs,
                       QByteArray &output, const QString &screen = {});

} // namespace tav::test

#define TAV_CHILD_PROCESS(name)                                                                    \
    static int name##ChildMain(int &argc, char **argv);                                            \
    static const ::tav::test::ChildProcessRegistration name##ChildRegistration(#name,              \
                                                                               &name##ChildMain);  \
    static int name##ChildMain([[maybe_unused]] int &argc, [[maybe_unused]] char **argv)
