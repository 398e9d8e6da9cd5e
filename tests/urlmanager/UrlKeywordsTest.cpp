/*
 * Works the keywords part of frmUmrShortCut through its widgets and checks the rows, the stored
 * keywords and the changed flags. Each test writes its data with the store functions before it
 * constructs the window, because no test calls a load: the window has its rows as soon as it is
 * built. Added, renamed and removed keywords are read back with ReadKeywords while the window is
 * still open, whereas bookmarks and bin entries are checked in the window's own lists. Questions
 * and refusals arrive in the fixture's utility object, which records each message and hands out
 * the answers queued beforehand.
 */
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlKeywordsTest = UrlManagerFixture;

// Gives three bookmarks and one bin entry the same keyword in four spellings, and one bookmark
// another keyword, so a test sees both what a change must reach and what it must leave alone. An
// ASSERT that fails in here ends this helper only, not the test that called it.
void KeywordsAndBookmarks(const QStringList &keywords)
{
    ASSERT_TRUE(WriteKeywords(keywords));
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("News")},
        {QStringLiteral("http://b/"), QStringLiteral("B"), QStringLiteral("news")},
        {QStringLiteral("http://c/"), QStringLiteral("C"), QStringLiteral("Web")},
        {QStringLiteral("http://d/"), QStringLiteral("D"), QStringLiteral("NEWS")},
    }));
    ASSERT_TRUE(WriteRecycledEntries(
        {{QStringLiteral("http://old/"), QStringLiteral("Old"), QStringLiteral("nEwS")}}));
}

// Blanks at the ends and case do not make a new keyword. The input field is emptied after an
// accepted keyword and after a refused one alike, so the empty field alone does not tell whether a
// row was added.
TEST_F(UrlKeywordsTest, AddNewRefusesAKeywordListedInAnyCaseOrWithBlanksAndWritesAtOnce)
{
    frmUmrShortCut window;
    EXPECT_FALSE(window.cmdAddNewKey->isEnabled());
    // an empty list takes the first keyword, trimmed, and writes it at once
    window.CKeyAdd->setText(QStringLiteral(" news "));
    ASSERT_TRUE(window.cmdAddNewKey->isEnabled());
    window.cmdAddNewKey->click();
    // The window is still open, so this text can only have been written by the click itself.
    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("news")}));
    EXPECT_TRUE(window.CKeyAdd->text().isEmpty());
    EXPECT_FALSE(window.cmdAddNewKey->isEnabled());

    // Each spelling equals the stored "news" once it is trimmed and compared without case, so the
    // row count has to stay at 1.
    for (const char *again : {"news", "NEWS", " news", "news  "}) {
        window.CKeyAdd->setText(QString::fromUtf8(again));
        window.cmdAddNewKey->click();
        EXPECT_EQ(window.KeywordList->topLevelItemCount(), 1) << again;
        EXPECT_TRUE(window.CKeyAdd->text().isEmpty()) << again;
    }
    window.CKeyAdd->setText(QStringLiteral("Art"));
    window.cmdAddNewKey->click();
    // "Art" was added second but stands first: the list is kept in sorted order, and the file gets
    // the keywords in that same order.
    EXPECT_EQ(Column(*window.KeywordList, 0),
              (QStringList{QStringLiteral("Art"), QStringLiteral("news")}));
    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("Art"), QStringLiteral("news")}));
}

// With the list at its limit, text in the field is not enough to enable the add button, so no
// click can push the count past what the store accepts.
TEST_F(UrlKeywordsTest, AFullKeywordListTakesNoMore)
{
    QStringList many;
    for (int i = 0; i < MaxUrlManagerRows; ++i)
        many << QStringLiteral("k%1").arg(i);
    // Exactly MaxUrlManagerRows keywords, k0 to k32766, are still a valid save; one less and the
    // button would rightly be enabled.
    ASSERT_TRUE(WriteKeywords(many));
    frmUmrShortCut window;
    window.CKeyAdd->setText(QStringLiteral("one more"));
    EXPECT_FALSE(window.cmdAddNewKey->isEnabled());
}

