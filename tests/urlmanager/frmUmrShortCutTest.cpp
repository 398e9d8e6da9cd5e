/*
 * Checks the bookmark window itself: how it loads its lists, which controls it enables, how it
 * sorts and switches tabs, and what it writes on closing. Settings, language and stored lists are
 * put in place before the window is built, because it reads them while being set up. Most tests
 * never show the window, so they ask isVisibleTo and emit signals or set items directly. Changing
 * an item directly does not raise the window's change flags, so the tests that expect a save raise
 * them by hand.
 */
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "platform/UZUrlBdr.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlManagerWindowTest = UrlManagerFixture;

// The bookmarks are stored out of order by site name, and the second has neither site name nor
// keyword. The keywords are stored as "Web" before "News", so a test can tell stored order from
// sorted order.
void ThreeBookmarksAndABin()
{
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://b.example/"), QStringLiteral("Beta"), QStringLiteral("Web")},
        {QStringLiteral("mailto:ann@example"), QString(), QString()},
        {QStringLiteral("news://a.example/"), QStringLiteral("Alpha"), QStringLiteral("News")},
    }));
    ASSERT_TRUE(
        WriteRecycledEntries({{QStringLiteral("http://old/"), QStringLiteral("Old"), QString()}}));
    ASSERT_TRUE(WriteKeywords({QStringLiteral("Web"), QStringLiteral("News")}));
}

TEST_F(UrlManagerWindowTest, LoadsTheListsWithTheCountsCaptionAndTheStatesOfAFreshWindow)
{
    ThreeBookmarksAndABin();
    // This is the second number of the caption; the first is the number of bookmarks.
    App().gDocCount = 1;
    frmUmrShortCut window;
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (3) (1)");
    EXPECT_EQ(Column(*window.ShortCutList, 1),
              (QStringList{QStringLiteral("Beta"), QString(), QStringLiteral("Alpha")}));
    EXPECT_EQ(Column(*window.KeywordList, 0),
              (QStringList{QStringLiteral("Web"), QStringLiteral("News")}));
    EXPECT_EQ(window.TabStrip1->count(), 5);
    // The window is not shown, so isVisible would be false for both frames. isVisibleTo tells
    // whether a frame would appear if the window did.
    EXPECT_TRUE(window.PicBookmark->isVisibleTo(&window));
    EXPECT_FALSE(window.PicRecycled->isVisibleTo(&window));

    // Nothing is selected yet, so the buttons that need a row are off. Those that work on a whole
    // list are on, because both the bookmarks and the bin have rows.
    const struct
    {
        QWidget *control;
        bool enabled;
    } states[] = {
        {window.cmdAddNew, true},       {window.cmdEdit, false},
        {window.cmdDelete, false},      {window.cmdGo, false},
        {window.cmdSelect, true},       {window.cmdFindUrl, true},
        {window.CCreate, true},         {window.CSelected, false},
        {window.CActiveDoc, true},      {window.CAllDoc, false},
        {window.cmdUndeleteBin, false}, {window.cmdUndeleteAllBin, true},
        {window.cmdDeleteBin, false},   {window.cmdDeleteAllBin, true},
        {window.cmdChangeFolder, true}, {window.cmdSingleDoc[0], false},
    };
    for (const auto &s : states)
        EXPECT_EQ(s.control->isEnabled(), s.enabled) << s.control->objectName().toStdString();
    EXPECT_TRUE(window.cmdClose->isEnabled());
    EXPECT_TRUE(window.CFolder->isEnabled());
}

TEST_F(UrlManagerWindowTest, AnEmptyStoreAndAnOpenProject)
{
    // An open project locks the folder: its box, label and change button are all disabled below.
    App().project.gProjectOpen = true;
    App().settings.gQuickDocsPath = HomePath(QStringLiteral("pages/"));
    frmUmrShortCut window;
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (0) (0)");
    EXPECT_FALSE(window.cmdSelect->isEnabled());
    EXPECT_FALSE(window.CActiveDoc->isEnabled());
    EXPECT_FALSE(window.cmdChangeFolder->isEnabled());
    EXPECT_FALSE(window.CFolder->isEnabled());
    EXPECT_FALSE(window.Label1->isEnabled());
    // The folder is shown without the closing slash that the setting has.
    EXPECT_EQ(window.CFolder->text(), HomePath(QStringLiteral("pages")));
}

