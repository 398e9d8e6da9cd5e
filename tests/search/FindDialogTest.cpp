/*
 * Tests the Find dialog by opening it through the Edit menu and working its controls from a
 * callback that runs while it is modal. The dialog and the menu commands share the search text,
 * options and restart flag in App().find, so many checks read that state as well as the selection
 * in the page. A callback has to be registered before the call that shows the dialog, since that
 * call returns only once the dialog is closed. The history of searched texts is followed from the
 * drop-down list to its file and back into a new dialog.
 */
#include "tests/search/SearchFixture.h"

#include "core/HistoryLists.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/ModInitWeb.h"
#include "search/frmTavFind.h"
#include "search/frmTavReplace.h"
#include "tests/support/ModalDriver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tav::test {
namespace {

class FindDialog : public SearchFixture
{
protected:
    // Opens the Find dialog through Edit > Find and drives it from inside.
    void WithFindDialog(std::function<void(frmTavFind &)> drive)
    {
        // Index 9 is the Find item of the Edit menu, the one whose shortcut is checked further
        // down.
        WithDialog<frmTavFind>(9, std::move(drive));
    }
    // The drop-down entries in their order, without the text in the edit box.
    static QStringList ListOf(const QComboBox &combo)
    {
        QStringList entries;
        for (int i = 0; i < combo.count(); ++i)
            entries << combo.itemText(i);
        return entries;
    }
};

TEST_F(FindDialog, EnterInTheSearchBoxSelectsTheWord)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("one two three"));
    doc.Texte->setSelStart(0);
    // Typed through key events, so the button's state and the search follow from the same signals
    // a user would cause.
    WithFindDialog([&](frmTavFind &dialog) {
        EXPECT_EQ(dialog.CFind->currentText(), QString());
        EXPECT_FALSE(dialog.cmdFind->isEnabled());
        QTest::keyClicks(dialog.CFind->lineEdit(), QStringLiteral("two"));
        EXPECT_TRUE(dialog.cmdFind->isEnabled());
        QTest::keyClick(dialog.CFind->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(doc.Texte->SelText(), QStringLiteral("two"));
        // "one " takes offsets 0 to 3, so the word starts at 4.
        EXPECT_EQ(doc.Texte->SelStart(), 4);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after a search";
        EXPECT_EQ(dialog.cmdFind->text(), Texts().Text(u"SearchFindNextCaption"));
        // Three presses, one for each letter of "two"; with the box empty the button goes off
        // again.
        QTest::keyClick(dialog.CFind->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(dialog.CFind->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(dialog.CFind->lineEdit(), Qt::Key_Backspace);
        EXPECT_FALSE(dialog.cmdFind->isEnabled());
    });
    // A successful search leaves the Find Next command enabled after the dialog is gone.
    EXPECT_TRUE(FindNextEnabled());
}

// Return in the box searches on from the last hit even once the text is in the history; only a
// change of the text or a pick from the list starts again from the caret.
TEST_F(FindDialog, EachEnterFindsTheNextOccurrenceAndAListPickStartsAgain)
{
    // The three cats start at offsets 4, 12 and 22.
    frmTavDocument &doc = OpenDocument(QStringLiteral("one cat two cat three cat"));
    doc.Texte->setSelStart(0);
    WithFindDialog([&](frmTavFind &dialog) {
        // Ends with the last cat selected, which is where the pick below starts from.
        ExpectEntersWalkTheCats(*dialog.CFind, doc);

        // picking the same text from the list is a new search: it finds the hit at the caret
        ASSERT_EQ(dialog.CFind->findText(QStringLiteral("cat")), 0);
        // Checked before the pick, so that the true value afterwards can only come from the pick.
        EXPECT_FALSE(App().find.gFindRestart);
        dialog.CFind->showPopup();
        QAbstractItemView &list = *dialog.CFind->view();
        // The box already holds "cat", so picking it changes no text; the dialog has to react to
        // the pick itself.
        list.setCurrentIndex(list.model()->index(0, 0));
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(App().find.gFindRestart);
        dialog.cmdFind->click();
        // With the restart flag set, the search begins at 22 and not one further on, so it hits
        // the same cat again.
        EXPECT_EQ(doc.Texte->SelStart(), 22);
    });
}

// A box ticked or a direction chosen by the keyboard, an accessibility action or the program
// counts as the click would.
TEST_F(FindDialog, TheOptionsFollowTheBoxesWhateverSetsThem)
{
    OpenDocument(QStringLiteral("x"));
    WithFindDialog([&](frmTavFind &dialog) {
        // setChecked and toggle change the state without the clicked signal, so the options must
        // follow the change of state and not the click.
        dialog.chkCase->setChecked(true);
        dialog.chkWholeWord->toggle();
        // Button 0 is up and button 1 is down, and the same numbers are stored in gFindDirection.
        dialog.optDirection[0]->setChecked(true);
        EXPECT_EQ(App().find.gFindMatchCase, 1);
        EXPECT_EQ(App().find.gFindWholeWord, 1);
        EXPECT_EQ(App().find.gFindDirection, 0);
        // Back the other way, as clearing a box has to reach the state just as ticking it does.
        dialog.chkCase->setChecked(false);
        dialog.chkWholeWord->setChecked(false);
        dialog.optDirection[1]->setChecked(true);
        EXPECT_EQ(App().find.gFindMatchCase, 0);
        EXPECT_EQ(App().find.gFindWholeWord, 0);
        EXPECT_EQ(App().find.gFindDirection, 1);
    });
}

TEST_F(FindDialog, OpensWithTheSelectionDownAndNoOptions)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("cat and cat"));
    Select(doc, 8, 3);
    // All three options are set to the opposite of what the dialog should start with, so the
    // checks show that loading resets both the controls and the state.
    App().find.gFindDirection = 0;
    App().find.gFindMatchCase = 1;
    App().find.gFindWholeWord = 1;
    WithFindDialog([&](frmTavFind &dialog) {
        EXPECT_EQ(dialog.CFind->currentText(), QStringLiteral("cat"));
        EXPECT_TRUE(dialog.cmdFind->isEnabled());
        EXPECT_TRUE(dialog.optDirection[1]->isChecked());
        EXPECT_FALSE(dialog.chkCase->isChecked());
        EXPECT_FALSE(dialog.chkWholeWord->isChecked());
        EXPECT_EQ(App().find.gFindDirection, 1);
        EXPECT_EQ(App().find.gFindMatchCase, 0);
        EXPECT_EQ(App().find.gFindWholeWord, 0);
        EXPECT_EQ(dialog.cmdFind->text(), Texts().Text(u"FindFindButton"));
        EXPECT_TRUE(dialog.cmdReplace->isEnabled());
        // the first search finds the selected occurrence itself
        dialog.cmdFind->click();
        // The selection starts at 8, and the first search of a newly opened dialog may hit the
        // text at the caret, so it stays there.
        EXPECT_EQ(doc.Texte->SelStart(), 8);
        // up from there
        dialog.optDirection[0]->click();
        // Upward, a hit has to begin before the caret at 8, which leaves the cat at 0.
        dialog.cmdFind->click();
        EXPECT_EQ(doc.Texte->SelStart(), 0);
    });
}

