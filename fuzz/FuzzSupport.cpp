#include "fuzz/FuzzSupport.h"

#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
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

// A message box would stop the fuzzer until someone answers it: every question gets the
// answer that leaves things as they are (Cancel, No, Skip), every notice its OK.
class SilentUtility final : public UtilityLibrary
{
public:
    int ShowMessage(const QString &, const QString &, int style) override
    {
        switch (style & 0xF) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
        }
    }
    int ConfirmReplace(const QString &, bool, const QString &) override { return ReplaceSkip; }
    void Beep() override {}
    void HelpContents(const QString &) override {}
    void HelpSearch(const QString &) override {}
    void HelpOnHelp(const QString &) override {}
    void HelpTopic(const QString &, int) override {}
    void CloseHelp(const QString &) override {}
};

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
    ThePlatform().utility = std::make_unique<SilentUtility>();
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

QString FreshFolder(const QString &name)
{
    const QString path = QDir::home().filePath(name);
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        Broken("the target's folder cannot be made", path);
    return path + u'/';
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    // written beside and renamed over the file, so that the file is a new one (another inode)
    // even when its size and time are those of the last: the settings store reads a file again
    // only when it sees it changed
    const QString next = path + QStringLiteral(".next");
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size())
        Broken("the target's input file cannot be written", next);
    file.close();
    if (std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) != 0)
        Broken("the target's input file cannot be put in place", path);
}

QList<QByteArray> Parts(const QByteArray &bytes)
{
    return bytes.split(char(0xFF));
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

void Broken(const char *what, const QByteArray &detail)
{
    std::fprintf(stderr, "broken: %s\n", what);
    Print("detail", detail);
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
    if (TavFuzzChildProcess) {
        if (const int code = TavFuzzChildProcess(*argc, *argv); code >= 0)
            std::_Exit(code);
    }
    tav::fuzz::StartApplication(argc, argv);
    return 0;
}
