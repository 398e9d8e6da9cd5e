/*
 * Exercises the commands that create, open, save and close documents, with fake dialogs and
 * message boxes whose answers are queued before the call that asks for them. Each test then
 * compares what the commands must keep in step: the window and its path, its row in the list of
 * open documents, the recent files, the Changed flag and the bytes on disk. Much of it concerns
 * refusals, since a cancelled dialog, a failed write or a file changed by another program must
 * leave the user's work in its window. Closed windows go away by deferred deletion, so the tests
 * deliver those events before they count windows.
 */
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/documents/FilesFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace tav::test {
namespace {

class DocumentCommands : public FilesFixture
{
protected:
    QString Page(const QString &name, const QByteArray &bytes = "<p>page</p>\r\n")
    {
        return WriteFile(QStringLiteral("pages/") + name, bytes);
    }
    void QueueSave(const QString &path) { dialogs->queueFile(FakeCommonDialogs::Kind::Save, path); }
    // Writes past the program's own save functions, as another program would. It returns void
    // because ASSERT_TRUE needs that, and a failure in it ends this helper but not the calling
    // test.
    static void WriteBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(DocumentCommands, NewDocumentAddsAnUntitledActiveWindowWithItsRow)
{
    frmTavDocument &first = NewDoc();
    EXPECT_EQ(App().gDocCount, 1);
    EXPECT_EQ(Active(), &first);
    EXPECT_EQ(first.CompletePath, QStringLiteral("WebPage1"));
    EXPECT_TRUE(IsUntitled(first));
    EXPECT_EQ(editor->clipboardStarts, 1);
    frmTavDocument &second = NewDoc();
    EXPECT_EQ(Active(), &second);
    // Still 1 after the second document: the clipboard watch starts with the first document and is
    // not started again for later ones.
    EXPECT_EQ(editor->clipboardStarts, 1);
    EXPECT_EQ(editor->RowPaths(),
              (QStringList{QStringLiteral("WebPage1"), QStringLiteral("WebPage2")}));
    EXPECT_TRUE(IsDocumentWindow(&first));
    EXPECT_FALSE(IsDocumentWindow(&editor->frame));

    // The count is set by hand while two windows exist, so the refusal rests on gDocCount and not
    // on counting the windows.
    App().gDocCount = MaxDocumentCount;
    EXPECT_EQ(NewDocument(), nullptr);
    EXPECT_EQ(WindowCount(), 2);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DocumentLimitWarning"));
}

TEST_F(DocumentCommands, PrepareEmptyDocumentReusesAnEmptyWindowBeforeMakingOne)
{
    ASSERT_TRUE(PrepareEmptyDocument()); // none open: a new one
    frmTavDocument *empty = Active();
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(PrepareEmptyDocument()); // the active one is empty
    EXPECT_EQ(WindowCount(), 1);
    frmTavDocument &changed = NewDoc(QStringLiteral("text"));
    ASSERT_TRUE(PrepareEmptyDocument()); // the older empty window comes forward
    EXPECT_EQ(Active(), empty);
    EXPECT_EQ(WindowCount(), 2);
    // Now neither window is empty, so reuse is impossible and a third has to be made.
    empty->Texte->setText(QStringLiteral("now full"));
    ASSERT_TRUE(PrepareEmptyDocument());
    EXPECT_EQ(WindowCount(), 3);
    EXPECT_NE(Active(), &changed);

    App().gDocCount = MaxDocumentCount; // full, and the active one is not empty
    Active()->Texte->setText(QStringLiteral("x"));
    EXPECT_FALSE(PrepareEmptyDocument());
    EXPECT_EQ(utility->messages.size(), 1);
}

TEST_F(DocumentCommands, OpenLoadsIntoTheEmptyWindowAndFinishesTheRoad)
{
    const QString path = Page(QStringLiteral("index.htm"));
    frmTavDocument &untitled = NewDoc();
    OpenDocumentFile(path);
    EXPECT_EQ(WindowCount(), 1); // the empty untitled window was used
    EXPECT_EQ(untitled.CompletePath, path);
    EXPECT_EQ(untitled.windowTitle(), QStringLiteral("index.htm"));
    EXPECT_EQ(editor->RowPaths(), QStringList{path});
    // The row shows the name without its extension, while the window title keeps it.
    EXPECT_EQ(editor->ListOpenDoc.topLevelItem(0)->text(0), QStringLiteral("index"));
    EXPECT_FALSE(editor->RowGhosted(path));
    EXPECT_EQ(editor->recent[1]->data().toString(), path);
    EXPECT_EQ(Files().gFileError, 0);
    EXPECT_FALSE(untitled.Texte->Locked());

    // already open: nothing visible happens
    untitled.Texte->setText(QStringLiteral("edited"));
    // The edit serves as a probe: reading the file again would put the page's own text back.
    OpenDocumentFile(path);
    EXPECT_EQ(untitled.Texte->Text(), QStringLiteral("edited"));
    EXPECT_TRUE(utility->messages.isEmpty());

    // missing: said, with the name
    OpenDocumentFile(HomePath(QStringLiteral("nowhere.htm")));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, HomePath(QStringLiteral("nowhere.htm")) +
                                             QStringLiteral(".\n") +
                                             Texts().Text(u"FileNotFoundText"));
}

TEST_F(DocumentCommands, OpenAsksWithTheReadOnlyBoxAndLocksWhenTicked)
{
    App().settings.gHtmlFiles = HomePath(QStringLiteral("pages/"));
    const QString path = Page(QStringLiteral("ro.htm"));
    // Plays the user: picks the file and ticks the read-only box by adding the flag to the
    // dialog's own Flags, from which the open command learns the choice.
    dialogs->queue(FakeCommonDialogs::Kind::Open, [path](CommonDialog &d) {
        d.FileName = path;
        d.Flags |= cdl::OFNReadOnly;
        return true;
    });
    // A name made of blanks counts as no name, so the dialog is shown.
    OpenDocumentFile(QStringLiteral("  "));
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_FALSE(dialogs->requests[0].dialog.Flags & cdl::OFNHideReadOnly);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gHtmlFiles);
    frmTavDocument *doc = Active();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CompletePath, path);
    EXPECT_TRUE(doc->Texte->Locked());
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("ro.htm ") + Texts().Text(u"ReadOnlyMark"));
    EXPECT_FALSE(editor->edition[5]->isEnabled());
    // The flag must be down again after the open, and after the cancelled one below, or a later
    // open without a dialog could take over this choice.
    EXPECT_FALSE(Files().gAskedReadOnly);

    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    OpenDocumentFile();
    EXPECT_FALSE(Files().gAskedReadOnly);
}

