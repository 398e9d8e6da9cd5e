#include "tests/projects/ExplorerFixture.h"
#include "tests/projects/ProvidedFtpTools.h"

#include "core/AppState.h"
#include "projects/ExplorerCommandRules.h"
#include "projects/FtpTools.h"
#include "projects/ModProject.h"
#include "projects/frmFtpPublish.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tav::test {

using G = ExplorerCommandGroup;

// Connect to FTP, in the File menu and on the toolbar, waits for a project with an FTP address,
// and then opens the site manager's window.
TEST_F(ExplorerFixture, ConnectToFtpNeedsTheProjectsFtpAddressAndOpensThePublishWindow)
{
    App().settings.gHasSiteManager = true;
    WriteFile(QStringLiteral("site/index.htm"), "<p>");
    frmWpjProjectManager &explorer = OpenFolder(Folder(QStringLiteral("site")));
    const QAction *menu = ExplorerCommand(explorer, G::File, 4);
    const QAction *button = ExplorerCommand(explorer, G::ProjectToolbar, 8);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(button, nullptr);
    RefreshExplorerCommands();
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(button->isEnabled());

    App().project.gProjectFtpAddress = QStringLiteral("ftp.example.org/www");
    RefreshExplorerCommands();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(button->isEnabled());

    // without the tool the command says so in the common form
    explorer.mnuFileItem[4]->trigger();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(u"Err 429 : "));

    const ProvidedFtpTools tools;
    QString shownFolder;
    OnNextModal<frmFtpPublish>([&](frmFtpPublish &window) {
        shownFolder = window.lblFolder->text();
        window.cmdClose->click();
    });
    explorer.ProjectToolbarButtons[8]->trigger();
    EXPECT_EQ(shownFolder, QDir::toNativeSeparators(App().project.gProjectLocalFolder));
    CloseProjectExplorer();
}

} // namespace tav::test
