#include "tests/mainwindow/CommandsFixture.h"

#include "core/frmComAProposDe.h"
#include "core/frmComSupTech.h"
#include "documents/UndoRecord.h"
#include "mainwindow/ToolEntryPoints.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/frmTavReplace.h"
#include "tests/support/ModalDriver.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace tav::test {
namespace {

// What a refused command must leave as it was.
struct PageState
{
    QString text;
    int selStart = 0;
    int selLength = 0;
    CommandCode undoValue = CommandCode::Nothing;
    bool changed = false;
    // Belongs to the state because a refused Copy or Cut must not overwrite what the clipboard
    // already holds.
    QString clipboard;

    // Copies the values, so the result stays as it was while the document goes on changing. The
    // braces fill the fields by position and must keep the order in which they are declared.
    static PageState Of(const frmTavDocument &doc, const FakeClipboard &clipboard)
    {
        return {doc.Texte->Text(), doc.Texte->SelStart(), doc.Texte->SelLength(),
                doc.UndoValue,     doc.Changed,           clipboard.text};
    }
    // Compares every field, so a field added later takes part by itself once Of() fills it.
    bool operator==(const PageState &) const = default;
};

// Adds one prepared page to CommandsFixture, so that the tests about refusals start from the same
// worst case.
class MainWindowCommands : public CommandsFixture
{
protected:
    // A locked page with a selection, an undo record, the Repeat flag and text on the
    // clipboard: every command that changes the page would have something to do.
    frmTavDocument &LockedPage()
    {
        frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello <b>world</b></p>"));
        // "<p>" takes positions 0 to 2, so start 3 and length 5 select exactly "Hello".
        Select(doc, 3, 5);
        TakeUndoSnapshot(doc);
        doc.UndoValue = CommandCode::Paste;
        // Together with the snapshot and the Paste value this leaves Undo and Repeat something to
        // do, so a refusal can come only from the lock.
        SetUndoRedoFlags(doc, true, true);
        clipboard->text = QStringLiteral("clip");
        clipboard->holdsText = true;
        // The lock comes last, after the steps that prepare the page, since they need it while it
        // can still change.
        Lock(doc);
        return doc;
    }
};

// Each button has to answer with exactly one beep and leave text, selection, undo value, changed
// flag and clipboard alone. No message and no dialog may take the place of the beep.
TEST_F(MainWindowCommands, ButtonsThatWouldChangeALockedPageBeepAndChangeNothing)
{
    frmTavDocument &doc = LockedPage();
    const PageState before = PageState::Of(doc, *clipboard);
    struct Button
    {
        const char *toolbar;
        int index;
    };
    const Button buttons[] = {
        {"StandardToolbar", 6},   {"StandardToolbar", 11},  {"StandardToolbar", 13},
        {"StandardToolbar", 14},  {"StandardToolbar", 16},  {"StandardToolbar", 17},
        {"StandardToolbar", 20},  {"HtmlTagsToolbar", 4},   {"HtmlTagsToolbar", 18},
        {"HtmlTagsToolbar", 25},  {"HtmlTagsToolbar2", 2},  {"HtmlTagsToolbar2", 13},
        {"HtmlTagsToolbar2", 16}, {"HtmlTagsToolbar2", 21},
    };
    for (const Button &b : buttons) {
        // Taken anew for each button, so that both a missing beep and a double one are pinned to
        // the button that caused it.
        const int beeps = utility->beeps;
        const QString toolbar = QLatin1String(b.toolbar);
        // invoked whatever the state shows
        if (toolbar == u"StandardToolbar")
            editor->StandardToolbarButtonClick(b.index);
        else if (toolbar == u"HtmlTagsToolbar")
            editor->HtmlTagsToolbarButtonClick(b.index);
        else
            editor->HtmlTagsToolbar2ButtonClick(b.index);
        EXPECT_EQ(utility->beeps, beeps + 1) << b.toolbar << " " << b.index;
        EXPECT_TRUE(PageState::Of(doc, *clipboard) == before) << b.toolbar << " " << b.index;
    }
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(MainWindowCommands, TheCopyButtonRefusesALockedPageAsItsStateDoes)
{
    LockedPage();
    // The state is checked first and the click is then made regardless, which shows that button
    // and handler refuse for the same reason.
    EXPECT_FALSE(EnabledOf("StandardToolbar", 12));
    editor->StandardToolbarButtonClick(12);
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_EQ(clipboard->text, QStringLiteral("clip")) << "nothing was copied";
    // the Edit menu's Copy is guarded: it returns in silence
    editor->mnuEditionItemClick(4);
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_EQ(clipboard->text, QStringLiteral("clip"));
}

// The menu items differ from the buttons in how they refuse: on the same locked page they do
// nothing at all, without even a beep.
TEST_F(MainWindowCommands, GuardedMenuItemsReturnSilentlyOnALockedPage)
{
    frmTavDocument &doc = LockedPage();
    const PageState before = PageState::Of(doc, *clipboard);
    // Stops at 11 because item 12 is the exception that still opens its dialog on a locked page;
    // it is tried on its own at the end.
    for (int index = 0; index <= 11; ++index)
        editor->mnuEditionItemClick(index);
    for (int index : {2, 6, 7, 8})
        editor->mnuFichierItemClick(index);
    for (int index : {5, 6})
        editor->mnuToolsItemClick(index);
    EXPECT_TRUE(PageState::Of(doc, *clipboard) == before);
    EXPECT_EQ(utility->beeps, 0);
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_TRUE(dialogs->requests.isEmpty());

    // Replace on disk works on files, not on the page: its dialog opens
    QString shown;
    // The callback runs while the dialog is open, inside the click below. It notes which dialog
    // came up and rejects it, without which the click would not return.
    OnNextModal<QDialog>([&](QDialog &dialog) {
        shown = dialog.objectName();
        dialog.reject();
    });
    editor->mnuEditionItemClick(12);
    EXPECT_EQ(shown, QStringLiteral("frmTavReplaceOnDisk"));
    EXPECT_TRUE(utility->messages.isEmpty());
}

// One chain of steps, each needing the result of the one before: Undo brings back what Cut
// removed, and Delete empties the page only because Select All has just selected it.
TEST_F(MainWindowCommands, MenuItemsChangeAWritablePage)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
    Select(doc, 3, 5);
    editor->mnuEditionItemClick(3); // cut
    // Removing 5 characters from position 3 of "<p>Hello</p>" leaves the two tags.
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p></p>"));
    EXPECT_EQ(clipboard->text, QStringLiteral("Hello"));
    editor->mnuEditionItemClick(0); // undo
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>Hello</p>"));
    editor->mnuEditionItemClick(7); // select all
    EXPECT_EQ(doc.Texte->SelLength(), doc.Texte->Length());
    editor->mnuEditionItemClick(6); // delete
    EXPECT_TRUE(doc.Texte->Text().isEmpty());
    // The undo value names the last command that changed the page, here Delete and no longer the
    // Cut.
    EXPECT_EQ(doc.UndoValue, CommandCode::Delete);
    EXPECT_EQ(utility->beeps, 0);
}

// Each case sets up page text, selection and clipboard, clicks one button and expects one beep or
// none. Copy and Paste appear with their condition both met and unmet, so a button that beeps at
// everything would fail too.
TEST_F(MainWindowCommands, StandardButtonsBeepWhenTheirConditionFails)
{
    struct Case
    {
        const char *label;
        int button;
        QString text;
        bool select;
        bool clipboardText;
        bool beeps;
    };
    const Case cases[] = {
        {"save of an unmodified page", 7, QStringLiteral("abc"), false, false, true},
        {"print of an empty page", 9, QString(), false, false, true},
        {"cut without selection", 11, QStringLiteral("abc"), false, false, true},
        {"copy without selection", 12, QStringLiteral("abc"), false, false, true},
        {"copy of a selection", 12, QStringLiteral("abc"), true, false, false},
        {"delete without selection", 14, QStringLiteral("abc"), false, false, true},
        {"paste with no text on the clipboard", 13, QStringLiteral("abc"), false, false, true},
        {"paste with text on the clipboard", 13, QStringLiteral("abc"), false, true, false},
        {"undo with nothing to undo", 16, QStringLiteral("abc"), false, false, true},
        {"repeat with nothing to repeat", 17, QStringLiteral("abc"), false, false, true},
        {"find on an empty page", 19, QString(), false, false, true},
        {"replace on the one, empty page", 20, QString(), false, false, true},
    };
    // A case opens its own document and closes it again, because the conditions depend on how many
    // are open: Replace beeps on an empty page only if it is the sole one.
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(c.text);
        if (c.select)
            Select(doc, 0, 2);
        // Set again for every case, since the copy case leaves text on the clipboard that would
        // turn the later paste without text into a valid one.
        clipboard->holdsText = c.clipboardText;
        clipboard->text = c.clipboardText ? QStringLiteral("clip") : QString();
        const int beeps = utility->beeps;
        editor->StandardToolbarButtonClick(c.button);
        EXPECT_EQ(utility->beeps - beeps, c.beeps ? 1 : 0) << c.label;
        // The paste case has changed its page. Marking the document as saved and unchanged lets it
        // close without a question.
        doc.Sauve = true;
        doc.Changed = false;
        static_cast<QWidget *>(doc.parentWidget())->close();
        // Stops the test here, because a document left open would alter the conditions of the
        // cases that follow.
        ASSERT_EQ(App().gDocCount, 0);
    }
    EXPECT_EQ(clipboard->text, QString()) << "the last case left the clipboard empty";
}

