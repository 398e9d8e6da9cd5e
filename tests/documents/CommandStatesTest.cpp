/*
 * Checks how menu and toolbar items get their enabled and visible states. Rows of needs are judged
 * by two passes, one from the document counts and one from the active document, and each yields a
 * CommandStates list that ApplyCommandStates then writes to the actions. The first tests feed
 * plain input structs to the deciding functions; the later ones use a document window and the
 * shared App values, and run the installed passes through the document services. An item without
 * an entry in the list keeps the state it had, which is how the two passes avoid undoing each
 * other's work.
 */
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
// Pages ending in htm, html or ht3 need just a real file. Server pages such as asp, shtml and cfml
// need three things at once: an open project, a test server name and the server switch on. The
// table takes these away one at a time: page.asp with a project and localhost but switch 0 is
// refused, and page.ASP with all three is accepted.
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

// Every bit a row can need, alone, in the inputs where it holds and in those where it fails.
TEST(CommandStatesDecision, EachNeedHoldsInItsOwnInputs)
{
    struct Case
    {
        const char *word;
        // Both functions edit freshly constructed inputs, so an empty body means that the defaults
        // already give the expected answer.
        std::function<void(DocumentCountInputs &, CommandStateInputs &)> holds, fails;
    };
    using C = DocumentCountInputs;
    using D = CommandStateInputs;
    // Builds the state in which the ready need holds. The failing case calls it too and then sets
    // isTemplate, so that flag alone has to break the need.
    const auto page = [](C &c, D &d) {
        c.docCount = d.docCount = 1;
        d.hasActiveDocument = true;
        d.completePath = QStringLiteral("/site/index.htm");
        d.empty = false;
    };
    const Case cases[] = {
        {"document", [](C &c, D &) { c.docCount = 1; }, [](C &c, D &) { c.docCount = 0; }},
        {"documents", [](C &c, D &) { c.docCount = 2; }, [](C &c, D &) { c.docCount = 1; }},
        {"no-project", [](C &, D &) {}, [](C &c, D &) { c.projectOpen = true; }},
        {"two-in-project", [](C &c, D &) { c.docCount = 1; },
         [](C &c, D &) {
             // One document fails here but passes in the case above, where no project is open. The
             // need therefore asks for a second document just when a project is open; the next
             // entry does the same with zero documents and one.
             c.docCount = 1;
             c.projectOpen = true;
         }},
        {"one-in-project", [](C &c, D &) { c.docCount = 0; },
         [](C &c, D &) {
             c.docCount = 0;
             c.projectOpen = true;
         }},
        {"math-menu", [](C &c, D &) { c.showMathMenu = true; }, [](C &, D &) {}},
        {"wizards-menu", [](C &c, D &) { c.showWizardsMenu = true; }, [](C &, D &) {}},
        {"writable", [](C &, D &) {}, [](C &, D &d) { d.locked = true; }},
        {"text", [](C &, D &d) { d.empty = false; }, [](C &, D &) {}},
        {"empty-in-project", [](C &, D &d) { d.projectOpen = true; },
         [](C &, D &d) {
             // Default inputs count as empty, as the failing side of the text entry shows. The
             // holding case therefore sets the project alone, and this one breaks the need by
             // clearing empty.
             d.projectOpen = true;
             d.empty = false;
         }},
        {"selection", [](C &, D &d) { d.selection = true; }, [](C &, D &) {}},
        {"modified", [](C &, D &d) { d.changed = true; }, [](C &, D &) {}},
        {"unmodified", [](C &, D &) {}, [](C &, D &d) { d.changed = true; }},
        {"clipboard", [](C &, D &d) { d.clipboardHasText = true; }, [](C &, D &) {}},
        {"ready", page,
         [page](C &c, D &d) {
             page(c, d);
             d.isTemplate = true;
         }},
        {"browser", [](C &, D &d) { d.hasWebBrowser = true; }, [](C &, D &) {}},
        {"ftp", [](C &, D &d) { d.ftpUrl = QStringLiteral("ftp.example.org"); }, [](C &, D &) {}},
        {"outside-project", [](C &, D &) {}, [](C &, D &d) { d.projectOpen = true; }},
        {"viewer-sun", [](C &, D &d) { d.viewerConfigured[ViewerSun] = true; },
         [](C &, D &d) {
             // All the other viewers are configured here, so the need fails unless it looks at its
             // own slot.
             d.viewerConfigured.fill(true);
             d.viewerConfigured[ViewerSun] = false;
         }},
        {"undo", [](C &, D &d) { d.hasActiveDocument = d.undoAvailable = true; },
         [](C &, D &d) { d.undoAvailable = true; }},
        {"repeat", [](C &, D &d) { d.hasActiveDocument = d.repeatAvailable = true; },
         [](C &, D &d) { d.hasActiveDocument = true; }},
        {"not-alone-empty", [](C &, D &d) { d.docCount = 2; }, [](C &, D &d) { d.docCount = 1; }},
    };
    for (const Case &c : cases) {
        const std::optional<quint32> bit = ParseNeeds(QString::fromLatin1(c.word));
        ASSERT_TRUE(bit.has_value()) << c.word;
        // Parsing a word and writing it back must give the same word, so the two tables of names
        // cannot drift apart.
        EXPECT_EQ(NeedsText(*bit), QLatin1String(c.word));
        C counts;
        D doc;
        c.holds(counts, doc);
        EXPECT_TRUE(NeedsMet(*bit, counts, doc)) << c.word << " holds";
        // Starting again from defaults keeps what the holding case set from leaking into the
        // failing one.
        counts = C{};
        doc = D{};
        c.fails(counts, doc);
        EXPECT_FALSE(NeedsMet(*bit, counts, doc)) << c.word << " fails";
    }
    // A dash means no needs at all and parses to 0. That differs from an unknown word, which gives
    // no value: one misspelt word, as in the last check, rejects the whole text.
    EXPECT_EQ(ParseNeeds(u"- "), 0u);
    EXPECT_EQ(ParseNeeds(u"document  writable"), quint32(NeedDocument | NeedWritable));
    EXPECT_FALSE(ParseNeeds(u"document lockd").has_value());
}

