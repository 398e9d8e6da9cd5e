/*
 * Runs the file commands against a temporary home folder, with queued answers in place of the
 * dialogs and message boxes. Templates are loaded and saved without becoming the document's own
 * file, the recent files menu keeps its order and limit, and the list of open documents follows
 * the windows. The tests read the results from the editor's menu actions and tree rows as well as
 * from the documents. An answer must be queued before the command that asks for it, because the
 * command runs to its end in one call.
 */
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/OpenDocumentsList.h"
#include "documents/RecentFiles.h"
#include "documents/Templates.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/documents/FilesFixture.h"

#include <QAction>
#include <QDir>

namespace tav::test {
namespace {

class Templates : public FilesFixture
{
};

TEST_F(Templates, NewFromTemplateGivesAChangedUntitledCopy)
{
    App().settings.gTemplates = HomePath(QStringLiteral("Templates/"));
    const QString path = WriteFile(QStringLiteral("Templates/Base.TTP"), "<html>\n</html>\n");
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
    NewDocumentFromTemplate();
    frmTavDocument *doc = Active();
    ASSERT_NE(doc, nullptr);
    // The dialog has to start in the templates folder from the settings, so that setting is filled
    // in before the command runs.
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gTemplates);
    EXPECT_EQ(doc->Texte->Text(), QStringLiteral("<html>\n</html>\n"));
    EXPECT_TRUE(IsUntitled(*doc));
    // The copy counts as changed although nobody has typed, since its text is not yet in a file of
    // its own. The row in the list shows the same state by being ghosted.
    EXPECT_TRUE(doc->Changed);
    EXPECT_FALSE(doc->FileInto);
    EXPECT_TRUE(doc->IsTemplate); // the extension in capitals still counts
    EXPECT_TRUE(editor->RowGhosted(doc->CompletePath));
    EXPECT_FALSE(editor->recent[1]->isVisible()); // no recent file for a template

    // a file that is not a template gives an untitled copy that is no template
    frmTavDocument &plain = NewDoc();
    // Loading goes into a window that already exists, so the caller chooses the document and no
    // dialog is asked.
    LoadTemplateIntoDocument(WriteFile(QStringLiteral("page.htm"), "<p>"), plain);
    EXPECT_FALSE(plain.IsTemplate);
    EXPECT_TRUE(IsUntitled(plain));

    // A missing file gives one message and leaves the document as it was, so the text from the
    // previous load is still there.
    LoadTemplateIntoDocument(HomePath(QStringLiteral("none.ttp")), plain);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(plain.Texte->Text(), QStringLiteral("<p>"));
}

TEST_F(Templates, SaveAsTemplateLeavesTheDocumentsOwnFileAndRow)
{
    App().settings.gTemplates = HomePath(QStringLiteral("Templates/"));
    // The folder must exist beforehand, because the save writes straight to the chosen path.
    QDir().mkpath(App().settings.gTemplates);
    frmTavDocument &doc = NewDoc(QStringLiteral("<body>"));
    const QString path = HomePath(QStringLiteral("Templates/mine.ttp"));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, path);
    ASSERT_TRUE(SaveDocumentAsTemplate(doc));
    EXPECT_EQ(ReadBytes(path), QByteArray("<body>"));
    // The template gets the text, but the document keeps its untitled name, its caption and its
    // row. It is marked as unchanged all the same, so closing it now would not ask.
    EXPECT_TRUE(IsUntitled(doc));
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("WebPage1"));
    EXPECT_EQ(editor->RowPaths(), QStringList{QStringLiteral("WebPage1")});
    EXPECT_TRUE(doc.FileInto);
    EXPECT_FALSE(doc.Changed);
    EXPECT_TRUE(doc.IsTemplate);
    // The flag is shared state that tells the save code to write a template. It must be down again
    // afterwards, or the next ordinary save would be taken for one.
    EXPECT_FALSE(Files().gSaveAsTemplate);
    EXPECT_FALSE(editor->recent[1]->isVisible());

    // the closing question saves a template through Save As Template
    doc.Texte->setText(QStringLiteral("<body>more"));
    // Closing needs two answers in a row: Yes to the question, then the path for the save dialog
    // that follows from it.
    utility->queueAnswer(vbYes);
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, path);
    EXPECT_TRUE(doc.close());
    EXPECT_EQ(ReadBytes(path), QByteArray("<body>more"));
}

