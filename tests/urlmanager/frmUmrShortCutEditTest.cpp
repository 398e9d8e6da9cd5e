/*
 * Drives the bookmark window's add and edit dialog through its own buttons and boxes, then checks
 * what reached the window's list. The window tests write the store first, because the window fills
 * its rows from it when it is built. The code that works the dialog is handed to OnNextModal
 * before the click that opens it, since the dialog runs modally inside that click. Refusals are
 * read from utility->messages, and myItemChanged tells whether the list now differs from the
 * store. The prefix table needs neither window nor store and is checked on its own.
 */
#include "tests/support/ModalDriver.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"
#include "urlmanager/frmUmrShortCutEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlEditTest = UrlManagerFixture;

TEST(UrlPrefixSplit, EachPrefixChoosesItsEntryWhateverItsCase)
{
    const struct
    {
        const char *url;
        int entry;
        const char *rest;
    } cases[] = {
        {"http://h/p", 1, "h/p"},
        {"HTTP://host", 1, "host"},
        {"https://h", 2, "h"},
        {"afs://h", 3, "h"},
        {"callto:ann", 4, "ann"},
        {"file:///tmp/a", 5, "/tmp/a"},
        {"file://localhost/x", 6, "x"},
        {"FILE://LOCALHOST/x", 6, "x"},
        {"ftp://h", 7, "h"},
        {"gopher://h", 8, "h"},
        {"jdbc://h", 9, "h"},
        {"mailto:a@b", 10, "a@b"},
        {"mms://h", 11, "h"},
        {"news://h", 12, "h"},
        {"newsrc://h", 13, "h"},
        {"nntp://h", 14, "h"},
        {"prospero://h", 15, "h"},
        {"rlogin://h", 16, "h"},
        {"telnet://h", 17, "h"},
        {"tn3270://h", 18, "h"},
        {"wais://h", 19, "h"},
        {"irc://h", 0, "irc://h"},
        {"www.example.org", 0, "www.example.org"},
    };
    for (const auto &c : cases) {
        // The address is streamed into the failure text, because the rows share this one check and
        // could not be told apart otherwise.
        EXPECT_EQ(SplitUrlPrefix(QString::fromUtf8(c.url)),
                  (UrlPrefixSplit{c.entry, QString::fromUtf8(c.rest)}))
            << c.url;
    }
}

// The keywords are chosen to differ from the stored list: "web" matches "Web" only when case is
// ignored, and "Gone" is not listed at all. The edit test relies on both. The function returns
// void because a fatal ASSERT needs that.
void TwoBookmarks()
{
    ASSERT_TRUE(WriteKeywords({QStringLiteral("News"), QStringLiteral("Web")}));
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://a.example/"), QStringLiteral("A"), QStringLiteral("web")},
        {QStringLiteral("irc://chat/"), QStringLiteral("Chat"), QStringLiteral("Gone")},
    }));
}

TEST_F(UrlEditTest, AddNewStaysOpenAddingUntilCancelAndRefusesADuplicate)
{
    TwoBookmarks();
    frmUmrShortCut window;
    OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Add New Url");
        // Entry 0 for no prefix plus the 19 prefixes of the table above.
        EXPECT_EQ(dialog.CResource->count(), 20);
        EXPECT_FALSE(dialog.cmdOk->isEnabled());
        dialog.CResource->setCurrentIndex(1);
        dialog.CUrl->setText(QStringLiteral(" new.example/ "));
        dialog.CSite->setText(QStringLiteral(" New "));
        dialog.CKey->setCurrentText(QStringLiteral("News"));
        dialog.cmdOk->click();
        // When adding, an accepted OK keeps the dialog open and empties it for the next address.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.CUrl->text().isEmpty());
        EXPECT_EQ(dialog.CKey->currentIndex(), 0);
        // The count is already 3 while the dialog is open, so each OK adds its row at once and the
        // later Cancel takes nothing back.
        EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (3) (0)");

        // the same URL in other case: refused, the typed values stay
        dialog.CResource->setCurrentIndex(1);
        dialog.CUrl->setText(QStringLiteral("A.EXAMPLE/"));
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.CUrl->text(), u"A.EXAMPLE/");
        // With entry 0 the prefix is part of the typed text, so "mailto:b@example" is stored as it
        // stands. It also shows that a refusal does not stop further adding.
        dialog.CResource->setCurrentIndex(0);
        dialog.CUrl->setText(QStringLiteral("mailto:b@example"));
        dialog.cmdOk->click();
        dialog.cmdCancel->click();
    });
    window.cmdAddNew->click();
    EXPECT_EQ(
        Column(*window.ShortCutList, 0),
        (QStringList{QStringLiteral("http://a.example/"), QStringLiteral("irc://chat/"),
                     QStringLiteral("http://new.example/"), QStringLiteral("mailto:b@example")}));
    EXPECT_EQ(window.ShortCutList->topLevelItem(2)->text(1), u"New");
    EXPECT_EQ(window.ShortCutList->topLevelItem(2)->text(2), u"News");
    // The keyword box was back on its first line after the first OK, and that line stands for no
    // keyword.
    EXPECT_TRUE(window.ShortCutList->topLevelItem(3)->text(2).isEmpty());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, u"Url is already in the list");
    EXPECT_TRUE(window.myItemChanged);
}

