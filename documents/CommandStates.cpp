/*
 * Decides which menu items and toolbar buttons are enabled or visible and sets that on their
 * actions. A pass copies the program's current state into plain inputs, tests the need bits of the
 * installed rows against them and collects an ordered list of states, which ApplyCommandStates
 * then carries out. The rows sit in one shared store, so InstallCommandStates has to be called
 * before the passes have any rows to work on. The last part empties viewer paths whose program is
 * gone and brings the other viewer's menu item and tooltips into line.
 */
#include "documents/CommandStates.h"

#include "documents/ViewerProgram.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/MenuCaptions.h"
#include "core/ProgramTools.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace tav {

// ---- The states list --------------------------------------------------------------------------

void CommandStates::enable(const char *array, int index, bool enabled)
{
    // Entries are appended and not merged: a second call for the same item adds a later entry,
    // which wins when the list is applied or queried.
    items.append({QString::fromLatin1(array), index, StateProperty::Enabled, enabled});
}

void CommandStates::enable(const QString &array, int index, bool enabled)
{
    items.append({array, index, StateProperty::Enabled, enabled});
}

void CommandStates::show(const QString &array, int index, bool visible)
{
    items.append({array, index, StateProperty::Visible, visible});
}

void CommandStates::show(const char *array, int index, bool visible)
{
    items.append({QString::fromLatin1(array), index, StateProperty::Visible, visible});
}

// Reads the list to its end instead of stopping at the first hit, because ApplyCommandStates sets
// the entries in order and the last one is what the action keeps.
static std::optional<bool> LastValue(const QList<ItemState> &items, QStringView array, int index,
                                     StateProperty property)
{
    std::optional<bool> value;
    for (const ItemState &item : items) {
        if (item.property == property && item.index == index && item.array == array)
            value = item.value;
    }
    return value;
}

std::optional<bool> CommandStates::Enabled(QStringView array, int index) const
{
    return LastValue(items, array, index, StateProperty::Enabled);
}

std::optional<bool> CommandStates::Visible(QStringView array, int index) const
{
    return LastValue(items, array, index, StateProperty::Visible);
}

// ---- Previews ---------------------------------------------------------------------------------

static QString LowerExtension(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts a hidden file's name, not an extension: ".htm" gives nothing,
    // while "site/Page.HTM" gives ".htm".
    return dot <= 0 ? QString() : name.mid(dot).toLower();
}

bool IsPreviewable(const QString &completePath, bool projectOpen, const QString &projectServerTest,
                   int projectUseServerTest)
{
    // an untitled document has no file to show
    if (completePath.left(7) == u"WebPage")
        return false;
    static const QStringList pages = {QStringLiteral(".htm"), QStringLiteral(".html"),
                                      QStringLiteral(".ht3")};
    static const QStringList serverPages = {
        QStringLiteral(".asp"),   QStringLiteral(".shtm"), QStringLiteral(".stm"),
        QStringLiteral(".shtml"), QStringLiteral(".sht"),  QStringLiteral(".sht3"),
        QStringLiteral(".cfm"),   QStringLiteral(".cfml"), QStringLiteral(".hts")};
    // The extension is already in lower case and keeps its dot, so new entries in the two lists
    // must be written the same way.
    const QString extension = LowerExtension(completePath);
    if (pages.contains(extension))
        return true;
    // a server page is shown only through the project's test server
    if (serverPages.contains(extension))
        return projectOpen && !projectServerTest.isEmpty() && projectUseServerTest == 1;
    return false;
}

// ---- What a command needs ------------------------------------------------------------------

