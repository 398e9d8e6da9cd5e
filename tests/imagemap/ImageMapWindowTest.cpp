/*
 * Drives the editor window from loading a picture to saving the map or inserting it into a page. A
 * picture starts a numbered map, shapes make it pending, and leaving then asks whether to keep it.
 * The tests follow that path through its refusals as well: cancelled dialogs, unreadable files,
 * bad names and a read-only page must leave the map and the window as they were. Answers to
 * questions and dialogs are queued in advance and used up when the editor asks.
 */
#include "core/SettingsStore.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "projects/frmWpjSelectFile.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "tests/imagemap/ImageMapFixture.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace tav::test {
namespace {

using ImageMapWindow = ImageMapFixture;

// Follows the commands through one load and close: Open gives way to Save and Close while a
// picture is loaded, and a number is used up only by a picture that really loads.
TEST_F(ImageMapWindow, LoadingAPictureStartsANumberedMapAndEnablesItsCommands)
{
    frmImkMain &e = Open();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Uvo.Z Pax.Image Maper"));
    EXPECT_TRUE(e.mnuFichierItem[0]->isEnabled());
    EXPECT_FALSE(e.mnuFichierItem[1]->isEnabled());
    EXPECT_FALSE(e.mnuFichierItem[3]->isEnabled());
    EXPECT_FALSE(e.Buttons[11]->isEnabled());
    EXPECT_FALSE(e.mnuSyntaxeItem[2]->isEnabled()); // no page: no client-side map

    // a cancelled Open dialog loads nothing and uses no number
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    e.LoadImage();
    EXPECT_FALSE(e.ImgLoad);
    EXPECT_EQ(e.MapNumber, 0);

    Load(Picture(QStringLiteral("plan.png"), {500, 400}), QStringLiteral("home.htm"));
    EXPECT_TRUE(e.ImgLoad);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Uvo.Z Pax.Image Maper [IMap1]"));
    EXPECT_EQ(e.Picture->size(), QSize(500, 400));
    EXPECT_TRUE(e.MapText(SyntaxCern).endsWith(u"\r\n#CERN\r\n\r\nDefault home.htm\r\n"));
    // The URL now lives in the map text; the shared value is empty once the load is over.
    EXPECT_TRUE(MapValues().gMapDefaultUrl.isEmpty());
    EXPECT_FALSE(e.mnuFichierItem[0]->isEnabled());
    EXPECT_TRUE(e.mnuFichierItem[1]->isEnabled());
    EXPECT_FALSE(e.mnuFichierItem[2]->isEnabled());
    EXPECT_TRUE(e.mnuFichierItem[3]->isEnabled());
    // The syntax is fixed for as long as a picture is loaded.
    EXPECT_FALSE(e.mnuSyntaxeItem[0]->isEnabled());
    EXPECT_TRUE(e.Buttons[11]->isEnabled());
    // There is no shape yet, so there is no definition to show.
    EXPECT_FALSE(e.mnuImageMapItem[0]->isEnabled());

    // closing without a map asks nothing; the third picture is IMap3
    EXPECT_TRUE(e.CloseImage());
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Uvo.Z Pax.Image Maper"));
    Load(Picture(QStringLiteral("b.png")));
    e.CloseImage();
    Load(Picture(QStringLiteral("c.png")));
    EXPECT_EQ(MapValues().gMapName, QStringLiteral("IMap3"));
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(ImageMapWindow, AnUnreadablePictureSaysSoInTheInterfaceLanguage)
{
    for (int language : {2, 1}) {
        App().gLangue = language;
        Texts().setLanguage(language);
        utility->messages.clear();
        frmImkMain &e = Open();
        // The file exists and the dialog returns it normally, so the failure comes from its
        // contents and not from a missing path.
        const QString path = WriteFile(QStringLiteral("broken.png"), "not a picture");
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
        e.LoadImage();
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text,
                  language == 1 ? QStringLiteral("Impossible de charger l'image spécifiée.")
                                : QStringLiteral("Can't load picture."));
        EXPECT_EQ(utility->messages[0].icon(), 16);
        EXPECT_FALSE(e.ImgLoad);
        // A failed load uses no number, so the next good picture would still be IMap1.
        EXPECT_EQ(e.MapNumber, 0);
    }
}

// The default URL dialog leaves only through OK: Escape and the close box are refused.
TEST_F(ImageMapWindow, TheDefaultUrlDialogClosesOnlyByOk)
{
    Open();
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, Picture(QStringLiteral("a.png")));
    bool stayed = false;
    OnNextModal<frmImkMapDefault>([&stayed](frmImkMapDefault &d) {
        // Both ways out are tried inside the handler, while the dialog is still running. Its
        // visibility is copied to a local because the dialog can only be examined there.
        d.reject();
        d.close();
        stayed = d.isVisible();
        d.CUrl->setEditText(QStringLiteral("x \"y\".htm"));
        d.cmdOk->click();
    });
    editor->LoadImage();
    EXPECT_TRUE(stayed);
    // The space is written as %20 while the quotes stay as typed: x "y".htm becomes x%20"y".htm.
    EXPECT_TRUE(editor->MapText(SyntaxNcsa).endsWith(u"Default x%20\"y\".htm\r\n"));
}

