/*
 * Exercises the rows of documents to be created in the bookmark manager, and the property dialog
 * that fills one row in. A test marks bookmarks so that the rows appear, opens the dialog on a
 * row, acts inside it, and then reads the row's cells and the window's folder. The dialog is
 * modal, so the code that drives it is registered before the call that opens it. Message boxes and
 * folder questions are answered by the fixture's fakes, which also record what was asked.
 */
#include "documents/PagePropertiesBlock.h"
#include "tests/support/ModalDriver.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrDocProperty.h"
#include "urlmanager/frmUmrShortCut.h"
#include "urlmanager/frmUmrShortCutEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

// Five bookmarks give four rows: the main one, Web, news and Main Document. WEB falls into the Web
// row, the empty keyword gets no row, and the keyword Main Document reads exactly like the main
// row's own text.
class BookmarkDocumentsTest : public UrlManagerFixture
{
protected:
    void SetUp() override
    {
        UrlManagerFixture::SetUp();
        // The final slash is deliberate: the tests expect urlBookmarkPath to come out as "pages",
        // without it.
        App().settings.gQuickDocsPath = HomePath(QStringLiteral("pages/"));
        ASSERT_TRUE(WriteBookmarkEntries({
            {QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("Web")},
            {QStringLiteral("http://b/"), QStringLiteral("B"), QStringLiteral("news")},
            {QStringLiteral("http://c/"), QStringLiteral("C"), QStringLiteral("WEB")},
            {QStringLiteral("http://d/"), QStringLiteral("D"), QStringLiteral("Main Document")},
            {QStringLiteral("http://e/"), QStringLiteral("E"), QString()},
        }));
    }
    // Update on a row, with the dialog driven from inside.
    void UpdateRow(frmUmrShortCut &window, int row, std::function<void(frmUmrDocProperty &)> drive)
    {
        // The row must exist already, so the bookmarks are marked first. cmdSetClick takes no
        // argument and works on the current item.
        QTreeWidgetItem *item = window.DocumentList->topLevelItem(row);
        window.DocumentList->setCurrentItem(item);
        // Registered before the click, because cmdSetClick returns only once the dialog has
        // closed. Each drive therefore ends the dialog itself, with an accepted OK or with
        // reject().
        OnNextModal<frmUmrDocProperty>(std::move(drive));
        window.cmdSetClick();
    }
    static void Name(frmUmrDocProperty &d, const QString &name)
    {
        // Emptied first, since key clicks insert at the cursor. Typing, unlike setText, goes
        // through the checks the box makes on user input.
        d.CFileName->clear();
        QTest::keyClicks(d.CFileName, name);
    }
};

TEST_F(BookmarkDocumentsTest, AllUrlGivesTheMainRowAndOneRowPerKeywordWhateverItsCase)
{
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    // The second call must not add the rows again: four are expected below, not eight.
    window.SelectAllUrls(true);
    EXPECT_EQ(Column(*window.DocumentList, 0),
              (QStringList{QStringLiteral("Main Document"), QStringLiteral("Web"),
                           QStringLiteral("news"), QStringLiteral("Main Document")}));
    // A keyword row takes its keyword as title, in the spelling met first (Web, not WEB). Only the
    // main row has a title of its own.
    EXPECT_EQ(Column(*window.DocumentList, 1),
              (QStringList{QStringLiteral("Personal bookmarks"), QStringLiteral("Web"),
                           QStringLiteral("news"), QStringLiteral("Main Document")}));
    // Role 256 is Qt::UserRole. The tag stored there tells the main row apart, which its text
    // cannot do when a keyword is also called Main Document.
    EXPECT_EQ(window.DocumentList->topLevelItem(0)->data(0, 256).toString(), u"Main");
    EXPECT_TRUE(window.DocumentList->topLevelItem(1)->data(0, 256).toString().isEmpty());
    // no file names yet: nothing to build from
    EXPECT_FALSE(window.cmdMultipleDoc->isEnabled());
    // The single page needs only a marked bookmark, no file name in the rows.
    EXPECT_TRUE(window.cmdSingleDoc[0]->isEnabled());

    // the last mark taken away empties the rows
    window.SelectAllUrls(false);
    EXPECT_EQ(window.DocumentList->topLevelItemCount(), 0);
    EXPECT_FALSE(window.cmdSingleDoc[1]->isEnabled());
}

