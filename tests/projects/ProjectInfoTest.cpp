/*
 * Drives the project information dialog over a project that is both written to the settings file
 * and open, and checks where its values end up. Applying has to reach three places: the current
 * project, the project in the list and the section on disk. Cancelling has to reach none of them.
 * The dialog also takes over the HTML engine while it exists, so some checks stand after the block
 * that destroys it. The project is opened before the dialog is built, because the dialog fills its
 * boxes from the current project.
 */
#include "tests/projects/ExplorerFixture.h"

#include "documents/PagePropertiesBlock.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlAttributes.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectInfo.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tav::test {

class ProjectInfo : public ExplorerFixture
{
protected:
    // A stored project, open in a shown explorer.
    Project &OpenStoredProject()
    {
        ShowProjectExplorer();
        // AddProject numbers from the count, so this must be the first project in the list: its
        // section is then Project1, the one Stored() reads.
        Project &p = AddProject(QStringLiteral("Site"), Folder(QStringLiteral("site")), true);
        CopyProjectToCurrent(p);
        // The flag is set by hand because this path goes round OpenProject() and its list dialog;
        // copying the values alone is not relied on to mark the project as open.
        App().project.gProjectOpen = true;
        return p;
    }
    // The raw bytes rather than parsed values, so that a changed date or a reordered key also
    // counts as a difference. A file that cannot be opened gives an empty array.
    static QByteArray SettingsBytes()
    {
        QFile file(SettingsStore::UserFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Stored(const QString &key) const
    {
        return StoredSettings().value(QStringLiteral("Project1"), key);
    }
};

TEST_F(ProjectInfo, ApplyStoresTheValuesInTheCurrentProjectItsProjectAndItsSection)
{
    Project &p = OpenStoredProject();
    frmWpjProjectInfo dialog(TheProjectExplorer());
    EXPECT_EQ(dialog.TabStrip1->currentIndex(), 0);
    EXPECT_EQ(dialog.CName->text(), QStringLiteral("Site"));
    EXPECT_FALSE(dialog.CLocalDirectory->isEnabled());
    EXPECT_EQ(App().project.gEngineOwner, QStringLiteral("EditProject"));
    // The quotes must survive the trip through the INI file, where they could be taken for the
    // marks around a value.
    dialog.CName->setText(QStringLiteral("Renamed \"site\""));
    dialog.CHTTPRoot->setText(QStringLiteral("http://www.example.org/"));
    // Platforms count from 1 and rows from 0: row 1 is platform 2, both in the current project and
    // in the file.
    dialog.CPlatform->setCurrentIndex(1);
    dialog.Block->CBackGround->setText(QStringLiteral("/srv/back.gif"));
    dialog.Block->CWaterMark->setChecked(true);
    dialog.Block->SetColourText(PagePropertiesBlock::TextColor, QStringLiteral("navy"));
    dialog.Block->SetColourText(PagePropertiesBlock::ActiveLinkColor, QStringLiteral("#FF0000"));
    dialog.CInternalStyle->setPlainText(QStringLiteral("body {\n  color: red;\n}"));
    dialog.CExternalStyle->setText(QStringLiteral("/srv/site.css"));
    dialog.CServerTest->setText(QStringLiteral("localhost"));
    dialog.chkUseServer->setChecked(true);
    dialog.CmdApply->click();

    const CurrentProject &c = App().project;
    EXPECT_EQ(c.gProjectName, QStringLiteral("Renamed \"site\""));
    EXPECT_EQ(c.gProjectHttpRoot, QStringLiteral("www.example.org"));
    EXPECT_EQ(c.gProjectServerPlatform, 2);
    EXPECT_EQ(c.gProjectTextColor, QStringLiteral("navy"));
    EXPECT_EQ(c.gProjectActiveLinkColor, QStringLiteral("#FF0000"));
    EXPECT_EQ(c.gProjectBackgroundWatermark, 1);
    EXPECT_EQ(c.gProjectUseServerTest, 1);
    // p refers to the entry inside gAllProjects, so this shows that Apply changed the listed
    // project in place and not just the current values.
    EXPECT_EQ(p.Name, c.gProjectName);
    EXPECT_EQ(p.InternalStyle, QStringLiteral("body {\n  color: red;\n}"));
    EXPECT_EQ(p.ExternalStyle, QStringLiteral("/srv/site.css"));
    EXPECT_EQ(TheProjectExplorer()->windowTitle(),
              frmWpjProjectManager::PlainCaption() + QStringLiteral(" - Renamed \"site\""));

    // the section holds the creating and saving writers' keys and nothing else
    QStringList expected;
    // The union of two writers: the creating one wrote DateCreated, and the save adds
    // DateModified, the colours, the styles and the background without removing it. That makes the
    // save's 18 keys plus DateCreated, 19 in all.
    for (const char *key :
         {"FriendlyName", "LocalFolder", "HTTPUrl", "FTPUrl", "FTPLogin", "DateCreated",
          "DateModified", "BackgroundImage", "Watermark", "BackgroundColor", "TextColor",
          "LinkColor", "ActiveLinkColor", "VisitedLinkColor", "InternalStyle", "ExternalStyle",
          "ServerPlatform", "ServerTest", "UseServerTest"})
        expected << QString::fromLatin1(key);
    // Both lists are sorted because only the set of keys matters here; their order after two
    // writers is not under test.
    expected.sort(Qt::CaseInsensitive);
    QStringList keys = StoredSettings().keys(QStringLiteral("Project1"));
    keys.sort(Qt::CaseInsensitive);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Stored(QStringLiteral("FriendlyName")), QStringLiteral("Renamed \"site\""));
    EXPECT_EQ(Stored(QStringLiteral("TextColor")), QStringLiteral("navy"));
    EXPECT_EQ(Stored(QStringLiteral("ServerPlatform")), QStringLiteral("2"));
    EXPECT_FALSE(Stored(QStringLiteral("DateModified")).isEmpty());
}

TEST_F(ProjectInfo, CancelLeavesTheStoreAndTheValuesUntouched)
{
    const Project &p = OpenStoredProject();
    const QByteArray before = SettingsBytes();
    {
        frmWpjProjectInfo dialog(TheProjectExplorer());
        dialog.CName->setText(QStringLiteral("Other"));
        dialog.Block->SetColourText(PagePropertiesBlock::BackColor, QStringLiteral("red"));
        dialog.CInternalStyle->setPlainText(QStringLiteral("p {}"));
        dialog.cmdCancel->click();
    }
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(App().project.gProjectName, QStringLiteral("Site"));
    EXPECT_TRUE(App().project.gProjectBackColor.isEmpty());
    EXPECT_TRUE(App().project.gProjectInternalStyle.isEmpty());
    EXPECT_EQ(p.Name, QStringLiteral("Site"));
    // The dialog claimed the engine as EditProject; once it is destroyed the owner must be empty
    // again, or the engine would still count as taken.
    EXPECT_TRUE(App().project.gEngineOwner.isEmpty());
}

TEST_F(ProjectInfo, ApplyNeedsANameOfMoreThanBlanks)
{
    OpenStoredProject();
    frmWpjProjectInfo dialog(TheProjectExplorer());
    const struct
    {
        const char *name;
        bool offered;
    } cases[] = {{"", false}, {"   ", false}, {" a ", true}, {"Site", true}};
    // One dialog serves all the cases, so the button has to follow each edit in both directions:
    // off for three blanks, on again for " a ".
    for (const auto &c : cases) {
        dialog.CName->setText(QString::fromLatin1(c.name));
        EXPECT_EQ(dialog.CmdApply->isEnabled(), c.offered) << '"' << c.name << '"';
    }
}

TEST_F(ProjectInfo, TheStyleEditorWritesIntoTheStyleBoxNotTheActiveDocument)
{
    LoadWithNoPage(); // the engines
    OpenStoredProject();
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>page</p>"));
    const CommandCode undoBefore = doc.UndoValue;
    HtmlEngine *engine = editor->HtmlEngineControl();
    ASSERT_NE(engine, nullptr);
    {
        frmWpjProjectInfo dialog(TheProjectExplorer());
        EXPECT_EQ(engine->TargetTextBox(), dialog.CInternalStyle);
        // The handler is registered before the click, since the click opens the modal dialog and
        // does not return until that has closed.
        OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdOk->click(); });
        dialog.CmdStyle->click();
        EXPECT_TRUE(dialog.CInternalStyle->toPlainText().contains(QStringLiteral("<style")));
        EXPECT_EQ(doc.Texte->toPlainText(), QStringLiteral("<p>page</p>"));
        EXPECT_FALSE(doc.Changed);
        EXPECT_EQ(doc.UndoValue, undoBefore);
        dialog.cmdCancel->click();
    }
    // With the dialog gone the engine must write into the document again. The cast gives both
    // sides of the comparison the same pointer type.
    EXPECT_EQ(engine->TargetTextBox(), static_cast<QPlainTextEdit *>(doc.Texte));
    EXPECT_TRUE(App().project.gEngineOwner.isEmpty());
    EXPECT_TRUE(App().project.gProjectInternalStyle.isEmpty());
}

TEST_F(ProjectInfo, TheExplorerOffersThePropertiesOnlyWhileAProjectIsOpen)
{
    ShowProjectExplorer();
    frmWpjProjectManager &explorer = *TheProjectExplorer();
    // The enabled states are brought up to date by the refresh, so it is called before each pair
    // of checks, once without a project and once with one.
    RefreshExplorerCommands();
    EXPECT_FALSE(explorer.mnuFileItem[16]->isEnabled());
    EXPECT_FALSE(explorer.ProjectToolbarButtons[6]->isEnabled());
    OpenStoredProject();
    RefreshExplorerCommands();
    EXPECT_TRUE(explorer.mnuFileItem[16]->isEnabled());
    EXPECT_TRUE(explorer.ProjectToolbarButtons[6]->isEnabled());
}

} // namespace tav::test