TEST_F(UrlManagerWindowTest, FrenchCaptions)
{
    // Must be set before the window is built, since the captions are checked without any later
    // refresh.
    App().gLangue = 1;
    frmUmrShortCut window;
    EXPECT_EQ(window.TabStrip1->tabText(0), u"Signets");
    EXPECT_EQ(window.TabStrip1->tabText(2), u"Mots-Clé");
    EXPECT_EQ(window.cmdGo->text(), u"A&ller à");
    EXPECT_EQ(window.Frame2->title(), u"Capturer les Url");
    EXPECT_EQ(window.ShortCutList->headerItem()->text(2), u"Dossier");
    EXPECT_EQ(window.DocumentList->headerItem()->text(8), u"Couleur des Liens Visités");
    EXPECT_EQ(window.mnuCreateItem[0]->text(), u"&Ajouter Url...");
    EXPECT_EQ(window.mnuSelectItem[2]->text(), u"&Desélectionner tout");
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (0) (0)");
}

TEST_F(UrlManagerWindowTest, SelectionStatesAndThePopup)
{
    ThreeBookmarksAndABin();
    frmUmrShortCut window;
    window.PrepareCreateMenu();
    // With nothing selected the default item is the one that adds; once a row is selected it is
    // item 1.
    EXPECT_EQ(window.mnuCreate->defaultAction(), window.mnuCreateItem[0]);
    EXPECT_TRUE(window.cmdAddNew->isEnabled());

    // The mark is set before the row is chosen, because the check box and the menu text take their
    // state from the row when it is selected.
    window.ShortCutList->topLevelItem(2)->setText(3, QStringLiteral("X"));
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(2));
    EXPECT_TRUE(window.cmdEdit->isEnabled());
    EXPECT_TRUE(window.CSelected->isEnabled());
    EXPECT_TRUE(window.CSelected->isChecked());
    EXPECT_TRUE(window.CCreate->isEnabled());
    window.PrepareCreateMenu();
    EXPECT_EQ(window.mnuCreateItem[4]->text(), u"De&select");
    EXPECT_EQ(window.mnuCreate->defaultAction(), window.mnuCreateItem[1]);

    // a row without a site name: no mark, no shortcut
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
    EXPECT_FALSE(window.CSelected->isEnabled());
    EXPECT_FALSE(window.CSelected->isChecked());
    window.PrepareCreateMenu();
    EXPECT_EQ(window.mnuCreateItem[4]->text(), u"&Select");
    // Qt clears the selection here but keeps the current item, so the buttons have to follow the
    // selection and not the current row.
    window.ShortCutList->clearSelection();
    EXPECT_FALSE(window.cmdEdit->isEnabled());
    EXPECT_FALSE(window.CSelected->isEnabled());
}

TEST_F(UrlManagerWindowTest, TheBinAndTheKeywordsFollowTheirSelection)
{
    ThreeBookmarksAndABin();
    frmUmrShortCut window;
    window.RecycleBinList->setCurrentItem(window.RecycleBinList->topLevelItem(0));
    EXPECT_TRUE(window.cmdUndeleteBin->isEnabled());
    EXPECT_TRUE(window.cmdDeleteBin->isEnabled());
    window.RecycleBinList->clearSelection();
    EXPECT_FALSE(window.cmdDeleteBin->isEnabled());

    EXPECT_FALSE(window.CKey->isEnabled());
    window.KeywordList->setCurrentItem(window.KeywordList->topLevelItem(1));
    EXPECT_TRUE(window.CKey->isEnabled());
    EXPECT_EQ(window.CKey->text(), u"News");
    // Losing the selection must also empty the box, or it would still show "News" with no keyword
    // chosen.
    window.KeywordList->clearSelection();
    EXPECT_FALSE(window.CKey->isEnabled());
    EXPECT_TRUE(window.CKey->text().isEmpty());
}