TEST_F(BookmarkDocumentsTest, TheMainTitleAndTheProjectsLookInBothLanguages)
{
    // One turn of the loop: the language and the user setting going in, the main row's title and
    // the watermark word coming out.
    struct Case
    {
        int langue;
        bool userDefault;
        QString title, watermark;
    };
    // Ann's name goes before the title in English and after it in French, and is dropped when
    // gUserDefault is off. The watermark cell holds a word of the current language, not a flag.
    const Case cases[] = {
        {2, true, QStringLiteral("Ann's personal bookmarks"), QStringLiteral("Yes")},
        {1, true, QStringLiteral("Carnet d'adresses personnel de Ann"), QStringLiteral("Oui")},
        {1, false, QStringLiteral("Carnet d'adresses personnel"), QStringLiteral("Oui")},
    };
    for (const Case &c : cases) {
        App().gLangue = c.langue;
        App().settings.gUserDefault = c.userDefault;
        App().settings.gUserName = QStringLiteral("Ann");
        App().project.gProjectOpen = true;
        App().project.gProjectBackgroundImage = QStringLiteral("/site/back.gif");
        App().project.gProjectBackgroundWatermark = 1;
        App().project.gProjectTextColor = QStringLiteral("#000080");
        // A new window on each turn, made after the settings, so that no row or text of the
        // previous language is left.
        frmUmrShortCut window;
        window.SelectAllUrls(true);
        const QTreeWidgetItem *main = window.DocumentList->topLevelItem(0);
        EXPECT_EQ(main->text(0), c.langue == 1 ? u"Document Principal" : u"Main Document");
        EXPECT_EQ(main->text(1), c.title);
        // The project's look is given to the keyword rows as well as to the main one.
        for (int i = 0; i < window.DocumentList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = window.DocumentList->topLevelItem(i);
            EXPECT_EQ(row->text(3), u"/site/back.gif");
            EXPECT_EQ(row->text(4), c.watermark);
            EXPECT_EQ(row->text(6), u"#000080");
        }
    }
}

