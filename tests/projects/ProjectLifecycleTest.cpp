/*
 * Takes projects through their whole life by way of the real dialogs: creating, opening from the
 * list, closing, and deleting or moving in the manager. Each dialog is modal, so a test first
 * queues a handler, along with the folder or message answers it will use up, and then calls the
 * command that shows the dialog. The effects are read afterwards from the current project, the
 * list, the explorer window, the HTML engine and the settings file. The engines and the explorer
 * are up before each test body, because opening and closing a project changes them too.
 */
#include "tests/projects/ProjectFixture.h"

#include "documents/DocumentFiles.h"
#include "platform/HtmlEngine.h"
#include "projects/ModProject.h"
#include "projects/ProjectStore.h"
#include "projects/frmWpjNewProject.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjProjectsList.h"
#include "projects/frmWpjProjectsManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {

class ProjectLifecycle : public ProjectFixture
{
protected:
    // The order matters: the base fixture makes the main window, then the engines are loaded, then
    // the explorer is shown. The assertion stops a test whose explorer did not appear, before its
    // body can dereference a null pointer.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        LoadWithNoPage(); // the engines
        ShowProjectExplorer();
        ASSERT_NE(TheProjectExplorer(), nullptr);
    }
    // Runs even when SetUp failed, hence the check for an explorer. Pending events are handled
    // before the base fixture clears the projects and takes down the window they may still refer
    // to.
    void TearDown() override
    {
        if (TheProjectExplorer())
            CloseProjectExplorer();
        QCoreApplication::processEvents();
        ProjectFixture::TearDown();
    }

    // Creates a project through the New Project dialog.
    void CreateThroughDialog(const QString &name, const QString &folder, const QString &web = {})
    {
        dialogs->folderAnswers.push_back(folder);
        // Capturing by reference is sound because the handler runs inside CreateNewProject(),
        // while the arguments are still alive.
        OnNextModal<frmWpjNewProject>([&](frmWpjNewProject &d) {
            QTest::keyClicks(d.CName, name);
            d.cmdChange->click();
            d.CHTTPRoot->setText(web);
            d.CmdOk->click();
        });
        CreateNewProject();
    }

    // The placeholder keeps a missing engine apart from an engine with no folder, so the isEmpty()
    // check after closing cannot pass merely because there is no engine.
    QString HtmlEngineFolder() const
    {
        return editor->HtmlEngineControl() ? editor->HtmlEngineControl()->ProjectFolder()
                                           : QStringLiteral("<no engine>");
    }
};

TEST_F(ProjectLifecycle, CreatingStoresTheNextNumberAndOpensTheProject)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/index.htm"), "<html></html>");
    CreateThroughDialog(QStringLiteral("Site"), site + u'/', QStringLiteral("http://host/"));
    const CurrentProject &c = App().project;
    EXPECT_TRUE(c.gProjectOpen);
    EXPECT_EQ(c.gProjectName, QStringLiteral("Site"));
    EXPECT_EQ(c.gProjectKey, QStringLiteral("Project1"));
    EXPECT_EQ(c.gProjectLocalFolder, site);
    EXPECT_EQ(c.gProjectHttpRoot, QStringLiteral("host"));
    EXPECT_EQ(HtmlEngineFolder(), site);
    EXPECT_EQ(TheProjectExplorer()->windowTitle(),
              QStringLiteral("Uvo.Z Pax.Project Explorer - Site"));
    EXPECT_EQ(StoredSettings().value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount")),
              QStringLiteral("1"));
    EXPECT_EQ(StoredSettings().value(QStringLiteral("Project1"), QStringLiteral("HTTPUrl")),
              QStringLiteral("host"));
    // The one file written into the folder above is the one row expected here.
    EXPECT_EQ(TheProjectExplorer()->ProjectFilesList->topLevelItemCount(), 1);

    CloseProject();
    // c is a reference to the application's own record, so it shows the cleared values without
    // being fetched again.
    EXPECT_FALSE(c.gProjectOpen);
    EXPECT_TRUE(c.gProjectName.isEmpty());
    EXPECT_TRUE(c.gProjectLocalFolder.isEmpty());
    EXPECT_EQ(c.gProjectServerPlatform, 0);
    EXPECT_TRUE(HtmlEngineFolder().isEmpty());
    EXPECT_EQ(TheProjectExplorer()->windowTitle(), QStringLiteral("Uvo.Z Pax.Project Explorer"));
    EXPECT_EQ(TheProjectExplorer()->ProjectDirList->topLevelItemCount(), 0);
    // Creating a project writes no DateModified, so finding one here proves that closing saved the
    // project.
    EXPECT_FALSE(StoredSettings()
                     .value(QStringLiteral("Project1"), QStringLiteral("DateModified"))
                     .isEmpty());
}