class RecentFiles : public FilesFixture
{
protected:
    // Collects the full paths stored with the visible entries, top to bottom. Entry 0 is left out
    // because it is the separator, and hidden entries are skipped because they hold no file.
    QStringList Tags() const
    {
        QStringList tags;
        for (int i = 1; i <= 4; ++i) {
            if (editor->recent[i]->isVisible())
                tags << editor->recent[i]->data().toString();
        }
        return tags;
    }
    // Reads the same entries as Tags but gives what the user sees: the entry's number as the
    // access key, then the file name without its folder.
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 1; i <= 4; ++i) {
            if (editor->recent[i]->isVisible())
                captions << editor->recent[i]->text();
        }
        return captions;
    }
};

TEST_F(RecentFiles, NewestFirstFourAtMostExactPaths)
{
    // An empty path is ignored, so even the separator stays hidden.
    AddRecentFile(QString());
    EXPECT_FALSE(editor->recent[0]->isVisible());
    const auto p = [this](const char *name) { return HomePath(QString::fromLatin1(name)); };
    AddRecentFile(p("a.htm"));
    EXPECT_TRUE(editor->recent[0]->isVisible());
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("&1 a.htm")});
    for (const char *name : {"b.htm", "c.htm", "d.htm", "e.htm"})
        AddRecentFile(p(name));
    // Five files were added to four places, so the oldest, a.htm, has dropped out.
    EXPECT_EQ(Tags(), (QStringList{p("e.htm"), p("d.htm"), p("c.htm"), p("b.htm")}));
    // entry 3 moves up; entries 1 and 2 go down, entry 4 stays
    AddRecentFile(p("c.htm"));
    EXPECT_EQ(Tags(), (QStringList{p("c.htm"), p("e.htm"), p("d.htm"), p("b.htm")}));
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("&1 c.htm"), QStringLiteral("&2 e.htm"),
                                       QStringLiteral("&3 d.htm"), QStringLiteral("&4 b.htm")}));
    // the last of a full list moves to the top
    AddRecentFile(p("b.htm"));
    EXPECT_EQ(Tags(), (QStringList{p("b.htm"), p("c.htm"), p("e.htm"), p("d.htm")}));
    // a name differing only in case is another file
    AddRecentFile(p("B.htm"));
    // The new name pushes the list down by one and d.htm falls off the end. Ignoring case here
    // would have lost b.htm as a separate file.
    EXPECT_EQ(Tags(), (QStringList{p("B.htm"), p("b.htm"), p("c.htm"), p("e.htm")}));
    // the first entry again changes nothing but its caption
    AddRecentFile(p("B.htm"));
    EXPECT_EQ(Tags().size(), 4);
    EXPECT_EQ(Tags().first(), p("B.htm"));
}

TEST_F(RecentFiles, ReopeningAnEntryOpensItOrSaysItIsGone)
{
    const QString path = WriteFile(QStringLiteral("r.htm"), "<p>r</p>");
    AddRecentFile(path);
    ReopenRecentFile(0); // the separator
    EXPECT_EQ(WindowCount(), 0);
    ReopenRecentFile(1);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->CompletePath, path);
    // The count stays at one because an open document is brought forward and not loaded a second
    // time.
    ReopenRecentFile(1); // already open
    EXPECT_EQ(WindowCount(), 1);

    const QString gone = HomePath(QStringLiteral("gone.htm"));
    // Adding a path does not check that the file exists. That is found out only when the entry is
    // chosen.
    AddRecentFile(gone);
    ReopenRecentFile(1);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              gone + QStringLiteral(".\n") + Texts().Text(u"FileNotFoundText"));
    EXPECT_EQ(editor->recent[1]->data().toString(), gone); // the entry stays
}

