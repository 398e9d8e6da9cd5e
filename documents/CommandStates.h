#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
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
    void show(const char *array, int index, bool visible);
    void enable(const QString &array, int index, bool enabled);
    void show(const QString &array, int index, bool visible);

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
    bool undoAvailable = false;
    bool repeatAvailable = false;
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
    QStringList toolsPresent; // the program's tools that are there (ProgramTools.h)
};

// What a command needs to be enabled, one bit per condition; a command is enabled when all of
// its bits hold. Each pass evaluates its own bits, and governs an item only when the item has
// some of them; a click on a command that refuses evaluates the bits it tests, of both passes.
enum Need : quint32 {
    // the document-count pass
    NeedDocument = 1u << 0,      // "document": one or more documents open
    NeedTwoDocuments = 1u << 1,  // "documents": two or more
    NeedNoProject = 1u << 2,     // "no-project"
    NeedTwoInProject = 1u << 3,  // "two-in-project": two or more while a project is open
    NeedOneInProject = 1u << 4,  // "one-in-project": one or more while a project is open
    NeedOnlyInProject = 1u << 5, // "only-in-project": the pass leaves the item alone otherwise
    NeedMathMenu = 1u << 6,      // "math-menu": the setting shows the Math menu
    NeedWizardsMenu = 1u << 7,   // "wizards-menu": the setting shows the Wizards menu
    // the active-document pass
    NeedWritable = 1u << 8,        // "writable": the document is not read-only
    NeedText = 1u << 9,            // "text": its text is not empty
    NeedEmptyInProject = 1u << 10, // "empty-in-project": its text is empty while a project is open
    NeedSelection = 1u << 11,      // "selection"
    NeedModified = 1u << 12,       // "modified"
    NeedUnmodified = 1u << 13,     // "unmodified"
    NeedClipboardText = 1u << 14,  // "clipboard": the clipboard holds text
    NeedReadyToView = 1u << 15,    // "ready": previewable, no template, unmodified, not empty
    NeedWebBrowser = 1u << 16,     // "browser": the built-in viewer exists
    NeedFtpSite = 1u << 17,        // "ftp": a default FTP site is set
    NeedOutsideProject = 1u << 18, // "outside-project": no project is open
    NeedViewerNetscape = 1u << 19, // "viewer-netscape" ... "viewer-other": the viewer is
                                   // configured, one bit per viewer in the order of Viewer
    // only a click tests these
    NeedUndo = 1u << 28,          // "undo": the document can undo
    NeedRepeat = 1u << 29,        // "repeat": the document can repeat its last command
    NeedNotAloneEmpty = 1u << 30, // "not-alone-empty": not the one open document with no text
};
inline constexpr quint32 NeedViewer(int viewer)
{
    return quint32(NeedViewerNetscape) << viewer;
}
inline constexpr quint32 DocumentCountNeeds = 0xffu;
inline constexpr quint32 ActiveDocumentNeeds = 0x0fffff00u;
inline constexpr quint32 ClickOnlyNeeds = NeedUndo | NeedRepeat | NeedNotAloneEmpty;

// The bits named by words separated by blanks ("document writable"); "-" or nothing is none.
// Nothing when a word names no bit.
std::optional<quint32> ParseNeeds(QStringView words);
// The words of the bits, in the order of their bits.
QString NeedsText(quint32 needs);

// Whether every bit of needs holds. The click of a command tests them all at once.
bool CountNeedsMet(quint32 needs, const DocumentCountInputs &in);
bool DocumentNeedsMet(quint32 needs, const CommandStateInputs &in);
bool NeedsMet(quint32 needs, const DocumentCountInputs &counts, const CommandStateInputs &in);

// A command as the passes see it: its item, what it needs to be enabled and what it needs to be
// shown (none: the passes leave its visibility alone). A top-level menu has the index MenuItself.
struct StateRow
{
    QString array;
    int index = 0;
    quint32 needs = 0;
    quint32 shows = 0;
    QString tool; // the program's tool the command opens: disabled while it is not there
};

// A document can be shown in a viewer: it has a file ("WebPage<n>" names none) whose
// extension (any case) is a page's, or a server page's while the open project previews through
// its test server.
bool IsPreviewable(const QString &completePath, bool projectOpen, const QString &projectServerTest,
                   int projectUseServerTest);

// The decisions: each row's state from its bits. With no document open the active-document
// pass gives no state at all.
CommandStates ComputeCommandStates(const CommandStateInputs &in, const QList<StateRow> &rows);
CommandStates ComputeDocumentCountStates(const DocumentCountInputs &in,
                                         const QList<StateRow> &rows);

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
// Makes UpdateCommandStates and UpdateDocumentCountStates run the two passes over these rows.
void InstallCommandStates(QList<StateRow> rows);
const QList<StateRow> &InstalledStateRows();

// Empties a viewer value that names no existing program file, by itself or as its command's
// first word; an empty value stays as it is.
void ClearMissingPath(QString &path);

// Forgets the viewers whose program file is gone, then shows the other viewer's command (its
// name as caption) or hides it, and gives the other-viewer buttons of the main window and of
// the loaded project explorer their tooltip.
void RefreshViewerCommands(const ControlArrayMap &arrays);

} // namespace tav
