/*
 * Checks the command table as data, without opening a window: the rows, buttons, menus and toolbar
 * names that Commands() returns are compared with the registered handlers and with two fixed lists
 * of expected places. The tests on handlers, names and refusals walk AllRows(), so menu items and
 * toolbar buttons answer to the same rules there. Order counts as much as presence, because both
 * the table and the fixed lists have to rise by index within an array. The last test leaves the
 * program's own table and has CommandTable::Read parse a few small files from a temporary folder,
 * to tie each column to its field and each bad row to an error.
 */
#include "mainwindow/CommandTable.h"
#include "mainwindow/frmTavEditor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

// The command table as data: every row is complete and reachable, and the menus and toolbars
// that the captions set are all there, in their order.

namespace tav::test {
namespace {

// One expected place in the table: an array name and an index in it. It serves menu items and
// toolbar buttons alike, because Find takes a toolbar's name as readily as a menu array's.
struct Target
{
    const char *array;
    // MenuItself in place of an index means the top menu of that name, which is looked up among
    // Commands().menus and not with Find.
    int index;
};

// The items whose captions the interface sets, in the order it sets them.
const Target kCaptionedItems[] = {
    {"mnuFichier", MenuItself},
    {"mnuFichierItem", 0},
    {"mnuFichierItem", 1},
    {"mnuOpen", 1},
    {"mnuOpen", 2},
    {"mnuOpen", 3},
    {"mnuOpen", 5},
    {"mnuFichierItem", 2},
    {"mnuFichierItem", 3},
    {"mnuFichierItem", 4},
    {"mnuFichierItem", 6},
    {"mnuFichierItem", 7},
    {"mnuFichierItem", 8},
    {"mnuSaveAs", 0},
    {"mnuSaveAs", 1},
    {"mnuFichierItem", 9},
    {"mnuFichierItem", 11},
    {"mnuFichierItem", 12},
    {"mnuQuitter", 1},
    {"mnuEdition", MenuItself},
    {"mnuEditionItem", 3},
    {"mnuEditionItem", 4},
    {"mnuEditionItem", 5},
    {"mnuEditionItem", 6},
    {"mnuEditionItem", 7},
    {"mnuEditionItem", 9},
    {"mnuEditionItem", 10},
    {"mnuEditionItem", 11},
    {"mnuEditionItem", 12},
    {"mnuView", MenuItself},
    {"mnuFormatsItem", 0},
    {"mnuDocuments", 0},
    {"mnuDocuments", 3},
    {"mnuDocuments", 5},
    {"mnuDocuments", 6},
    {"mnuMeta", 1},
    {"mnuDocuments", 8},
    {"mnuDocuments", 9},
    {"mnuDocuments", 12},
    {"mnuDocuments", 13},
    {"mnuFrames", 0},
    {"mnuFrames", 1},
    {"mnuFrames", 2},
    {"mnuFrames", 4},
    {"mnuDocuments", 15},
    {"mnuDocuments", 18},
    {"mnuFormatsItem", 1},
    {"mnuParagraphes", 0},
    {"mnuParagraphes", 1},
    {"mnuParagraphes", 2},
    {"mnuParagraphes", 4},
    {"mnuParagraphes", 5},
    {"mnuParagraphes", 6},
    {"mnuParagraphes", 7},
    {"mnuParagraphes", 10},
    {"mnuParagraphes", 11},
    {"mnuParagraphes", 12},
    {"mnuParagraphes", 14},
    {"mnuParagraphes", 15},
    {"mnuParagraphes", 16},
    {"mnuParagraphes", 17},
    {"mnuParagraphes", 19},
    {"mnuParagraphes", 20},
    {"mnuParagraphes", 22},
    {"mnuHeaders", 0},
    {"mnuHeaders", 1},
    {"mnuHeaders", 2},
    {"mnuHeaders", 3},
    {"mnuHeaders", 4},
    {"mnuHeaders", 5},
    {"mnuFormatsItem", 2},
    {"mnuStylesItem", 1},
    {"mnuStylesItem", 2},
    {"mnuStylesItem", 3},
    {"mnuStylesItem", 4},
    {"mnuStylesItem", 6},
    {"mnuStylesItem", 7},
    {"mnuStylesItem", 9},
    {"mnuStylesItem", 10},
    {"mnuStylesItem", 12},
    {"mnuStylesItem", 13},
    {"mnuStylesItem", 14},
    {"mnuFormatsItem", 3},
    {"mnuAutres", 0},
    {"mnuAutres", 1},
    {"mnuAutres", 3},
    {"mnuAutres", 6},
    {"mnuAutres", 7},
    {"mnuAutres", 8},
    {"mnuAutres", 10},
    {"mnuAutres", 11},
    {"mnuAutres", 14},
    {"mnuFormatsItem", 4},
    {"mnuFormulaires", 0},
    {"mnuFormulaires", 1},
    {"mnuFormulaires", 2},
    {"mnuFormulaires", 3},
    {"mnuFormulaires", 4},
    {"mnuFormulaires", 5},
    {"mnuFormulaires", 6},
    {"mnuFormulaires", 7},
    {"mnuFormulaires", 8},
    {"mnuFormatsItem", 5},
    {"mnuListes", 0},
    {"mnuListes", 1},
    {"mnuListes", 2},
    {"mnuListes", 3},
    {"mnuListes", 4},
    {"mnuListes", 6},
    {"mnuListes", 7},
    {"mnuListes", 8},
    {"mnuFormatsItem", 6},
    {"mnuTableaux", 0},
    {"mnuTableaux", 1},
    {"mnuTableaux", 2},
    {"mnuTableaux", 3},
    {"mnuTableaux", 4},
    {"mnuTableaux", 5},
    {"mnuTableaux", 6},
    {"mnuTableaux", 7},
    {"mnuTableaux", 8},
    {"mnuTableaux", 9},
    {"mnuFormatsItem", 7},
    {"mnuInsertionItem", 0},
    {"mnuInsertionItem", 1},
    {"mnuInsertionItem", 2},
    {"mnuInsertionItem", 4},
    {"mnuClientSideItem", 0},
    {"mnuClientSideItem", 1},
    {"mnuInsertionItem", 6},
    {"mnuInsertionItem", 7},
    {"mnuFigure", 2},
    {"mnuFigure", 4},
    {"mnuInsertionItem", 8},
    {"mnuInsertionItem", 9},
    {"mnuInsertionItem", 10},
    {"mnuInsertionItem", 12},
    {"mnuObjetOLE", 0},
    {"mnuObjetOLE", 1},
    {"mnuInsertionItem", 13},
    {"mnuHotJava", 1},
    {"mnuActiveX", 0},
    {"mnuActiveX", 1},
    {"mnuFormatsItem", 9},
    {"mnuFormatsItem", 10},
    {"mnuFormatsItem", 12},
    {"mnuFormatsItem", 14},
    {"mnuMath", 0},
    {"mnuMath", 2},
    {"mnuMath", 3},
    {"mnuArray", 0},
    {"mnuArray", 2},
    {"mnuArray", 3},
    {"mnuMath", 4},
    {"mnuMath", 5},
    {"mnuBox", 0},
    {"mnuBox", 2},
    {"mnuBox", 3},
    {"mnuBox", 4},
    {"mnuBox", 5},
    {"mnuBox", 6},
    {"mnuMath", 6},
    {"mnuRoot", 0},
    {"mnuRoot", 1},
    {"mnuRoot", 2},
    {"mnuMath", 7},
    {"mnuMath", 8},
    {"mnuMath", 9},
    {"mnuSymbols", 0},
    {"mnuSymbols", 1},
    {"mnuSymbols", 2},
    {"mnuSymbols", 3},
    {"mnuSymbols", 4},
    {"mnuSymbols", 5},
    {"mnuMath", 11},
    {"mnuMathFont", 0},
    {"mnuMathFont", 1},
    {"mnuMathFont", 2},
    {"mnuMath", 13},
    {"mnuAssistants", MenuItself},
    {"mnuWizards", 0},
    {"mnuWizards", 2},
    {"mnuWizards", 3},
    {"mnuWizards", 4},
    {"mnuWizards", 5},
    {"mnuWizards", 6},
    {"mnuWizards", 8},
    {"mnuWizards", 10},
    {"mnuDataForm", 7},
    {"mnuDataFormPopup", 7},
    {"mnuDatabase", 7},
    {"mnuDatabase", 10},
    {"mnuDatabasePopup", 7},
    {"mnuDatabasePopup", 10},
    {"mnuDatabaseIIS", 7},
    {"mnuTools", MenuItself},
    {"mnuToolsItem", 0},
    {"mnuToolsItem", 1},
    {"mnuToolsItem", 3},
    {"mnuToolsItem", 5},
    {"mnuToolsItem", 6},
    {"mnuToolsItem", 7},
    {"mnuFenetre", MenuItself},
    {"mnuFenetreItem", 0},
    {"mnuFenetreItem", 1},
    {"mnuFenetreItem", 2},
    {"mnuFenetreItem", 3},
    {"mnuAide", MenuItself},
    {"mnuAideItem", 0},
    {"mnuAideItem", 1},
    {"mnuAideItem", 2},
    {"mnuAideItem", 4},
    {"mnuAideItem", 8},
    {"mnuAideItem", 10},
    {"mnuNodeItem", 0},
    {"mnuNodeItem", 1},
    {"mnuNodeItem", 3},
    {"mnuNodeItem", 4},
    {"mnuGoUrl", 1},
};
// The toolbar buttons whose tooltips it sets, in the same way.
const Target kTooltipButtons[] = {
    {"StandardToolbar", 2},   {"StandardToolbar", 3},   {"StandardToolbar", 5},
    {"StandardToolbar", 6},   {"StandardToolbar", 7},   {"StandardToolbar", 9},
    {"StandardToolbar", 11},  {"StandardToolbar", 12},  {"StandardToolbar", 13},
    {"StandardToolbar", 14},  {"StandardToolbar", 19},  {"StandardToolbar", 20},
    {"StandardToolbar", 22},  {"StandardToolbar", 24},  {"StandardToolbar", 25},
    {"StandardToolbar", 26},  {"StandardToolbar", 27},  {"StandardToolbar", 28},
    {"HtmlTagsToolbar", 2},   {"HtmlTagsToolbar", 4},   {"HtmlTagsToolbar", 5},
    {"HtmlTagsToolbar", 6},   {"HtmlTagsToolbar", 7},   {"HtmlTagsToolbar", 8},
    {"HtmlTagsToolbar", 9},   {"HtmlTagsToolbar", 10},  {"HtmlTagsToolbar", 12},
    {"HtmlTagsToolbar", 13},  {"HtmlTagsToolbar", 14},  {"HtmlTagsToolbar", 15},
    {"HtmlTagsToolbar", 16},  {"HtmlTagsToolbar", 18},  {"HtmlTagsToolbar", 19},
    {"HtmlTagsToolbar", 20},  {"HtmlTagsToolbar", 21},  {"HtmlTagsToolbar", 22},
    {"HtmlTagsToolbar", 24},  {"HtmlTagsToolbar", 25},  {"HtmlTagsToolbar", 27},
    {"HtmlTagsToolbar", 28},  {"HtmlTagsToolbar", 29},  {"HtmlTagsToolbar2", 2},
    {"HtmlTagsToolbar2", 4},  {"HtmlTagsToolbar2", 5},  {"HtmlTagsToolbar2", 6},
    {"HtmlTagsToolbar2", 8},  {"HtmlTagsToolbar2", 10}, {"HtmlTagsToolbar2", 11},
    {"HtmlTagsToolbar2", 12}, {"HtmlTagsToolbar2", 13}, {"HtmlTagsToolbar2", 14},
    {"HtmlTagsToolbar2", 16}, {"HtmlTagsToolbar2", 17}, {"HtmlTagsToolbar2", 18},
    {"HtmlTagsToolbar2", 19}, {"HtmlTagsToolbar2", 21}, {"HtmlTagsToolbar2", 23},
    {"HtmlTagsToolbar2", 24}, {"HtmlTagsToolbar2", 25}, {"HtmlTagsToolbar2", 26},
    {"HtmlTagsToolbar2", 27}, {"HtmlTagsToolbar2", 29},
};

// Menu rows come first, then toolbar buttons, each group in table order. The list holds pointers
// into the table and no copies, so it is usable only while that table exists unchanged.
QList<const CommandRow *> AllRows()
{
    QList<const CommandRow *> all;
    for (const CommandRow &row : Commands().rows)
        all << &row;
    for (const CommandRow &row : Commands().buttons)
        all << &row;
    return all;
}

// Turns the object name into a std::string for sets, traces and failure messages. The name joins
// array and index, so index 0 of mnuA gives "mnuA(0)".
std::string Name(const CommandRow &row)
{
    return row.objectName().toStdString();
}

// Reading does not stop at a bad row: faults gather in errors while the good rows are kept. An
// empty list is therefore the proof that nothing was dropped, and on failure the collected lines
// are printed.
TEST(CommandTable, TheProgramsTablesReadWithoutAFault)
{
    EXPECT_TRUE(Commands().errors.isEmpty()) << Commands().errors.join(u'\n').toStdString();
    // A floor and not an exact count, so new rows need no change here while the loss of a large
    // part of the table still shows.
    EXPECT_GT(Commands().rows.size(), 400);
    // The order is part of the check: the tooltip test below takes a toolbar's position in this
    // list as its rank.
    EXPECT_EQ(Commands().toolbars, (QStringList{"StandardToolbar", "HtmlTagsToolbar",
                                                "HtmlTagsToolbar2", "ViewersToolbar"}));
}

// Works in both directions. The first loop goes from each row to its handler and checks what the
// row's action allows; the second goes from each handler back to a row that can run it.
TEST(CommandTable, EveryRowHasAHandlerOrSaysWhyNot)
{
    std::set<std::pair<std::string, int>> exact; // the handlers of one item, not of a family
    // A family of items registers once with AnyIndex as its index. Looking up a concrete pair such
    // as an array with index 3 therefore misses the family and finds only a handler registered for
    // that very item.
    for (int at = 0; at < CommandHandlerCount(); ++at)
        exact.emplace(CommandHandlerKey(at).array, CommandHandlerKey(at).index);
    // The array names a Submenu row may point to; a target outside this set would open a menu that
    // has no rows.
    std::set<std::string> arrays;
    for (const QString &array : Commands().Arrays())
        arrays.insert(array.toStdString());
    for (const CommandRow *row : AllRows()) {
        // Adds the row's object name to every failure inside this pass of the loop, as the checks
        // below do not name the row themselves.
        SCOPED_TRACE(Name(*row));
        const bool runs = row->action == CommandAction::Run || row->action == CommandAction::Tool;
        // A family's handler answers for its whole array, so asking for a separator or a submenu
        // in that array could return it too. Rows that do not run are looked up only if a handler
        // is registered for their exact index, which would be a mistake the switch then reports;
        // otherwise they count as having none.
        const CommandHandler handler = runs || exact.count({row->array.toStdString(), row->index})
                                           ? FindCommandHandler(row->array, row->index)
                                           : nullptr;
        switch (row->action) {
        case CommandAction::Run:
            EXPECT_NE(handler, nullptr);
            break;
        case CommandAction::Submenu:
            EXPECT_EQ(handler, nullptr);
            EXPECT_TRUE(arrays.count(row->target.toStdString()))
                << "opens " << row->target.toStdString();
            break;
        case CommandAction::Tool:
            // the items that open one of the program's own tools run their entry point
            if (row->target == u"Projects" || row->target == u"ImageMapEditor")
                EXPECT_NE(handler, nullptr);
            else
                EXPECT_EQ(handler, nullptr);
            // Holds for both kinds of tool row, those with an entry point and those without: the
            // target has to be a name that WaitingTools() knows.
            EXPECT_TRUE(WaitingTools().contains(row->target))
                << "waits for " << row->target.toStdString();
            // the tool is a rule of the count pass only
            EXPECT_EQ(row->needs & ActiveDocumentNeeds, 0u);
            break;
        case CommandAction::Separator:
        case CommandAction::None:
            EXPECT_EQ(handler, nullptr);
            break;
        }
        // only a click that reaches a handler can be refused
        if (!runs) {
            EXPECT_EQ(row->refusal, CommandRefusal::None);
        }
    }
    // every handler serves a row that runs it, and no item has two
    std::set<std::pair<std::string, int>> keys;
    // emplace reports false in second when the same pair is registered twice. A family and a
    // single item of the same array are different keys, {array, AnyIndex} and {array, 3} for
    // instance, so they may stand side by side.
    for (int at = 0; at < CommandHandlerCount(); ++at) {
        const CommandKey key = CommandHandlerKey(at);
        EXPECT_TRUE(keys.emplace(key.array, key.index).second) << key.array << " " << key.index;
        bool served = false;
        // A family handler needs just one Run or Tool row somewhere in its array, while a handler
        // for one item needs such a row at exactly its index.
        for (const CommandRow *row : Commands().RowsOf(QLatin1String(key.array))) {
            if ((key.index == AnyIndex || row->index == key.index) &&
                (row->action == CommandAction::Run || row->action == CommandAction::Tool))
                served = true;
        }
        EXPECT_TRUE(served) << key.array << " " << key.index;
    }
}

// Checks three rules in one pass: object names are unique over menus and toolbars together, short
// names are unique within their array, and indexes rise within their array.
TEST(CommandTable, NamesAndIndexesAreUnique)
{
    std::set<std::string> objectNames;
    std::map<std::string, std::set<std::string>> namesPerArray;
    std::map<std::string, int> lastIndex;
    for (const CommandRow *row : AllRows()) {
        EXPECT_TRUE(objectNames.insert(Name(*row)).second) << Name(*row);
        // The short name is unique per array only, because arrays do share names: "dBASE" stands
        // in each of the five database arrays.
        EXPECT_TRUE(namesPerArray[row->array.toStdString()].insert(row->name.toStdString()).second)
            << Name(*row) << " " << row->name.toStdString();
        // rows follow their indexes
        const auto last = lastIndex.find(row->array.toStdString());
        // The first row of an array has nothing to be compared with. After that the comparison is
        // strict, so a repeated index fails too, while gaps are fine: 0, 1, 7 passes and 0, 1, 1
        // does not.
        if (last != lastIndex.end()) {
            EXPECT_GT(row->index, last->second) << Name(*row);
        }
        lastIndex[row->array.toStdString()] = row->index;
    }
}

// Checks presence and order together. Since the indexes in the table rise within an array, a fixed
// list that also rises within each array names the items in the order in which the rows stand.
TEST(CommandTable, EveryCaptionedMenuAndButtonIsThereInItsOrder)
{
    QStringList menus;
    for (const TopMenuRow &menu : Commands().menus)
        menus << menu.name;
    // The last index is kept per array because the list goes into a submenu and comes back:
    // mnuFichierItem 1 is followed by mnuOpen 1, 2, 3, 5 and then mnuFichierItem 2, which is
    // compared with 1 and not with 5.
    std::map<std::string, int> lastIndex;
    QStringList captionedMenus;
    for (const Target &t : kCaptionedItems) {
        const QString array = QLatin1String(t.array);
        // A top menu is not a row of any array, so it is checked against the menu names, and
        // remembered for the comparison with the bar further down.
        if (t.index == MenuItself) {
            EXPECT_TRUE(menus.contains(array)) << t.array;
            captionedMenus << array;
            continue;
        }
        EXPECT_NE(Commands().Find(array, t.index), nullptr) << t.array << "(" << t.index << ")";
        const auto last = lastIndex.find(t.array);
        if (last != lastIndex.end()) {
            EXPECT_GT(t.index, last->second) << t.array;
        }
        lastIndex[t.array] = t.index;
    }
    // the captioned menus sit on the bar in the order they are captioned
    QStringList onBar;
    // Menus on the bar that are not in the fixed list are passed over, so an extra one does not
    // fail the test. A captioned menu that is missing, out of order or not on the bar does, as the
    // two lists then differ.
    for (const TopMenuRow &menu : Commands().menus) {
        if (menu.onBar && captionedMenus.contains(menu.name))
            onBar << menu.name;
    }
    EXPECT_EQ(onBar, captionedMenus);

    // Starts below the first toolbar's position 0, so that the first button passes and counts as
    // the start of a new bar.
    int lastBar = -1;
    int lastButton = 0;
    for (const Target &t : kTooltipButtons) {
        const QString bar = QLatin1String(t.array);
        const CommandRow *button = Commands().Find(bar, t.index);
        // Has to be an ASSERT, because the button is dereferenced right after it.
        ASSERT_NE(button, nullptr) << t.array << "(" << t.index << ")";
        EXPECT_FALSE(button->key.isEmpty()) << "a separator has no tooltip";
        const int barAt = int(Commands().toolbars.indexOf(bar));
        EXPECT_GE(barAt, lastBar);
        // Button numbers start again on each bar: after HtmlTagsToolbar 29 comes HtmlTagsToolbar2
        // 2. There the position goes from 1 to 2, so 2 is not compared with 29.
        if (barAt == lastBar) {
            EXPECT_GT(t.index, lastButton) << t.array;
        }
        lastBar = barAt;
        lastButton = t.index;
    }
}

// Takes the kinds from one array, pins them to a literal list, and then holds all five database
// arrays to that list and to one naming rule for the submenus they open.
TEST(CommandTable, EveryDatabaseToolOffersTheSameKindsFromOneList)
{
    QStringList captions;
    for (const CommandRow *row : Commands().RowsOf(QStringLiteral("mnuDatabase"))) {
        // Only the kinds open a submenu. The text item at index 7 does not, which is why it is
        // missing from the expected captions.
        if (row->action == CommandAction::Submenu)
            captions << row->french;
    }
    EXPECT_EQ(captions, (QStringList{"&dBASE", "&Excel", "&FoxPro", "&Lotus", "&Paradox"}));
    // Each pair holds a tool's array and the suffix that keeps its submenus apart from those of
    // the other tools. For the kind dBASE, mnuDataForm has to open "mnudBASEForm", while
    // mnuDatabase, with its empty suffix, opens "mnudBASE".
    const std::pair<const char *, const char *> tools[] = {{"mnuDataForm", "Form"},
                                                           {"mnuDatabase", ""},
                                                           {"mnuDatabaseIIS", "IIS"},
                                                           {"mnuDatabasePopup", "Popup"},
                                                           {"mnuDataFormPopup", "FormPopup"}};
    for (const auto &[tool, suffix] : tools) {
        SCOPED_TRACE(tool);
        QStringList kinds;
        for (const CommandRow *row : Commands().RowsOf(QLatin1String(tool))) {
            if (row->action != CommandAction::Submenu)
                continue;
            kinds << row->french;
            EXPECT_EQ(row->target, QStringLiteral("mnu") + row->name + QLatin1String(suffix));
            const QList<const CommandRow *> versions = Commands().RowsOf(row->target);
            // Also catches a target that names no array at all, since RowsOf would then have no
            // three rows to give.
            EXPECT_GE(versions.size(), 3);
            for (const CommandRow *version : versions)
                EXPECT_EQ(version->action, CommandAction::Run);
        }
        EXPECT_EQ(kinds, captions);
        // These positions are fixed and not just relative: the first kind sits at 2, and the text
        // item at 7, the index under which the captioned list names it for each of the five
        // arrays.
        EXPECT_EQ(Commands().Find(QLatin1String(tool), 2)->name, QStringLiteral("dBASE"));
        EXPECT_EQ(Commands().Find(QLatin1String(tool), 7)->french.contains(u"&Texte"), true);
    }
}

// A button that shows enabled never beeps: what its click tests is part of what its state
// needs (beyond the lone empty page, which only the click reads). Undo and Repeat take their
// state from the document's undo record instead of the passes. The strip-tags button is enabled
// on every page that can change, like the other tag buttons, and beeps on an empty one. The Input
// items of the Html menu and of its pop-up show on a read-only page too and beep there.
TEST(CommandTable, AButtonsRefusalIsPartOfItsState)
{
    for (const CommandRow *row : AllRows()) {
        // Rows that refuse in another way have no beep to account for, and Undo and Repeat are
        // left out because their state does not come from needs.
        if (row->refusal != CommandRefusal::Beep || (row->clickNeeds & (NeedUndo | NeedRepeat)))
            continue;
        SCOPED_TRACE(Name(*row));
        const bool input = row->array == u"mnuFormInput" || row->array == u"mnuFormInputPopup";
        // The conditions a row may test at its click without showing them in its state: text for
        // the strip-tags button, a writable page for the Input items, and none for the rest.
        const quint32 allowed = row->objectName() == u"HtmlTagsToolbar2(21)" ? quint32(NeedText)
                                : input                                      ? quint32(NeedWritable)
                                                                             : 0u;
        // Removes from the click's conditions those only a click reads, those the state already
        // shows and those allowed above; a bit left over is a beep from an enabled button. With
        // document and selection at the click but only document in needs, selection is left and
        // the check fails.
        EXPECT_EQ(row->clickNeeds & ~ClickOnlyNeeds & ~row->needs & ~allowed, 0u)
            << NeedsText(row->clickNeeds & ~row->needs).toStdString();
        EXPECT_EQ(row->needs & ClickOnlyNeeds, 0u) << "the passes never read these";
    }
    // the copy button refuses what its state refuses, as cut does
    const CommandRow *copy = Commands().Find(QStringLiteral("StandardToolbar"), 12);
    const CommandRow *cut = Commands().Find(QStringLiteral("StandardToolbar"), 11);
    ASSERT_TRUE(copy && cut);
    // needs can also hold conditions outside the active document, and these are masked off because
    // the click's own test covers the document only.
    EXPECT_EQ(copy->clickNeeds, copy->needs & ActiveDocumentNeeds);
    EXPECT_EQ(copy->clickNeeds, cut->clickNeeds);
}

// Writes just four of the files the reader looks for, so a single Read shows good rows, an
// expanded row, bad rows and missing files together.
TEST(CommandTable, TheReaderCarriesEveryColumnAndReportsWhatItCannotRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file is flushed and closed when the lambda returns, so Read finds the full text. A
    // failed ASSERT leaves only the lambda, not the test.
    const auto write = [&folder](const char *name, const char *text) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // A kind's name and caption, followed by one caption for each of its versions, here two.
    write("databases.tsv", "Kind\t&Kind\t&1...\t&2...\n");
    write("menus.tsv", "mnuTop\t&Haut\t&Top\tbar\thidden\tdocument\tmnuA\n");
    // The columns are array, index, name, French, English, shortcut, flags, needs, shows, refusal
    // and action, with "-" for an empty one. Row 0 fills them all, row 1 is to be expanded from
    // databases.tsv, row 7 has an unknown condition word and row 8 stops after four columns.
    write("file.tsv", "mnuA\t0\tOne\t&Un\t&One\tCtrl+N\toff hidden\tdocument "
                      "writable\ttext\tbeep:selection\trun\n"
                      "mnuA\t1\tKinds\t-\t-\t-\t-\t-\t-\t-\tkinds:X:DatabasePages\n"
                      "mnuA\t7\tBad\t&Bad\t-\t-\t-\tdocument lockd\t-\t-\trun\n"
                      "mnuA\t8\tShort\t&Short\n");
    // A toolbar row has the same eleven columns and then two more, the tooltip key and the picture
    // number.
    write("toolbars.tsv", "Bar\t1\tGo\t-\t-\t-\t-\t-\t-\t-\ttool:Previews\tKey\t4\n");
    const CommandTable table = CommandTable::Read(folder.path());

    ASSERT_EQ(table.menus.size(), 1);
    EXPECT_EQ(table.menus[0].caption, QStringLiteral("&Haut"));
    EXPECT_EQ(table.menus[0].english, QStringLiteral("&Top"));
    EXPECT_EQ(table.menus[0].shows, quint32(NeedDocument));
    EXPECT_EQ(table.menus[0].arrays, QStringList{"mnuA"});
    const CommandRow *one = table.Find(QStringLiteral("mnuA"), 0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->french, QStringLiteral("&Un"));
    EXPECT_EQ(one->english, QStringLiteral("&One"));
    EXPECT_EQ(one->shortcut, QStringLiteral("Ctrl+N"));
    EXPECT_TRUE(one->off && one->hidden);
    EXPECT_EQ(one->needs, quint32(NeedDocument | NeedWritable));
    EXPECT_EQ(one->shows, quint32(NeedText));
    // The one column "beep:selection" gives two fields: how the click is refused, and the
    // condition it tests.
    EXPECT_EQ(one->refusal, CommandRefusal::Beep);
    EXPECT_EQ(one->clickNeeds, quint32(NeedSelection));
    EXPECT_EQ(one->objectName(), QStringLiteral("mnuA(0)"));
    const CommandRow *kind = table.Find(QStringLiteral("mnuA"), 1);
    ASSERT_NE(kind, nullptr);
    // The "kinds" row is replaced by one row for each line of databases.tsv. The target is "mnu",
    // the kind's name and the suffix after the colon: "mnu" + "Kind" + "X".
    EXPECT_EQ(kind->target, QStringLiteral("mnuKindX"));
    // One row for each version caption, "&1..." and "&2...".
    EXPECT_EQ(table.RowsOf(QStringLiteral("mnuKindX")).size(), 2);
    const CommandRow *button = table.Find(QStringLiteral("Bar"), 1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->key, QStringLiteral("Key"));
    EXPECT_EQ(button->picture, 4);
    EXPECT_EQ(button->target, QStringLiteral("Previews"));

    // the unreadable rows and the missing files are named, and nothing is made of them
    EXPECT_EQ(table.Find(QStringLiteral("mnuA"), 7), nullptr);
    EXPECT_EQ(table.Find(QStringLiteral("mnuA"), 8), nullptr);
    // One error each for rows 7 and 8; the rows around them are still read.
    EXPECT_EQ(table.errors.filter(QStringLiteral("row")).size(), 2)
        << table.errors.join(u'\n').toStdString();
    // Nine files are looked for beyond the four written above, so this number changes whenever the
    // reader's set of files does.
    EXPECT_EQ(table.errors.filter(QStringLiteral("cannot read")).size(), 9);
}

} // namespace
} // namespace tav::test