class OpenDocumentsList : public FilesFixture
{
};

TEST_F(OpenDocumentsList, RowsFollowTheWindowsAndTheirClicksAndSorting)
{
    const QString b = WriteFile(QStringLiteral("b.htm"), "b");
    const QString a = WriteFile(QStringLiteral("z/a.htm"), "a");
    OpenDocumentFile(b);
    // The window has to be remembered right after opening, because the next file opened takes its
    // place as the active one.
    frmTavDocument *docB = Active();
    OpenDocumentFile(a);
    frmTavDocument *docA = Active();
    QTreeWidget &list = editor->ListOpenDoc;
    ASSERT_EQ(list.topLevelItemCount(), 2);

    // Rows are looked up by path, which is held in column 1, while column 0 holds the name shown.
    ActivateDocumentOfRow(list, *FindOpenDocumentRow(list, b));
    EXPECT_EQ(Active(), docB);
    EXPECT_EQ(list.currentItem()->text(1), b);
    // With no current row, the selection can come back only from the active window, which is what
    // the next call must use.
    list.setCurrentItem(nullptr);
    SelectActiveDocumentRow(list);
    EXPECT_EQ(list.currentItem()->text(1), b);

    // The caller owns the sort direction and the function flips it on each call. It starts at 0
    // for ascending, so the second call sorts descending and leaves it at 0 again. It is not kept
    // per column: the second call changes the column and still gets the other direction.
    qint16 toggle = 0;
    SortOpenDocumentsList(list, 0, toggle); // ascending by name
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("a"));
    SortOpenDocumentsList(list, 1, toggle); // descending by path
    EXPECT_EQ(toggle, 0);
    // Descending by path puts z/a.htm before b.htm. Ascending order would have put b.htm first.
    EXPECT_EQ(list.topLevelItem(0)->text(1), a);

    docA->Texte->setText(QStringLiteral("changed"));
    EXPECT_TRUE(editor->RowGhosted(a));
    ClearModifiedMark(a);
    EXPECT_FALSE(editor->RowGhosted(a));
    ClearModifiedMark(HomePath(QStringLiteral("no row"))); // nothing to clear, nothing happens

    // With a document count of zero a click on a row must do nothing, so the window that was
    // active stays so, although the row and its document still exist.
    App().gDocCount = 0;
    ActivateDocumentOfRow(list, *FindOpenDocumentRow(list, a));
    EXPECT_EQ(Active(), docB);
}

TEST_F(OpenDocumentsList, RenamingALockedDocumentKeepsTheReadOnlyMark)
{
    frmTavDocument &doc = NewDoc();
    doc.Texte->setLocked(true);
    const QString path = HomePath(QStringLiteral("new name.htm"));
    // The row is found by its old path, so each rename must pass the path given by the one before.
    // The caption is built anew from the file name, with the mark added because the text box is
    // locked.
    ChangeOpenDocumentRow(editor->ListOpenDoc, doc.CompletePath, path, doc, QIcon());
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("new name.htm ") + Texts().Text(u"ReadOnlyMark"));
    // With this setting the caption shows the whole path instead of the name, and the mark still
    // follows it.
    App().settings.gShowFullPath = true;
    ChangeOpenDocumentRow(editor->ListOpenDoc, path, path + QStringLiteral("l"), doc, QIcon());
    EXPECT_EQ(doc.windowTitle(), path + QStringLiteral("l ") + Texts().Text(u"ReadOnlyMark"));
    EXPECT_EQ(editor->RowPaths(), QStringList{path + QStringLiteral("l")});
    // no row under the old name: only the caption changes
    ChangeOpenDocumentRow(editor->ListOpenDoc, QStringLiteral("nowhere"), path, doc, QIcon());
    EXPECT_EQ(editor->RowPaths(), QStringList{path + QStringLiteral("l")});
}

} // namespace
} // namespace tav::test
