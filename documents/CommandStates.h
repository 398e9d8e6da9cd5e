#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

class QAction;

namespace tav {

class EditorWindow;

// The enabled and visible states of the main window's commands, worked out in two passes: one
// from the number of open documents and the project mode, one from the active document. Each
// pass is a pure decision over plain inputs, then one pass over the menus and toolbars.

enum class StateProperty { Enabled, Visible };

// One state a pass gives one item. Items are named by their control array and index; toolbar
// buttons by the toolbar's name and their number from 1; a top-level menu by its own name with
// the index MenuItself.
struct ItemState
{
    QString array;
    int index = 0;
    StateProperty property = StateProperty::Enabled;
    bool value = false;
};

inline constexpr int MenuItself = -1;

struct CommandStates
{
    QList<ItemState> items; // in the order the pass sets them

    void enable(const char *array, int index, bool enabled);
    void enable(const char *array, std::initializer_list<int> indexes, bool enabled);
    void enableRange(const char *array, int first, int last, bool enabled);
    void show(const char *array, int index, bool visible);

    // The last value the pass gives the item's property; nothing when the pass leaves it alone.
    std::optional<bool> Enabled(QStringView array, int index) const;
    std::optional<bool> Visible(QStringView array, int index) const;
};

// The viewers, in the order of their View menu items 2 to 10.
enum Viewer : int {
    ViewerNetscape,
    ViewerMicrosoft,
    ViewerNCSA,
    ViewerOracle,
    ViewerQuaterdeck,
    ViewerNetManage,
    ViewerSun,
    ViewerCello,
    ViewerOther,
    ViewerCount
};

// What the active-document pass reads.
struct CommandStateInputs
{
    int docCount = 0;
    bool hasActiveDocument = false; // the active window is a document window
    QString completePath;           // "WebPage<n>" while untitled
    bool changed = false;
    bool isTemplate = false;
    bool locked = false;    // read-only document
    bool empty = true;      // its text is empty
    bool selection = false; // some text is selected
    bool clipboardHasText = false;
    bool projectOpen = false;
    QString projectServerTest;
    int projectUseServerTest = 0;
    bool hasWebBrowser = false;
    QString ftpUrl; // the default FTP site
    std::array<bool, ViewerCount> viewerConfigured{};
};

// What the document-count pass reads.
struct DocumentCountInputs
{
    int docCount = 0;
    bool projectOpen = false;
    bool showMathMenu = false;
    bool showWizardsMenu = false;
    bool projectExplorerOpen = false;
    QString projectName;
    bool hasLinksValidator = false;
    bool hasFilesConverter = false;
};

// A document can be shown in a viewer: it has a file ("WebPage<n>" names none) whose
// extension (any case) is a page's, or a server page's while the open project previews through
// its test server.
bool IsPreviewable(const QString &completePath, bool projectOpen, const QString &projectServerTest,
                   int projectUseServerTest);

// The decisions. With no document open the active-document pass gives no state at all.
CommandStates ComputeCommandStates(const CommandStateInputs &in);
CommandStates ComputeDocumentCountStates(const DocumentCountInputs &in);

// The inputs as the program holds them now (shared values, the active document, the clipboard).
CommandStateInputs CurrentCommandStateInputs();
DocumentCountInputs CurrentDocumentCountInputs();

// An action that has no command yet keeps its disabled state whatever the passes decide, so
// that no live-looking item does nothing. The main window marks such actions with this property.
inline constexpr char NoCommandProperty[] = "tavNoCommand";

// The project explorer, while it is loaded, lists its viewers toolbar (buttons from 1) among
// the main window's control arrays under this name.
inline constexpr char16_t ExplorerViewersArray[] = u"ExplorerViewersToolbar";

using ControlArrayMap = QHash<QString, QList<QAction *>>;
// Finds a top-level menu's own action by the menu's name; null when there is none.
using MenuActionLookup = std::function<QAction *(const QString &menuName)>;

// Gives every item its state, in order. Items that cannot be found are skipped; returns how
// many were.
int ApplyCommandStates(const CommandStates &states, const ControlArrayMap &arrays,
                       const MenuActionLookup &menus = {});

// The two passes on the running main window (nothing without one). The document-count pass
// runs first where both run, so that the active document's rules refine it.
void RunCommandStatesPass();
void RunDocumentCountStatesPass();
// Makes UpdateCommandStates and UpdateDocumentCountStates run the two passes.
void InstallCommandStates();

// Empties a path that names no existing file; an empty path stays as it is.
void ClearMissingPath(QString &path);

// Forgets the viewers whose program file is gone, then shows the other viewer's command (its
// name as caption) or hides it, and gives the other-viewer buttons of the main window and of
// the loaded project explorer their tooltip.
void RefreshViewerCommands(const ControlArrayMap &arrays);

} // namespace tav
