/*
 * Runs the markup menus from click to page. A command goes through the command table to an engine,
 * whose dialog a driver accepts or rejects; the insertion then changes the text and leaves a code,
 * a snapshot and two flags on the page, which Undo and Repeat work from. A driver has to be armed
 * before the command, because the dialog is modal and the click returns after it has closed.
 * Fixture tests open their page with Page() first, so that the engines have a target. Further
 * tests cover refusals on a read-only page and the keyboard shortcuts.
 */
#include "tests/mainwindow/CommandsFixture.h"

#include "documents/UndoRecord.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/EngineIndexMaps.h"
#include "mainwindow/RepeatDispatcher.h"
#include "platform/EngineCatalogue.h"
#include "tests/support/HtmlDialogDriver.h"
#include "platform/frmHtmlImage.h"
#include "platform/frmHtmlMeta.h"
#include "platform/frmHtmlTable.h"
#include "tests/support/ModalDriver.h"

#include <QPushButton>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tav::test {
namespace {

// What a click on a read-only page does, array by array.
TEST(MarkupMenus, EveryInsertionItemRunsAndIsGuardedAsItsMenuSays)
{
    const QStringList guarded = {
        QStringLiteral("mnuDocuments"),
        QStringLiteral("mnuMeta"),
        QStringLiteral("mnuFrames"),
        QStringLiteral("mnuParagraphes"),
        QStringLiteral("mnuHeaders"),
        QStringLiteral("mnuStylesItem"),
        QStringLiteral("mnuAutres"),
        QStringLiteral("mnuFormulaires"),
        QStringLiteral("mnuListes"),
        QStringLiteral("mnuTableaux"),
        QStringLiteral("mnuInsertionItem"),
        QStringLiteral("mnuClientSideItem"),
        QStringLiteral("mnuFigure"),
        QStringLiteral("mnuHotJava"),
        QStringLiteral("mnuActiveX"),
        QStringLiteral("mnuObjetOLE"),
        QStringLiteral("mnuMath"),
        QStringLiteral("mnuArray"),
        QStringLiteral("mnuBox"),
        QStringLiteral("mnuRoot"),
        QStringLiteral("mnuSymbols"),
        QStringLiteral("mnuMathFont"),
        QStringLiteral("mnuFormPopupItem"),
        QStringLiteral("mnuListPopupItem"),
        QStringLiteral("mnuTablePopupItem"),
    };
    const QStringList beeping = {QStringLiteral("mnuFormInput"),
                                 QStringLiteral("mnuFormInputPopup")};
    // Counts the rows that passed the filter, so that a misspelt array name or a lost row shows as
    // a wrong total and not as a loop that checked less.
    int runs = 0;
    for (const CommandRow &row : Commands().rows) {
        const bool markup = guarded.contains(row.array) || beeping.contains(row.array) ||
                            row.array == u"mnuStylesPhPopupItem";
        if (!markup || row.action != CommandAction::Run)
            continue;
        SCOPED_TRACE(row.objectName().toStdString());
        ++runs;
        EXPECT_NE(FindCommandHandler(row.array, row.index), nullptr);
        if (guarded.contains(row.array)) {
            EXPECT_EQ(row.refusal, CommandRefusal::ReadOnlyGuard);
        } else if (beeping.contains(row.array)) {
            EXPECT_EQ(row.refusal, CommandRefusal::Beep);
            // The whole mask is compared, so a row that needs anything besides a writable page
            // fails as well.
            EXPECT_EQ(row.clickNeeds, quint32(NeedWritable));
        } else {
            EXPECT_EQ(row.refusal, CommandRefusal::None);
        }
    }
    // every tag and maths item of the menus and their pop-up twins, and the META wizard
    EXPECT_EQ(runs, 209);
}

class MarkupMenusOnAPage : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        editor->Load();
    }
    // The engines are bound after the document is opened, since the binding goes to whichever
    // document is active. A test calls this before its first click, or the commands would have no
    // page to insert into.
    frmTavDocument &Page(const QString &text = {})
    {
        frmTavDocument &page = OpenDocument(text);
        editor->BindEnginesToActiveDocument();
        return page;
    }
    // Calls the editor's command entry with an array name and index; the last test triggers the
    // menu actions themselves instead.
    void Click(const char *array, int index) { editor->RunCommand(QLatin1String(array), index); }
};

