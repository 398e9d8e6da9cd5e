/*
 * Checks how marked or selected bookmarks become .url files in the shortcut folder, and what the
 * user is told about it. A test writes the bookmark file first and builds the window second,
 * because the window fills its list from that file as it is constructed. The creation then runs
 * through the window's own button or popup item, and the result is read back as raw bytes from
 * disk and as the messages gathered by the utility stub. Answers to questions have to be queued
 * before the creation starts, since the question is asked and answered inside that one call.
 */
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/InternetShortcuts.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

class InternetShortcutsTest : public UrlManagerFixture
{
protected:
    // The shortcut count and the cancelled flag live in state shared beyond one window, so they
    // are put back to their defaults here; otherwise the counts of an earlier test could reach the
    // next one. The folder is made up front because tests list it and write into it directly.
    void SetUp() override
    {
        UrlManagerFixture::SetUp();
        App().settings.gInternetShortcut = HomePath(QStringLiteral("shortcuts/"));
        QDir().mkpath(App().settings.gInternetShortcut);
        Shortcuts() = ShortcutState{};
    }
    // Relies on the setting ending in a slash, as SetUp gives it; without the slash, "One.url"
    // would become "shortcutsOne.url" beside the folder.
    QString Shortcut(const QString &name) const { return App().settings.gInternetShortcut + name; }
    // The count's report starts with the folder the files went to.
    QString Report(const char *count) const
    {
        // The folder is shown without its closing slash, so "shortcuts/" in the setting appears as
        // "shortcuts." in the message. The count text is decoded as UTF-8 for the accents of the
        // French wording.
        return HomePath(QStringLiteral("shortcuts")) + QStringLiteral(".\n") +
               QString::fromUtf8(count);
    }
    QByteArray Read(const QString &path) const
    {
        // A file that cannot be opened gives a marker instead of empty bytes, so that a missing
        // shortcut and an empty one fail differently. The file is opened without text translation,
        // which keeps the "\r\n" endings visible to the comparison.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void MarkAll(frmUmrShortCut &window)
    {
        for (int i = 0; i < window.ShortCutList->topLevelItemCount(); ++i)
            window.MarkRow(*window.ShortCutList->topLevelItem(i), true);
    }
};

TEST_F(InternetShortcutsTest, EachMarkedBookmarkWithASiteNameGetsItsShortcutFile)
{
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://example.org/a b?q=1"), QStringLiteral("Example"), {}},
        {QStringLiteral("http://nosite/"), QString(), {}},
        {QStringLiteral("http://unmarked/"), QStringLiteral("Unmarked"), {}},
    }));
    frmUmrShortCut window;
    // Rows stand in the order of the entries. Row 1 is marked but has no site name to make a file
    // name from; row 2 has a name but stays unmarked. Neither may leave a file.
    window.MarkRow(*window.ShortCutList->topLevelItem(0), true);
    window.MarkRow(*window.ShortCutList->topLevelItem(1), true);
    ASSERT_TRUE(window.CCreate->isEnabled());
    window.CCreate->click();
    // The blank and the query are written as they stand in the bookmark, with no percent-encoding.
    EXPECT_EQ(Read(Shortcut(QStringLiteral("Example.url"))),
              "[InternetShortcut]\r\nURL=http://example.org/a b?q=1\r\n");
    EXPECT_EQ(QDir(App().settings.gInternetShortcut).entryList(QDir::Files),
              QStringList{QStringLiteral("Example.url")});
    // Two rows were marked, yet the report says 1: it counts files written, not marks.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Report("1 Internet Shortcut(s) created."));
    EXPECT_EQ(utility->messages[0].style, 64);
}

TEST_F(InternetShortcutsTest, ARefusedReplacementIsNotCountedAndTakesTheMarkAway)
{
    // Switches the messages to French, which the report below depends on.
    App().gLangue = 1;
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://one/"), QStringLiteral("One"), {}},
        {QStringLiteral("http://two/"), QStringLiteral("Two"), {}},
        {QStringLiteral("http://three/"), QStringLiteral("Three"), {}},
    }));
    // A file already in place for the second row makes the creation stop there and ask.
    WriteFile(QStringLiteral("shortcuts/Two.url"), "kept");
    frmUmrShortCut window;
    MarkAll(window);
    utility->queueAnswer(vbNo);
    window.CCreateClick();
    EXPECT_EQ(Read(Shortcut(QStringLiteral("Two.url"))), "kept");
    // The question for Two.url comes first and the report last, after the remaining rows are done:
    // 3 marked less 1 refused gives 2.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].style, 36);
    EXPECT_TRUE(utility->messages[0].text.startsWith(Shortcut(QStringLiteral("Two.url")) +
                                                     QStringLiteral(".\n")));
    EXPECT_EQ(utility->messages[1].text, Report("2 Raccourcis Internet ont été créés."));
    // Column 3 holds the mark. A "no" clears it for that row, while the rows that were written
    // keep theirs.
    EXPECT_EQ(Column(*window.ShortCutList, 3),
              (QStringList{QStringLiteral("X"), QString(), QStringLiteral("X")}));
}