namespace {

struct NeedName
{
    const char *word;
    quint32 bit;
};

// One table serves both directions, ParseNeeds from word to bit and NeedsText from bit to word.
// Its rows stand in ascending bit order because NeedsText writes the words in table order.
const NeedName kNeedNames[] = {
    {"document", NeedDocument},
    {"documents", NeedTwoDocuments},
    {"no-project", NeedNoProject},
    {"two-in-project", NeedTwoInProject},
    {"one-in-project", NeedOneInProject},
    {"only-in-project", NeedOnlyInProject},
    {"math-menu", NeedMathMenu},
    {"wizards-menu", NeedWizardsMenu},
    {"writable", NeedWritable},
    {"text", NeedText},
    {"empty-in-project", NeedEmptyInProject},
    {"selection", NeedSelection},
    {"modified", NeedModified},
    {"unmodified", NeedUnmodified},
    {"clipboard", NeedClipboardText},
    {"ready", NeedReadyToView},
    {"browser", NeedWebBrowser},
    {"ftp", NeedFtpSite},
    {"outside-project", NeedOutsideProject},
    {"viewer-netscape", NeedViewer(ViewerNetscape)},
    {"viewer-microsoft", NeedViewer(ViewerMicrosoft)},
    {"viewer-ncsa", NeedViewer(ViewerNCSA)},
    {"viewer-oracle", NeedViewer(ViewerOracle)},
    {"viewer-quaterdeck", NeedViewer(ViewerQuaterdeck)},
    {"viewer-netmanage", NeedViewer(ViewerNetManage)},
    {"viewer-sun", NeedViewer(ViewerSun)},
    {"viewer-cello", NeedViewer(ViewerCello)},
    {"viewer-other", NeedViewer(ViewerOther)},
    {"undo", NeedUndo},
    {"repeat", NeedRepeat},
    {"not-alone-empty", NeedNotAloneEmpty},
};

// Whether one bit holds; a bit of the other pass holds.
bool CountBitHolds(quint32 bit, const DocumentCountInputs &in)
{
    // NeedOnlyInProject has no case here and so counts as met; ComputeDocumentCountStates uses it
    // to decide whether the item is touched at all.
    switch (bit) {
    case NeedDocument:
        return in.docCount > 0;
    case NeedTwoDocuments:
        return in.docCount > 1;
    case NeedNoProject:
        return !in.projectOpen;
    case NeedTwoInProject:
        // Holds at any count without a project; with one open, a single document fails and two
        // pass.
        return !in.projectOpen || in.docCount > 1;
    case NeedOneInProject:
        return !in.projectOpen || in.docCount > 0;
    case NeedMathMenu:
        return in.showMathMenu;
    case NeedWizardsMenu:
        return in.showWizardsMenu;
    default:
        return true;
    }
}

bool DocumentBitHolds(quint32 bit, const CommandStateInputs &in)
{
    switch (bit) {
    case NeedWritable:
        return !in.locked;
    case NeedText:
        return !in.empty;
    case NeedEmptyInProject:
        return !in.projectOpen || in.empty;
    case NeedSelection:
        return in.selection;
    case NeedModified:
        return in.changed;
    case NeedUnmodified:
        return !in.changed;
    case NeedClipboardText:
        return in.clipboardHasText;
    case NeedReadyToView:
        return IsPreviewable(in.completePath, in.projectOpen, in.projectServerTest,
                             in.projectUseServerTest) &&
               !in.isTemplate && !in.changed && !in.empty;
    case NeedWebBrowser:
        return in.hasWebBrowser;
    case NeedFtpSite:
        return !in.ftpUrl.isEmpty();
    case NeedOutsideProject:
        return !in.projectOpen;
    case NeedUndo:
        return in.hasActiveDocument && in.undoAvailable;
    case NeedRepeat:
        return in.hasActiveDocument && in.repeatAvailable;
    case NeedNotAloneEmpty:
        // Fails for a single empty document but holds for an empty one among two. The inputs start
        // with empty set, so one open document without an active document window fails too.
        return !(in.docCount == 1 && in.empty);
    default:
        // The viewer bits follow each other in enum order, from bit 19 for ViewerNetscape to bit
        // 27 for ViewerOther, so shifting finds the viewer. A bit that matches none of them counts
        // as met.
        for (int viewer = 0; viewer < ViewerCount; ++viewer) {
            if (bit == NeedViewer(viewer))
                return in.viewerConfigured[viewer];
        }
        return true;
    }
}

} // namespace

// Joins the bits of the words: "document writable" gives 1 | 256 = 257. An unknown word, or a
// known one in other letter case, rejects the whole text rather than being dropped, and a repeated
// word changes nothing. Zero means no needs and is a valid result, distinct from the empty
// optional.
std::optional<quint32> ParseNeeds(QStringView words)
{
    quint32 needs = 0;
    for (QStringView word : words.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"-")
            continue;
        const auto it =
            std::find_if(std::begin(kNeedNames), std::end(kNeedNames),
                         [word](const NeedName &n) { return word == QLatin1String(n.word); });
        if (it == std::end(kNeedNames))
            return std::nullopt;
        needs |= it->bit;
    }
    return needs;
}

