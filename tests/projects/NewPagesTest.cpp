/*
 * Tests the commands that add a page to a project folder: a blank one, one made from a template
 * and one made by a definition page builder. The name, and for the last two the source file, come
 * from dialogs whose answers the tests queue before they start the command, because the command
 * runs to its end within the call. Each result is then checked from several sides: the file on
 * disk, the active document, the rows of the explorer, and the messages recorded by the utility
 * object. Refused or failed commands are held to leaving files and the document count as they
 * were.
 */
#include "tests/projects/ExplorerFixture.h"

#include "core/AppState.h"
#include "core/DefinitionPages.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFilesState.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/frmTavEditor.h"
#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerCommandRules.h"
#include "projects/ProjectNewDocuments.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QTimer>
#include <QTreeWidget>

namespace tav::test {
namespace {

class NewPages : public ExplorerFixture
{
protected:
    void TearDown() override
    {
        // The builder outlives the test that provides it, while its lambda refers to that test's
        // local variables, so it is taken away after each test.
        ProvideDefinitionPageBuilder({});
        ExplorerFixture::TearDown();
    }
    frmWpjProjectManager &OpenSite()
    {
        site = Folder(QStringLiteral("site")) + u'/';
        return OpenFolder(HomePath(QStringLiteral("site")));
    }
    // The next input box is answered with the text.
    static void Answer(const QString &typed)
    {
        // The text is captured by value, since the box appears only after Answer has returned.
        OnNextModal<QInputDialog>([typed](QInputDialog &d) {
            d.setTextValue(typed);
            d.accept();
        });
    }
    // Counts the input boxes that show while it lives, cancelling each.
    struct InputBoxWatch
    {
        int shown = 0;
        QTimer timer;
        InputBoxWatch()
        {
            // A modal box blocks the caller in its own event loop, but timers still fire there, so
            // a short interval finds the box soon after it shows.
            timer.setInterval(5);
            QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
                // With no modal widget, or one of another type, the cast gives null and the tick
                // does nothing.
                if (auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                    ++shown;
                    // Closing the box also lets the command return, so an unexpected box is
                    // counted and does not hang the test.
                    box->reject();
                }
            });
            timer.start();
        }
    };
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Rows() const { return Column(*TheProjectExplorer()->ProjectFilesList, 0); }
    // The index must be that of an existing menu entry, as the entry is used unchecked. The tests
    // expect the newest file at 1.
    QString RecentFile(int index) const
    {
        return editor->ControlArrays()
            .value(QStringLiteral("mnuFichiersRecents"))
            .value(index)
            ->data()
            .toString();
    }
    bool Listed(const QString &path) const
    {
        return Column(*editor->ListOpenDoc, 1).contains(path);
    }
    QString site;
};

