/*
 * Lets the test executable act as other programs. Static registrations map names to functions,
 * ChildProcessName finds the name on the command line, and RunChildProcess calls its function.
 * ChildArguments builds the option that ChildProcessName reads back, and RunChildOnDisplay uses it
 * to start this same executable under xvfb-run.
 */
#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>

#include <cstdio>

namespace tav::test {

static constexpr char kOption[] = "--tavelo-child=";

static QHash<QByteArray, ChildMain> &Registry()
{
    // Built on first use, because registrations in other source files run during static
    // initialization, in no fixed order between files.
    static QHash<QByteArray, ChildMain> registry;
    return registry;
}

ChildProcessRegistration::ChildProcessRegistration(const char *name, ChildMain main)
{
    Registry().insert(QByteArray(name), main);
}

QStringList ChildArguments(const char *name)
{
    return {QLatin1String(kOption) + QLatin1String(name)};
}

QByteArray ChildProcessName(int argc, char **argv)
{
    // a switch of the program's own that this executable answers as the program does
    if (argc > 1 && QByteArray(argv[1]).startsWith("--") && Registry().contains(argv[1]))
        return QByteArray(argv[1]);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // sizeof counts the ending zero, so 16 - 1 skips the 15 characters of the option:
        // "--tavelo-child=Writer" gives "Writer".
        if (argument.startsWith(kOption))
            return argument.mid(int(sizeof kOption) - 1);
    }
    return {};
}

int RunChildProcess(const QByteArray &name, int &argc, char **argv)
{
    const ChildMain main = Registry().value(name);
    if (!main) {
        std::fprintf(stderr, "no helper process named %s\n", name.constData());
        return 127;
    }
    return main(argc, argv);
}

bool RunChildOnDisplay(QProcess &child, const QString &xvfbRun, const char *name, int timeoutMs,
                       QByteArray &output, const QString &screen)
{
    QStringList display{QStringLiteral("-a")};
    if (!screen.isEmpty())
        display << QStringLiteral("-s") << QStringLiteral("-screen 0 ") + screen;
    child.setProcessChannelMode(QProcess::MergedChannels);
    for (int attempt = 0; attempt < 5; ++attempt) {
        child.start(xvfbRun, display + QStringList{QCoreApplication::applicationFilePath()} +
                                 ChildArguments(name));
        if (!child.waitForStarted() || !child.waitForFinished(timeoutMs))
            return false;
        output = child.readAll();
        if (!output.contains("Xvfb failed to start"))
            break;
    }
    // True says only that the process ended; its exit code stays in child. After five failed
    // displays, output still holds the last Xvfb message.
    return true;
}

} // namespace tav::test
