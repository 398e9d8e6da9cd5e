#include "tests/documents/DocumentFixture.h"

#include "documents/CommandStates.h"
#include "documents/DocumentServices.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QAction>
#include <QFile>

#include <functional>
#include <vector>

namespace tav::test {
namespace {

// One expected state: the item and its value.
struct Expect
{
    const char *array;
    int index;
    bool value;
};

void ExpectEnabled(const CommandStates &states, std::initializer_list<Expect> expects,
                   const std::string &label)
{
    for (const Expect &e : expects) {
        const std::optional<bool> actual = states.Enabled(QString::fromLatin1(e.array), e.index);
        ASSERT_TRUE(actual.has_value()) << label << ": " << e.array << "(" << e.index << ") unset";
        EXPECT_EQ(*actual, e.value) << label << ": " << e.array << "(" << e.index << ")";
    }
}

DocumentCountInputs Counts(int docCount, bool projectOpen)
{
    DocumentCountInputs in;
    in.docCount = docCount;
    in.projectOpen = projectOpen;
    return in;
}

// A saved, unchanged page with text and no selection, no project, every viewer configured.
CommandStateInputs SavedPage()
{
    CommandStateInputs in;
    in.docCount = 1;
    in.hasActiveDocument = true;
    in.completePath = QStringLiteral("/site/index.htm");
    in.empty = false;
    in.hasWebBrowser = true;
    in.ftpUrl = QStringLiteral("ftp.example.org");
    in.viewerConfigured.fill(true);
    return in;
}

TEST(CommandStatesDecision, PreviewableByFileAndExtension)
{
    struct Case
    {
        const char *path;
        bool projectOpen;
        const char *serverTest;
        int useServerTest;
        bool previewable;
    };
    const Case cases[] = {
        {"WebPage1", false, "", 0, false},      // untitled: no file
        {"WebPage12.htm", false, "", 0, false}, // the untitled prefix decides
        {"/site/index.htm", false, "", 0, true},
        {"/site/INDEX.HTML", false, "", 0, true}, // case does not matter
        {"/site/old.ht3", false, "", 0, true},
        {"/site/notes.txt", false, "", 0, false},
        {"/site/README", false, "", 0, false},
        {"/site/.htm", false, "", 0, false},       // a hidden name has no extension
        {"/site/a.htm/page", false, "", 0, false}, // the folder's dot is not the file's
        {"/site/page.asp", false, "localhost", 1, false},
        {"/site/page.asp", true, "", 1, false},
        {"/site/page.asp", true, "localhost", 0, false},
        {"/site/page.ASP", true, "localhost", 1, true},
        {"/site/page.shtml", true, "localhost", 1, true},
        {"/site/page.cfml", true, "localhost", 1, true},
        {"/site/page.idc", true, "localhost", 1, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsPreviewable(QLatin1String(c.path), c.projectOpen, QLatin1String(c.serverTest),
                                c.useServerTest),
                  c.previewable)
            << c.path << " project " << c.projectOpen << " server " << c.serverTest;
    }
}

TEST(CommandStatesDecision, NoDocumentGivesNoState)
{
    CommandStateInputs in = SavedPage();
    in.docCount = 0;
    EXPECT_TRUE(ComputeCommandStates(in).items.isEmpty());
    in.docCount = 1;
    in.hasActiveDocument = false;
    EXPECT_TRUE(ComputeCommandStates(in).items.isEmpty());
}

TEST(CommandStatesDecision, ActiveDocumentRules)
{
    struct Case
    {
        const char *label;
        std::function<void(CommandStateInputs &)> change;
        std::initializer_list<Expect> expects;
    };
    const Case cases[] = {
        {"saved page, no selection, empty clipboard",
         [](CommandStateInputs &) {},
         {{"mnuFichierItem", 2, true},    {"mnuFichierItem", 6, false},
          {"mnuFichierItem", 7, true},    {"mnuFichierItem", 11, true},
          {"mnuSaveAs", 0, true},         {"mnuSaveAs", 1, true},
          {"mnuEditionItem", 3, false},   {"mnuEditionItem", 4, false},
          {"mnuEditionItem", 5, false},   {"mnuEditionItem", 6, false},
          {"mnuEditionItem", 7, true},    {"mnuEditionItem", 9, true},
          {"mnuEditionItem", 11, true},   {"mnuViewItem", 0, true},
          {"mnuViewItem", 2, true},       {"mnuViewItem", 10, true},
          {"mnuToolsItem", 5, true},      {"StandardToolbar", 3, true},
          {"StandardToolbar", 6, true},   {"StandardToolbar", 7, false},
          {"StandardToolbar", 9, true},   {"StandardToolbar", 11, false},
          {"StandardToolbar", 13, false}, {"StandardToolbar", 19, true},
          {"HtmlTagsToolbar", 4, true},   {"HtmlTagsToolbar2", 21, true},
          {"ViewersToolbar", 2, true},    {"ViewersToolbar", 11, true}}},
        {"selection and text on the clipboard",
         [](CommandStateInputs &in) {
             in.selection = true;
             in.clipboardHasText = true;
         },
         {{"mnuEditionItem", 3, true},
          {"mnuEditionItem", 4, true},
          {"mnuEditionItem", 5, true},
          {"mnuEditionItem", 6, true},
          {"StandardToolbar", 11, true},
          {"StandardToolbar", 12, true},
          {"StandardToolbar", 13, true},
          {"StandardToolbar", 14, true}}},
        {"read-only page with a selection and a full clipboard",
         [](CommandStateInputs &in) {
             in.locked = true;
             in.selection = true;
             in.clipboardHasText = true;
             in.changed = true;
         },
         {{"mnuFichierItem", 2, false},    {"mnuFichierItem", 6, true},
          {"mnuFichierItem", 7, false},    {"mnuFichierItem", 11, true},
          {"mnuSaveAs", 0, false},         {"mnuEditionItem", 3, false},
          {"mnuEditionItem", 4, false},    {"mnuEditionItem", 5, false},
          {"mnuEditionItem", 6, false},    {"mnuEditionItem", 7, false},
          {"mnuEditionItem", 9, false},    {"mnuEditionItem", 11, false},
          {"mnuToolsItem", 5, false},      {"mnuWizards", 10, false},
          {"mnuWizards", 14, false},       {"StandardToolbar", 6, false},
          {"StandardToolbar", 7, false},   {"StandardToolbar", 9, true},
          {"StandardToolbar", 11, false},  {"StandardToolbar", 12, false},
          {"StandardToolbar", 13, false},  {"StandardToolbar", 14, false},
          {"StandardToolbar", 19, false},  {"StandardToolbar", 20, false},
          {"HtmlTagsToolbar", 1, false},   {"HtmlTagsToolbar", 29, false},
          {"HtmlTagsToolbar2", 13, false}, {"HtmlTagsToolbar2", 26, false}}},
        {"read-only saved page keeps Print and the viewers",
         [](CommandStateInputs &in) { in.locked = true; },
         {{"mnuFichierItem", 11, true}, {"mnuViewItem", 3, true}, {"ViewersToolbar", 4, true}}},
        {"modified page",
         [](CommandStateInputs &in) { in.changed = true; },
         {{"mnuFichierItem", 6, true},
          {"StandardToolbar", 7, true},
          {"mnuSaveAs", 1, false},
          {"mnuViewItem", 0, false},
          {"mnuViewItem", 5, false},
          {"ViewersToolbar", 2, false},
          {"ViewersToolbar", 7, false}}},
        {"empty page",
         [](CommandStateInputs &in) { in.empty = true; },
         {{"mnuFichierItem", 11, false},
          {"mnuEditionItem", 7, false},
          {"mnuEditionItem", 9, false},
          {"mnuEditionItem", 11, false},
          {"mnuToolsItem", 5, false},
          {"mnuSaveAs", 1, false},
          {"StandardToolbar", 9, false},
          {"StandardToolbar", 19, false},
          {"StandardToolbar", 20, false},
          {"mnuViewItem", 2, false}}},
        {"untitled page",
         [](CommandStateInputs &in) { in.completePath = QStringLiteral("WebPage3"); },
         {{"mnuViewItem", 0, false}, {"mnuViewItem", 9, false}, {"ViewersToolbar", 10, false}}},
        {"template",
         [](CommandStateInputs &in) { in.isTemplate = true; },
         {{"mnuViewItem", 2, false}, {"ViewersToolbar", 3, false}}},
        {"no viewer configured, no built-in viewer, no FTP site",
         [](CommandStateInputs &in) {
             in.viewerConfigured.fill(false);
             in.hasWebBrowser = false;
             in.ftpUrl.clear();
         },
         {{"mnuViewItem", 0, false},
          {"mnuViewItem", 4, false},
          {"mnuViewItem", 10, false},
          {"ViewersToolbar", 2, false},
          {"ViewersToolbar", 11, false},
          {"mnuSaveAs", 1, false}}},
        {"project open, page with text",
         [](CommandStateInputs &in) { in.projectOpen = true; },
         {{"mnuSaveAs", 0, false}, {"StandardToolbar", 3, false}}},
        {"project open, empty page",
         [](CommandStateInputs &in) {
             in.projectOpen = true;
             in.empty = true;
         },
         {{"StandardToolbar", 3, true}}},
        {"server page through the project's test server",
         [](CommandStateInputs &in) {
             in.completePath = QStringLiteral("/site/page.asp");
             in.projectOpen = true;
             in.projectServerTest = QStringLiteral("localhost");
             in.projectUseServerTest = 1;
         },
         {{"mnuViewItem", 3, true}, {"ViewersToolbar", 4, true}}},
    };
    for (const Case &c : cases) {
        CommandStateInputs in = SavedPage();
        c.change(in);
        ExpectEnabled(ComputeCommandStates(in), c.expects, c.label);
    }
}

TEST(CommandStatesDecision, OtherViewerShowsOnlyWhenConfiguredAndButtonsOneAndTwoAreLeftAlone)
{
    CommandStateInputs in = SavedPage();
    EXPECT_EQ(ComputeCommandStates(in).Visible(u"mnuViewItem", 10), true);
    in.viewerConfigured[ViewerOther] = false;
    const CommandStates states = ComputeCommandStates(in);
    EXPECT_EQ(states.Visible(u"mnuViewItem", 10), false);
    // the other viewer's button stays visible; it is only disabled
    EXPECT_FALSE(states.Visible(u"ViewersToolbar", 11).has_value());
    // items the pass does not govern
    for (const auto &[array, index] :
         std::vector<std::pair<const char16_t *, int>>{{u"StandardToolbar", 2},
                                                       {u"StandardToolbar", 16},
                                                       {u"StandardToolbar", 17},
                                                       {u"HtmlTagsToolbar", 2},
                                                       {u"HtmlTagsToolbar2", 23},
                                                       {u"HtmlTagsToolbar2", 29},
                                                       {u"mnuEditionItem", 10},
                                                       {u"mnuEditionItem", 12},
                                                       {u"mnuOpen", 5}}) {
        EXPECT_FALSE(states.Enabled(array, index).has_value())
            << QString::fromUtf16(array).toStdString() << index;
    }
}

TEST(CommandStatesDecision, DocumentCountRules)
{
    struct Case
    {
        const char *label;
        DocumentCountInputs in;
        std::initializer_list<Expect> expects;
    };
    const Case cases[] = {
        {"no document, no project", Counts(0, false), {{"mnuFichierItem", 0, true},
                                                       {"mnuFichierItem", 1, true},
                                                       {"mnuFichierItem", 2, false},
                                                       {"mnuFichierItem", 3, false},
                                                       {"mnuFichierItem", 4, false},
                                                       {"mnuFichierItem", 6, false},
                                                       {"mnuFichierItem", 7, false},
                                                       {"mnuFichierItem", 8, false},
                                                       {"mnuFichierItem", 9, false},
                                                       {"mnuFichierItem", 11, false},
                                                       {"mnuFichiersRecents", 1, true},
                                                       {"mnuFichiersRecents", 4, true},
                                                       {"mnuOpen", 3, true},
                                                       {"mnuEditionItem", 3, false},
                                                       {"mnuEditionItem", 11, false},
                                                       {"mnuViewItem", 0, false},
                                                       {"mnuViewItem", 10, false},
                                                       {"mnuFenetreItem", 0, false},
                                                       {"mnuFenetreItem", 3, false},
                                                       {"mnuWizards", 2, false},
                                                       {"mnuWizards", 15, false},
                                                       {"mnuDatabase", 10, true},
                                                       {"mnuDatabasePopup", 10, true},
                                                       {"mnuToolsItem", 5, false},
                                                       {"StandardToolbar", 2, true},
                                                       {"StandardToolbar", 3, true},
                                                       {"StandardToolbar", 5, true},
                                                       {"StandardToolbar", 6, false},
                                                       {"StandardToolbar", 7, false},
                                                       {"StandardToolbar", 20, false},
                                                       {"HtmlTagsToolbar", 4, false},
                                                       {"HtmlTagsToolbar2", 26, false},
                                                       {"ViewersToolbar", 2, false},
                                                       {"ViewersToolbar", 11, false}}},
        {"one document, no project",
         Counts(1, false),
         {{"mnuFichierItem", 2, true},
          {"mnuFichierItem", 3, true},
          {"mnuFichierItem", 4, false},
          {"mnuFichierItem", 6, true},
          {"mnuFichierItem", 7, true},
          {"mnuFichierItem", 8, true},
          {"mnuFichierItem", 9, false},
          {"mnuFichierItem", 11, true},
          {"mnuEditionItem", 5, true},
          {"mnuFenetreItem", 2, true},
          {"StandardToolbar", 14, true},
          {"HtmlTagsToolbar", 30, true},
          {"HtmlTagsToolbar2", 22, true},
          {"ViewersToolbar", 6, true}}},
        {"two documents",
         Counts(2, false),
         {{"mnuFichierItem", 4, true}, {"mnuFichierItem", 9, true}}},
        {"project open with one document",
         Counts(1, true),
         {{"mnuFichierItem", 0, false},
          {"mnuFichierItem", 1, false},
          {"mnuFichierItem", 2, true},
          {"mnuFichierItem", 3, true},
          {"mnuFichierItem", 4, false},
          {"mnuFichierItem", 6, false},
          {"mnuFichierItem", 7, false},
          {"mnuSaveAs", 0, false},
          {"mnuFichiersRecents", 2, false},
          {"mnuOpen", 3, false},
          {"mnuDatabase", 10, false},
          {"mnuDatabasePopup", 10, false},
          {"StandardToolbar", 2, false},
          {"StandardToolbar", 3, true},
          {"StandardToolbar", 5, false}}},
        {"project open with two documents",
         Counts(2, true),
         {{"mnuFichierItem", 6, true}, {"mnuFichierItem", 7, true}}},
        {"project open, no document",
         Counts(0, true),
         {{"StandardToolbar", 3, false}, {"mnuFichierItem", 2, false}}},
    };
    for (const Case &c : cases)
        ExpectEnabled(ComputeDocumentCountStates(c.in), c.expects, c.label);

    // items no rule names are left as they are
    const CommandStates none = ComputeDocumentCountStates(Counts(1, false));
    for (const auto &[array, index] :
         std::vector<std::pair<const char16_t *, int>>{{u"mnuWizards", 0},
                                                       {u"mnuEditionItem", 10},
                                                       {u"mnuEditionItem", 12},
                                                       {u"StandardToolbar", 22},
                                                       {u"StandardToolbar", 28},
                                                       {u"HtmlTagsToolbar", 2},
                                                       {u"HtmlTagsToolbar2", 27},
                                                       {u"mnuSaveAs", 0}}) {
        EXPECT_FALSE(none.Enabled(array, index).has_value())
            << QString::fromUtf16(array).toStdString() << index;
    }
}

TEST(CommandStatesDecision, MenusShownByDocumentsAndSettings)
{
    struct Case
    {
        int docCount;
        bool showMath, showWizards;
        bool html, math, wizards;
    };
    const Case cases[] = {
        {0, true, true, false, false, true},    {1, true, true, true, true, true},
        {1, false, true, true, false, true},    {3, true, false, true, true, false},
        {0, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        DocumentCountInputs in;
        in.docCount = c.docCount;
        in.showMathMenu = c.showMath;
        in.showWizardsMenu = c.showWizards;
        const CommandStates s = ComputeDocumentCountStates(in);
        EXPECT_EQ(s.Visible(u"mnuFormats", MenuItself), c.html) << c.docCount;
        EXPECT_EQ(s.Visible(u"mnuMathematiques", MenuItself), c.math) << c.docCount << c.showMath;
        EXPECT_EQ(s.Visible(u"mnuAssistants", MenuItself), c.wizards) << c.showWizards;
    }
}

TEST(CommandStatesDecision, ProjectExplorerToolsWorkOnlyWithoutDocuments)
{
    struct Case
    {
        bool explorerOpen;
        const char *projectName;
        int docCount;
        bool validator, converter;
        std::optional<bool> button15, button16;
    };
    const Case cases[] = {
        {false, "Site", 0, true, true, std::nullopt, std::nullopt},
        {true, "Site", 0, true, false, true, false},
        {true, "Site", 0, false, true, false, true},
        {true, "Site", 1, true, true, false, false},
        {true, "", 0, true, true, false, false},
    };
    for (const Case &c : cases) {
        DocumentCountInputs in;
        in.projectExplorerOpen = c.explorerOpen;
        in.projectOpen = true;
        in.projectName = QLatin1String(c.projectName);
        in.docCount = c.docCount;
        in.hasLinksValidator = c.validator;
        in.hasFilesConverter = c.converter;
        const CommandStates s = ComputeDocumentCountStates(in);
        EXPECT_EQ(s.Enabled(ExplorerViewersArray, 15), c.button15) << c.projectName << c.docCount;
        EXPECT_EQ(s.Enabled(ExplorerViewersArray, 16), c.button16) << c.projectName << c.docCount;
    }
}

TEST(CommandStatesApply, GivesEachItemItsStateButKeepsCommandlessItemsOff)
{
    QAction ready, waiting, menu;
    waiting.setProperty(NoCommandProperty, true);
    const ControlArrayMap arrays = {{QStringLiteral("A"), {nullptr, &ready, &waiting}}};
    CommandStates states;
    states.enable("A", 1, true);
    states.enable("A", 2, true);
    states.enable("A", 7, true);  // no such item
    states.enable("B", 0, false); // no such array
    states.show("Menu", MenuItself, false);
    states.show("Other", MenuItself, true);
    const int missing = ApplyCommandStates(
        states, arrays, [&menu](const QString &name) { return name == u"Menu" ? &menu : nullptr; });
    EXPECT_EQ(missing, 3);
    EXPECT_TRUE(ready.isEnabled());
    EXPECT_FALSE(waiting.isEnabled());
    EXPECT_FALSE(menu.isVisible());

    // the last state given to an item wins
    states.items.clear();
    states.enable("A", 1, true);
    states.enable("A", 1, false);
    ApplyCommandStates(states, arrays);
    EXPECT_FALSE(ready.isEnabled());
    EXPECT_EQ(states.Enabled(u"A", 1), false);
}

class CommandStatesOfTheProgram : public DocumentFixture
{
};

TEST_F(CommandStatesOfTheProgram, InputsComeFromTheActiveDocumentAndTheSharedValues)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("<p>abc</p>"));
    editor->active = &doc;
    doc.CompletePath = QStringLiteral("/site/a.htm");
    doc.Changed = true;
    doc.Texte->setLocked(true);
    Select(doc, 3, 3);
    clipboard->holdsText = true;
    App().settings.gViewerSun = QStringLiteral("/usr/bin/sun");
    App().project.gProjectOpen = true;

