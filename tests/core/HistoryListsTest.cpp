/*
 * Checks history lists kept as text files with one entry per CR LF line, from the raw bytes up to
 * the widgets. Loading decodes a file, splits it at its carriage returns and appends the entries
 * to a combo box or list. Saving turns the entries into bytes, keeps the previous file as a .bak
 * and replaces the list only when the new one is whole. An entry that would not read back
 * unchanged is refused before it is added. The files lie in App().settings.gDataFiles, which SetUp
 * points into the test's home folder.
 */
#include "core/AppState.h"
#include "core/HistoryLists.h"
#include "tests/support/FileSizeLimit.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/PlatformFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>

#include <unistd.h>

namespace tav::test {
namespace {

class HistoryListsTest : public PlatformFixture
{
protected:
    // The home folder comes from the base fixture, so that is set up first. The folder setting
    // needs its closing slash because ListPath appends the file name directly.
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        QDir().mkpath(HomePath(QStringLiteral("Data Files")));
        App().settings.gDataFiles = HomePath(QStringLiteral("Data Files/"));
    }
    // Undone in reverse order: the settings that point into the test's home folder are dropped
    // before the base fixture is taken down.
    void TearDown() override
    {
        App() = AppState{};
        PlatformFixture::TearDown();
    }

    QString ListPath(const QString &name) const { return App().settings.gDataFiles + name; }
    // A file that cannot be opened reads as "<missing>", so a comparison can tell it from an empty
    // file.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The sort is case-sensitive, which puts "Find.Tav" before "Find.bak" in the expected lists.
    QStringList FilesInData() const
    {
        return QDir(App().settings.gDataFiles).entryList(QDir::Files, QDir::Name);
    }
    static QStringList Items(const QComboBox &combo)
    {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        return items;
    }
};

// Works on bytes alone and needs neither the fixture nor a folder.
TEST(HistoryListFormat, ReadingRules)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QStringList entries;
    };
    const QString e = QStringLiteral("caf\u00e9");
    // A CR ends an entry and takes one LF that follows it. An LF without a CR before it is text:
    // in "x\n\r" the entry is "x\n" and the CR closes it. Lines that are empty or hold only spaces
    // are dropped, but spaces around other text stay. Decoding is settled for the file as a whole:
    // C3 A9 alone would be one UTF-8 letter, but a later stray E9 turns it into two Windows-1252
    // letters.
    const Case cases[] = {
        {"CR LF, blank lines skipped, blanks kept", "a\r\n\r\n   \r\n b\r\n", {"a", " b"}},
        {"lone CR", "a\rb\rc", {"a", "b", "c"}},
        {"a lone LF stays inside its entry", "<p>\n</p>\r\nx\n\r", {"<p>\n</p>", "x\n"}},
        {"mixed endings", "a\r\nb\rc\nd", {"a", "b", "c\nd"}},
        {"CR CR LF is two breaks", "a\r\r\nb", {"a", "b"}},
        {"no final break", "only", {"only"}},
        {"only breaks", "\r\n\r\r", {}},
        {"empty file", "", {}},
        {"a tab is not a blank", "\t\r\n", {"\t"}},
        {"inner and trailing blanks kept", "a b  \r\n", {"a b  "}},
        {"parent folder entries are read", "../up\r\n", {"../up"}},
        {"UTF-8", "caf\xc3\xa9\r\n", {e}},
        {"a leading U+FEFF is the entry's, the first one's too",
         "\xef\xbb\xbf"
         "caf\xc3\xa9\r\n\xef\xbb\xbf"
         "b\r\n",
         {u'\ufeff' + e, QStringLiteral("\ufeffb")}},
        {"invalid UTF-8 is Windows-1252", "caf\xe9\r\n\x80 \x93x\x94", {e, "\u20ac \u201cx\u201d"}},
        {"one bad byte makes the whole file 1252", "\xc3\xa9\r\n\xe9", {"\u00c3\u00a9", "\u00e9"}},
        {"truncated UTF-8 sequence", "ab\xc3", {"ab\u00c3"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseHistoryList(c.bytes), c.entries) << c.what;
}

TEST(HistoryListFormat, WrittenListReadsBackUnchanged)
{
    // Texts that a careless reader or writer would alter: letters outside Latin-1, leading and
    // trailing spaces, a leading U+FEFF, and line feeds, one of them standing alone as an entry.
    const QStringList entries = {QStringLiteral("caf\u00e9"),    QStringLiteral("\u20ac 5"),
                                 QStringLiteral("\u4e2d\u6587"), QStringLiteral(" lead"),
                                 QStringLiteral("\ufefflead"),   QStringLiteral("<p>\n</p>"),
                                 QStringLiteral("\n"),           QStringLiteral("tail ")};
    const QByteArray bytes = HistoryListBytes(entries);
    EXPECT_TRUE(bytes.endsWith("tail \r\n"));
    // One CR LF per entry, the last included. The lone line feeds inside entries have no CR in
    // front and are not counted.
    EXPECT_EQ(bytes.count("\r\n"), entries.size());
    EXPECT_EQ(ParseHistoryList(bytes), entries);
    // Only the extension is replaced, so a space in the name does no harm.
    EXPECT_EQ(HistoryBackupPath(QStringLiteral("/d/Find.Tav")), QStringLiteral("/d/Find.bak"));
    EXPECT_EQ(HistoryBackupPath(QStringLiteral("/d/BackGround Image.Tav")),
              QStringLiteral("/d/BackGround Image.bak"));
}

TEST_F(HistoryListsTest, MissingFileIsCreatedEmptyAndListKept)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItem(QStringLiteral("kept"));
    // The typed text is separate from the items. Loading must leave it alone, or the user would
    // lose what was being entered.
    combo.setEditText(QStringLiteral("typed"));
    LoadHistoryList(combo, QStringLiteral("Find.Tav"));
    EXPECT_EQ(Items(combo), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(combo.currentText(), QStringLiteral("typed"));
    EXPECT_TRUE(QFileInfo(ListPath(QStringLiteral("Find.Tav"))).isFile());
    // Empty rather than "<missing>", so the file was really created.
    EXPECT_EQ(Read(ListPath(QStringLiteral("Find.Tav"))), QByteArray());
}

TEST_F(HistoryListsTest, MissingFolderIsCreatedOneLevelOnlyWithoutFile)
{
    App().settings.gDataFiles = HomePath(QStringLiteral("Data Files/Lists/"));
    QComboBox combo;
    LoadHistoryList(combo, QStringLiteral("Find.Tav"));
    EXPECT_TRUE(QFileInfo(HomePath(QStringLiteral("Data Files/Lists"))).isDir());
    // This load makes just the folder. The list file is not created along with it.
    EXPECT_FALSE(QFileInfo::exists(ListPath(QStringLiteral("Find.Tav"))));
    EXPECT_EQ(combo.count(), 0);

    // two missing levels: nothing is built from further up
    App().settings.gDataFiles = HomePath(QStringLiteral("Gone/Deeper/"));
    LoadHistoryList(combo, QStringLiteral("Find.Tav"));
    // With the parent missing as well, nothing is created, not even the upper level.
    EXPECT_FALSE(QFileInfo::exists(HomePath(QStringLiteral("Gone"))));
}

TEST_F(HistoryListsTest, LoadingAppendsEntriesEachTime)
{
    WriteFile(QStringLiteral("Data Files/HyperLink.Tav"), "a\r\n\r\n   \r\n b\r\n");
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("typed"));
    LoadHistoryList(combo, QStringLiteral("HyperLink.Tav"));
    EXPECT_EQ(Items(combo), (QStringList{QStringLiteral("a"), QStringLiteral(" b")}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("typed"));
    LoadHistoryList(combo, QStringLiteral("HyperLink.Tav"));
    // Two entries plus the same two again: loading neither clears the widget nor looks for
    // duplicates, so a caller that wants a fresh list has to empty it first.
    EXPECT_EQ(combo.count(), 4);

    QListWidget list;
    // The list widget goes through its own overload and must read the same two entries, the
    // leading space included.
    LoadHistoryList(list, QStringLiteral("HyperLink.Tav"));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral(" b"));
}