TEST_F(MarkupMenusOnAPage, AnElementFromTheMenuIsUndoneAndRepeatedAsOneChange)
{
    frmTavDocument &page = Page(QStringLiteral("<p>x</p>"));
    AcceptNextHtmlDialog(QStringLiteral("TagBold"));
    Click("mnuStylesItem", 1); // Bold
    EXPECT_EQ(page.Texte->Text(), u"<p>x</p><b></b>");
    EXPECT_EQ(CodeValue(page.UndoValue), 43);
    EXPECT_TRUE(page.HInitUndo);
    EXPECT_TRUE(page.HInitRedo);
    // After an insertion the caret waits between the new tags. Moving it to the end puts the
    // repeated pair beside the first one and not inside it.
    page.Texte->setSelStart(page.Texte->Length());
    AcceptNextHtmlDialog(QStringLiteral("TagBold"));
    RepeatLastCommand(page);
    EXPECT_EQ(page.Texte->Text(), u"<p>x</p><b></b><b></b>");
    // One undo removes the repeated pair and leaves the first, so Repeat has taken a snapshot of
    // its own.
    UndoLastChange(page);
    EXPECT_EQ(page.Texte->Text(), u"<p>x</p><b></b>");

    // a tag a page holds once is undone, never repeated
    AcceptNextHtmlDialog(QStringLiteral("TagHtml"));
    Click("mnuDocuments", 1); // Html
    EXPECT_EQ(CodeValue(page.UndoValue), 99);
    EXPECT_TRUE(page.HInitUndo);
    EXPECT_FALSE(page.HInitRedo);

    // the pop-up twins run what their menu runs; the tag buttons reach their commands
    AcceptNextHtmlDialog(QStringLiteral("TagTableData"));
    Click("mnuTablePopupItem", 8);
    EXPECT_EQ(CodeValue(page.UndoValue), 157);
    AcceptNextHtmlDialog(QStringLiteral("TagBold"));
    // The toolbar numbers its buttons differently from the menu: 18 here and item 1 of
    // mnuStylesItem both end in code 43.
    Click("HtmlTagsToolbar", 18);
    EXPECT_EQ(CodeValue(page.UndoValue), 43);
    AcceptNextHtmlDialog(QStringLiteral("TagInputText"));
    Click("mnuFormInput", 0);
    EXPECT_EQ(CodeValue(page.UndoValue), 69);
    AcceptNextHtmlDialog(QStringLiteral("TagHeading3"));
    Click("mnuHeaders", 2);
    EXPECT_EQ(CodeValue(page.UndoValue), 94);
    AcceptNextHtmlDialog(QStringLiteral("MathBold"));
    Click("mnuMathFont", 0);
    // Maths bold and HTML bold insert the same element but keep separate codes, 183 and 43, so
    // Repeat can tell them apart.
    EXPECT_EQ(CodeValue(page.UndoValue), 183);
    // the caret waited inside the heading
    EXPECT_TRUE(page.Texte->Text().contains(QStringLiteral("<h3><b></b></h3>")))
        << page.Texte->Text().toStdString();
}

TEST_F(MarkupMenusOnAPage, AReadOnlyPageTakesNoElementFromAnyMenu)
{
    frmTavDocument &page = Page(QStringLiteral("locked"));
    Lock(page);
    // No driver is armed in this loop: the guard has to refuse before an engine opens its dialog,
    // or nothing would be there to close it.
    for (const auto &[array, index] :
         std::initializer_list<std::pair<const char *, int>>{{"mnuStylesItem", 1},
                                                             {"mnuObjetOLE", 0},
                                                             {"mnuObjetOLE", 1},
                                                             {"mnuMath", 0},
                                                             {"mnuTablePopupItem", 0},
                                                             {"mnuDocuments", 12}}) {
        Click(array, index);
        EXPECT_EQ(page.Texte->Text(), u"locked") << array << index;
    }
    EXPECT_EQ(utility->beeps, 0);
    Click("mnuFormInput", 0);
    EXPECT_EQ(page.Texte->Text(), u"locked");
    EXPECT_EQ(utility->beeps, 1);

    // the Html menu's own characters item is guarded too: its picker never opens
    bool opened = false;
    // The timer runs inside a modal dialog's own event loop as well. Should the picker open after
    // all, the timer notes it and rejects it, and the test fails instead of waiting for input.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    closer.start();
    EXPECT_FALSE(editor->RunCommand(QStringLiteral("mnuFormatsItem"), 9));
    EXPECT_FALSE(opened);
    // Item 12 of the same array carries no refusal, so the guard is set per row and not for the
    // whole menu.
    EXPECT_EQ(Commands().Find(QStringLiteral("mnuFormatsItem"), 12)->refusal,
              CommandRefusal::None);
}