TEST_F(UrlManagerWindowTest, TheAddDialogsKeywordBoxStartsWithABlankLine)
{
    QComboBox box;
    // With no stored keywords the box still gets its blank line.
    FillKeywordBox(box);
    ASSERT_EQ(box.count(), 1);
    EXPECT_EQ(box.itemText(0), u" ");
    ThreeBookmarksAndABin();
    // Filling again replaces the old lines: one blank and two keywords make 3, where appending
    // would make 4. The keywords come out sorted although they are stored the other way round.
    FillKeywordBox(box);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), u" ");
    EXPECT_EQ(box.itemText(1), u"News");
    EXPECT_EQ(box.itemText(2), u"Web");
}

TEST_F(UrlManagerWindowTest, AFullListHasNoAddAndNoDefaultItem)
{
    // The limit counts rows and not different addresses, so identical entries fill the list.
    QList<BookmarkEntry> entries(MaxUrlManagerRows, {QStringLiteral("http://a/"), {}, {}});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
    frmUmrShortCut window;
    ASSERT_EQ(window.ShortCutList->topLevelItemCount(), MaxUrlManagerRows);
    window.PrepareCreateMenu();
    // Nothing is selected, so adding would be the default item, but a full list disables it and no
    // other item takes its place.
    EXPECT_EQ(window.mnuCreate->defaultAction(), nullptr);
    EXPECT_FALSE(window.mnuCreateItem[0]->isEnabled());
}

TEST_F(UrlManagerWindowTest, EachListSortsWithItsOwnDirection)
{
    ThreeBookmarksAndABin();
    frmUmrShortCut window;
    QHeaderView *header = window.ShortCutList->header();
    // The bookmarks are stored in this very order, so it is the second and third clicks that show
    // the direction turning and turning back.
    const QStringList ascending = {QStringLiteral("http://b.example/"),
                                   QStringLiteral("mailto:ann@example"),
                                   QStringLiteral("news://a.example/")};
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(*window.ShortCutList, 0), ascending);
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(*window.ShortCutList, 0), descending);
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(*window.ShortCutList, 0), ascending);
    // another column of the same list goes on from the same direction
    emit header->sectionClicked(1);
    // This is the fourth click on the list and so sorts descending, which puts the row with the
    // empty site name last.
    EXPECT_EQ(Column(*window.ShortCutList, 1),
              (QStringList{QStringLiteral("Beta"), QStringLiteral("Alpha"), QString()}));
    // the bin's first click sorts ascending
    auto *second = new QTreeWidgetItem(window.RecycleBinList);
    second->setText(0, QStringLiteral("http://a/"));
    emit window.RecycleBinList->header()->sectionClicked(0);
    EXPECT_EQ(Column(*window.RecycleBinList, 0),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://old/")}));
}