// The counterpart to the one empty page in the cases above: the active page is empty here as well,
// but another document holds text, so the dialog opens.
TEST_F(MainWindowCommands, ReplaceButtonBeepsOnlyForOneEmptyDocument)
{
    OpenDocument(QStringLiteral("text"));
    OpenDocument(); // the active one, empty
    bool opened = false;
    OnNextModal<frmTavReplace>([&opened](frmTavReplace &dialog) {
        opened = true;
        dialog.cmdCancel->click();
    });
    editor->StandardToolbarButtonClick(20);
    EXPECT_EQ(utility->beeps, 0);
    EXPECT_TRUE(opened);
}

TEST_F(MainWindowCommands, ToolsOfLaterVersionsSayTheyAreNotAvailableInBothLanguages)
{
    // The lambda is called on the spot, so the text is fetched while language 1 is set and kept
    // before the switch to 2. Language 2 then stays on, which is why the later comparison can ask
    // for the expected text again.
    const QString french = [] {
        Texts().setLanguage(1);
        return ToolNotAvailableText(UnavailableTool::ImageMapEditor);
    }();
    Texts().setLanguage(2);
    const QString english = ToolNotAvailableText(UnavailableTool::ImageMapEditor);
    EXPECT_TRUE(french.contains(QStringLiteral("Editeur d'Images Cliquables")));
    EXPECT_TRUE(english.contains(QStringLiteral("Image Map Editor")));
    EXPECT_NE(french, english);

    struct Case
    {
        std::function<void()> click;
        UnavailableTool tool;
    };
    const Case cases[] = {
        {[this] { editor->HtmlTagsToolbar2ButtonClick(24); }, UnavailableTool::ImageMapEditor},
    };
    for (const Case &c : cases) {
        utility->messages.clear();
        c.click();
        ASSERT_EQ(utility->messages.size(), 1) << ToolNotAvailableText(c.tool).toStdString();
        EXPECT_EQ(utility->messages[0].text, ToolNotAvailableText(c.tool));
        // The icon is part of the message's flags, so a warning with the right words would still
        // fail.
        EXPECT_EQ(utility->messages[0].icon(), vbInformation);
    }

    // the Project Manager button shows the explorer; File > Open > Project shows it and then
    // opens a project in it: with none stored, one warning
    utility->messages.clear();
    editor->HtmlTagsToolbar2ButtonClick(27);
    EXPECT_TRUE(App().project.gProjectExplorerOpen);
    EXPECT_TRUE(utility->messages.isEmpty());
    // Closed in between so that the flag, when it is set again below, can only come from the Open
    // item and not from the button.
    CloseProjectExplorer();
    EXPECT_FALSE(App().project.gProjectExplorerOpen);
    editor->mnuOpenClick(3);
    EXPECT_TRUE(App().project.gProjectExplorerOpen);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    CloseProjectExplorer();
}