TEST_F(MarkupMenusOnAPage, EveryItemOfTheEngineIsRepeatedAsTheSameItem)
{
    frmTavDocument &page = Page();
    QSignalSpy spy(editor->HtmlCtl.data(), &HtmlEngine::htmTagInsert);
    const auto items = EngineCatalogue::Named(QStringLiteral("html.tsv")).items();
    int repeated = 0;
    for (const EngineItem &item : items) {
        SCOPED_TRACE(item.operation.toStdString());
        const std::optional<EngineRecord> record =
            RecordOfEngineItem(EngineEvent::HtmlTag, item.item);
        ASSERT_TRUE(record.has_value());
        if (!record->repeat)
            continue;
        // a frame set lets the frames in
        page.Texte->LoadText(QStringLiteral("<frameset></frameset>"));
        // Setting the code by hand makes the item the last change without a first insertion;
        // RepeatLastCommand has to find the engine's item from the code.
        page.UndoValue = record->code;
        spy.clear();
        AcceptNextHtmlDialog(item.operation);
        RepeatLastCommand(page);
        // the maths bold too repeats as itself, not as the HTML bold
        ASSERT_EQ(spy.size(), 1) << CodeValue(record->code);
        // The signal's first argument is the engine's index: code 43 must come back as 18 and code
        // 183 as 136, although both are bold.
        EXPECT_EQ(spy.first()[0].toInt(), item.item);
        ++repeated;
    }
    // An empty or shortened catalogue would let the loop pass with little checked; the lower bound
    // rules that out.
    EXPECT_GT(repeated, 150);
}


