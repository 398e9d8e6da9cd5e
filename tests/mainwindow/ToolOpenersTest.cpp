/*
 * Covers the windows and tools that the editor opens: the script pad, the character picker, the
 * user tags window and the tools that other libraries provide. A modal window is driven by a
 * callback given to OnNextModal before the opener is called, since the opener returns only once
 * the window is closed. The tests then check the page's text, its caret and what Undo restores.
 * For the provided tools, ProvideProgramTool and WithdrawProgramTool change what is there, and the
 * two update calls bring the menu items into line.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "commands/markup/ToolOpeners.h"
#include "commands/markup/frmTavUserTags.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/ProgramTools.h"
#include "documents/CommandStates.h"
#include "documents/DocumentServices.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/ScriptPadEngine.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TextPrinter.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <ostream>

namespace tav::test {
namespace {

// Starts with no page open, so a test that needs one calls Page and the others see the editor
// empty.
class ToolOpeners : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        LoadWithNoPage();
    }
    // Opens a document with the given text and selection, then binds the engines to it so that the
    // openers work on this page. For "<p>one</p>" followed by a line end, start 0 and length 10
    // select the paragraph without its line end.
    frmTavDocument *Page(const QString &text, int start, int length)
    {
        frmTavDocument *page = NewDocument();
        page->Texte->LoadText(text);
        page->Texte->setSelStart(start);
        page->Texte->setSelLength(length);
        editor->BindEnginesToActiveDocument();
        return page;
    }
};

TEST_F(ToolOpeners, TheScriptPadInsertsItsScriptAsOneUndoableChange)
{
    frmTavDocument *page = Page(QStringLiteral("<p>one</p>\n<p>two</p>"), 0, 10);
    // the pad opens on the selection and inserts what it holds when closed with Insert
    QString received;
    // The callback runs while OpenScriptPad is still on the stack, so it can fill local variables
    // by reference.
    OnNextModal<frmScriptPad>([&](frmScriptPad &pad) {
        received = pad.txtScript->toPlainText();
        pad.txtScript->setPlainText(QStringLiteral("var a = 1;\nalert(a);\n"));
        pad.cmdInsert->click();
    });
    OpenScriptPad();
    EXPECT_EQ(received, QStringLiteral("<p>one</p>"));
    // The script replaces the selected paragraph. The blank line after the closing tag comes from
    // two line ends: the block's own and the one that followed the paragraph.
    EXPECT_EQ(page->Texte->Text().toStdString(),
              QStringLiteral("<script type=\"text/javascript\">\nvar a = 1;\nalert(a);\n"
                             "</script>\n\n<p>two</p>")
                  .toStdString());
    EXPECT_EQ(CodeValue(page->UndoValue), 144);
    EXPECT_TRUE(page->HInitUndo);
    // A single undo has to take out the script and bring back the replaced paragraph together.
    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->Text(), QStringLiteral("<p>one</p>\n<p>two</p>"));

    // Cancel inserts nothing; nothing selected gives the pad an empty text
    page->Texte->setSelStart(0);
    page->Texte->setSelLength(0);
    // Set to something other than empty, so that the empty text expected below can only come from
    // the callback having run.
    received = QStringLiteral("?");
    OnNextModal<frmScriptPad>([&](frmScriptPad &pad) {
        received = pad.txtScript->toPlainText();
        pad.cmdCancel->click();
    });
    OpenScriptPad();
    EXPECT_EQ(received, QString());
    EXPECT_EQ(page->Texte->Text(), QStringLiteral("<p>one</p>\n<p>two</p>"));
}

TEST_F(ToolOpeners, TheScriptPadTakesTheProjectsLineEndsAndAScriptOfAnyLineEnds)
{
    Page(QString(), 0, 0);
    struct Case
    {
        bool project;
        int saveFormat;
        int projectPlatform;
        int expected;
    };
    // With no project open the save format counts (2, not 3); with one open its server platform
    // does (3, not 2). In the last case both are 1.
    for (const Case &c : {Case{false, 2, 3, 2}, Case{true, 2, 3, 3}, Case{true, 1, 1, 1}}) {
        App().project.gProjectOpen = c.project;
        App().project.gProjectServerPlatform = c.projectPlatform;
        App().settings.gSaveFormat = c.saveFormat;
        OnNextModal<frmScriptPad>([](frmScriptPad &pad) { pad.cmdCancel->click(); });
        OpenScriptPad();
        EXPECT_EQ(editor->ScrCtl->TargetPlatform(), c.expected);
    }
    App().project.gProjectOpen = false;
    // a script of any line ends goes in whole, the caret after its closing tag
    frmTavDocument *page = ActiveDocument();
    page->Texte->LoadText(QStringLiteral("x"));
    page->Texte->setSelStart(1);
    // The input mixes CR LF and a lone CR. Each becomes one line feed, and the end after "c" is
    // not doubled before the closing tag.
    ASSERT_TRUE(editor->ScrCtl->InsertScript(QStringLiteral("a\r\nb\rc\r\n")));
    const QString block =
        QStringLiteral("x<script type=\"text/javascript\">\na\nb\nc\n</script>\n");
    EXPECT_EQ(page->Texte->Text().toStdString(), block.toStdString());
    // The expected text includes the leading "x", so its size is also the caret's offset just
    // after the block.
    EXPECT_EQ(page->Texte->SelStart(), block.size());
}

TEST_F(ToolOpeners, ThePickerInsertsTheChosenEntityAtTheCaret)
{
    frmTavDocument *page = Page(QStringLiteral("ab"), 1, 0);
    const struct
    {
        char32_t character;
        const char *entity;
    } cases[] = {{160, "&nbsp;"},  {233, "&eacute;"}, {255, "&yuml;"},  {38, "&amp;"},
                 {8364, "&euro;"}, {945, "&alpha;"},  {9830, "&diams;"}};
    for (const auto &c : cases) {
        page->Texte->LoadText(QStringLiteral("ab"));
        page->Texte->setSelStart(1);
        page->Texte->setSelLength(0);
        OnNextModal<frmHtmlCharacters>([&](frmHtmlCharacters &picker) {
            for (int row = 0; row < picker.lstCharacters->count(); ++row) {
                // Read as a whole code point to compare with the char32_t of the case. An empty
                // row gives 0, which matches none of them.
                const char32_t shown = picker.lstCharacters->item(row)->text().toUcs4().value(0);
                if (shown == c.character)
                    picker.lstCharacters->setCurrentRow(row);
            }
            picker.cmdInsert->click();
        });
        InsertHtmlCharacters();
        const QString entity = QString::fromLatin1(c.entity);
        EXPECT_EQ(page->Texte->Text(), u'a' + entity + u'b') << c.entity;
        // The caret started at 1 and has to end after the entity: for "&nbsp;", six characters
        // long, that is 7.
        EXPECT_EQ(page->Texte->SelStart(), 1 + entity.size()) << c.entity;
        UndoLastChange(*page);
        EXPECT_EQ(page->Texte->Text(), QStringLiteral("ab"));
    }
    // every entity of HTML 4.01, each once
    QSet<QString> names;
    // The set drops repeated names, so a list and a set that both count 252 mean that no entity
    // comes twice.
    for (const HtmlCharacterEntity &e : HtmlCharacterEntities())
        names.insert(e.entity);
    EXPECT_EQ(HtmlCharacterEntities().size(), 252);
    EXPECT_EQ(names.size(), 252);
}

TEST_F(ToolOpeners, WithoutAPageThePadAndThePickerDoNothing)
{
    // The rest means something only with no page open. No OnNextModal callback is given, as
    // neither opener may bring up a window.
    ASSERT_EQ(App().gDocCount, 0);
    OpenScriptPad();
    InsertHtmlCharacters();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(ToolOpeners, TheUserTagsWindowOpensAtStartAndClosesWithTheLastPage)
{
    App().settings.gShowUserTags = true;
    App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
    frmTavDocument *page = Page(QString(), 0, 0);
    editor->CommandLineActionsOfEditor().ShowUserTagsAtStart();
    ASSERT_NE(UserTagsWindow(), nullptr);
    EXPECT_EQ(UserTagsWindow()->parentWidget(), editor);
    // Marked as unchanged so that closing has no edits to ask about.
    page->Changed = false;
    page->close();
    // Lets work that the close left in the event queue run before the window is looked for.
    QApplication::processEvents();
    EXPECT_EQ(UserTagsWindow(), nullptr);

    App().settings.gShowUserTags = false;
    editor->CommandLineActionsOfEditor().ShowUserTagsAtStart();
    EXPECT_EQ(UserTagsWindow(), nullptr);
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// The image map editor and the projects manager come in libraries of their own: their items
// follow their rules while the tool is there, and stay disabled without it.
TEST_F(ToolOpeners, TheToolItemsFollowTheirRuleWhileTheirToolIsThere)
{
    struct Case
    {
        const char *array;
        int index;
        const char16_t *tool;
        bool withoutDocument; // the rule enables it with no document open
    };
    const Case cases[] = {
        {"mnuInsertionItem", 6, ImageMapEditorTool, false},
        {"mnuWizards", 16, ProjectsTool, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
        const QString tool = QString::fromUtf16(c.tool);
        QAction *item = editor->ControlArrays().value(QLatin1String(c.array)).value(c.index);
        ASSERT_NE(item, nullptr);
        int opened = 0;
        // Goes straight to the command and reports whether it ran. Triggering a disabled action
        // does nothing, so only this way shows that the command itself refuses.
        auto run = [&] { return editor->RunCommand(QLatin1String(c.array), c.index); };

        // without the tool: disabled, and a click does nothing, not even a message
        WithdrawProgramTool(tool);
        frmTavDocument *page = Page(QStringLiteral("<p>x</p>"), 0, 0);
        UpdateDocumentCountStates();
        UpdateCommandStates();
        EXPECT_FALSE(item->isEnabled());
        EXPECT_FALSE(run());
        EXPECT_TRUE(utility->messages.isEmpty());

        // with it: enabled, and a click opens it
        ProvideProgramTool(tool, [&opened] { ++opened; });
        UpdateDocumentCountStates();
        UpdateCommandStates();
        EXPECT_TRUE(item->isEnabled());
        // Goes through the menu item this time, so its connection to the command is tested as
        // well.
        item->trigger();
        EXPECT_EQ(opened, 1);

        // a read-only page refuses it without a word
        page->Texte->setLocked(true);
        UpdateCommandStates();
        EXPECT_FALSE(run());
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(utility->beeps, 0);

        // with no document open
        page->Changed = false;
        ASSERT_TRUE(CloseDocument(*page));
        QCoreApplication::processEvents();
        UpdateDocumentCountStates();
        // This is where the two cases part: the image map item needs a document, while the
        // projects item stays enabled without one.
        EXPECT_EQ(item->isEnabled(), c.withoutDocument);
        if (c.withoutDocument) {
            EXPECT_TRUE(run());
            // The count was 1 after the trigger and the locked page added nothing, so this run
            // makes it 2.
            EXPECT_EQ(opened, 2);
        }
        // The provided tool outlives the round unless it is withdrawn, and its callback refers to
        // this round's counter.
        WithdrawProgramTool(tool);
    }
}

} // namespace
} // namespace tav::test