TEST_F(FindDialog, OnAReadOnlyPageFindWorksAndReplaceIsOff)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat"));
    doc.Texte->setSelStart(0);
    WithFindDialog([&](frmTavFind &dialog) {
        // Locked only while the dialog is open: the Replace button was set on loading and does not
        // follow the page afterwards.
        doc.Texte->setLocked(true);
        EXPECT_TRUE(dialog.cmdReplace->isEnabled()) << "decided when the dialog loads";
    });
    // the Edit menu refuses a read-only page: the dialog comes by its procedure
    bool driven = false;
    // Needed before ShowFindDialog, which blocks until the Cancel click at the end of the
    // callback.
    OnNextModal<frmTavFind>([&](frmTavFind &dialog) {
        driven = true;
        EXPECT_FALSE(dialog.cmdReplace->isEnabled());
        dialog.CFind->setEditText(QStringLiteral("cat"));
        dialog.cmdFind->click();
        EXPECT_EQ(doc.Texte->SelStart(), 2);
        dialog.cmdCancel->click();
    });
    ShowFindDialog();
    EXPECT_TRUE(driven);
}

TEST_F(FindDialog, CancelAndEscapeKeepTheTypedTextTheCloseButtonDoesNot)
{
    struct Case
    {
        const char *label;
        std::function<void(frmTavFind &)> leave;
        // Whether the typed text replaces the stored one when the dialog is left this way.
        bool kept;
    };
    const Case cases[] = {
        {"Cancel", [](frmTavFind &d) { d.cmdCancel->click(); }, true},
        {"Escape", [](frmTavFind &d) { QTest::keyClick(d.CFind->lineEdit(), Qt::Key_Escape); },
         true},
        {"close button", [](frmTavFind &d) { d.close(); }, false},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(QStringLiteral("x cat"));
        // A known earlier text, so that keeping and dropping the typed one give different results.
        App().find.gFindText = QStringLiteral("old");
        WithFindDialog([&](frmTavFind &dialog) {
            dialog.CFind->setEditText(QStringLiteral("cat"));
            // The tick goes into the state at once and not on leaving, so it survives even the
            // close button, which drops the text.
            dialog.chkCase->click();
            c.leave(dialog);
            EXPECT_FALSE(dialog.isVisible()) << c.label;
        });
        EXPECT_EQ(App().find.gFindText, c.kept ? QStringLiteral("cat") : QStringLiteral("old"))
            << c.label;
        EXPECT_EQ(App().find.gFindMatchCase, 1) << c.label;
        // Find Next searches for what is kept (a miss for "old")
        doc.Texte->setSelStart(0);
        // Turned off again so that only the search text decides the result of Find Next.
        App().find.gFindMatchCase = 0;
        TakeMessages();
        editor->mnuEditionItemClick(10);
        // In "x cat" the kept text selects three characters, while "old" occurs nowhere and
        // selects none.
        EXPECT_EQ(doc.Texte->SelLength(), c.kept ? 3 : 0) << c.label;
    }
}

