#include "documents/CommandStates.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/MenuCaptions.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tav {

// ---- The states list --------------------------------------------------------------------------

void CommandStates::enable(const char *array, int index, bool enabled)
{
    items.append({QString::fromLatin1(array), index, StateProperty::Enabled, enabled});
}

void CommandStates::enable(const char *array, std::initializer_list<int> indexes, bool enabled)
{
    for (int index : indexes)
        enable(array, index, enabled);
}

void CommandStates::enableRange(const char *array, int first, int last, bool enabled)
{
    for (int index = first; index <= last; ++index)
        enable(array, index, enabled);
}

void CommandStates::show(const char *array, int index, bool visible)
{
    items.append({QString::fromLatin1(array), index, StateProperty::Visible, visible});
}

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
    const QString extension = LowerExtension(completePath);
    if (pages.contains(extension))
        return true;
    // a server page is shown only through the project's test server
    if (serverPages.contains(extension))
        return projectOpen && !projectServerTest.isEmpty() && projectUseServerTest == 1;
    return false;
}

// ---- The active document's pass -----------------------------------------------------------------

CommandStates ComputeCommandStates(const CommandStateInputs &in)
{
    CommandStates s;
    if (in.docCount < 1 || !in.hasActiveDocument)
        return s;

    const bool writable = !in.locked;
    const bool notEmpty = !in.empty;
    const bool selection = in.selection;
    const bool modified = in.changed;
    const bool ready = IsPreviewable(in.completePath, in.projectOpen, in.projectServerTest,
                                     in.projectUseServerTest) &&
                       !in.isTemplate && !modified && notEmpty;

    // File
    s.enable("mnuFichierItem", 2, writable);
    s.enable("mnuFichierItem", 6, modified);
    s.enable("mnuFichierItem", 7, writable);
    s.enable("mnuFichierItem", 11, notEmpty);
    s.enable("mnuSaveAs", 0, !in.projectOpen && writable);
    s.enable("mnuSaveAs", 1, !in.ftpUrl.isEmpty() && !modified && notEmpty);

    // Edit; Copy too is refused on a read-only document
    s.enable("mnuEditionItem", 3, selection && writable);
    s.enable("mnuEditionItem", 4, selection && writable);
    s.enable("mnuEditionItem", 5, in.clipboardHasText && writable);
    s.enable("mnuEditionItem", 6, selection && writable);
    s.enable("mnuEditionItem", 7, notEmpty && writable);
    s.enable("mnuEditionItem", 9, notEmpty && writable);
    s.enable("mnuEditionItem", 11, notEmpty && writable);

    // View: the built-in viewer, then the nine external ones
    s.enable("mnuViewItem", 0, in.hasWebBrowser && ready);
    for (int viewer = ViewerNetscape; viewer < ViewerOther; ++viewer)
        s.enable("mnuViewItem", 2 + viewer, in.viewerConfigured[viewer] && ready);
    s.show("mnuViewItem", 10, in.viewerConfigured[ViewerOther]);
    s.enable("mnuViewItem", 10, in.viewerConfigured[ViewerOther] && ready);

    // Tools and Wizards
    s.enable("mnuToolsItem", 5, notEmpty && writable);
    s.enable("mnuWizards", 10, writable);
    s.enable("mnuWizards", 14, writable);

    // Standard toolbar
    s.enable("StandardToolbar", 3, in.projectOpen ? in.empty : true);
    s.enable("StandardToolbar", 6, writable);
    s.enable("StandardToolbar", 7, modified && writable);
    s.enable("StandardToolbar", 9, notEmpty);
    s.enable("StandardToolbar", {11, 12}, selection && writable);
    s.enable("StandardToolbar", 13, in.clipboardHasText && writable);
    s.enable("StandardToolbar", 14, selection && writable);
    s.enable("StandardToolbar", {19, 20}, notEmpty && writable);

    // The tag toolbars insert into the page; the tools of the second one need no document.
    for (int button = 1; button <= 30; ++button) {
        if (button != 2)
            s.enable("HtmlTagsToolbar", button, writable);
    }
    s.enableRange("HtmlTagsToolbar2", 1, 22, writable);
    s.enable("HtmlTagsToolbar2", 26, writable);

    // The viewers toolbar follows the View menu (the other viewer's button is never hidden).
    s.enable("ViewersToolbar", 2, in.hasWebBrowser && ready);
    for (int viewer = ViewerNetscape; viewer < ViewerCount; ++viewer)
        s.enable("ViewersToolbar", 3 + viewer, in.viewerConfigured[viewer] && ready);
    return s;
}

// ---- The document-count pass
// ---------------------------------------------------------------------

