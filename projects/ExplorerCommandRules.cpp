/*
 * Works out which of the explorer's menu items and toolbar buttons are shown or enabled.
 * ExplorerCommandFactsOf condenses the application's state and the explorer window into one set of
 * facts, and each row of kRules pairs a command with a function that turns those facts into a
 * state. The rule functions look at nothing but the facts, so all rules of one refresh can be
 * judged from the same snapshot. ExplorerCommand then finds the action a rule's group and index
 * stand for.
 */
#include "projects/ExplorerCommandRules.h"

#include "core/AppState.h"
#include "core/DefinitionPages.h"
#include "core/frmTavSettings.h"
#include "projects/frmWpjProjectManager.h"

#include <QTreeWidget>

namespace tav {

namespace {

using Facts = ExplorerCommandFacts;
using G = ExplorerCommandGroup;

// Names for the table's third column, which fills the rule's visible member. kEnabled is false
// because the rule then sets Enabled instead of Visible; it does not mean that the item is
// disabled.
constexpr bool kVisible = true, kEnabled = false;

// For commands that are available just while no project is open, the opposite of ProjectOpen.
std::optional<bool> NoProject(const Facts &f)
{
    return !f.projectOpen;
}
std::optional<bool> ProjectOpen(const Facts &f)
{
    return f.projectOpen;
}
std::optional<bool> SiteManager(const Facts &f)
{
    return f.hasSiteManager;
}
// The address fact is read whether or not a project is open, so the rule has to test both.
std::optional<bool> ProjectFtpAddress(const Facts &f)
{
    return f.projectOpen && f.ftpAddress;
}
std::optional<bool> Spider(const Facts &f)
{
    return f.hasSpider;
}
std::optional<bool> ActiveChannel(const Facts &f)
{
    return f.hasActiveChannel;
}
std::optional<bool> FilesConverter(const Facts &f)
{
    return f.hasFilesConverter;
}
std::optional<bool> LinksValidator(const Facts &f)
{
    return f.hasLinksValidator;
}
std::optional<bool> WebBrowser(const Facts &f)
{
    return f.hasWebBrowser;
}
std::optional<bool> FileSelected(const Facts &f)
{
    return f.fileSelected;
}
std::optional<bool> EditableFileSelected(const Facts &f)
{
    return f.editableFileSelected;
}
// The clipboard here is the explorer's own list of copied paths, filled by pmCopy, not the
// desktop's clipboard.
std::optional<bool> CanPaste(const Facts &f)
{
    return f.projectOpen && f.clipboard;
}
std::optional<bool> ListHasRows(const Facts &f)
{
    return f.listHasRows;
}
// The one rule that can give no value: it passes on the empty state, and the item then keeps the
// state it had.
std::optional<bool> FolderRule(const Facts &f)
{
    return f.folderRule;
}
std::optional<bool> TemplatesFolder(const Facts &f)
{
    return f.templatesFolder;
}
// Without the database tools' page builder there is nothing to make the page with, so the item
// stays disabled whatever the definitions folder.
std::optional<bool> DefinitionPages(const Facts &f)
{
    return f.definitionsFolder && f.definitionBuilder;
}
// Shared by the built-in and the external viewers, so that both accept the same selections: a
// viewable page or a viewable image.
bool Viewable(const Facts &f)
{
    return f.viewablePageSelected || f.viewableImageSelected;
}
std::optional<bool> BuiltInViewer(const Facts &f)
{
    return f.hasWebBrowser && Viewable(f);
}
// Viewer is the zero-based place in viewerSet. The table holds plain function pointers that take
// the facts alone, so the place has to be a template argument. Toolbar button 3 uses place 0, so
// button 5 uses ExternalViewer<2> and button 11 uses ExternalViewer<8>; PreviewSelectedFile
// subtracts the same 3 from the button.
template <int Viewer> std::optional<bool> ExternalViewer(const Facts &f)
{
    return f.viewerSet[Viewer] && Viewable(f);
}
std::optional<bool> ProjectWithHttpRoot(const Facts &f)
{
    return f.projectOpen && f.httpRoot;
}
// A single open document is enough to disable the command, whichever project or folder it comes
// from.
std::optional<bool> ProjectWithoutDocument(const Facts &f)
{
    return f.projectOpen && !f.documentOpen;
}
// True as soon as one of the four optional tools is present. Its button 17 comes after the buttons
// 13 to 16 of these tools and is hidden when none of them is shown.
std::optional<bool> AnyTool(const Facts &f)
{
    return f.hasSpider || f.hasActiveChannel || f.hasLinksValidator || f.hasFilesConverter;
}

// The Tools menu itself has no rule: it holds the projects manager, so it stays shown whatever
// optional tools are present.
const ExplorerCommandRule kRules[] = {
    {G::File, 0, kEnabled, NoProject},
    {G::File, 1, kEnabled, NoProject},
    {G::File, 2, kEnabled, ProjectOpen},
    {G::File, 4, kVisible, SiteManager},
    {G::File, 4, kEnabled, ProjectFtpAddress},
    {G::File, 5, kVisible, SiteManager},
    {G::File, 6, kEnabled, ProjectOpen},
    {G::File, 7, kEnabled, FolderRule},
    {G::File, 8, kEnabled, FolderRule},
    {G::File, 10, kEnabled, ProjectOpen},
    {G::File, 11, kEnabled, EditableFileSelected},
    {G::File, 12, kEnabled, FileSelected},
    {G::File, 13, kEnabled, FileSelected},
    {G::File, 16, kEnabled, ProjectOpen},
    {G::NewFile, 2, kEnabled, TemplatesFolder},
    {G::NewFile, 3, kEnabled, DefinitionPages},
    {G::NewFile, 5, kEnabled, ProjectOpen},
    {G::Edit, 3, kEnabled, FileSelected},
    {G::Edit, 4, kEnabled, CanPaste},
    {G::Edit, 6, kEnabled, ListHasRows},
    {G::View, 8, kEnabled, ProjectOpen},
    {G::Tools, 2, kEnabled, NoProject},
    {G::Tools, 3, kVisible, ActiveChannel},
    {G::Tools, 4, kVisible, FilesConverter},
    {G::Tools, 5, kVisible, LinksValidator},
    {G::Tools, 3, kEnabled, ProjectWithHttpRoot},
    {G::Tools, 4, kEnabled, ProjectWithoutDocument},
    {G::Tools, 5, kEnabled, ProjectWithoutDocument},
    {G::Folder, 0, kEnabled, ProjectOpen},
    {G::Folder, 1, kEnabled, FolderRule},
    {G::Folder, 2, kEnabled, FolderRule},
    {G::Folder, 3, kVisible, Spider},
    {G::Folder, 4, kVisible, Spider},
    {G::Folder, 4, kEnabled, ProjectOpen},
    {G::ProjectFile, 0, kEnabled, EditableFileSelected},
    {G::ProjectFile, 1, kEnabled, FileSelected},
    {G::ProjectFile, 2, kEnabled, FileSelected},
    {G::ProjectFile, 6, kEnabled, FileSelected},
    {G::ProjectFile, 7, kEnabled, CanPaste},
    {G::ProjectToolbar, 2, kEnabled, NoProject},
    {G::ProjectToolbar, 3, kEnabled, NoProject},
    {G::ProjectToolbar, 4, kEnabled, ProjectOpen},
    {G::ProjectToolbar, 6, kEnabled, ProjectOpen},
    {G::ProjectToolbar, 8, kVisible, SiteManager},
    {G::ProjectToolbar, 8, kEnabled, ProjectFtpAddress},
    {G::ProjectToolbar, 11, kEnabled, FileSelected},
    {G::ProjectToolbar, 12, kEnabled, CanPaste},
    {G::ProjectToolbar, 16, kEnabled, FileSelected},
    {G::ProjectToolbar, 9, kVisible, SiteManager},
    {G::ViewersToolbar, 2, kVisible, WebBrowser},
    {G::ViewersToolbar, 2, kEnabled, BuiltInViewer},
    {G::ViewersToolbar, 3, kEnabled, ExternalViewer<0>},
    {G::ViewersToolbar, 4, kEnabled, ExternalViewer<1>},
    {G::ViewersToolbar, 5, kEnabled, ExternalViewer<2>},
    {G::ViewersToolbar, 6, kEnabled, ExternalViewer<3>},
    {G::ViewersToolbar, 7, kEnabled, ExternalViewer<4>},
    {G::ViewersToolbar, 8, kEnabled, ExternalViewer<5>},
    {G::ViewersToolbar, 9, kEnabled, ExternalViewer<6>},
    {G::ViewersToolbar, 10, kEnabled, ExternalViewer<7>},
    {G::ViewersToolbar, 11, kEnabled, ExternalViewer<8>},
    {G::ViewersToolbar, 13, kVisible, Spider},
    {G::ViewersToolbar, 14, kVisible, ActiveChannel},
    {G::ViewersToolbar, 15, kVisible, LinksValidator},
    {G::ViewersToolbar, 16, kVisible, FilesConverter},
    {G::ViewersToolbar, 17, kVisible, AnyTool},
    {G::ViewersToolbar, 13, kEnabled, ProjectOpen},
    {G::ViewersToolbar, 14, kEnabled, ProjectWithHttpRoot},
    {G::ViewersToolbar, 15, kEnabled, ProjectWithoutDocument},
    {G::ViewersToolbar, 16, kEnabled, ProjectWithoutDocument},
};

} // namespace

// The span refers to a static array, so it stays valid while the program runs. A command may have
// two rows, one for each property: item 4 of the File group is shown when there is a site manager,
// and enabled when a project with an FTP address is open.
std::span<const ExplorerCommandRule> ExplorerCommandRules()
{
    return kRules;
}

ExplorerCommandFacts ExplorerCommandFactsOf(const frmWpjProjectManager &explorer)
{
    const CurrentProject &c = App().project;
    const GeneralSettings &s = App().settings;
    Facts f;
    // A project counts as open when it has a name; no other field is asked.
    f.projectOpen = !c.gProjectName.isEmpty();
    f.ftpAddress = !c.gProjectFtpAddress.isEmpty();
    f.httpRoot = !c.gProjectHttpRoot.isEmpty();
    f.documentOpen = App().gDocCount != 0;
    f.clipboard = !explorer.xClipboard.isEmpty();
    f.listHasRows = explorer.ProjectFilesList->topLevelItemCount() > 0;
    const QTreeWidget &tree = *explorer.ProjectDirList;
    if (tree.topLevelItemCount() == 0) {
        // Three outcomes are possible once the tree has folders. With a project open, a selected
        // root gives false and a selected subfolder gives true, while no selection leaves
        // folderRule empty. An empty tree has no root to protect, so the open project alone
        // decides.
        f.folderRule = f.projectOpen;
    } else {
        const QList<QTreeWidgetItem *> selected = tree.selectedItems();
        if (!selected.isEmpty())
            f.folderRule = f.projectOpen && selected.first() != tree.topLevelItem(0);
    }
    f.fileSelected = c.gFileSelected;
    f.editableFileSelected = c.gEditableFileSelected;
    f.templatesFolder = !s.gTemplates.isEmpty();
    f.definitionsFolder = !s.gDatabaseDefinition.isEmpty();
    // Only the presence of a builder counts here.
    f.definitionBuilder = bool(TheDefinitionPageBuilder());
    f.viewablePageSelected = c.gViewablePageSelected;
    f.viewableImageSelected = c.gViewableImageSelected;
    // The order of this list fixes the meaning of each place in viewerSet, and with it the numbers
    // given to ExternalViewer. viewerSet must have room for as many entries as the list returns.
    const QList<QString *> viewers = frmTavSettings::ViewerValues();
    for (qsizetype viewer = 0; viewer < viewers.size(); ++viewer)
        f.viewerSet.at(std::size_t(viewer)) = !viewers[viewer]->isEmpty();
    f.hasSiteManager = s.gHasSiteManager;
    f.hasSpider = s.gHasSpider;
    f.hasActiveChannel = s.gHasActiveChannel;
    f.hasFilesConverter = s.gHasFilesConverter;
    f.hasLinksValidator = s.gHasLinksValidator;
    f.hasWebBrowser = s.gHasWebBrowser;
    return f;
}

// Translates a rule's group and index into the action of the window. The index is the position in
// the group's list, and the result is null when the list has no such position, so callers must
// test it.
QAction *ExplorerCommand(const frmWpjProjectManager &explorer, ExplorerCommandGroup group,
                         int index)
{
    const QList<QAction *> *items = nullptr;
    // Each group has its case. A group added to the enum needs one here as well, because items
    // would otherwise stay null and be dereferenced below.
    switch (group) {
    case G::File:
        items = &explorer.mnuFileItem;
        break;
    case G::NewFile:
        items = &explorer.mnuNewFileItem;
        break;
    case G::Edit:
        items = &explorer.mnuEditItem;
        break;
    case G::View:
        items = &explorer.mnuViewItem;
        break;
    case G::Tools:
        items = &explorer.mnuToolsItem;
        break;
    case G::Folder:
        items = &explorer.mnuFolderItem;
        break;
    case G::ProjectFile:
        items = &explorer.mnuProjectFileItem;
        break;
    case G::ProjectToolbar:
        items = &explorer.ProjectToolbarButtons;
        break;
    case G::ViewersToolbar:
        items = &explorer.ViewersToolbarButtons;
        break;
    }
    return index >= 0 && index < items->size() ? items->at(index) : nullptr;
}

} // namespace tav