TEST_F(ProjectLifecycle, NewProjectOffersOkOnlyWithANameOfMoreThanBlanksAndAFolder)
{
    OnNextModal<frmWpjNewProject>([&](frmWpjNewProject &d) {
        EXPECT_FALSE(d.CmdOk->isEnabled());
        d.CLocalDirectory->setText(QStringLiteral("/srv/site"));
        EXPECT_FALSE(d.CmdOk->isEnabled());
        // The keys are added to what the box holds: after this it has three blanks, and after the
        // next line "   x", which is enough for a name.
        QTest::keyClicks(d.CName, QStringLiteral("   "));
        EXPECT_FALSE(d.CmdOk->isEnabled()) << "a name of blanks would load back empty";
        QTest::keyClicks(d.CName, QStringLiteral("x"));
        EXPECT_TRUE(d.CmdOk->isEnabled());
        EXPECT_FALSE(d.chkUseServer->isEnabled());
        d.CServerTest->setText(QStringLiteral("localhost"));
        EXPECT_TRUE(d.chkUseServer->isEnabled());
        d.chkUseServer->setChecked(true);
        // Without a server address the box is disabled but keeps its tick, so typing an address
        // again brings the earlier choice back.
        d.CServerTest->clear();
        EXPECT_FALSE(d.chkUseServer->isEnabled());
        EXPECT_TRUE(d.chkUseServer->isChecked());
        EXPECT_EQ(d.CPlatform->currentData().toInt(), 1);
        d.cmdCancel->click();
    });
    CreateNewProject();
    EXPECT_FALSE(App().project.gProjectOpen);
    // Cancelling must leave no trace in the list, in the current project or in the file.
    EXPECT_EQ(gAllProjects().Count(), 0);
    EXPECT_FALSE(StoredSettings().sections().contains(QStringLiteral("Project1")));
}

// Both duplicate checks, in the project order: the first project that matches either decides.
TEST_F(ProjectLifecycle, DuplicateNameOrFolderIsRefusedByTheFirstMatchingProject)
{
    const QString a = Folder(QStringLiteral("a"));
    const QString b = Folder(QStringLiteral("b"));
    AddProject(QStringLiteral("Alpha"), a);
    AddProject(QStringLiteral("Beta"), b);
    struct Case
    {
        QString name, folder;
        const char *message; // empty: accepted
    };
    // Names match without case and outer blanks, so "  ALPHA " meets Alpha. Folders match without
    // case and trailing slash, so both b/ and B meet b. The last row has a new name and a folder
    // no project uses, and passes.
    const Case cases[] = {
        {QStringLiteral("  ALPHA "), Folder(QStringLiteral("c")),
         "This project name already exists !!!"},
        {QStringLiteral("Gamma"), b + u'/', "This path already exists in Project list !!!"},
        {QStringLiteral("Gamma"), HomePath(QStringLiteral("B")),
         "This path already exists in Project list !!!"},
        // project 1 has the folder, project 2 the name: the folder's message
        {QStringLiteral("beta"), a, "This path already exists in Project list !!!"},
        {QStringLiteral("Gamma"), Folder(QStringLiteral("c")), ""},
    };
    for (const Case &c : cases) {
        // Cleared for each case, so that exactly one message can be expected from the refusal that
        // follows.
        utility->messages.clear();
        frmWpjNewProject dialog;
        dialog.CName->setText(c.name);
        dialog.CLocalDirectory->setText(c.folder);
        const bool passed = dialog.PassesDuplicateChecks();
        EXPECT_EQ(passed, *c.message == 0) << c.name.toStdString();
        if (*c.message) {
            ASSERT_EQ(utility->messages.size(), 1);
            // Only the end is compared, because the text starts with the name as it was typed.
            EXPECT_TRUE(utility->messages[0].text.endsWith(QString::fromUtf8(c.message)))
                << utility->messages[0].text.toStdString();
            EXPECT_EQ(utility->messages[0].style, vbExclamation);
        }
    }
    // The language is switched before the dialog is built. The message then repeats the typed
    // "alpha", not the stored "Alpha".
    App().gLangue = 1;
    frmWpjNewProject french;
    french.CName->setText(QStringLiteral("alpha"));
    french.CLocalDirectory->setText(Folder(QStringLiteral("d")));
    utility->messages.clear();
    EXPECT_FALSE(french.PassesDuplicateChecks());
    EXPECT_EQ(utility->messages.value(0).text,
              QStringLiteral("alpha.\nCe nom de projet existe déjà !!!"));
}

