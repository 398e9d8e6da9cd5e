/*
 * Opens the Replace dialog on real documents and checks it from both sides: buttons, boxes and
 * messages while it is open, then text, undo record and menus. A modal dialog blocks its caller,
 * so the steps are handed over as a callback that runs inside it. The search options live in
 * App().find, while each document carries its own undo record in UndoValue, HInitUndo and
 * HInitRedo. Messages pile up until TakeMessages fetches them, so a test compares the whole list
 * to show that nothing else was reported.
 */
#include "tests/search/SearchFixture.h"

#include "core/HistoryLists.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/ModInitWeb.h"
#include "search/frmTavReplace.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tav::test {
namespace {

class ReplaceDialog : public SearchFixture
{
protected:
    // Opens the Replace dialog through Edit > Replace and drives it from inside.
    void WithReplaceDialog(std::function<void(frmTavReplace &)> drive)
    {
        WithDialog<frmTavReplace>(11, std::move(drive));
        // Checked after every run, because the flag is 1 while the dialog is open and must not
        // outlast it.
        EXPECT_EQ(App().find.gReplaceActive, 0) << "the dialog is unloaded";
    }
    // The enabled state of the three buttons as one value, compared in the order Find, Replace,
    // Replace All. {false, false, true} therefore means that only Replace All can be clicked.
    struct Buttons
    {
        bool find, replace, replaceAll;
        bool operator==(const Buttons &) const = default;
    };
    static Buttons ButtonsOf(const frmTavReplace &dialog)
    {
        return {dialog.cmdFind->isEnabled(), dialog.cmdReplace->isEnabled(),
                dialog.cmdReplaceAll->isEnabled()};
    }
    static QString Replaced(int count)
    {
        return QString::number(count) + Texts().Text(u"ReplacedCountText");
    }
    // Builds the expected message with the search text in straight quotes, exactly as it was typed
    // in the box.
    static QString NotFound(const QString &text)
    {
        return Texts().Text(u"SearchNotFoundText") + u'"' + text + u'"';
    }
};

// Return walks the occurrences as Find does; boxes and scope set other than by a click count.
TEST_F(ReplaceDialog, EachEnterFindsTheNextOccurrenceAndTheBoxesFollowTheirState)
{
    // A second document is needed before the scope can be switched to all documents further down.
    OpenDocument(QStringLiteral("other"));
    frmTavDocument &doc = OpenDocument(QStringLiteral("one cat two cat three cat"));
    doc.Texte->setSelStart(0);
    WithReplaceDialog([&](frmTavReplace &dialog) {
        ExpectEntersWalkTheCats(*dialog.CFind, doc);

        // setChecked emits toggled but not clicked, so the search state has to follow the boxes'
        // state and not just mouse clicks.
        dialog.chkCase->setChecked(true);
        dialog.chkWholeWord->setChecked(true);
        dialog.optDirection[0]->setChecked(true);
        EXPECT_EQ(App().find.gFindMatchCase, 1);
        EXPECT_EQ(App().find.gFindWholeWord, 1);
        EXPECT_EQ(App().find.gFindDirection, 0);
        dialog.SearchDoc[1]->setChecked(true);
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, true})) << "all documents";
        dialog.SearchDoc[0]->setChecked(true);
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{true, true, true}));
    });
}

TEST_F(ReplaceDialog, TheButtonsFollowTheSearchTextTheScopeAndTheLock)
{
    OpenDocument(QStringLiteral("other"));
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat"));
    // Selects "cat", which the dialog takes over as its search text, so the buttons are on from
    // the start.
    Select(doc, 2, 3);
    WithReplaceDialog([&](frmTavReplace &dialog) {
        EXPECT_EQ(App().find.gReplaceActive, 1);
        EXPECT_EQ(dialog.CFind->currentText(), QStringLiteral("cat"));
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{true, true, true}));
        EXPECT_TRUE(dialog.SearchDoc[1]->isEnabled()) << "two documents are open";
        dialog.SearchDoc[1]->click();
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, true}));
        dialog.SearchDoc[0]->click();
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{true, true, true}));
        // An empty search text turns off all three buttons, Replace All included, even with the
        // scope back on the current document.
        dialog.CFind->setEditText(QString());
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, false}));
    });
    // Without a selection the dialog opens with its buttons off, and a single typed character is
    // enough to turn them on.
    doc.Texte->setSelStart(0);
    WithReplaceDialog([&](frmTavReplace &dialog) {
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, false}));
        QTest::keyClicks(dialog.CFind->lineEdit(), QStringLiteral("c"));
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{true, true, true}));
    });
}

TEST_F(ReplaceDialog, OneDocumentCannotChooseAllDocuments)
{
    OpenDocument(QStringLiteral("a cat"));
    WithReplaceDialog([&](frmTavReplace &dialog) {
        EXPECT_FALSE(dialog.SearchDoc[1]->isEnabled());
        EXPECT_TRUE(dialog.SearchDoc[0]->isChecked());
    });
}