// A rename has to follow the keyword into both lists, or the bookmarks would keep a name that the
// keyword list no longer has.
TEST_F(UrlKeywordsTest, ChangeRenamesTheKeywordInEveryBookmarkAndBinEntryInAnyCase)
{
    KeywordsAndBookmarks({QStringLiteral("News"), QStringLiteral("Web")});
    frmUmrShortCut window;
    window.KeywordList->setCurrentItem(window.KeywordList->topLevelItem(0));
    EXPECT_TRUE(window.cmdRemove->isEnabled());
    // Selecting a row copies its keyword into CKey, and as long as the two agree there is nothing
    // to change. Typing another text swaps the two buttons: Change becomes available and Remove
    // does not.
    EXPECT_FALSE(window.cmdChange->isEnabled());
    window.CKey->setText(QStringLiteral("  Press "));
    EXPECT_TRUE(window.cmdChange->isEnabled());
    EXPECT_FALSE(window.cmdRemove->isEnabled());
    window.cmdChange->click();

    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("Press"), QStringLiteral("Web")}));
    // The field shows the trimmed name after the rename. It equals the selected keyword again,
    // which is why Change goes back to disabled.
    EXPECT_EQ(window.CKey->text(), u"Press");
    EXPECT_FALSE(window.cmdChange->isEnabled());
    // Rows 0, 1 and 3 held News, news and NEWS, and all take the new spelling; row 2 held Web and
    // keeps it.
    EXPECT_EQ(Column(*window.ShortCutList, 2),
              (QStringList{QStringLiteral("Press"), QStringLiteral("Press"), QStringLiteral("Web"),
                           QStringLiteral("Press")}));
    EXPECT_EQ(Column(*window.RecycleBinList, 2), (QStringList{QStringLiteral("Press")}));
    // The keyword file is already written at this point, while the two flags mark the bookmark
    // list and the bin as changed.
    EXPECT_TRUE(window.myItemChanged);
    EXPECT_TRUE(window.myRecycledChanged);
}

// The check for a duplicate has to skip the row being renamed, otherwise a change of case alone
// would be refused as a clash with itself.
TEST_F(UrlKeywordsTest, ChangeRefusesANameAnotherKeywordHas)
{
    KeywordsAndBookmarks({QStringLiteral("News"), QStringLiteral("Web")});
    frmUmrShortCut window;
    window.KeywordList->setCurrentItem(window.KeywordList->topLevelItem(0));
    // Trimmed and without case this is the Web of row 1, so the change is refused with a message
    // and neither the file nor a bookmark is touched.
    window.CKey->setText(QStringLiteral(" web"));
    window.cmdChange->click();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, u"This keyword is already in the list");
    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("News"), QStringLiteral("Web")}));
    EXPECT_EQ(window.ShortCutList->topLevelItem(0)->text(2), u"News");
    EXPECT_FALSE(window.myItemChanged);

    // the same keyword in another case is a rename of itself
    window.CKey->setText(QStringLiteral("NEWS"));
    window.cmdChange->click();
    // Still the one message from the refusal above: NEWS matches News, but that is the selected
    // row itself.
    EXPECT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("NEWS"), QStringLiteral("Web")}));
}

