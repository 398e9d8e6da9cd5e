/*
 * Drives the clipboard, font, print and field-list commands against a document window whose
 * clipboard, message boxes and dialogs are fakes. A test sets the fake's state first (clipboard
 * text, queued answers, queued dialog results), because the command asks for them while it runs,
 * and afterwards reads back the text, the undo record and what the fakes logged. The fakes last
 * through a whole test, so tests that loop over a table reset what a former case left there. The
 * undo record is checked beside the text: commands that change text fill it, copying and selecting
 * do not.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/EditCommands.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

namespace tav::test {
namespace {

using EditCommands = DocumentFixture;

// The fake keeps its text and its "holds text" flag apart, so both are set together; a text
// without the flag would be a state the checks below tell apart.
void Hold(FakeClipboard *clipboard, const QString &text)
{
    clipboard->text = text;
    clipboard->holdsText = true;
}

TEST_F(EditCommands, PasteCutAndDeleteRecordThemselves)
{
    // One row is a command run on "abcdef" with the given selection. The last column is the
    // expected HInitRedo, which is true for the pastes and false for cut and delete.
    struct Case
    {
        const char *name;
        void (*command)(frmTavDocument &);
        int selStart, selLength;
        QString clip;
        QString after;
        QString clipAfter;
        bool clipHoldsAfter;
        CommandCode code;
        bool repeat;
    };
    // Example: selStart 2 and selLength 2 select "cd", so pasting "XY" gives "abXYef". In the
    // line-end row, CR LF and a lone CR each become one line feed in the document, while the
    // clipboard keeps its original characters.
    const Case cases[] = {
        {"paste over selection", &PasteFromClipboard, 2, 2, QStringLiteral("XY"),
         QStringLiteral("abXYef"), QStringLiteral("XY"), true, CommandCode::Paste, true},
        {"paste at the caret", &PasteFromClipboard, 6, 0, QStringLiteral("XY"),
         QStringLiteral("abcdefXY"), QStringLiteral("XY"), true, CommandCode::Paste, true},
        {"paste of an empty clipboard deletes the selection", &PasteFromClipboard, 1, 3, QString(),
         QStringLiteral("aef"), QString(), false, CommandCode::Paste, true},
        {"paste of other line ends", &PasteFromClipboard, 0, 0, QStringLiteral("1\r\n2\r3"),
         QStringLiteral("1\n2\n3abcdef"), QStringLiteral("1\r\n2\r3"), true, CommandCode::Paste,
         true},
        {"cut", &CutToClipboard, 1, 2, QStringLiteral("old"), QStringLiteral("adef"),
         QStringLiteral("bc"), true, CommandCode::Cut, false},
        {"cut of nothing empties the clipboard", &CutToClipboard, 3, 0, QStringLiteral("old"),
         QStringLiteral("abcdef"), QString(), false, CommandCode::Cut, false},
        {"delete leaves the clipboard", &DeleteSelection, 0, 3, QStringLiteral("old"),
         QStringLiteral("def"), QStringLiteral("old"), true, CommandCode::Delete, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmTavDocument &doc = NewDocument(QStringLiteral("abcdef"));
        clipboard->text = c.clip;
        // An empty clip stands for a clipboard without text, so that row shows paste removing
        // "bcd" and putting nothing in its place.
        clipboard->holdsText = !c.clip.isEmpty();
        Select(doc, c.selStart, c.selLength);
        c.command(doc);
        EXPECT_EQ(doc.Texte->Text(), c.after);
        EXPECT_EQ(clipboard->text, c.clipAfter);
        EXPECT_EQ(clipboard->holdsText, c.clipHoldsAfter);
        EXPECT_EQ(doc.UndoValue, c.code);
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_EQ(doc.HInitRedo, c.repeat);
        // The record holds the whole text from before the command, not just the part removed.
        EXPECT_EQ(doc.UndoText.text(), QStringLiteral("abcdef"));
        UndoLastChange(doc);
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("abcdef"));
        // Undo must bring back the selection as well as the text, including a bare caret such as
        // 6, 0.
        EXPECT_EQ(doc.Texte->SelStart(), c.selStart);
        EXPECT_EQ(doc.Texte->SelLength(), c.selLength);
    }
    // Checked once after the loop: with a clipboard that works, none of the cases may have shown a
    // message.
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(EditCommands, CopyAndSelectAllLeaveTheRecordAlone)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("one\ntwo"));
    // Old content makes it visible that the first copy replaces the clipboard and that the second
    // empties it.
    Hold(clipboard, QStringLiteral("old"));
    Select(doc, 2, 3);
    CopyToClipboard(doc);
    // Characters 2 to 4 of "one\ntwo" are "e", the line feed and "t"; the line break counts as one
    // character and is copied as a bare line feed.
    EXPECT_EQ(clipboard->text, QStringLiteral("e\nt"));
    Select(doc, 2, 0);
    CopyToClipboard(doc);
    // Copying an empty selection does not leave the former text in place: it empties the
    // clipboard, as a cut of nothing does.
    EXPECT_FALSE(clipboard->holdsText);
    SelectAllText(doc);
    EXPECT_EQ(doc.Texte->SelStart(), 0);
    // Three letters, one line feed and three letters make 7.
    EXPECT_EQ(doc.Texte->SelLength(), 7);
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    EXPECT_FALSE(doc.HInitUndo);
    EXPECT_FALSE(doc.Changed);

    frmTavDocument &empty = NewDocument();
    SelectAllText(empty);
    EXPECT_EQ(empty.Texte->SelLength(), 0);
}

TEST_F(EditCommands, ABusyClipboardAsksRetryOrCancel)
{
    struct Case
    {
        const char *name;
        void (*command)(frmTavDocument &);
        ClipboardError error;
        int answer;
        QString after;
        const char *textEntry;
    };
    // The selection 1, 2 of "abcd" is "bc". A retried paste puts "CLIP" in its place, a retried
    // cut leaves "ad", and cancelling either keeps the text whole. The two errors must lead to
    // different messages.
    const Case cases[] = {
        {"paste, retried", &PasteFromClipboard, ClipboardError::CannotOpen, vbRetry,
         QStringLiteral("aCLIPd"), "ClipboardCannotOpenText"},
        {"paste, cancelled", &PasteFromClipboard, ClipboardError::CannotOpen, vbCancel,
         QStringLiteral("abcd"), "ClipboardCannotOpenText"},
        {"cut, retried", &CutToClipboard, ClipboardError::CannotEmpty, vbRetry,
         QStringLiteral("ad"), "ClipboardCannotEmptyText"},
        {"cut, cancelled", &CutToClipboard, ClipboardError::CannotEmpty, vbCancel,
         QStringLiteral("abcd"), "ClipboardCannotEmptyText"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The message log outlives a case, so it is cleared to let the count of one below hold for
        // this case alone.
        utility->messages.clear();
        frmTavDocument &doc = NewDocument(QStringLiteral("abcd"));
        Hold(clipboard, QStringLiteral("CLIP"));
        Select(doc, 1, 2);
        // Just one failure is queued, so the attempt after a Retry succeeds; with Cancel there is
        // no second attempt.
        clipboard->failNext(1, c.error);
        utility->queueAnswer(c.answer);
        c.command(doc);
        EXPECT_EQ(doc.Texte->Text(), c.after);
        // An ASSERT, because the lines after it index the first message and must not run on an
        // empty list.
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].text, Texts().Text(QString::fromLatin1(c.textEntry)));
        EXPECT_EQ(utility->messages[0].buttons(), vbRetryCancel);
        EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
        // what came before the clipboard stays done, even when cancelled
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_NE(doc.UndoValue, CommandCode::Nothing);
    }

    // copy: every failure of a step asks again
    frmTavDocument &doc = NewDocument(QStringLiteral("xyz"));
    Select(doc, 0, 3);
    // Two failures in a row need two Retry answers; the third attempt then stores "xyz".
    clipboard->failNext(2, ClipboardError::CannotEmpty);
    utility->queueAnswer(vbRetry);
    utility->queueAnswer(vbRetry);
    CopyToClipboard(doc);
    EXPECT_EQ(clipboard->text, QStringLiteral("xyz"));
}

TEST_F(EditCommands, TheFontDialogSetsTheEditorFontEverywhere)
{
    GeneralSettings &s = App().settings;
    s.gFontName = QStringLiteral("Serif");
    s.gFontSize = 10;
    frmTavDocument &doc = NewDocument(QStringLiteral("text"));
    // The list and the bar belong to the main window and the label to a separate top-level window,
    // since the command treats the two kinds differently.
    auto *list = new QTreeWidget(&editor->frame);
    auto *bar = new QStatusBar(&editor->frame);
    QWidget other;
    auto *label = new QLabel(QStringLiteral("label"), &other);
    other.show();

    // The cancelled run comes first, so the counter of zero and the unchanged name prove that
    // nothing is applied before the dialog is accepted.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Font);
    ChooseEditorFont();
    EXPECT_EQ(s.gFontName, QStringLiteral("Serif"));
    EXPECT_EQ(editor->engineFontPushes, 0);
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.Flags, 3);
    // The dialog opens on the font now in the settings.
    EXPECT_EQ(dialogs->requests[0].dialog.FontName, QStringLiteral("Serif"));

    // The function plays the user: it edits the dialog's values, and returning true accepts them.
    dialogs->queue(FakeCommonDialogs::Kind::Font, [](CommonDialog &d) {
        d.FontName = QStringLiteral("Monospace");
        d.FontSize = 14.5;
        d.FontBold = true;
        d.FontItalic = true;
        return true;
    });
    ChooseEditorFont();
    EXPECT_EQ(s.gFontName, QStringLiteral("Monospace"));
    // An exact comparison is fine here, because 14.5 has an exact binary form.
    EXPECT_EQ(s.gFontSize, 14.5);
    EXPECT_TRUE(s.gFontBold && s.gFontItalic);
    EXPECT_EQ(Utility().UiFontName(), QStringLiteral("Monospace"));
    const QFont page = doc.Texte->font();
    EXPECT_EQ(page.family(), QStringLiteral("Monospace"));
    EXPECT_EQ(page.pointSizeF(), 14.5);
    EXPECT_TRUE(page.bold() && page.italic());
    EXPECT_EQ(doc.StatusDocBar->font().family(), QStringLiteral("Monospace"));
    EXPECT_EQ(list->font().family(), QStringLiteral("Monospace"));
    EXPECT_EQ(bar->font().family(), QStringLiteral("Monospace"));
    // another window takes the name only
    EXPECT_EQ(label->font().family(), QStringLiteral("Monospace"));
    EXPECT_FALSE(label->font().bold());
    // One push in total, counted over both runs: the cancelled one added none.
    EXPECT_EQ(editor->engineFontPushes, 1);
    EXPECT_EQ(editor->browserFonts, QStringList{QStringLiteral("Monospace")});
    EXPECT_EQ(editor->listLayouts, 1);
}

TEST_F(EditCommands, PrintingSendsOneJobPerCopy)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("first line\nsecond line"));
    // An unusual margin, so the check after printing can tell that the control's own value is
    // still there and not some default.
    doc.Texte->setRightMargin(777);
    const QString pdf = dialogs->PrintOutput();

    // cancelled: nothing printed
    dialogs->queueCancel(FakeCommonDialogs::Kind::Printer);
    PrintDocumentText(*doc.Texte, editor->dialog);
    EXPECT_EQ(LastPrintJobCount(), 0);
    // The output file must not exist yet; its size is what later proves that a job was written.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(dialogs->requests.last().dialog.Flags, 1310984);

    // with a selection the dialog offers it; three copies are three jobs
    Select(doc, 0, 5);
    dialogs->queue(FakeCommonDialogs::Kind::Printer, [](CommonDialog &d) {
        d.Copies = 3;
        return true;
    });
    PrintDocumentText(*doc.Texte, editor->dialog);
    // The selection flag is added to the same base flags, and only once text is selected; the
    // cancelled run above had none of it.
    EXPECT_EQ(dialogs->requests.last().dialog.Flags, 1310984 | cdl::PDSelection);
    // The request is logged as the dialog was opened, before the queued function set 3, so it
    // shows the starting value of 1.
    EXPECT_EQ(dialogs->requests.last().dialog.Copies, 1);
    EXPECT_EQ(LastPrintJobCount(), 3);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(doc.Texte->RightMargin(), 777);

    // the command line's print: one copy, no dialog
    const int asked = dialogs->requests.size();
    PrintDocumentText(*doc.Texte, editor->dialog, true);
    // The three copies chosen in the dialog before must not carry over into this run.
    EXPECT_EQ(LastPrintJobCount(), 1);
    EXPECT_EQ(dialogs->requests.size(), asked);
}

TEST_F(EditCommands, ClearEditorItemListEmptiesTheFieldNames)
{
    editor->items = {QStringLiteral("Name"), QStringLiteral("Town")};
    ClearEditorItemList();
    EXPECT_TRUE(editor->items.isEmpty());
    SetTheEditor(nullptr);
    ClearEditorItemList(); // no main window: nothing to do
}

} // namespace
} // namespace tav::test
