/*
 * Checks how bookmarks get their mark, an X in column 3, and lose it again through the select menu
 * of frmUmrShortCut. The tests call cmdSelectClick first, since it brings the default action and
 * the enabled states of the menu items in line with the present marks and keywords. Choosing by
 * keyword opens a modal picker, so the handler that works it has to be registered before the menu
 * item is triggered.
 */
#include "tests/support/ModalDriver.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrSelectKeyword.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlSelectTest = UrlManagerFixture;

// The rows are chosen to tell the two ways of marking apart: a site name is present in rows 0 and
// 2, the keyword Web in rows 0 and 1, and row 3 has neither.
void Bookmarks()
{
    ASSERT_TRUE(WriteKeywords({QStringLiteral("News"), QStringLiteral("Web")}));
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("web")},
        {QStringLiteral("http://b/"), {}, QStringLiteral(" Web ")},
        {QStringLiteral("http://c/"), QStringLiteral("C"), QStringLiteral("News")},
        {QStringLiteral("http://d/"), {}, {}},
    }));
}

TEST_F(UrlSelectTest, AllUrlMarksTheBookmarksWithASiteNameAndDeselectAllUnmarksThem)
{
    Bookmarks();
    frmUmrShortCut window;
    window.cmdSelectClick();
    // With no mark in the list the default is to select all, and the item for deselecting is off.
    // Once something is marked, the default becomes item 2.
    EXPECT_EQ(window.mnuSelect->defaultAction(), window.mnuSelectItem[0]);
    EXPECT_TRUE(window.mnuSelectItem[1]->isEnabled());
    EXPECT_FALSE(window.mnuSelectItem[2]->isEnabled());
    // CSelected shows the mark of the current row, so row 0 is made current before it is marked.
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(0));
    window.mnuSelectItem[0]->trigger();
    EXPECT_EQ(Column(*window.ShortCutList, 3),
              (QStringList{QStringLiteral("X"), QString(), QStringLiteral("X"), QString()}));
    EXPECT_TRUE(window.CSelected->isChecked());
    // A default QBrush means that the row has no colour of its own. A marked row gets one, and
    // unmarking has to take it away again.
    EXPECT_NE(window.ShortCutList->topLevelItem(2)->foreground(0), QBrush());

    // The states are worked out by this call, so it is repeated after the marks have changed.
    window.cmdSelectClick();
    EXPECT_EQ(window.mnuSelect->defaultAction(), window.mnuSelectItem[2]);
    ASSERT_TRUE(window.mnuSelectItem[2]->isEnabled());
    window.mnuSelectItem[2]->trigger();
    EXPECT_EQ(Column(*window.ShortCutList, 3), QStringList(4, QString()));
    EXPECT_EQ(window.ShortCutList->topLevelItem(2)->foreground(0), QBrush());
    EXPECT_FALSE(window.CSelected->isChecked());
}

TEST_F(UrlSelectTest, ThePickerMarksEveryBookmarkOfThePickedKeywordsEvenWithoutASiteName)
{
    Bookmarks();
    frmUmrShortCut window;
    OnNextModal<frmUmrSelectKeyword>([](frmUmrSelectKeyword &picker) {
        EXPECT_EQ(picker.windowTitle(), u"Select Keyword(s)");
        // With no keyword picked there is nothing to confirm, so OK waits for a selection.
        EXPECT_FALSE(picker.cmdOk->isEnabled());
        picker.KeywordList->topLevelItem(1)->setSelected(true); // Web
        ASSERT_TRUE(picker.cmdOk->isEnabled());
        picker.cmdOk->click();
    });
    window.cmdSelectClick();
    window.mnuSelectItem[1]->trigger();
    // "web" and " Web " both count as Web, without case and outer blanks. Row 1 is marked although
    // it has no site name, which selecting all would have passed over.
    EXPECT_EQ(Column(*window.ShortCutList, 3),
              (QStringList{QStringLiteral("X"), QStringLiteral("X"), QString(), QString()}));

    // Cancel marks nothing
    OnNextModal<frmUmrSelectKeyword>([](frmUmrSelectKeyword &picker) {
        // News is picked before the cancel, so row 2 would get a mark if the choice were used
        // after all.
        picker.KeywordList->topLevelItem(0)->setSelected(true);
        picker.cmdCancel->click();
    });
    window.mnuSelectItem[1]->trigger();
    EXPECT_TRUE(window.ShortCutList->topLevelItem(2)->text(3).isEmpty());
}

// No keyword is stored here, so the picker would have nothing to offer and its item is off.
// Selecting all depends only on the bookmarks and stays available.
TEST_F(UrlSelectTest, UrlByKeywordNeedsAKeyword)
{
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("http://a/"), QStringLiteral("A"), {}}}));
    frmUmrShortCut window;
    window.cmdSelectClick();
    EXPECT_FALSE(window.mnuSelectItem[1]->isEnabled());
    EXPECT_TRUE(window.mnuSelectItem[0]->isEnabled());
}

} // namespace
} // namespace tav::test