TEST_F(UrlKeywordsTest, RemoveAsksThenEmptiesTheKeywordEverywhere)
{
    KeywordsAndBookmarks({QStringLiteral("News"), QStringLiteral("Web")});
    frmUmrShortCut window;
    window.KeywordList->setCurrentItem(window.KeywordList->topLevelItem(0));
    // The answer must be queued before the click, since the question is asked and answered while
    // click() runs. With No, the keyword and the flags stay as they were.
    utility->queueAnswer(vbNo);
    window.cmdRemove->click();
    EXPECT_EQ(window.KeywordList->topLevelItemCount(), 2);
    EXPECT_FALSE(window.myItemChanged);

    utility->queueAnswer(vbYes);
    window.cmdRemove->click();
    // One question for each click, so the second one is at index 1.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[1].text,
              u"All Url indexed with this keywords will be deindexed. Continue ?");
    EXPECT_EQ(utility->messages[1].buttons(), vbYesNo);
    EXPECT_EQ(ReadKeywords(), (QStringList{QStringLiteral("Web")}));
    // The bookmarks themselves stay. Only the keyword column is emptied, in rows 0, 1 and 3, while
    // the row with Web keeps its keyword.
    EXPECT_EQ(Column(*window.ShortCutList, 2),
              (QStringList{QString(), QString(), QStringLiteral("Web"), QString()}));
    EXPECT_EQ(Column(*window.RecycleBinList, 2), (QStringList{QString()}));
    EXPECT_TRUE(window.myItemChanged);
    EXPECT_TRUE(window.myRecycledChanged);
}

// The row now at the removed one's place is selected while another row follows it, otherwise
// the row before it: the fourth of five gives the third, the first of two nothing.
TEST_F(UrlKeywordsTest, RemoveByTheDeleteKeyMovesTheSelection)
{
    // In {1, 5, 1} k2 moves up to row 1 and k3 still follows it, so row 1 is selected. In {4, 5,
    // 3} nothing is left at row 4 and the row before it is taken. In {0, 2, -1} the remaining row
    // has none after it and there is no row before it.
    const struct
    {
        int removed;
        int count;
        int selectedAfter; // -1: none
    } cases[] = {{4, 5, 3}, {1, 5, 1}, {3, 5, 2}, {0, 5, 0}, {0, 1, -1}, {0, 2, -1}, {1, 2, 0}};
    for (const auto &c : cases) {
        QStringList keywords;
        for (int i = 0; i < c.count; ++i)
            keywords << QStringLiteral("k%1").arg(i);
        ASSERT_TRUE(WriteKeywords(keywords));
        frmUmrShortCut window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The page with the keyword list is brought to the front first, because a hidden widget
        // does not take the keyboard focus until it is shown.
        window.TabStrip1->setCurrentIndex(2);
        window.KeywordList->setFocus();
        window.KeywordList->setCurrentItem(window.KeywordList->topLevelItem(c.removed));
        utility->queueAnswer(vbYes);
        QTest::keyClick(window.KeywordList, Qt::Key_Delete);
        ASSERT_EQ(utility->messages.size(), 1) << "the question";
        // The fixture lasts for all cases, so the recorded question is dropped here to let the
        // next round count from zero again.
        utility->messages.clear();
        EXPECT_EQ(window.KeywordList->topLevelItemCount(), c.count - 1);
        const QList<QTreeWidgetItem *> selected = window.KeywordList->selectedItems();
        if (c.selectedAfter < 0) {
            EXPECT_TRUE(selected.isEmpty()) << c.removed << " of " << c.count;
            // Without a selected row there is no keyword to edit or remove, so both the field and
            // the button are off.
            EXPECT_FALSE(window.CKey->isEnabled());
            EXPECT_FALSE(window.cmdRemove->isEnabled());
        } else {
            ASSERT_EQ(selected.size(), 1) << c.removed << " of " << c.count;
            EXPECT_EQ(window.KeywordList->indexOfTopLevelItem(selected.first()), c.selectedAfter)
                << c.removed << " of " << c.count;
            // The field must follow the selection that the removal itself made, not keep the text
            // of the removed keyword.
            EXPECT_EQ(window.CKey->text(), selected.first()->text(0));
            EXPECT_TRUE(window.cmdRemove->isEnabled());
        }
        window.reject();
    }
}

} // namespace
} // namespace tav::test
