#include "fuzz/FuzzSupport.h"

#include "platform/impl/InstallQtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tav::fuzz {

static void Silent(QtMsgType, const QMessageLogContext &, const QString &) {}

static void StartApplication(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavelo-fuzz-XXXXXX"));
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path);
    QFile::setPermissions(home.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qInstallMessageHandler(Silent);
    // libFuzzer's own options stay in argv; Qt ignores what it does not know. The application
    // lives until the process ends: destroyed with the other statics at exit, it would outlive
    // the globals of Qt's GUI (the OpenGL context of its widgets) and crash in their teardown,
    // which the fuzzer would report as a fault of the target.
    new QApplication(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    InstallQtPlatform();
}

QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QStringList Texts(const QByteArray &bytes)
{
    QStringList out;
    for (const QByteArray &part : bytes.split(char(0xFF)))
        out << QString::fromUtf8(part);
    return out;
}

static void Print(const char *label, const QByteArray &bytes)
{
    std::fprintf(stderr, "%s (%lld bytes):", label, static_cast<long long>(bytes.size()));
    for (const char c : bytes.left(512))
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
}

void Broken(const char *what, const QString &detail)
{
    std::fprintf(stderr, "broken: %s\n", what);
    if (!detail.isEmpty())
        Print("detail", detail.toUtf8());
    std::abort();
}

void Broken(const char *what, const QByteArray &expected, const QByteArray &got)
{
    std::fprintf(stderr, "broken: %s\n", what);
    Print("expected", expected);
    Print("got", got);
    std::abort();
}

} // namespace tav::fuzz

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    tav::fuzz::StartApplication(argc, argv);
    return 0;
}
