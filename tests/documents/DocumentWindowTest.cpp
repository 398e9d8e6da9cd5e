/*
 * Tests the document window itself: its untitled name, the change mark, the status panels, the
 * context menus, activation, closing and the text box inside it. The windows are real, while the
 * main window is a FakeEditor that records what they ask of it, and message boxes take queued
 * answers. Closing a window does not delete it, so a test can still read its members afterwards;
 * those made by NewDocument live until TearDown.
 */
#include "tests/documents/DocumentFixture.h"

#include "documents/DocumentServices.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace tav::test {
namespace {

using DocumentWindow = DocumentFixture;

// The save procedures that the document files install, as a test scripts them.
struct SaveCalls
{
    // Static, because the save hooks are static functions with no object in which to keep a
    // record. The values outlast a test, so the table below sets them anew for each case.
    static inline QStringList calls;
    // What each hook returns; false plays a save that failed.
    static inline bool result = true;
    static bool Save(frmTavDocument &) { return record("save"); }
    static bool SaveAs(frmTavDocument &) { return record("save as"); }
    static bool SaveTemplate(frmTavDocument &) { return record("template"); }
    static bool record(const char *what)
    {
        calls << QString::fromLatin1(what);
        return result;
    }
};

TEST_F(DocumentWindow, StartsUntitledWithTheSmallestFreeNumber)
{
    frmTavDocument &first = NewDocument();
    frmTavDocument &second = NewDocument();
    EXPECT_EQ(first.CompletePath, QStringLiteral("WebPage1"));
    EXPECT_EQ(first.FileWithoutPath, QStringLiteral("WebPage1"));
    EXPECT_EQ(first.windowTitle(), QStringLiteral("WebPage1"));
    EXPECT_EQ(second.CompletePath, QStringLiteral("WebPage2"));
    EXPECT_FALSE(first.Changed);
    EXPECT_FALSE(first.FileInto);
    EXPECT_EQ(first.StatusDocBar->Panels(1)->toolTip(), QStringLiteral("Current Line"));
    EXPECT_EQ(first.Texte->objectName(), QStringLiteral("Texte"));

    // closing number 1 frees its name: the next untitled page never repeats number 2
    ASSERT_TRUE(first.close());
    // The first window is closed but not yet destroyed, so closing alone must free its name.
    // Number 1 is then taken again, and the next page skips 2, which is still open, and gets 3.
    frmTavDocument &third = NewDocument();
    EXPECT_EQ(third.CompletePath, QStringLiteral("WebPage1"));
    frmTavDocument &fourth = NewDocument();
    EXPECT_EQ(fourth.CompletePath, QStringLiteral("WebPage3"));

    // The language is read when the window is created, so the change shows on the next document.
    App().gLangue = 1;
    frmTavDocument &french = NewDocument();
    EXPECT_EQ(french.StatusDocBar->Panels(1)->toolTip(), QStringLiteral("Ligne Courante"));
}

TEST_F(DocumentWindow, TheFirstChangeMarksTheDocumentOnce)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("a"));
    EXPECT_TRUE(doc.StatusDocBar->PanelText(3).isEmpty());
    doc.Texte->setSelText(QStringLiteral("b"));
    EXPECT_TRUE(doc.Changed);
    EXPECT_EQ(doc.StatusDocBar->PanelText(3), QStringLiteral("Modified"));
    EXPECT_EQ(editor->ghostedRows, QStringList{doc.CompletePath});
    doc.Texte->setSelText(QStringLiteral("c"));
    // Still one entry: the second insertion finds the document already marked and does not tell
    // the main window again.
    EXPECT_EQ(editor->ghostedRows.size(), 1);

    App().gLangue = 1;
    frmTavDocument &french = NewDocument();
    french.Texte->setSelText(QStringLiteral("x"));
    EXPECT_EQ(french.StatusDocBar->PanelText(3), QStringLiteral("Modifié"));
}

TEST_F(DocumentWindow, TheLinePanelFollowsTheCaret)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("one\ntwo\nthree"));
    // the same form before the caret first moves as after
    EXPECT_EQ(frmTavDocument().StatusDocBar->PanelText(1), QStringLiteral("L : 1"));
    Select(doc, 5, 0);
    EXPECT_EQ(doc.StatusDocBar->PanelText(1), QStringLiteral("L : 2"));
    Select(doc, 0, 0);
    EXPECT_EQ(doc.StatusDocBar->PanelText(1), QStringLiteral("L : 1"));
    EXPECT_EQ(doc.StatusDocBar->PanelText(2), QStringLiteral("C: 1"));
}

TEST_F(DocumentWindow, ARightClickOpensTheContextMenuOfTheSelection)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("some text"));
    // A scrolling widget receives its mouse events on the viewport, so the clicks have to be sent
    // there.
    QWidget *surface = doc.Texte->viewport();
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5, 5));
    // The first click came with no selection and opened the edit menu. With four characters
    // selected the same click must open the styles menu.
    Select(doc, 0, 4);
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(editor->menus, (QStringList{QStringLiteral("edit"), QStringLiteral("styles")}));
    // the selection stays for the menu's commands
    EXPECT_EQ(doc.Texte->SelText(), QStringLiteral("some"));

    // A locked text offers neither menu, so the count stays at 2.
    doc.Texte->setLocked(true);
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(editor->menus.size(), 2);
}