TEST_F(HistoryListsTest, SavingKeepsOnePreviousVersion)
{
    const QString path = ListPath(QStringLiteral("Find.Tav"));
    const QString backup = ListPath(QStringLiteral("Find.bak"));
    QListWidget list;
    list.addItems({QStringLiteral("one")});
    ASSERT_TRUE(SaveHistoryList(QStringLiteral("Find.Tav"), list));
    EXPECT_EQ(Read(path), QByteArray("one\r\n"));
    // The first save has nothing to keep, so no backup may appear.
    EXPECT_EQ(FilesInData(), QStringList{QStringLiteral("Find.Tav")}) << "no previous file";

    list.addItem(QStringLiteral("two"));
    ASSERT_TRUE(SaveHistoryList(QStringLiteral("Find.Tav"), list));
    list.addItem(QStringLiteral("three"));
    ASSERT_TRUE(SaveHistoryList(QStringLiteral("Find.Tav"), list));
    EXPECT_EQ(Read(path), QByteArray("one\r\ntwo\r\nthree\r\n"));
    // The backup always holds the version just before the last save: after the third one it has
    // two entries, and the version with "one" alone is gone.
    EXPECT_EQ(Read(backup), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(FilesInData(), (QStringList{QStringLiteral("Find.Tav"), QStringLiteral("Find.bak")}));
}

TEST_F(HistoryListsTest, StaleBackupOfAnyCaseIsReplaced)
{
    // Needs a file system that tells case apart, as both old backups stand side by side.
    WriteFile(QStringLiteral("Data Files/Find.Tav"), "current\r\n");
    WriteFile(QStringLiteral("Data Files/Find.Bak"), "older\r\n");
    WriteFile(QStringLiteral("Data Files/FIND.BAK"), "oldest\r\n");
    QListWidget list;
    list.addItem(QStringLiteral("new"));
    ASSERT_TRUE(SaveHistoryList(QStringLiteral("Find.Tav"), list));
    // Both old spellings are removed and a single "Find.bak" is left. It holds what was current
    // before the save, not either of the older texts.
    EXPECT_EQ(FilesInData(), (QStringList{QStringLiteral("Find.Tav"), QStringLiteral("Find.bak")}));
    EXPECT_EQ(Read(ListPath(QStringLiteral("Find.bak"))), QByteArray("current\r\n"));
}

TEST_F(HistoryListsTest, AddToHistoryListRules)
{
    struct Case
    {
        const char *what;
        QString typed;
        bool added;
    };
    // Duplicates are found by exact, case-sensitive comparison. An entry is refused when it
    // contains "../" anywhere, but the same climb written with a backslash passes.
    const Case cases[] = {
        {"a new text", QStringLiteral("new"), true},
        {"differs only in case", QStringLiteral("ALPHA"), true},
        {"already there", QStringLiteral("alpha"), false},
        {"empty", QString(), false},
        {"climbs to a parent folder", QStringLiteral("../up/page.htm"), false},
        {"parent reference inside", QStringLiteral("a/../b"), false},
        {"backslash parent is not refused", QStringLiteral("..\\up"), true},
        {"a line break stays one entry", QStringLiteral("a\nb"), true},
        {"only spaces: the file could not give it back", QStringLiteral("   "), false},
        {"a carriage return: it would come back split", QStringLiteral("a\rb"), false},
    };
    for (const Case &c : cases) {
        // a file whose content differs from the list shows whether it was written again
        const QByteArray before("alpha\r\nfrom disk\r\n");
        // Written anew for each case, together with the removal of the backup, so that a save in
        // one case leaves no trace in the next.
        WriteFile(QStringLiteral("Data Files/Find.Tav"), before);
        QFile::remove(ListPath(QStringLiteral("Find.bak")));
        QComboBox combo;
        combo.setEditable(true);
        combo.addItem(QStringLiteral("alpha"));
        combo.setEditText(c.typed);

        AddToHistoryList(combo, QStringLiteral("Find.Tav"));

        // The typed text stays in the edit field whether the entry was added or refused.
        EXPECT_EQ(combo.currentText(), c.typed) << c.what;
        const QByteArray after = Read(ListPath(QStringLiteral("Find.Tav")));
        if (c.added) {
            EXPECT_EQ(Items(combo), (QStringList{QStringLiteral("alpha"), c.typed})) << c.what;
            // The file is rewritten from the combo box alone. For "new" it becomes "alpha" and
            // "new", and the line "from disk", which the box never held, survives only in the
            // backup.
            EXPECT_EQ(after, "alpha\r\n" + c.typed.toUtf8() + "\r\n") << c.what;
            EXPECT_EQ(Read(ListPath(QStringLiteral("Find.bak"))), before) << c.what;
        } else {
            EXPECT_EQ(Items(combo), QStringList{QStringLiteral("alpha")}) << c.what;
            EXPECT_EQ(after, before) << c.what;
            // A missing backup proves that a refused entry did not start a save at all.
            EXPECT_FALSE(QFileInfo::exists(ListPath(QStringLiteral("Find.bak")))) << c.what;
        }
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass was left on";
}

TEST_F(HistoryListsTest, AnEntryTheFileCannotGiveBackIsRefusedWithAWarning)
{
    struct Case
    {
        const char *what;
        QString entry;
        const char *warning; // empty: kept
    };
    const Case cases[] = {
        {"empty", QString(), "An empty entry cannot be kept in the list."},
        {"spaces only", QStringLiteral("   "),
         "An entry made only of spaces cannot be kept in the list."},
        {"a CR", QStringLiteral("<p>\r</p>"),
         "An entry that holds a carriage return cannot be kept in the list: it would come back "
         "split in two."},
        {"a CR LF", QStringLiteral("a\r\nb"),
         "An entry that holds a carriage return cannot be kept in the list: it would come back "
         "split in two."},
        {"a lone LF", QStringLiteral("<p>\n</p>"), ""},
        {"a tab", QStringLiteral("\t"), ""},
        {"a leading space", QStringLiteral(" a"), ""},
        {"a leading U+FEFF", QStringLiteral("\ufeffa"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture collects messages over the whole test, so they are cleared to count those of
        // one case.
        utility->messages.clear();
        const bool kept = CheckHistoryEntry(c.entry);
        // An empty warning text starts with the zero character, which makes this true exactly for
        // the entries to be kept.
        EXPECT_EQ(kept, !*c.warning);
        // The same text must come from the function that only explains a refusal and from the
        // message that the check shows.
        EXPECT_EQ(HistoryEntryRefusal(c.entry), QString::fromUtf8(c.warning));
        if (kept) {
            EXPECT_TRUE(utility->messages.isEmpty());
            // and what is kept comes back as it went
            EXPECT_EQ(ParseHistoryList(HistoryListBytes({c.entry})), QStringList{c.entry});
        } else {
            ASSERT_EQ(utility->messages.size(), 1);
            EXPECT_EQ(utility->messages[0].text, QString::fromUtf8(c.warning));
            EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
        }
    }
}

TEST_F(HistoryListsTest, UnwritableFolderLeavesTheListAsItWas)
{
    // Root is not bound by folder permissions, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = HomePath(QStringLiteral("Data Files"));
    WriteFile(QStringLiteral("Data Files/Find.Tav"), "kept\r\n");
    // Without write permission on the folder no file can be created or renamed in it, even though
    // Find.Tav itself stays writable.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QListWidget list;
    list.addItem(QStringLiteral("lost"));
    // Results are held in variables so that the folder gets its permissions back before anything
    // is compared.
    const bool saved = SaveHistoryList(QStringLiteral("Find.Tav"), list);
    const QByteArray after = Read(ListPath(QStringLiteral("Find.Tav")));
    const bool backup = QFileInfo::exists(ListPath(QStringLiteral("Find.bak")));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(after, QByteArray("kept\r\n"));
    // A save that cannot work must not leave a backup behind either.
    EXPECT_FALSE(backup);
}

TEST_F(HistoryListsTest, AFailedWriteLeavesTheListInPlaceAndIsReported)
{
    // A file-size limit makes the write fail half way, as a full disk does; it binds root too.
    const QString path = WriteFile(QStringLiteral("Data Files/Find.Tav"), "kept\r\n");
    QListWidget list;
    list.addItem(QStringLiteral("kept"));
    // With "kept" and the line ends this makes 30008 bytes, well over the limit of 16384, so the
    // write starts and then fails.
    list.addItem(QString(30000, u'x'));
    // Starts as true, so that a save which never ran or did not report its failure is noticed.
    bool saved = true;
    ASSERT_TRUE(WithFileSizeLimit(
        16 * 1024, [&] { saved = SaveHistoryList(QStringLiteral("Find.Tav"), list); }));

    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(path), QByteArray("kept\r\n")) << "the list stays until the new one is whole";
    // The backup is made before the new text is written, so it exists although the save failed.
    // The listing after it shows that no half-written file stays behind.
    EXPECT_EQ(Read(ListPath(QStringLiteral("Find.bak"))), QByteArray("kept\r\n"));
    EXPECT_EQ(FilesInData(), (QStringList{QStringLiteral("Find.Tav"), QStringLiteral("Find.bak")}));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, 48);
    // The message has to name the file by its full path.
    EXPECT_TRUE(utility->messages[0].text.contains(QDir::toNativeSeparators(path)));

    // AddToHistoryList goes through the same save.
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QString(30000, u'y')); // within the edit field's length
    ASSERT_TRUE(
        WithFileSizeLimit(16 * 1024, [&] { AddToHistoryList(combo, QStringLiteral("Find.Tav")); }));
    // The first message is still in the list, so two means that this failure was reported once.
    EXPECT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(Read(path), QByteArray("kept\r\n"));
}

TEST_F(HistoryListsTest, ReadingStopsAtTheBoundsNoRealListReaches)
{
    // More entries than the bound, each short.
    QByteArray many;
    // Numbering the entries from 0 lets the last one read show where reading stopped.
    for (int i = 0; i < HistoryListMaxEntries + 50; ++i)
        many += QByteArray::number(i) + "\r\n";
    WriteFile(QStringLiteral("Data Files/Many.Tav"), many);
    QListWidget list;
    LoadHistoryList(list, QStringLiteral("Many.Tav"));
    ASSERT_EQ(list.count(), HistoryListMaxEntries);
    // The entries are the first ones of the file, so the last one is the bound less one.
    EXPECT_EQ(list.item(list.count() - 1)->text(), QString::number(HistoryListMaxEntries - 1));

    // More bytes than the bound, in few long lines: the line the bound cuts is dropped.
    const QByteArray line = QByteArray(999, 'a') + "\r\n";
    // A line is 1001 bytes with its CR LF. The number of whole lines that fit in the bound, plus
    // 20, is sure to pass it.
    const int lines = int(HistoryListMaxBytes / line.size()) + 20;
    QByteArray big;
    for (int i = 0; i < lines; ++i)
        big += line;
    WriteFile(QStringLiteral("Data Files/Big.Tav"), big);
    const QStringList entries = LoadHistoryFile(ListPath(QStringLiteral("Big.Tav")));
    // The division rounds down, which leaves out the line that the bound cuts.
    EXPECT_EQ(entries.size(), HistoryListMaxBytes / line.size());
    // A shorter entry would mean that a piece of the cut line had been taken as an entry.
    for (const QString &entry : entries)
        ASSERT_EQ(entry.size(), 999);
}

TEST_F(HistoryListsTest, NoDataFolderMeansNoFileAnywhere)
{
    // With an empty folder setting the path would be the bare file name, and that would be
    // resolved against the current folder.
    App().settings.gDataFiles.clear();
    const QString cwd = QDir::currentPath();
    // The test's home folder becomes the current one, so a stray file would land where the last
    // check looks for it.
    QDir::setCurrent(HomePath());
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("text"));
    LoadHistoryList(combo, QStringLiteral("Find.Tav"));
    AddToHistoryList(combo, QStringLiteral("Find.Tav"));
    // The current folder belongs to the whole process and has to be put back for later tests.
    QDir::setCurrent(cwd);
    EXPECT_FALSE(QFileInfo::exists(HomePath(QStringLiteral("Find.Tav"))));
}

} // namespace
} // namespace tav::test