TEST_F(NewPages, ADocumentGetsTheHtmExtensionAndOpensSavedFirstInTheRecentFiles)
{
    LoadWithNoPage(); // the open-documents list gets rows once the main window is loaded
    frmWpjProjectManager &explorer = OpenSite();
    Answer(QStringLiteral("index"));
    explorer.mnuNewFileItem[0]->trigger(); // the selected folder: the project's root
    const QString path = site + QStringLiteral("index.htm");
    EXPECT_TRUE(utility->messages.isEmpty());
    // An empty result means that the file exists and is blank; a file that was not written would
    // read as "<missing>".
    EXPECT_EQ(Read(path), "");
    frmTavDocument *doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CompletePath, path);
    EXPECT_TRUE(doc->FileInto);
    EXPECT_FALSE(doc->Changed);
    EXPECT_FALSE(doc->IsTemplate);
    // The new page starts with nothing to undo or redo, although it was filled and saved by the
    // command.
    EXPECT_EQ(doc->UndoValue, CommandCode::Nothing);
    EXPECT_FALSE(doc->HInitUndo);
    EXPECT_FALSE(doc->HInitRedo);
    EXPECT_EQ(RecentFile(1), path);
    EXPECT_TRUE(Listed(path));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("index.htm")});
    EXPECT_EQ(Files().gFileError, 0);

    // a name with an extension keeps it; blanks around it go
    struct Case
    {
        const char *typed, *file;
    };
    // Blanks are cut before the extension is looked for, so " about " becomes about.htm. notes.TXT
    // keeps its capitals, and the last case takes an apostrophe and accented letters through to
    // the disk.
    for (const Case c : {Case{"page.html", "page.html"}, Case{" about ", "about.htm"},
                         Case{"notes.TXT", "notes.TXT"}, Case{"l'été", "l'été.htm"}}) {
        Answer(QString::fromUtf8(c.typed));
        NewProjectDocument(site);
        EXPECT_EQ(ActiveDocument()->CompletePath, site + QString::fromUtf8(c.file)) << c.typed;
        EXPECT_TRUE(QFile::exists(site + QString::fromUtf8(c.file))) << c.typed;
    }
    // index.htm and the four names of the loop.
    EXPECT_EQ(Rows().size(), 5);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(NewPages, AnExistingFileIsReplacedOnlyAfterYesAndAnOpenDocumentsPathIsRefused)
{
    WriteFile(QStringLiteral("site/old.htm"), "old text");
    OpenSite();
    const QString path = site + QStringLiteral("old.htm");
    // Taken before the command, so that a document opened for a refused page and left behind would
    // show in the count.
    const int documents = App().gDocCount;

    // The name box comes first, then this answer is used: "old" has become old.htm by the time the
    // question is asked.
    utility->queueAnswer(vbNo);
    Answer(QStringLiteral("old"));
    NewProjectDocument(site);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(utility->messages[0].text,
              path + QStringLiteral(".\n") + Texts().Text(u"PjReplaceQuestion"));
    EXPECT_EQ(Read(path), "old text");
    EXPECT_EQ(App().gDocCount, documents);

    utility->queueAnswer(vbYes);
    Answer(QStringLiteral("old.htm"));
    NewProjectDocument(site);
    EXPECT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(Read(path), ""); // the blank page took its place
    EXPECT_EQ(ActiveDocument()->CompletePath, path);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("old.htm")}); // replaced, not listed twice

    // the path of an open document: a warning, no question, nothing written
    ActiveDocument()->Texte->setText(QStringLiteral("typed"));
    Answer(QStringLiteral("old"));
    NewProjectDocument(site);
    // Messages are not cleared between the three parts of this test, so the warning is the third.
    ASSERT_EQ(utility->messages.size(), 3);
    EXPECT_EQ(utility->messages[2].style, vbExclamation);
    EXPECT_EQ(utility->messages[2].text,
              path + QStringLiteral(".\n") + Texts().Text(u"PjFileAlreadyOpen"));
    EXPECT_EQ(ActiveDocument()->Texte->Text(), QStringLiteral("typed"));
    EXPECT_EQ(Read(path), "");
    ActiveDocument()->Changed = false;
}

TEST_F(NewPages, ANameIsOneFileNameSoTheFileStaysInTheFolder)
{
    // With this folder in place "sub/x" would have somewhere to go, so its refusal is due to the
    // name and not to a failed write.
    Folder(QStringLiteral("site/sub"));
    OpenSite();
    const int documents = App().gDocCount;
    // All but ".." contain a slash. They would lead into a subfolder, to the parent or above it,
    // or to an absolute path.
    for (const char *typed : {"sub/x", "../x", "..", "../../x.htm", "a/", "/tmp/x"}) {
        // Cleared for each name, so that the count of one below belongs to this name alone.
        utility->messages.clear();
        Answer(QString::fromUtf8(typed));
        NewProjectDocument(site);
        ASSERT_EQ(utility->messages.size(), 1) << typed;
        EXPECT_EQ(utility->messages[0].text, Texts().Text(u"PjBadFileName")) << typed;
        EXPECT_EQ(App().gDocCount, documents) << typed;
    }
    // These are the places where the names would have landed with .htm added: sub/x in the
    // subfolder, ../x beside the site, ../../x.htm one level higher.
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("sub/x.htm")));
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("x.htm"))));
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("../x.htm"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/x.htm")));
    // Lists files only, so the folder sub does not count.
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{});
}

