#include "commands/script/ModJavaScript.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/EngineCatalogue.h"
#include "tests/mainwindow/EditorFixture.h"

namespace tav::test {
namespace {

// The JavaScript commands in the real main window: its engine is bound to the active page and
// its insertion becomes the page's undoable, repeatable change.
using JavaScriptInMainWindow = EditorWithPageFixture;

TEST_F(JavaScriptInMainWindow, IndexOfGoesInAtTheCaretInsideAScriptBlockAndUndoTakesItOut)
{
    const QString block = QStringLiteral("<script type=\"text/javascript\">\n"
                                         "\tvar at = \n"
                                         "</script>");
    page->Texte->LoadText(block);
    const int caret = int(block.indexOf(u"\n</script>"));
    page->Texte->setSelStart(caret);
    page->Changed = false;

    // indexOf, the String method that the Tags tree runs as code 596
    const EngineItem *item = editor->JsCtl->Catalogue().findOperation(QStringLiteral("JavaScriptItem596"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->english, u"indexOf");
    EXPECT_EQ(item->group, u"js.string");
    InsertJavaScriptItem596();
    const QString inserted = QStringLiteral("<script type=\"text/javascript\">\n"
                                            "\tvar at = text.indexOf(searchValue, fromIndex)\n"
                                            "</script>");
    EXPECT_EQ(page->Texte->Text(), inserted);
    EXPECT_EQ(CodeValue(page->UndoValue), 596);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_EQ(page->focusWidget(), page->Texte);

    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->Text(), block);
    EXPECT_EQ(page->Texte->SelStart(), caret);

    // what Repeat runs for the code: the same procedure once more
    InsertJavaScriptItem596();
    InsertJavaScriptItem596();
    EXPECT_EQ(page->Texte->Text(),
              QStringLiteral("<script type=\"text/javascript\">\n\tvar at = text.indexOf(searchValue, "
                             "fromIndex)text.indexOf(searchValue, fromIndex)\n</script>"));
    EXPECT_EQ(CodeValue(page->UndoValue), 596);
}

TEST_F(JavaScriptInMainWindow, AGroupedCommandRecordsTheCodeOfItsIndex)
{
    page->Texte->LoadText(QString());
    InsertJavaScriptItemGroup400(2);
    EXPECT_EQ(CodeValue(page->UndoValue), 424);
    EXPECT_TRUE(page->Texte->Text().startsWith(u"<script language=\"JavaScript1.1\">"));
    InsertJavaScriptItemGroup401(4);
    EXPECT_EQ(CodeValue(page->UndoValue), 523);
}

} // namespace
} // namespace tav::test
