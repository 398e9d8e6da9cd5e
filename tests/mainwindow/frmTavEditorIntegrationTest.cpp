/*
 * Runs the main window together with its document windows and checks what a user would see: the
 * text, the active page, the rows of the open-documents list and the messages. Pages come from
 * NewDocument, from files or from the command line, and show up in App().gDocCount, in the list
 * and as the active form. Questions go to the fake utility library, so an answer is queued before
 * a call that asks, and a modal dialog needs its handler set beforehand. An empty page may be
 * taken over by an opened file, so tests that want a second window first put text in the page.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "platform/WizardDialogs.h"
#include "tests/support/ModalDriver.h"

#include <QPushButton>

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "documents/DocumentCommands.h"
#include "documents/EditCommands.h"
#include "documents/RepeatableCodes.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/RepeatDispatcher.h"
#include "mainwindow/ToolEntryPoints.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QAction>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QUrl>

namespace tav::test {
namespace {

// The main window together with the documents: what a user does from the running program.
class EditorWithDocuments : public EditorFixture
{
protected:
    // The base SetUp runs first because LoadWithNoPage works on the fixture it prepares.
    void SetUp() override
    {
        EditorFixture::SetUp();
        // No page at start: each test opens what it needs.
        LoadWithNoPage();
    }
    // Null when no window is active or when the active one is not a document page.
    frmTavDocument *Active() const { return qobject_cast<frmTavDocument *>(editor->ActiveForm()); }
    // Hands the list straight to the parser together with the editor's own actions, so the stored
    // program arguments play no part.
    void RunCommandLine(const QStringList &arguments)
    {
        GetCmdLine(arguments, editor->CommandLineActionsOfEditor());
    }
    // Texts of the messages recorded since the last clear, in the order they came.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto &message : utility->messages)
            texts << message.text;
        return texts;
    }
};

TEST_F(EditorWithDocuments, RepeatRunsThePasteAgainAndIsNeverOfferedForACommandItCannotRun)
{
    frmTavDocument *page = NewDocument();
    ASSERT_NE(page, nullptr);
    clipboard->SetText(QStringLiteral("<b>"));
    PasteFromClipboard(*page);
    ASSERT_EQ(page->Texte->Text(), QStringLiteral("<b>"));
    // A paste marks the page as having something to repeat, and menu item 1 is then enabled.
    // Triggering it pastes the clipboard text once more, so <b> becomes <b><b>.
    ASSERT_TRUE(page->HInitRedo);
    EXPECT_TRUE(editor->mnuEditionItem[1]->isEnabled());
    editor->mnuEditionItem[1]->trigger();
    EXPECT_EQ(page->Texte->Text(), QStringLiteral("<b><b>"));

    // Codes whose command is not in the program, and the ones that are never repeated.
    for (const CommandCode code : {CommandCode::Delete, CommandCode::TypedKey, CommandCode::Cut,
                                   CommandCode::DateStamp, CodeFromValue(35), CodeFromValue(448),
                                   CodeFromValue(5000)}) {
        EXPECT_FALSE(CanRepeatCode(code)) << CodeValue(code);
    }
    EXPECT_TRUE(CanRepeatCode(CommandCode::Paste));
    // The counterpart to the refused codes: a code given as a bare number is not refused for that
    // reason alone.
    EXPECT_TRUE(CanRepeatCode(CodeFromValue(24)));
}

TEST_F(EditorWithDocuments, DroppingAPageAndAPictureOpensOnlyThePage)
{
    const QString page = WriteFile(QStringLiteral("site/index.htm"), "<html></html>\r\n");
    // The picture exists on disk, so it is passed over for what it is and not because it is
    // missing.
    const QString picture = WriteFile(QStringLiteral("site/logo.png"), "\x89PNG");
    editor->OpenDroppedFiles({QUrl::fromLocalFile(page), QUrl::fromLocalFile(picture)});
    ASSERT_EQ(App().gDocCount, 1);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->CompletePath, page);
    // The file ends its line with CR LF, while the editor's text holds LF alone.
    EXPECT_EQ(Active()->Texte->Text(), QStringLiteral("<html></html>\n"));
    // Dropping it again opens nothing more.
    editor->OpenDroppedFiles({QUrl::fromLocalFile(page)});
    EXPECT_EQ(App().gDocCount, 1);
}

TEST_F(EditorWithDocuments, TheOpenDocumentsListFollowsNewOpenedAndClosedPages)
{
    frmTavDocument *draft = NewDocument();
    ASSERT_NE(draft, nullptr);
    // A page with text of its own keeps it: the file opens in a window of its own.
    draft->Texte->setText(QStringLiteral("draft"));
    const QString path = WriteFile(QStringLiteral("a.htm"), "<p>\r\n");
    OpenDocumentFile(path);
    ASSERT_EQ(editor->ListOpenDoc->topLevelItemCount(), 2);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(0)->text(1), QStringLiteral("WebPage1"));
    QTreeWidgetItem *opened = editor->ListOpenDoc->topLevelItem(1);
    EXPECT_EQ(opened->text(1), path);
    EXPECT_FALSE(opened->icon(0).isNull());

    // A click on a row brings its page to the front.
    QTreeWidgetItem *first = editor->ListOpenDoc->topLevelItem(0);
    // The signal is emitted by hand, so this checks the reaction to a click without depending on
    // mouse positions.
    emit editor->ListOpenDoc->itemClicked(first, 0);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->CompletePath, QStringLiteral("WebPage1"));

    // The draft holds unsaved text, so closing it asks. No lets CloseDocument go on without
    // saving, and the file's row then moves up from index 1 to 0.
    utility->queueAnswer(vbNo);   // the draft is not saved
    ASSERT_TRUE(CloseDocument(*Active()));
    ASSERT_EQ(editor->ListOpenDoc->topLevelItemCount(), 1);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(0)->text(1), path);
}

TEST_F(EditorWithDocuments, ClosingAPageBringsBackTheOneUsedBeforeIt)
{
    // The text makes the pages unsaved, so closing one asks the question answered below. They are
    // named in order of creation, WebPage1 to WebPage3.
    for (int i = 0; i < 3; ++i) {
        frmTavDocument *page = NewDocument();
        ASSERT_NE(page, nullptr);
        page->Texte->setText(QStringLiteral("page"));
    }
    ASSERT_EQ(Active()->CompletePath, QStringLiteral("WebPage3"));
    utility->queueAnswer(vbNo);
    ASSERT_TRUE(CloseDocument(*Active()));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->CompletePath, QStringLiteral("WebPage2"));
}

TEST_F(EditorWithDocuments, TheCommandLineOpensTheNamedPage)
{
    const QString path = WriteFile(QStringLiteral("page.htm"), "<title>x</title>\n");
    // Takes the path through the stored program arguments, where RunCommandLine would pass its
    // list directly.
    SetProgramArguments({path});
    GetCmdLine(ProgramArguments(), editor->CommandLineActionsOfEditor());
    ASSERT_EQ(App().gDocCount, 1);
    EXPECT_EQ(Active()->CompletePath, path);
    EXPECT_EQ(Active()->Texte->Text(), QStringLiteral("<title>x</title>\n"));
}

TEST_F(EditorWithDocuments, DocumentWindowsOpenMaximised)
{
    // maximised, and filling the documents area
    auto maximised = [this](frmTavDocument *page) {
        // The page sits inside a QMdiSubWindow, whose geometry is relative to the area's viewport.
        // Filling the area therefore means an exact match with the viewport's rect, which the
        // maximised flag alone would not prove.
        auto *sub = page ? qobject_cast<QMdiSubWindow *>(page->parentWidget()) : nullptr;
        return sub && sub->isMaximized() && sub->geometry() == editor->mdiArea->viewport()->rect();
    };
    frmTavDocument *first = NewDocument();
    EXPECT_TRUE(maximised(first)) << "the first window of the run";
    frmTavDocument *second = NewDocument();
    EXPECT_TRUE(maximised(second));
    EXPECT_EQ(editor->ActiveForm(), second);

    // with the area back to normal windows, a new one still opens maximised
    for (QMdiSubWindow *sub : editor->mdiArea->subWindowList())
        sub->showNormal();
    // With only normal windows around, the new one cannot inherit a maximised state from the
    // window before it.
    frmTavDocument *third = NewDocument();
    EXPECT_TRUE(maximised(third));

    // The three pages are still empty, so no answer is queued for this close.
    CloseAllDocuments();
    ASSERT_EQ(App().gDocCount, 0);
    frmTavDocument *again = NewDocument();
    EXPECT_TRUE(maximised(again)) << "after every window was closed";
    const QString path = WriteFile(QStringLiteral("opened.htm"), "<p>\r\n");
    // The text keeps the file from taking over this page, hence the count of 2 below.
    again->Texte->setText(QStringLiteral("kept"));
    OpenDocumentFile(path);
    ASSERT_EQ(App().gDocCount, 2);
    EXPECT_TRUE(maximised(AsDocument(editor->ActiveForm()))) << "a file opened in a new window";
}

TEST_F(EditorWithDocuments, ClicksInTheOpenDocumentsListComeBackToTheActivePage)
{
    frmTavDocument *first = NewDocument();
    frmTavDocument *second = NewDocument();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(editor->ActiveForm(), second);
    QTreeWidget *list = editor->ListOpenDoc;
    QTreeWidgetItem *firstRow = list->topLevelItem(0);
    QTreeWidgetItem *secondRow = list->topLevelItem(1);
    QWidget *viewport = list->viewport();
    // A point two pixels above the bottom edge; the check that follows stops the test if a row
    // reaches that far down.
    const QPoint empty(viewport->width() / 2, viewport->height() - 2);
    ASSERT_EQ(list->itemAt(empty), nullptr) << "the list must have room below its rows";
    const QPoint onFirst = list->visualItemRect(firstRow).center();

    enum class Gesture { Click, DoubleClick };
    const struct
    {
        Gesture gesture;
        QPoint at;
        const char *what;
    } cases[] = {
        {Gesture::Click, empty, "a click below the rows"},
        {Gesture::DoubleClick, empty, "a double-click below the rows"},
        {Gesture::DoubleClick, onFirst, "a double-click on another page's row"},
    };
    for (const auto &c : cases) {
        // the selection and the focus wander off the active page
        list->setCurrentItem(firstRow);
        // The focus starts on the list, so the check on Texte holds only if the click sends it
        // back to the page.
        list->setFocus();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, c.at);
        if (c.gesture == Gesture::DoubleClick) {
            // the second press of a double-click comes as the double-click itself
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, c.at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, c.at);
        }
        // on a row, the first click has brought that row's page to the front
        QWidget *active = editor->ActiveForm();
        ASSERT_NE(active, nullptr) << c.what;
        // The expected row follows the page now in front: the second after a click below the rows,
        // the first after the double-click on its row, whose opening click switched pages.
        EXPECT_EQ(list->currentItem(), active == second ? secondRow : firstRow) << c.what;
        // focusWidget gives the focus child of the editor window, which is known even when that
        // window is not the active one on the desktop.
        EXPECT_EQ(editor->focusWidget(), AsDocument(active)->Texte) << c.what;
        // Puts the second page back in front, so the next case starts from the same place.
        ActivateDocument(*second);
    }

    // passing over the list gives the default pointer back
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The move is sent straight to the viewport, and sendEvent returns only after it has been
    // handled, so the cursor can be checked at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(empty), viewport->mapToGlobal(QPointF(empty)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Empties what is left of the override cursors if the check above failed; they belong to the
    // whole application and would reach later tests.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TEST_F(EditorWithDocuments, SwitchesAndVerbsReachTheirOwnTools)
{
    utility->messages.clear();
    bool wizardShown = false;
    // Set before the command line runs: the dialog is modal, so the call below cannot return until
    // the handler has closed it.
    OnNextModal<frmWizHomePage>([&](frmWizHomePage &d) {
        wizardShown = true;
        d.cmdCancel->click();
    });
    RunCommandLine({QStringLiteral("/hpwiz")});
    EXPECT_TRUE(wizardShown);
    EXPECT_TRUE(Messages().isEmpty());

    utility->messages.clear();
    // The section is present but holds no entry, so /refresh ends in a message about the missing
    // name.
    const QString definition = WriteFile(QStringLiteral("table.tdc"), "[Database]\n");
    RunCommandLine({definition, QStringLiteral("/refresh")});
    // a definition that names no database says so
    EXPECT_EQ(Messages(), QStringList{Texts().Text(u"DbDefinitionNoNameText")});
    // the table-page opener consumed what the command line left for it
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    EXPECT_TRUE(App().commandLine.gDefinitionFile.isEmpty());
}

TEST_F(EditorWithDocuments, AMissingFileIsReportedByItsNameWhateverItsPath)
{
    // A bare name is resolved against the current directory, so both forms must be reported by
    // their full, cleaned path.
    for (const QString &name :
         {HomePath(QStringLiteral("missing.htm")), QStringLiteral("missing.htm")}) {
        utility->messages.clear();
        RunCommandLine({name});
        ASSERT_EQ(utility->messages.size(), 1) << name.toStdString();
        const QString path = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
        EXPECT_TRUE(utility->messages[0].text.startsWith(path)) << name.toStdString();
        ASSERT_NE(Active(), nullptr);
        // Even with the file missing, a page is open, and it is empty.
        EXPECT_TRUE(Active()->Texte->Text().isEmpty());
    }
}

TEST_F(EditorWithDocuments, NothingButQuotesNamesNoFile)
{
    // A lone quote and an empty pair both leave nothing once the quotes are taken off, so no
    // report of a missing file may appear.
    for (const QString &quotes : {QStringLiteral("\""), QStringLiteral("\"\"")}) {
        RunCommandLine({quotes});
        EXPECT_TRUE(utility->messages.isEmpty()) << quotes.toStdString();
        EXPECT_EQ(App().gDocCount, 0) << quotes.toStdString(); // the start action, no page asked
    }
}

TEST_F(EditorWithDocuments, ADroppedFileWhoseNameHoldsANulOpensNothing)
{
    // the URL carries the NUL encoded; no file can have such a name
    const QString page = WriteFile(QStringLiteral("page.htm"), "x");
    // The page itself exists, so cutting the second or third name at its NUL would give a real
    // path and open it. The expected list holds that path once, from the last URL alone.
    const QList<QUrl> urls{QUrl(QStringLiteral("file:///tmp/x%00%00.d")),
                           QUrl::fromLocalFile(page + QChar(0) + QStringLiteral(".htm")),
                           QUrl(QStringLiteral("file://") + page + QStringLiteral("%00.htm")),
                           QUrl::fromLocalFile(page)};
    EXPECT_EQ(editor->DroppedFilesToOpen(urls), QStringList{page});
}

} // namespace
} // namespace tav::test
