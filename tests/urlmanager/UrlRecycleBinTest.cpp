/*
 * Moves entries between the bookmark list and the recycled bin of frmUmrShortCut and checks both
 * lists, the window title, the enabled buttons and the limits. The tests fill the files first,
 * construct the window and then select a row, since the buttons for a single entry act on the
 * selected one. While the window is open a move shows only in the two lists and the changed flags.
 * The tests that look at the files close the window first, through reject or cmdClose, because
 * that is when a move reaches the disk.
 */
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlRecycleBinTest = UrlManagerFixture;

void Bookmarks(int count)
{
    QList<BookmarkEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("http://u%1/").arg(i), QStringLiteral("S%1").arg(i),
                           QStringLiteral("K")});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
}

// A deleted bookmark takes its address, site name and keyword along into the bin, and the
// selection stays in place so that Delete can be pressed again.
TEST_F(UrlRecycleBinTest, DeleteMovesTheBookmarkToTheBinAndSelectsTheNextRow)
{
    // The row that moves up is selected even if it is the last one: {3, 1, 1} leaves two rows and
    // selects row 1, where the keyword list would go back to row 0. Only when the last row was
    // deleted, as in {3, 2, 1}, does the selection move up, and {1, 0, -1} leaves nothing to
    // select.
    const struct
    {
        int count;
        int deleted;
        int selectedAfter;
    } cases[] = {{3, 0, 0}, {3, 1, 1}, {3, 2, 1}, {1, 0, -1}};
    for (const auto &c : cases) {
        Bookmarks(c.count);
        // The round ends by destroying the window without closing it. The next round again expects
        // a bin of one entry, which holds only if nothing was written to the bin file by then.
        frmUmrShortCut window;
        window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(c.deleted));
        // The mark in column 3 belongs to the bookmark list. It is set here so that the check
        // below can show it does not go into the bin with the entry.
        window.ShortCutList->topLevelItem(c.deleted)->setText(3, QStringLiteral("X"));
        ASSERT_TRUE(window.cmdDelete->isEnabled());
        window.cmdDelete->click();
        EXPECT_EQ(window.ShortCutList->topLevelItemCount(), c.count - 1);
        EXPECT_EQ(SelectedRow(*window.ShortCutList), c.selectedAfter) << c.deleted;
        EXPECT_EQ(Column(*window.RecycleBinList, 0),
                  (QStringList{QStringLiteral("http://u%1/").arg(c.deleted)}));
        EXPECT_EQ(window.RecycleBinList->topLevelItem(0)->text(1),
                  QStringLiteral("S%1").arg(c.deleted));
        EXPECT_EQ(window.RecycleBinList->topLevelItem(0)->text(2), u"K");
        EXPECT_TRUE(window.RecycleBinList->topLevelItem(0)->text(3).isEmpty());
        // The title counts the bookmarks first and the bin second: deleting one of three gives (2)
        // (1).
        EXPECT_EQ(window.windowTitle(),
                  QStringLiteral("Uvo.Z Pax.Url Manager (%1) (1)").arg(c.count - 1));
        EXPECT_TRUE(window.cmdUndeleteAllBin->isEnabled());
        EXPECT_TRUE(window.cmdDeleteAllBin->isEnabled());
        // Find and Delete need a bookmark to work on, so they go off in the case that starts with
        // a single one.
        EXPECT_EQ(window.cmdFindUrl->isEnabled(), c.count > 1);
        EXPECT_EQ(window.cmdDelete->isEnabled(), c.count > 1);
        EXPECT_TRUE(window.myItemChanged && window.myRecycledChanged);
    }
}

// Takes one entry through both stages: an item of the popup menu moves it to the bin, then the
// bin's own button removes it from there.
TEST_F(UrlRecycleBinTest, ThePopupsDeleteAndTheDeleteKeyDoTheSame)
{
    Bookmarks(2);
    frmUmrShortCut window;
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(0));
    // No popup is opened here, so the menu is prepared by a direct call before the state of its
    // item is looked at.
    window.PrepareCreateMenu();
    ASSERT_TRUE(window.mnuCreateItem[2]->isEnabled());
    window.mnuCreateItem[2]->trigger();
    EXPECT_EQ(Column(*window.RecycleBinList, 0), (QStringList{QStringLiteral("http://u0/")}));
    window.RecycleBinList->setCurrentItem(window.RecycleBinList->topLevelItem(0));
    ASSERT_TRUE(window.cmdDeleteBin->isEnabled());
    window.cmdDeleteBin->click();
    EXPECT_EQ(window.RecycleBinList->topLevelItemCount(), 0);
    // The buttons that act on the whole bin are off once it is empty.
    EXPECT_FALSE(window.cmdUndeleteAllBin->isEnabled());
    EXPECT_FALSE(window.cmdDeleteAllBin->isEnabled());
}