CommandStates ComputeDocumentCountStates(const DocumentCountInputs &in)
{
    CommandStates s;
    const bool one = in.docCount > 0;
    const bool two = in.docCount > 1;
    const bool noProject = !in.projectOpen;

    s.enable("mnuFichierItem", {0, 1}, noProject);
    if (in.projectOpen) {
        s.enable("mnuFichierItem", {2, 3}, one);
        s.enable("mnuFichierItem", {4, 5, 6, 7}, two);
        s.enable("mnuSaveAs", 0, false);
    } else {
        s.enable("mnuFichierItem", {2, 3}, one);
        s.enable("mnuFichierItem", 4, two);
        s.enable("mnuFichierItem", {5, 6, 7}, one);
    }
    s.enable("mnuFichierItem", 8, one);
    s.enable("mnuFichierItem", 9, two);
    s.enable("mnuFichierItem", 11, one);
    s.enableRange("mnuFichiersRecents", 1, 4, noProject);
    s.enable("mnuOpen", 3, noProject);
    s.enable("mnuEditionItem", {3, 4, 5, 6, 7, 9, 11}, one);
    s.enable("mnuViewItem", 0, one);
    s.enableRange("mnuViewItem", 2, 10, one);
    s.show("mnuFormats", MenuItself, one);
    s.show("mnuMathematiques", MenuItself, in.showMathMenu && one);
    s.enableRange("mnuFenetreItem", 0, 3, one);
    s.show("mnuAssistants", MenuItself, in.showWizardsMenu);
    s.enableRange("mnuWizards", 2, 8, one);
    s.enable("mnuWizards", 10, one);
    s.enable("mnuDatabase", 10, noProject);
    s.enable("mnuDatabasePopup", 10, noProject);
    s.enable("mnuWizards", {14, 15}, one);
    s.enable("mnuToolsItem", 5, one);

    if (in.projectOpen) {
        s.enable("StandardToolbar", 2, false);
        s.enable("StandardToolbar", 3, one);
        s.enable("StandardToolbar", 5, false);
    } else {
        s.enable("StandardToolbar", {2, 3, 5}, true);
    }
    s.enableRange("StandardToolbar", 6, 20, one);
    for (int button = 1; button <= 30; ++button) {
        if (button != 2)
            s.enable("HtmlTagsToolbar", button, one);
    }
    s.enableRange("HtmlTagsToolbar2", 1, 22, one);
    s.enable("HtmlTagsToolbar2", 26, one);
    s.enableRange("ViewersToolbar", 2, 11, one);

    // the project explorer's tools work on the project's files while no document is open
    if (in.projectExplorerOpen) {
        const QString explorer = QString::fromUtf16(ExplorerViewersArray);
        const bool idle = !in.projectName.isEmpty() && in.docCount == 0;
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
    if (const frmTavDocument *doc = ActiveDocument()) {
        in.hasActiveDocument = true;
        in.completePath = doc->CompletePath;
        in.changed = doc->Changed;
        in.isTemplate = doc->IsTemplate;
        in.locked = doc->Texte->Locked();
        // lengths, not the text: the pass runs after every key
        in.empty = doc->Texte->Length() == 0;
        in.selection = doc->Texte->SelLength() > 0;
    }
    in.clipboardHasText = ThePlatform().clipboard && TheClipboard().HasText();
    in.projectOpen = app.project.gProjectOpen;
    in.projectServerTest = app.project.gProjectServerTest;
    in.projectUseServerTest = app.project.gProjectUseServerTest;
    const GeneralSettings &s = app.settings;
    in.hasWebBrowser = s.gHasWebBrowser;
    in.ftpUrl = s.gFTPUrl;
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
    return in;
}

// ---- Applying -------------------------------------------------------------------------------

int ApplyCommandStates(const CommandStates &states, const ControlArrayMap &arrays,
                       const MenuActionLookup &menus)
{
    int missing = 0;
    for (const ItemState &item : states.items) {
        QAction *action = nullptr;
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
    ApplyCommandStates(ComputeCommandStates(CurrentCommandStateInputs()), editor->ControlArrays(),
                       MenusOf(*editor));
}

void RunDocumentCountStatesPass()
{
    EditorWindow *editor = TheEditor();
    if (!editor)
        return;
    ApplyCommandStates(ComputeDocumentCountStates(CurrentDocumentCountInputs()),
                       editor->ControlArrays(), MenusOf(*editor));
}

void InstallCommandStates()
{
    Services().UpdateCommandStates = &RunCommandStatesPass;
    Services().UpdateDocumentCountStates = &RunDocumentCountStatesPass;
}

// ---- Viewers --------------------------------------------------------------------------------

void ClearMissingPath(QString &path)
{
    if (!path.isEmpty() && !Utility().FileExists(path))
        path.clear();
}

void RefreshViewerCommands(const ControlArrayMap &arrays)
{
    GeneralSettings &s = App().settings;
    for (QString *path : {&s.gViewerNetscape, &s.gViewerMicrosoft, &s.gViewerNCSA, &s.gViewerOracle,
                          &s.gViewerQuaterdeck, &s.gViewerNetManage, &s.gViewerSun, &s.gViewerCello,
                          &s.gViewerOther})
        ClearMissingPath(*path);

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
        s.gViewerOtherName.clear();
        if (item) {
            item->setText(QStringLiteral("???"));
            item->setVisible(false);
        }
        toolTip = Texts().Text(u"NoOtherViewerText");
    }
    if (QAction *button = arrays.value(QStringLiteral("ViewersToolbar")).value(11))
        button->setToolTip(toolTip);
    if (App().project.gProjectExplorerOpen) {
        const QString explorer = QString::fromUtf16(ExplorerViewersArray);
        if (QAction *button = arrays.value(explorer).value(11))
            button->setToolTip(toolTip);
    }
}

} // namespace tav
