/*
 * Checks the store against the exact bytes of its files and the counts in the settings. A bookmark
 * is spread over Url.Tmn, Hosts.Tmn and Keys.Tmn and held together by the number in its key names,
 * whereas the keywords and the bin have one file each. WriteBookmarkEntries, WriteRecycledEntries
 * and WriteKeywords take plain entries; SaveUrlList, SaveRecycleBin and LoadUrlList translate
 * between those and tree rows. A save turns the former file into a backup and updates the count,
 * and a save that fails must leave files and counts alone.
 */
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/StubEditor.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/UrlSchemes.h"

#include <QProgressBar>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlStoreTest = UrlManagerFixture;

QString Count(const char *key)
{
    return ReadSetting(QString::fromLatin1(key), QStringLiteral("<none>"),
                       QStringLiteral("UrlManager"));
}

// Writes the text as it is, which lets a test store counts that a save would not produce, such as
// "abc" or "-4".
void SetCount(const char *key, const char *value)
{
    ASSERT_TRUE(WriteSetting(QStringLiteral("UrlManager"), QString::fromLatin1(key),
                             QString::fromLatin1(value)));
}

// One entry with all three texts, one with the address alone and one without a keyword, so the
// files written from it have to leave out Host2, Key2 and Key3.
const QList<BookmarkEntry> kThree = {
    {QStringLiteral("http://www.example.org/"), QStringLiteral("Example"), QStringLiteral("Web")},
    {QStringLiteral("mailto:ann@example.org"), QString(), QString()},
    {QStringLiteral("news://news.example.org/"), QStringLiteral("Newsroom"), QString()},
};

// The number in a key is the place of the entry, not a running number of its own file: Newsroom is
// Host3 because it belongs to Url3, although it is only the second site name.
TEST_F(UrlStoreTest, ThreeBookmarksAreWrittenInTheFilesLayout)
{
    ASSERT_TRUE(WriteBookmarkEntries(kThree));
    EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://www.example.org/\r\nUrl2=mailto:ann@example.org\r\n"
                         "Url3=news://news.example.org/\r\n"));
    // keys only for the site names and keywords that are there
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Tmn")),
              QByteArray("[Hosts]\r\nHost1=Example\r\nHost3=Newsroom\r\n"));
    EXPECT_EQ(ReadData(QStringLiteral("Keys.Tmn")), QByteArray("[Keys]\r\nKey1=Web\r\n"));
    EXPECT_EQ(Count("UrlCount"), u"3");
    // Keys that were left out read back as empty texts, which compare equal to the null strings in
    // kThree.
    EXPECT_EQ(ReadBookmarkEntries(3), kThree);
}

// Writing always gives UTF-8, so é becomes the two bytes c3 a9. Reading has to take both
// encodings, as files from before may hold the single byte e9.
TEST_F(UrlStoreTest, TextsAreUtf8AndOldFilesReadAsWindows1252)
{
    ASSERT_TRUE(WriteBookmarkEntries(
        {{QStringLiteral("http://x/é"), QStringLiteral("Café"), QStringLiteral("Thé")}}));
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Tmn")),
              QByteArray("[Hosts]\r\nHost1=Caf\xc3\xa9\r\n"));
    // A lone e9 before a line end is not valid UTF-8, and that is what tells the reader to take
    // the file as Windows-1252. The address still comes from the Url.Tmn written above.
    WriteData(QStringLiteral("Hosts.Tmn"), "[Hosts]\r\nHost1=Caf\xe9\r\n");
    EXPECT_EQ(ReadBookmarkEntries(1).value(0).Host, u"Café");
}

TEST_F(UrlStoreTest, ValuesAreReadWholeAndNamesWithoutCase)
{
    // The address has 3019 characters, so a reader with a small fixed buffer would cut it off.
    const QByteArray longUrl = "http://example.org/" + QByteArray(3000, 'a');
    // Section and key are spelled in another case, with blanks around the equals sign and at the
    // end of the line and with bare line feeds; none of this may end up in the value.
    WriteData(QStringLiteral("Url.Tmn"), "[URL]\nurl1 = " + longUrl + "  \n");
    EXPECT_EQ(ReadUrlManagerEntry(QStringLiteral("Url1"), {}, QStringLiteral("Url"), 1),
              QString::fromLatin1(longUrl));
    WriteData(QStringLiteral("a.url"), "[InternetShortcut]\nURL=" + longUrl + "\n");
    EXPECT_EQ(ReadProfileString(QStringLiteral("Url"), QStringLiteral("InternetShortcut"),
                                DataPath(QStringLiteral("a.url"))),
              QString::fromLatin1(longUrl));
    // A key that is not in the file gives the default that was passed in.
    EXPECT_EQ(ReadUrlManagerEntry(QStringLiteral("Url2"), QStringLiteral("none"),
                                  QStringLiteral("Url"), 1),
              u"none");
}