TEST_F(DocumentWindow, ActivationShowsTheDocumentOnTheMainWindow)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // Made directly and not with NewDocument, because the MDI area takes ownership of its windows.
    // TearDown would otherwise delete them a second time. The count has to be set by hand for the
    // same reason.
    auto *first = new frmTavDocument;
    auto *second = new frmTavDocument;
    App().gDocCount = 2;
    QMdiSubWindow *firstSub = area.addSubWindow(first);
    QMdiSubWindow *secondSub = area.addSubWindow(second);
    firstSub->show();
    secondSub->show();
    first->UndoValue = CommandCode::Paste;
    SetUndoRedoFlags(*first, true, true);
    // The fake returns whatever was put here and does not follow the focus, so it is set before
    // each activation.
    editor->active = first;
    // Showing the windows may already have bound the engines, so the test compares with the count
    // at this point.
    const int bindings = editor->engineBindings;
    area.setActiveSubWindow(firstSub);
    EXPECT_EQ(editor->selectedRows.last(), first->CompletePath);
    EXPECT_EQ(editor->undo.caption, QStringLiteral("&Undo Paste"));
    EXPECT_GT(editor->engineBindings, bindings);
    editor->active = second;
    area.setActiveSubWindow(secondSub);
    EXPECT_EQ(editor->selectedRows.last(), second->CompletePath);
    // The second document has no undo record. The caption must change with the activation and not
    // keep the command of the first one.
    EXPECT_EQ(editor->undo.caption, QStringLiteral("Can't &Undo"));
    // Cleared first, so the fake does not hand out a window that is being closed.
    editor->active = nullptr;
    area.closeAllSubWindows();
}

TEST_F(DocumentWindow, ClosingAsksWhetherToSave)
{
    Services().SaveDocument = &SaveCalls::Save;
    Services().SaveDocumentAs = &SaveCalls::SaveAs;
    Services().SaveDocumentAsTemplate = &SaveCalls::SaveTemplate;
    struct Case
    {
        const char *name;
        // A document with both changed and sauve set closes without a question. isTemplate goes
        // before fileInto: a template that has a file is still saved by the template procedure.
        bool changed, sauve, quitting, isTemplate, fileInto;
        int answer; // 0: no question
        bool saved; // what the save procedure answers
        bool closes;
        const char *saveCall;
        int buttons;
    };
    // When quitting, the question has no Cancel button, so a failed save is what can still stop
    // the exit. Otherwise Cancel and a failed save both keep the window. Without a file, Yes leads
    // to "save as"; with one, to "save".
    const Case cases[] = {
        {"unchanged", false, false, false, false, false, 0, true, true, "", 0},
        {"already asked", true, true, false, false, false, 0, true, true, "", 0},
        {"cancel keeps it", true, false, false, false, false, vbCancel, true, false, "",
         vbYesNoCancel},
        {"no closes without writing", true, false, false, false, false, vbNo, true, true, "",
         vbYesNoCancel},
        {"yes saves an untitled page as", true, false, false, false, false, vbYes, true, true,
         "save as", vbYesNoCancel},
        {"yes saves a page with a file", true, false, false, false, true, vbYes, true, true, "save",
         vbYesNoCancel},
        {"yes saves a template", true, false, false, true, true, vbYes, true, true, "template",
         vbYesNoCancel},
        {"a failed save keeps it", true, false, false, false, true, vbYes, false, false, "save",
         vbYesNoCancel},
        {"at exit no closes", true, false, true, false, false, vbNo, true, true, "", vbYesNo},
        {"at exit yes saves", true, false, true, false, true, vbYes, true, true, "save", vbYesNo},
        {"at exit a failed save stops the exit", true, false, true, false, false, vbYes, false,
         false, "save as", vbYesNo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App().gQuitting = c.quitting;
        utility->messages.clear();
        SaveCalls::calls.clear();
        SaveCalls::result = c.saved;
        frmTavDocument &doc = NewDocument(QStringLiteral("text"));
        // Set after NewDocument, which ends by resetting Changed to false.
        doc.Changed = c.changed;
        doc.Sauve = c.sauve;
        doc.IsTemplate = c.isTemplate;
        doc.FileInto = c.fileInto;
        if (c.answer)
            utility->queueAnswer(c.answer);
        // Windows that refused to close in earlier cases are still counted, so the check compares
        // with this number and not with a fixed one.
        const int count = App().gDocCount;
        EXPECT_EQ(doc.close(), c.closes);
        EXPECT_EQ(SaveCalls::calls.join(u','), QString::fromLatin1(c.saveCall));
        // A case without an answer must show no message at all, which proves that no question was
        // asked.
        ASSERT_EQ(utility->messages.size(), c.answer ? 1 : 0);
        if (c.answer) {
            const auto &m = utility->messages[0];
            EXPECT_EQ(m.buttons(), c.buttons);
            EXPECT_EQ(m.icon(), vbQuestion);
            EXPECT_EQ(m.text, c.isTemplate ? Texts().Text(u"SaveTemplateQuestion")
                                           : doc.CompletePath + QStringLiteral(".\n") +
                                                 Texts().Text(u"SaveChangesQuestion"));
        }
        EXPECT_EQ(App().gDocCount, c.closes ? count - 1 : count);
        EXPECT_EQ(doc.isVisible(), !c.closes);
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("text"));
        if (!c.closes) {
            // A cancelled or failed save must not clear the mark, or the next attempt to close
            // would lose the text without asking.
            EXPECT_TRUE(doc.Changed);
        }
    }
}

