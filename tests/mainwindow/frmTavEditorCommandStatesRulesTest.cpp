/*
 * Feeds hand-built inputs to the two functions that decide the states of menu items and toolbar
 * buttons, and compares single items with the value expected; no window is created.
 * ComputeDocumentCountStates works from the number of documents, the project, the tools present
 * and the menu settings, ComputeCommandStates from the active document, the clipboard, the viewers
 * and the project. Both apply the same rows, taken from the command table. An item can be missing
 * from their result, which means that it is left as it is, so the tests keep "unset" apart from
 * "false".
 */
#include "documents/CommandStates.h"
#include "mainwindow/CommandTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The states of the program's own rows: the rules of both passes, item by item.

namespace tav::test {
namespace {

// The rows are built on the first call and then shared by reference. Building them inside the
// function also keeps the command table from being read before main() starts.
const QList<StateRow> &Rows()
{
    static const QList<StateRow> rows = Commands().StateRows();
    return rows;
}

// One expected state: the item and its value.
struct Expect
{
    const char *array;
    int index;
    bool value;
};

// Compares only the items listed; the others in the result are not looked at. An unset item stops
// this helper before the empty optional is read, but an ASSERT returns from the helper alone, so
// the caller goes on with its next case.
void ExpectEnabled(const CommandStates &states, std::initializer_list<Expect> expects,
                   const std::string &label)
{
    for (const Expect &e : expects) {
        const std::optional<bool> actual = states.Enabled(QString::fromLatin1(e.array), e.index);
        ASSERT_TRUE(actual.has_value()) << label << ": " << e.array << "(" << e.index << ") unset";
        EXPECT_EQ(*actual, e.value) << label << ": " << e.array << "(" << e.index << ")";
    }
}

// The rules with every tool of the program there.
DocumentCountInputs Counts(int docCount, bool projectOpen)
{
    DocumentCountInputs in;
    in.docCount = docCount;
    in.projectOpen = projectOpen;
    // Items that open a tool are off while the tool is absent, whatever their own rule says.
    // Listing every waiting tool lets the count and the project alone decide.
    in.toolsPresent = WaitingTools();
    return in;
}

// A saved, unchanged page with text and no selection, no project, every viewer configured.
CommandStateInputs SavedPage()
{
    // The starting point that the cases alter. Fields not set here, such as locked, changed,
    // selection and projectOpen, keep their initial values, and the cases count on these being
    // off.
    CommandStateInputs in;
    in.docCount = 1;
    in.hasActiveDocument = true;
    // A full path matters: with a bare name such as "WebPage3" the page counts as untitled and its
    // viewer items go off.
    in.completePath = QStringLiteral("/site/index.htm");
    in.empty = false;
    in.hasWebBrowser = true;
    in.ftpUrl = QStringLiteral("ftp.example.org");
    // Fills the flags of every viewer, so that a viewer item found off in a case was turned off by
    // the page's state.
    in.viewerConfigured.fill(true);
    return in;
}

TEST(CommandStatesDecision, NoDocumentGivesNoState)
{
    CommandStateInputs in = SavedPage();
    // Each condition is broken alone: first the count is 0 while an active document is still
    // claimed, then the count is 1 without an active document. Either one must give an empty list,
    // not a list of disabled items, so that what the count pass decided stays in force.
    in.docCount = 0;
    EXPECT_TRUE(ComputeCommandStates(in, Rows()).items.isEmpty());
    in.docCount = 1;
    in.hasActiveDocument = false;
    EXPECT_TRUE(ComputeCommandStates(in, Rows()).items.isEmpty());
}

TEST(CommandStatesDecision, ActiveDocumentRules)
{
    struct Case
    {
        const char *label;
        // Receives a fresh SavedPage() and changes only the fields that the case is about.
        std::function<void(CommandStateInputs &)> change;
        // An initializer_list does not own its elements. They live as long as the array of cases
        // because they are written directly in its braces; a Case built in a helper and returned
        // would refer to elements that no longer exist.
        std::initializer_list<Expect> expects;
    };
    // The first case changes nothing and so gives the values to compare the others with. For
    // example, mnuFichierItem(6) and StandardToolbar(7) are off there and on for the modified
    // page, while mnuSaveAs(1) goes the other way.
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
             // With both inputs set, mnuEditionItem 3 to 6 and StandardToolbar 11 to 14 are on.
             // The menu items and buttons 11 and 13 were off in the case before.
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
             // The lock must win over inputs that would otherwise enable the editing items, so the
             // selection and the clipboard text are both supplied.
             in.locked = true;
             in.selection = true;
             in.clipboardHasText = true;
             // On a locked page that has changes, the two saving states part: mnuFichierItem(6) is
             // on while StandardToolbar(7) stays off. On an unlocked modified page both are on.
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
             // With all three sources gone, the viewer items and buttons and mnuSaveAs(1) are off,
             // although the page itself is still saved, unchanged and not empty.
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
             // An open project turns StandardToolbar(3) off for a page with text, and an empty
             // page turns it on again. The case before and this one differ only in that field.
             in.projectOpen = true;
             in.empty = true;
         },
         {{"StandardToolbar", 3, true}}},
        {"server page through the project's test server",
         [](CommandStateInputs &in) {
             // The page is saved and unchanged, and the project is open, names a test server and
             // has its use flag at 1. With these set together, a page ending in .asp keeps its
             // viewer item and button.
             in.completePath = QStringLiteral("/site/page.asp");
             in.projectOpen = true;
             in.projectServerTest = QStringLiteral("localhost");
             in.projectUseServerTest = 1;
         },
         {{"mnuViewItem", 3, true}, {"ViewersToolbar", 4, true}}},
    };
    for (const Case &c : cases) {
        // Each case starts from a new copy, so a lock or a project set by one case does not reach
        // the next.
        CommandStateInputs in = SavedPage();
        c.change(in);
        ExpectEnabled(ComputeCommandStates(in, Rows()), c.expects, c.label);
    }
}

