#include "tests/projects/ExplorerFixture.h"

#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/frmWpjNewProject.h"
#include "projects/frmWpjProjectInfo.h"
#include "projects/frmWpjProjectManager.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tav::test {

namespace {

// A settings file that cannot be written (a full disk) is told, never taken for a success: the
// user hears the store's failure message and the store keeps what it held.
class StoreFailure : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        ShowExplorerOfLoadedWindow();
    }
    // The explorer's File menu item, as the user picks it.
    static void PickFileItem(int index)
    {
        QAction *item = TheProjectExplorer()->mnuFileItem[index];
        ASSERT_TRUE(item->isEnabled()) << index;
        item->trigger();
    }
    // A stored project, open in the explorer.
    void OpenStoredProject()
    {
        Project &p = AddProject(QStringLiteral("Site"), Folder(QStringLiteral("site")), true);
        CopyProjectToCurrent(p);
        App().project.gProjectOpen = true;
        RefreshExplorerCommands();
    }
    // Runs the work with the settings file unwritable; the store's failure messages it gave.
    int FailureMessagesWhileFull(const std::function<void()> &work)
    {
        utility->messages.clear();
        EXPECT_TRUE(WithFileSizeLimit(0, work));
        int count = 0;
        for (const auto &m : utility->messages) {
            if (m.text == ProjectText(u"PjStoreWriteFailed"))
                ++count;
        }
        return count;
    }
    QString StoredName() const
    {
        return StoredSettings().value(QStringLiteral("Project1"), QStringLiteral("FriendlyName"));
    }
};

TEST_F(StoreFailure, ApplyAndCloseTellThatTheProjectWasNotStored)
{
    OpenStoredProject();
    const int applied = FailureMessagesWhileFull([] {
        OnNextModal<frmWpjProjectInfo>([](frmWpjProjectInfo &dialog) {
            dialog.CName->selectAll();
            QTest::keyClicks(dialog.CName, QStringLiteral("Renamed"));
            QTest::mouseClick(dialog.CmdApply, Qt::LeftButton);
        });
        PickFileItem(16); // Project Properties
    });
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(StoredName(), QStringLiteral("Site"));

    const int closed = FailureMessagesWhileFull([] { PickFileItem(2); }); // Close Project
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(App().project.gProjectOpen);
    EXPECT_EQ(StoredName(), QStringLiteral("Site"));
}

TEST_F(StoreFailure, ANewProjectThatCouldNotBeStoredIsNeitherListedNorOpened)
{
    AddProject(QStringLiteral("First"), Folder(QStringLiteral("first")), true);
    const QString site = Folder(QStringLiteral("site"));
    const int told = FailureMessagesWhileFull([&] {
        dialogs->folderAnswers.push_back(site);
        OnNextModal<frmWpjNewProject>([](frmWpjNewProject &d) {
            QTest::keyClicks(d.CName, QStringLiteral("Second"));
            d.cmdChange->click();
            QTest::mouseClick(d.CmdOk, Qt::LeftButton);
        });
        PickFileItem(0); // New Project
    });
    EXPECT_EQ(told, 1);
    const CurrentProject &c = App().project;
    EXPECT_FALSE(c.gProjectOpen);
    EXPECT_TRUE(c.gProjectName.isEmpty());
    EXPECT_EQ(gAllProjects().Count(), 1);
    EXPECT_EQ(TheProjectExplorer()->windowTitle(), frmWpjProjectManager::PlainCaption());
    EXPECT_EQ(StoredSettings().value(QStringLiteral("PaxProject"), QStringLiteral("ProjectsCount")),
              QStringLiteral("1"));

    // once the disk has room, the same project is stored under the next number and opened
    dialogs->folderAnswers.push_back(site);
    OnNextModal<frmWpjNewProject>([](frmWpjNewProject &d) {
        QTest::keyClicks(d.CName, QStringLiteral("Second"));
        d.cmdChange->click();
        QTest::mouseClick(d.CmdOk, Qt::LeftButton);
    });
    PickFileItem(0);
    EXPECT_TRUE(c.gProjectOpen);
    EXPECT_EQ(c.gProjectKey, QStringLiteral("Project2"));
    EXPECT_EQ(StoredSettings().value(QStringLiteral("Project2"), QStringLiteral("FriendlyName")),
              QStringLiteral("Second"));
}

} // namespace

} // namespace tav::test