QString NeedsText(quint32 needs)
{
    QStringList words;
    for (const NeedName &n : kNeedNames) {
        if (needs & n.bit)
            words << QLatin1String(n.word);
    }
    return words.join(u' ');
}

bool CountNeedsMet(quint32 needs, const DocumentCountInputs &in)
{
    // Visits bits 1 to 128 and stops at 256, beyond the 0xff mask, so bits of the active-document
    // pass in needs are ignored.
    for (quint32 bit = 1; bit && bit <= DocumentCountNeeds; bit <<= 1) {
        if ((needs & bit) && !CountBitHolds(bit, in))
            return false;
    }
    return true;
}

bool DocumentNeedsMet(quint32 needs, const CommandStateInputs &in)
{
    // Starts at bit 8, just above the document-count bits, and ends when the shift pushes the bit
    // out of the 32-bit value and leaves 0. The click-only bits 28 to 30 are therefore tested as
    // well; ComputeCommandStates masks them out before calling.
    for (quint32 bit = 1u << 8; bit; bit <<= 1) {
        if ((needs & bit) && !DocumentBitHolds(bit, in))
            return false;
    }
    return true;
}

bool NeedsMet(quint32 needs, const DocumentCountInputs &counts, const CommandStateInputs &in)
{
    // Both functions skip the bits that belong to the other, so the full mask can go to each
    // without being split.
    return CountNeedsMet(needs, counts) && DocumentNeedsMet(needs, in);
}

// ---- The active document's pass -----------------------------------------------------------------

CommandStates ComputeCommandStates(const CommandStateInputs &in, const QList<StateRow> &rows)
{
    CommandStates s;
    // An empty list means "change nothing", not "disable everything": what the document-count pass
    // decided stays in force.
    if (in.docCount < 1 || !in.hasActiveDocument)
        return s;
    for (const StateRow &row : rows) {
        // A row without bits of this pass gets no entry and keeps its earlier state. With needs
        // 257 ("document writable") the mask leaves 256, so for a read-only document this pass
        // disables an item that the document-count pass had just enabled.
        if (const quint32 shows = row.shows & ActiveDocumentNeeds)
            s.show(row.array, row.index, DocumentNeedsMet(shows, in));
        if (const quint32 needs = row.needs & ActiveDocumentNeeds)
            s.enable(row.array, row.index, DocumentNeedsMet(needs, in));
    }
    return s;
}

// ---- The document-count pass
// ---------------------------------------------------------------------

CommandStates ComputeDocumentCountStates(const DocumentCountInputs &in, const QList<StateRow> &rows)
{
    CommandStates s;
    for (const StateRow &row : rows) {
        // Visibility is settled before the tool and project checks below, which affect only the
        // enabled state.
        if (const quint32 shows = row.shows & DocumentCountNeeds)
            s.show(row.array, row.index, CountNeedsMet(shows, in));
        const quint32 needs = row.needs & DocumentCountNeeds;
        // a command that opens one of the program's tools waits for the tool
        if (!row.tool.isEmpty()) {
            // Reached even when needs is 0; CountNeedsMet is then true and the tool's presence
            // alone decides. NeedOnlyInProject does not hold such a row back, because the test for
            // it comes after the continue.
            s.enable(row.array, row.index,
                     CountNeedsMet(needs, in) && in.toolsPresent.contains(row.tool));
            continue;
        }
        // some items follow the count only while a project is open
        if (!needs || ((needs & NeedOnlyInProject) && !in.projectOpen))
            continue;
        s.enable(row.array, row.index, CountNeedsMet(needs, in));
    }

    // the project explorer's tools work on the project's files while no document is open
    if (in.projectExplorerOpen) {
        const QString explorer = QString::fromUtf16(ExplorerViewersArray);
        // The two buttons are enabled only for a named project with no document open; opening a
        // first document makes idle false and disables them both at the next pass.
        const bool idle = !in.projectName.isEmpty() && in.docCount == 0;
        // Added after the rows, so these entries override any row that names the same buttons.
        s.items.append({explorer, 15, StateProperty::Enabled, idle && in.hasLinksValidator});
        s.items.append({explorer, 16, StateProperty::Enabled, idle && in.hasFilesConverter});
    }
    return s;
}