TEST_F(ProjectLifecycle, OpenFromTheListClosesDocumentsAndCloseSavesChangesWithoutAsking)
{
    const QString site = Folder(QStringLiteral("site"));
    // Only the path is made, not the folder, which is what makes this project impossible to open.
    const QString gone = HomePath(QStringLiteral("gone"));
    AddProject(QStringLiteral("Gone"), gone);
    AddProject(QStringLiteral("Site"), site + u'/');
    OpenDocument(QStringLiteral("kept"));
    OnNextModal<frmWpjProjectsList>([&](frmWpjProjectsList &d) {
        ASSERT_EQ(d.ProjectsList->topLevelItemCount(), 2);
        QTreeWidgetItem *goneRow = d.ProjectsList->topLevelItem(0);
        QTreeWidgetItem *siteRow = d.ProjectsList->topLevelItem(1);
        const QRect goneRect = d.ProjectsList->visualItemRect(goneRow);
        // The click goes to the viewport because visualItemRect() gives its rectangle in viewport
        // coordinates.
        QTest::mouseClick(d.ProjectsList->viewport(), Qt::LeftButton, {}, goneRect.center());
        EXPECT_FALSE(d.cmdOpen->isEnabled()) << "a project whose folder is gone";
        EXPECT_TRUE(d.isVisible());
        const QRect siteRect = d.ProjectsList->visualItemRect(siteRow);
        QTest::mouseClick(d.ProjectsList->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          siteRect.center());
        EXPECT_TRUE(d.cmdOpen->isEnabled());
        EXPECT_TRUE(d.isVisible()) << "Shift-click only selects";
        QTest::mouseClick(d.ProjectsList->viewport(), Qt::LeftButton, {}, siteRect.center());
        EXPECT_FALSE(d.isVisible()) << "one plain click opens";
    });
    OpenProject();
    CurrentProject &c = App().project;
    ASSERT_TRUE(c.gProjectOpen);
    EXPECT_EQ(App().gDocCount, 0) << "opening closes every document";
    // The slash is dropped from the working copy alone; the project in the list keeps the folder
    // as it was entered.
    EXPECT_EQ(c.gProjectLocalFolder, site);
    EXPECT_EQ(gAllProjects().Item(2)->LocalFolder, site + u'/') << "the stored project is kept";
    EXPECT_EQ(HtmlEngineFolder(), site);

    const QString page = WriteFile(QStringLiteral("site/page.htm"), "old");
    frmTavDocument &changed = OpenDocument();
    // Loading ties the document to the file, so that the save on closing has a path to write to.
    // The text is then replaced and marked as changed.
    ASSERT_TRUE(LoadFileIntoDocument(page, changed));
    changed.Texte->setPlainText(QStringLiteral("new"));
    changed.Changed = true;
    utility->messages.clear();
    CloseProject();
    EXPECT_TRUE(utility->messages.isEmpty()) << "no question";
    EXPECT_EQ(App().gDocCount, 0);
    // Read from disk, since an emptied document count alone would not tell a saved document from a
    // discarded one.
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    EXPECT_FALSE(c.gProjectOpen);
}