TEST_F(BookmarkDocumentsTest, UpdateWritesTheRowAndMultipleDocumentsWaitsForEveryName)
{
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    UpdateRow(window, 1, [](frmUmrDocProperty &d) {
        EXPECT_EQ(d.windowTitle(), u"Web");
        EXPECT_EQ(d.CTitle->text(), u"Web");
        // Without a file name there is nothing to accept, so OK starts disabled for a row that has
        // none.
        EXPECT_FALSE(d.cmdOk->isEnabled());
        // the separators and the dot are refused as they are typed
        QTest::keyClicks(d.CFileName, QStringLiteral("we.b/x"));
        // Six characters typed, four kept: the dot and the slash drop out and the others close up.
        EXPECT_EQ(d.CFileName->text(), u"webx");
        d.Block->CWaterMark->setChecked(true); // no picture: the cell stays empty
        d.Block->SetColourText(PagePropertiesBlock::LinkColor, QStringLiteral("red"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    const QTreeWidgetItem *row = window.DocumentList->topLevelItem(1);
    // The user types the bare name; OK adds the extension before writing the cell.
    EXPECT_EQ(row->text(2), u"webx.Htm");
    EXPECT_EQ(row->text(4), QString());
    EXPECT_EQ(row->text(7), u"red");
    // With no project open the folder comes from gQuickDocsPath and nothing is asked.
    EXPECT_EQ(window.urlBookmarkPath, HomePath(QStringLiteral("pages")));

    // shown without its extension, and given it again
    UpdateRow(window, 1, [](frmUmrDocProperty &d) {
        EXPECT_EQ(d.CFileName->text(), u"webx");
        d.Block->CBackGround->setText(QStringLiteral("back.gif"));
        d.Block->CWaterMark->setChecked(false);
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    // The same item pointer is still good here, because Update writes into the existing row and
    // does not rebuild the list.
    EXPECT_EQ(row->text(2), u"webx.Htm");
    // The watermark cell has three states: empty without a picture, otherwise Yes or No.
    EXPECT_EQ(row->text(4), u"No");
    // One row of four is named, which is not enough.
    EXPECT_FALSE(window.cmdMultipleDoc->isEnabled());

    // The three rows left, each with a different name, since a name used twice would be refused.
    for (int i : {0, 2, 3}) {
        UpdateRow(window, i, [i](frmUmrDocProperty &d) {
            Name(d, QStringLiteral("page%1").arg(i));
            QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        });
    }
    EXPECT_TRUE(window.cmdMultipleDoc->isEnabled());
}

TEST_F(BookmarkDocumentsTest, ANameAnotherRowUsesIsRefusedAndTheDialogStaysOpen)
{
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    UpdateRow(window, 0, [](frmUmrDocProperty &d) {
        Name(d, QStringLiteral("index"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    });
    // Now the cell differs from what OK would write (index.Htm) in the case of its extension, so
    // the checks below also show that case is ignored.
    window.DocumentList->topLevelItem(0)->setText(2, QStringLiteral("index.htm"));
    // the row itself is no duplicate of itself
    UpdateRow(window, 0, [](frmUmrDocProperty &d) {
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    // Neither the first naming nor the unchanged OK raised a message, so the next one counted is
    // the refusal.
    EXPECT_TRUE(utility->messages.isEmpty());
    UpdateRow(window, 1, [this](frmUmrDocProperty &d) {
        // Index becomes Index.Htm, which matches the index.htm of row 0 once case is set aside.
        Name(d, QStringLiteral("Index"));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        // Guards messages[0] below; a failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text, u"Index.Htm.\nThis filename is already used.");
        EXPECT_EQ(utility->messages[0].style, 48);
        EXPECT_TRUE(d.isVisible());
        // A refused OK leaves the dialog open, and UpdateRow cannot return until it is closed.
        d.reject();
    });
    EXPECT_EQ(window.DocumentList->topLevelItem(1)->text(2), QString());
}

TEST_F(BookmarkDocumentsTest, APastedOrBroughtInNameThatLeavesTheFolderIsRefused)
{
    App().gLangue = 1;
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    // Written straight into the cell, past the dialog's checks, as a row that already holds such a
    // name.
    window.DocumentList->topLevelItem(1)->setText(2, QStringLiteral("../x.Htm"));
    UpdateRow(window, 1, [this](frmUmrDocProperty &d) {
        // pasted: the box takes none of it
        d.CFileName->clear();
        QApplication::clipboard()->setText(QStringLiteral("../up"));
        d.CFileName->paste();
        // The whole paste is turned down; it is not trimmed to "up".
        EXPECT_EQ(d.CFileName->text(), QString());
        // brought in by the row: refused at OK
        d.CFileName->setText(QStringLiteral(".."));
        QTest::mouseClick(d.cmdOk, Qt::LeftButton);
        ASSERT_EQ(utility->messages.size(), 1);
        // The name ".." plus ".Htm" gives "...Htm", and the message puts a full stop and a line
        // break after it.
        EXPECT_TRUE(utility->messages[0].text.startsWith(u"...Htm.\n"));
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    // Neither the refused OK nor the reject changed the cell.
    EXPECT_EQ(window.DocumentList->topLevelItem(1)->text(2), u"../x.Htm");
    // The rule behind the refusal: either kind of slash or a line break makes a name unusable,
    // while a space is fine.
    EXPECT_FALSE(IsSafeFileNameComponent(QStringLiteral("a/b")));
    EXPECT_FALSE(IsSafeFileNameComponent(QStringLiteral("a\\b")));
    EXPECT_FALSE(IsSafeFileNameComponent(QStringLiteral("a\nb")));
    EXPECT_TRUE(IsSafeFileNameComponent(QStringLiteral("Ma page")));
}

TEST_F(BookmarkDocumentsTest, InAProjectTheFolderIsAskedInsideItAndTheBackgroundFollowsTheName)
{
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    App().project.gProjectBackgroundImage = HomePath(QStringLiteral("site/img/back.gif"));
    App().project.gProjectTextColor = QStringLiteral("navy");
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    // cancelled: no dialog
    dialogs->folderAnswers.push_back(QString());
    // Done by hand instead of through UpdateRow: no dialog opens after the cancel, so a driver
    // registered for it would never be used up.
    window.DocumentList->setCurrentItem(window.DocumentList->topLevelItem(1));
    window.cmdSetClick();
    ASSERT_EQ(dialogs->requests.size(), 1);
    // The folder question starts from the project's own folder.
    EXPECT_EQ(dialogs->requests[0].dialog.FileName, HomePath(QStringLiteral("site")));
    EXPECT_EQ(dialogs->requests[0].dialog.DialogTitle,
              u"Select the destination folder for the documents to be created.");
    // Nothing is remembered after a cancel, so the next Update asks again.
    EXPECT_TRUE(window.urlBookmarkPath.isEmpty());

    dialogs->folderAnswers.push_back(HomePath(QStringLiteral("site/links")));
    UpdateRow(window, 1, [](frmUmrDocProperty &d) {
        EXPECT_EQ(d.Block->ColourText(PagePropertiesBlock::TextColor), u"navy");
        // The picture's path is relative to the page, so the box stays closed until the page has a
        // name.
        EXPECT_FALSE(d.Block->CBackGround->isEnabled());
        Name(d, QStringLiteral("web"));
        // The page will be site/links/web.Htm and the picture is site/img/back.gif, hence one step
        // up and then into img.
        EXPECT_EQ(d.Block->CBackGround->text(), u"../img/back.gif");
        EXPECT_TRUE(d.Block->cmdSelect->isEnabled());
        d.CFileName->clear();
        // Taking the name away undoes it: the path is emptied and both the picture and watermark
        // boxes close again.
        EXPECT_EQ(d.Block->CBackGround->text(), QString());
        EXPECT_FALSE(d.Block->CBackGround->isEnabled());
        EXPECT_FALSE(d.Block->CWaterMark->isEnabled());
        d.reject();
    });
    // The answer had no final slash and gets one here, unlike the folder taken from the settings.
    EXPECT_EQ(window.urlBookmarkPath, HomePath(QStringLiteral("site/links/")));
}

TEST_F(BookmarkDocumentsTest, TheFolderBoxSetsTheSettingButTheFirstFolderStays)
{
    frmUmrShortCut window;
    window.SelectAllUrls(true);
    // Opening the dialog is enough to fix the folder, even when it is then rejected.
    UpdateRow(window, 1, [](frmUmrDocProperty &d) { d.reject(); });
    EXPECT_EQ(window.urlBookmarkPath, HomePath(QStringLiteral("pages")));
    dialogs->folderAnswers.push_back(HomePath(QStringLiteral("other/")));
    window.cmdChangeFolderClick();
    // The box shows the folder without the final slash, while the setting keeps it.
    EXPECT_EQ(window.CFolder->text(), HomePath(QStringLiteral("other")));
    EXPECT_EQ(App().settings.gQuickDocsPath, HomePath(QStringLiteral("other/")));
    UpdateRow(window, 1, [](frmUmrDocProperty &d) { d.reject(); });
    // The new setting does not move this window's documents: the folder chosen by its first Update
    // holds.
    EXPECT_EQ(window.urlBookmarkPath, HomePath(QStringLiteral("pages")));
}

TEST_F(BookmarkDocumentsTest, UnmarkingTheLastBookmarkClearsTheRows)
{
    // Replaces the fixture's five bookmarks before the window is made, so that one unmarking is
    // also the last.
    ASSERT_TRUE(WriteBookmarkEntries(
        {{QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("Web")}}));
    frmUmrShortCut window;
    // The check box acts on the current bookmark, so one has to be selected first.
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(0));
    window.CSelected->setChecked(true);
    EXPECT_TRUE(window.cmdSingleDoc[0]->isEnabled());
    window.SelectAllUrls(true);
    // The main row and the one for Web.
    EXPECT_EQ(window.DocumentList->topLevelItemCount(), 2);
    window.CSelected->setChecked(false);
    EXPECT_EQ(window.DocumentList->topLevelItemCount(), 0);
    EXPECT_FALSE(window.cmdSingleDoc[0]->isEnabled());

    // an edit that takes the site name away takes the mark, and with the last one the rows
    window.SelectAllUrls(true);
    ASSERT_EQ(window.DocumentList->topLevelItemCount(), 2);
    OnNextModal<frmUmrShortCutEdit>([](frmUmrShortCutEdit &dialog) {
        dialog.CSite->clear();
        dialog.cmdOk->click();
    });
    // Edits the bookmark made current above. The driver empties the site name and accepts.
    window.cmdEditClick();
    EXPECT_EQ(window.ShortCutList->topLevelItem(0)->text(3), QString());
    EXPECT_EQ(window.DocumentList->topLevelItemCount(), 0);
}

} // namespace
} // namespace tav::test
