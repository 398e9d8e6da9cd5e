/*
 * Compares the explorer's menu and toolbar items with a table of situations: no project, an open
 * one, optional tools present or absent, and several selections. Each case gets a newly shown
 * explorer, brings it and the shared App() state to the situation, and then has its items looked
 * up by group and index. The project and settings are put back to their defaults after each case,
 * so the rows of the table do not build on each other.
 */
#include "tests/projects/ExplorerFixture.h"

#include "core/AppState.h"
#include "projects/ExplorerCommandRules.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

namespace tav::test {

namespace {

using G = ExplorerCommandGroup;

// One item to look up and the one property to compare. An item that needs both its visibility and
// its enabled state checked takes two entries.
struct Expected
{
    G group;
    int index;
    bool visible; // checks Visible, else Enabled
    bool state;
};

// The set-up step receives an explorer that is already shown. It must leave the items up to date,
// because the loop reads them without a refresh of its own.
struct CommandCase
{
    const char *name;
    std::function<void(frmWpjProjectManager &)> setUp;
    std::vector<Expected> expected;
};

} // namespace

class ExplorerCommands : public ExplorerFixture
{
protected:
    frmWpjProjectManager &OpenSite()
    {
        // The files are written before the folder is opened, so the explorer finds them when it
        // lists the site. They give the viewer rules a page, a server page and a picture to tell
        // apart.
        const QString site = Folder(QStringLiteral("site"));
        WriteFile(QStringLiteral("site/index.htm"), "<p>");
        WriteFile(QStringLiteral("site/home.asp"), "<% %>");
        WriteFile(QStringLiteral("site/pic.gif"), "GIF89a");
        WriteFile(QStringLiteral("site/sub/a.txt"), "a");
        return OpenFolder(site);
    }
    // The site with the built-in viewer and two external viewers (the first and the last),
    // and those rows selected.
    void SelectWithViewers(const QStringList &names)
    {
        // The settings go in before the selection, because the cases that end here ask for no
        // further refresh and expect the viewer buttons to know these tools.
        GeneralSettings &s = App().settings;
        s.gHasWebBrowser = true;
        s.gViewerNetscape = QStringLiteral("/opt/navigator");
        s.gViewerOther = QStringLiteral("/opt/other");
        Select(OpenSite(), names);
    }
    // Every viewer button's Enabled state: the built-in viewer, then the nine external ones.
    static std::vector<Expected> Viewers(bool builtIn, bool set)
    {
        // With both arguments true, buttons 2, 3 and 11 are enabled and 4 to 10 are not. Checking
        // the unset ones in between shows that each button follows its own setting and not just
        // the presence of some viewer.
        std::vector<Expected> rows{{G::ViewersToolbar, 2, false, builtIn}};
        for (int button = 3; button <= 11; ++button)
            rows.push_back(
                {G::ViewersToolbar, button, false, set && (button == 3 || button == 11)});
        return rows;
    }
};

TEST_F(ExplorerCommands, EachRuleSetsItsItemFromTheProjectAndTheTools)
{
    // The first two cases mirror each other: File items 0 and 1 and Tools item 2 are enabled
    // without a project and disabled with one, while File item 2 and View item 8 go the other way.
    const CommandCase cases[] = {
        {"no project",
         [](frmWpjProjectManager &) { RefreshExplorerCommands(); },
         {{G::File, 0, false, true},
          {G::File, 1, false, true},
          {G::File, 2, false, false},
          {G::View, 8, false, false},
          {G::Tools, 2, false, true},
          {G::ProjectToolbar, 2, false, true},
          {G::ProjectToolbar, 4, false, false}}},
        {"a project",
         [this](frmWpjProjectManager &) { OpenSite(); },
         {{G::File, 0, false, false},
          {G::File, 1, false, false},
          {G::File, 2, false, true},
          {G::View, 8, false, true},
          {G::Tools, 2, false, false},
          {G::ProjectToolbar, 3, false, false},
          {G::ProjectToolbar, 4, false, true}}},
        {"every optional tool present",
         [](frmWpjProjectManager &) {
             GeneralSettings &s = App().settings;
             // The fields are set directly, so the refresh that follows is what carries them to
             // the items.
             s.gHasSiteManager = s.gHasSpider = s.gHasActiveChannel = s.gHasFilesConverter =
                 s.gHasLinksValidator = s.gHasWebBrowser = true;
             RefreshExplorerCommands();
         },
         {{G::File, 4, true, true},
          {G::File, 5, true, true},
          {G::Tools, 3, true, true},
          {G::Folder, 4, true, true},
          {G::ProjectToolbar, 8, true, true},
          {G::ViewersToolbar, 2, true, true},
          {G::ViewersToolbar, 17, true, true}}},
        {"an optional tool absent",
         [](frmWpjProjectManager &) {
             GeneralSettings &s = App().settings;
             s.gHasSiteManager = s.gHasSpider = s.gHasActiveChannel = s.gHasFilesConverter =
                 s.gHasLinksValidator = s.gHasWebBrowser = true;
             // All the tools are switched on first and three taken away again. The entries that
             // stay visible, such as Tools item 4, show that a missing tool hides its own items
             // and leaves the others.
             s.gHasSiteManager = s.gHasLinksValidator = false;
             s.gHasSpider = false;
             RefreshExplorerCommands();
         },
         {{G::File, 4, true, false},
          {G::File, 5, true, false},
          {G::ProjectToolbar, 9, true, false},
          {G::Tools, 5, true, false},
          {G::Tools, 4, true, true},
          {G::Folder, 3, true, false},
          {G::ViewersToolbar, 15, true, false},
          {G::ViewersToolbar, 17, true, true}}},
        {"a page",
         [this](frmWpjProjectManager &) { SelectWithViewers({QStringLiteral("index.htm")}); },
         Viewers(true, true)},
        {"a picture",
         [this](frmWpjProjectManager &) { SelectWithViewers({QStringLiteral("pic.gif")}); },
         Viewers(true, true)},
        {"a server page without a test server",
         [this](frmWpjProjectManager &) {
             App().project.gProjectServerTest = QStringLiteral("localhost:8080");
             // The address is filled in but its use is switched off. The flag decides: a server
             // page then has no viewer at all, not even the built-in one.
             App().project.gProjectUseServerTest = 0;
             SelectWithViewers({QStringLiteral("home.asp")});
         },
         Viewers(false, false)},
        {"a server page with a test server",
         [this](frmWpjProjectManager &) {
             App().project.gProjectServerTest = QStringLiteral("localhost:8080");
             App().project.gProjectUseServerTest = 1;
             SelectWithViewers({QStringLiteral("home.asp")});
         },
         Viewers(true, true)},
        {"a server page before a page, without a test server",
         [this](frmWpjProjectManager &) {
             // One server page is enough to disable the viewers for the whole selection, though
             // index.htm alone would enable them. The test server is off here because the previous
             // case's project state was reset.
             SelectWithViewers({QStringLiteral("home.asp"), QStringLiteral("index.htm")});
         },
         Viewers(false, false)},
        {"a page without the built-in viewer",
         [this](frmWpjProjectManager &) {
             SelectWithViewers({QStringLiteral("index.htm")});
             // The selection was made with the viewer present, so the change needs its own
             // refresh. It must reach the built-in button and leave the external ones enabled.
             App().settings.gHasWebBrowser = false;
             RefreshExplorerCommands();
         },
         Viewers(false, true)},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.name);
        ShowProjectExplorer();
        // The reference is good until CloseProjectExplorer below. It is fetched anew for each case
        // because each has its own window.
        frmWpjProjectManager &explorer = *TheProjectExplorer();
        c.setUp(explorer);
        for (const Expected &e : c.expected) {
            SCOPED_TRACE(testing::Message() << int(e.group) << " " << e.index);
            const QAction *item = ExplorerCommand(explorer, e.group, e.index);
            // A failure here returns from the whole test, so the remaining cases do not run.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(e.visible ? item->isVisible() : item->isEnabled(), e.state);
        }
        CloseProjectExplorer();
        // Events still pending from the closed window are handled before the state they might read
        // is reset.
        QCoreApplication::processEvents();
        App().project = {};
        App().settings = {};
    }
}

// The projects manager lives in the Tools menu, so the menu stays with no optional tool.
TEST_F(ExplorerCommands, TheToolsMenuStaysWithoutAnyOptionalTool)
{
    // Default settings have no optional tool, and no project is opened, so what is still visible
    // and enabled depends on neither.
    App().settings = {};
    ShowProjectExplorer();
    RefreshExplorerCommands();
    const frmWpjProjectManager &explorer = *TheProjectExplorer();
    EXPECT_TRUE(explorer.mnuTools->menuAction()->isVisible());
    EXPECT_TRUE(explorer.mnuToolsItem[2]->isVisible());
    EXPECT_TRUE(explorer.mnuToolsItem[2]->isEnabled());
}

} // namespace tav::test