TEST_F(ImageMapWindow, EveryCommandBeepsWhileAShapeIsInProgress)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    Drawing();
    // A press without a release leaves the shape unfinished, which is the state all the commands
    // below have to refuse.
    e.PictureMouseDown(1, 10, 10);
    ASSERT_TRUE(e.BeginMap);
    EXPECT_FALSE(e.StandardToolbar->isEnabled());
    const int before = utility->beeps;
    // The actions are triggered directly, and each refusal must beep once and change nothing: the
    // picture stays, the shape tool is still 1 and the window stays open.
    e.mnuFichierItem[3]->trigger();  // Close
    e.mnuFormesItem[1]->trigger();   // Circle
    e.mnuFichierItem[10]->trigger(); // Exit
    EXPECT_EQ(utility->beeps, before + 3);
    EXPECT_TRUE(e.ImgLoad);
    EXPECT_EQ(e.Fonction, 1);
    EXPECT_TRUE(e.isVisible());
}

TEST_F(ImageMapWindow, TheDefinitionViewShowsTheMapAndOnlyInStandardMode)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    Rectangle({10, 20}, {110, 70}, QStringLiteral("a.htm"), QStringLiteral("Home"));
    // Puts the window in drawing mode, where the view is refused with a beep; button 12 then
    // brings it to the mode where it opens.
    Drawing();
    const int before = utility->beeps;
    e.mnuImageMapItem[0]->trigger();
    EXPECT_EQ(utility->beeps, before + 1);
    e.Buttons[12]->trigger();
    QString shown;
    OnNextModal<frmImkMapDefinition>([&shown](frmImkMapDefinition &d) {
        shown = d.Texte->toPlainText();
        EXPECT_TRUE(d.Texte->isReadOnly());
        d.cmdOk->click();
    });
    e.mnuImageMapItem[0]->trigger();
    // The map text ends its lines with a carriage return and a line feed, but the text widget
    // gives back line feeds alone, so the expected text is converted first.
    EXPECT_EQ(shown,
              QString(e.MapText(SyntaxCern)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Yes to the save question and then a cancelled Save dialog keeps the map, as Cancel does.
TEST_F(ImageMapWindow, ACancelledSaveAfterYesKeepsTheMapAndTheEditor)
{
    frmImkMain &e = Open();
    Load(Picture(QStringLiteral("a.png")));
    Rectangle({1, 2}, {30, 40}, QStringLiteral("a.htm"));
    // Two answers are needed, in this order: Yes to the question, then a cancelled Save dialog.
    // The exit has to stop at the second, or the drawn shape would be lost.
    utility->queueAnswer(vbYes);
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    e.mnuFichierItem[10]->trigger(); // Exit
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.ImgLoad);
    EXPECT_TRUE(e.MapPending());
    EXPECT_TRUE(e.MapText(SyntaxCern).contains(u"rect (1,2) (30,40) a.htm"));

    // Cancel to the question keeps everything too
    utility->queueAnswer(vbCancel);
    QCloseEvent close;
    // The event is sent by hand so that the test can read afterwards whether the window accepted
    // it.
    QApplication::sendEvent(&e, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.MapPending());

    // No drops the map and the editor closes
    utility->queueAnswer(vbNo);
    e.mnuFichierItem[10]->trigger();
    EXPECT_FALSE(e.isVisible());
    EXPECT_FALSE(e.ImgLoad);
}

TEST_F(ImageMapWindow, SavingWithoutAProjectWritesTheDialogsFileAndNamesTheMapAfterIt)
{
    App().settings.gCgiImageMap = HomePath(QStringLiteral("maps/"));
    frmImkMain &e = Open();
    // Set after Open, which takes the syntax from the settings, and before Load, which locks the
    // syntax commands.
    MapValues().gMapMakerSyntax = QStringLiteral("Ncsa");
    e.UpdateMapCommands();
    Load(Picture(QStringLiteral("a.png")), QStringLiteral("/home.htm"));
    Rectangle({10, 20}, {110, 70}, QStringLiteral("/a.htm"), QStringLiteral("Home"));
    const QString path = HomePath(QStringLiteral("plan.map"));
    dialogs->queue(FakeCommonDialogs::Kind::Save, [path](CommonDialog &d) {
        d.FileName = path;
        d.FileTitle = QStringLiteral("plan.map");
        return true;
    });
    e.mnuFichierItem[1]->trigger();
    // The first request was the Open dialog for the picture, so the last one is the Save dialog.
    ASSERT_EQ(dialogs->requests.size(), 2);
    const CommonDialog &asked = dialogs->requests.last().dialog;
    // The record holds what the editor proposed, the map's numbered name, and not the path that
    // the queued answer put in its place.
    EXPECT_EQ(asked.FileName, QStringLiteral("IMap1"));
    EXPECT_EQ(asked.InitDir, App().settings.gCgiImageMap);
    EXPECT_TRUE(asked.Filter.contains(u"*.map"));
    QFile file(path);
    // Opened without text translation, so the comparison also covers the line ends.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), e.MapText(SyntaxNcsa));
    EXPECT_TRUE(e.ImgSave);
    EXPECT_FALSE(e.mnuFichierItem[1]->isEnabled());
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Uvo.Z Pax.Image Maper [plan.map]"));
    // a saved map closes without a question
    EXPECT_TRUE(e.CloseImage());
    EXPECT_TRUE(utility->messages.isEmpty());
}

// In a project the typed name goes into the chosen folder; a name that is not one component is
// refused and nothing is written.
TEST_F(ImageMapWindow, InAProjectTheMapFileIsNamedInTheChosenFolder)
{
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = HomePath(QStringLiteral("site/"));
    // With this platform value the map file is expected to have bare line feeds, checked on the
    // raw bytes below.
    App().project.gProjectServerPlatform = 2;
    // This also creates the site folder, which must exist before the pictures are saved into it.
    QDir().mkpath(HomePath(QStringLiteral("site/maps")));
    frmImkMain &e = Open();
    EXPECT_FALSE(e.mnuFichierItem[5]->isEnabled());
    // The folder is asked for during the load, so its answer is queued ahead of LoadImage. It is
    // given with a trailing slash and kept without one.
    dialogs->folderAnswers.push_back(HomePath(QStringLiteral("site/maps/")));
    // the picture is picked among the project's pictures: the PNG is not offered
    Picture(QStringLiteral("site/a.png"));
    Picture(QStringLiteral("site/a.jpg"));
    OnNextModal<frmWpjSelectFile>([](frmWpjSelectFile &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Select the Picture to Open"));
        ASSERT_EQ(d.FileList->count(), 1);
        EXPECT_EQ(d.FileList->item(0)->text(), QStringLiteral("a.jpg"));
        d.FileList->setCurrentRow(0);
        d.cmdOk->click();
    });
    OnNextModal<frmImkMapDefault>([](frmImkMapDefault &d) {
        d.CUrl->setEditText(QString());
        d.cmdOk->click();
    });
    e.LoadImage();
    EXPECT_EQ(e.ImkMapPath, HomePath(QStringLiteral("site/maps")));
    Rectangle({1, 1}, {9, 9}, QStringLiteral("a.htm"));
    // The first name would climb out of the chosen folder to site/plan, so it is refused with a
    // message. The second goes through and gets its extension from the editor: plan becomes
    // plan.imp.
    for (const QString &typed : {QStringLiteral("../plan"), QStringLiteral("plan")}) {
        OnNextModal<QInputDialog>([typed](QInputDialog &d) {
            d.setTextValue(typed);
            d.accept();
        });
        e.mnuFichierItem[1]->trigger();
    }
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), 48);
    // Looks where ../plan would have landed, with and without the extension.
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("site/plan"))));
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("site/plan.imp"))));
    QFile file(HomePath(QStringLiteral("site/maps/plan.imp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith("rect (1,1) (9,9) a.htm\n"));
    EXPECT_EQ(MapValues().gMapName, QStringLiteral("plan.imp"));
}

// Opens the editor over a real page that accepts client-side maps. The page belongs to this
// fixture and has to outlive the editor, which was given a bare pointer to it.
class ImageMapInsertion : public ImageMapFixture
{
protected:
    void SetUp() override
    {
        ImageMapFixture::SetUp();
        page = std::make_unique<frmTavDocument>();
        page->Texte->setPlainText(
            QStringLiteral("<html><head><title>t</title></head><body>\n</body></html>"));
        QTextCursor c = page->Texte->textCursor();
        // The text up to and including the body tag is 41 characters and the line break is the
        // 42nd, so the cursor stands at the start of the line holding the closing body tag.
        c.setPosition(42);
        page->Texte->setTextCursor(c);
        // Both this flag and the stored syntax are needed: a stored Html falls back to Cern when
        // the page does not allow such maps.
        MapValues().gMapHtmlAllowed = true;
        WriteSetting(QStringLiteral("Configuration"), QStringLiteral("MapMakerSyntax"),
                     QStringLiteral("Html"));
    }
    void TearDown() override
    {
        // Released here, ahead of the page; the base class then resets an empty pointer, which
        // does nothing.
        editor.reset();
        page.reset();
        ImageMapFixture::TearDown();
    }
    static void AnswerName(const QString &name)
    {
        OnNextModal<QInputDialog>([name](QInputDialog &d) {
            // The dialog must come up with the map's numbered name as its proposal.
            EXPECT_EQ(d.textValue(), QStringLiteral("IMap1"));
            d.setTextValue(name);
            d.accept();
        });
    }
    std::unique_ptr<frmTavDocument> page;
};

TEST_F(ImageMapInsertion, TheMapGoesIntoThePageAsOneUndoableChange)
{
    frmImkMain &e = Open(page.get());
    EXPECT_EQ(e.Syntax, SyntaxHtml);
    Load(Picture(QStringLiteral("a.png")));
    Rectangle({10, 20}, {110, 70}, QStringLiteral("a.htm"), QStringLiteral("Home"));
    const QString before = page->Texte->toPlainText();
    // The quotes in the name must reach the page as &quot;, since the name is written inside a
    // quoted attribute.
    AnswerName(QStringLiteral("plan \"1\""));
    e.mnuFichierItem[2]->trigger();
    const QString text = page->Texte->toPlainText();
    EXPECT_TRUE(text.contains(u"<map name=\"plan &quot;1&quot;\">\n<!-- ImageMap generated by"));
    EXPECT_TRUE(text.contains(u"<area shape=\"rect\" coords=\"10,20,110,70\" href=\"a.htm\" "
                              u"alt=\"Home\">\n</map>\n"));
    EXPECT_EQ(page->UndoValue, CommandCode::ImageMap);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_TRUE(e.MapInserted());
    // The typed name goes into the page only; the map keeps its own name in the editor.
    EXPECT_EQ(MapValues().gMapName, QStringLiteral("IMap1"));
    // an inserted map still asks on Close; Exit leaves without asking
    utility->queueAnswer(vbCancel);
    EXPECT_FALSE(e.CloseImage());
    e.ExitBuilder();
    EXPECT_FALSE(e.isVisible());
    // A single undo has to take out the whole map and give back the exact text from before the
    // insertion.
    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->toPlainText(), before);
}

TEST_F(ImageMapInsertion, AReadOnlyPageIsRefusedAndTheMapStaysPending)
{
    frmImkMain &e = Open(page.get());
    Load(Picture(QStringLiteral("a.png")));
    // A shape with an empty URL still counts as a map, so closing asks about it.
    Rectangle({1, 1}, {5, 5}, {});
    page->Texte->setReadOnly(true);
    const QString before = page->Texte->toPlainText();
    // Yes leads to the name dialog and then to the insertion, which the read-only page refuses.
    // The close must then fail too, or the map would be dropped without having been kept anywhere.
    utility->queueAnswer(vbYes);
    AnswerName(QStringLiteral("plan"));
    EXPECT_FALSE(e.CloseImage());
    EXPECT_EQ(page->Texte->toPlainText(), before);
    EXPECT_TRUE(e.MapPending());
    EXPECT_TRUE(e.ImgLoad);
    EXPECT_EQ(utility->messages.size(), 2); // the question, then the refusal
}

} // namespace
} // namespace tav::test
