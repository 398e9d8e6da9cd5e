/*
 * Checks the import of .url files into the bookmark list. Files that hold an address are offered
 * by name, the chosen ones move to a waiting list, and the import turns them into bookmarks unless
 * their address is already there. The address is read again at the import, so a file may change or
 * lose it in between. SetUp provides one file for each case, along with a bookmark that one of
 * them repeats.
 */
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

class ShortcutImportTest : public UrlManagerFixture
{
protected:
    void SetUp() override
    {
        UrlManagerFixture::SetUp();
        App().settings.gInternetShortcut = HomePath(QStringLiteral("shortcuts/"));
        // 320 characters in all, to show that a long address arrives uncut.
        longUrl = QStringLiteral("http://long.example/") + QString(300, u'x');
        // The same address as the bookmark below apart from its case, so importing it must add
        // nothing.
        WriteFile(QStringLiteral("shortcuts/Known.url"),
                  "[InternetShortcut]\r\nURL=HTTP://KNOWN.example/\r\n");
        WriteFile(QStringLiteral("shortcuts/Long.url"),
                  "[InternetShortcut]\r\nURL=" + longUrl.toLatin1() + "\r\n");
        // another program's file: other sections and keys, the key in its own case
        WriteFile(QStringLiteral("shortcuts/Other.url"),
                  "[DEFAULT]\r\nBASEURL=http://base/\r\n[internetshortcut]\r\nurl=mailto:a@b\r\n"
                  "IconIndex=0\r\n");
        // A URL key without a value keeps the file out of the list.
        WriteFile(QStringLiteral("shortcuts/Empty.url"), "[InternetShortcut]\r\nURL=\r\n");
        // Valid content under another extension, which must not be listed either.
        WriteFile(QStringLiteral("shortcuts/notes.txt"), "[InternetShortcut]\r\nURL=http://n/\r\n");
        // If this write fails, the test body is not run.
        ASSERT_TRUE(WriteBookmarkEntries(
            {{QStringLiteral("http://known.example/"), QStringLiteral("Known site"), {}}}));
    }
    static QStringList Rows(const QListWidget &list)
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows << list.item(i)->text();
        return rows;
    }
    static void Select(QListWidget &list, const QStringList &names)
    {
        // Leaves exactly the named rows selected; a name that is not in the list is passed over.
        list.clearSelection();
        for (int i = 0; i < list.count(); ++i)
            list.item(i)->setSelected(names.contains(list.item(i)->text()));
    }
    QString longUrl;
};

TEST_F(ShortcutImportTest, TheTabListsTheShortcutsThatHoldAnAddressAndImportsEachOnce)
{
    frmUmrShortCut window;
    window.TabStrip1->setCurrentIndex(3);
    QListWidget &files = *window.FileList;
    // Names appear without ".url". Empty.url and notes.txt are absent.
    EXPECT_EQ(Rows(files), (QStringList{QStringLiteral("Known"), QStringLiteral("Long"),
                                        QStringLiteral("Other")}));
    EXPECT_FALSE(window.cmdIn->isEnabled());

    Select(files, {QStringLiteral("Known"), QStringLiteral("Long"), QStringLiteral("Other")});
    ASSERT_TRUE(window.cmdIn->isEnabled());
    window.cmdIn->click();
    // Choosing "Long" a second time must not give it a second row in the waiting list.
    Select(files, {QStringLiteral("Long")});
    window.cmdIn->click();
    EXPECT_EQ(
        Column(*window.UrlList, 0),
        (QStringList{QStringLiteral("Known"), QStringLiteral("Long"), QStringLiteral("Other")}));
    EXPECT_TRUE(window.cmdImport->isEnabled());

    // Out takes the first selected row off
    window.UrlList->topLevelItem(2)->setSelected(true);
    ASSERT_TRUE(window.cmdOut->isEnabled());
    window.cmdOut->click();
    EXPECT_EQ(Column(*window.UrlList, 0),
              (QStringList{QStringLiteral("Known"), QStringLiteral("Long")}));

    // "Known" is recognised as a duplicate and the existing row keeps its address and site name.
    // "Long" is new and takes its file name as site name.
    window.cmdImport->click();
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://known.example/"), longUrl}));
    EXPECT_EQ(Column(*window.ShortCutList, 1),
              (QStringList{QStringLiteral("Known site"), QStringLiteral("Long")}));
    // The waiting list is emptied, including the duplicate that was not added, and the import
    // button goes off with it.
    EXPECT_EQ(window.UrlList->topLevelItemCount(), 0);
    EXPECT_FALSE(window.cmdImport->isEnabled());
    EXPECT_TRUE(window.myItemChanged);
    // The first number is the count of bookmarks: the one from SetUp and the one imported.
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (2) (0)");

    // the same files again: nothing twice
    Select(files, {QStringLiteral("Long"), QStringLiteral("Other")});
    window.cmdInClick();
    // Return in the waiting list imports just as the button does. "Long" is now a duplicate, so
    // "Other" alone is added, its address found under a lower-case section and key.
    QTest::keyClick(window.UrlList, Qt::Key_Return);
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://known.example/"), longUrl,
                           QStringLiteral("mailto:a@b")}));
}

TEST_F(ShortcutImportTest, AChosenShortcutThatLostItsAddressIsDroppedQuietly)
{
    frmUmrShortCut window;
    window.TabStrip1->setCurrentIndex(3);
    Select(*window.FileList, {QStringLiteral("Long")});
    window.cmdInClick();
    // The file loses its address after being chosen but before the import.
    WriteFile(QStringLiteral("shortcuts/Long.url"), "[InternetShortcut]\r\n");
    window.cmdImportClick();
    // The one row is the bookmark from SetUp. With nothing added, the list does not count as
    // changed and no message appears.
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 1);
    EXPECT_FALSE(window.myItemChanged);
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace
} // namespace tav::test
