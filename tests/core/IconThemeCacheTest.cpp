#include "core/IconThemeCache.h"
#include "core/ModRegistry.h"
#include "tests/support/PlatformFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <chrono>
#include <filesystem>

namespace tav::test {
namespace {

const QByteArray kPicture = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                            "<rect width=\"16\" height=\"16\" fill=\"red\"/></svg>";

// An icon theme of its own in the test's home, which Qt looks up alone while the test runs.
class IconThemeCacheTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_paths = QIcon::themeSearchPaths();
        m_theme = QIcon::themeName();
        m_fallback = QIcon::fallbackThemeName();
        // a name of its own for each test, so that Qt remembers nothing of an earlier one
        static int count = 0;
        themeName = QStringLiteral("cachetest%1").arg(++count);
        theme = HomePath(QStringLiteral("icons/") + themeName);
        WriteFile(QStringLiteral("icons/") + themeName + QStringLiteral("/index.theme"),
                  "[Icon Theme]\nName=Test\nDirectories=16x16/apps,scalable/mimetypes\n\n"
                  "[16x16/apps]\nSize=16\nType=Fixed\n\n"
                  "[scalable/mimetypes]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    }

    void TearDown() override
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
        QIcon::setFallbackThemeName(m_fallback);
        PlatformFixture::TearDown();
    }

    void AddPicture(const QString &relative)
    {
        WriteFile(QStringLiteral("icons/") + themeName + u'/' + relative, kPicture);
    }

    // Qt's answer, from a fresh look at the theme.
    bool ThemeHas(const QString &name) const
    {
        QIcon::setThemeSearchPaths({HomePath(QStringLiteral("icons"))});
        QIcon::setFallbackThemeName(QString());
        QIcon::setThemeName(themeName);
        return QIcon::hasThemeIcon(name);
    }

    // Dates a file or a folder that many seconds ago.
    static void Age(const QString &path, int seconds)
    {
        std::error_code error;
        const std::filesystem::path where(QFile::encodeName(path).toStdString());
        std::filesystem::last_write_time(
            where, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds),
            error);
        ASSERT_FALSE(error) << path.toStdString();
    }

    QString themeName;
    QString theme;

private:
    QStringList m_paths;
    QString m_theme;
    QString m_fallback;
};

TEST_F(IconThemeCacheTest, QtFindsEveryPictureThroughTheIndexAndOnlyWhatItLists)
{
    AddPicture(QStringLiteral("16x16/apps/first-app.svg"));
    AddPicture(QStringLiteral("16x16/apps/second.svg"));
    AddPicture(QStringLiteral("scalable/mimetypes/application-x-one.svg"));
    AddPicture(QStringLiteral("scalable/mimetypes/second.svg"));
    ASSERT_TRUE(UpdateIconThemeCache(theme));
    ASSERT_TRUE(QFileInfo::exists(theme + QStringLiteral("/icon-theme.cache")));

    for (const char *name : {"first-app", "second", "application-x-one"})
        EXPECT_TRUE(ThemeHas(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(ThemeHas(QStringLiteral("dialog-warning")));

    // a picture put in a listed folder behind the index's back, with the dates left as they
    // were: Qt takes the index's word, so the index is what it reads
    AddPicture(QStringLiteral("16x16/apps/unlisted.svg"));
    Age(theme + QStringLiteral("/16x16/apps"), 60);
    Age(theme, 60);
    EXPECT_FALSE(ThemeHas(QStringLiteral("unlisted")));
    // the next update lists it, and dates the index after the folders it names
    ASSERT_TRUE(UpdateIconThemeCache(theme));
    EXPECT_TRUE(ThemeHas(QStringLiteral("unlisted")));
}

TEST_F(IconThemeCacheTest,
       AnIndexOlderThanItsFoldersIsDatedAgainAndRewrittenOnlyWhenItsContentChanges)
{
    AddPicture(QStringLiteral("16x16/apps/first-app.svg"));
    ASSERT_TRUE(UpdateIconThemeCache(theme));
    const QString cache = theme + QStringLiteral("/icon-theme.cache");
    QFile file(cache);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    Age(cache, 120);
    ASSERT_TRUE(UpdateIconThemeCache(theme));
    EXPECT_GE(QFileInfo(cache).lastModified(), QFileInfo(theme).lastModified());
    EXPECT_GE(QFileInfo(cache).lastModified(),
              QFileInfo(theme + QStringLiteral("/16x16/apps")).lastModified());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_TRUE(ThemeHas(QStringLiteral("first-app")));
}

// The program's file-type registration leaves the folder of its icons indexed.
TEST_F(IconThemeCacheTest, TheRegisteredIconsAreIndexed)
{
    RegisterFileTypesOf(QStringLiteral("/opt/tavelo/tavelo"));
    const QString hicolor = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/icons/hicolor");
    ASSERT_TRUE(QFileInfo::exists(hicolor + QStringLiteral("/icon-theme.cache")));
    const QList<IconFolder> folders = IconFoldersOf(hicolor);
    QStringList listed;
    for (const IconFolder &folder : folders)
        listed << folder.path;
    EXPECT_EQ(listed,
              QStringList({QStringLiteral("scalable/apps"), QStringLiteral("scalable/mimetypes")}));
    QFile cache(hicolor + QStringLiteral("/icon-theme.cache"));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_EQ(cache.readAll(), IconThemeCacheBytes(folders));
}

} // namespace
} // namespace tav::test