    const CommandStateInputs in = CurrentCommandStateInputs();
    EXPECT_EQ(in.docCount, 1);
    EXPECT_TRUE(in.hasActiveDocument);
    EXPECT_EQ(in.completePath, QStringLiteral("/site/a.htm"));
    EXPECT_TRUE(in.changed);
    EXPECT_TRUE(in.locked);
    EXPECT_FALSE(in.empty);
    EXPECT_TRUE(in.selection);
    EXPECT_TRUE(in.clipboardHasText);
    EXPECT_TRUE(in.projectOpen);
    EXPECT_TRUE(in.viewerConfigured[ViewerSun]);
    EXPECT_FALSE(in.viewerConfigured[ViewerNetscape]);

    editor->active = nullptr;
    EXPECT_FALSE(CurrentCommandStateInputs().hasActiveDocument);
}

TEST_F(CommandStatesOfTheProgram, InstalledPassesRunThroughTheDocumentServices)
{
    InstallCommandStates();
    EXPECT_EQ(Services().UpdateCommandStates, &RunCommandStatesPass);
    EXPECT_EQ(Services().UpdateDocumentCountStates, &RunDocumentCountStatesPass);
    // without menus of a main window the passes have nothing to set
    UpdateDocumentCountStates();
    UpdateCommandStates();
}

TEST_F(CommandStatesOfTheProgram, MissingViewerPathsAreCleared)
{
    const QString present = WriteFile(QStringLiteral("bin/viewer"), "#!/bin/sh\n");
    struct Case
    {
        QString path;
        QString after;
    };
    const Case cases[] = {
        {QString(), QString()},
        {present, present},
        {HomePath(QStringLiteral("bin/gone")), QString()},
        {HomePath(QStringLiteral("bin")), QString()}, // a folder is no program
    };
    for (const Case &c : cases) {
        QString path = c.path;
        ClearMissingPath(path);
        EXPECT_EQ(path, c.after) << c.path.toStdString();
    }
}

TEST_F(CommandStatesOfTheProgram, ViewerCommandsFollowTheOtherViewer)
{
    QAction item10, button11, explorerButton11;
    ControlArrayMap arrays = {
        {QStringLiteral("mnuViewItem"), QList<QAction *>(11, nullptr)},
        {QStringLiteral("ViewersToolbar"), QList<QAction *>(12, nullptr)},
        {QString::fromUtf16(ExplorerViewersArray), QList<QAction *>(12, nullptr)},
    };
    arrays[QStringLiteral("mnuViewItem")][10] = &item10;
    arrays[QStringLiteral("ViewersToolbar")][11] = &button11;
    arrays[QString::fromUtf16(ExplorerViewersArray)][11] = &explorerButton11;

    GeneralSettings &s = App().settings;
    s.gViewerOther = WriteFile(QStringLiteral("bin/lynx"), "#!/bin/sh\n");
    s.gViewerOtherName = QStringLiteral("Lynx");
    s.gViewerCello = HomePath(QStringLiteral("bin/cello"));
    App().project.gProjectExplorerOpen = true;
    RefreshViewerCommands(arrays);
    EXPECT_TRUE(s.gViewerCello.isEmpty());
    EXPECT_EQ(item10.text(), QStringLiteral("Lynx"));
    EXPECT_TRUE(item10.isVisible());
    EXPECT_EQ(button11.toolTip(), Texts().Text(u"ViewerTooltipText", {QStringLiteral("Lynx")}));
    EXPECT_EQ(explorerButton11.toolTip(), button11.toolTip());

    QFile::remove(s.gViewerOther);
    RefreshViewerCommands(arrays);
    EXPECT_TRUE(s.gViewerOther.isEmpty());
    EXPECT_TRUE(s.gViewerOtherName.isEmpty());
    EXPECT_EQ(item10.text(), QStringLiteral("???"));
    EXPECT_FALSE(item10.isVisible());
    EXPECT_EQ(button11.toolTip(), Texts().Text(u"NoOtherViewerText"));
    EXPECT_EQ(explorerButton11.toolTip(), Texts().Text(u"NoOtherViewerText"));
}

} // namespace
} // namespace tav::test