TEST(CommandStatesDecision, OtherViewerShowsOnlyWhenConfiguredAndButtonsOneAndTwoAreLeftAlone)
{
    CommandStateInputs in = SavedPage();
    // Comparing the optional itself with true fails for an unset item as well as for a false one,
    // so no separate check for a value is needed.
    EXPECT_EQ(ComputeCommandStates(in, Rows()).Visible(u"mnuViewItem", 10), true);
    // Only this one flag is cleared, so the change from visible to hidden comes from it alone.
    in.viewerConfigured[ViewerOther] = false;
    const CommandStates states = ComputeCommandStates(in, Rows());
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
        // A value of false would be wrong here too, since applying it would switch off an item
        // that something else governs. StandardToolbar(2), for one, gets its state from the count
        // pass: on without a project, off with one.
        EXPECT_FALSE(states.Enabled(array, index).has_value())
            << QString::fromUtf16(array).toStdString() << index;
    }
}

// The count pass does not look at the page, so its answers are broader than those of the
// active-document pass. With one document and no project it enables mnuFichierItem(6) and
// mnuEditionItem(5), while an unchanged page with an empty clipboard has both off. The
// active-document pass therefore has to come second and correct them.
TEST(CommandStatesDecision, DocumentCountRules)
{
    struct Case
    {
        const char *label;
        // Without a project the items have different thresholds: mnuFichierItem(3) is off with 0
        // documents and on with 1, while mnuFichierItem(4) and (9) are still off with 1 and come
        // on with 2.
        DocumentCountInputs in;
        std::initializer_list<Expect> expects;
    };
    // An open project shifts the rules. mnuFichierItem(6) and (7) need one document without a
    // project but two with one: Counts(1, true) gives false and Counts(2, true) gives true.
    // StandardToolbar(3) is on with no document and no project, yet off with no document once a
    // project is open. mnuFichierItem(0) and (1) are off as long as the project is open.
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
        ExpectEnabled(ComputeDocumentCountStates(c.in, Rows()), c.expects, c.label);

    // items no rule names are left as they are
    const CommandStates none = ComputeDocumentCountStates(Counts(1, false), Rows());
    for (const auto &[array, index] :
         std::vector<std::pair<const char16_t *, int>>{{u"mnuWizards", 0},
                                                       {u"mnuEditionItem", 10},
                                                       {u"mnuEditionItem", 12},
                                                       {u"StandardToolbar", 22},
                                                       {u"StandardToolbar", 28},
                                                       {u"HtmlTagsToolbar", 2},
                                                       {u"HtmlTagsToolbar2", 27},
                                                       {u"mnuSaveAs", 0}}) {
        // mnuSaveAs(0) shows that a rule can be silent for some inputs: the count pass turns it
        // off while a project is open, and without one gives it no value. The active-document pass
        // then supplies it, true for SavedPage().
        EXPECT_FALSE(none.Enabled(array, index).has_value())
            << QString::fromUtf16(array).toStdString() << index;
    }
}