TEST_F(NewPages, ATemplateMakesAPageThatIsNoTemplate)
{
    App().settings.gTemplates = Folder(QStringLiteral("Templates")) + u'/';
    const QString tpl = WriteFile(QStringLiteral("Templates/base.ttp"), "<p>from the template</p>");
    OpenSite();
    // The template is chosen first and the name is asked after it, as the cancelled dialog at the
    // end of this test shows.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, tpl);
    Answer(QStringLiteral("made"));
    NewProjectDocumentFromTemplate(site);
    ASSERT_EQ(dialogs->requests.size(), 1);
    const CommonDialog &asked = dialogs->requests[0].dialog;
    EXPECT_EQ(asked.InitDir, App().settings.gTemplates);
    EXPECT_EQ(asked.Flags, 2627596);
    EXPECT_EQ(asked.Filter, Texts().Text(u"TemplateFilter"));
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_EQ(asked.DialogTitle, Texts().Text(u"NewFromTemplateTitle"));
    const QString path = site + QStringLiteral("made.htm");
    EXPECT_EQ(Read(path), "<p>from the template</p>");
    frmTavDocument *doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CompletePath, path);
    // The page takes its text from the template but not its nature: it is an ordinary saved
    // document, and a later save is not steered towards a template either.
    EXPECT_FALSE(doc->IsTemplate);
    EXPECT_FALSE(doc->Changed);
    EXPECT_FALSE(Files().gSaveAsTemplate);
    EXPECT_EQ(RecentFile(1), path);
    EXPECT_TRUE(utility->messages.isEmpty());

    // a cancelled template dialog ends before the name is asked
    InputBoxWatch watch;
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    NewProjectDocumentFromTemplate(site);
    // Gives the timer of the watch one more chance to run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(dialogs->requests.size(), 2);
}

TEST_F(NewPages, ATemplateThatCannotBeReadWritesNothingAndClosesItsDocument)
{
    App().settings.gTemplates = Folder(QStringLiteral("Templates")) + u'/';
    WriteFile(QStringLiteral("site/keep.htm"), "precious");
    OpenSite();
    frmTavDocument &mine = OpenDocument(QStringLiteral("my page"));
    const int documents = App().gDocCount;
    // This template is not created, so the choice succeeds and the reading fails.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open,
                       HomePath(QStringLiteral("Templates/gone.ttp")));
    utility->queueAnswer(vbYes); // replace keep.htm
    Answer(QStringLiteral("keep"));
    NewProjectDocumentFromTemplate(site);
    // The question comes first, then the reading error. Even after a yes, keep.htm may be touched
    // only once the template has been read, or its text would be lost for nothing.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].style, vbYesNo + vbQuestion);
    EXPECT_TRUE(utility->messages[1].text.contains(Texts().Text(u"FileCannotBeRead")));
    EXPECT_EQ(Read(site + QStringLiteral("keep.htm")), "precious");
    EXPECT_EQ(App().gDocCount, documents);
    // The document opened for the new page is gone again, and the one that was active before it is
    // back in front with its text.
    EXPECT_EQ(ActiveDocument(), &mine);
    EXPECT_EQ(mine.Texte->Text(), QStringLiteral("my page"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("keep.htm")});
}

TEST_F(NewPages, AtTheDocumentLimitOnlyTheLimitWarningShows)
{
    OpenSite();
    OpenDocument(QStringLiteral("not empty"));
    const int documents = App().gDocCount;
    // Pretends that the limit is reached instead of opening that many documents.
    App().gDocCount = MaxDocumentCount;
    Answer(QStringLiteral("limit"));
    NewProjectDocument(site);
    // Put back before the checks, because a failing ASSERT leaves the test at once and the false
    // count would remain.
    App().gDocCount = documents;
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DocumentLimitWarning"));
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("limit.htm")));
}

