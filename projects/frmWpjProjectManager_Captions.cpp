/*
 * Puts the texts of the current language on the explorer window and switches its commands on and
 * off. pmTraductMenu walks a table that ties places in the window's action lists to text entries,
 * looks each entry up in the language held by App().gLangue, and then labels the viewer buttons,
 * the column headers and the status panel. Running it again after that language changes relabels
 * the same objects in place, so the menus, toolbars and lists must have been built before.
 * RefreshExplorerCommands works apart from the texts: it gathers the facts about the window once
 * and lets a list of rules decide which commands show or are enabled.
 */
#include "projects/frmWpjProjectManager.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "projects/ExplorerCommandRules.h"
#include "projects/ModProject.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>

namespace tav {

namespace {

// Ties one action to its text entry. The list is named by a pointer to member, so the table can
// stay constant and is applied to whichever window runs pmTraductMenu.
struct ItemCaption
{
    QList<QAction *> frmWpjProjectManager::*items;
    int index;
    // The key for the text look-up, not the words shown.
    const char16_t *entry;
};

// The indexes are positions in the action lists, separators counted, which is why mnuFileItem goes
// from 2 to 4. Inserting an item into a menu shifts the ones after it, and their rows here must
// follow. An entry may serve several places: PjMenuCopy labels both Edit item 3 and item 6 of the
// file pop-up. Viewer buttons 2 to 11 are left out because their tips need a viewer's name filled
// in.
const ItemCaption kItemCaptions[] = {
    {&frmWpjProjectManager::mnuFileItem, 0, u"PjMenuNewProject"},
    {&frmWpjProjectManager::mnuFileItem, 1, u"PjMenuOpenProject"},
    {&frmWpjProjectManager::mnuFileItem, 2, u"PjMenuCloseProject"},
    {&frmWpjProjectManager::mnuFileItem, 4, u"PjMenuConnectFtp"},
    {&frmWpjProjectManager::mnuFileItem, 6, u"PjMenuNewFolder"},
    {&frmWpjProjectManager::mnuFileItem, 7, u"PjMenuRenameFolder"},
    {&frmWpjProjectManager::mnuFileItem, 8, u"PjMenuDeleteFolder"},
    {&frmWpjProjectManager::mnuFileItem, 10, u"PjMenuNewFile"},
    {&frmWpjProjectManager::mnuNewFileItem, 0, u"PjMenuNewDocument"},
    {&frmWpjProjectManager::mnuNewFileItem, 2, u"PjMenuFromTemplate"},
    {&frmWpjProjectManager::mnuNewFileItem, 3, u"PjMenuFromDefinition"},
    {&frmWpjProjectManager::mnuNewFileItem, 5, u"PjMenuImport"},
    {&frmWpjProjectManager::mnuFileItem, 11, u"PjMenuEditFile"},
    {&frmWpjProjectManager::mnuFileItem, 12, u"PjMenuRenameFile"},
    {&frmWpjProjectManager::mnuFileItem, 13, u"PjMenuDeleteFile"},
    {&frmWpjProjectManager::mnuFileItem, 16, u"PjMenuProjectProperties"},
    {&frmWpjProjectManager::mnuFileItem, 19, u"PjMenuExit"},
    {&frmWpjProjectManager::mnuEditItem, 3, u"PjMenuCopy"},
    {&frmWpjProjectManager::mnuEditItem, 4, u"PjMenuPaste"},
    {&frmWpjProjectManager::mnuEditItem, 6, u"PjMenuSelectAll"},
    {&frmWpjProjectManager::mnuViewItem, 0, u"PjMenuToolbar"},
    {&frmWpjProjectManager::mnuViewItem, 1, u"PjMenuStatusBar"},
    {&frmWpjProjectManager::mnuViewItem, 3, u"PjMenuLargeIcons"},
    {&frmWpjProjectManager::mnuViewItem, 4, u"PjMenuSmallIcons"},
    {&frmWpjProjectManager::mnuViewItem, 5, u"PjMenuList"},
    {&frmWpjProjectManager::mnuViewItem, 6, u"PjMenuDetails"},
    {&frmWpjProjectManager::mnuViewItem, 8, u"PjMenuRefresh"},
    {&frmWpjProjectManager::mnuToolsItem, 2, u"PjMenuProjectsManager"},
    {&frmWpjProjectManager::mnuToolsItem, 3, u"PjMenuChannelWizard"},
    {&frmWpjProjectManager::mnuToolsItem, 4, u"PjMenuConverter"},
    {&frmWpjProjectManager::mnuToolsItem, 5, u"PjMenuLinksValidator"},
    {&frmWpjProjectManager::mnuHelpItem, 0, u"PjMenuHelpContents"},
    {&frmWpjProjectManager::mnuHelpItem, 1, u"PjMenuHelpIndex"},
    {&frmWpjProjectManager::mnuHelpItem, 3, u"PjMenuAbout"},
    {&frmWpjProjectManager::mnuProjectFileItem, 0, u"PjPopupEdit"},
    {&frmWpjProjectManager::mnuProjectFileItem, 1, u"PjPopupRename"},
    {&frmWpjProjectManager::mnuProjectFileItem, 2, u"PjPopupDelete"},
    {&frmWpjProjectManager::mnuProjectFileItem, 6, u"PjMenuCopy"},
    {&frmWpjProjectManager::mnuProjectFileItem, 7, u"PjMenuPaste"},
    {&frmWpjProjectManager::mnuFolderItem, 0, u"PjMenuNewFolder"},
    {&frmWpjProjectManager::mnuFolderItem, 1, u"PjMenuRenameFolder"},
    {&frmWpjProjectManager::mnuFolderItem, 2, u"PjMenuDeleteFolder"},
    {&frmWpjProjectManager::mnuFolderItem, 4, u"PjPopupRobots"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 2, u"PjTipNewProject"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 3, u"PjTipOpenProject"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 4, u"PjTipCloseProject"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 6, u"PjTipProjectProperties"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 8, u"PjTipConnectFtp"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 11, u"PjTipCopy"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 12, u"PjTipPaste"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 16, u"PjTipDelete"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 19, u"PjTipLargeIcons"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 20, u"PjTipSmallIcons"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 21, u"PjTipList"},
    {&frmWpjProjectManager::ProjectToolbarButtons, 22, u"PjTipDetails"},
    {&frmWpjProjectManager::ViewersToolbarButtons, 13, u"PjTipRobots"},
    {&frmWpjProjectManager::ViewersToolbarButtons, 14, u"PjTipChannel"},
    {&frmWpjProjectManager::ViewersToolbarButtons, 15, u"PjTipLinksValidator"},
    {&frmWpjProjectManager::ViewersToolbarButtons, 16, u"PjTipConverter"},
};

// The viewer names of viewer buttons 2 to 10, spelled as the tooltips show them.
const char *const kViewerNames[] = {
    "Pax.Html Explorer",   "Netscape Navigator",  "Microsoft Internet Explorer",
    "NSCA Mosaic",         "Oracle PowerBrowser", "Quaterdeck Mosaic",
    "NetManage WebSurfer", "Sun HotJava",         "Cello"};

// Tells where an entry's text belongs: toolbar buttons take it as their tooltip, menu items as
// their text.
bool IsToolbarArray(QList<QAction *> frmWpjProjectManager::*items)
{
    return items == &frmWpjProjectManager::ProjectToolbarButtons ||
           items == &frmWpjProjectManager::ViewersToolbarButtons;
}

} // namespace

void frmWpjProjectManager::pmTraductMenu()
{
    // Reads the language at each call, so nothing of an earlier language is kept between runs.
    auto text = [](QStringView entry) { return Texts().TextIn(entry, App().gLangue); };
    lblContentDirs->setText(text(u"PjAllFolders"));
    // Without an open project the label keeps what it shows. With one but no current node, the
    // folder's name is filled in as empty text.
    if (App().project.gProjectOpen) {
        const QTreeWidgetItem *node = ProjectDirList->currentItem();
        lblContentFiles->setText(text(u"PjFolderContents").arg(node ? node->text(0) : QString()) +
                                 u' ');
    }
    const std::pair<QMenu *, const char16_t *> titles[] = {{mnuFile, u"PjMenuFile"},
                                                           {mnuEdit, u"PjMenuEdit"},
                                                           {mnuView, u"PjMenuView"},
                                                           {mnuTools, u"PjMenuTools"},
                                                           {mnuHelp, u"PjMenuHelp"}};
    for (const auto &[menu, entry] : titles)
        menu->setTitle(text(entry));
    for (const ItemCaption &caption : kItemCaptions) {
        // value() gives a null pointer for an index beyond the list, so a row without an action is
        // passed over.
        QAction *action = (this->*caption.items).value(caption.index);
        if (!action)
            continue;
        if (IsToolbarArray(caption.items))
            action->setToolTip(text(caption.entry));
        else
            action->setText(text(caption.entry));
    }
    // These buttons are indexed directly, without the null test used above, so the viewers toolbar
    // must be complete by now, up to button 11. Names start at 0 and buttons at 2: button 2 takes
    // kViewerNames[0], button 10 takes kViewerNames[8].
    for (int button = 2; button <= 10; ++button)
        ViewersToolbarButtons[button]->setToolTip(
            Texts()
                .TextIn(u"PjTipViewer", App().gLangue)
                .arg(QString::fromLatin1(kViewerNames[button - 2])));
    const GeneralSettings &settings = App().settings;
    // Button 11 carries the name of the user's own viewer once one is set, and a general tip until
    // then.
    ViewersToolbarButtons[11]->setToolTip(
        settings.gViewerOther.isEmpty() ? text(u"PjTipOtherViewer")
                                        : text(u"PjTipViewer").arg(settings.gViewerOtherName));
    // Must come after all the tooltips are set, since each button's text is copied from its
    // tooltip. Run earlier, the texts would still be those of the previous language.
    for (QAction *button : ProjectToolbarButtons + ViewersToolbarButtons) {
        if (button && !button->isSeparator())
            button->setText(button->toolTip());
    }
    // The labels must stand in the order of the Column enum, because the rows are filled by those
    // numbers. The size header joins two entries, the title and its unit.
    ProjectFilesList->setHeaderLabels({text(u"PjColumnFileName"), text(u"PjColumnType"),
                                       text(u"PjColumnContentType"),
                                       text(u"PjColumnSize") + text(u"PjColumnSizeUnit"),
                                       text(u"PjColumnCreated"), text(u"PjColumnModified")});
    StatusPanel->setText(text(u"PjStatusText").arg(Texts().BuildVersion()));
}

void RefreshExplorerCommands()
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (!explorer)
        return;
    // Taken once before the loop, so that every rule judges the same state of the window.
    const ExplorerCommandFacts facts = ExplorerCommandFactsOf(*explorer);
    for (const ExplorerCommandRule &rule : ExplorerCommandRules()) {
        QAction *item = ExplorerCommand(*explorer, rule.group, rule.index);
        // A rule may give no answer; its command then keeps the state it has, which is different
        // from being switched off.
        const std::optional<bool> state = rule.state(facts);
        if (!item || !state)
            continue;
        // One rule governs either visibility or the enabled state, so a command that needs both
        // takes two rules.
        if (rule.visible)
            item->setVisible(*state);
        else
            item->setEnabled(*state);
    }
}

} // namespace tav