// Takes the same window by two routes, the Tools menu and a toolbar button. Nothing but the click
// differs, so both have to give the same title and parent.
TEST_F(MainWindowCommands, ToolsAndTheToolbarOpenTheUrlManagerOverTheMainWindow)
{
    for (const std::function<void()> &click :
         {std::function<void()>([this] { editor->mnuToolsItemClick(6); }),
          std::function<void()>([this] { editor->HtmlTagsToolbar2ButtonClick(23); })}) {
        // Starts as false for each route, so a window that never comes up fails the check after
        // the click.
        bool shown = false;
        OnNextModal<frmUmrShortCut>([&](frmUmrShortCut &window) {
            // The parent shows that the window opened over the main window and not on its own.
            shown = window.parentWidget() == editor &&
                    window.windowTitle() == u"Uvo.Z Pax.Url Manager (0) (0)";
            window.cmdClose->click();
        });
        click();
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(MainWindowCommands, ViewItemsBeepWithoutAViewerAndNeverAfterTheBuiltInOne)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>page</p>"));
    // No viewer is set yet, so the click beeps and starts nothing. The same item is tried again
    // below once a path is there, and the beep count then has to stay at 1.
    editor->mnuViewItemClick(3);
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_TRUE(shell->started.isEmpty());

    App().settings.gViewerMicrosoft = QStringLiteral("/usr/bin/viewer");
    editor->mnuViewItemClick(3);
    EXPECT_EQ(utility->beeps, 1);
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].program, QStringLiteral("/usr/bin/viewer"));
    ASSERT_EQ(shell->started[0].arguments.size(), 1);
    // The viewer gets a file path, but an untitled page has no file of its own yet, so the path
    // passed must differ from the document's.
    EXPECT_NE(shell->started[0].arguments[0], doc.CompletePath)
        << "an untitled page goes as a copy";

    // without the built-in viewer its item warns, and does not beep
    editor->mnuViewItemClick(0);
    EXPECT_EQ(utility->beeps, 1);
    // This is the first message of the test, so the count also shows that the viewer started above
    // reported nothing.
    EXPECT_EQ(utility->messages.size(), 1);
    editor->mnuViewItemClick(1); // the separator
    EXPECT_EQ(utility->beeps, 1);
}