TEST_F(DocumentCommands, PathsCompareExactlyAfterBeingMadeAbsolute)
{
    const QString lower = Page(QStringLiteral("page.htm"));
    // The names differ in case alone, so the test relies on a file system that keeps them as two
    // files.
    const QString upper = Page(QStringLiteral("Page.htm"), "<p>other</p>");
    OpenDocumentFile(lower);
    EXPECT_TRUE(IsDocumentOpen(lower));
    EXPECT_FALSE(IsDocumentOpen(upper));
    OpenDocumentFile(upper); // another file, another window
    EXPECT_EQ(WindowCount(), 2);
    const QString relative = QDir::current().relativeFilePath(lower);
    EXPECT_TRUE(IsDocumentOpen(relative));
    // With a count of zero the answer is no, even though both windows still exist.
    App().gDocCount = 0;
    EXPECT_FALSE(IsDocumentOpen(lower));
}

TEST_F(DocumentCommands, SaveGoesThroughSaveAsForAnUntitledDocument)
{
    App().settings.gHtmlFiles = HomePath(QStringLiteral("pages/"));
    QDir().mkpath(App().settings.gHtmlFiles);
    frmTavDocument &doc = NewDoc(QStringLiteral("<p>new</p>"));
    const QString path = HomePath(QStringLiteral("pages/new.htm"));
    QueueSave(path);
    ASSERT_TRUE(SaveDocument(doc));
    ASSERT_EQ(dialogs->requests.size(), 1);
    // The untitled name is offered as the file name, and the folder comes from the settings.
    EXPECT_EQ(dialogs->requests[0].dialog.FileName, QStringLiteral("WebPage1"));
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gHtmlFiles);
    EXPECT_TRUE(dialogs->requests[0].dialog.Flags & cdl::OFNOverwritePrompt);
    EXPECT_EQ(ReadBytes(path), QByteArray("<p>new</p>"));
    EXPECT_EQ(doc.CompletePath, path);
    EXPECT_EQ(editor->RowPaths(), QStringList{path});
    EXPECT_EQ(editor->recent[1]->data().toString(), path);

    doc.Texte->setText(QStringLiteral("<p>again</p>"));
    // A row is ghosted while its document has unsaved changes. The save below must clear that
    // along with writing the file.
    ASSERT_TRUE(editor->RowGhosted(path));
    ASSERT_TRUE(SaveDocument(doc)); // titled: no dialog
    EXPECT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(ReadBytes(path), QByteArray("<p>again</p>"));
    EXPECT_FALSE(editor->RowGhosted(path));

    doc.Texte->setText(QStringLiteral("x"));
    // SaveDocumentAs asks even though the document already has a path. Cancelling returns false
    // and leaves the change marked as unsaved.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    EXPECT_FALSE(SaveDocumentAs(doc));
    EXPECT_TRUE(doc.Changed);
}