// A line break inside a value would start a new line in the file, and the rest of the text would
// then be read as a key of its own. Here that would plant a second address under Url2.
TEST_F(UrlStoreTest, LineBreaksInValuesAreWrittenAsBlanks)
{
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("http://a/\r\nUrl2=http://planted/"),
                                       QStringLiteral("Two\nlines"), QStringLiteral("K\r")}}));
    // Carriage return and line feed are replaced one by one, so the pair leaves two blanks. The
    // blank at the end of the keyword below does not reach the file.
    EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://a/  Url2=http://planted/\r\n"));
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Tmn")), QByteArray("[Hosts]\r\nHost1=Two lines\r\n"));
    EXPECT_EQ(ReadData(QStringLiteral("Keys.Tmn")), QByteArray("[Keys]\r\nKey1=K\r\n"));
}

// A text that is no number, is negative or does not fit into 16 signed bits counts as 0. 32767 is
// the highest count that is kept, and 32768 gives 0 instead of wrapping round to a negative
// number.
TEST_F(UrlStoreTest, CountsAreReadAsSixteenBitNumbers)
{
    const struct
    {
        const char *text;
        int count;
    } cases[] = {{"0", 0},         {"3", 3},     {"-4", 0},     {"abc", 0}, {"40000", 0},
                 {"32767", 32767}, {"32768", 0}, {"-32769", 0}, {"", 0},    {" 7 ", 7}};
    for (const auto &c : cases)
        EXPECT_EQ(UrlManagerCountOf(QString::fromLatin1(c.text)), c.count) << c.text;
    // A bookmark is really there, so an empty list below can only come from the unusable count.
    WriteData(QStringLiteral("Url.Tmn"), "[Url]\nUrl1=http://a/\n");
    for (const char *text : {"-4", "abc", "40000"}) {
        SetCount("UrlCount", text);
        QTreeWidget list, bin;
        list.setColumnCount(4);
        QList<BookmarkEntry> beyond;
        LoadUrlList(list, bin, beyond);
        EXPECT_EQ(list.topLevelItemCount(), 0) << text;
    }
}

// Numbers 1 to 3 are tried because the count says 3, and the missing Url2 is passed over without
// ending the load.
TEST_F(UrlStoreTest, AGapInTheKeysLoadsTheOthersAndTheNextSaveNumbersThemAgain)
{
    WriteData(QStringLiteral("Url.Tmn"), "[Url]\r\nUrl1=http://one/\r\nUrl3=http://three/\r\n");
    WriteData(QStringLiteral("Hosts.Tmn"), "[Hosts]\r\nHost3=Three\r\n");
    WriteData(QStringLiteral("Keys.Tmn"), "[Keys]\r\nKey1=First\r\n");
    SetCount("UrlCount", "3");
    QTreeWidget list, bin;
    list.setColumnCount(4);
    QList<BookmarkEntry> beyond;
    LoadUrlList(list, bin, beyond);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(0), u"http://three/");
    // The site name must be looked up under the number in the file, 3, not under the row, 1.
    // Otherwise it would be lost or land on another bookmark.
    EXPECT_EQ(list.topLevelItem(1)->text(1), u"Three");
    EXPECT_TRUE(list.topLevelItem(1)->text(2).isEmpty());
    ASSERT_TRUE(SaveUrlList(list));
    // Saving numbers by row, so the address moves from 3 to 2 and its site name moves with it from
    // Host3 to Host2.
    EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://one/\r\nUrl2=http://three/\r\n"));
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Tmn")), QByteArray("[Hosts]\r\nHost2=Three\r\n"));
    EXPECT_EQ(Count("UrlCount"), u"2");
}