TEST_F(MainWindowCommands, ExternalApplicationsStartAsOneProgramName)
{
    QAction *entry = editor->mnuExternalApp[2];
    // The blank and the quotes are there on purpose: splitting the entry as a command line would
    // start "/opt/My" with arguments. The whole text has to arrive as the program name, with an
    // empty argument list.
    entry->setData(QStringLiteral("/opt/My Tools/edit \"quoted\""));
    editor->mnuExternalAppClick(2);
    editor->mnuExternalAppClick(0); // the separator
    // One start after two clicks, so the separator started nothing.
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].program, QStringLiteral("/opt/My Tools/edit \"quoted\""));
    EXPECT_TRUE(shell->started[0].arguments.isEmpty());
    // The working folder is what stands before the last slash of the program's path.
    EXPECT_EQ(shell->started[0].workingFolder, QStringLiteral("/opt/My Tools"));
    // a program that cannot start says nothing and leaves no hourglass
    shell->succeed = false;
    editor->mnuExternalAppClick(2);
    EXPECT_TRUE(utility->messages.isEmpty());
    // A null pointer means that no override cursor is left. A missed restore on the failing path
    // would keep the wait cursor over the whole application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowCommands, HelpItemsOpenTheHelpTheShortcutsTopicAndTheAddresses)
{
    for (int index : {0, 1, 2, 10})
        editor->mnuAideItemClick(index);
    editor->StandardToolbarButtonClick(26);
    // The calls are recorded in click order: the four Help items give the first four entries, and
    // the toolbar button the second "contents".
    EXPECT_EQ(utility->helpCalls,
              (QStringList{"contents", "search", "onhelp", "topic 149", "contents"}));

    // the maker's addresses are settings: without them their items stay off
    EXPECT_FALSE(editor->mnuGoUrl[0]->isEnabled());
    EXPECT_FALSE(editor->mnuGoUrl[1]->isEnabled());
    EXPECT_TRUE(editor->mnuGoUrl[10]->isEnabled());
    // Only the first address is set, so the two items can be told apart: the first has to come on
    // and the second stay off.
    Texts().setSiteAddresses(QStringLiteral("https://maker.example/"), QString());
    QMenu *internet = editor->mnuAideItem[12]->menu();
    ASSERT_NE(internet, nullptr);
    // Sent by hand because the menu is not really opened. The items take up the new addresses at
    // this signal, so without it the first one would still be off.
    emit internet->aboutToShow();
    EXPECT_TRUE(editor->mnuGoUrl[0]->isEnabled());
    EXPECT_FALSE(editor->mnuGoUrl[1]->isEnabled());
    editor->mnuGoUrl[0]->trigger();
    editor->mnuGoUrl[10]->trigger();
    // Called directly because trigger() does nothing on a disabled action and would never reach
    // the handler's own test for an empty address.
    editor->mnuGoUrlClick(1); // no address: nothing
    ASSERT_EQ(shell->opened.size(), 2);
    EXPECT_EQ(shell->opened[0], QUrl(QStringLiteral("https://maker.example/")));
    EXPECT_EQ(shell->opened[1], QUrl(QStringLiteral("https://www.w3.org/")));
    // Takes the address back out of Texts(), so that it does not stay set beyond this test.
    Texts().setSiteAddresses(QString(), QString());

    editor->mnuAideItemClick(8);
    EXPECT_NE(TheSupTech(), nullptr);
    // This window is still there after the click returns, unlike a modal one, so the test removes
    // it. Deleting a null pointer does nothing if the check above has failed.
    delete TheSupTech();
}

