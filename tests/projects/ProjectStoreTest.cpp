/*
 * Checks how projects are written to and read from the settings file, calling the store's
 * functions directly without any dialog. Three writers share one section format but differ in
 * their keys and order: creating a project, saving the open one, and rewriting the whole list. The
 * tests pin down each of these, then the load's repairs for damaged or absent values, and the
 * rules for comparing folders and trimming addresses. Sections are named Project1, Project2 and so
 * on, next to a stored count. Tests often write settings, call LoadProjects() and look at
 * gAllProjects, which they clear where a reload must prove itself.
 */
#include "tests/projects/ProjectFixture.h"

#include "core/SettingsStore.h"
#include "projects/ProjectStore.h"
#include "tests/support/FileSizeLimit.h"

namespace tav::test {

using ProjectStore = ProjectFixture;

// Returns nothing because ASSERT_TRUE needs a void function. A failed write marks the test as
// failed but leaves only this helper, so the caller goes on.
static void Store(const QString &section, const QString &key, const QString &value)
{
    ASSERT_TRUE(WriteSetting(section, key, value));
}

static QStringList Keys(std::initializer_list<const char *> keys)
{
    QStringList list;
    for (const char *key : keys)
        list << QString::fromLatin1(key);
    return list;
}

// The keys each writer of a project section writes, in its order, as the store's format has
// them: the written sections are compared with these lists, not with the code's own.
static const QStringList kCreatedKeys =
    Keys({"FriendlyName", "LocalFolder", "HTTPUrl", "FTPUrl", "FTPLogin", "DateCreated",
          "Watermark", "ServerPlatform", "ServerTest", "UseServerTest"});
// Unlike the creating writer, this one has DateModified, the background, the colours and the
// styles, but not DateCreated, which it leaves to whatever the section already holds.
static const QStringList kSavedKeys =
    Keys({"FriendlyName", "DateModified", "LocalFolder", "HTTPUrl", "FTPUrl", "FTPLogin",
          "BackgroundImage", "Watermark", "BackgroundColor", "TextColor", "LinkColor",
          "ActiveLinkColor", "VisitedLinkColor", "InternalStyle", "ExternalStyle", "ServerPlatform",
          "ServerTest", "UseServerTest"});
// Has DateCreated but no DateModified, and puts ServerPlatform fourth. Since the order is compared
// too, the three lists cannot be merged into one.
static const QStringList kRewrittenKeys =
    Keys({"FriendlyName", "LocalFolder", "HTTPUrl", "ServerPlatform", "FTPUrl", "FTPLogin",
          "DateCreated", "BackgroundImage", "Watermark", "BackgroundColor", "TextColor",
          "LinkColor", "ActiveLinkColor", "VisitedLinkColor", "InternalStyle", "ExternalStyle",
          "ServerTest", "UseServerTest"});

// Each writer writes exactly its keys, in its order, and what it writes loads back.
TEST_F(ProjectStore, EachWriterWritesItsKeysInOrderAndTheyLoadBack)
{
    const QString site = Folder(QStringLiteral("site"));
    Project p;
    p.Key = QStringLiteral("Project1");
    p.Name = QStringLiteral("Site");
    p.LocalFolder = site;
    p.HttpRoot = QStringLiteral("www.example.org");
    p.FtpAddress = QStringLiteral("ftp.example.org/pub");
    p.FtpLogin = QStringLiteral("me");
    p.DateCreated = QStringLiteral("01/02/2026 10:00");
    // The platform and the server flag differ from the load's default of 1, so reading back 2 and
    // 0 proves that they were stored and not filled in.
    p.ServerPlatform = 2;
    p.ServerTest = QStringLiteral("localhost:8080");
    p.UseServerTest = 0;
    ASSERT_TRUE(WriteNewProject(p, 1));
    EXPECT_EQ(StoredSettings().keys(QStringLiteral("Project1")), kCreatedKeys);
    EXPECT_EQ(StoredSettings().value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount")),
              QStringLiteral("1"));
    EXPECT_EQ(StoredSettings().value(QStringLiteral("Project1"), QStringLiteral("Watermark")),
              QStringLiteral("0"));

    LoadProjects();
    ASSERT_EQ(gAllProjects().Count(), 1);
    const Project *loaded = gAllProjects().Item(1);
    EXPECT_EQ(loaded->Key, QStringLiteral("Project1"));
    EXPECT_EQ(loaded->Name, p.Name);
    EXPECT_EQ(loaded->LocalFolder, p.LocalFolder);
    EXPECT_EQ(loaded->HttpRoot, p.HttpRoot);
    EXPECT_EQ(loaded->FtpAddress, p.FtpAddress);
    EXPECT_EQ(loaded->ServerPlatform, 2);
    EXPECT_EQ(loaded->UseServerTest, 0);

    // the open project's save writes its eighteen keys, a multi-line style among them
    CurrentProject &c = App().project;
    // The key names the section that the save writes to. It is copied out while loaded is valid,
    // as the Clear() further down destroys the projects.
    c.gProjectKey = loaded->Key;
    c.gProjectName = QStringLiteral("Site");
    c.gProjectLocalFolder = site;
    c.gProjectInternalStyle = QStringLiteral("body { color: red }\nh1 { margin: 0 }");
    c.gProjectServerPlatform = 3;
    // The save works on top of an existing section, so the one left by the creating writer is
    // removed first. Otherwise DateCreated would remain and the comparison with the save's own
    // keys would fail.
    ASSERT_TRUE(DeleteSettingSection(QStringLiteral("Project1")));
    ASSERT_TRUE(SaveCurrentProject());
    EXPECT_EQ(StoredSettings().keys(QStringLiteral("Project1")), kSavedKeys);
    EXPECT_FALSE(StoredSettings()
                     .value(QStringLiteral("Project1"), QStringLiteral("DateModified"))
                     .isEmpty());
    // The list is emptied so that the style and platform can only come from the file.
    gAllProjects().Clear();
    LoadProjects();
    EXPECT_EQ(gAllProjects().Item(1)->InternalStyle, c.gProjectInternalStyle);
    EXPECT_EQ(gAllProjects().Item(1)->ServerPlatform, 3);
    EXPECT_TRUE(gAllProjects().Item(1)->DateModified.isEmpty()) << "never read back";

    // the manager's rewrite has its own order and drops DateModified
    ASSERT_TRUE(RewriteProjectStore());
    EXPECT_EQ(StoredSettings().keys(QStringLiteral("Project1")), kRewrittenKeys);
}

// The load's defaults and repairs, one key at a time, on project 2 of 3 (section 1 missing).
TEST_F(ProjectStore, LoadRepairsValuesAndGivesDefaultsForAMissingSection)
{
    struct Case
    {
        const char *key;
        const char *stored;
        // Turns the field under test into text, so that numbers and strings fit in one table.
        std::function<QString(const Project &)> read;
        const char *expected;
    };
    // Both helpers take a pointer to a member and return a function that reads it from a given
    // project, with numbers converted to text.
    const auto number = [](qint16 Project::*m) {
        return [m](const Project &p) { return QString::number(p.*m); };
    };
    const auto text = [](QString Project::*m) { return [m](const Project &p) { return p.*m; }; };
    // A platform outside 1 to 3, or one that is no number, becomes 1, and a watermark of 2 becomes
    // 0, yet a server flag of 5 is kept. Paths to absent files are dropped, schemes and outer
    // blanks are removed, and DateModified is ignored.
    const Case cases[] = {
        {"ServerPlatform", "0", number(&Project::ServerPlatform), "1"},
        {"ServerPlatform", "4", number(&Project::ServerPlatform), "1"},
        {"ServerPlatform", "x", number(&Project::ServerPlatform), "1"},
        {"ServerPlatform", "3", number(&Project::ServerPlatform), "3"},
        {"Watermark", "2", number(&Project::BackgroundWatermark), "0"},
        {"Watermark", "1", number(&Project::BackgroundWatermark), "1"},
        {"UseServerTest", "5", number(&Project::UseServerTest), "5"},
        {"BackgroundImage", "/nowhere/bg.gif", text(&Project::BackgroundImage), ""},
        {"ExternalStyle", "/nowhere/site.css", text(&Project::ExternalStyle), ""},
        {"HTTPUrl", "http://www.example.org", text(&Project::HttpRoot), "www.example.org"},
        {"FTPUrl", "ftp://ftp.example.org", text(&Project::FtpAddress), "ftp.example.org"},
        // every leading scheme goes at once, so the address saved reads back as it was
        {"HTTPUrl", "HTTP://x-http://www.example.org", text(&Project::HttpRoot),
         "www.example.org"},
        {"ServerTest", "http://http://localhost", text(&Project::ServerTest), "localhost"},
        {"FriendlyName", "  Site  ", text(&Project::Name), "Site"},
        {"DateModified", "yesterday", text(&Project::DateModified), ""},
    };
    // The count promises three projects but section 1 is never written. It must still load as a
    // project of defaults, so that project 2 stays at position 2.
    Store(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount"), QStringLiteral("3"));
    Store(QStringLiteral("Project3"), QStringLiteral("FriendlyName"), QStringLiteral("Third"));
    for (const Case &c : cases) {
        gAllProjects().Clear();
        // each case starts from a section holding its one key
        DeleteSettingSection(QStringLiteral("Project2"));
        ASSERT_FALSE(StoredSettings().sections().contains(QStringLiteral("Project2")));
        Store(QStringLiteral("Project2"), QString::fromLatin1(c.key), QString::fromUtf8(c.stored));
        LoadProjects();
        ASSERT_EQ(gAllProjects().Count(), 3);
        // Item() takes a position counted from 1 here and a key further down.
        EXPECT_EQ(c.read(*gAllProjects().Item(2)), QString::fromUtf8(c.expected))
            << c.key << "=" << c.stored;
    }
    // The neighbour after the repaired section must come through unchanged.
    EXPECT_EQ(gAllProjects().Item(3)->Name, QStringLiteral("Third"));
    const Project *missing = gAllProjects().Item(QStringLiteral("Project1"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->Name.isEmpty());
    EXPECT_EQ(missing->ServerPlatform, 1);
    // A missing flag means 1, whereas a stored 0 is kept, so the writers have to write zeros too.
    EXPECT_EQ(missing->UseServerTest, 1);
    EXPECT_EQ(missing->BackgroundWatermark, 0);

    // a background whose file exists is kept
    const QString picture = WriteFile(QStringLiteral("site/bg.gif"), "GIF89a");
    gAllProjects().Clear();
    // The counterpart of the /nowhere row in the table: the load drops a background for its
    // missing file, not for being a path.
    Store(QStringLiteral("Project2"), QStringLiteral("BackgroundImage"), picture);
    LoadProjects();
    EXPECT_EQ(gAllProjects().Item(2)->BackgroundImage, picture);
}

// A damaged count loads the sections that are there, at once: "2147483647" with no section
// loads nothing, and with sections 1 and 3 loads three projects (the second of defaults).
TEST_F(ProjectStore, AHugeCountLoadsOnlyTheSectionsThatExist)
{
    // the test target's source folder, whatever path the compiler was given
    const QString fixture =
        QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/fixtures/projects-max.ini");
    // QFile::copy() makes no folders and refuses to overwrite, so the folder is made and an old
    // settings file is removed first.
    QDir().mkpath(QFileInfo(SettingsStore::UserFilePath()).absolutePath());
    QFile::remove(SettingsStore::UserFilePath());
    ASSERT_TRUE(QFile::copy(fixture, SettingsStore::UserFilePath()))
        << fixture.toStdString() << " to " << SettingsStore::UserFilePath().toStdString();
    // A copy takes over the permissions of its source. If the source tree is read-only, the writes
    // below would fail without this.
    QFile::setPermissions(SettingsStore::UserFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    LoadProjects();
    EXPECT_EQ(gAllProjects().Count(), 0);

    Store(QStringLiteral("Project1"), QStringLiteral("FriendlyName"), QStringLiteral("One"));
    Store(QStringLiteral("Project3"), QStringLiteral("FriendlyName"), QStringLiteral("Three"));
    // With its leading zero this is not the name of project 3, so it must neither add a project
    // nor replace Three.
    Store(QStringLiteral("project03"), QStringLiteral("FriendlyName"), QStringLiteral("Not one"));
    LoadProjects();
    // The highest section that exists sets the number of projects: 3, with the gap at 2 filled,
    // instead of 2147483647.
    ASSERT_EQ(gAllProjects().Count(), 3);
    EXPECT_EQ(gAllProjects().Item(QStringLiteral("Project1"))->Name, QStringLiteral("One"));
    EXPECT_TRUE(gAllProjects().Item(QStringLiteral("Project2"))->Name.isEmpty());
    // Keys are looked up without regard to case.
    EXPECT_EQ(gAllProjects().Item(QStringLiteral("project3"))->Name, QStringLiteral("Three"));

    // the manager's rewrite numbers them from 1 and repairs the count
    ASSERT_TRUE(RewriteProjectStore());
    EXPECT_EQ(StoredSettings().value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount")),
              QStringLiteral("3"));
    EXPECT_EQ(StoredSettings().value(QStringLiteral("Project3"), QStringLiteral("FriendlyName")),
              QStringLiteral("Three"));
}

TEST_F(ProjectStore, NoCountLoadsNothing)
{
    LoadProjects();
    EXPECT_EQ(gAllProjects().Count(), 0);
    // The count rules over the sections: with 0 stored, the Project1 written next is left alone
    // and not loaded.
    Store(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount"), QStringLiteral("0"));
    Store(QStringLiteral("Project1"), QStringLiteral("FriendlyName"), QStringLiteral("Old"));
    LoadProjects();
    EXPECT_EQ(gAllProjects().Count(), 0);
}

TEST_F(ProjectStore, AddressesAreNormalisedAndTheRootFolderStays)
{
    struct Case
    {
        const char *folder, *ftp, *http, *test;
        const char *folderOut, *ftpOut, *httpOut, *testOut;
    };
    const Case cases[] = {
        {"/srv/site/", "FTP://ftp.x.org/", "http://www.x.org/", "HTTP://localhost/", "/srv/site",
         "ftp.x.org", "www.x.org", "localhost"},
        {"/", "ftp.x.org//", "https://www.x.org/", "", "/", "ftp.x.org/", "https://www.x.org", ""},
        {"/srv/site", "mailto:me/", "gopher://x/", "/", "/srv/site", "mailto:me", "gopher://x", ""},
    };
    for (const Case &k : cases) {
        CurrentProject &c = App().project;
        c.gProjectLocalFolder = QString::fromUtf8(k.folder);
        c.gProjectFtpAddress = QString::fromUtf8(k.ftp);
        c.gProjectHttpRoot = QString::fromUtf8(k.http);
        c.gProjectServerTest = QString::fromUtf8(k.test);
        // Works in place on the current project, so the four inputs are set before it and the four
        // results are read from the same fields.
        NormalizeProjectAddresses();
        EXPECT_EQ(c.gProjectLocalFolder, QString::fromUtf8(k.folderOut));
        EXPECT_EQ(c.gProjectFtpAddress, QString::fromUtf8(k.ftpOut));
        EXPECT_EQ(c.gProjectHttpRoot, QString::fromUtf8(k.httpOut));
        EXPECT_EQ(c.gProjectServerTest, QString::fromUtf8(k.testOut));
    }
}

TEST_F(ProjectStore, SaveWithoutNameOrFolderWritesNothing)
{
    Project p;
    p.Key = QStringLiteral("Project1");
    p.Name = QStringLiteral("Site");
    gAllProjects().Add(p, p.Key);
    // The key and the folder are set but the current project is given no name. The name in the
    // list does not stand in for it.
    App().project.gProjectKey = p.Key;
    App().project.gProjectLocalFolder = QStringLiteral("/srv/site");
    // Having nothing to save counts as success, so callers do not report an error; the file and
    // the listed project stay as they were.
    EXPECT_TRUE(SaveCurrentProject());
    EXPECT_FALSE(StoredSettings().sections().contains(QStringLiteral("Project1")));
    EXPECT_TRUE(gAllProjects().Item(1)->DateModified.isEmpty());
}

TEST_F(ProjectStore, NewProjectClearsALeftoverSectionOfItsNumber)
{
    // Neither of these keys is written for a new project. Unless the old section is removed first,
    // the new project would load with the colour and style of an earlier one.
    Store(QStringLiteral("Project1"), QStringLiteral("BackgroundColor"), QStringLiteral("#FF0000"));
    Store(QStringLiteral("Project1"), QStringLiteral("InternalStyle"), QStringLiteral("p {}"));
    Project p;
    p.Key = QStringLiteral("Project1");
    p.Name = QStringLiteral("New");
    p.LocalFolder = Folder(QStringLiteral("new"));
    p.ServerPlatform = 1;
    ASSERT_TRUE(WriteNewProject(p, 1));
    LoadProjects();
    ASSERT_EQ(gAllProjects().Count(), 1);
    EXPECT_TRUE(gAllProjects().Item(1)->BackColor.isEmpty());
    EXPECT_TRUE(gAllProjects().Item(1)->InternalStyle.isEmpty());
}

TEST_F(ProjectStore, FoldersCompareAsCanonicalPathsWithoutCase)
{
    const QString site = Folder(QStringLiteral("Site"));
    const QString link = HomePath(QStringLiteral("link"));
    // The link has a different path but leads to the same folder, which only a comparison of
    // resolved paths can tell.
    ASSERT_TRUE(QFile::link(site, link));
    EXPECT_TRUE(SameFolder(site, site + u'/'));
    EXPECT_TRUE(SameFolder(link, site));
    // On a case-sensitive file system the lower-case path may lead nowhere, and it still has to
    // match.
    EXPECT_TRUE(SameFolder(site.toLower(), site));
    EXPECT_TRUE(SameFolder(QStringLiteral("/"), QStringLiteral("/")));
    EXPECT_FALSE(SameFolder(site, Folder(QStringLiteral("Other"))));
    // Removing the slash from the root would leave an empty path.
    EXPECT_EQ(WithoutTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(WithoutTrailingSlash(QStringLiteral("/a/")), QStringLiteral("/a"));
}

// The manager's rewrite is one write: when it fails, the old store stays whole.
TEST_F(ProjectStore, AFailedRewriteKeepsTheOldStore)
{
    for (int n = 1; n <= 3; ++n) {
        Project &p =
            AddProject(QStringLiteral("Site %1").arg(n), Folder(QStringLiteral("site%1").arg(n)));
        p.InternalStyle = QString(40000, u'x'); // a file too large to write under the limit
        // The creating writer leaves out the style, so this file stays small. The rewrite includes
        // it: two projects of 40000 characters each are far above the limit of 16384 bytes.
        ASSERT_TRUE(WriteNewProject(p, n));
    }
    const QByteArray before = [] {
        QFile file(SettingsStore::UserFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The list now differs from the file, so a rewrite that got through even in part would show up
    // in the comparison of bytes.
    gAllProjects().Remove(2);
    // Starts as true, so a false below can only come from the rewrite itself.
    bool written = true;
    ASSERT_TRUE(WithFileSizeLimit(16 * 1024, [&] { written = RewriteProjectStore(); }));
    EXPECT_FALSE(written);
    QFile file(SettingsStore::UserFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The count is still 3 although the list holds two, so later reads and writes start from what
    // is really on disk.
    EXPECT_EQ(
        TheSettingsStore().value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount"), {}),
        QStringLiteral("3"))
        << "the store in memory is the old one too";
}

} // namespace tav::test