// Backups are replaced as a set so that the three .Bak files always come from the same save; a
// leftover from an older one would attach its texts to the wrong addresses.
TEST_F(UrlStoreTest, TheThreeBookmarkFilesAreBackedUpAsOneSet)
{
    // only Url.Tmn exists: every old backup of the set goes, Url.Tmn becomes Url.Bak
    WriteData(QStringLiteral("Url.Tmn"), "[Url]\r\nUrl1=old\r\n");
    WriteData(QStringLiteral("Hosts.Bak"), "stale");
    WriteData(QStringLiteral("Keys.Bak"), "stale");
    ASSERT_TRUE(WriteBookmarkEntries(kThree));
    EXPECT_EQ(ReadData(QStringLiteral("Url.Bak")), QByteArray("[Url]\r\nUrl1=old\r\n"));
    // There was no Hosts.Tmn to take its place, yet the stale backup is gone.
    EXPECT_FALSE(DataExists(QStringLiteral("Hosts.Bak")));
    EXPECT_FALSE(DataExists(QStringLiteral("Keys.Bak")));

    // the next save: the three files become the backups
    const QByteArray urls = ReadData(QStringLiteral("Url.Tmn"));
    // The contents were read before this save, as afterwards they are found only under the name of
    // the backup.
    ASSERT_TRUE(WriteBookmarkEntries({kThree[0]}));
    EXPECT_EQ(ReadData(QStringLiteral("Url.Bak")), urls);
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Bak")),
              QByteArray("[Hosts]\r\nHost1=Example\r\nHost3=Newsroom\r\n"));

    // an empty list: only the backups remain, and the count is 0
    ASSERT_TRUE(WriteBookmarkEntries({}));
    // An empty list leaves no files behind, not even empty ones. The last filled version has
    // become the backup.
    for (const char *name : {"Url.Tmn", "Hosts.Tmn", "Keys.Tmn"})
        EXPECT_FALSE(DataExists(QString::fromLatin1(name))) << name;
    EXPECT_EQ(ReadData(QStringLiteral("Url.Bak")),
              QByteArray("[Url]\r\nUrl1=http://www.example.org/\r\n"));
    EXPECT_EQ(Count("UrlCount"), u"0");

    // none of the three exists: the backups stay
    ASSERT_TRUE(WriteBookmarkEntries({}));
    // With nothing to back up the old backups are kept, so saving an empty list twice does not
    // cost the user the last version.
    EXPECT_EQ(ReadData(QStringLiteral("Url.Bak")),
              QByteArray("[Url]\r\nUrl1=http://www.example.org/\r\n"));
}