TEST_F(DocumentCommands, SaveAsRefusesAnotherWindowsFileAndReKeysTheRow)
{
    const QString a = Page(QStringLiteral("a.htm"));
    const QString b = Page(QStringLiteral("b.htm"));
    OpenDocumentFile(a);
    frmTavDocument *docA = Active();
    OpenDocumentFile(b);
    frmTavDocument *docB = Active();
    ASSERT_NE(docA, docB);

    QueueSave(a); // held by the other window
    EXPECT_FALSE(SaveDocumentAs(*docB));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), int(vbCritical));
    EXPECT_EQ(docB->CompletePath, b);

    QueueSave(b); // its own path is allowed
    EXPECT_TRUE(SaveDocumentAs(*docB));

    // Paths are compared exactly, so B.htm is a new path for this window and not its old one. The
    // row is given the new key and keeps its place after a.htm, and b.htm no longer counts as
    // open.
    const QString renamed = HomePath(QStringLiteral("pages/B.htm")); // differs only in case
    QueueSave(renamed);
    ASSERT_TRUE(SaveDocumentAs(*docB));
    EXPECT_EQ(docB->CompletePath, renamed);
    EXPECT_EQ(editor->RowPaths(), (QStringList{a, renamed}));
    EXPECT_EQ(docB->windowTitle(), QStringLiteral("B.htm"));
    EXPECT_EQ(editor->ListOpenDoc.topLevelItem(1)->text(0), QStringLiteral("B"));
    EXPECT_TRUE(IsDocumentOpen(b) == false && IsDocumentOpen(renamed));
}

TEST_F(DocumentCommands, SaveAllSavesChangedDocumentsNewestFirst)
{
    const QString a = Page(QStringLiteral("a.htm"));
    OpenDocumentFile(a);
    Active()->Texte->setText(QStringLiteral("changed a"));
    frmTavDocument &untitled = NewDoc(QStringLiteral("untitled"));
    NewDoc(QStringLiteral("second untitled"));
    Active()->Changed = false; // an unchanged one is skipped
    const QString saved = HomePath(QStringLiteral("u.htm"));
    // One answer is enough: a.htm has a path and saves without a dialog, and the newest document
    // is unchanged, which leaves one untitled document to ask about.
    QueueSave(saved);
    SaveAllDocuments();
    EXPECT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(untitled.CompletePath, saved);
    EXPECT_EQ(ReadBytes(a), QByteArray("changed a"));
    EXPECT_EQ(ReadBytes(saved), QByteArray("untitled"));
}

