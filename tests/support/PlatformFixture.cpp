/*
 * Gives a test a throwaway home folder and a newly filled platform registry, then puts the process
 * back as it was. SetUp saves the environment, redirects it into the temporary folder and only
 * then creates the registry's members. The registry owns the fakes, while the fixture keeps plain
 * pointers through which tests script them. TearDown empties the registry first, then clears those
 * pointers, restores the environment and deletes the folder.
 */
#include "tests/support/PlatformFixture.h"

#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tav::test {

// SetUp and TearDown walk this list and m_saved by the same index 0 to 6, so both must keep seven
// entries.
static const char *const kHomeVariables[7] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                              "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR",
                                              "TAVELO_SYSTEM_CONFIG"};

void PlatformFixture::SetUp()
{
    // An unset variable is saved as a null array and one set to nothing as an empty array;
    // TearDown tells them apart by isNull.
    for (int i = 0; i < 7; ++i)
        m_saved[i] = qgetenv(kHomeVariables[i]);
    m_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavelo-test-XXXXXX"));
    // A failure here leaves SetUp at once, with the fakes not yet created and their pointers still
    // null.
    ASSERT_TRUE(m_home->isValid());
    const QByteArray home = QFile::encodeName(m_home->path());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    qputenv("TAVELO_SYSTEM_CONFIG", home + "/system/Tavelo.ini");
    QDir().mkpath(m_home->path() + QStringLiteral("/runtime"));
    // The XDG runtime folder must belong to its user alone, with owner-only access (0700).
    QFile::setPermissions(m_home->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    Platform &p = ThePlatform();
    p = Platform{};
    p.textProvider = std::make_unique<TextProvider>();
    p.operationNames = std::make_unique<OperationNames>();
    p.shellFolders = std::make_unique<ShellFolders>();
    auto fakeUtility = std::make_unique<FakeUtilityLibrary>();
    auto fakeDialogs = std::make_unique<FakeCommonDialogs>();
    auto fakeClipboard = std::make_unique<FakeClipboard>();
    auto fakeShell = std::make_unique<FakeDesktopShell>();
    // The plain pointers are taken before the moves below, which leave the local owners empty.
    utility = fakeUtility.get();
    dialogs = fakeDialogs.get();
    clipboard = fakeClipboard.get();
    shell = fakeShell.get();
    dialogs->setPrintOutput(m_home->path() + QStringLiteral("/printed.pdf"));
    p.utility = std::move(fakeUtility);
    p.dialogs = std::move(fakeDialogs);
    p.clipboard = std::move(fakeClipboard);
    p.shell = std::move(fakeShell);
}

void PlatformFixture::TearDown()
{
    // Null when SetUp stopped early, since TearDown runs even then. The check must come before the
    // registry is reset, which destroys the fake.
    if (dialogs) {
        EXPECT_TRUE(dialogs->answers.empty()) << "a queued dialog answer was never used";
    }
    ThePlatform() = Platform{};
    utility = nullptr;
    dialogs = nullptr;
    clipboard = nullptr;
    shell = nullptr;
    for (int i = 0; i < 7; ++i) {
        if (m_saved[i].isNull())
            qunsetenv(kHomeVariables[i]);
        else
            qputenv(kHomeVariables[i], m_saved[i]);
    }
    m_home.reset();
}

QString PlatformFixture::HomePath(const QString &relative) const
{
    return relative.isEmpty() ? m_home->path() : m_home->path() + QLatin1Char('/') + relative;
}

QString PlatformFixture::WriteFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = HomePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // This failure does not end the test, so the path is still returned.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

} // namespace tav::test
