/*
 * Runs SSI and ColdFusion insertions in the whole main window, where the window itself binds the
 * engines to the page and gives them their folders. A test first queues the answer to the dialog
 * and then calls the command, which returns once that answer has closed the dialog. What happened
 * is read from the page's text, its undo fields, the status bar and the label file on disk. The
 * image dialog of the HTML engine is driven as well, so that picked files are referred to in the
 * same way from both dialogs.
 */
#include "commands/script/ModColdFusion.h"
#include "commands/script/ModSsi.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "platform/ColdFusionEngine.h"
#include "platform/HtmlEngine.h"
#include "platform/SsiEngine.h"
#include "platform/frmHtmlAttributes.h"
#include "platform/frmHtmlImage.h"
#include "tests/mainwindow/EditorFixture.h"
#include "tests/support/Fakes.h"
#include "tests/support/ModalDriver.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>

namespace tav::test {
namespace {

// The commands in the running main window: its engines, their settings and the undo record.
class ServerScriptsInTheEditor : public EditorWithPageFixture
{
protected:
    // Has to be called before the command, since it only queues the answer for the next dialog.
    static void Type(const QString &first, const QString &second = {})
    {
        OnNextModal<frmHtmlAttributes>([first, second](frmHtmlAttributes &dialog) {
            dialog.field("value1")->setCurrentText(first);
            // An item with a single value has no second row, so this lookup may give null and is
            // tested; the first row is taken to exist.
            if (QComboBox *row = dialog.field("value2"))
                row->setCurrentText(second);
            dialog.cmdOk->click();
        });
    }
};

TEST_F(ServerScriptsInTheEditor, AnInsertionIsRecordedUnderItsCodeAndUndoes)
{
    // the engines start as the settings say: SSI documents for one, HTML documents for the other
    ASSERT_FALSE(App().settings.gSsiFiles.isEmpty());
    EXPECT_EQ(editor->SsiControl()->DefaultFolder(), App().settings.gSsiFiles);
    EXPECT_EQ(editor->ColdFusionControl()->DefaultFolder(), App().settings.gHtmlFiles);

    page->Texte->LoadText(QStringLiteral("<BODY>\n\n</BODY>"));
    // Position 7 is the start of the empty middle line: "<BODY>" has six characters and the line
    // break is the seventh.
    page->Texte->setSelStart(7);
    Type(QStringLiteral("footer.inc"));
    InsertSsiItem374();
    EXPECT_EQ(page->Texte->Text(), u"<BODY>\n<!--#include virtual=\"footer.inc\" -->\n</BODY>");
    EXPECT_EQ(int(page->UndoValue), 374);
    EXPECT_TRUE(page->HInitUndo);

    Type(QStringLiteral("Form.Age GT 17"));
    InsertColdFusionItem1242();
    EXPECT_EQ(int(page->UndoValue), 1242);
    // The undo takes back the ColdFusion item alone. The SSI directive from before stays in the
    // page, although HInitUndo is false afterwards.
    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->Text(), u"<BODY>\n<!--#include virtual=\"footer.inc\" -->\n</BODY>");
    EXPECT_FALSE(page->HInitUndo);
}

TEST_F(ServerScriptsInTheEditor, APageVariableIsKeptInTheLabelsListOfTheDataFolder)
{
    const QString labels = editor->SsiControl()->LabelsFile();
    ASSERT_TRUE(labels.endsWith(u"Label.Tav")) << labels.toStdString();
    Type(QStringLiteral("visitor"), QStringLiteral("guest"));
    InsertSsiItem383();
    EXPECT_EQ(page->Texte->Text(), u"<!--#set var=\"visitor\" value=\"guest\" -->");
    QFile file(labels);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the variable's name is kept, not its value "guest", and the entry ends with a carriage
    // return and line feed. The file is read as bytes so that the line ending is compared too.
    EXPECT_EQ(file.readAll(), QByteArray("visitor\r\n"));
}

TEST_F(ServerScriptsInTheEditor, APickedFileIsReferredFromTheSavedPageOutsideAProject)
{
    // An open project would supply another base for the reference, so the test stops here if there
    // is one.
    ASSERT_FALSE(App().project.gProjectOpen);
    const QString include = HomePath(QStringLiteral("site/news/footer.inc"));
    const QString picture = HomePath(QStringLiteral("site/news/logo.png"));
    auto pickInclude = [&] {
        // The handler refers to locals of the test. It runs inside the command called just below,
        // while they still exist.
        OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &dialog) {
            dialogs->queueFile(FakeCommonDialogs::Kind::Open, include);
            dialog.findChild<QPushButton *>(QStringLiteral("value1Browse"))->click();
            dialog.cmdOk->click();
        });
        InsertSsiItem374();
    };
    auto pickPicture = [&] {
        OnNextModal<frmHtmlImage>([&](frmHtmlImage &dialog) {
            dialogs->queueFile(FakeCommonDialogs::Kind::Open, picture);
            dialog.cmdBrowse->click();
            dialog.cmdOk->click();
        });
        editor->HtmlEngineControl()->TagImage();
    };

    // untitled: the full path, and the status bar says why
    pickInclude();
    EXPECT_EQ(page->Texte->Text(),
              QStringLiteral("<!--#include virtual=\"") + include + QStringLiteral("\" -->"));
    EXPECT_FALSE(editor->statusBar()->currentMessage().isEmpty())
        << editor->statusBar()->currentMessage().toStdString();

    // once saved (the engines were bound before: they learn the file when they need it)
    page->CompletePath = HomePath(QStringLiteral("site/news/today.shtml"));
    page->FileInto = true;
    page->Texte->LoadText(QString());
    // The note from the untitled insertion is wiped, so the empty status bar checked at the end
    // speaks for the two picks that follow.
    editor->statusBar()->clearMessage();
    pickInclude();
    EXPECT_EQ(page->Texte->Text(), u"<!--#include virtual=\"footer.inc\" -->");
    page->Texte->LoadText(QString());
    pickPicture();
    EXPECT_TRUE(page->Texte->Text().startsWith(u"<img src=\"logo.png\""))
        << page->Texte->Text().toStdString();
    EXPECT_TRUE(editor->statusBar()->currentMessage().isEmpty());
}

} // namespace
} // namespace tav::test