TEST_F(ProjectLifecycle, CancelledOpenClearsTheValuesAndClosesNoDocument)
{
    AddProject(QStringLiteral("Site"), Folder(QStringLiteral("site")));
    OpenDocument(QStringLiteral("kept"));
    // A leftover value shows that the current project is cleared even when the list is dismissed,
    // while the open document stays.
    App().project.gProjectHttpRoot = QStringLiteral("left over");
    OnNextModal<frmWpjProjectsList>([](frmWpjProjectsList &d) { d.close(); });
    OpenProject();
    EXPECT_EQ(App().gDocCount, 1);
    EXPECT_TRUE(App().project.gProjectHttpRoot.isEmpty());
    EXPECT_FALSE(App().project.gProjectOpen);

    // With no projects there is nothing to list. No handler is queued for this call, as a single
    // warning is expected in place of the dialog.
    gAllProjects().Clear();
    utility->messages.clear();
    OpenProject();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, vbExclamation);
}

// Deleting project 2 of 3 renumbers the store: the old third is Project2, and no Project3.
TEST_F(ProjectLifecycle, ManagerDeletesAndRewritesTheStoreNumberedFromOne)
{
    for (int n = 1; n <= 3; ++n)
        AddProject(QStringLiteral("Site %1").arg(n), Folder(QStringLiteral("site%1").arg(n)), true);
    const QString moved = Folder(QStringLiteral("moved"));
    // A single answer for two clicks on Move: the first, with nothing selected, must not ask for a
    // folder, or the second would find none left.
    dialogs->folderAnswers.push_back(moved);
    OnNextModal<frmWpjProjectsManager>([&](frmWpjProjectsManager &d) {
        EXPECT_FALSE(d.cmdDelete->isEnabled());
        d.cmdMove->click(); // nothing selected: nothing happens
        d.ProjectsList->setCurrentItem(d.ProjectsList->topLevelItem(1));
        EXPECT_TRUE(d.cmdDelete->isEnabled());
        // The Delete key asks the same question as the button. The second button is the default,
        // so that pressing Enter by habit does not delete.
        utility->queueAnswer(vbNo);
        QTest::keyClick(d.ProjectsList, Qt::Key_Delete);
        EXPECT_EQ(d.ProjectsList->topLevelItemCount(), 3) << "No keeps the project";
        EXPECT_EQ(utility->messages.last().style & vbDefaultButton2, vbDefaultButton2);
        utility->queueAnswer(vbYes);
        d.cmdDelete->click();
        EXPECT_EQ(d.ProjectsList->topLevelItemCount(), 2);
        // After the deletion row 1 is Site 3, so it is this project that gets the moved folder and
        // later the number 2.
        d.ProjectsList->setCurrentItem(d.ProjectsList->topLevelItem(1));
        d.cmdMove->click();
        // one direction for every column: ascending first, then each click reverses it
        QHeaderView *header = d.ProjectsList->header();
        const auto firstName = [&] { return d.ProjectsList->topLevelItem(0)->text(0); };
        emit header->sectionClicked(0);
        EXPECT_EQ(firstName(), QStringLiteral("Site 1"));
        emit header->sectionClicked(1); // descending by folder: ".../site1" before ".../moved/"
        EXPECT_EQ(firstName(), QStringLiteral("Site 1")) << "a column of its own would ascend";
        emit header->sectionClicked(1);
        EXPECT_EQ(firstName(), QStringLiteral("Site 3"));
        // Leaving through this button does not take back the deletion or the move: both are in the
        // file below.
        d.cmdCancel->click();
    });
    ShowProjectsManager();
    EXPECT_EQ(dialogs->folderAnswers.size(), 0u);
    const IniFile stored = StoredSettings();
    EXPECT_EQ(stored.value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount")),
              QStringLiteral("2"));
    EXPECT_EQ(stored.value(QStringLiteral("Project2"), QStringLiteral("FriendlyName")),
              QStringLiteral("Site 3"));
    // The manager stores the picked folder with a slash at its end, although the answer had none.
    EXPECT_EQ(stored.value(QStringLiteral("Project2"), QStringLiteral("LocalFolder")),
              moved + u'/');
    EXPECT_FALSE(stored.sections().contains(QStringLiteral("Project3")));
    ASSERT_EQ(gAllProjects().Count(), 2);
    // The keys in memory are renumbered along with the sections, so the former Project3 is found
    // as Project2 in both.
    EXPECT_EQ(gAllProjects().Item(2)->Key, QStringLiteral("Project2"));
    EXPECT_EQ(App().project.gProjectsCount, 2);
}

} // namespace tav::test