TEST_F(UrlManagerWindowTest, TabsShowTheirFramesAndTheShortcutsTabGoesBackToItsFolder)
{
    App().settings.gInternetShortcut = HomePath(QStringLiteral("shortcuts/"));
    WriteFile(QStringLiteral("shortcuts/Site.url"), "[InternetShortcut]\r\nURL=http://a/\r\n");
    // The file in the subfolder must not appear in the list for the shortcut folder itself.
    WriteFile(QStringLiteral("shortcuts/sub/Other.url"), "[InternetShortcut]\r\nURL=http://b/\r\n");
    frmUmrShortCut window;
    window.TabStrip1->setCurrentIndex(3);
    EXPECT_TRUE(window.PicImport->isVisibleTo(&window));
    EXPECT_FALSE(window.PicBookmark->isVisibleTo(&window));
    EXPECT_FALSE(window.cmdAddNew->isVisibleTo(&window));
    EXPECT_TRUE(window.cmdClose->isVisibleTo(&window));
    EXPECT_FALSE(window.Frame2->isEnabled());
    EXPECT_EQ(window.HelpTopic(), 172);
    EXPECT_EQ(window.File1(), QStringList{QStringLiteral("Site.url")});

    // elsewhere in the folders, then back to the tab: the shortcut folder again
    window.ShowShortcutFolderForTest(HomePath(QStringLiteral("shortcuts/sub")));
    EXPECT_EQ(window.File1(), QStringList{QStringLiteral("Other.url")});
    // The tab has to be left first, since choosing the current tab again sends no change signal
    // and the folder would not be reset.
    window.TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(window.HelpTopic(), 173);
    window.TabStrip1->setCurrentIndex(3);
    EXPECT_EQ(window.File1(), QStringList{QStringLiteral("Site.url")});
    window.TabStrip1->setCurrentIndex(0);
    EXPECT_TRUE(window.Frame2->isEnabled());
    EXPECT_EQ(window.HelpTopic(), 148);
}

TEST_F(UrlManagerWindowTest, ClosingWritesOnlyTheListsThatChanged)
{
    ThreeBookmarksAndABin();
    {
        frmUmrShortCut window;
        // Nothing was changed, so closing must write neither list. The absence of the backup files
        // shows it, as a save over an existing list leaves one.
        window.reject();
    }
    EXPECT_FALSE(DataExists(QStringLiteral("Url.Bak")));
    EXPECT_FALSE(DataExists(QStringLiteral("Recycled Bin.Bak")));
    {
        frmUmrShortCut window;
        delete window.RecycleBinList->topLevelItem(0);
        // Only the bin's flag is raised, so the bookmark file must stay as it was.
        window.myRecycledChanged = true;
        window.reject();
        // Closing empties the list while the window object still exists, so rows must be read
        // before this call.
        EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 0);
    }
    EXPECT_TRUE(DataExists(QStringLiteral("Recycled Bin.Bak")));
    // The bin lost its only entry, and an empty bin leaves no data file behind, only the backup.
    EXPECT_FALSE(DataExists(QStringLiteral("Recycled Bin.Tmn")));
    EXPECT_FALSE(DataExists(QStringLiteral("Url.Bak")));
    {
        frmUmrShortCut window;
        delete window.ShortCutList->topLevelItem(1);
        window.myItemChanged = true;
        window.reject();
    }
    EXPECT_TRUE(DataExists(QStringLiteral("Url.Bak")));
    // The entry in the middle was removed, and the rest are numbered again without a gap: the
    // third address is now Url2.
    EXPECT_EQ(ReadData(QStringLiteral("Url.Tmn")),
              QByteArray("[Url]\r\nUrl1=http://b.example/\r\nUrl2=news://a.example/\r\n"));
}

TEST_F(UrlManagerWindowTest, TheUrlBuildersSavedFileIsKeptOnlyForTheSinglePage)
{
    frmUmrShortCut window;
    // The tag is not "Single" yet, so the file name must be ignored.
    emit window.UZUrlBdr1->FileSaved(QStringLiteral("/tmp/other.htm"));
    EXPECT_TRUE(window.urlBookmarkFile.isEmpty());
    window.UZUrlBdr1->Tag = QStringLiteral("Single");
    emit window.UZUrlBdr1->FileSaved(QStringLiteral("/tmp/single.htm"));
    EXPECT_EQ(window.urlBookmarkFile, u"/tmp/single.htm");
}

TEST_F(UrlManagerWindowTest, TheCommandLinesImportIsConsumedAtTheFirstActivation)
{
    App().commandLine.gUrlImportPending = true;
    frmUmrShortCut window;
    // Building the window leaves the request pending; the activation event is what uses it up.
    EXPECT_TRUE(App().commandLine.gUrlImportPending);
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the event before it returns, so the flag can be checked at once without
    // showing the window.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_FALSE(App().commandLine.gUrlImportPending);
}

} // namespace
} // namespace tav::test
