/*
 * Checks how keys, input-method text and edit shortcuts change a document's text box, and what
 * each change leaves in the undo record. The widget tests set up a document and selection, send an
 * event, then compare text, flags and command state, some of them undoing the change to prove that
 * the record works. Press hands key events straight to the box; one test uses a real window
 * instead, so that an action's shortcut competes for the key. The clipboard and beep counter
 * belong to the fixture, so their state carries over between the steps of a test.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/TypingRules.h"
#include "documents/UndoRecord.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

namespace tav::test {
namespace {

using Typing = DocumentFixture;

// A key as the window system gives it to the text box.
bool Press(QWidget *box, int key, const QString &text, Qt::KeyboardModifiers mods = {})
{
    // sendEvent runs the handlers before it returns and does not take ownership, so the events can
    // live on the stack and callers can check the document at once.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(box, &release);
    return press.isAccepted();
}

TEST(TypingRules, EntityCharactersAreTheListedLatin1Codes)
{
    // Thirteen of these lie within 162..255; 160, 161, 65, 8, 159, 256 and 0x20ac probe just
    // outside that range and far from it.
    const QList<int> typedAsIs = {160, 161, 168, 171, 172, 173, 175, 187, 208, 215,
                                  222, 223, 240, 247, 253, 65,  8,   159, 256, 0x20ac};
    for (int code : typedAsIs)
        EXPECT_FALSE(IsEntityCharacter(char16_t(code))) << code;
    int entities = 0;
    // An int counter is needed: a char16_t would wrap at 0xFFFF and the loop would never end.
    // Covering each 16-bit code means that a character wrongly accepted outside 162..255 raises
    // the total above 81.
    for (int code = 0; code < 0x10000; ++code)
        entities += IsEntityCharacter(char16_t(code)) ? 1 : 0;
    // 162..255 less the thirteen typed as they are
    EXPECT_EQ(entities, 94 - 13);
    for (int code : {162, 167, 169, 170, 174, 176, 186, 188, 207, 209, 214,
                     216, 221, 224, 233, 239, 241, 246, 248, 252, 254, 255})
        EXPECT_TRUE(IsEntityCharacter(char16_t(code))) << code;
}

TEST_F(Typing, KeysChangeTheTextAndRecordThemselves)
{
    struct Case
    {
        // The name is also an input: a name starting with "shift" makes the loop hold Shift down.
        const char *name;
        int key;
        QString keyText;
        // The selection before the key, which the undo record must hold afterwards as UndoStart
        // and SelLong.
        int selStart, selLength;
        QString after;
        CommandCode code;
        // Expected HInitRedo. It is false in each row, since neither typing nor deleting offers
        // Repeat.
        bool repeat;
    };
    const QString start = QStringLiteral("abcd");
    const Case cases[] = {
        {"letter", Qt::Key_X, QStringLiteral("x"), 2, 0, QStringLiteral("abxcd"),
         CommandCode::TypedKey, false},
        {"letter over selection", Qt::Key_X, QStringLiteral("x"), 1, 2, QStringLiteral("axd"),
         CommandCode::TypedKey, false},
        {"e acute becomes its entity", Qt::Key_Eacute, QStringLiteral("é"), 2, 0,
         QStringLiteral("ab&eacute;cd"), CommandCode::TypedKey, false},
        {"entity over selection", Qt::Key_Eacute, QStringLiteral("é"), 0, 4,
         QStringLiteral("&eacute;"), CommandCode::TypedKey, false},
        {"copyright sign", Qt::Key_copyright, QStringLiteral("©"), 0, 0,
         QStringLiteral("&copy;abcd"), CommandCode::TypedKey, false},
        {"sharp s typed as it is", Qt::Key_ssharp, QStringLiteral("ß"), 2, 0,
         QStringLiteral("abßcd"), CommandCode::TypedKey, false},
        {"division sign typed as it is", Qt::Key_division, QStringLiteral("÷"), 2, 0,
         QStringLiteral("ab÷cd"), CommandCode::TypedKey, false},
        {"no-break space typed as it is", Qt::Key_nobreakspace, QString(QChar(0xa0)), 2, 0,
         QStringLiteral("ab") + QChar(0xa0) + QStringLiteral("cd"), CommandCode::TypedKey, false},
        {"enter is one line break", Qt::Key_Return, QStringLiteral("\r"), 2, 0,
         QStringLiteral("ab\ncd"), CommandCode::TypedKey, false},
        {"shift enter too", Qt::Key_Return, QStringLiteral("\r"), 2, 0, QStringLiteral("ab\ncd"),
         CommandCode::TypedKey, false},
        // the key press after Backspace turns the deletion into a typed key
        {"backspace", Qt::Key_Backspace, QStringLiteral("\b"), 2, 0, QStringLiteral("acd"),
         CommandCode::TypedKey, false},
        {"delete", Qt::Key_Delete, QStringLiteral("\x7f"), 2, 0, QStringLiteral("abd"),
         CommandCode::Delete, false},
        {"delete over selection", Qt::Key_Delete, QStringLiteral("\x7f"), 1, 2,
         QStringLiteral("ad"), CommandCode::Delete, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each row keeps one key's undo record from reaching the next.
        frmTavDocument &doc = NewDocument(start);
        Select(doc, c.selStart, c.selLength);
        const Qt::KeyboardModifiers mods =
            QByteArray(c.name).startsWith("shift") ? Qt::ShiftModifier : Qt::NoModifier;
        Press(doc.Texte, c.key, c.keyText, mods);
        EXPECT_EQ(doc.Texte->Text(), c.after);
        EXPECT_EQ(doc.UndoValue, c.code);
        // The record holds the text and selection from before the key. For Backspace at caret 2
        // that is "abcd" with start 2, although the text is now "acd" and the caret has moved.
        EXPECT_EQ(doc.UndoText.text(), start);
        EXPECT_EQ(doc.UndoStart, c.selStart);
        EXPECT_EQ(doc.SelLong, c.selLength);
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_EQ(doc.HInitRedo, c.repeat);
        EXPECT_TRUE(doc.Changed);
        EXPECT_EQ(doc.StatusDocBar->PanelText(3), QStringLiteral("Modified"));
        // The fake editor's commands must agree with the document's flags without an explicit
        // refresh here.
        EXPECT_EQ(editor->undo.enabled, true);
        EXPECT_EQ(editor->repeat.enabled, false);

        // Undo puts back the text and the selection once; the document stays modified
        UndoLastChange(doc);
        // For "letter over selection", "axd" goes back to "abcd" with "bc" selected again, so the
        // replaced characters return along with their selection.
        EXPECT_EQ(doc.Texte->Text(), start);
        EXPECT_EQ(doc.Texte->SelStart(), c.selStart);
        EXPECT_EQ(doc.Texte->SelLength(), c.selLength);
        // Undo uses up its own offer: the flag and the command go off together, so a second undo
        // is not available.
        EXPECT_FALSE(doc.HInitUndo);
        EXPECT_FALSE(doc.HInitRedo);
        EXPECT_FALSE(editor->undo.enabled);
        EXPECT_TRUE(doc.Changed);
        // The loop never resets the counter, so zero here covers the keys and undos of the earlier
        // rows too.
        EXPECT_EQ(utility->beeps, 0);
    }
}

TEST_F(Typing, UndoAfterSeveralKeysRestoresTheTextBeforeTheLastOne)
{
    // No Select call follows: the expected "pageabc" relies on the caret standing at the end of
    // the given text.
    frmTavDocument &doc = NewDocument(QStringLiteral("page"));
    // The key code stays Key_A while the text varies, so the inserted letter must come from the
    // event's text.
    for (const char *letter : {"a", "b", "c"})
        Press(doc.Texte, Qt::Key_A, QString::fromLatin1(letter));
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("pageabc"));
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("pageab"));
    // The caret returns to where it stood before "c" was typed, after the six characters of
    // "pageab".
    EXPECT_EQ(doc.Texte->SelStart(), 6);
    // the Undo command is disabled now: its shortcut beeps and changes nothing
    Press(doc.Texte, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("pageab"));
    EXPECT_EQ(utility->beeps, 1);
}

TEST_F(Typing, ALockedDocumentBeepsAndKeepsItsTextButItsCaretMoves)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("abcd"));
    // read-only the widget's way: the caret keys must still work
    doc.Texte->setReadOnly(true);
    EXPECT_TRUE(doc.Texte->Locked());
    // Starting at 2 lets the final check expect 1: the Left arrow takes one step, and the refused
    // keys before it must not move the caret.
    Select(doc, 2, 0);
    // A recognizable record is planted so that a refused key that overwrote it would show up.
    doc.UndoValue = CommandCode::Paste;
    doc.UndoText = QStringLiteral("before");
    struct Case
    {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
        // Beeps for the whole press and release. Left beeps once even though it is allowed to move
        // the caret.
        int beeps;
    };
    const Case cases[] = {
        {Qt::Key_X, QStringLiteral("x"), Qt::NoModifier, 2}, // the key and its character
        {Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, 2},
        {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, 2},
        {Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier, 1},
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, 2},
        {Qt::Key_Left, QString(), Qt::NoModifier, 1},
    };
    // Ctrl+V needs something to paste; with an empty clipboard the unchanged text would prove
    // nothing about the lock.
    clipboard->text = QStringLiteral("pasted");
    clipboard->holdsText = true;
    for (const Case &c : cases) {
        // Reset for each row because the expected counts are per key, not running totals.
        utility->beeps = 0;
        Press(doc.Texte, c.key, c.text, c.mods);
        EXPECT_EQ(utility->beeps, c.beeps) << c.key;
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("abcd")) << c.key;
        EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
        EXPECT_EQ(doc.UndoText.text(), QStringLiteral("before"));
    }
    // the Left arrow moved the caret
    EXPECT_EQ(doc.Texte->SelStart(), 1);
    EXPECT_FALSE(doc.Changed);
}

TEST_F(Typing, InputMethodCommitsFollowTheSameRules)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("ab"));
    // Committed text arrives without any key event, so entity conversion and undo recording must
    // also work on this path. The empty first argument means that no composition is left pending.
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(doc.Texte, &composed);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("ab&eacute;"));
    EXPECT_EQ(doc.UndoValue, CommandCode::TypedKey);
    EXPECT_EQ(doc.UndoText.text(), QStringLiteral("ab"));

    QInputMethodEvent plain(QString(), {});
    plain.setCommitString(QStringLiteral("k"));
    QApplication::sendEvent(doc.Texte, &plain);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("ab&eacute;k"));
    // Each commit makes its own record: undo removes only the "k" and keeps the entity from the
    // first commit.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("ab&eacute;"));
}

TEST_F(Typing, EditShortcutsRunTheProgramsCommands)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("one two"));
    clipboard->text = QStringLiteral("THREE");
    clipboard->holdsText = true;

    // Selects "two", so the paste must replace the selection and not merely insert at the caret.
    Select(doc, 4, 3);
    Press(doc.Texte, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("one THREE"));
    EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
    // Unlike typed keys, a paste offers Repeat.
    EXPECT_TRUE(doc.HInitRedo);

    Press(doc.Texte, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("one two"));
    EXPECT_FALSE(doc.HInitUndo);

    Press(doc.Texte, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    // All seven characters of "one two" are selected, which the Ctrl+X below relies on to empty
    // the text.
    EXPECT_EQ(doc.Texte->SelLength(), 7);
    Press(doc.Texte, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_EQ(clipboard->text, QStringLiteral("one two"));
    EXPECT_TRUE(doc.Texte->Text().isEmpty());
    EXPECT_EQ(doc.UndoValue, CommandCode::Cut);

    // Repeat goes to the dispatcher only while it is offered
    doc.UndoValue = CommandCode::Paste;
    // The code is set before the flags because Repeat is kept only for a code that can be
    // repeated, and Paste is one.
    SetUndoRedoFlags(doc, true, true);
    Press(doc.Texte, Qt::Key_Y, QStringLiteral("\x19"), Qt::ControlModifier);
    // An assertion, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(editor->repeated.size(), 1);
    EXPECT_EQ(editor->repeated[0], &doc);
}

TEST_F(Typing, EditShortcutsLeaveTheTextBoxToTheMainWindowsActions)
{
    // A main window's Paste action with its shortcut gets the key; the text box pastes nothing.
    QMainWindow frame;
    // Created with new because setCentralWidget hands ownership to the frame, which deletes the
    // document.
    auto *doc = new frmTavDocument;
    App().gDocCount = 1;
    frame.setCentralWidget(doc);
    int triggered = 0;
    // Declared after the frame, so it is destroyed first and detaches itself from its parent; the
    // frame then does not try to delete a stack object.
    QAction paste(&frame);
    paste.setShortcut(QKeySequence::Paste);
    frame.addAction(&paste);
    QObject::connect(&paste, &QAction::triggered, &frame, [&] { ++triggered; });
    clipboard->text = QStringLiteral("clip");
    clipboard->holdsText = true;
    frame.show();
    frame.activateWindow();
    doc->Texte->setFocus();
    // A window shortcut fires only in the active window, so going on without activation would fail
    // for an unrelated reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // keyClick offers the key to shortcuts first, which Press does not do. If the text box claimed
    // the key for itself, the action would not trigger and the text would change.
    QTest::keyClick(doc->Texte, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(doc->Texte->Text().isEmpty());
}

TEST_F(Typing, DropsAndTheMiddleButtonNeverChangeTheText)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("text"));
    EXPECT_FALSE(doc.Texte->acceptDrops());
    // The viewport is a widget with its own drop setting and is what receives drops over the text,
    // so checking the outer box alone is not enough.
    EXPECT_FALSE(doc.Texte->viewport()->acceptDrops());
    // Fills the selection clipboard, which a middle click pastes on X11; without it the click
    // would have nothing to insert.
    QApplication::clipboard()->setText(QStringLiteral("system"), QClipboard::Selection);
    QTest::mouseClick(doc.Texte->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("text"));
    EXPECT_FALSE(doc.Changed);
}

} // namespace
} // namespace tav::test