TEST_F(InternetShortcutsTest, ASiteNameThatWouldLeaveTheFolderIsRefusedAndALineBreakIsDropped)
{
    // From "shortcuts/", the name "../x" leads to "x.url" one level up in the home, which is the
    // path checked below.
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://up/"), QStringLiteral("../x"), {}},
        {QStringLiteral("http://a/"), QStringLiteral("Split"), {}},
    }));
    frmUmrShortCut window;
    // as a capture could bring it in
    window.ShortCutList->topLevelItem(1)->setText(
        0, QStringLiteral("http://a/\r\n[Other]\nURL=http://b/"));
    MarkAll(window);
    window.CCreateClick();
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("x.url"))));
    EXPECT_EQ(QDir(App().settings.gInternetShortcut).entryList(QDir::Files),
              QStringList{QStringLiteral("Split.url")});
    // Had the line breaks been kept, the file would hold a second section with a URL of its own.
    // With them dropped, everything stays in one value.
    EXPECT_EQ(Read(Shortcut(QStringLiteral("Split.url"))),
              "[InternetShortcut]\r\nURL=http://a/[Other]URL=http://b/\r\n");
    // The failing row does not end the run: its error is shown, then the next row is written and
    // counted.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].style, 16);
    EXPECT_EQ(utility->messages[0].text,
              Shortcut(QStringLiteral("../x.url")) +
                  QStringLiteral(".\nThe shortcut could not be written."));
    EXPECT_EQ(utility->messages[1].text, Report("1 Internet Shortcut(s) created."));
    EXPECT_EQ(Column(*window.ShortCutList, 3), (QStringList{QString(), QStringLiteral("X")}));
}

// What a shortcut holds reads back as the address it was written for: the reader takes a
// pair of quotes and the blanks around a value off, and unescapes its "@Lines(" form.
TEST_F(InternetShortcutsTest, AnAddressReadsBackFromItsShortcutAsItWasWritten)
{
    const QString path = Shortcut(QStringLiteral("back.url"));
    for (const QString &url : {QStringLiteral("http://plain/"), QStringLiteral("\"quoted\""),
                               QStringLiteral("'single'"), QStringLiteral(" padded "),
                               QStringLiteral("@Lines(a\\nb)")}) {
        QFile file(path);
        // Truncating matters because the same path is used for each address; a shorter one would
        // otherwise leave the tail of the one before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(InternetShortcutBytes(url));
        // Closing flushes the buffered bytes, so the reader below finds the complete file.
        file.close();
        EXPECT_EQ(ReadProfileString(QStringLiteral("URL"), QStringLiteral("InternetShortcut"),
                                    path),
                  url);
    }
    // An address that needs no protection is written bare.
    EXPECT_EQ(InternetShortcutBytes(QStringLiteral("http://plain/")),
              "[InternetShortcut]\r\nURL=http://plain/\r\n");
}

TEST_F(InternetShortcutsTest, ThePopupItemWritesTheSelectedBookmarksShortcut)
{
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("mailto:ann@example.org"),
                                       QStringLiteral("Ann"), QStringLiteral("People")}}));
    WriteFile(QStringLiteral("shortcuts/Ann.url"), "old");
    frmUmrShortCut window;
    // The popup works on the current row; nothing is marked here.
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(0));
    // The state of the item is set when the menu is prepared, so this comes before looking at it
    // or triggering it.
    window.PrepareCreateMenu();
    ASSERT_TRUE(window.mnuCreateItem[5]->isEnabled());
    utility->queueAnswer(vbYes);
    window.mnuCreateItem[5]->trigger();
    EXPECT_EQ(Read(Shortcut(QStringLiteral("Ann.url"))),
              "[InternetShortcut]\r\nURL=mailto:ann@example.org\r\n");
    // With the replacement accepted, the file counts as created and the run as not cancelled.
    EXPECT_EQ(Shortcuts().gShortcutCount, 1);
    EXPECT_FALSE(Shortcuts().gShortcutCancelled);
}

TEST_F(InternetShortcutsTest, AnEmptyListBeeps)
{
    // No bookmarks were written, so there is no row to work on and a beep takes the place of a
    // report.
    frmUmrShortCut window;
    window.CCreateClick();
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace
} // namespace tav::test