// Keywords and the bin are backed up file by file, independent of the set of three above.
TEST_F(UrlStoreTest, OtherFilesHaveOneBackupEach)
{
    ASSERT_TRUE(WriteKeywords({QStringLiteral("Web"), QStringLiteral("News")}));
    EXPECT_EQ(ReadData(QStringLiteral("Keywords.Tmn")),
              QByteArray("[Keywords]\r\nKeyword1=Web\r\nKeyword2=News\r\n"));
    EXPECT_EQ(Count("KeyCount"), u"2");
    ASSERT_TRUE(WriteKeywords({QStringLiteral("Press")}));
    EXPECT_EQ(ReadData(QStringLiteral("Keywords.Bak")),
              QByteArray("[Keywords]\r\nKeyword1=Web\r\nKeyword2=News\r\n"));
    EXPECT_EQ(ReadKeywords(), QStringList{QStringLiteral("Press")});

    ASSERT_TRUE(WriteRecycledEntries(kThree));
    // The bin keeps addresses, site names and keywords in one file, as sections with a blank line
    // between them, under the same numbering as the bookmarks.
    EXPECT_EQ(ReadData(QStringLiteral("Recycled Bin.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://www.example.org/\r\nUrl2=mailto:ann@example.org\r\n"
                         "Url3=news://news.example.org/\r\n\r\n[Hosts]\r\nHost1=Example\r\n"
                         "Host3=Newsroom\r\n\r\n[Keys]\r\nKey1=Web\r\n"));
    ASSERT_TRUE(WriteRecycledEntries({}));
    // Emptying the bin removes its file, but the entries are still in the backup.
    EXPECT_FALSE(DataExists(QStringLiteral("Recycled Bin.Tmn")));
    EXPECT_TRUE(DataExists(QStringLiteral("Recycled Bin.Bak")));
    EXPECT_EQ(Count("RecycledBinCount"), u"0");
}

// A section is started when its first key is written. The first entry has a keyword but no site
// name, so [Keys] comes before [Hosts], which opens only with the second entry. In kThree the
// first entry has both, and the site name goes first.
TEST_F(UrlStoreTest, TheBinHoldsItsThreeSectionsInTheOrderTheirFirstKeyCame)
{
    ASSERT_TRUE(WriteRecycledEntries({{QStringLiteral("http://a/"), {}, QStringLiteral("Web")},
                                      {QStringLiteral("http://b/"), QStringLiteral("B"), {}},
                                      {QStringLiteral("http://c/"), {}, {}}}));
    EXPECT_EQ(ReadData(QStringLiteral("Recycled Bin.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://a/\r\nUrl2=http://b/\r\nUrl3=http://c/\r\n"
                         "\r\n[Keys]\r\nKey1=Web\r\n\r\n[Hosts]\r\nHost2=B\r\n"));
    // An entry with the address alone starts neither of the other sections, so no empty headings
    // are written.
    ASSERT_TRUE(WriteRecycledEntries({{QStringLiteral("http://a/"), {}, {}}}));
    EXPECT_EQ(ReadData(QStringLiteral("Recycled Bin.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://a/\r\n"));
}

// The main window's bar after the store was read and written: at rest, never a busy indicator
// (a bar whose maximum is 0) left running.
TEST_F(UrlStoreTest, ReadingAndWritingLeaveTheProgressBarAtRest)
{
    BarEditor editor;
    // The store reaches the bar through this shared pointer, so the editor has to be set before
    // the first save or load.
    SetTheEditor(&editor);
    const QList<BookmarkEntry> entries{{QStringLiteral("http://a/"), QStringLiteral("A"), {}},
                                       {QStringLiteral("http://b/"), {}, QStringLiteral("K")}};
    QTreeWidget list, bin;
    list.setColumnCount(4);
    for (const BookmarkEntry &entry : entries)
        AddUrlListItem(entry.Url, list, entry.Host, entry.Key);
    EXPECT_TRUE(SaveUrlList(list));
    // A maximum above the minimum rules out the range 0 to 0, which Qt shows as a busy bar without
    // end.
    EXPECT_GT(editor.bar.maximum(), editor.bar.minimum());
    EXPECT_EQ(ReadBookmarkEntries(2), entries);
    ASSERT_TRUE(WriteRecycledEntries(entries));
    QList<BookmarkEntry> beyond;
    LoadUrlList(list, bin, beyond);
    EXPECT_GT(editor.bar.maximum(), editor.bar.minimum());
    EXPECT_EQ(editor.bar.value(), 0);
    // The editor is a local object, so the shared pointer must be cleared before it goes out of
    // scope.
    SetTheEditor(nullptr);
}

// LoadUrlList puts at most 400 bin entries into the widget and hands the others back in beyond.
// The caller has to pass those on to the save, or they would be lost.
TEST_F(UrlStoreTest, TheBinShowsFourHundredAndKeepsTheRest)
{
    QList<BookmarkEntry> entries;
    for (int i = 1; i <= 500; ++i)
        entries.push_back({QStringLiteral("http://site%1/").arg(i), QStringLiteral("S%1").arg(i),
                           i % 2 ? QStringLiteral("odd") : QString()});
    ASSERT_TRUE(WriteRecycledEntries(entries));
    QTreeWidget list, bin;
    bin.setColumnCount(3);
    QList<BookmarkEntry> beyond;
    LoadUrlList(list, bin, beyond);
    EXPECT_EQ(list.topLevelItemCount(), 0);
    ASSERT_EQ(bin.topLevelItemCount(), 400);
    EXPECT_EQ(bin.topLevelItem(399)->text(0), u"http://site400/");
    ASSERT_EQ(beyond.size(), 100);
    EXPECT_EQ(beyond.first(), entries[400]);

    // one entry removed from the shown ones: the other 499 are written back
    delete bin.topLevelItem(0);
    // The visible rows are written first and the rest after them: 399 and 100 make the 499 that
    // are counted, in their old order.
    ASSERT_TRUE(SaveRecycleBin(bin, beyond));
    EXPECT_EQ(Count("RecycledBinCount"), u"499");
    EXPECT_EQ(ReadRecycledEntries(499), entries.mid(1));
}

TEST_F(UrlStoreTest, AFailedSaveIsReportedAndLeavesTheFilesAsTheyWere)
{
    ASSERT_TRUE(WriteBookmarkEntries(kThree));
    const QByteArray urls = ReadData(QStringLiteral("Url.Tmn"));
    const QByteArray hosts = ReadData(QStringLiteral("Hosts.Tmn"));
    QTreeWidget list;
    list.setColumnCount(4);
    // Each address alone has more than 40 characters, so 50 of them go far beyond the 200 bytes
    // allowed below and the write breaks off.
    for (int i = 0; i < 50; ++i) {
        auto *row = new QTreeWidgetItem(&list);
        row->setText(0, QStringLiteral("http://a-rather-long-address.example.org/%1").arg(i));
        row->setText(1, QStringLiteral("Site %1").arg(i));
    }
    // Starts as true, so that the false expected below has to come from the save itself.
    bool saved = true;
    // Only the save runs under the limit; the checks and the second save work without it.
    ASSERT_TRUE(WithFileSizeLimit(200, [&] { saved = SaveUrlList(list); }));
    EXPECT_FALSE(saved);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.contains(u"Url.Tmn"));
    EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")), urls);
    EXPECT_EQ(ReadData(QStringLiteral("Hosts.Tmn")), hosts);
    // The count must not run ahead of the files: 50 here would no longer fit the three entries
    // that are still on disk.
    EXPECT_EQ(Count("UrlCount"), u"3");
    // and the next save still has the old version to back up
    ASSERT_TRUE(SaveUrlList(list));
    // The backup holds the three old bookmarks, which shows that the failed attempt had neither
    // moved nor replaced them.
    EXPECT_EQ(ReadData(QStringLiteral("Url.Bak")), urls);
}

// Past 16 bits the counts read back as nothing, and a blank address or a value the file cannot
// hold would drop its entry: such a save is refused and reported, and the files stay as they are.
TEST_F(UrlStoreTest, ASaveTheFilesCouldNotGiveBackIsRefusedBeforeAnyFileChanges)
{
    // One more than the limit, 32768, is the smallest list that has to be refused.
    QList<BookmarkEntry> tooMany;
    for (int i = 1; i <= MaxUrlManagerRows + 1; ++i)
        tooMany.push_back({QStringLiteral("http://u%1/").arg(i), {}, {}});
    // In the two short cases the first entry is valid, so the save as a whole has to fail because
    // of the second; writing just the good one would lose an entry unnoticed. The lone surrogate
    // has no UTF-8 form and could not be read back as it was.
    const struct
    {
        const char *name;
        QList<BookmarkEntry> entries;
        bool tooMany; // the report says so; otherwise it is the one of a failed write
    } cases[] = {
        {"32768 entries", tooMany, true},
        {"a blank address", {kThree[0], {QStringLiteral("  "), QStringLiteral("Blank"), {}}}, false},
        {"a lone surrogate",
         {kThree[0], {QStringLiteral("http://b/"), QString(QChar(0xd800)), {}}},
         false},
    };
    for (const auto &c : cases) {
        // The same list goes through both saves, as bookmarks and as bin, since the rules are the
        // same and only the file named in the report differs.
        for (bool bin : {false, true}) {
            // Both stores are filled anew each round, so the comparison afterwards starts from
            // known contents and counts of 3.
            ASSERT_TRUE(WriteBookmarkEntries(kThree));
            ASSERT_TRUE(WriteRecycledEntries(kThree));
            // The two files are joined into one value, so a change in either shows up, including
            // the one this save was not meant for.
            const QByteArray before =
                ReadData(QStringLiteral("Url.Tmn")) + ReadData(QStringLiteral("Recycled Bin.Tmn"));
            utility->messages.clear();
            QTreeWidget list;
            list.setColumnCount(4);
            for (const BookmarkEntry &entry : c.entries)
                AddUrlListItem(entry.Url, list, entry.Host, entry.Key);
            EXPECT_FALSE(bin ? SaveRecycleBin(list, {}) : SaveUrlList(list)) << c.name;
            const QString file = bin ? QStringLiteral("Recycled Bin.Tmn") : QStringLiteral("Url.Tmn");
            ASSERT_EQ(utility->messages.size(), 1) << c.name;
            // Too many entries get a report with the number and the limit, while the other two
            // cases give the text of a failed write. Both say that the previous version is kept,
            // and the checks below hold them to it.
            EXPECT_EQ(utility->messages[0].text,
                      c.tooMany ? DataPath(file) +
                                      QStringLiteral(".\nThe list holds 32768 entries and the file "
                                                     "keeps no more than 32767: it is not saved. "
                                                     "The previous version is kept.")
                                : QStringLiteral("Could not save ") + DataPath(file) +
                                      QStringLiteral(".\nThe previous version is kept."))
                << c.name;
            EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")) +
                          ReadData(QStringLiteral("Recycled Bin.Tmn")),
                      before)
                << c.name;
            EXPECT_EQ(Count("UrlCount"), u"3") << c.name;
            EXPECT_EQ(Count("RecycledBinCount"), u"3") << c.name;
        }
    }
}

} // namespace
} // namespace tav::test