// Each pass sets exactly the rows that have bits of its own, from those bits alone.
TEST(CommandStatesDecision, EachPassGovernsTheRowsWithItsOwnBits)
{
    // The two values after the index are the needs for being enabled and the needs for being
    // visible. Row 0 mixes a need of each pass, row 3 has none, and the Menu row addresses a menu
    // itself instead of an item of an array.
    const QList<StateRow> rows = {
        {QStringLiteral("A"), 0, NeedDocument | NeedSelection, 0, {}},
        {QStringLiteral("A"), 1, NeedWritable, 0, {}},
        {QStringLiteral("A"), 2, NeedTwoDocuments, 0, {}},
        {QStringLiteral("A"), 3, 0, 0, {}},
        {QStringLiteral("A"), 4, NeedOnlyInProject | NeedNoProject, 0, {}},
        {QStringLiteral("Menu"), MenuItself, 0, NeedDocument, {}},
        {QStringLiteral("A"), 5, 0, NeedViewer(ViewerOther), {}},
    };
    DocumentCountInputs counts;
    counts.docCount = 1;
    const CommandStates byCount = ComputeDocumentCountStates(counts, rows);
    EXPECT_EQ(byCount.Enabled(u"A", 0), true); // the selection is the other pass's
    // No value is different from false: the pass has no say over this row, because its one need
    // belongs to the document pass.
    EXPECT_FALSE(byCount.Enabled(u"A", 1).has_value());
    EXPECT_EQ(byCount.Enabled(u"A", 2), false);
    EXPECT_FALSE(byCount.Enabled(u"A", 3).has_value());
    // NeedOnlyInProject makes the pass leave the row alone until a project is open. Once one is,
    // NeedNoProject fails and the row is turned off, as the check after projectOpen is set shows.
    EXPECT_FALSE(byCount.Enabled(u"A", 4).has_value()) << "no project open";
    EXPECT_EQ(byCount.Visible(u"Menu", MenuItself), true);
    EXPECT_FALSE(byCount.Visible(u"A", 5).has_value());
    counts.projectOpen = true;
    EXPECT_EQ(ComputeDocumentCountStates(counts, rows).Enabled(u"A", 4), false);

    CommandStateInputs doc;
    doc.docCount = 1;
    doc.hasActiveDocument = true;
    doc.locked = true;
    const CommandStates byDocument = ComputeCommandStates(doc, rows);
    // The same row was enabled by the count pass. Here it is judged by its selection need alone,
    // and nothing is selected.
    EXPECT_EQ(byDocument.Enabled(u"A", 0), false);
    EXPECT_EQ(byDocument.Enabled(u"A", 1), false);
    EXPECT_FALSE(byDocument.Enabled(u"A", 2).has_value());
    EXPECT_FALSE(byDocument.Visible(u"Menu", MenuItself).has_value());
    EXPECT_EQ(byDocument.Visible(u"A", 5), false);
    // hasActiveDocument stays true, so the zero count by itself must be enough to make the pass
    // return nothing.
    doc.docCount = 0;
    EXPECT_TRUE(ComputeCommandStates(doc, rows).items.isEmpty()) << "no document, no state";
}

