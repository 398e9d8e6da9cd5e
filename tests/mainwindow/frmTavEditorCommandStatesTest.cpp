/*
 * Runs the two state passes on the real main window and checks its actions against what the
 * decision functions answer for the same moment. The current inputs are gathered from the
 * application, turned into a list of item states and applied to the window's control arrays and
 * menus. The count pass goes first and the active-document pass second, as the later value wins.
 * Documents, project flag, settings and fake clipboard are shared state that the tests arrange
 * directly.
 */
#include "tests/mainwindow/CommandsFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace tav::test {
namespace {

using MainWindowCommandStates = CommandsFixture;

// "mnuEditionItem(3)" for every item of these arrays that is enabled and is no separator or
// submenu.
std::set<std::string> EnabledItems(const frmTavEditor &editor, const QStringList &arrays)
{
    std::set<std::string> enabled;
    // value() gives an empty array for a name the window does not have, so such a name adds
    // nothing to the set and shows up only as missing entries.
    const QHash<QString, ControlArray> all = editor.ControlArrays();
    for (const QString &name : arrays) {
        for (QAction *action : all.value(name)) {
            // Null entries are passed over. Separators and submenu headers are actions too and can
            // be enabled, so they would otherwise appear among the commands.
            if (action && !action->isSeparator() && !action->menu() &&
                action->property("Key").toString() != u"ProgressBar" && action->isVisible() &&
                action->isEnabled())
                enabled.insert(action->objectName().toStdString());
        }
    }
    return enabled;
}

TEST_F(MainWindowCommandStates, WithNoDocumentOnlyTheCommandsThatNeedNoneAreEnabled)
{
    // The whole set is compared, so an item wrongly enabled fails the test just as a missing one
    // does.
    const std::set<std::string> expected = {
        "mnuFichierItem(0)",    "mnuFichierItem(12)",   "mnuOpen(0)",
        "mnuOpen(1)",           "mnuOpen(2)",           "mnuOpen(3)",
        "mnuOpen(5)",           "mnuSaveAs(0)",         "mnuSaveAs(1)",
        "mnuQuitter(1)",        "mnuEditionItem(12)",   "mnuToolsItem(0)",
        "mnuToolsItem(1)",      "mnuToolsItem(3)",      "mnuToolsItem(6)",
        "mnuToolsItem(7)",      "mnuAideItem(0)",       "mnuAideItem(1)",
        "mnuAideItem(2)",       "mnuAideItem(4)",       "mnuAideItem(8)",
        "mnuAideItem(10)",      "mnuGoUrl(3)",          "mnuGoUrl(4)",
        "mnuGoUrl(5)",          "mnuGoUrl(6)",          "mnuGoUrl(8)",
        "mnuGoUrl(9)",          "mnuGoUrl(10)",         "mnuGoUrl(12)",
        "mnuGoUrl(14)",         "mnuGoUrl(15)",         "StandardToolbar(2)",
        "StandardToolbar(3)",   "StandardToolbar(5)",   "StandardToolbar(22)",
        "StandardToolbar(24)",  "StandardToolbar(25)",  "StandardToolbar(26)",
        "StandardToolbar(27)",  "StandardToolbar(28)",  "HtmlTagsToolbar(2)",
        "HtmlTagsToolbar2(23)", "HtmlTagsToolbar2(24)", "HtmlTagsToolbar2(25)",
        "HtmlTagsToolbar2(27)", "HtmlTagsToolbar2(29)",
    };
    const QStringList arrays = {
        "mnuFichierItem",   "mnuOpen",       "mnuSaveAs", "mnuQuitter",      "mnuFichiersRecents",
        "mnuEditionItem",   "mnuViewItem",   "mnuSwitch", "mnuToolsItem",    "mnuExternalApp",
        "mnuFenetreItem",   "mnuAideItem",   "mnuGoUrl",  "StandardToolbar", "HtmlTagsToolbar",
        "HtmlTagsToolbar2", "ViewersToolbar"};
    // as the window starts, and after the passes with no document open
    EXPECT_EQ(EnabledItems(*editor, arrays), expected);
    UpdateDocumentCountStates();
    UpdateCommandStates(); // changes nothing without a document
    EXPECT_EQ(EnabledItems(*editor, arrays), expected);
    // the Html and Math menus hide without a document
    EXPECT_FALSE(editor->mnuFormats->menuAction()->isVisible());
    EXPECT_FALSE(editor->mnuMathematiques->menuAction()->isVisible());
}

TEST_F(MainWindowCommandStates, EveryItemOfBothPassesIsAControlOfTheWindow)
{
    // The count and the project flag are simply set; no document is opened, because only the
    // existence of the controls is tested here.
    App().gDocCount = 2;
    App().project.gProjectOpen = true;
    // Menus are not in the control arrays, so they are looked up by object name among the window's
    // direct children. A null answer says that there is no such menu.
    auto menus = [this](const QString &name) -> QAction * {
        QMenu *menu = editor->findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
        return menu ? menu->menuAction() : nullptr;
    };
    EXPECT_EQ(ApplyCommandStates(ComputeDocumentCountStates(CurrentDocumentCountInputs(), InstalledStateRows()),
                                 editor->ControlArrays(), menus),
              0);
    CommandStateInputs in;
    // Both fields are needed: with a count of 0 or no active document the decision is an empty
    // list, and the check would pass without testing a single item.
    in.docCount = 2;
    in.hasActiveDocument = true;
    EXPECT_EQ(ApplyCommandStates(ComputeCommandStates(in, InstalledStateRows()), editor->ControlArrays(), menus), 0);
}

// Both passes, as a document change runs them, against what the decisions say: every item the
// decisions name has their last value, unless it has no command yet (then it is off).
void ExpectWindowFollowsTheDecisions(const frmTavEditor &editor, const std::string &label)
{
    // Decides afresh from the current inputs, so call this only after the window's own passes have
    // run.
    CommandStates decided = ComputeDocumentCountStates(CurrentDocumentCountInputs(), InstalledStateRows());
    // Appended last so that its values override those of the count pass, as they do in the window.
    // In the program's own rows, one unchanged page has mnuFichierItem(6) on after the first pass
    // and off after the second, and off is what the window must show.
    decided.items += ComputeCommandStates(CurrentCommandStateInputs(), InstalledStateRows()).items;
    const QHash<QString, ControlArray> arrays = editor.ControlArrays();
    for (const ItemState &item : std::as_const(decided.items)) {
        QAction *action = nullptr;
        if (item.index == MenuItself) {
            QMenu *menu = editor.findChild<QMenu *>(item.array, Qt::FindDirectChildrenOnly);
            action = menu ? menu->menuAction() : nullptr;
        } else {
            action = arrays.value(item.array).value(item.index);
        }
        // Stops before a null action is used. Only this helper returns; the calling test
        // continues.
        ASSERT_NE(action, nullptr) << label << item.array.toStdString() << item.index;
        if (item.property == StateProperty::Visible) {
            // The value is asked of the whole list, not taken from this entry, because a later
            // entry for the same item may have replaced it.
            EXPECT_EQ(action->isVisible(), *decided.Visible(item.array, item.index))
                << label << ": " << action->objectName().toStdString();
        } else {
            // a hidden action counts as disabled
            const bool expected = *decided.Enabled(item.array, item.index) &&
                                  !action->property(NoCommandProperty).toBool() &&
                                  action->isVisible();
            EXPECT_EQ(action->isEnabled(), expected)
                << label << ": " << action->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowCommandStates, TheWindowFollowsBothPassesThroughDocumentChanges)
{
    // With these settings off, the Math and wizards menus would stay hidden in every case,
    // whatever the documents do.
    App().settings.gShowMathMenu = true;
    App().settings.gShowWizardsMenu = true;
    App().settings.gViewerNetscape = QStringLiteral("/usr/bin/netscape");
    struct Case
    {
        const char *label;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"one new empty document", [this] { OpenDocument(); }},
        {"a page with a selection and text on the clipboard",
         [this] {
             frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
             clipboard->holdsText = true;
             doc.CompletePath = QStringLiteral("/site/index.htm");
             Select(doc, 3, 5);
         }},
        {"a locked page",
         [this] {
             frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
             clipboard->holdsText = true;
             Select(doc, 3, 5);
             Lock(doc);
         }},
        {"two documents, the active one modified",
         [this] {
             OpenDocument(QStringLiteral("first"));
             frmTavDocument &doc = OpenDocument();
             doc.Texte->setSelText(QStringLiteral("typed"));
         }},
        {"a project open",
         [this] {
             App().project.gProjectOpen = true;
             OpenDocument(QStringLiteral("text"));
         }},
    };
    for (const Case &c : cases) {
        c.arrange();
        // a change in the count runs both passes, then the document's own events refine them
        UpdateDocumentCountStates();
        UpdateCommandStates();
        ExpectWindowFollowsTheDecisions(*editor, c.label);
        for (frmTavDocument *doc : frmTavDocument::LoadedDocuments()) {
            // The document is marked as saved and unchanged before its window is closed.
            doc->Sauve = true;
            doc->Changed = false;
            static_cast<QWidget *>(doc->parentWidget())->close();
        }
        // All cases run in one test and share this state, so a project or clipboard text left on
        // would change the next case.
        App().project.gProjectOpen = false;
        clipboard->holdsText = false;
        // A document that stayed open would be counted in the next case, so the test ends here if
        // one did.
        ASSERT_EQ(App().gDocCount, 0) << c.label;
    }
}

// Counts the active-document passes while it lives; each still runs.
class PassCounter
{
public:
    // The service is a plain function pointer, so the lambda put in its place cannot capture
    // anything. The count and the original function are therefore kept in function-level statics,
    // which each new counter resets. Only one counter may live at a time: a second would take the
    // counting lambda for the original, and the lambda would then call itself without end.
    PassCounter() : m_original(Services().UpdateCommandStates)
    {
        Original() = m_original;
        Passes() = 0;
        Services().UpdateCommandStates = [] {
            ++Passes();
            // A pass is counted even when no original function was installed.
            if (Original())
                Original()();
        };
    }
    // Puts the service back even when an ASSERT leaves the test early. Copying is disabled because
    // the class stands for one replacement with one restoration.
    ~PassCounter() { Services().UpdateCommandStates = m_original; }
    PassCounter(const PassCounter &) = delete;
    PassCounter &operator=(const PassCounter &) = delete;
    static int &Passes()
    {
        static int passes = 0;
        return passes;
    }

private:
    using Pass = void (*)();
    static Pass &Original()
    {
        static Pass original = nullptr;
        return original;
    }
    Pass m_original;
};

TEST_F(MainWindowCommandStates, AKeyRunsOnePassInItsTurnAndTheStatesFollowIt)
{
    clipboard->holdsText = true;
    frmTavDocument &doc = OpenDocument();
    doc.Texte->setFocus();
    // Lets the work queued by opening and focusing run now, before the counter exists, so that it
    // is not charged to the first key.
    QCoreApplication::processEvents();
    ASSERT_TRUE(doc.Texte->hasFocus());
    const PassCounter counter;
    // The keys build on each other. The text becomes h, then hi; Shift+Left selects the i, X
    // replaces it to give hx, and the two Backspaces leave h and then nothing. Changing the order
    // would make the labels untrue.
    const struct
    {
        const char *label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"a character typed in the empty page", Qt::Key_H, Qt::NoModifier},
        {"a second character", Qt::Key_I, Qt::NoModifier},
        {"Shift+Left selects it", Qt::Key_Left, Qt::ShiftModifier},
        {"a character typed over the selection", Qt::Key_X, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Backspace empties the page", Qt::Key_Backspace, Qt::NoModifier},
    };
    for (const auto &k : keys) {
        PassCounter::Passes() = 0;
        QTest::keyClick(doc.Texte, k.key, k.modifiers);
        QCoreApplication::processEvents();
        // One key can change the text, the cursor and the selection together. These must be
        // gathered into a single pass that runs once the events are processed; 0 would mean stale
        // states and 2 repeated work.
        EXPECT_EQ(PassCounter::Passes(), 1) << k.label;
        ExpectWindowFollowsTheDecisions(*editor, k.label);
    }
    EXPECT_TRUE(doc.Texte->Text().isEmpty());
}

TEST_F(MainWindowCommandStates, PasteFollowsAChangeOfTheClipboardWithoutTheTimer)
{
    OpenDocument(QStringLiteral("text"));
    // With the timer stopped, only the clipboard's own change can bring the Paste states up to
    // date.
    editor->CClipboard->stop();
    QClipboard *board = QGuiApplication::clipboard();
    ASSERT_NE(board, nullptr);
    QAction *menuPaste = editor->mnuEditionItem[5];
    QAction *buttonPaste = editor->StandardButtons[13];
    for (const bool holdsText : {true, false, true}) {
        // The fake is set before the real clipboard changes, because the real one only gives the
        // signal while the fake answers whether there is text.
        clipboard->holdsText = holdsText;
        if (holdsText)
            board->setText(QStringLiteral("copied"));
        else
            board->clear();
        QCoreApplication::processEvents();
        EXPECT_EQ(menuPaste->isEnabled(), holdsText);
        EXPECT_EQ(buttonPaste->isEnabled(), holdsText);
    }
    // The change must not have restarted the timer, or the states above could have come from a
    // tick.
    EXPECT_FALSE(editor->CClipboard->isActive());
}

TEST_F(MainWindowCommandStates, ALockedDocumentRefusesPasteCutAndTheInsertions)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<b>bold</b>"));
    clipboard->holdsText = true;
    Select(doc, 0, 3);
    UpdateCommandStates();
    // These are checked as enabled first, so that finding them off further down can be put down to
    // the lock.
    EXPECT_TRUE(EnabledOf("mnuEditionItem", 5));
    EXPECT_TRUE(EnabledOf("mnuEditionItem", 3));
    EXPECT_TRUE(EnabledOf("StandardToolbar", 13));
    EXPECT_TRUE(EnabledOf("HtmlTagsToolbar", 18));

    Lock(doc);
    // No pass is called here after Lock(); the items have to be off already.
    for (const auto &[array, index] :
         std::vector<std::pair<const char *, int>>{{"mnuEditionItem", 3},
                                                   {"mnuEditionItem", 5},
                                                   {"mnuEditionItem", 6},
                                                   {"mnuFichierItem", 2},
                                                   {"StandardToolbar", 6},
                                                   {"StandardToolbar", 11},
                                                   {"StandardToolbar", 13},
                                                   {"StandardToolbar", 14},
                                                   {"HtmlTagsToolbar", 4},
                                                   {"HtmlTagsToolbar", 18},
                                                   {"HtmlTagsToolbar2", 2},
                                                   {"HtmlTagsToolbar2", 13},
                                                   {"HtmlTagsToolbar2", 16},
                                                   {"HtmlTagsToolbar2", 21},
                                                   {"mnuToolsItem", 5}})
        EXPECT_FALSE(EnabledOf(array, index)) << array << "(" << index << ")";
    // what reads the page stays
    EXPECT_TRUE(EnabledOf("mnuFichierItem", 11));
    EXPECT_TRUE(EnabledOf("StandardToolbar", 9));
    // This button is outside the active-document rules of the program's own rows, so the lock does
    // not reach it.
    EXPECT_TRUE(EnabledOf("HtmlTagsToolbar2", 23));
}

TEST_F(MainWindowCommandStates, ClosingTheLastDocumentPutsTheNoDocumentStatesBack)
{
    App().settings.gShowMathMenu = true;
    frmTavDocument &doc = OpenDocument(QStringLiteral("abc"));
    // Nothing in this test calls the passes: opening and closing the document must run them.
    EXPECT_TRUE(editor->mnuFormats->menuAction()->isVisible());
    EXPECT_TRUE(editor->mnuMathematiques->menuAction()->isVisible());
    EXPECT_TRUE(EnabledOf("mnuFichierItem", 3));
    EXPECT_TRUE(EnabledOf("mnuFenetreItem", 0));
    static_cast<QWidget *>(doc.parentWidget())->close();
    ASSERT_EQ(App().gDocCount, 0);
    EXPECT_FALSE(editor->mnuFormats->menuAction()->isVisible());
    EXPECT_FALSE(editor->mnuMathematiques->menuAction()->isVisible());
    EXPECT_FALSE(EnabledOf("mnuFichierItem", 3));
    EXPECT_FALSE(EnabledOf("mnuFenetreItem", 0));
    EXPECT_FALSE(EnabledOf("StandardToolbar", 7));
    // This item needs no document, so the return to the starting states must leave it on and not
    // switch everything off.
    EXPECT_TRUE(EnabledOf("mnuFichierItem", 0));
}

} // namespace
} // namespace tav::test
