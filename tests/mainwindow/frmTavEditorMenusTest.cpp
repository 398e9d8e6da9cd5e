/*
 * Checks the main window's menus, toolbars, shortcuts and progress bar against tables of expected
 * values written out in the tests. The tests get their window from the fixture as `editor` and
 * reach its items through control arrays, lists whose index is the number in an object name such
 * as "mnuOpen(4)". A null entry in such a list stands for a number that has no item, so the loops
 * test for null before they touch an item. Tests that depend on layout or on mouse clicks call
 * show() first, while the others read the actions directly. The last test goes further and
 * triggers items, with a queued answer standing ready for the file dialog they open.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/Twips.h"
#include "database/DatabaseConnection.h"
#include "documents/CommandStates.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <list>
#include <map>
#include <set>

namespace tav::test {
namespace {

using MainWindowMenus = EditorFixture;

TEST_F(MainWindowMenus, MenuBarHoldsTheMenusInTheirOrder)
{
    // The two lists grow side by side, so entry n of both describes the same menu. Visibility is
    // read from the action's own flag, which is why this test need not show the window.
    QStringList names;
    QList<bool> visible;
    for (QAction *action : editor->menuBar()->actions()) {
        // An entry without a menu ends the test here, because the next line follows the pointer.
        ASSERT_NE(action->menu(), nullptr);
        names << action->menu()->objectName();
        visible << action->isVisible();
    }
    // Comparing whole lists checks the number of menus as well as their order, so an added menu
    // fails as surely as a moved one.
    EXPECT_EQ(names,
              (QStringList{"mnuFichier", "mnuEdition", "mnuView", "mnuFormats", "mnuMathematiques",
                           "mnuAssistants", "mnuTools", "mnuFenetre", "mnuAide"}));
    // Html, Math and Wizards show only when the state of the program allows them
    EXPECT_EQ(visible, (QList<bool>{true, true, true, false, false, false, true, true, true}));
    EXPECT_EQ(editor->mnuFichier->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(editor->mnuFenetre->title(), QString::fromUtf8("Fe&nêtre"));
}

// One row of the table: what a control array must look like, index by index. An index in none of
// the three containers must be a plain item that opens nothing.
struct ArrayShape
{
    // Not owned: the row points to a literal or to a string kept in the list `names`, which has to
    // live as long as the rows are read.
    const char *name;
    // Separators and gaps count too. mnuGoUrl has size 16 although index 13 is empty.
    int size; // highest index + 1
    std::set<int> separators;
    std::set<int> gaps;                // indexes the menu leaves out
    std::map<int, const char *> opens; // index -> array of the submenu it opens
};

TEST_F(MainWindowMenus, EveryArrayHasItsItemsAtTheirIndexes)
{
    // To read a row, take the first: mnuFichierItem has indexes 0 to 12, separators at 5 and 10,
    // no gaps, and submenus under 1 and 8 that are named mnuOpen and mnuSaveAs. The names in the
    // last column have rows of their own, either here or among those built below, so a submenu is
    // checked both as something opened and as an array.
    const ArrayShape shapes[] = {
        {"mnuFichierItem", 13, {5, 10}, {}, {{1, "mnuOpen"}, {8, "mnuSaveAs"}}},
        {"mnuOpen", 6, {4}, {}, {}},
        {"mnuSaveAs", 2, {}, {}, {}},
        {"mnuFichiersRecents", 5, {0}, {}, {}},
        {"mnuQuitter", 2, {0}, {}, {}},
        {"mnuEditionItem", 13, {2, 8}, {}, {}},
        {"mnuViewItem", 11, {1}, {}, {}},
        {"mnuSwitch", 2, {0}, {}, {}},
        {"mnuFormatsItem",
         15,
         {8, 11, 13},
         {},
         {{0, "mnuDocuments"},
          {1, "mnuParagraphes"},
          {2, "mnuStylesItem"},
          {3, "mnuAutres"},
          {4, "mnuFormulaires"},
          {5, "mnuListes"},
          {6, "mnuTableaux"},
          {7, "mnuInsertionItem"},
          {14, "mnuDateTime"}}},
        {"mnuDocuments", 20, {2, 11, 14}, {}, {{7, "mnuMeta"}, {13, "mnuFrames"}}},
        {"mnuMeta", 2, {}, {}, {}},
        {"mnuFrames", 5, {3}, {}, {}},
        {"mnuParagraphes", 23, {18, 21}, {}, {{22, "mnuHeaders"}}},
        {"mnuHeaders", 6, {}, {}, {}},
        {"mnuStylesItem", 15, {0, 5}, {}, {}},
        {"mnuAutres", 16, {}, {}, {}},
        {"mnuFormulaires", 9, {}, {}, {{5, "mnuFormInput"}}},
        {"mnuFormInput", 9, {}, {}, {}},
        {"mnuListes", 9, {5}, {}, {}},
        {"mnuTableaux", 10, {}, {}, {}},
        {"mnuInsertionItem",
         15,
         {3, 11},
         {},
         {{5, "mnuClientSideItem"},
          {7, "mnuFigure"},
          {12, "mnuObjetOLE"},
          {13, "mnuHotJava"},
          {14, "mnuActiveX"}}},
        {"mnuClientSideItem", 2, {}, {}, {}},
        {"mnuFigure", 5, {1}, {}, {}},
        {"mnuObjetOLE", 2, {}, {}, {}},
        {"mnuHotJava", 2, {}, {}, {}},
        {"mnuActiveX", 2, {}, {}, {}},
        {"mnuDateTime", 8, {4}, {}, {}},
        {"mnuMath",
         14,
         {1, 10, 12},
         {},
         {{3, "mnuArray"}, {5, "mnuBox"}, {6, "mnuRoot"}, {9, "mnuSymbols"}, {11, "mnuMathFont"}}},
        {"mnuArray", 4, {1}, {}, {}},
        {"mnuBox", 7, {1}, {}, {}},
        {"mnuRoot", 3, {}, {}, {}},
        {"mnuSymbols", 6, {}, {}, {}},
        {"mnuMathFont", 3, {}, {}, {}},
        {"mnuWizards",
         17,
         {1, 7, 9, 13},
         {},
         {{10, "mnuDataForm"}, {11, "mnuDatabase"}, {12, "mnuDatabaseIIS"}}},
        {"mnuDataForm",
         9,
         {},
         {},
         {{2, "mnudBASEForm"},
          {3, "mnuExcelForm"},
          {4, "mnuFoxProForm"},
          {5, "mnuLotusForm"},
          {6, "mnuParadoxForm"}}},
        {"mnuDatabase",
         11,
         {9},
         {},
         {{2, "mnudBASE"}, {3, "mnuExcel"}, {4, "mnuFoxPro"}, {5, "mnuLotus"}, {6, "mnuParadox"}}},
        {"mnuDatabaseIIS",
         9,
         {},
         {},
         {{2, "mnudBASEIIS"},
          {3, "mnuExcelIIS"},
          {4, "mnuFoxProIIS"},
          {5, "mnuLotusIIS"},
          {6, "mnuParadoxIIS"}}},
        {"mnuToolsItem", 8, {2, 4}, {}, {}},
        {"mnuExternalApp", 11, {0}, {}, {}},
        {"mnuFenetreItem", 4, {}, {}, {}},
        {"mnuAideItem", 13, {3, 5, 9, 11}, {6, 7}, {{12, "mnuGoUrl"}}},
        {"mnuGoUrl", 16, {2, 11}, {13}, {}},
        {"mnuStylesPhPopupItem", 19, {4, 9}, {}, {}},
        {"mnuFormPopupItem", 9, {}, {}, {{5, "mnuFormInputPopup"}}},
        {"mnuFormInputPopup", 9, {}, {}, {}},
        {"mnuListPopupItem", 9, {5}, {}, {}},
        {"mnuTablePopupItem", 10, {}, {}, {}},
        {"mnuDateTimePopupItem", 8, {4}, {}, {}},
        {"mnuDatabasePopup",
         11,
         {9},
         {},
         {{2, "mnudBASEPopup"},
          {3, "mnuExcelPopup"},
          {4, "mnuFoxProPopup"},
          {5, "mnuLotusPopup"},
          {6, "mnuParadoxPopup"}}},
        {"mnuDataFormPopup",
         9,
         {},
         {},
         {{2, "mnudBASEFormPopup"},
          {3, "mnuExcelFormPopup"},
          {4, "mnuFoxProFormPopup"},
          {5, "mnuLotusFormPopup"},
          {6, "mnuParadoxFormPopup"}}},
        {"mnuNodeItem", 5, {2}, {}, {}},
    };
    // Copied into a vector because the version submenus are added to the fixed rows.
    std::vector<ArrayShape> all(std::begin(shapes), std::end(shapes));
    // every database tool, and each pop-up copy, has the same version submenus
    const std::pair<const char *, int> families[] = {
        {"mnudBASE", 3}, {"mnuExcel", 4}, {"mnuFoxPro", 4}, {"mnuLotus", 4}, {"mnuParadox", 3}};
    // A std::list never moves its elements when it grows, so the c_str() pointers stored in the
    // rows stay good. In a vector, growth could move the strings and leave those pointers
    // dangling.
    std::list<std::string> names; // keeps the built names in place
    // Five endings times five families give 25 more rows. "mnuExcel" with "IIS" becomes
    // mnuExcelIIS with 4 items, and the empty ending gives plain mnuExcel.
    for (const char *tool : {"Form", "", "IIS", "Popup", "FormPopup"}) {
        for (const auto &[family, size] : families) {
            names.push_back(std::string(family) + tool);
            all.push_back({names.back().c_str(), size, {}, {}, {}});
        }
    }

    const QHash<QString, ControlArray> arrays = editor->ControlArrays();
    // Four arrays may exist beyond the rows. As each row must also be found by name below, this
    // count is what catches a new array that nobody described here.
    EXPECT_EQ(arrays.size(), int(all.size()) + 4) << "arrays without a row in this table";
    for (const ArrayShape &shape : all) {
        SCOPED_TRACE(shape.name);
        // Looked up as a QString, the key type of the hash. The trace set just above names the row
        // in failures that print only an index.
        const QString name = QLatin1String(shape.name);
        // Checked first because value() gives an empty array for an unknown name, and the failure
        // would then look like a wrong size.
        ASSERT_TRUE(arrays.contains(name));
        // value() returns a copy, and binding it to a const reference keeps that copy alive until
        // the end of this round.
        const ControlArray &array = arrays.value(name);
        // A fatal check, since at() below must not be asked for an index past the end.
        ASSERT_EQ(array.size(), shape.size);
        // Found from the first item that is not a gap, then kept for the rest of the array.
        QMenu *parent = nullptr;
        // Starts below 0 so that an item in the very first place of its menu passes.
        int lastPosition = -1;
        for (int index = 0; index < shape.size; ++index) {
            QAction *item = array.at(index);
            // A gap still takes up a number: indexes 6 and 7 of mnuAideItem are null, and the item
            // after them is 8. The rest of the round would follow the null pointer, so it is
            // skipped.
            if (shape.gaps.count(index)) {
                EXPECT_EQ(item, nullptr) << index;
                continue;
            }
            ASSERT_NE(item, nullptr) << index;
            // Separators carry a numbered name as well, so mnuOpen(4) is checked although it is
            // only a line.
            EXPECT_EQ(item->objectName(), QStringLiteral("%1(%2)").arg(name).arg(index));
            // Works in both directions: a listed index must be a separator, and an unlisted one
            // must not be.
            EXPECT_EQ(item->isSeparator(), shape.separators.count(index) == 1) << index;
            const auto opens = shape.opens.find(index);
            if (opens != shape.opens.end()) {
                ASSERT_NE(item->menu(), nullptr) << index;
                EXPECT_EQ(item->menu()->objectName(), QLatin1String(opens->second));
            } else {
                // An item that opens a submenu the row does not mention fails here.
                EXPECT_EQ(item->menu(), nullptr) << index;
            }
            // the items of one array sit in one menu, in the order of their indexes
            if (!parent) {
                // The item is searched for in the menus below the window at any depth, because the
                // array itself does not tell which menu shows it.
                for (QMenu *menu : editor->findChildren<QMenu *>()) {
                    if (menu->actions().contains(item))
                        parent = menu;
                }
                ASSERT_NE(parent, nullptr);
            }
            // indexOf() gives -1 for an item that sits in another menu, and -1 can never be
            // greater than the last position, so the next check covers both membership and order.
            // Positions need only rise, not follow one another directly, because a menu can hold
            // more than one array.
            const int position = parent->actions().indexOf(item);
            EXPECT_GT(position, lastPosition) << index;
            lastPosition = position;
        }
    }
}

// The table test looks at one array at a time; this one checks how arrays that share a menu are
// placed one after the other.
TEST_F(MainWindowMenus, ArraysFollowEachOtherInTheirMenus)
{
    // Object names hold both the array and the index, so a list of them shows where one array ends
    // and the next begins.
    const auto names = [](QMenu *menu) {
        QStringList list;
        for (QAction *action : menu->actions())
            list << action->objectName();
        return list;
    };
    const QStringList file = names(editor->mnuFichier);
    // Places 0 to 12 belong to mnuFichierItem, 13 to 17 to mnuFichiersRecents, and 18 and 19 to
    // mnuQuitter. The check is fatal because at() below needs all 20 entries.
    ASSERT_EQ(file.size(), 13 + 5 + 2);
    EXPECT_EQ(file.at(12), QStringLiteral("mnuFichierItem(12)"));
    EXPECT_EQ(file.at(13), QStringLiteral("mnuFichiersRecents(0)"));
    EXPECT_EQ(file.at(19), QStringLiteral("mnuQuitter(1)"));
    const QStringList tools = names(editor->mnuTools);
    // The 8 entries of mnuToolsItem take places 0 to 7, so mnuExternalApp starts at 8.
    ASSERT_EQ(tools.size(), 8 + 11);
    EXPECT_EQ(tools.at(8), QStringLiteral("mnuExternalApp(0)"));
    const QStringList view = names(editor->mnuView);
    // mnuViewItem fills places 0 to 10. mid(11) takes everything after them, which also proves
    // that nothing follows the two mnuSwitch items.
    EXPECT_EQ(view.mid(11), (QStringList{"mnuSwitch(0)", "mnuSwitch(1)"}));
    EXPECT_EQ(names(editor->mnuDpMakerPopup).first(), QStringLiteral("mnuDatabasePopup(0)"));
    EXPECT_EQ(names(editor->mnuDfMakerPopup).first(), QStringLiteral("mnuDataFormPopup(0)"));
}

TEST_F(MainWindowMenus, HelpInternetShowsTheAddressesAsTheMenuNamesThem)
{
    // The place in this list is the index in mnuGoUrl. A "-" stands for a separator and an empty
    // string for a gap, which puts separators at 2 and 11 and the gap at 13, as in the table of
    // shapes.
    const QStringList captions = {
        "U&vo.Z Development",
        "Tavelo : Nou&veautés et Mises à Jour",
        "-",
        "&JavaSoft",
        "&Microsoft Corporation",
        "National Center for Supercomputing &Associations (NCSA)",
        "&Netscape Communications Corporation",
        "&Questar MicroSystems Incorporated",
        "&Sun MicroSystems",
        "The Active &Group",
        "The &World Wide Web Consortium (W3C)",
        "-",
        "&Html 2.0 and Draft Html 3.0 Specifications",
        "",
        "Style Guide for &Online Hypertext",
        "The &Beginner's Guide to Html",
    };
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(editor->mnuGoUrl.size(), captions.size());
    for (int index = 0; index < captions.size(); ++index) {
        QAction *item = editor->mnuGoUrl.at(index);
        if (captions[index].isEmpty()) {
            EXPECT_EQ(item, nullptr) << index;
        } else if (captions[index] == u"-") {
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isSeparator()) << index;
        } else {
            ASSERT_NE(item, nullptr);
            // The text is compared with its ampersands, so the access key of an item is checked
            // along with its wording.
            EXPECT_EQ(item->text(), captions[index]);
        }
    }
}

TEST_F(MainWindowMenus, ShortcutsAreTheDesignedOnesAndNoneIsGivenTwice)
{
    // Lists just the items that have a key. Being a map, it compares equal whatever order the
    // actions are found in.
    const std::map<QString, QString> expected = {
        {"mnuFichierItem(0)", "Ctrl+N"},
        {"mnuFichierItem(3)", "Ctrl+F"},
        {"mnuFichierItem(6)", "Ctrl+S"},
        {"mnuFichierItem(11)", "Ctrl+P"},
        {"mnuOpen(0)", "Ctrl+O"},
        {"mnuEditionItem(0)", "Ctrl+Z"},
        {"mnuEditionItem(1)", "Ctrl+Y"},
        {"mnuEditionItem(3)", "Ctrl+X"},
        {"mnuEditionItem(4)", "Ctrl+C"},
        {"mnuEditionItem(5)", "Ctrl+V"},
        {"mnuEditionItem(6)", "Del"},
        {"mnuEditionItem(7)", "Ctrl+A"},
        {"mnuEditionItem(9)", "Ctrl+J"},
        {"mnuSwitch(1)", "F3"},
        {"mnuFormatsItem(9)", "F12"},
        {"mnuDocuments(1)", "Ctrl+H"},
        {"mnuDocuments(3)", "Ctrl+E"},
        {"mnuDocuments(10)", "Ctrl+T"},
        {"mnuDocuments(12)", "Ctrl+D"},
        {"mnuParagraphes(4)", "Ctrl+R"},
        {"mnuParagraphes(5)", "Ctrl+Q"},
        {"mnuParagraphes(12)", "Ctrl+W"},
        {"mnuHeaders(0)", "Shift+F1"},
        {"mnuHeaders(1)", "Shift+F2"},
        {"mnuHeaders(2)", "Shift+F3"},
        {"mnuHeaders(3)", "Shift+F4"},
        {"mnuHeaders(4)", "Shift+F5"},
        {"mnuHeaders(5)", "Shift+F6"},
        {"mnuStylesItem(1)", "Ctrl+B"},
        {"mnuStylesItem(2)", "Ctrl+I"},
        {"mnuStylesItem(3)", "Ctrl+U"},
        {"mnuAutres(6)", "Ctrl+K"},
        {"mnuFormulaires(0)", "Ctrl+F1"},
        {"mnuFormulaires(6)", "Ctrl+F3"},
        {"mnuFormulaires(7)", "Ctrl+F5"},
        {"mnuFormulaires(8)", "Ctrl+Shift+F12"},
        {"mnuListes(0)", "Ctrl+Shift+F5"},
        {"mnuListes(1)", "Ctrl+Shift+F7"},
        {"mnuListes(2)", "Ctrl+Shift+F8"},
        {"mnuListes(3)", "Ctrl+Shift+F9"},
        {"mnuListes(6)", "Ctrl+Shift+F11"},
        {"mnuTableaux(0)", "Ctrl+F7"},
        {"mnuTableaux(1)", "Ctrl+F8"},
        {"mnuTableaux(7)", "Ctrl+F9"},
        {"mnuTableaux(8)", "Ctrl+F11"},
        {"mnuTableaux(9)", "Ctrl+F12"},
        {"mnuInsertionItem(0)", "Shift+F7"},
        {"mnuInsertionItem(1)", "Ctrl+L"},
        {"mnuInsertionItem(2)", "Shift+F8"},
        {"mnuInsertionItem(4)", "Ctrl+M"},
        {"mnuInsertionItem(8)", "Shift+F9"},
        {"mnuInsertionItem(9)", "Shift+F11"},
        {"mnuInsertionItem(10)", "Shift+F12"},
        {"mnuFigure(0)", "Ctrl+G"},
        {"mnuWizards(0)", "F2"},
        {"mnuWizards(2)", "F4"},
        {"mnuWizards(3)", "F5"},
        {"mnuWizards(4)", "F6"},
        {"mnuWizards(5)", "F7"},
        {"mnuWizards(6)", "F8"},
        {"mnuWizards(8)", "F9"},
        {"mnuToolsItem(0)", "F11"},
        {"mnuToolsItem(3)", "Ctrl+Shift+F1"},
        {"mnuToolsItem(5)", "Ctrl+Shift+F2"},
        {"mnuToolsItem(6)", "Ctrl+Shift+F3"},
        {"mnuAideItem(0)", "F1"},
    };
    std::map<QString, QString> actual;
    std::map<QString, QString> owners;
    // Goes through the actions below the window rather than through the control arrays, so a key
    // on an action outside the arrays is noticed too.
    for (QAction *action : editor->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty())
            continue;
        // The portable form does not depend on the language of the system. The native form may
        // translate key names, and "Del" would then no longer match.
        const QString keys = action->shortcut().toString(QKeySequence::PortableText);
        actual[action->objectName()] = keys;
        // a key given to two items would run neither
        EXPECT_TRUE(owners.emplace(keys, action->objectName()).second)
            << keys.toStdString() << " on " << owners[keys].toStdString() << " and "
            << action->objectName().toStdString();
    }
    // Equality works both ways: a lost key, a changed key and a key that is not in the list all
    // fail.
    EXPECT_EQ(actual, expected);
}

TEST_F(MainWindowMenus, CommandsStayOffUntilTheirHandlerIsThere)
{
    const QHash<QString, ControlArray> arrays = editor->ControlArrays();
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        for (QAction *item : it.value()) {
            // The null test has to come first, as the others follow the pointer. Separators and
            // submenus run no command, mnuQuitter(1) is checked on its own below, and button 13 of
            // the viewers bar is the place of the progress bar.
            if (!item || item->isSeparator() || item->menu() || item == editor->mnuQuitter[1] ||
                item == editor->ViewersButtons[13])
                continue;
            // the commands of this version are connected; the others wait for theirs
            if (!item->property(NoCommandProperty).toBool())
                continue;
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
    // The loop above skips this item, so its state has to be checked here.
    EXPECT_TRUE(editor->mnuQuitter[1]->isEnabled());
    // submenus open whatever their items can do
    EXPECT_TRUE(editor->mnuFichierItem[1]->isEnabled());

    // the database tools' items run their handlers
    EXPECT_TRUE(editor->mnuDatabase[0]->isEnabled());
    EXPECT_TRUE(editor->mnuDataForm[8]->isEnabled());
    EXPECT_FALSE(editor->mnuNodeItem[0]->isEnabled()) << "off at design";

    // an item that waits for its tool comes on when its handler is connected
    QList<int> clicked;
    // Lives on the stack without a parent, so no parent will try to delete it. It is given by hand
    // the state of an item that has no command yet: switched off and marked with the property.
    QAction waiting(nullptr);
    waiting.setEnabled(false);
    waiting.setProperty(NoCommandProperty, true);
    // Index 0 is null on purpose. Connecting has to step over it and still report the item by its
    // place in the array, which is 1 and not 0.
    ControlArray array{nullptr, &waiting};
    editor->ConnectMenuArray(array, [&clicked](int index) { clicked << index; });
    EXPECT_TRUE(waiting.isEnabled());
    waiting.trigger();
    // One trigger has to give one call: a second connection would leave {1, 1} here.
    EXPECT_EQ(clicked, (QList<int>{1}));
}

TEST_F(MainWindowMenus, ToolbarsStackInTheirOrderWithEveryButton)
{
    using Keys = QStringList;
    // Entry n of a list is button n + 1, and an empty key means a separator. "Nouveau" is entry 1
    // and so button 2. The 29 entries here are the 29 buttons counted again at the end of the
    // test.
    const Keys standard = {"",
                           "Nouveau",
                           "MinHtml",
                           "",
                           "Ouvrir Fichier",
                           QString::fromUtf8("Insérer Fichier"),
                           "Enregistrer",
                           "",
                           "Imprimer",
                           "",
                           "Couper",
                           "Copier",
                           "Coller",
                           "Effacer",
                           "",
                           "Annuler",
                           QString::fromUtf8("Répéter"),
                           "",
                           "Chercher",
                           "Remplacer",
                           "",
                           "Polices",
                           "",
                           "Options",
                           QString::fromUtf8("Gestion des Fichiers de Données"),
                           "Aide",
                           "A Propos De",
                           "Support Technique",
                           ""};
    const Keys tags = {"",        "Wizards",    "",       "Html",           "Head",  "Title",
                       "Body",    "FrameSet",   "Frame",  "Floating Frame", "",      "Address",
                       "Comment", "Anchor",     "Link",   "MailTo",         "",      "Bold",
                       "Italic",  "Underlined", "Strike", "Center",         "",      "Basefont",
                       "Font",    "",           "Table",  "Form",           "Liste", ""};
    // "Figure" is button 3 and "Ssi" button 14, the two that the end of the test expects to be
    // hidden.
    const Keys tags2 = {"",
                        "Image",
                        "Figure",
                        "AviVideo",
                        "BgSound",
                        "Marquee",
                        "",
                        "Style Sheet",
                        "",
                        "Applet",
                        "ActiveX Object",
                        "ActiveX Object Parameter",
                        "JavaScript",
                        "Ssi",
                        "",
                        "Html Characters",
                        "Math Characters",
                        "Date / Hour",
                        "Html Updates",
                        "",
                        "StripTags",
                        "",
                        "Pax.Url Manager",
                        "Pax.Image Maper",
                        "Pax.Data",
                        "Pax.DataForm",
                        "Pax.Project Manager",
                        "",
                        "Register ActiveX",
                        ""};
    // "ProgressBar" is entry 12 and therefore button 13, the place the progress bar's own test
    // looks at.
    const Keys viewers = {"",           "TaveloViewer", "Netscape", "Microsoft", "NCSA",  "Oracle",
                          "Quaterdeck", "NetManage",    "Sun",      "Cello",     "Other", "",
                          "ProgressBar"};
    // Ties a bar to its buttons and expected keys. The references copy nothing, which works
    // because the key lists are locals that outlive the loop and the arrays belong to the editor.
    struct Bar
    {
        QToolBar *bar;
        const ControlArray &buttons;
        const Keys &keys;
    };
    // The rows get their real positions when the window is shown and laid out; the y() values
    // compared in the loop mean nothing before that.
    editor->show();
    int lastTop = -1;
    for (const Bar &b : {Bar{editor->StandardToolbar, editor->StandardButtons, standard},
                         Bar{editor->HtmlTagsToolbar, editor->HtmlTagsButtons, tags},
                         Bar{editor->HtmlTagsToolbar2, editor->HtmlTagsButtons2, tags2},
                         Bar{editor->ViewersToolbar, editor->ViewersButtons, viewers}}) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        EXPECT_EQ(editor->toolBarArea(b.bar), Qt::TopToolBarArea);
        EXPECT_GT(b.bar->y(), lastTop) << "each bar on its own row, below the one before";
        lastTop = b.bar->y();
        // One more than the keys, for the unused slot 0. The check is fatal because the loop below
        // reads both lists by index.
        ASSERT_EQ(b.buttons.size(), b.keys.size() + 1);
        EXPECT_EQ(b.buttons.at(0), nullptr) << "buttons count from 1";
        // mid(1) drops the null slot, so action 0 of the bar has to be button 1, and so on to the
        // end.
        EXPECT_EQ(b.bar->actions().mid(0), b.buttons.mid(1)) << "in the order of their numbers";
        for (int index = 1; index < b.buttons.size(); ++index) {
            QAction *button = b.buttons.at(index);
            const QString &key = b.keys.at(index - 1);
            EXPECT_EQ(button->objectName(),
                      QStringLiteral("%1(%2)").arg(b.bar->objectName()).arg(index));
            EXPECT_EQ(button->isSeparator(), key.isEmpty()) << index;
            if (!key.isEmpty()) {
                // The lookup has to give back this very button. If two buttons of a bar had the
                // same key, the check would fail for one of them.
                EXPECT_EQ(editor->ButtonByKey(b.buttons, key), button) << index;
            }
        }
    }
    // Leaves slot 0 out of the count, which here is a plain number instead of the length of the
    // list above.
    EXPECT_EQ(editor->StandardButtons.size() - 1, 29);
    // the two buttons without a command never show
    EXPECT_FALSE(editor->HtmlTagsButtons2[3]->isVisible());
    EXPECT_FALSE(editor->HtmlTagsButtons2[14]->isVisible());
}

TEST_F(MainWindowMenus, ProgressBarSitsOnTheViewersToolbarInPlaceOfItsLastButton)
{
    editor->Load();
    // The cast gives null when slot 13 holds an ordinary action, which is why the next check is
    // fatal.
    auto *place = qobject_cast<QWidgetAction *>(editor->ViewersButtons[13]);
    ASSERT_NE(place, nullptr);
    // It must be the same object, not just some progress bar, or the value the window sets would
    // never be seen on the toolbar.
    EXPECT_EQ(editor->ViewersToolbar->widgetForAction(place), editor->ProgressBar);
    EXPECT_EQ(editor->ProgressBar->value(), 0);
    // Qt draws the percentage from this format, so an empty one leaves a bar without text.
    EXPECT_TRUE(editor->ProgressBar->format().isEmpty());
    // A twip is 1/1440 of an inch, so the bar is about 4.76 inches wide. The test leaves the
    // conversion to pixels to the shared function instead of fixing a pixel number.
    EXPECT_EQ(editor->ProgressBar->width(), TwipsToPixels(6855));
    EXPECT_LE(editor->ProgressBar->height(), editor->ViewersToolbar->height());
}

TEST_F(MainWindowMenus, RightClickOnTheBackgroundOpensTheFileMenu)
{
    editor->show();
    struct Case
    {
        // Value written to the program's document count before the click.
        int docCount;
        // Index in mnuFichierItem of the entry that must be the menu's default, which Qt draws in
        // bold.
        int boldItem;
    };
    for (const Case c : {Case{0, 0}, Case{2, 10}}) {
        // No document is opened here: the count alone changes between the two rounds. It is still
        // 2 for the left click after the loop.
        App().gDocCount = c.docCount;
        // Sent to the viewport, because a scroll area such as QMdiArea receives its mouse events
        // there. The menu must be opened without waiting for a choice: if the handler blocked
        // until the menu closed, this call would not return with the menu still open.
        QTest::mouseClick(editor->mdiArea->viewport(), Qt::RightButton);
        EXPECT_TRUE(editor->mnuFichier->isVisible()) << c.docCount;
        EXPECT_EQ(editor->mnuFichier->defaultAction(), editor->mnuFichierItem[c.boldItem])
            << c.docCount;
        editor->mnuFichier->hide();
        // the bold item was for this pop-up only
        EXPECT_EQ(editor->mnuFichier->defaultAction(), nullptr);
    }
    // The other button must leave the menu closed, so the handler has to look at which button was
    // pressed.
    QTest::mouseClick(editor->mdiArea->viewport(), Qt::LeftButton);
    EXPECT_FALSE(editor->mnuFichier->isVisible());
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// Each menu and pop-up copy sets its kind's connect text and starts its tool, which asks for
// the database file.
TEST_F(MainWindowMenus, TheDatabaseMenusSetTheirKindAndStartTheirTool)
{
    // One item from each of five arrays, so that original menus and pop-up copies are both
    // covered. value() gives null for an index that is not there, and the fatal check in the loop
    // catches it.
    const std::pair<QAction *, const char *> items[] = {
        {editor->mnuDatabasePopup.value(7), "Text;"},
        {editor->mnuExcelFormPopup.value(1), "Excel 5.0;"},
        {editor->mnuFoxProIIS.value(2), "FoxPro 2.5;"},
        {editor->mnudBASE.value(1), "dBASE IV;"},
        {editor->mnuDataForm.value(0), "Moteur MDB Jet"},
    };
    for (const auto &[item, connect] : items) {
        ASSERT_TRUE(item) << connect;
        EXPECT_TRUE(item->isEnabled()) << connect;
        QString seen;
        // The answer has to be queued before the trigger, because the tool asks for its file
        // during that call. The callback reads the connect text at the moment the dialog is asked
        // for, which proves that the text was set before the tool got that far.
        dialogs->queue(FakeCommonDialogs::Kind::Open, [&seen](CommonDialog &) {
            seen = Connection().gDbConnect;
            return false;
        });
        item->trigger();
        EXPECT_EQ(seen, QString::fromUtf8(connect));
        // An answer still in the queue means that no dialog was asked for. It would also be
        // waiting when the next item is triggered.
        EXPECT_TRUE(dialogs->answers.empty()) << connect;
    }
}

} // namespace
} // namespace tav::test