TEST_F(UrlEditTest, EditShowsTheRowSplitAndChangesItOnlyOnOk)
{
    TwoBookmarks();
    frmUmrShortCut window;
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
    // a keyword no longer listed shows as none, and Cancel leaves it on the row
    OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Edit Url");
        EXPECT_EQ(dialog.CResource->currentIndex(), 0);
        EXPECT_EQ(dialog.CUrl->text(), u"irc://chat/");
        EXPECT_EQ(dialog.CKey->currentIndex(), 0);
        dialog.cmdCancel->click();
    });
    window.cmdEdit->click();
    EXPECT_EQ(window.ShortCutList->topLevelItem(1)->text(2), u"Gone");
    // Cancel must leave this flag alone, since it decides whether closing the window writes the
    // list.
    EXPECT_FALSE(window.myItemChanged);

    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(0));
    // The mark is set by hand so that the edit below has one to remove.
    window.ShortCutList->topLevelItem(0)->setText(3, QStringLiteral("X"));
    OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
        EXPECT_EQ(dialog.CResource->currentIndex(), 1);
        EXPECT_EQ(dialog.CUrl->text(), u"a.example/");
        EXPECT_EQ(dialog.CKey->currentText(), u"Web");
        // Entry 10 is "mailto:", so the new address is put together as "mailto:a@example".
        dialog.CResource->setCurrentIndex(10);
        dialog.CUrl->setText(QStringLiteral("a@example"));
        dialog.CSite->clear();
        dialog.cmdOk->click();
    });
    window.cmdEdit->click();
    const QTreeWidgetItem *row = window.ShortCutList->topLevelItem(0);
    EXPECT_EQ(row->text(0), u"mailto:a@example");
    EXPECT_TRUE(row->text(1).isEmpty());
    // The row held "web" before; OK writes the spelling of the keyword list.
    EXPECT_EQ(row->text(2), u"Web");
    EXPECT_TRUE(row->text(3).isEmpty()); // no site name, no mark
    // The icon key follows the new prefix.
    EXPECT_EQ(row->data(0, UrlRowIconKeyRole).toString(), u"Mail");
    EXPECT_FALSE(window.CSelected->isEnabled());
    EXPECT_TRUE(window.myItemChanged);
}

TEST_F(UrlEditTest, EditToAnotherRowsUrlClosesAndLeavesTheRow)
{
    TwoBookmarks();
    frmUmrShortCut window;
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
    OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
        dialog.CUrl->setText(QStringLiteral(" HTTP://A.example/ "));
        dialog.cmdOk->click();
        // Unlike adding, editing closes the dialog even when the address is refused.
        EXPECT_FALSE(dialog.isVisible());
    });
    window.cmdEdit->click();
    EXPECT_EQ(window.ShortCutList->topLevelItem(1)->text(0), u"irc://chat/");
    EXPECT_EQ(utility->messages.size(), 1);

    // its own URL is no duplicate
    OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
        dialog.CSite->setText(QStringLiteral("Talk"));
        dialog.cmdOk->click();
    });
    window.cmdEdit->click();
    EXPECT_EQ(window.ShortCutList->topLevelItem(1)->text(1), u"Talk");
    EXPECT_EQ(utility->messages.size(), 1);
}

TEST_F(UrlEditTest, AddNewOnAFullListOpensNoDialog)
{
    // The same address fills every row, so loading does not drop duplicates and only the row count
    // matters here.
    QList<BookmarkEntry> entries(MaxUrlManagerRows, {QStringLiteral("http://a/"), {}, {}});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
    frmUmrShortCut window;
    window.cmdAddNew->click();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, u"No more than 32767 Url in the list.");
    EXPECT_EQ(utility->messages[0].icon(), 64);
}

// One row short of the most the store can read back: the first OK takes the last place, the
// second is refused, and the next opening has every row.
TEST_F(UrlEditTest, TheDialogsOkStopsAtTheMostRowsTheStoreCanReadBack)
{
    QList<BookmarkEntry> entries;
    // Runs from 1 to 32766, which leaves one place free below the limit of 32767.
    for (int i = 1; i < MaxUrlManagerRows; ++i)
        entries.push_back({QStringLiteral("http://u%1.example/").arg(i), {}, {}});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
    {
        frmUmrShortCut window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.ShortCutList->topLevelItemCount(), MaxUrlManagerRows - 1);
        // Shows that the callback ran; the checks inside it would otherwise be skipped without a
        // failure.
        bool drove = false;
        OnNextModal<frmUmrShortCutEdit>([&](frmUmrShortCutEdit &dialog) {
            drove = true;
            for (const char *url : {"last.example/", "one-more.example/"}) {
                dialog.CResource->setCurrentIndex(1);
                dialog.CUrl->setFocus();
                // Keys are added to what the box holds, so the second address comes out alone only
                // because the accepted first one was cleared.
                QTest::keyClicks(dialog.CUrl, QString::fromUtf8(url));
                QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
            }
            EXPECT_TRUE(dialog.isVisible());
            // the refused address stays in the box
            EXPECT_EQ(dialog.CUrl->text(), u"one-more.example/");
            QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(window.cmdAddNew, Qt::LeftButton);
        ASSERT_TRUE(drove);
        EXPECT_EQ(window.ShortCutList->topLevelItemCount(), MaxUrlManagerRows);
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text, u"No more than 32767 Url in the list.");
        EXPECT_EQ(utility->messages[0].icon(), 64);
        // Closing writes the list, and the block then destroys this window before another one
        // reads the store.
        QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    }
    EXPECT_EQ(utility->messages.size(), 1); // the save went through
    frmUmrShortCut reloaded;
    EXPECT_EQ(reloaded.windowTitle(), u"Uvo.Z Pax.Url Manager (32767) (0)");
    EXPECT_EQ(reloaded.ShortCutList->topLevelItem(0)->text(0), u"http://u1.example/");
    EXPECT_EQ(reloaded.ShortCutList->topLevelItem(MaxUrlManagerRows - 1)->text(0),
              u"http://last.example/");
}

} // namespace
} // namespace tav::test