// ---- Inputs ---------------------------------------------------------------------------------

CommandStateInputs CurrentCommandStateInputs()
{
    const AppState &app = App();
    CommandStateInputs in;
    in.docCount = app.gDocCount;
    // Without an active document the fields set here keep their defaults, which describe an empty,
    // unchanged, writable document with no selection.
    if (const frmTavDocument *doc = ActiveDocument()) {
        in.hasActiveDocument = true;
        in.completePath = doc->CompletePath;
        in.changed = doc->Changed;
        in.isTemplate = doc->IsTemplate;
        in.locked = doc->Texte->Locked();
        // lengths, not the text: the pass runs after every key
        in.empty = doc->Texte->Length() == 0;
        in.selection = doc->Texte->SelLength() > 0;
        in.undoAvailable = doc->HInitUndo;
        in.repeatAvailable = doc->HInitRedo;
    }
    // The clipboard is asked only when the platform has one; otherwise it counts as holding no
    // text.
    in.clipboardHasText = ThePlatform().clipboard && TheClipboard().HasText();
    in.projectOpen = app.project.gProjectOpen;
    in.projectServerTest = app.project.gProjectServerTest;
    in.projectUseServerTest = app.project.gProjectUseServerTest;
    const GeneralSettings &s = app.settings;
    in.hasWebBrowser = s.gHasWebBrowser;
    in.ftpUrl = s.gFTPUrl;
    // The order must be that of the Viewer enum, since the position here becomes the index that
    // NeedViewer bits are tested against. Swapping two paths would tie one viewer's command to
    // another's setting. A new enum value needs its path here too: the loop below dereferences
    // every slot, and one left out would be null.
    const QString *paths[ViewerCount] = {
        &s.gViewerNetscape, &s.gViewerMicrosoft,  &s.gViewerNCSA,
        &s.gViewerOracle,   &s.gViewerQuaterdeck, &s.gViewerNetManage,
        &s.gViewerSun,      &s.gViewerCello,      &s.gViewerOther};
    for (int viewer = 0; viewer < ViewerCount; ++viewer)
        in.viewerConfigured[viewer] = !paths[viewer]->isEmpty();
    return in;
}

DocumentCountInputs CurrentDocumentCountInputs()
{
    const AppState &app = App();
    DocumentCountInputs in;
    in.docCount = app.gDocCount;
    in.projectOpen = app.project.gProjectOpen;
    in.showMathMenu = app.settings.gShowMathMenu;
    in.showWizardsMenu = app.settings.gShowWizardsMenu;
    in.projectExplorerOpen = app.project.gProjectExplorerOpen;
    in.projectName = app.project.gProjectName;
    in.hasLinksValidator = app.settings.gHasLinksValidator;
    in.hasFilesConverter = app.settings.gHasFilesConverter;
    in.toolsPresent = ProgramToolsPresent();
    return in;
}

// ---- Applying -------------------------------------------------------------------------------

int ApplyCommandStates(const CommandStates &states, const ControlArrayMap &arrays,
                       const MenuActionLookup &menus)
{
    // Counts states rather than items: an action that is not found and has two entries in the list
    // adds two.
    int missing = 0;
    for (const ItemState &item : states.items) {
        QAction *action = nullptr;
        // A top-level menu is not in the control arrays, so it is found by name; without a lookup
        // function it counts as missing.
        if (item.index == MenuItself)
            action = menus ? menus(item.array) : nullptr;
        else
            action = arrays.value(item.array).value(item.index);
        if (!action) {
            ++missing;
            continue;
        }
        if (item.property == StateProperty::Visible)
            action->setVisible(item.value);
        else
            action->setEnabled(item.value && !action->property(NoCommandProperty).toBool());
    }
    return missing;
}

