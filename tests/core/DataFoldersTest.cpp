/*
 * Checks how the folder settings are turned into usable folders and how the data files inside them
 * are cleaned up and moved. A test puts paths into the global App().settings, runs one of the core
 * functions, then compares both the settings and the disk with what it expects. EnsureDataFolders
 * keeps a usable folder, ends its path with a slash and replaces an unusable one by a folder under
 * DataRoot(). App() is shared by the whole process, so SetUp empties it before a test runs.
 */
#include "core/AppState.h"
#include "core/DataFolders.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "tests/support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

// Stands in for the desktop's own lookup, so that a test decides which path is reported as the
// favourites folder.
class FavoritesShellFolders final : public ShellFolders
{
public:
    explicit FavoritesShellFolders(QString folder) : m_folder(std::move(folder)) {}
    QString FavoritesFolder() const override { return m_folder; }

private:
    QString m_folder;
};

class DataFoldersTest : public test::PlatformFixture
{
protected:
    // The base fixture is set up first. The state is then replaced by a default one, because App()
    // would otherwise still hold the folders of the test before.
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
    }
    // Creates the folder with its parents and returns the path without a closing slash. Tests rely
    // on that: they append the slash themselves when they expect a function to have added one.
    QString Folder(const QString &relative) const
    {
        const QString path = HomePath(relative);
        QDir().mkpath(path);
        return path;
    }
    // Sorting is by name and case-sensitive, so capitals come before small letters. Expected lists
    // must be written in that order, for example "Url.Tmn" before "label.TAV".
    static QStringList Names(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(DataFoldersTest, AFreshStartCreatesTheDefaultTree)
{
    LoadSettings();
    ASSERT_TRUE(EnsureDataFolders());
    const GeneralSettings &s = App().settings;
    const QString root = DataRoot();
    // The root ends with a slash itself, which is why folder names can be appended to it directly
    // below.
    EXPECT_TRUE(root.endsWith(u"/UvoSoft Files/Tavelo/"));
    // Kept in sorted order, since it is compared as a whole with a sorted directory listing. A
    // folder too many fails the test just as a missing one does.
    const QStringList expected = {
        QStringLiteral("Applets"),
        QStringLiteral("Cgi ImageMaps"),
        QStringLiteral("Data Files"),
        QStringLiteral("Database Definition"),
        QStringLiteral("Download"),
        QStringLiteral("Html Documents"),
        QStringLiteral("Internet Shortcuts"),
        QStringLiteral("Movies"),
        QStringLiteral("Other Files"),
        QStringLiteral("Pictures"),
        QStringLiteral("Sounds"),
        QStringLiteral("Ssi Documents"),
        QStringLiteral("Templates"),
    };
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
    EXPECT_EQ(s.gHtmlFiles, root + QStringLiteral("Html Documents/"));
    EXPECT_EQ(s.gDataFiles, root + QStringLiteral("Data Files/"));
    EXPECT_EQ(s.gDownload, root + QStringLiteral("Download/"));
    EXPECT_EQ(s.gInternetShortcut, root + QStringLiteral("Internet Shortcuts/"));
    // The quick documents folder has no folder of its own in the tree. It takes the value of the
    // Html folder.
    EXPECT_EQ(s.gQuickDocsPath, s.gHtmlFiles);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(DataFoldersTest, AFolderThatCannotBeUsedFallsBackToTheDefaultTree)
{
    struct Case
    {
        const char *what;
        QString configured;
        // True when the configured path must survive, false when the default folder must take its
        // place.
        bool kept;
        // Set for a case that depends on a permission which does not bind root.
        bool skipAsRoot = false;
    };
    const QString usable = Folder(QStringLiteral("mine/html"));
    // Mode 0555 allows listing and entering but not writing. Being able to enter is enough for a
    // folder to be kept.
    const QString readOnly = Folder(QStringLiteral("mine/readonly"));
    ::chmod(QFile::encodeName(readOnly).constData(), 0555);
    // Mode 0600 lacks the execute bit, and without it a directory cannot be entered even by its
    // owner.
    const QString closed = Folder(QStringLiteral("mine/closed"));
    ::chmod(QFile::encodeName(closed).constData(), 0600);
    const QString file = WriteFile(QStringLiteral("mine/a file"), "not a folder");
    const QString missing = HomePath(QStringLiteral("mine/deleted"));

    const std::vector<Case> cases = {
        {"an existing folder", usable, true},
        {"the same without its slash", usable + QStringLiteral("/"), true},
        {"a folder that cannot be written but can be entered", readOnly, true},
        {"a folder that cannot be entered", closed, false, true},
        {"a file instead of a folder", file, false},
        {"a file followed by a slash", file + QStringLiteral("/"), false},
        {"a deleted folder", missing, false},
        {"nothing", QString(), false},
    };
    for (const Case &c : cases) {
        if (c.skipAsRoot && geteuid() == 0)
            continue; // root enters every folder
        // Each case starts from default settings, so that a folder replaced in one case cannot
        // decide the next.
        App() = AppState{};
        App().settings.gSsiFiles = c.configured;
        ASSERT_TRUE(EnsureDataFolders()) << c.what;
        // A kept path is expected in its normalised form, with one closing slash whether or not
        // the setting had it. A refused one, such as "mine/deleted", must become DataRoot()
        // followed by "Ssi Documents/".
        const QString expected = c.kept ? Utility().WithBackslash(c.configured)
                                        : DataRoot() + QStringLiteral("Ssi Documents/");
        EXPECT_EQ(App().settings.gSsiFiles, expected) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "the configured path is never created";
    ::chmod(QFile::encodeName(closed).constData(), 0700);
    ::chmod(QFile::encodeName(readOnly).constData(), 0700);
}

TEST_F(DataFoldersTest, TheShortcutsFolderIsTheFavouritesFolderWhenNoneIsSet)
{
    const QString favorites = Folder(QStringLiteral("Favorites"));
    // Must be in place before EnsureDataFolders runs, because that call asks for the favourites
    // folder when the shortcuts setting is empty.
    ThePlatform().shellFolders = std::make_unique<FavoritesShellFolders>(favorites);
    ASSERT_TRUE(EnsureDataFolders());
    EXPECT_EQ(App().settings.gInternetShortcut, favorites + u'/');
    // With the favourites folder in use, the default shortcuts folder is not needed and must not
    // appear on disk.
    EXPECT_FALSE(QFileInfo::exists(DataRoot() + QStringLiteral("Internet Shortcuts")));

    // A configured folder is kept, and only that folder falls back when it is gone.
    const QString own = Folder(QStringLiteral("links"));
    App().settings.gInternetShortcut = own;
    ASSERT_TRUE(EnsureDataFolders());
    EXPECT_EQ(App().settings.gInternetShortcut, own + u'/');
    // A path that was set but is gone leads to the default tree, not to the favourites folder,
    // which serves an empty setting.
    App().settings.gInternetShortcut = HomePath(QStringLiteral("gone"));
    ASSERT_TRUE(EnsureDataFolders());
    EXPECT_EQ(App().settings.gInternetShortcut, DataRoot() + QStringLiteral("Internet Shortcuts/"));
}

TEST_F(DataFoldersTest, WhenTheDefaultTreeCannotBeMadeTheRestKeepTheirValues)
{
    // A file where the default tree would go: no one can create folders below it.
    const QString uvoSoft = QDir::cleanPath(DataRoot() + QStringLiteral("/.."));
    // Stops the test before it writes anything if the data root does not lie below the test's home
    // folder.
    ASSERT_TRUE(uvoSoft.startsWith(HomePath()));
    // Only the parent of the blocked path is made. The last part has to stay free for the file
    // that takes the folder's name.
    QDir().mkpath(QFileInfo(uvoSoft).absolutePath());
    QFile blocker(uvoSoft);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString html = Folder(QStringLiteral("html"));
    GeneralSettings &s = App().settings;
    s.gHtmlFiles = html;
    s.gSsiFiles = HomePath(QStringLiteral("missing-ssi"));
    s.gDataFiles = HomePath(QStringLiteral("missing-data"));
    s.gQuickDocsPath = HomePath(QStringLiteral("missing-quick"));

    // The result is false because default folders were needed and could not be made. The usable
    // Html folder is still normalised with a slash, while the missing ones keep the exact text
    // they had.
    EXPECT_FALSE(EnsureDataFolders());
    EXPECT_EQ(s.gHtmlFiles, html + u'/');
    EXPECT_EQ(s.gSsiFiles, HomePath(QStringLiteral("missing-ssi")));
    EXPECT_EQ(s.gDataFiles, HomePath(QStringLiteral("missing-data")));
    // Had the quick documents check run, this missing path would have been replaced by the Html
    // folder.
    EXPECT_EQ(s.gQuickDocsPath, HomePath(QStringLiteral("missing-quick"))) << "check skipped";
}

TEST_F(DataFoldersTest, AQuickDocumentsFolderThatIsGoneBecomesTheHtmlFolder)
{
    GeneralSettings &s = App().settings;
    s.gHtmlFiles = Folder(QStringLiteral("html"));
    s.gQuickDocsPath = HomePath(QStringLiteral("quick"));
    CheckQuickDocsFolder();
    // The slash is added to the quick documents path alone. The Html setting it was taken from
    // stays as it was, without one.
    EXPECT_EQ(s.gQuickDocsPath, s.gHtmlFiles + u'/');
    EXPECT_FALSE(QFileInfo::exists(HomePath(QStringLiteral("quick"))));

    const QString quick = Folder(QStringLiteral("quick2"));
    s.gQuickDocsPath = quick;
    CheckQuickDocsFolder();
    // An existing folder is left untouched here, even without a closing slash.
    EXPECT_EQ(s.gQuickDocsPath, quick);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(DataFoldersTest, EmptyDataFilesAreDeletedWhateverTheCaseOfTheirNames)
{
    const QString data = Folder(QStringLiteral("data"));
    App().settings.gDataFiles = data + u'/';
    // The names differ in case on purpose and need a file system that tells "find.bak" from
    // "Find.Bak". Of these empty files, both spellings of HyperLink.Bak, Other.Tav and Target.txt
    // must survive, so being empty is not enough: the name has to be one that the clean-up knows.
    for (const char *empty : {"Find.Tav", "find.bak", "Find.Bak", "url.tmn", "RECYCLED BIN.BAK",
                              "HyperLink.Bak", "hyperlink.bak", "Other.Tav", "Target.txt"})
        WriteFile(QStringLiteral("data/") + QLatin1String(empty), {});
    // This file and the next have content, which protects them although an empty file of such a
    // name could go.
    WriteFile(QStringLiteral("data/Replace.Tav"), "one line\r\n");
    WriteFile(QStringLiteral("data/Replace.bak"), "older\r\n");
    // A link named like a data file is left alone, and so is what it points to.
    ASSERT_TRUE(
        QFile::link(data + QStringLiteral("/Target.txt"), data + QStringLiteral("/Anchors.Tav")));

    DeleteEmptyDataFiles();
    EXPECT_EQ(Names(data),
              QStringList({QStringLiteral("Anchors.Tav"), QStringLiteral("HyperLink.Bak"),
                           QStringLiteral("Other.Tav"), QStringLiteral("Replace.Tav"),
                           QStringLiteral("Replace.bak"), QStringLiteral("Target.txt"),
                           QStringLiteral("hyperlink.bak")}));
}

TEST_F(DataFoldersTest, DataFilesMoveWithoutReplacingWhatIsThere)
{
    const QString from = Folder(QStringLiteral("old"));
    const QString to = Folder(QStringLiteral("new"));
    // Clashes with new/URL.tmn, which differs only in case. A comparison by exact name would move
    // it and leave two files for one list.
    WriteFile(QStringLiteral("old/Url.Tmn"), "old urls");
    WriteFile(QStringLiteral("old/Find.bak"), "old finds");
    WriteFile(QStringLiteral("old/HyperLink.Bak"), "links");
    WriteFile(QStringLiteral("old/label.TAV"), "labels");
    // Not a data file by its name, so it has to stay in the old folder.
    WriteFile(QStringLiteral("old/Notes.txt"), "mine");
    WriteFile(QStringLiteral("new/URL.tmn"), "new urls");
    GeneralSettings &s = App().settings;
    s.gOldDataFiles = from + u'/';
    s.gDataFiles = to + u'/';

    MoveDataFiles();
    // Clearing the old folder marks the move as done, which is what makes the second call below do
    // nothing.
    EXPECT_TRUE(s.gOldDataFiles.isEmpty());
    EXPECT_EQ(Names(from), QStringList({QStringLiteral("Notes.txt"), QStringLiteral("Url.Tmn")}));
    // Moved files keep their own spelling: "label.TAV" arrives with its capitals.
    EXPECT_EQ(Names(to), QStringList({QStringLiteral("Find.bak"), QStringLiteral("HyperLink.Bak"),
                                      QStringLiteral("URL.tmn"), QStringLiteral("label.TAV")}));
    // The name alone would not show whether the old file had been written over the new one, so the
    // content is read too.
    QFile kept(to + QStringLiteral("/URL.tmn"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "new urls");

    // Without an old folder nothing moves (not from the current folder either).
    WriteFile(QStringLiteral("old/Maps.Tav"), "maps");
    MoveDataFiles();
    EXPECT_TRUE(QFileInfo::exists(from + QStringLiteral("/Maps.Tav")));
}

} // namespace
} // namespace tav
