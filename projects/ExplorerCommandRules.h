#pragma once

#include <optional>
#include <span>

class QAction;

namespace tav {

class frmWpjProjectManager;

// What the explorer's command states are decided from, read once per refresh.
struct ExplorerCommandFacts
{
    bool projectOpen = false;
    bool ftpAddress = false; // the open project has an FTP address
    bool httpRoot = false;   // the open project has an HTTP root
    bool documentOpen = false;
    bool clipboard = false; // the explorer holds copied files
    bool listHasRows = false;
    // A project is open and the selected folder is not the root; none while the tree has
    // folders but none is selected.
    std::optional<bool> folderRule;
    bool fileSelected = false;
    bool editableFileSelected = false;
    bool templatesFolder = false;   // gTemplates is set
    bool definitionsFolder = false; // gDatabaseDefinition is set
    // The database tools provided the table-page builder that new pages from definitions need.
    bool definitionBuilder = false;
    bool hasSiteManager = false, hasSpider = false, hasActiveChannel = false,
         hasFilesConverter = false, hasLinksValidator = false, hasWebBrowser = false;
};

enum class ExplorerCommandGroup {
    File,           // the File menu's items
    NewFile,        // the New File submenu's items
    Edit,           // the Edit menu's items
    View,           // the View menu's items
    Tools,          // the Tools menu's items
    Folder,         // the folder tree's pop-up
    ProjectFile,    // the file list's pop-up
    ProjectToolbar, // buttons from 1
    ViewersToolbar, // buttons from 1
};

struct ExplorerCommandRule
{
    ExplorerCommandGroup group;
    int index;
    bool visible; // the rule sets Visible, else Enabled
    // The state, or none when the rule does not apply and the item keeps its state.
    std::optional<bool> (*state)(const ExplorerCommandFacts &);
};

// Every rule, each evaluated on its own at each refresh.
std::span<const ExplorerCommandRule> ExplorerCommandRules();
// The facts of the explorer window as it stands.
ExplorerCommandFacts ExplorerCommandFactsOf(const frmWpjProjectManager &explorer);
// The item or button a rule names.
QAction *ExplorerCommand(const frmWpjProjectManager &explorer, ExplorerCommandGroup group,
                         int index);

} // namespace tav