// Checks the arrangements by how the two windows lie to each other and to the free area, not by
// fixed pixel values, so the frame sizes of the window style do not matter.
TEST_F(MainWindowCommands, WindowMenuArrangesTheDocumentWindows)
{
    editor->resize(900, 700);
    frmTavDocument &first = OpenDocument(QStringLiteral("one"));
    frmTavDocument &second = OpenDocument(QStringLiteral("two"));
    QWidget *a = first.parentWidget();
    QWidget *b = second.parentWidget();
    // The part of the MDI area that the windows share. Side by side, each has to fill its full
    // height; one above the other, its full width.
    const QRect space = editor->mdiArea->viewport()->rect();

    editor->mnuFenetreItemClick(0); // side by side
    EXPECT_EQ(a->geometry().top(), b->geometry().top());
    EXPECT_EQ(a->height(), space.height());
    // right() is the last pixel inside a rectangle, so a strict "less than" means that the windows
    // do not overlap by even one.
    EXPECT_LT(a->geometry().right(), b->geometry().left());

    editor->mnuFenetreItemClick(1); // one above the other
    EXPECT_EQ(a->geometry().left(), b->geometry().left());
    EXPECT_EQ(a->width(), space.width());
    EXPECT_LT(a->geometry().bottom(), b->geometry().top());

    editor->mnuFenetreItemClick(2); // cascade
    EXPECT_LT(a->geometry().topLeft().x(), b->geometry().topLeft().x());

    auto *subA = static_cast<QMdiSubWindow *>(a);
    auto *subB = static_cast<QMdiSubWindow *>(b);
    // Both are minimized first because item 3 places the icons of minimized windows.
    subA->showMinimized();
    subB->showMinimized();
    editor->mnuFenetreItemClick(3); // icons along the bottom
    EXPECT_EQ(subA->geometry().bottom(), space.bottom());
    EXPECT_EQ(subB->geometry().bottom(), space.bottom());
    EXPECT_EQ(subA->geometry().left(), 0);
    // The icons stand edge to edge: if the first covers pixels 0 to 199, right() is 199 and the
    // second has to start at 200.
    EXPECT_EQ(subB->geometry().left(), subA->geometry().right() + 1);
}