TEST_F(FindDialog, FindNextWithoutSearchTextOpensFind)
{
    OpenDocument(QStringLiteral("text"));
    bool opened = false;
    OnNextModal<frmTavFind>([&](frmTavFind &dialog) {
        opened = true;
        dialog.cmdCancel->click();
    });
    // Index 10 is Find Next; with no text to search for it falls back to the Find dialog.
    editor->mnuEditionItemClick(10);
    EXPECT_TRUE(opened);
}

TEST_F(FindDialog, ReplaceLeavesForTheReplaceDialog)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat"));
    Select(doc, 2, 3);
    bool replaceOpened = false;
    OnNextModal<frmTavFind>([&](frmTavFind &dialog) {
        // Nested because the Replace dialog opens from within the click below, while the outer
        // callback is still running.
        OnNextModal<frmTavReplace>([&](frmTavReplace &replace) {
            replaceOpened = true;
            // The Find dialog has to be unloaded before Replace appears, yet its text must still
            // reach the new box.
            EXPECT_EQ(frmTavFind::Loaded(), nullptr) << "never both at once";
            EXPECT_EQ(replace.CFind->currentText(), QStringLiteral("cat"));
            replace.cmdCancel->click();
        });
        dialog.cmdReplace->click();
    });
    editor->mnuEditionItemClick(9);
    EXPECT_TRUE(replaceOpened);
}

TEST_F(FindDialog, EverySearchedTextJoinsTheSortedHistory)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("pear apple fig"));
    WithFindDialog([&](frmTavFind &dialog) {
        EXPECT_EQ(dialog.CFind->count(), 0);
        // "pear" comes twice to show that a repeat adds no second entry; "../x" is not in the page
        // and does not turn up in the list.
        for (const QString &text : {QStringLiteral("pear"), QStringLiteral("apple"),
                                    QStringLiteral("pear"), QStringLiteral("../x")}) {
            dialog.CFind->setEditText(text);
            // Back to the start each time, so each text is searched for over the whole page.
            doc.Texte->setSelStart(0);
            dialog.cmdFind->click();
            EXPECT_EQ(dialog.CFind->currentText(), text) << "the search box keeps its text";
        }
        EXPECT_EQ(ListOf(*dialog.CFind),
                  (QStringList{QStringLiteral("apple"), QStringLiteral("pear")}));
        // adding a text to the history is no change of the search text: Find goes on
        dialog.CFind->setEditText(QStringLiteral("fig"));
        doc.Texte->setSelStart(0);
        dialog.cmdFind->click();
        // "pear apple " is 11 characters long. Adding to the list may change the combo box, but
        // that must not set the restart flag.
        EXPECT_EQ(doc.Texte->SelStart(), 11);
        EXPECT_FALSE(App().find.gFindRestart);
    });
    // apple, fig and pear; "../x" is missing from the file too.
    EXPECT_EQ(LoadHistoryFile(HistoryListPath(QStringLiteral("Find.Tav"))).size(), 3);
    // A new dialog fills its list from the saved history, so this checks the way back from the
    // file.
    WithFindDialog([&](frmTavFind &dialog) {
        EXPECT_EQ(
            ListOf(*dialog.CFind),
            (QStringList{QStringLiteral("apple"), QStringLiteral("fig"), QStringLiteral("pear")}));
        EXPECT_EQ(dialog.CFind->currentText(), QStringLiteral("fig")) << "the last hit";
    });
}

TEST_F(FindDialog, FrenchCaptions)
{
    // Set before the dialog opens, because its captions are chosen while it loads.
    App().gLangue = 1;
    OpenDocument(QStringLiteral("x"));
    WithFindDialog([&](frmTavFind &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Chercher"));
        EXPECT_EQ(dialog.chkCase->text(), QStringLiteral("R&especter la casse"));
        EXPECT_EQ(dialog.optDirection[0]->text(), QStringLiteral("Ha&ut"));
        EXPECT_EQ(dialog.cmdFind->text(), QStringLiteral("&Chercher"));
    });
}

TEST_F(FindDialog, EditFindIsOnCtrlJ)
{
    // value() gives a null pointer for an index that does not exist, which the next line catches
    // before the shortcut is read.
    QAction *find = editor->ControlArrays().value(QStringLiteral("mnuEditionItem")).value(9);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
}

TEST_F(FindDialog, TheEditCommandsDoNothingOnAReadOnlyPage)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("cat"));
    doc.Texte->setSelStart(0);
    // Search text, direction and a matching page are all in place, so only the lock is left to
    // hold the commands back.
    App().find.gFindText = QStringLiteral("cat");
    App().find.gFindDirection = 1;
    Lock(doc);
    ModalWatch watch;
    for (int item : {9, 10, 11})
        editor->mnuEditionItemClick(item);
    // Lets a dialog that was only queued appear before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.count, 0);
    EXPECT_EQ(doc.Texte->SelLength(), 0);
}

} // namespace
} // namespace tav::test
