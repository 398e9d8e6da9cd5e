// The object-model commands in the running main window: its engines, bound to the active page
// and given the settings, insert; its handlers record the command for Undo (and for Repeat,
// whose availability is the dispatcher's).

#include "tests/mainwindow/EditorFixture.h"

#include "commands/script/ModNetscape.h"
#include "commands/script/ModObjectModel.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/NetscapeEngine.h"
#include "platform/ObjectModelEngine.h"
#include "platform/ScriptObjectItems.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>

namespace tav::test {
namespace {

using ObjectModelInTheEditor = EditorWithPageFixture;

// Each case starts from "<p>" with the caret behind it, so the expected text is that tag followed
// by the item, and one undo has to bring back exactly the tag.
TEST_F(ObjectModelInTheEditor, EachCommandIsRecordedUnderItsOwnCodeAndUndoneAtOnce)
{
    struct Case
    {
        void (*command)();
        int code; // what the page keeps for Undo and Repeat
        bool asks;
        const char *inserted;
    };
    const Case cases[] = {
        {&RunHomCommand827, 827, false, "window.alert(\"\");"},
        {&RunHomCommand1029, 1029, true, "window.location.href = \"next.htm\";"},
        {&InsertNetscapeItem1066, 1066, false, "window.close();"},
        {&InsertNetscapeItem1129, 1129, false, "document.layers[\"layerName\"].document.images"},
        {&InsertNetscapeItem1152, 1152, false,
         "document.layers[\"layerName\"].document.forms[0].elements[\"fieldName\"].value"},
        {&InsertNetscapeItem1087, 1087, false, "Event.KEYDOWN"},
        {&InsertNetscapeItem1218, 1218, false,
         "document.layers[\"layerName\"].moveBelow(document.layers[\"otherLayer\"]);"},
        // the second node of a shared procedure is the first one's command
        {&InsertNetscapeItem1098, 1098, false, "window.home();"},
        {&InsertJavaScriptItem457, 457, false, "<style type=\"text/javascript\">\n\n</style>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        page->Texte->LoadText(QStringLiteral("<p>"));
        page->Texte->setSelStart(3);
        // Cleared for each case, otherwise a true left by the command before would hide one that
        // records nothing.
        page->HInitUndo = false;
        if (c.asks) {
            OnNextModal<frmScriptAddress>([](frmScriptAddress &d) {
                d.Address->setText(QStringLiteral("next.htm"));
                d.cmdOk->click();
            });
        }
        c.command();
        EXPECT_EQ(page->Texte->Text(), QStringLiteral("<p>") + QString::fromUtf8(c.inserted));
        // For the asking case this also shows that the command is recorded after its dialog was
        // answered, under the command's own code and not the dialog's.
        EXPECT_EQ(CodeValue(page->UndoValue), c.code);
        EXPECT_TRUE(page->HInitUndo);
        // Runs the page's own undo on what the command recorded, so a record with the right code
        // but the wrong extent or old text fails in the next comparison.
        UndoLastChange(*page);
        EXPECT_EQ(page->Texte->Text(), u"<p>");
    }
}

// Covers both the folder the window gives its engines and the moment a command replaces it.
TEST_F(ObjectModelInTheEditor, TheEnginesStartInThePagesFolderUntilACommandSetsAnother)
{
    const QString pages = App().settings.gHtmlFiles;
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(editor->ObjectModelControl()->DefaultFolder(), pages);
    EXPECT_EQ(editor->NetscapeControl()->DefaultFolder(), pages);
    // Changed after the engines received their folders, so 918 can only pass if it reads the
    // setting when it runs.
    App().settings.gPictureFiles = HomePath(QStringLiteral("pictures/"));
    // The dialog is cancelled and the new folder is still expected: the command sets the folder
    // before it asks, and does not put it back when nothing is inserted.
    OnNextModal<frmScriptAddress>([](frmScriptAddress &d) { d.cmdCancel->click(); });
    RunHomCommand918();
    EXPECT_EQ(editor->ObjectModelControl()->DefaultFolder(), HomePath(QStringLiteral("pictures/")));
    // The two engines began with the same folder, so this shows that the command moved only its
    // own engine's.
    EXPECT_EQ(editor->NetscapeControl()->DefaultFolder(), pages);
}

} // namespace
} // namespace tav::test