TEST_F(ReplaceDialog, ALockedPageOffersOnlyReplaceAllWhichChangesNothing)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat"));
    Select(doc, 2, 3);
    doc.Texte->setLocked(true);
    // the Edit menu refuses a read-only page; the dialog comes through the toolbar's data
    bool driven = false;
    // The callback is registered before ShowReplaceDialog, which returns only once the dialog is
    // closed; hence the click on Cancel at its end. The driven flag proves that the callback ran
    // at all.
    OnNextModal<frmTavReplace>([&](frmTavReplace &dialog) {
        driven = true;
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, true}));
        dialog.cmdReplaceAll->click();
        // a click that comes whatever the buttons show changes nothing either
        dialog.cmdReplace->click();
        dialog.cmdCancel->click();
    });
    ShowReplaceDialog();
    EXPECT_TRUE(driven);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("a cat"));
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    // Replace All passes over the locked page and reports "cat" as not found, although the page
    // holds it. The single entry also shows that the click on Replace gave no message.
    EXPECT_EQ(TakeMessages(), QStringList{NotFound(QStringLiteral("cat"))});
}

TEST_F(ReplaceDialog, ReplaceChangesTheSelectionOrFindsTheNextOccurrence)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("one cat two cat"));
    // The selection differs from the search text on purpose: the first Replace overwrites whatever
    // is selected, so "one" becomes "dog" with both cats still there.
    Select(doc, 0, 3); // "one", not an occurrence
    WithReplaceDialog([&](frmTavReplace &dialog) {
        dialog.CFind->setEditText(QStringLiteral("cat"));
        dialog.CReplace->setEditText(QStringLiteral("dog"));
        dialog.cmdReplace->click();
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog cat two cat"));
        EXPECT_EQ(doc.UndoValue, CommandCode::Replace);
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_FALSE(doc.HInitRedo) << "a replacement is not repeated";
        // nothing selected: the next occurrence is found and replaced at once
        dialog.cmdReplace->click();
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog dog two cat"));
        dialog.cmdReplace->click();
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog dog two dog"));
        EXPECT_TRUE(TakeMessages().isEmpty());
        // no further occurrence: the message, and the page and its undo record stay
        const QString undoText = doc.UndoText;
        dialog.cmdReplace->click();
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog dog two dog"));
        EXPECT_EQ(doc.UndoText, undoText);
        EXPECT_TRUE(doc.HInitUndo);
        EXPECT_EQ(TakeMessages(), QStringList{NotFound(QStringLiteral("cat"))});
    });
    // Takes back the third replacement alone, so just the last "dog" turns into "cat" again. Had
    // the failed fourth click renewed the record, this step would restore nothing.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog dog two cat"));
    // Three replacements with the same text leave one entry in the history list.
    EXPECT_EQ(LoadHistoryFile(HistoryListPath(QStringLiteral("Replace.Tav"))),
              QStringList{QStringLiteral("dog")});
}

TEST_F(ReplaceDialog, ReplaceAllIsOneUndoStep)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("cat, Cat and CAT"));
    // The caret stands in front of the second occurrence, yet the one before it must be replaced
    // too.
    doc.Texte->setSelStart(5);
    WithReplaceDialog([&](frmTavReplace &dialog) {
        dialog.CFind->setEditText(QStringLiteral("cat"));
        dialog.CReplace->setEditText(QStringLiteral("dog"));
        // Find switches Find Next on first, so that the check after the dialog can show Replace
        // All switching it off.
        dialog.cmdFind->click();
        EXPECT_TRUE(FindNextEnabled());
        dialog.cmdReplaceAll->click();
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{true, true, true}));
        EXPECT_TRUE(dialog.cmdCancel->isEnabled());
    });
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("dog, dog and dog"));
    EXPECT_EQ(TakeMessages(), QStringList{Replaced(3)});
    EXPECT_FALSE(FindNextEnabled());
    EXPECT_EQ(doc.UndoValue, CommandCode::Replace);
    EXPECT_TRUE(EnabledOf("mnuEditionItem", 0));
    EXPECT_FALSE(EnabledOf("mnuEditionItem", 1)) << "Repeat is off after a replacement";
    // ReplaceAllInText by itself leaves the bar at its maximum; after a run from the dialog it is
    // back at 0.
    EXPECT_EQ(editor->ProgressBarControl()->value(), 0);
    // One Undo brings back all three words in their own case, which takes a copy of the whole text
    // and not a reversed replacement.
    editor->mnuEditionItemClick(0);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("cat, Cat and CAT"));
}

TEST_F(ReplaceDialog, ReplaceAllFindingNothingStillTakesTheSnapshot)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("abc"));
    Select(doc, 0, 1);
    // Gives the document a Paste record to start from. Replace All takes its snapshot before it
    // searches, which clears HInitUndo; the code changes only after a replacement, so Paste
    // remains.
    InsertTextWithUndo(doc, QStringLiteral("x"), CommandCode::Paste, false, true, true);
    WithReplaceDialog([&](frmTavReplace &dialog) {
        dialog.CFind->setEditText(QStringLiteral("zzz"));
        dialog.cmdReplaceAll->click();
    });
    EXPECT_EQ(TakeMessages(), QStringList{NotFound(QStringLiteral("zzz"))});
    EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
    EXPECT_FALSE(doc.HInitUndo);
}