TEST_F(MainWindowCommands, RightClickOnTheBarsOpensToolsOrWizardsWithTheirDefaultItem)
{
    struct Case
    {
        QWidget *bar;
        QMenu *menu;
        QAction *byDefault;
    };
    // The three toolbars open Tools with its first item as the default, while the status bar opens
    // the wizards.
    const Case cases[] = {
        {editor->StandardToolbar, editor->mnuTools, editor->mnuToolsItem[0]},
        {editor->ViewersToolbar, editor->mnuTools, editor->mnuToolsItem[0]},
        {editor->HtmlTagsToolbar2, editor->mnuTools, editor->mnuToolsItem[0]},
        {editor->statusBar(), editor->mnuAssistants, editor->mnuWizards[0]},
    };
    for (const Case &c : cases) {
        // Carries both the position within the bar and the one on the screen, as a real right
        // click would, and sendEvent delivers it before the next line runs.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                c.bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(c.bar, &event);
        EXPECT_TRUE(c.menu->isVisible()) << c.bar->objectName().toStdString();
        EXPECT_EQ(c.menu->defaultAction(), c.byDefault) << c.bar->objectName().toStdString();
        c.menu->hide();
        // The default item belongs to the right click only and has to go when the menu closes,
        // because the same menu is also opened from the menu bar.
        EXPECT_EQ(c.menu->defaultAction(), nullptr);
    }
    // a right click on a button is a right click on its bar
    QWidget *button = editor->StandardToolbar->widgetForAction(editor->StandardButtons[2]);
    ASSERT_NE(button, nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            button->mapToGlobal(QPoint(2, 2)));
    // The event goes to the button itself, and the menu can show only if it gets from there to the
    // bar.
    QApplication::sendEvent(button, &event);
    EXPECT_TRUE(editor->mnuTools->isVisible());
    editor->mnuTools->hide();
}

