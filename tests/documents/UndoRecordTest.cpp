/*
 * Checks the undo record that each document carries: the text and selection from before a change,
 * the code of the command that made it, and the flags offering Undo and Repeat. The usual order is
 * a snapshot, the edits, the command code and then the flags, after which the editor's captions
 * follow the record and an undo puts the old state back. Some tests fill the record by hand to
 * reach states that a command would not leave. The repeat list, the language and the captured
 * selection are shared by the whole program, so tests that change them affect more than one
 * document.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/EditCommands.h"
#include "documents/RepeatableCodes.h"
#include "documents/UndoRecord.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"

#include <QSet>

#include <utility>

namespace tav::test {
namespace {

using UndoRecord = DocumentFixture;

// The codes that Repeat runs, written from the command families it repeats rather than from
// the codes it leaves out.
static QSet<int> CodesRepeatRuns()
{
    // clang-format off
    const std::pair<int, int> ranges[] = {
        // the program's own operations, the colour value and the wizards
        {5, 5}, {7, 7}, {9, 9}, {16, 16}, {11, 11}, {13, 15}, {18, 19}, {21, 22}, {1322, 1322},
        // HTML tags
        {24, 34}, {36, 41}, {43, 58}, {60, 90}, {92, 98}, {100, 103}, {105, 105}, {107, 108},
        {110, 110}, {112, 125}, {127, 128}, {131, 132}, {135, 164}, {166, 169},
        // maths
        {170, 196},
        // server-side includes, JavaScript, VBScript, ASP, object models, ColdFusion
        {374, 397}, {398, 447}, {449, 456}, {459, 613}, {615, 639}, {640, 807}, {809, 810},
        {813, 822}, {824, 825}, {1276, 1314}, {827, 1065}, {1066, 1231}, {1232, 1275},
        {1315, 1321}};
    // clang-format on
    QSet<int> codes;
    // Both ends are included, so {5, 5} adds just 5. Overlapping ranges would merge silently in
    // the set, and only the size check in the next test would reveal them.
    for (const auto &[first, last] : ranges) {
        for (int code = first; code <= last; ++code)
            codes.insert(code);
    }
    return codes;
}

TEST(RepeatableCodes, RepeatIsOfferedOnlyForCodesTheDispatcherRuns)
{
    const QSet<int> runs = CodesRepeatRuns();
    EXPECT_EQ(runs.size(), 1110) << "the count the repeat table is known by";
    // Runs past both ends of the list, whose highest code is 1322, so negative and too large
    // values must be refused as well.
    for (int code = -5; code <= 1400; ++code)
        EXPECT_EQ(IsInRepeatList(CodeFromValue(code)), runs.contains(code)) << code;
    // These go through CanRepeatCode, which can be given another test, while the loop above asks
    // the built-in list directly. Many sit at the edge of a gap, such as 42 and 43 or 373 and 374.
    const struct
    {
        int code;
        bool runs;
    } cases[] = {{0, false},   {1, false},   {3, false},   {5, true},    {7, true},
                 {9, true},    {10, false},  {11, true},   {16, true},   {17, false},
                 {23, false},  {42, false},  {43, true},   {100, true},  {104, false},
                 {183, true},  {197, false}, {373, false}, {374, true},  {448, false},
                 {457, false}, {808, false}, {1100, true}, {1322, true}, {1323, false}};
    for (const auto &c : cases)
        EXPECT_EQ(CanRepeatCode(CodeFromValue(c.code)), c.runs) << c.code;

    // the dispatcher's own table replaces the list
    SetRepeatableCodeTest([](CommandCode code) { return code == CommandCode::Delete; });
    EXPECT_TRUE(CanRepeatCode(CommandCode::Delete));
    EXPECT_FALSE(CanRepeatCode(CommandCode::Paste));
    // A null test brings the built-in list back. The setting is not tied to a document, so leaving
    // the lambda in place could change the result of later tests.
    SetRepeatableCodeTest(nullptr);
    EXPECT_TRUE(CanRepeatCode(CommandCode::Paste));
}

TEST_F(UndoRecord, CaptionsAndTooltipsFollowTheFlagsInBothLanguages)
{
    struct Case
    {
        // 1 gives the French captions and 2 the English ones.
        int langue;
        bool undo, redo;
        CommandCode code;
        const char16_t *undoCaption, *undoTip, *repeatCaption, *repeatTip;
        // Kept apart from redo because a request for Repeat can be turned down: the Delete row
        // asks for it and expects false.
        bool repeatEnabled;
    };
    const Case cases[] = {
        {2, false, false, CommandCode::Nothing, u"Can't &Undo", u"Can't Undo", u"Can't &Redo",
         u"Can't Redo", false},
        {1, false, false, CommandCode::Nothing, u"Impossible d'&Annuler", u"Impossible d'Annuler",
         u"Impossible de &Répéter", u"Impossible de Répéter", false},
        {2, true, true, CommandCode::Paste, u"&Undo Paste", u"Undo Paste", u"&Redo Paste",
         u"Redo Paste", true},
        {1, true, true, CommandCode::Paste, u"&Annuler Coller", u"Annuler Coller",
         u"&Répéter Coller", u"Répéter Coller", true},
        {2, true, false, CommandCode::Cut, u"&Undo Cut", u"Undo Cut", u"Can't &Redo", u"Can't Redo",
         false},
        // a change that claims Repeat with a code the dispatcher cannot run does not get it
        {2, true, true, CommandCode::Delete, u"&Undo Delete", u"Undo Delete", u"Can't &Redo",
         u"Can't Redo", false},
    };
    for (const Case &c : cases) {
        // The language is set in two places: the caption wording and the operation name, such as
        // Paste or Coller, must both change for a caption to read correctly.
        App().gLangue = c.langue;
        Operations().setLanguage(c.langue);
        frmTavDocument &doc = NewDocument(QStringLiteral("x"));
        // Set before the flags, because whether Repeat is granted depends on this code.
        doc.UndoValue = c.code;
        SetUndoRedoFlags(doc, c.undo, c.redo);
        RefreshUndoRedoCommands(doc);
        // Captions carry the & that marks the menu mnemonic, while tooltips have the same words
        // without it.
        EXPECT_EQ(editor->undo.caption, QString::fromUtf16(c.undoCaption)) << int(c.code);
        EXPECT_EQ(editor->undo.toolTip, QString::fromUtf16(c.undoTip));
        EXPECT_EQ(editor->undo.enabled, c.undo);
        EXPECT_EQ(editor->repeat.caption, QString::fromUtf16(c.repeatCaption));
        EXPECT_EQ(editor->repeat.toolTip, QString::fromUtf16(c.repeatTip));
        EXPECT_EQ(editor->repeat.enabled, c.repeatEnabled);
        // The refusal reaches the document's own flag and not just the command, so other code
        // reading HInitRedo gets the same answer.
        EXPECT_EQ(doc.HInitRedo, c.repeatEnabled);
    }
}

TEST_F(UndoRecord, ANewDocumentOffersNeitherUndoNorRepeat)
{
    frmTavDocument &doc = NewDocument();
    // Activation makes the commands show this document's record, so the captions checked below
    // belong to it.
    doc.Activate();
    EXPECT_EQ(doc.UndoValue, CommandCode::Nothing);
    EXPECT_FALSE(doc.HInitUndo);
    EXPECT_FALSE(doc.HInitRedo);
    EXPECT_EQ(editor->undo.caption, QStringLiteral("Can't &Undo"));
    EXPECT_FALSE(editor->undo.enabled);
    EXPECT_EQ(editor->repeat.caption, QStringLiteral("Can't &Redo"));
    EXPECT_FALSE(editor->repeat.enabled);
}

TEST_F(UndoRecord, SwitchingDocumentsShowsEachOnesOwnRecord)
{
    frmTavDocument &first = NewDocument(QStringLiteral("one"));
    frmTavDocument &second = NewDocument(QStringLiteral("two"));
    clipboard->text = QStringLiteral("!");
    clipboard->holdsText = true;
    // Only the first document changes. The second must keep an empty record although both share
    // the same editor commands.
    PasteFromClipboard(first);
    first.Activate();
    EXPECT_EQ(editor->undo.caption, QStringLiteral("&Undo Paste"));
    EXPECT_EQ(editor->repeat.caption, QStringLiteral("&Redo Paste"));
    second.Activate();
    // The captions are rebuilt from the second document on activation; otherwise "&Undo Paste"
    // would linger and name a change made elsewhere.
    EXPECT_EQ(editor->undo.caption, QStringLiteral("Can't &Undo"));
    EXPECT_EQ(editor->repeat.caption, QStringLiteral("Can't &Redo"));
    EXPECT_EQ(editor->selectedRows.last(), second.CompletePath);
}

TEST_F(UndoRecord, InsertTextWithUndoKeepsTheSelectionInFrontOfTheText)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("12abc34"));
    // Selects "abc", which must survive the insertion: "12" + "abc" + "X" + "34".
    Select(doc, 2, 3);
    InsertTextWithUndo(doc, QStringLiteral("X"), CommandCode::UserTag, true, true, false);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("12abcX34"));
    EXPECT_EQ(doc.UndoValue, CommandCode::UserTag);
    // The captured text must be gone once it has been used, or the next insertion would add it
    // again.
    EXPECT_TRUE(App().documents.gCapturedSelection.isEmpty());
    EXPECT_EQ(editor->undo.caption, QStringLiteral("&Undo User Tag"));
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("12abc34"));
    // Undo restores the selection as well as the text, so the user can apply another command to
    // the same words.
    EXPECT_EQ(doc.Texte->SelText(), QStringLiteral("abc"));
}

TEST_F(UndoRecord, ACaptureServesOneInsertionOnly)
{
    frmTavDocument &first = NewDocument(QStringLiteral("first"));
    frmTavDocument &second = NewDocument(QStringLiteral("second"));
    Select(first, 0, 5);
    // Captured by hand here, and the insertion below passes false for its first flag, where the
    // previous test passes true and makes no capture itself. The result is the captured "first"
    // followed by "!".
    CaptureSelectedText(*first.Texte);
    InsertTextWithUndo(first, QStringLiteral("!"), CommandCode::DateStamp, false, true, false);
    EXPECT_EQ(first.Texte->Text(), QStringLiteral("first!"));
    // the other document's later insertion does not bring the old selection back
    Select(second, 0, 0);
    // The captured text is program-wide, not per document. A leftover capture would show up here
    // as "first?second".
    InsertTextWithUndo(second, QStringLiteral("?"), CommandCode::DateStamp, false, true, false);
    EXPECT_EQ(second.Texte->Text(), QStringLiteral("?second"));
}

TEST_F(UndoRecord, TheRecordReadsAsTheWholeTextBeforeTheChange)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("line one\nline two\nline three"));
    // Start 5 and length 12 cover "one\nline two": three characters, the line break and eight
    // more.
    Select(doc, 5, 12);
    TakeUndoSnapshot(doc);
    // Taking a snapshot withdraws the Undo offer. It returns only when the flags are set after the
    // change, so a half-finished command cannot be undone.
    EXPECT_FALSE(doc.HInitUndo);
    EXPECT_EQ(editor->undo.caption, QStringLiteral("Can't &Undo"));
    // several edits after one snapshot, anywhere in the text
    doc.Texte->setSelText(QStringLiteral("X"));
    // The three edits touch the selection, the start and the end of the text, giving "LINE X\nline
    // three\nend". One undo must reverse them all together.
    doc.Texte->ReplaceRange(0, 4, QStringLiteral("LINE"));
    doc.Texte->setSelStart(doc.Texte->Length());
    doc.Texte->setSelText(QStringLiteral("\nend"));
    const QString after = doc.Texte->Text();
    EXPECT_EQ(doc.UndoText.text(), QStringLiteral("line one\nline two\nline three"));
    EXPECT_EQ(doc.UndoStart, 5);
    EXPECT_EQ(doc.SelLong, 12);
    // reading it changed nothing
    EXPECT_EQ(doc.Texte->Text(), after);
    // The code and flags come after the edits, which turns the snapshot into a record that Undo
    // can use.
    doc.UndoValue = CommandCode::Replace;
    SetUndoRedoFlags(doc, true, true);
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("line one\nline two\nline three"));
    EXPECT_EQ(doc.Texte->SelText(), QStringLiteral("one\nline two"));
    // the record stays as it was: Undo cannot go further back
    EXPECT_EQ(doc.UndoText.text(), QStringLiteral("line one\nline two\nline three"));
}

TEST_F(UndoRecord, AnAssignedTextIsPutBackAsItStands)
{
    // the engines' insertion events store the text they saw before inserting
    frmTavDocument &doc = NewDocument(QStringLiteral("<b></b>"));
    // An empty stored text is still a valid record: undo must clear the box and not treat it as
    // nothing to restore.
    doc.UndoText = QStringLiteral("");
    // No snapshot was taken, so the selection has to be filled in by hand along with the text.
    doc.UndoStart = 0;
    doc.SelLong = 0;
    // 43 is in the repeat list, which is why HInitRedo is expected to hold below.
    doc.UndoValue = CodeFromValue(43);
    SetUndoRedoFlags(doc, true, true);
    EXPECT_TRUE(doc.HInitRedo);
    UndoLastChange(doc);
    EXPECT_TRUE(doc.Texte->Text().isEmpty());
    EXPECT_TRUE(doc.Changed);
}

TEST_F(UndoRecord, AnUndoWhoseTextIsUnchangedStillMarksTheDocument)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("same"));
    TakeUndoSnapshot(doc);
    SetUndoRedoFlags(doc, true, false);
    // Shows that neither the snapshot nor the flags mark the document, so the mark found
    // afterwards comes from the undo itself.
    ASSERT_FALSE(doc.Changed);
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("same"));
    EXPECT_TRUE(doc.Changed);
    EXPECT_EQ(doc.StatusDocBar->PanelText(3), QStringLiteral("Modified"));
}

TEST_F(UndoRecord, ATextLoadedAfterTheSnapshotIsNeverWipedByUndo)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("old"));
    TakeUndoSnapshot(doc);
    // Undo is on offer before the load, so the stale snapshot of "old" is in place when the new
    // text arrives.
    SetUndoRedoFlags(doc, true, false);
    doc.Texte->LoadText(QStringLiteral("loaded from a file"));
    // Called directly, without going through the command, so a disabled command cannot be what
    // protects the loaded text.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("loaded from a file"));
}

} // namespace
} // namespace tav::test