static MenuActionLookup MenusOf(EditorWindow &editor)
{
    // The lookup keeps a bare pointer to the frame, so it must not outlive the window; both passes
    // use it up within one ApplyCommandStates call. Searching direct children only keeps a deeper
    // menu of the same name from being taken for the top-level one.
    QMainWindow *frame = &editor.Frame();
    return [frame](const QString &name) -> QAction * {
        auto *menu = frame->findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
        return menu ? menu->menuAction() : nullptr;
    };
}

void RunCommandStatesPass()
{
    EditorWindow *editor = TheEditor();
    // with no document open the states stay as the document-count pass left them
    if (!editor || App().gDocCount < 1)
        return;
    ApplyCommandStates(ComputeCommandStates(CurrentCommandStateInputs(), InstalledStateRows()),
                       editor->ControlArrays(), MenusOf(*editor));
}

void RunDocumentCountStatesPass()
{
    EditorWindow *editor = TheEditor();
    // Unlike the active-document pass, this one goes on at a count of zero, because that is when
    // commands needing a document have to be disabled.
    if (!editor)
        return;
    ApplyCommandStates(
        ComputeDocumentCountStates(CurrentDocumentCountInputs(), InstalledStateRows()),
        editor->ControlArrays(), MenusOf(*editor));
}

// Built on first use, so it is ready however early it is asked for. InstalledStateRows hands out a
// reference to this same list, whose contents change under the holder when new rows are installed.
static QList<StateRow> &StateRowsStore()
{
    static QList<StateRow> rows;
    return rows;
}

const QList<StateRow> &InstalledStateRows()
{
    return StateRowsStore();
}

void InstallCommandStates(QList<StateRow> rows)
{
    // The rows are stored before the services are pointed at the passes, so a pass started through
    // them finds its rows. A second call replaces the earlier rows.
    StateRowsStore() = std::move(rows);
    Services().UpdateCommandStates = &RunCommandStatesPass;
    Services().UpdateDocumentCountStates = &RunDocumentCountStatesPass;
}

// ---- Viewers --------------------------------------------------------------------------------

void ClearMissingPath(QString &path)
{
    if (!path.isEmpty() && !ViewerProgramExists(path))
        path.clear();
}

// Works on the shared settings themselves, so a path emptied here also reads as not configured in
// CurrentCommandStateInputs. Captions, visibility and tooltips change at once, but the enabled
// states follow only when the next active-document pass runs.
void RefreshViewerCommands(const ControlArrayMap &arrays)
{
    GeneralSettings &s = App().settings;
    // This has to come first: the choice below between showing and hiding the other viewer depends
    // on whether its path survived the check.
    for (QString *path : {&s.gViewerNetscape, &s.gViewerMicrosoft, &s.gViewerNCSA, &s.gViewerOracle,
                          &s.gViewerQuaterdeck, &s.gViewerNetManage, &s.gViewerSun, &s.gViewerCello,
                          &s.gViewerOther})
        ClearMissingPath(*path);

    // Menu items 2 to 10 follow the Viewer enum, so ViewerOther, value 8, is item 10. The item may
    // be absent, hence the null checks; the tooltip is worked out either way.
    QAction *item = arrays.value(QStringLiteral("mnuViewItem")).value(10);
    QString toolTip;
    if (!s.gViewerOther.isEmpty()) {
        if (item) {
            item->setText(MenuItemText(s.gViewerOtherName));
            item->setVisible(true);
        }
        toolTip = Texts().Text(u"ViewerTooltipText", {s.gViewerOtherName});
    } else {
        s.gViewerOther.clear();
        // The name goes with the path, so that no caption of a vanished viewer stays in the
        // settings.
        s.gViewerOtherName.clear();
        if (item) {
            item->setText(QStringLiteral("???"));
            item->setVisible(false);
        }
        toolTip = Texts().Text(u"NoOtherViewerText");
    }
    // The other viewer's button has number 11 in this toolbar and in the project explorer's, one
    // more than its menu item.
    if (QAction *button = arrays.value(QStringLiteral("ViewersToolbar")).value(11))
        button->setToolTip(toolTip);
    if (App().project.gProjectExplorerOpen) {
        const QString explorer = QString::fromUtf16(ExplorerViewersArray);
        if (QAction *button = arrays.value(explorer).value(11))
            button->setToolTip(toolTip);
    }
}

} // namespace tav