TEST_F(NewPages, ADefinitionPageWaitsForTheBuilderAndAFailedBuildWritesNothing)
{
    App().settings.gDatabaseDefinition = Folder(QStringLiteral("Definitions")) + u'/';
    const QString definition = WriteFile(QStringLiteral("Definitions/t.tdc"), "[Database]\n");
    frmWpjProjectManager &explorer = OpenSite();
    RefreshExplorerCommands();
    EXPECT_FALSE(explorer.mnuNewFileItem[3]->isEnabled());
    // The command is called past its disabled menu item and must still stop by itself, before any
    // file dialog shows.
    NewProjectDocumentFromDefinition(site);
    EXPECT_TRUE(dialogs->requests.isEmpty());

    QStringList built;
    bool succeed = true;
    // Stands in for the builder: it notes the file it was given and writes into the active
    // document, which by then must be the new page. succeed is captured by reference, so the test
    // can make a later build fail.
    ProvideDefinitionPageBuilder([&](const QString &file) {
        built << file;
        if (succeed)
            ActiveDocument()->Texte->setText(QStringLiteral("<table></table>"));
        return succeed;
    });
    RefreshExplorerCommands();
    EXPECT_TRUE(explorer.mnuNewFileItem[3]->isEnabled());
    // A builder alone is not enough: without a definitions folder the item is disabled again.
    App().settings.gDatabaseDefinition.clear();
    RefreshExplorerCommands();
    EXPECT_FALSE(explorer.mnuNewFileItem[3]->isEnabled());
    // The same path as at the start, which the file dialog below is expected to open in.
    App().settings.gDatabaseDefinition = HomePath(QStringLiteral("Definitions/"));

    dialogs->queueFile(FakeCommonDialogs::Kind::Open, definition);
    Answer(QStringLiteral("table"));
    NewProjectDocumentFromDefinition(site);
    EXPECT_EQ(built, QStringList{definition});
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gDatabaseDefinition);
    EXPECT_EQ(dialogs->requests[0].dialog.DialogTitle, Texts().Text(u"DbDefinitionTitle"));
    EXPECT_EQ(Read(site + QStringLiteral("table.htm")), "<table></table>");
    EXPECT_EQ(ActiveDocument()->CompletePath, site + QStringLiteral("table.htm"));

    succeed = false;
    const int documents = App().gDocCount;
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, definition);
    Answer(QStringLiteral("failed"));
    NewProjectDocumentFromDefinition(site);
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("failed.htm")));
    // A failed build closes the document that was opened for it, so the count is back where it
    // was.
    EXPECT_EQ(App().gDocCount, documents);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("table.htm")});
}

TEST_F(NewPages, TheNewFileItemsFollowTheProjectAndTheTemplatesFolder)
{
    // Shows the explorer without opening a folder, so there is no project yet.
    frmWpjProjectManager &explorer = *[&] {
        ShowProjectExplorer();
        return TheProjectExplorer();
    }();
    // Both conditions are missing here, project and templates folder; below both are met. The test
    // does not show which item depends on which of them.
    App().settings.gTemplates.clear();
    RefreshExplorerCommands();
    EXPECT_FALSE(explorer.mnuFileItem[10]->isEnabled());
    EXPECT_FALSE(explorer.mnuNewFileItem[5]->isEnabled());
    EXPECT_FALSE(explorer.mnuNewFileItem[2]->isEnabled());
    // The explorer is closed before the folder is opened; the reference explorer must not be used
    // from here on, and open takes its place.
    CloseProjectExplorer();
    QCoreApplication::processEvents();
    App().settings.gTemplates = HomePath(QStringLiteral("Templates/"));
    frmWpjProjectManager &open = OpenSite();
    RefreshExplorerCommands();
    EXPECT_TRUE(open.mnuFileItem[10]->isEnabled());
    EXPECT_TRUE(open.mnuNewFileItem[0]->isEnabled());
    EXPECT_TRUE(open.mnuNewFileItem[2]->isEnabled());
    EXPECT_TRUE(open.mnuNewFileItem[5]->isEnabled());
}

} // namespace
} // namespace tav::test