TEST_F(MarkupMenusOnAPage, EveryItemWithAnEllipsisAsksInADialogAndCancelLeavesThePage)
{
    frmTavDocument &page = Page();
    const QStringList arrays = {
        QStringLiteral("mnuDocuments"),      QStringLiteral("mnuMeta"),
        QStringLiteral("mnuFrames"),         QStringLiteral("mnuParagraphes"),
        QStringLiteral("mnuHeaders"),        QStringLiteral("mnuStylesItem"),
        QStringLiteral("mnuAutres"),         QStringLiteral("mnuFormulaires"),
        QStringLiteral("mnuFormInput"),      QStringLiteral("mnuListes"),
        QStringLiteral("mnuTableaux"),       QStringLiteral("mnuInsertionItem"),
        QStringLiteral("mnuClientSideItem"), QStringLiteral("mnuFigure"),
        QStringLiteral("mnuObjetOLE"),       QStringLiteral("mnuHotJava"),
        QStringLiteral("mnuActiveX"),        QStringLiteral("mnuMath"),
        QStringLiteral("mnuArray"),          QStringLiteral("mnuMathFont"),
        QStringLiteral("mnuStylesPhPopupItem"), QStringLiteral("mnuFormPopupItem"),
        QStringLiteral("mnuFormInputPopup"), QStringLiteral("mnuListPopupItem"),
        QStringLiteral("mnuTablePopupItem"),
    };
    int asked = 0;
    for (const CommandRow &row : Commands().rows) {
        // Dots in either language are enough, so a caption that lacks them in one translation is
        // still tested.
        const bool ellipsis = row.french.endsWith(QStringLiteral("...")) ||
                              row.english.endsWith(QStringLiteral("..."));
        if (!arrays.contains(row.array) || row.action != CommandAction::Run || !ellipsis)
            continue;
        SCOPED_TRACE(row.objectName().toStdString());
        // a frame set lets the frames in
        const QString text = QStringLiteral("<frameset></frameset>");
        page.Texte->LoadText(text);
        // The opening frameset tag is 10 characters long, so the caret stands between the two
        // tags.
        page.Texte->setSelStart(10);
        page.UndoValue = CommandCode::Nothing;
        bool shown = false;
        // The handler is armed before the click and holds shown by reference; it runs while Click
        // is still waiting for the dialog. Rejecting must leave both the text and the cleared code
        // as they were.
        OnNextModal<QDialog>([&](QDialog &d) {
            shown = true;
            d.reject();
        });
        Click(row.array.toLatin1().constData(), row.index);
        EXPECT_TRUE(shown);
        EXPECT_EQ(page.Texte->Text(), text);
        EXPECT_EQ(CodeValue(page.UndoValue), 0);
        ++asked;
    }
    EXPECT_GE(asked, 150);
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

TEST_F(MarkupMenusOnAPage, TheMenusShortcutsInsertFromThePage)
{
    frmTavDocument &page = Page();
    // Shortcuts depend on the active window and the widget with focus, so both are set before keys
    // are sent, and again in each round.
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    page.Texte->setFocus();
    struct Case
    {
        QKeySequence keys;
        int code;
        const char *operation;
    };
    for (const Case &c : {Case{QKeySequence(QStringLiteral("Ctrl+H")), 99, "TagHtml"},
                          Case{QKeySequence(QStringLiteral("Ctrl+E")), 91, "TagHead"},
                          Case{QKeySequence(QStringLiteral("Ctrl+B")), 43, "TagBold"},
                          Case{QKeySequence(QStringLiteral("Ctrl+K")), 50, "TagComment"},
                          Case{QKeySequence(QStringLiteral("Shift+F1")), 92, "TagHeading1"},
                          Case{QKeySequence(QStringLiteral("Ctrl+W")), 137, "TagParagraph"},
                          Case{QKeySequence(QStringLiteral("Ctrl+L")), 101, "TagHyperlink"},
                          Case{QKeySequence(QStringLiteral("Ctrl+F7")), 155, "TagTable"}}) {
        SCOPED_TRACE(c.keys.toString().toStdString());
        QApplication::setActiveWindow(editor); // a dialog before may have taken it
        page.Texte->setFocus();
        page.UndoValue = CommandCode::Nothing;
        AcceptNextHtmlDialog(QLatin1String(c.operation));
        // The keys are sent to the text box, as in typing, so the window's shortcut has to take
        // them before the box handles them itself.
        QTest::keySequence(page.Texte, c.keys);
        EXPECT_EQ(CodeValue(page.UndoValue), c.code);
    }
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

TEST_F(MarkupMenusOnAPage, TheSnapshotOfAnInsertionIsThePageBeforeIt)
{
    frmTavDocument &page = Page(QStringLiteral("one\ntwo"));
    // The first word and its line break take 4 characters, so start 4 and length 3 select the
    // second word. The snapshot must later give back the same pair.
    Select(page, 4, 3);
    AcceptNextHtmlDialog(QStringLiteral("TagItalic"));
    Click("mnuStylesItem", 2); // Italic around "two"
    EXPECT_EQ(page.Texte->Text(), u"one\n<i>two</i>");
    EXPECT_EQ(page.UndoText.text(), u"one\ntwo");
    EXPECT_EQ(page.UndoStart, 4);
    EXPECT_EQ(page.SelLong, 3);

    // the project dialog's own use of the engine leaves the page's record as it was
    App().project.gEngineOwner = QStringLiteral("EditProject");
    AcceptNextHtmlDialog(QStringLiteral("TagBold"));
    Click("mnuStylesItem", 1);
    EXPECT_EQ(page.UndoText.text(), u"one\ntwo");
    // 107 is still the italic's code; a recorded bold would have left 43.
    EXPECT_EQ(CodeValue(page.UndoValue), 107);
    App().project.gEngineOwner.clear();

    // The snapshot holds the whole page from before the italic, so this one undo also removes
    // whatever the bold added afterwards.
    UndoLastChange(page);
    EXPECT_EQ(page.Texte->Text(), u"one\ntwo");
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// The Input items refuse a read-only page with the beep, so they stay there to be clicked.
TEST_F(MarkupMenusOnAPage, TheInputItemsStayEnabledOnAReadOnlyPageAndBeepThere)
{
    frmTavDocument &page = Page(QStringLiteral("locked"));
    Lock(page);
    for (const char *array : {"mnuFormInput", "mnuFormInputPopup"}) {
        for (int index = 0; index <= 8; ++index) {
            SCOPED_TRACE(std::string(array) + " " + std::to_string(index));
            EXPECT_TRUE(EnabledOf(array, index));
            utility->beeps = 0;
            // A disabled QAction ignores trigger(), so the beep can sound only if the item is
            // really enabled. The counter is cleared for each click, which makes two beeps for one
            // click a failure too.
            editor->ControlArrays().value(QLatin1String(array)).value(index)->trigger();
            EXPECT_EQ(utility->beeps, 1);
            EXPECT_EQ(page.Texte->Text(), u"locked");
        }
    }
}

} // namespace
} // namespace tav::test
