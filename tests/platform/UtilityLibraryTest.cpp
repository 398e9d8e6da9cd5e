/*
 * Checks the helpers that split, test and rename files, called on the object that Utility()
 * returns. The first two tests work on strings alone, so their paths need not exist. The last two
 * make real files through the fixture's WriteFile and HomePath and read the state back from the
 * disk. No test leans on another's files or order.
 */
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>

namespace tav::test {
namespace {

using UtilityNames = PlatformFixture;

TEST_F(UtilityNames, FileNamesSplitAsTheCallersRelyOn)
{
    const UtilityLibrary &u = Utility();
    struct Case {
        const char *path, *base, *display, *extension, *folder;
    };
    // The last dot splits the name, so "a.b.HTML" gives "a.b" and ".HTML" with its case kept. A
    // dot in first place starts no extension: ".htaccess" is all base name. The folder has no
    // ending slash except for the root itself, and is empty for a bare name.
    for (const Case c : {Case{"/site/index.htm", "index", "index.htm", ".htm", "/site"},
                         Case{"/site/a.b.HTML", "a.b", "a.b.HTML", ".HTML", "/site"},
                         Case{"/site/README", "README", "README", "", "/site"},
                         Case{"/site/.htaccess", ".htaccess", ".htaccess", "", "/site"},
                         Case{"/top.css", "top", "top.css", ".css", "/"},
                         Case{"name.js", "name", "name.js", ".js", ""}}) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(u.BaseName(path), QString::fromUtf8(c.base)) << c.path;
        EXPECT_EQ(u.DisplayName(path), QString::fromUtf8(c.display)) << c.path;
        EXPECT_EQ(u.ExtensionOf(path), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(u.FolderOf(path), QString::fromUtf8(c.folder)) << c.path;
    }
    // The slash is added when it is missing and never doubled, so a caller may pass a folder in
    // either form.
    EXPECT_EQ(u.WithBackslash(QStringLiteral("/site")), QStringLiteral("/site/"));
    EXPECT_EQ(u.WithBackslash(QStringLiteral("/site/")), QStringLiteral("/site/"));
    EXPECT_EQ(u.Quoted(QStringLiteral("a b")), QStringLiteral("\"a b\""));
    EXPECT_EQ(u.DigitKey('7'), QStringLiteral("7"));
    EXPECT_TRUE(u.DigitKey('a').isEmpty());
}

TEST_F(UtilityNames, ValidNamesAreTrimmedAndNeverHoldASeparator)
{
    const UtilityLibrary &u = Utility();
    // The call writes the trimmed name back into its argument, so the caller goes on with the name
    // that was checked.
    QString name = QStringLiteral("  page one.htm ");
    EXPECT_TRUE(u.IsValidName(name));
    EXPECT_EQ(name, QStringLiteral("page one.htm"));
    for (const char *bad : {"", "   ", ".", "..", "a/b", "tab\there"}) {
        QString candidate = QString::fromUtf8(bad);
        EXPECT_FALSE(u.IsValidName(candidate)) << bad;
    }
    // the length the file system holds is 255 bytes, whatever the letters
    QString ascii(255, u'a'), accented(127, QChar(0xE9)), tooLong(128, QChar(0xE9));
    // U+00E9 takes two bytes in UTF-8: 127 of them make 254 and pass, 128 make 256 and fail. A
    // check that counted characters would let the last one through.
    EXPECT_TRUE(u.IsValidName(ascii));
    EXPECT_TRUE(u.IsValidName(accented)) << "254 bytes";
    EXPECT_FALSE(u.IsValidName(tooLong)) << "256 bytes in 128 letters";
}

TEST_F(UtilityNames, AFileWithoutWritePermissionIsReadOnlyForEveryUser)
{
    const UtilityLibrary &u = Utility();
    const QString file = WriteFile(QStringLiteral("ro.htm"), "<p>");
    EXPECT_FALSE(u.IsReadOnly(file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Also when the tests run as root, whom the system lets write anything.
    EXPECT_TRUE(u.IsReadOnly(file));
    // A missing file does not count as read-only, and a folder does not count as a file.
    EXPECT_FALSE(u.IsReadOnly(HomePath(QStringLiteral("missing.htm"))));
    EXPECT_TRUE(u.FileExists(file));
    EXPECT_FALSE(u.FileExists(HomePath()));
    EXPECT_TRUE(u.FolderExists(HomePath()));
}

TEST_F(UtilityNames, RenamingNeverReplacesAnExistingFile)
{
    const UtilityLibrary &u = Utility();
    const QString a = WriteFile(QStringLiteral("a.htm"), "a");
    const QString b = WriteFile(QStringLiteral("b.htm"), "b");
    // The refusal has to come before the system call: a plain POSIX rename would silently replace
    // b.htm.
    EXPECT_FALSE(u.RenameFile(a, b));
    QFile kept(b);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("b"));
    EXPECT_TRUE(u.RenameFile(a, HomePath(QStringLiteral("c.htm"))));
    EXPECT_TRUE(u.FileExists(HomePath(QStringLiteral("c.htm"))));
}

} // namespace
} // namespace tav::test