TEST_F(DocumentWindow, WithoutASaveProcedureAnswerYesKeepsTheWindow)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("text"));
    doc.Changed = true;
    // SetUp left no save procedure installed. Yes then counts as a save that failed, so the window
    // stays open; No still closes it.
    utility->queueAnswer(vbYes);
    EXPECT_FALSE(doc.close());
    utility->queueAnswer(vbNo);
    EXPECT_TRUE(doc.close());
}

TEST_F(DocumentWindow, ClosingTheLastDocumentResetsTheEditCommands)
{
    frmTavDocument &first = NewDocument();
    frmTavDocument &second = NewDocument();
    // Put in place by hand, so that it can be seen to survive the closing of one document and to
    // be replaced when the last one goes.
    editor->undo = {QStringLiteral("&Undo Paste"), QStringLiteral("Undo Paste"), true};
    ASSERT_TRUE(second.close());
    EXPECT_EQ(editor->removedRows, QStringList{QStringLiteral("WebPage2")});
    EXPECT_EQ(editor->clipboardTimerStops, 0);
    EXPECT_TRUE(editor->undo.enabled);

    // Changed between the two closings: the captions are chosen at the moment of the reset, so
    // they come out in French.
    App().gLangue = 1;
    ASSERT_TRUE(first.close());
    EXPECT_EQ(App().gDocCount, 0);
    EXPECT_EQ(editor->clipboardTimerStops, 1);
    EXPECT_EQ(editor->userTagsUnloads, 1);
    EXPECT_EQ(editor->undo.caption, QStringLiteral("Impossible d'&Annuler"));
    EXPECT_EQ(editor->undo.toolTip, QStringLiteral("Impossible d'Annuler"));
    EXPECT_FALSE(editor->undo.enabled);
    EXPECT_EQ(editor->repeat.caption, QStringLiteral("Impossible de &Répéter"));
    EXPECT_EQ(editor->repeat.toolTip, QStringLiteral("Impossible de Répéter"));
    EXPECT_FALSE(editor->repeat.enabled);
}

TEST_F(DocumentWindow, TheTextKeepsEveryCharacter)
{
    // Qt's plain text conversion turns a no-break space into an ordinary one, and selected text
    // uses U+2029 for a line break. Neither may show through in Text or SelText. The first four
    // characters cover both: "a", the no-break space, "b" and the line break.
    const QString text = QStringLiteral("a") + QChar(0xa0) + QStringLiteral("b\nc\td");
    frmTavDocument &doc = NewDocument(text);
    EXPECT_EQ(doc.Texte->Text(), text);
    EXPECT_EQ(doc.Texte->Length(), text.size());
    Select(doc, 0, 4);
    EXPECT_EQ(doc.Texte->SelText(), text.left(4));
}

TEST_F(DocumentWindow, FindAndSpanSelectAsTheCommandsExpect)
{
    frmTavDocument &doc = NewDocument(QStringLiteral("one <Two> three\nTWO"));
    TextBox &box = *doc.Texte;
    // Find ignores case by default, returns the position of the match and selects it. "Two" starts
    // at 5 and "TWO" at 16.
    EXPECT_EQ(box.Find(QStringLiteral("two")), 5);
    EXPECT_EQ(box.SelText(), QStringLiteral("Two"));
    EXPECT_EQ(box.Find(QStringLiteral("two"), 6), 16);
    EXPECT_EQ(box.Find(QStringLiteral("TWO"), 0, -1, TextBox::MatchCase), 16);
    // The search ends at 10, well before the match at 16, so the result is -1.
    EXPECT_EQ(box.Find(QStringLiteral("two"), 6, 10), -1);
    // The line break at 15 is part of the text searched, so a match may run across two lines.
    EXPECT_EQ(box.Find(QStringLiteral("three\ntwo")), 10);
    box.setSelStart(4);
    // Goes forward from 4 and, with the last argument true, stops at the first character in the
    // set. The ">" at 8 is left out, which selects 4 to 7.
    box.Span(QStringLiteral(">"), true, true);
    EXPECT_EQ(box.SelText(), QStringLiteral("<Two"));
    box.setSelStart(3);
    // Goes backward from 3 for as long as the characters belong to the set. "e", "n" and "o" do,
    // in whatever order the set lists them, so the selection reaches the start of the text.
    box.Span(QStringLiteral("eno"), false);
    EXPECT_EQ(box.SelText(), QStringLiteral("one"));
}

} // namespace
} // namespace tav::test