// Button 15 follows the links validator and button 16 the files converter. With the explorer
// closed neither gets a state. With it open both are turned off as soon as a document is open or
// the project has no name, even if the tools are present: Site with one document gives false and
// false.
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
        // The row list is empty, so the states of these two buttons come from the function itself
        // and not from a table of needs.
        const CommandStates s = ComputeDocumentCountStates(in, {});
        EXPECT_EQ(s.Enabled(ExplorerViewersArray, 15), c.button15) << c.projectName << c.docCount;
        EXPECT_EQ(s.Enabled(ExplorerViewersArray, 16), c.button16) << c.projectName << c.docCount;
    }
}

TEST(CommandStatesApply, GivesEachItemItsStateButKeepsCommandlessItemsOff)
{
    QAction ready, waiting, menu;
    // Marks an item that has no command behind it. It must stay disabled even though the states
    // below ask for it to be enabled.
    waiting.setProperty(NoCommandProperty, true);
    // An item's position in the list is its index in the array. The null pointer at index 0 is a
    // gap, which puts ready at 1 and waiting at 2.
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
    // The three are item 7 of array A, the array B and the menu Other, which the lookup function
    // answers with a null pointer. The marked item is found, so it does not count as missing
    // although it stays off.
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
    // One viewer path is set above, and it must fill its own slot without touching the others.
    EXPECT_FALSE(in.viewerConfigured[ViewerNetscape]);

    // The window still exists, so this shows that hasActiveDocument follows the editor's active
    // document and not the number of open ones.
    editor->active = nullptr;
    EXPECT_FALSE(CurrentCommandStateInputs().hasActiveDocument);
}

TEST_F(CommandStatesOfTheProgram, InstalledPassesRunThroughTheDocumentServices)
{
    QAction needsDocument, needsWritable;
    editor->arrays = {{QStringLiteral("A"), {&needsDocument, &needsWritable}}};
    InstallCommandStates({{QStringLiteral("A"), 0, NeedDocument, 0, {}},
                          {QStringLiteral("A"), 1, NeedWritable, 0, {}}});
    // The update functions called below go through these pointers in Services, so installing has
    // to come first.
    EXPECT_EQ(Services().UpdateCommandStates, &RunCommandStatesPass);
    EXPECT_EQ(Services().UpdateDocumentCountStates, &RunDocumentCountStatesPass);

    // with no document the count pass disables, and the document's pass changes nothing
    UpdateDocumentCountStates();
    EXPECT_FALSE(needsDocument.isEnabled());
    UpdateCommandStates();
    // The action starts out enabled, as a QAction does by default, and keeps that state because
    // the document pass returns no states without a document.
    EXPECT_TRUE(needsWritable.isEnabled());

    frmTavDocument &doc = NewDocument(QStringLiteral("<p>abc</p>"));
    editor->active = &doc;
    ASSERT_EQ(App().gDocCount, 1);
    UpdateDocumentCountStates();
    EXPECT_TRUE(needsDocument.isEnabled());
    doc.Texte->setLocked(true);
    UpdateCommandStates();
    EXPECT_FALSE(needsWritable.isEnabled());
    EXPECT_TRUE(needsDocument.isEnabled()) << "the count is the other pass's";
    // The actions are local variables. The editor outlives this function, so its pointers to them
    // are dropped before they are destroyed.
    editor->arrays.clear();
    editor->active = nullptr;
}

// A path is kept when it names an existing file and emptied in place when it does not, so a viewer
// that has been uninstalled no longer counts as configured.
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
    // Index 10 needs a list of 11 and index 11 a list of 12. The slots before them stay null, so
    // just the entries for the other viewer are real actions.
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
    // This file is not created, so refreshing must empty the path while the existing one for the
    // other viewer stays.
    s.gViewerCello = HomePath(QStringLiteral("bin/cello"));
    App().project.gProjectExplorerOpen = true;
    RefreshViewerCommands(arrays);
    EXPECT_TRUE(s.gViewerCello.isEmpty());
    EXPECT_EQ(item10.text(), QStringLiteral("Lynx"));
    EXPECT_TRUE(item10.isVisible());
    EXPECT_EQ(button11.toolTip(), Texts().Text(u"ViewerTooltipText", {QStringLiteral("Lynx")}));
    EXPECT_EQ(explorerButton11.toolTip(), button11.toolTip());

    // With the program gone its name has to go too. The menu item is then hidden with a
    // placeholder text, while the two buttons get the tooltip that says there is no other viewer.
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