TEST_F(DocumentCommands, CloseAsksOnlyForChangesAndKeepsTheWindowWhenTheSaveFails)
{
    frmTavDocument &clean = NewDoc();
    EXPECT_TRUE(CloseDocument(clean)); // nothing to ask
    // The closed window is deleted later, through a posted event. No event loop runs in the test,
    // so the event is delivered by hand before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(utility->messages.isEmpty());

    frmTavDocument &doc = NewDoc(QStringLiteral("work"));
    utility->queueAnswer(vbCancel);
    EXPECT_FALSE(CloseDocument(doc));
    EXPECT_EQ(WindowCount(), 1);
    // The third button is Cancel, so pressing Enter without reading keeps the window open.
    EXPECT_EQ(utility->messages[0].style, vbYesNoCancel | vbQuestion | vbDefaultButton3);

    utility->queueAnswer(vbYes); // Save As cancelled: the work stays
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    EXPECT_FALSE(CloseDocument(doc));
    EXPECT_EQ(WindowCount(), 1);
    EXPECT_TRUE(doc.Changed);

    utility->queueAnswer(vbYes); // the write fails: the work stays
    // The path puts x.htm below a regular file as if that were a folder, so the file cannot be
    // created and the write must fail.
    QueueSave(WriteFile(QStringLiteral("file"), "f") + QStringLiteral("/x.htm"));
    EXPECT_FALSE(CloseDocument(doc));
    EXPECT_EQ(WindowCount(), 1);

    utility->queueAnswer(vbNo);
    EXPECT_TRUE(CloseDocument(doc));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(App().gDocCount, 0);
}

// Save onto the document's own file asks first when another program wrote that file since the
// program read or saved it; Cancel is a refused save.
TEST_F(DocumentCommands, SaveAsksBeforeOverwritingAFileChangedOnDiskTable)
{
    struct Case
    {
        const char *what;
        std::function<void(const QString &)> meanwhile; // what another program does
        bool asks;
    };
    // The file is opened first because setFileTime works on an open file.
    const auto setTime = [](const QString &path, qint64 seconds) {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime);
    };
    const Case cases[] = {
        {"nothing", [](const QString &) {}, false},
        {"a longer text", [](const QString &p) { WriteBytes(p, "<p>theirs, longer</p>"); }, true},
        {"the same size at another time",
         [&](const QString &p) {
             // PAGE is as long as page, so the file stays at 13 bytes. The time is then set far in
             // the past, because a quick rewrite might otherwise carry nearly the same time as the
             // load.
             WriteBytes(p, "<p>PAGE</p>\r\n");
             setTime(p, 1'000'000);
         },
         true},
        {"deleted", [](const QString &p) { QFile::remove(p); }, false},
    };
    for (const Case &c : cases) {
        const QString path = Page(QStringLiteral("page.htm"));
        frmTavDocument &doc = NewDoc();
        // Loading gives the later save a known state of the file to compare with, so the outside
        // change has to come after it.
        ASSERT_TRUE(LoadFileIntoDocument(path, doc));
        doc.Texte->setText(QStringLiteral("mine"));
        c.meanwhile(path);
        // Kept to prove that a cancelled save leaves the other program's bytes alone. The deleted
        // case has no file to read, and no question either, as nothing would be overwritten.
        const QByteArray theirs = QFile::exists(path) ? ReadBytes(path) : QByteArray();
        utility->messages.clear();
        if (c.asks) {
            utility->queueAnswer(vbCancel);
            EXPECT_FALSE(SaveDocument(doc)) << c.what;
            // Cancel is reported like a failed write, through the error flag as well as the return
            // value, so callers such as CloseDocument need no separate case for it.
            EXPECT_EQ(Files().gFileError, 1) << c.what;
            EXPECT_TRUE(doc.Changed) << c.what;
            EXPECT_EQ(ReadBytes(path), theirs) << c.what;
            ASSERT_EQ(utility->messages.size(), 1) << c.what;
            const FakeUtilityLibrary::Message &question = utility->messages[0];
            EXPECT_EQ(question.text,
                      path + QStringLiteral(".\n") + Texts().Text(u"FileChangedOnDiskQuestion"));
            EXPECT_EQ(question.style, vbOKCancel | vbQuestion | vbDefaultButton2);
            // the closing question's Yes keeps the window, as for a failed save
            utility->queueAnswer(vbYes);
            // Answers are used in the order they were queued: Yes goes to the closing question and
            // this Cancel to the overwrite question that follows from it.
            utility->queueAnswer(vbCancel);
            EXPECT_FALSE(CloseDocument(doc)) << c.what;
            EXPECT_EQ(ReadBytes(path), theirs) << c.what;
            // Queued for the save below, which all the cases share. Clearing the messages makes
            // the count there 1 for a case that asks and 0 for the others.
            utility->queueAnswer(vbOK);
            utility->messages.clear();
        }
        EXPECT_TRUE(SaveDocument(doc)) << c.what;
        EXPECT_EQ(ReadBytes(path), QByteArray("mine")) << c.what;
        EXPECT_FALSE(doc.Changed) << c.what;
        EXPECT_EQ(utility->messages.size(), c.asks ? 1 : 0) << c.what;
        // its own write is no change from outside
        doc.Texte->setText(QStringLiteral("mine again"));
        utility->messages.clear();
        // This passes without a question only if the save before it took note of the file's new
        // state. Otherwise the program would mistake its own write for someone else's.
        EXPECT_TRUE(SaveDocument(doc)) << c.what;
        EXPECT_TRUE(utility->messages.isEmpty()) << c.what;
        EXPECT_TRUE(CloseDocument(doc));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Save As onto another path, and a page written by a tool, ask nothing.
TEST_F(DocumentCommands, SaveAsAndToolPagesOverwriteWithoutTheQuestion)
{
    const QString path = Page(QStringLiteral("page.htm"));
    const QString other = Page(QStringLiteral("other.htm"));
    OpenDocumentFile(path);
    frmTavDocument &doc = *Active();
    doc.Texte->setText(QStringLiteral("mine"));
    // Both files are altered after the page was opened, so either write would have a reason to ask
    // if these commands made the same check as a plain save.
    WriteBytes(other, "theirs, changed after the page was opened");
    WriteBytes(path, "theirs, longer than before");
    QueueSave(other);
    ASSERT_TRUE(SaveDocumentAs(doc));
    EXPECT_EQ(ReadBytes(other), QByteArray("mine"));
    ASSERT_TRUE(WriteDocumentFile(path, doc));
    EXPECT_EQ(ReadBytes(path), QByteArray("mine"));
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(DocumentCommands, CloseAllClosesEveryWindowAskingForTheChangedOnes)
{
    NewDoc();
    NewDoc(QStringLiteral("changed"));
    NewDoc();
    // A single answer is queued for three windows: the two unchanged ones must close without
    // taking it.
    utility->queueAnswer(vbNo);
    CloseAllDocuments();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(editor->RowPaths().isEmpty());
}

TEST_F(DocumentCommands, PrinterSetupAndTheFileListWarning)
{
    dialogs->queueCancel(FakeCommonDialogs::Kind::PrinterSetup);
    ShowPrinterSetup(editor->dialog);
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.DialogTitle, Texts().Text(u"PrinterSetupTitle"));
    // The number chooses the message; 2 is the warning that the file list is full.
    ShowDocumentWarning(2);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"FileListFullWarning"));
    EXPECT_EQ(utility->messages[0].icon(), int(vbExclamation));
}