// An item that opens one of the program's tools follows its rule while the tool is there, and
// stays disabled without it.
TEST(CommandStatesDecision, AToolsItemsWaitForTheTool)
{
    struct Case
    {
        const char *array;
        int index;
        const char *tool;
        int docCount; // the item's rule holds with this many documents
    };
    // The mnuWizards(16) row appears with 0 and with 1 document because its rule must hold in
    // both, so that the missing tool is the only thing that can turn it off.
    const Case cases[] = {
        {"mnuInsertionItem", 6, "ImageMapEditor", 1}, // Html > ... > ImageMap Maker
        {"mnuWizards", 16, "Projects", 0},            // the projects manager, with or without
        {"mnuWizards", 16, "Projects", 1},            // a document
    };
    for (const Case &c : cases) {
        // Adds the item's name to the failure messages of both checks below, which would otherwise
        // not say which row failed.
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
        DocumentCountInputs in = Counts(c.docCount, false);
        EXPECT_EQ(
            ComputeDocumentCountStates(in, Rows()).Enabled(QString::fromLatin1(c.array), c.index),
            true);
        // Only the item's own tool is taken out and the others stay, so the item must be waiting
        // for this very one.
        in.toolsPresent.removeAll(QLatin1String(c.tool));
        // The answer must be false and not unset: an item left unset would keep an earlier enabled
        // state and offer a tool that is not there.
        EXPECT_EQ(
            ComputeDocumentCountStates(in, Rows()).Enabled(QString::fromLatin1(c.array), c.index),
            false);
    }
    // the image map item needs a document all the same
    EXPECT_EQ(ComputeDocumentCountStates(Counts(0, false), Rows()).Enabled(u"mnuInsertionItem", 6),
              false);
}

TEST(CommandStatesDecision, MenusShownByDocumentsAndSettings)
{
    struct Case
    {
        int docCount;
        bool showMath, showWizards;
        bool html, math, wizards;
    };
    // The Html menu needs a document. The Math menu needs a document and its setting. The wizards
    // menu follows its setting alone, so it shows even with no document. {3, true, false}, for
    // example, shows Html and Math and hides the wizards.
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
        const CommandStates s = ComputeDocumentCountStates(in, Rows());
        // MenuItself takes the place of an item's index and means the menu as a whole.
        EXPECT_EQ(s.Visible(u"mnuFormats", MenuItself), c.html) << c.docCount;
        EXPECT_EQ(s.Visible(u"mnuMathematiques", MenuItself), c.math) << c.docCount << c.showMath;
        EXPECT_EQ(s.Visible(u"mnuAssistants", MenuItself), c.wizards) << c.showWizards;
    }
}

} // namespace
} // namespace tav::test