TEST_F(MainWindowCommands, ClickOnABarGivesTheDocumentTheFocusAndAMoveTheDefaultPointer)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("text"));
    // Moves the focus off the page first; otherwise the check after the click would hold even if
    // the click did nothing.
    editor->ListOpenDoc->setFocus();
    ASSERT_NE(editor->focusWidget(), doc.Texte);
    QWidget *bar = editor->HtmlTagsToolbar;
    // Two pixels from the right edge and at half height, to hit the bar itself and not one of its
    // buttons.
    const QPoint empty(bar->width() - 2, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, empty);
    // focusWidget() names the child that holds the focus inside the window, so this works even if
    // the window is not the active one.
    EXPECT_EQ(editor->focusWidget(), doc.Texte);

    // Sets a wait cursor for the move to clear, as without one the check for null would prove
    // nothing.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(empty), bar->mapToGlobal(QPointF(empty)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowCommands, ShortcutsFollowTheEnabledStateOfTheirCommands)
{
    // Shortcuts work only in an active window, and some platforms do not let a test activate one.
    // The test is then skipped, since a key without effect would say nothing about the commands.
    QApplication::setActiveWindow(editor);
    if (!QTest::qWaitForWindowActive(editor))
        GTEST_SKIP() << "the window cannot be made active here";
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
    doc.Texte->setFocus();
    Select(doc, 3, 5);
    // Selecting text does not by itself have to refresh the actions, and a shortcut follows its
    // action's state, so the states are brought up to date before the key is pressed.
    UpdateCommandStates();
    ASSERT_TRUE(editor->mnuEditionItem[4]->isEnabled());
    QTest::keyClick(doc.Texte, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text, QStringLiteral("Hello"));

    // a locked page: Copy and Cut are off, and so are their keys
    clipboard->text.clear();
    Lock(doc);
    ASSERT_FALSE(editor->mnuEditionItem[4]->isEnabled());
    QTest::keyClick(doc.Texte, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(doc.Texte, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(clipboard->text.isEmpty());
    // Tells the two keys apart: an empty clipboard rules out both Copy and Cut, and unchanged text
    // shows that Ctrl+X did not delete either.
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>Hello</p>"));

    // the hidden list switch has no command: its key does nothing
    QTest::keyClick(doc.Texte, Qt::Key_F3);
    EXPECT_FALSE(editor->mnuSwitch[1]->isEnabled());
}

TEST_F(MainWindowCommands, KeysOutsideThePageRunOnlyEnabledCommands)
{
    QApplication::setActiveWindow(editor);
    if (!QTest::qWaitForWindowActive(editor))
        GTEST_SKIP() << "the window cannot be made active here";
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
    // With the focus in the list the page does not see the keys itself, so whatever happens has to
    // come from the window's commands.
    editor->ListOpenDoc->setFocus();
    // Delete with nothing selected is off: the key records no deletion
    ASSERT_FALSE(editor->mnuEditionItem[6]->isEnabled());
    QTest::keyClick(editor->ListOpenDoc, Qt::Key_Delete);
    // If the disabled command ran anyway it would still record Delete, although no text would go,
    // so the undo value shows it where the text could not.
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    // Save of an unmodified page is off: no Save As dialog comes up
    ASSERT_FALSE(editor->mnuFichierItem[6]->isEnabled());
    QTest::keyClick(editor->ListOpenDoc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs->requests.isEmpty());

    Select(doc, 3, 5);
    UpdateCommandStates();
    ASSERT_TRUE(editor->mnuEditionItem[6]->isEnabled());
    // The same key from the same place as before, now with a selection and the command enabled. It
    // works on the active page although the list has the focus.
    QTest::keyClick(editor->ListOpenDoc, Qt::Key_Delete);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p></p>"));
    EXPECT_EQ(doc.UndoValue, CommandCode::Delete);
}

// Makes one document from the menu and one from the toolbar, then closes them from the menu, with
// the document count checked after each step.
TEST_F(MainWindowCommands, FileItemsMakeAndCloseDocuments)
{
    editor->mnuFichierItemClick(0);
    ASSERT_EQ(App().gDocCount, 1);
    EXPECT_TRUE(EnabledOf("mnuFichierItem", 3));
    editor->StandardToolbarButtonClick(2);
    EXPECT_EQ(App().gDocCount, 2);
    // The states follow the count by themselves: no refresh is asked for between the click and the
    // check.
    EXPECT_TRUE(EnabledOf("mnuFichierItem", 4));
    editor->mnuFichierItemClick(3); // unchanged: closes without asking
    EXPECT_EQ(App().gDocCount, 1);
    editor->mnuFichierItemClick(4);
    EXPECT_EQ(App().gDocCount, 0);
    EXPECT_TRUE(utility->messages.isEmpty());
}

// Pairs menu items with their toolbar buttons where both exist and expects the same kind of dialog
// from either.
TEST_F(MainWindowCommands, CommandsWithADialogAskIt)
{
    using Kind = FakeCommonDialogs::Kind;
    // The page needs text, because the print button only beeps on an empty one.
    OpenDocument(QStringLiteral("page"));
    struct Case
    {
        std::function<void()> click;
        Kind kind;
    };
    const Case cases[] = {
        {[this] { editor->mnuFichierItemClick(11); }, Kind::Printer},
        {[this] { editor->StandardToolbarButtonClick(9); }, Kind::Printer},
        {[this] { editor->mnuFichierItemClick(12); }, Kind::PrinterSetup},
        {[this] { editor->mnuToolsItemClick(1); }, Kind::Font},
        {[this] { editor->StandardToolbarButtonClick(22); }, Kind::Font},
        {[this] { editor->mnuOpenClick(0); }, Kind::Open},
        {[this] { editor->StandardToolbarButtonClick(5); }, Kind::Open},
        {[this] { editor->mnuToolsItemClick(7); }, Kind::Open},
        {[this] { editor->HtmlTagsToolbar2ButtonClick(29); }, Kind::Open},
    };
    for (const Case &c : cases) {
        dialogs->requests.clear();
        // Queued before the click, so the command finds its answer waiting and goes no further
        // than asking.
        dialogs->queueCancel(c.kind);
        c.click();
        // Exactly one request: a second dialog after the cancel would fail here, and so would a
        // command that did not ask at all.
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests[0].kind, c.kind);
    }

    bool shown = false;
    // The About window is one of the program's own dialogs and leaves nothing in
    // dialogs->requests, so it is caught as a modal window.
    OnNextModal<frmComAProposDe>([&shown](frmComAProposDe &about) {
        shown = true;
        about.accept();
    });
    editor->mnuAideItemClick(4);
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowCommands, AMissingRecentFileIsReportedAndStays)
{
    QAction *entry = editor->mnuFichiersRecents[1];
    // The file is never created, so opening it has to fail.
    const QString path = HomePath(QStringLiteral("gone.htm"));
    // The entry is filled by hand: the handler takes the path from the action's data.
    entry->setData(path);
    entry->setVisible(true);
    editor->mnuFichiersRecentsClick(1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(path + QStringLiteral(".\n")));
    // The entry keeps its path after the failure, so the file can be opened from the list again if
    // it comes back.
    EXPECT_EQ(entry->data().toString(), path);
    EXPECT_EQ(App().gDocCount, 0);
}

} // namespace
} // namespace tav::test