TEST_F(DocumentCommands, ToolsWritePagesThroughTheSameRoad)
{
    Files().gOpenReadOnly = true; // left by an earlier read: a fresh page is not locked by it
    const QString path = HomePath(QStringLiteral("generated.htm"));
    // One call finds or makes an empty window, fills it and writes the file, so the document ends
    // up titled, unchanged and in the recent files, as after an ordinary save.
    ASSERT_TRUE(WritePageInEmptyDocument(path, QStringLiteral("<p>made</p>")));
    frmTavDocument *doc = Active();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(ReadBytes(path), QByteArray("<p>made</p>"));
    EXPECT_EQ(doc->CompletePath, path);
    EXPECT_FALSE(doc->Texte->Locked());
    EXPECT_FALSE(doc->Changed);
    EXPECT_FALSE(editor->RowGhosted(path));
    EXPECT_EQ(editor->recent[1]->data().toString(), path);

    const QString other = Page(QStringLiteral("o.htm"));
    // The generated page has text and its window cannot be reused, so this file opens in a second
    // one.
    ASSERT_TRUE(OpenFileInEmptyDocument(other));
    EXPECT_EQ(Active()->CompletePath, other);
    EXPECT_EQ(WindowCount(), 2);
}

} // namespace
} // namespace tav::test