// Four documents cover the cases: a has two occurrences, b is locked, c has none and d has one.
// The total is 2 + 1 = 3, reported in one message for the whole run.
TEST_F(ReplaceDialog, AllDocumentsSkipsLockedOnesAndLeavesOneUndoStepInEachChangedOne)
{
    frmTavDocument &a = OpenDocument(QStringLiteral("cat a cat"));
    frmTavDocument &b = OpenDocument(QStringLiteral("cat b"));
    frmTavDocument &c = OpenDocument(QStringLiteral("no occurrence"));
    frmTavDocument &d = OpenDocument(QStringLiteral("d cat"));
    Lock(b);
    // Both start with the same made-up record, so the difference afterwards comes from the run: a
    // ends with the Replace code and undo on, c keeps Paste with undo off.
    a.UndoValue = c.UndoValue = CommandCode::Paste;
    a.HInitUndo = c.HInitUndo = true;
    // Read after the locking, so that the later comparison covers the run alone.
    const CommandCode bCode = b.UndoValue;
    WithReplaceDialog([&](frmTavReplace &dialog) {
        dialog.SearchDoc[1]->click();
        dialog.CFind->setEditText(QStringLiteral("cat"));
        dialog.CReplace->setEditText(QStringLiteral("dog"));
        dialog.cmdReplaceAll->click();
        EXPECT_EQ(ButtonsOf(dialog), (Buttons{false, false, true}));
    });
    EXPECT_EQ(TakeMessages(), QStringList{Replaced(3)});
    EXPECT_EQ(a.Texte->Text(), QStringLiteral("dog a dog"));
    EXPECT_EQ(b.Texte->Text(), QStringLiteral("cat b"));
    EXPECT_EQ(d.Texte->Text(), QStringLiteral("d dog"));
    for (frmTavDocument *changed : {&a, &d}) {
        EXPECT_EQ(changed->UndoValue, CommandCode::Replace);
        EXPECT_TRUE(changed->HInitUndo);
        EXPECT_FALSE(changed->HInitRedo);
    }
    EXPECT_EQ(b.UndoValue, bCode);
    EXPECT_EQ(c.UndoValue, CommandCode::Paste) << "no replacement, no new code";
    EXPECT_FALSE(c.HInitUndo) << "its snapshot was taken";
    EXPECT_EQ(ActiveDocument(), &d) << "no document was activated";
    // Undo works on the document it is given, so a is restored although d is the active one.
    UndoLastChange(a);
    UndoLastChange(d);
    EXPECT_EQ(a.Texte->Text(), QStringLiteral("cat a cat"));
    EXPECT_EQ(d.Texte->Text(), QStringLiteral("d cat"));
}

TEST_F(ReplaceDialog, AnAccentedLetterArrivesInTheReplacementAsItsEntity)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("text"));
    doc.UndoValue = CommandCode::Paste;
    doc.HInitUndo = true;
    WithReplaceDialog([&](frmTavReplace &dialog) {
        // Sends a key press that carries its own text straight to the box. sendEvent delivers it
        // before returning and does not take ownership, so the event can live on the stack.
        const auto typeEacute = [](QWidget *box) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
            QApplication::sendEvent(box, &press);
        };
        QTest::keyClicks(dialog.CReplace->lineEdit(), QStringLiteral("caf"));
        typeEacute(dialog.CReplace->lineEdit());
        typeEacute(dialog.CFind->lineEdit());
        EXPECT_EQ(dialog.CReplace->currentText(), QStringLiteral("caf&eacute;"));
        EXPECT_EQ(dialog.CFind->currentText(), QStringLiteral("é")) << "the search box keeps it";
    });
    // Typing in the dialog's boxes, with the entity conversion it sets off, must leave the
    // document's undo record alone.
    EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
    EXPECT_TRUE(doc.HInitUndo);
}

TEST_F(ReplaceDialog, RepeatOfAReplacementOpensReplaceWithTheSelection)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat"));
    // The Replace code is what makes RepeatLastCommand open this dialog instead of repeating an
    // edit.
    doc.UndoValue = CommandCode::Replace;
    Select(doc, 2, 3);
    QString preset;
    OnNextModal<frmTavReplace>([&](frmTavReplace &dialog) {
        // Copied out because the dialog is closed by the time of the check. If the callback never
        // ran, preset would stay empty and the comparison would fail.
        preset = dialog.CFind->currentText();
        dialog.cmdCancel->click();
    });
    editor->RepeatLastCommand(doc);
    EXPECT_EQ(preset, QStringLiteral("cat"));
}

} // namespace
} // namespace tav::test
