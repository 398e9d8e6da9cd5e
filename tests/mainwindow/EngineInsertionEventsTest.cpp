/*
 * Checks how an insertion signal from an engine becomes the undo record of the active page. The
 * first two tests need no window: they look up event indexes in the maps, forwards to a command
 * code and repeat flag, and back from code to index. The fixture tests seed the page with a
 * made-up earlier change, emit an engine's signal by hand and compare the page with the seed. A
 * field that still holds its seed value was left alone by the event, which tells full, partial and
 * absent recording apart.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/EngineIndexMaps.h"

#include <QAction>
#include <QMdiArea>

#include <set>

namespace tav::test {
namespace {

TEST(EngineIndexMaps, EachIndexRecordsItsCommandWithItsRepeatFlag)
{
    struct Case
    {
        EngineEvent event;
        int index;
        int code; // 0: no record
        bool repeat;
    };
    // Codes do not follow from an index by a fixed offset: 12 gives 36 but 13 gives 38, and 169
    // drops back to 109. The rows include such places, together with both sides of a limit, such
    // as 169 and 170 for HTML tags.
    const Case cases[] = {
        {EngineEvent::HtmlTag, 0, 24, true},
        {EngineEvent::HtmlTag, 11, 35, false},   // BASE
        {EngineEvent::HtmlTag, 17, 42, false},   // BODY
        {EngineEvent::HtmlTag, 33, 59, false},   // DOCTYPE
        {EngineEvent::HtmlTag, 64, 91, false},   // HEAD
        {EngineEvent::HtmlTag, 72, 99, false},   // HTML
        {EngineEvent::HtmlTag, 78, 106, false},  // ISINDEX
        {EngineEvent::HtmlTag, 94, 126, false},  // NEXTID
        {EngineEvent::HtmlTag, 97, 129, false},  // NOFRAMES
        {EngineEvent::HtmlTag, 126, 165, false}, // TITLE
        {EngineEvent::HtmlTag, 12, 36, true},
        {EngineEvent::HtmlTag, 13, 38, true},
        {EngineEvent::HtmlTag, 73, 100, true},
        {EngineEvent::HtmlTag, 83, 115, true},
        {EngineEvent::HtmlTag, 136, 183, true},
        {EngineEvent::HtmlTag, 169, 109, true},
        {EngineEvent::HtmlTag, 170, 0, false},
        {EngineEvent::HtmlTag, -1, 0, false},
        {EngineEvent::Attribute, 0, 198, false},
        {EngineEvent::Attribute, 35, 238, false},
        {EngineEvent::Attribute, 62, 266, false},
        {EngineEvent::Attribute, 150, 361, false},
        {EngineEvent::Attribute, 176, 279, false},
        {EngineEvent::Attribute, 177, 0, false},
        {EngineEvent::JavaScriptTag, 174, 412, true},
        {EngineEvent::JavaScriptTag, 173, 411, true},
        {EngineEvent::JavaScriptTag, 226, 555, true},
        {EngineEvent::VbScriptTag, 16, 686, true},
        {EngineEvent::VbScriptTag, 81, 723, true},
        {EngineEvent::AspTag, 1, 0, false},
        {EngineEvent::AspTag, 2, 0, false},
        {EngineEvent::AspTag, 13, 0, false},
        {EngineEvent::AspTag, 17, 0, false},
        {EngineEvent::AspTag, 34, 1294, true},
        {EngineEvent::AspTag, 56, 1314, true},
        {EngineEvent::SsiTag, 23, 377, true},
        {EngineEvent::ColdFusionTag, 44, 1315, true},
        {EngineEvent::NetscapeTag, 21, 448, true},
        {EngineEvent::NetscapeTag, 37, 1087, true},
        {EngineEvent::ObjectModelTag, 202, 889, true},
        {EngineEvent::ObjectModelTag, 238, 1034, true},
        {EngineEvent::ObjectModelTag, 239, 0, false},
    };
    for (const Case &c : cases) {
        const std::optional<EngineRecord> record = RecordOfEngineItem(c.event, c.index);
        ASSERT_EQ(record.has_value(), c.code != 0) << int(c.event) << " " << c.index;
        if (!record)
            continue;
        EXPECT_EQ(CodeValue(record->code), c.code) << int(c.event) << " " << c.index;
        EXPECT_EQ(record->repeat, c.repeat) << int(c.event) << " " << c.index;
    }
    // An index without a record has no flag of its own, so the answer depends on the engine alone:
    // false for HTML tags and attributes, true for ASP and Netscape. The fixture tests below see
    // the same answer in HInitRedo.
    EXPECT_FALSE(RepeatOfUnmappedItem(EngineEvent::HtmlTag));
    EXPECT_FALSE(RepeatOfUnmappedItem(EngineEvent::Attribute));
    EXPECT_TRUE(RepeatOfUnmappedItem(EngineEvent::AspTag));
    EXPECT_TRUE(RepeatOfUnmappedItem(EngineEvent::NetscapeTag));
}

TEST(EngineIndexMaps, EveryMapCoversItsSpanWithEachCodeOnce)
{
    struct Span
    {
        EngineEvent event;
        int last;
        // How many indexes from 0 to last have no record. The four for ASP are 1, 2, 13 and 17,
        // the ones the test above expects to be empty.
        int gaps;
    };
    for (const Span s :
         {Span{EngineEvent::HtmlTag, 169, 0}, Span{EngineEvent::Attribute, 176, 0},
          Span{EngineEvent::JavaScriptTag, 226, 0}, Span{EngineEvent::VbScriptTag, 168, 0},
          Span{EngineEvent::AspTag, 56, 4}, Span{EngineEvent::SsiTag, 23, 0},
          Span{EngineEvent::ColdFusionTag, 50, 0}, Span{EngineEvent::NetscapeTag, 180, 0},
          Span{EngineEvent::ObjectModelTag, 238, 0}}) {
        std::set<int> codes;
        int gaps = 0;
        for (int index = 0; index <= s.last; ++index) {
            const std::optional<EngineRecord> record = RecordOfEngineItem(s.event, index);
            if (!record) {
                ++gaps;
                continue;
            }
            // insert() reports false in second when the code is already in the set. Two indexes
            // sharing a code would also make the reverse lookup below ambiguous, because it gives
            // back one index per code.
            EXPECT_TRUE(codes.insert(CodeValue(record->code)).second)
                << int(s.event) << " code twice: " << CodeValue(record->code);
            EXPECT_EQ(EngineItemOfCode(s.event, record->code), index);
        }
        EXPECT_EQ(gaps, s.gaps) << int(s.event);
        EXPECT_FALSE(RecordOfEngineItem(s.event, s.last + 1)) << int(s.event);
    }
    // The HTML engine records every tag and maths code but the two without any command and
    // the script pad's, which comes from an engine of its own.
    std::set<int> html;
    // The record is read without a test for presence, which holds because the HTML span above has
    // no gaps from 0 to 169.
    for (int index = 0; index <= 169; ++index)
        html.insert(CodeValue(RecordOfEngineItem(EngineEvent::HtmlTag, index)->code));
    // Codes 24 to 196 are 173 values; less the three without an item that leaves 170, exactly the
    // number of indexes from 0 to 169. As the codes are distinct, no HTML code can lie outside
    // this range.
    for (int code = 24; code <= 196; ++code) {
        const bool withoutItem = code == 133 || code == 134 || code == 144;
        EXPECT_EQ(html.count(code) == 0, withoutItem) << code;
    }
}

// The main window with one page open, whose engines are bound to it.
class EngineEvents : public EditorWithPageFixture
{
protected:
    void SetUp() override
    {
        EditorWithPageFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves that function but not this one, so without this
        // check page could be used before it exists.
        if (HasFatalFailure())
            return;
        page->Texte->LoadText(QStringLiteral("<p>after</p>"));
        page->Changed = false;
    }
    // The page as a previous change left it: code, flags and a snapshot of its own.
    void RecordPreviousChange(CommandCode code)
    {
        // These values differ from what the tests emit, and both flags start as true, so a false
        // found later was written by the event.
        page->UndoValue = code;
        page->UndoText = QStringLiteral("previous");
        page->UndoStart = 1;
        page->SelLong = 2;
        page->HInitUndo = true;
        page->HInitRedo = true;
    }
    void ExpectSnapshot(const QString &text, int start, int length) const
    {
        EXPECT_EQ(page->UndoText.text(), text);
        EXPECT_EQ(page->UndoStart, start);
        EXPECT_EQ(page->SelLong, length);
    }
};

TEST_F(EngineEvents, AnInsertionBecomesTheUndoSnapshotWithItsCodeAndFlags)
{
    RecordPreviousChange(CommandCode::Paste);
    // The arguments are the engine's index, the text for the snapshot, its start and its length.
    // Index 18 maps to code 43, and the expectations follow at once, so the record has to be
    // written before emit returns.
    emit editor->HtmlCtl->htmTagInsert(18, QStringLiteral("before"), 3, 4);
    ExpectSnapshot(QStringLiteral("before"), 3, 4);
    EXPECT_EQ(CodeValue(page->UndoValue), 43);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_TRUE(editor->mnuEditionItem[0]->isEnabled()); // Undo shows it at once

    // A tag that a page holds once: Undo, never Repeat.
    emit editor->HtmlCtl->htmTagInsert(11, QStringLiteral("base"), 0, 0);
    EXPECT_EQ(CodeValue(page->UndoValue), 35);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_FALSE(page->HInitRedo);

    // The script pad's signal carries no index, so there is nothing to look up: the code is 144,
    // one of the three the HTML map leaves out.
    emit editor->ScrCtl->scrTagInsert(QStringLiteral("pad"), 5, 0);
    ExpectSnapshot(QStringLiteral("pad"), 5, 0);
    EXPECT_EQ(CodeValue(page->UndoValue), 144);
    EXPECT_TRUE(page->HInitUndo);
}

TEST_F(EngineEvents, AnIndexWithoutARecordKeepsTheCodeAndOffersRepeatOnlyOutsideHtml)
{
    for (const int index : {170, -1}) {
        RecordPreviousChange(CommandCode::Paste);
        emit editor->HtmlCtl->htmTagInsert(index, QStringLiteral("html"), 2, 0);
        ExpectSnapshot(QStringLiteral("html"), 2, 0);
        // The text and position are replaced while the code stays, so Undo is still offered for an
        // insertion that the map has no command for.
        EXPECT_EQ(page->UndoValue, CommandCode::Paste) << index;
        EXPECT_TRUE(page->HInitUndo) << index;
        EXPECT_FALSE(page->HInitRedo) << index;
    }
    RecordPreviousChange(CommandCode::Paste);
    emit editor->AttrsCtl->htmAttrInsert(500, QStringLiteral("attr"), 0, 0);
    EXPECT_EQ(page->UndoValue, CommandCode::Paste);
    EXPECT_FALSE(page->HInitRedo);

    // Repeat then runs the change recorded before.
    RecordPreviousChange(CommandCode::Paste);
    // Index 1 lies inside the ASP span but in one of its gaps. The seed is the same as above; the
    // engine alone makes the difference, and Repeat stays on offer.
    emit editor->AspCtl->aspTagInsert(1, QStringLiteral("asp"), 0, 0);
    ExpectSnapshot(QStringLiteral("asp"), 0, 0);
    EXPECT_EQ(page->UndoValue, CommandCode::Paste);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_TRUE(page->HInitRedo);
}

TEST_F(EngineEvents, TheProjectDialogsOwnStyleEditorRecordsNothingWhileOtherEnginesDo)
{
    App().project.gEngineOwner = QStringLiteral("EditProject");
    RecordPreviousChange(CommandCode::Paste);
    // With this owner set, insertions from the HTML engine and the script pad are not the page's
    // own, so the seed must survive in full.
    emit editor->HtmlCtl->htmTagInsert(18, QStringLiteral("style"), 0, 0);
    emit editor->ScrCtl->scrTagInsert(QStringLiteral("pad"), 0, 0);
    ExpectSnapshot(QStringLiteral("previous"), 1, 2);
    EXPECT_EQ(page->UndoValue, CommandCode::Paste);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_TRUE(page->HInitRedo);

    // The owner does not hold back the SSI engine: its insertion is recorded while the value is
    // still set.
    emit editor->SsiCtl->ssiTagInsert(0, QStringLiteral("ssi"), 0, 0);
    ExpectSnapshot(QStringLiteral("ssi"), 0, 0);
    EXPECT_EQ(CodeValue(page->UndoValue), 374);
}

// An insertion event while no document window is active is nobody's change: no page takes the
// record, not even the one that was active last, and the Undo command stays as it was.
TEST_F(EngineEvents, AnEventWithNoActiveDocumentIsIgnored)
{
    RecordPreviousChange(CommandCode::Paste);
    QAction *undo = editor->mnuEditionItem.value(0);
    ASSERT_NE(undo, nullptr);
    const QString caption = undo->text();
    editor->mdiArea->setActiveSubWindow(nullptr);
    ASSERT_EQ(editor->ActiveForm(), nullptr);
    emit editor->HtmlCtl->htmTagInsert(18, QStringLiteral("nobody"), 0, 0);
    emit editor->ScrCtl->scrTagInsert(QStringLiteral("nobody"), 0, 0);
    emit editor->SsiCtl->ssiTagInsert(0, QStringLiteral("nobody"), 0, 0);
    ExpectSnapshot(QStringLiteral("previous"), 1, 2);
    EXPECT_EQ(page->UndoValue, CommandCode::Paste);
    EXPECT_EQ(undo->text(), caption);

    // and with every page closed
    page->Changed = false;
    ASSERT_TRUE(CloseDocument(*page));
    QCoreApplication::processEvents();
    // A plain processEvents() need not carry out deleteLater() requests, so they are sent
    // explicitly. From here on the page may no longer exist, and the remaining comparisons use the
    // Undo action alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(editor->ActiveForm(), nullptr);
    const bool enabled = undo->isEnabled();
    const QString closedCaption = undo->text();
    emit editor->HtmlCtl->htmTagInsert(18, QStringLiteral("nobody"), 0, 0);
    emit editor->ScrCtl->scrTagInsert(QStringLiteral("nobody"), 0, 0);
    EXPECT_EQ(undo->isEnabled(), enabled);
    EXPECT_EQ(undo->text(), closedCaption);
}

} // namespace
} // namespace tav::test