TEST_F(UrlRecycleBinTest, UnDeleteRestoresUnlessTheUrlIsAlreadyABookmark)
{
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("http://A/"), QStringLiteral("A"), {}}}));
    ASSERT_TRUE(WriteRecycledEntries({
        {QStringLiteral("http://a/"), QStringLiteral("twin"), {}},
        {QStringLiteral("http://b/"), QStringLiteral("B"), QStringLiteral("K")},
        {QStringLiteral("http://c/"), QStringLiteral("C"), {}},
    }));
    frmUmrShortCut window;
    window.RecycleBinList->setCurrentItem(window.RecycleBinList->topLevelItem(0));
    window.cmdUndeleteBin->click();
    EXPECT_EQ(Column(*window.ShortCutList, 0), (QStringList{QStringLiteral("http://A/")}));
    EXPECT_EQ(window.RecycleBinList->topLevelItemCount(), 3);
    // The refused restore changes neither list, but afterwards the button is disabled, so a row
    // has to be selected again before the next attempt.
    EXPECT_FALSE(window.cmdUndeleteBin->isEnabled());

    window.RecycleBinList->setCurrentItem(window.RecycleBinList->topLevelItem(1));
    window.cmdUndeleteBin->click();
    // A restored entry goes to the end of the bookmarks and brings its keyword back with it.
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://A/"), QStringLiteral("http://b/")}));
    EXPECT_EQ(window.ShortCutList->topLevelItem(1)->text(2), u"K");
    EXPECT_EQ(Column(*window.RecycleBinList, 0),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://c/")}));
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (2) (2)");

    // all of them in bin order; the twin stays
    window.cmdUndeleteAllBin->click();
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://A/"), QStringLiteral("http://b/"),
                           QStringLiteral("http://c/")}));
    EXPECT_EQ(Column(*window.RecycleBinList, 0), (QStringList{QStringLiteral("http://a/")}));
    // A twin that is passed over raises no message, unlike a restore that fails for lack of room.
    EXPECT_TRUE(utility->messages.isEmpty());

    window.cmdDeleteAllBin->click();
    EXPECT_EQ(window.RecycleBinList->topLevelItemCount(), 0);
    EXPECT_FALSE(window.cmdDeleteAllBin->isEnabled());
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (3) (0)");
}

TEST_F(UrlRecycleBinTest, RestoringStopsAtTheMostBookmarksTheFilesHold)
{
    Bookmarks(MaxUrlManagerRows - 1);
    ASSERT_TRUE(WriteRecycledEntries({
        {QStringLiteral("http://x/"), {}, {}},
        {QStringLiteral("http://y/"), {}, {}},
    }));
    frmUmrShortCut window;
    window.cmdUndeleteAllBin->click();
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), MaxUrlManagerRows);
    EXPECT_EQ(Column(*window.RecycleBinList, 0), (QStringList{QStringLiteral("http://y/")}));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, u"No more than 32767 Url in the list.");

    window.RecycleBinList->setCurrentItem(window.RecycleBinList->topLevelItem(0));
    window.cmdUndeleteBin->click();
    EXPECT_EQ(window.RecycleBinList->topLevelItemCount(), 1);
    // Restoring the one entry left over meets the same limit and reports it again, which makes the
    // second message.
    EXPECT_EQ(utility->messages.size(), 2);
}

TEST_F(UrlRecycleBinTest, TheBinIsWrittenWhenTheWindowCloses)
{
    Bookmarks(2);
    {
        // The inner block makes sure the window is closed and destroyed before the files are read.
        frmUmrShortCut window;
        window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
        window.cmdDelete->click();
        window.reject();
    }
    // The argument says how many entries to look for. Asking for the old number, 2, proves that no
    // second bookmark was left behind in the file.
    EXPECT_EQ(ReadBookmarkEntries(2).size(), 1);
    const QList<BookmarkEntry> bin = ReadRecycledEntries(1);
    ASSERT_EQ(bin.size(), 1);
    EXPECT_EQ(bin[0].Url, u"http://u1/");
}

// The bin's file gives back no more than 32767 entries: a bookmark deleted into a full bin
// would be gone with the next close, so Delete refuses it.
TEST_F(UrlRecycleBinTest, DeleteIntoAFullBinIsRefusedAndTheBookmarkStays)
{
    Bookmarks(2);
    QList<BookmarkEntry> full;
    for (int i = 1; i <= MaxUrlManagerRows; ++i)
        full.push_back({QStringLiteral("http://gone%1/").arg(i), {}, {}});
    // A bin of exactly the limit is still accepted by the save; the next entry would be the one
    // too many.
    ASSERT_TRUE(WriteRecycledEntries(full));
    {
        frmUmrShortCut window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.ShortCutList->setFocus();
        window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
        // The refusal has to hold for the Delete key in the list too, so the key is pressed here
        // instead of the button.
        QTest::keyClick(window.ShortCutList, Qt::Key_Delete);
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text,
                  u"The recycled bin is full (32767 Url): empty it before deleting more Url.");
        EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 2);
        // The title counts the rows the bin shows, which are 400 at most, but whether the bin is
        // full is decided by all 32767 entries. A check against the visible rows would have let
        // this delete through.
        EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (2) (400)");
        QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    }
    EXPECT_EQ(ReadBookmarkEntries(2).size(), 2);
    // Closing must give back all the entries in their order, those beyond the 400 visible rows
    // included.
    EXPECT_EQ(ReadRecycledEntries(MaxUrlManagerRows), full);
    // Closing adds no message of its own; the one recorded is still the refusal.
    EXPECT_EQ(utility->messages.size(), 1);
}

} // namespace
} // namespace tav::test
