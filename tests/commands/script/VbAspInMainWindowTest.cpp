/*
 * Runs VBScript and ASP insertions through the real main window and checks what reaches the active
 * page and its undo record. Each test loads text or queues a dialog answer, calls the command as a
 * free function, then reads the page's text and UndoValue, or an engine's default folder. The
 * answer must be queued before the command, which does not return while the dialog is open.
 */
#include "commands/script/ModAsp.h"
#include "commands/script/ModVbScript.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/mainwindow/EditorFixture.h"
#include "tests/support/ModalDriver.h"

#include <QPushButton>

namespace tav::test {
namespace {

// The VBScript and ASP commands in the real main window: its engines are bound to the active
// page, start in the HTML folder, and their insertions become the page's undoable change.
using VbAspInMainWindow = EditorWithPageFixture;

TEST_F(VbAspInMainWindow, ResponseWriteGoesInAroundTheSelectionAndUndoTakesItOut)
{
    const QString text = QStringLiteral("<P>Hello \"world\"</P>");
    page->Texte->LoadText(text);
    // Index 9 is the opening quote and 7 characters take in both quotes, so the selected string
    // becomes the argument of Response.Write as it stands.
    page->Texte->setSelStart(9);
    page->Texte->setSelLength(7);
    InsertAspItem1299();
    EXPECT_EQ(page->Texte->Text(), u"<P>Hello <% Response.Write(\"world\") %></P>");
    EXPECT_EQ(int(page->UndoValue), 1299);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_EQ(page->focusWidget(), page->Texte);
    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->Text(), text);
}

TEST_F(VbAspInMainWindow, AGroupRecordsTheCodeOfItsSuffixAndAWrongSuffixRecordsNothing)
{
    page->Texte->LoadText(QStringLiteral("name"));
    page->Texte->setSelStart(0);
    page->Texte->setSelLength(4);
    InsertVbScriptItemGroup753(QStringLiteral("B"));
    EXPECT_EQ(page->Texte->Text(), u"RightB(name, 2)");
    EXPECT_EQ(int(page->UndoValue), 754);
    // The case of a suffix counts: a small l picks nothing, so the text and code 754 stay, while R
    // below picks the third code of the group, 777 + 2 = 779.
    InsertVbScriptItemGroup777(QStringLiteral("l"));
    EXPECT_EQ(page->Texte->Text(), u"RightB(name, 2)");
    EXPECT_EQ(int(page->UndoValue), 754);
    InsertVbScriptItemGroup777(QStringLiteral("R"));
    EXPECT_EQ(int(page->UndoValue), 779);
}

TEST_F(VbAspInMainWindow, TheEnginesStartInTheHtmlFolderUntilACommandWritesAnother)
{
    const GeneralSettings &settings = App().settings;
    ASSERT_FALSE(settings.gHtmlFiles.isEmpty());
    EXPECT_EQ(editor->VbsCtl->DefaultFolder(), settings.gHtmlFiles);
    EXPECT_EQ(editor->AspCtl->DefaultFolder(), settings.gHtmlFiles);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdCancel->click(); });
    InsertVbScriptItem736();
    EXPECT_EQ(editor->VbsCtl->DefaultFolder(), settings.gPictureFiles);
    InsertVbScriptItem640();
    EXPECT_EQ(editor->VbsCtl->DefaultFolder(), settings.gPictureFiles);
    EXPECT_EQ(editor->AspCtl->DefaultFolder(), settings.gHtmlFiles);
}

} // namespace
} // namespace tav::test
