/*
 * Drives the explorer's copy, paste, delete, rename and folder commands on a real site folder,
 * then checks the disk, the rows, the tree and the messages shown. A test writes its files, opens
 * the site, selects rows or a tree node, queues the answers to the coming questions and runs the
 * command through its method or menu item. Answers must be queued before the command, since the
 * command asks while it runs. Questions and refusals both land in utility->messages, so its size
 * tells whether the user was asked, refused or both.
 */
#include "tests/projects/ExplorerFixture.h"

#include "core/AppState.h"
#include "documents/DocumentFiles.h"
#include "documents/frmTavDocument.h"
#include "platform/UtilityLibrary.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/frmWpjProjectManager.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace tav::test {

// Adds the site folder and small readers to the explorer fixture. Files are written relative to
// the home folder, as "site/a.txt", but checked through the full path in site.
class ExplorerFiles : public ExplorerFixture
{
protected:
    frmWpjProjectManager &OpenSite()
    {
        site = Folder(QStringLiteral("site"));
        return OpenFolder(site);
    }
    // The names come in the order shown, so comparing the result with a list checks the sorting as
    // well as the content.
    static QStringList Rows(const frmWpjProjectManager &explorer)
    {
        QStringList names;
        for (int i = 0; i < explorer.ProjectFilesList->topLevelItemCount(); ++i)
            names << explorer.ProjectFilesList->topLevelItem(i)->text(0);
        return names;
    }
    static QByteArray Read(const QString &path)
    {
        // A file that cannot be opened gives a marker text, so a missing file is not mistaken for
        // an empty one in a comparison.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The next input box is answered with the text, or cancelled when it is null.
    static void Answer(const QString &typed)
    {
        // The text is captured by value because the handler runs later, when the command opens its
        // box and this call has long returned.
        OnNextModal<QInputDialog>([typed](QInputDialog &d) {
            // QString() is null and cancels; QStringLiteral("") is empty but not null, so it is
            // accepted as an empty name. The rename test relies on this difference.
            if (typed.isNull()) {
                d.reject();
            } else {
                d.setTextValue(typed);
                d.accept();
            }
        });
    }
    // Has no ending slash, so the checks add "/name" to it. It is empty until OpenSite has run.
    QString site;
};

// The tree's node of a folder just below the root.
static QTreeWidgetItem *Node(frmWpjProjectManager &explorer, const QString &name)
{
    // An empty tree has no root item, and the loop condition then leads straight to the null
    // result. Deeper folders are not searched, so a null also means "not directly below the root".
    QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i)->text(0) == name)
            return root->child(i);
    }
    return nullptr;
}

TEST_F(ExplorerFiles, PasteAsksBeforeEachReplaceAsItsAnswersSay)
{
    struct Case
    {
        // Answers are used in the order of the questions, and questions counts how many the paste
        // may ask. x.txt has no namesake in sub, so it is copied without a question.
        const char *name;
        std::vector<int> answers;
        QByteArray a, b; // sub/a.txt and sub/b.txt afterwards
        bool xPasted;
        int questions;
    };
    // Replace all settles b.txt too, hence one question for two conflicts. Cancel ends the whole
    // paste: even x.txt, which conflicts with nothing, is not copied.
    const Case cases[] = {
        {"replace, then skip", {ReplaceOne, ReplaceSkip}, "new a", "old b", true, 2},
        {"skip, then replace", {ReplaceSkip, ReplaceOne}, "old a", "new b", true, 2},
        {"replace all", {ReplaceAll}, "new a", "new b", true, 1},
        {"cancel", {ReplaceCancel}, "old a", "old b", false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case changed the contents of sub, so the site is built again from nothing.
        QDir(HomePath(QStringLiteral("site"))).removeRecursively();
        WriteFile(QStringLiteral("site/a.txt"), "new a");
        WriteFile(QStringLiteral("site/b.txt"), "new b");
        WriteFile(QStringLiteral("site/x.txt"), "new x");
        WriteFile(QStringLiteral("site/sub/a.txt"), "old a");
        WriteFile(QStringLiteral("site/sub/b.txt"), "old b");
        frmWpjProjectManager &explorer = OpenSite();
        Select(explorer,
               {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("x.txt")});
        explorer.pmCopy();
        // The list is turned to sub by hand, with the tree left alone: the paste is expected to go
        // to the folder the list was last read from.
        explorer.ProjectFilesList->clear();
        explorer.pmGetLocalFiles(site + QStringLiteral("/sub"));
        // The prompts and answers belong to the fixture and outlive a case, so they are emptied
        // before the paste whose questions are counted.
        utility->replacePrompts.clear();
        utility->replaceManyFiles.clear();
        utility->replaceAnswers.assign(c.answers.begin(), c.answers.end());
        explorer.pmPaste();
        EXPECT_EQ(utility->replacePrompts.size(), c.questions);
        // Three files are pasted, so each question must offer the answers meant for several files.
        EXPECT_EQ(utility->replaceManyFiles, QList<bool>(c.questions, true));
        EXPECT_TRUE(utility->replacePrompts.first().startsWith(QStringLiteral("a.txt.\n")));
        EXPECT_EQ(Read(site + QStringLiteral("/sub/a.txt")), c.a);
        EXPECT_EQ(Read(site + QStringLiteral("/sub/b.txt")), c.b);
        EXPECT_EQ(QFile::exists(site + QStringLiteral("/sub/x.txt")), c.xPasted);
        EXPECT_EQ(Rows(explorer).contains(QStringLiteral("x.txt")), c.xPasted);
        EXPECT_EQ(explorer.xClipboard.size(), 3); // one copy pastes again
        EXPECT_TRUE(utility->messages.isEmpty());
        CloseProjectExplorer();
        QCoreApplication::processEvents();
    }
}

TEST_F(ExplorerFiles, OneFileIsAskedWithoutTheAllAnswersAndAPasteOntoItselfKeepsIt)
{
    WriteFile(QStringLiteral("site/a.txt"), "keep me");
    frmWpjProjectManager &explorer = OpenSite();
    Select(explorer, {QStringLiteral("a.txt")});
    // The list stays on the folder the file was copied from, so source and target are the same
    // file. A copy that emptied its target before reading would lose the content, even though the
    // user agreed to the replace.
    explorer.pmCopy();
    utility->replaceAnswers = {ReplaceOne};
    explorer.pmPaste();
    // With a single file there is nothing for an "all" answer to apply to, so the question is
    // asked without it.
    EXPECT_EQ(utility->replaceManyFiles, QList<bool>{false});
    EXPECT_EQ(Read(site + QStringLiteral("/a.txt")), "keep me");
    EXPECT_EQ(Rows(explorer), QStringList{QStringLiteral("a.txt")});
    EXPECT_TRUE(utility->messages.isEmpty());
}

// On a full disk a new file that cannot be written whole goes again, and a replaced one keeps
// what it held; each is named, and the paste goes on with the next file, whose row is sorted in.
TEST_F(ExplorerFiles, ACopyThatCannotBeWrittenLeavesNoPartAndTheTargetWhole)
{
    // 64 KiB is four times the 16 KiB limit set below, so both big files fail part way, while the
    // one byte of small.txt fits. big.txt is new in sub and big2.txt replaces a file there, which
    // covers both kinds of failure.
    const QByteArray big(64 * 1024, 'b');
    WriteFile(QStringLiteral("site/big.txt"), big);
    WriteFile(QStringLiteral("site/big2.txt"), big);
    WriteFile(QStringLiteral("site/small.txt"), "s");
    WriteFile(QStringLiteral("site/sub/big2.txt"), "old");
    WriteFile(QStringLiteral("site/sub/zz.txt"), "z");
    frmWpjProjectManager &explorer = OpenSite();
    Select(explorer,
           {QStringLiteral("big.txt"), QStringLiteral("big2.txt"), QStringLiteral("small.txt")});
    explorer.pmCopy();
    explorer.ProjectDirList->setCurrentItem(explorer.ProjectDirList->topLevelItem(0)->child(0));
    explorer.ProjectFilesList->clear();
    explorer.pmGetLocalFiles(site + QStringLiteral("/sub/"));
    // One answer is enough, as big2.txt is the only one of the three that already exists in sub.
    utility->replaceAnswers = {ReplaceOne};
    // The limit covers the paste alone; the big source files had to be written before it.
    ASSERT_TRUE(WithFileSizeLimit(16 * 1024, [&] { explorer.pmPaste(); }));
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_TRUE(utility->messages[0].text.startsWith(QStringLiteral("big.txt.\n")));
    EXPECT_TRUE(utility->messages[1].text.startsWith(QStringLiteral("big2.txt.\n")));
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/sub/big.txt")));
    EXPECT_EQ(Read(site + QStringLiteral("/sub/big2.txt")), "old");
    EXPECT_EQ(Read(site + QStringLiteral("/sub/small.txt")), "s");
    // the pasted row takes its place in the sorted list
    EXPECT_EQ(Rows(explorer), (QStringList{QStringLiteral("big2.txt"), QStringLiteral("small.txt"),
                                           QStringLiteral("zz.txt")}));
}

TEST_F(ExplorerFiles, DeleteMovesTheFilesToTheTrashAfterAYes)
{
    WriteFile(QStringLiteral("site/a.txt"), "a");
    WriteFile(QStringLiteral("site/b.htm"), "<p>");
    frmWpjProjectManager &explorer = OpenSite();
    Select(explorer, {QStringLiteral("a.txt")});
    // The refused question comes first, while the file is still there to be kept.
    utility->queueAnswer(vbNo);
    explorer.DeleteSelectedFiles();
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/a.txt")));

    Select(explorer, {QStringLiteral("a.txt"), QStringLiteral("b.htm")});
    // Triggering a disabled action does nothing, so without this check a wrong menu state would
    // show up as a failed delete.
    ASSERT_TRUE(explorer.mnuProjectFileItem[2]->isEnabled());
    utility->queueAnswer(vbYes);
    explorer.mnuProjectFileItem[2]->trigger();
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("/b.htm")));
    EXPECT_TRUE(Rows(explorer).isEmpty());
    // This is the layout of the freedesktop trash: the content goes to files and a note with the
    // original path to info, from which a desktop can restore it.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash");
    EXPECT_EQ(Read(trash + QStringLiteral("/files/a.txt")), "a");
    const QByteArray info = Read(trash + QStringLiteral("/info/a.txt.trashinfo"));
    EXPECT_TRUE(info.contains("Path=" + QFile::encodeName(site) + "/a.txt")) << info.data();
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/info/b.htm.trashinfo")));
    // The deleted rows were the whole selection, so the shared flag must drop with them.
    EXPECT_FALSE(App().project.gFileSelected);
}

// A Perl script opens as a document too: its delete is refused like a page's, before any file
// of the selection goes.
TEST_F(ExplorerFiles, EditOpensTextTypesAndAnOpenFileRefusesTheWholeDelete)
{
    WriteFile(QStringLiteral("site/a.txt"), "a");
    WriteFile(QStringLiteral("site/run.pl"), "print 1;");
    WriteFile(QStringLiteral("site/pic.gif"), "GIF89a");
    frmWpjProjectManager &explorer = OpenSite();
    // One selection mixes a text type with a picture. Edit takes what it can open and passes over
    // the rest without a message.
    Select(explorer, {QStringLiteral("run.pl"), QStringLiteral("pic.gif")});
    ASSERT_TRUE(explorer.mnuFileItem[11]->isEnabled());
    explorer.mnuFileItem[11]->trigger();
    EXPECT_EQ(App().gDocCount, 1); // the picture is not opened
    explorer.mnuFileItem[11]->trigger();
    EXPECT_EQ(App().gDocCount, 1); // an open file is not opened twice

    // a.txt comes before the open file, so a delete that went file by file would have lost it
    // before reaching run.pl. The single message shows that the refusal also comes before any
    // question.
    Select(explorer, {QStringLiteral("a.txt"), QStringLiteral("run.pl")});
    explorer.DeleteSelectedFiles();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(site + QStringLiteral("/run.pl.\n")));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/a.txt")));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/run.pl")));
}

TEST_F(ExplorerFiles, SelectionRulesSetTheFileCommands)
{
    WriteFile(QStringLiteral("site/a.xsl"), "<x/>");
    WriteFile(QStringLiteral("site/b.htm"), "<p>");
    WriteFile(QStringLiteral("site/pic.gif"), "GIF89a");
    frmWpjProjectManager &explorer = OpenSite();
    struct Case
    {
        QStringList selected;
        bool edit, file; // Edit File; Copy and Delete
    };
    // Copy and Delete need just a selected file. Edit needs at least one file it can open: pic.gif
    // alone leaves it disabled, and adding b.htm enables it.
    const Case cases[] = {
        {{}, false, false},
        {{QStringLiteral("a.xsl")}, false, true},
        {{QStringLiteral("pic.gif")}, false, true},
        {{QStringLiteral("pic.gif"), QStringLiteral("b.htm")}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected.join(u' ').toStdString());
        Select(explorer, c.selected);
        // The same command sits in several menus and on the toolbar, and its items must agree.
        for (QAction *item : {explorer.mnuFileItem[11], explorer.mnuProjectFileItem[0]})
            EXPECT_EQ(item->isEnabled(), c.edit);
        for (QAction *item :
             {explorer.mnuFileItem[13], explorer.mnuEditItem[3], explorer.mnuProjectFileItem[2],
              explorer.mnuProjectFileItem[6], explorer.ProjectToolbarButtons[11],
              explorer.ProjectToolbarButtons[16]})
            EXPECT_EQ(item->isEnabled(), c.file);
        EXPECT_TRUE(explorer.mnuEditItem[6]->isEnabled()); // Select All, with rows
    }
    // Paste waits for the next refresh after a Copy
    Select(explorer, {QStringLiteral("b.htm")});
    EXPECT_FALSE(explorer.mnuEditItem[4]->isEnabled());
    // Copying does not change the selection, so nothing refreshes the items yet. Select All does
    // change it, and the refresh that follows finds the copied files and enables Paste.
    explorer.mnuEditItem[3]->trigger();
    EXPECT_FALSE(explorer.mnuEditItem[4]->isEnabled());
    explorer.mnuEditItem[6]->trigger();
    EXPECT_EQ(explorer.SelectedPaths().size(), 3);
    for (QAction *item : {explorer.mnuEditItem[4], explorer.mnuProjectFileItem[7],
                          explorer.ProjectToolbarButtons[12]})
        EXPECT_TRUE(item->isEnabled());
}

TEST_F(ExplorerFiles, RenameRefusesBadOrTakenNamesAndCarriesAnUnchangedDocumentAlong)
{
    WriteFile(QStringLiteral("site/a.txt"), "a");
    WriteFile(QStringLiteral("site/taken.txt"), "t");
    frmWpjProjectManager &explorer = OpenSite();
    struct Case
    {
        QString typed;
        const char *message; // the start of the message shown, or none
    };
    // The first two end silently, since a cancelled or empty box is no mistake of the user. The
    // others each give one message, and the file must keep its name in all of them.
    const Case refused[] = {
        {QString(), nullptr},          // cancelled
        {QStringLiteral(""), nullptr}, // empty
        {QStringLiteral(".."), "Ce nom de fichier"},
        {QStringLiteral("x/y.txt"), "Ce nom de fichier"},
        {QStringLiteral("taken.txt"), "taken.txt.\n"},
        // another file's name in other letter case: one file on a server blind to case
        {QStringLiteral("TAKEN.txt"), "TAKEN.txt.\n"},
        // 205 letters, but 406 bytes for the file system, which holds 255
        {QString(201, QChar(0xE9)) + QStringLiteral(".htm"), "Ce nom de fichier"},
    };
    // Makes the messages French, as the expected beginnings are.
    App().gLangue = 1;
    for (const Case &c : refused) {
        SCOPED_TRACE(c.typed.toStdString());
        utility->messages.clear();
        // Selected again for each case, so that no case depends on the selection the last refusal
        // left.
        Select(explorer, {QStringLiteral("a.txt")});
        Answer(c.typed);
        explorer.mnuProjectFileItem[1]->trigger();
        EXPECT_TRUE(QFile::exists(site + QStringLiteral("/a.txt")));
        ASSERT_EQ(utility->messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(utility->messages[0].text.startsWith(QString::fromUtf8(c.message)));
        }
    }
    EXPECT_EQ(Read(site + QStringLiteral("/taken.txt")), "t");

    frmTavDocument &doc = OpenDocument();
    ASSERT_TRUE(LoadFileIntoDocument(site + QStringLiteral("/a.txt"), doc));
    // The document's unsaved text belongs to the old path, so the rename is refused until the flag
    // is cleared below.
    doc.Changed = true;
    utility->messages.clear();
    Select(explorer, {QStringLiteral("a.txt")});
    Answer(QStringLiteral("b.txt"));
    explorer.RenameSelectedFiles();
    EXPECT_EQ(utility->messages.size(), 1) << "a changed document refuses";
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/a.txt")));

    doc.Changed = false;
    Select(explorer, {QStringLiteral("a.txt")});
    // The spaces around the name are cut off before it is used, so the file becomes "b.txt".
    Answer(QStringLiteral(" b.txt "));
    explorer.RenameSelectedFiles();
    EXPECT_EQ(Read(site + QStringLiteral("/b.txt")), "a");
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("/a.txt")));
    // The open document must follow the file. With the old path, its next save would bring a.txt
    // back.
    EXPECT_EQ(doc.CompletePath, site + QStringLiteral("/b.txt"));
    EXPECT_TRUE(doc.windowTitle().contains(QStringLiteral("b.txt")))
        << doc.windowTitle().toStdString();
    EXPECT_EQ(Rows(explorer), (QStringList{QStringLiteral("b.txt"), QStringLiteral("taken.txt")}));
    CloseAllDocuments();

    // its own name in other letter case is no other file's
    Select(explorer, {QStringLiteral("b.txt")});
    // TAKEN.txt was refused above because names are compared without regard to case. That
    // comparison has to leave out the file being renamed, or its own case could not be changed.
    Answer(QStringLiteral("B.txt"));
    explorer.RenameSelectedFiles();
    EXPECT_EQ(Read(site + QStringLiteral("/B.txt")), "a");
    EXPECT_EQ(Rows(explorer), (QStringList{QStringLiteral("B.txt"), QStringLiteral("taken.txt")}));

    // a rename the file system refuses is said, naming the file
    utility->messages.clear();
    // The row is selected before the file is removed, so the explorer still offers it and the
    // failure comes from the rename itself.
    Select(explorer, {QStringLiteral("taken.txt")});
    ASSERT_TRUE(QFile::remove(site + QStringLiteral("/taken.txt"))); // gone behind the list
    Answer(QStringLiteral("other.txt"));
    explorer.mnuProjectFileItem[1]->trigger();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("taken.txt.\n") + ProjectText(u"PjRenameFileFailed"));
}

// A paste never replaces a file open in the editor behind its document: the user is told that
// it is open, it keeps its bytes, and the other files go on.
TEST_F(ExplorerFiles, APasteOverAFileOpenInTheEditorIsRefusedWithTheAlreadyOpenMessage)
{
    WriteFile(QStringLiteral("site/a.htm"), "new a");
    WriteFile(QStringLiteral("site/b.htm"), "new b");
    const QString open = WriteFile(QStringLiteral("site/sub/a.htm"), "old a");
    WriteFile(QStringLiteral("site/sub/b.htm"), "old b");
    frmWpjProjectManager &explorer = OpenSite();
    Select(explorer, {QStringLiteral("a.htm"), QStringLiteral("b.htm")});
    // The copy is taken while the list still shows the site folder; choosing sub in the tree below
    // changes the rows.
    explorer.mnuEditItem[3]->trigger();
    frmTavDocument &doc = OpenDocument();
    ASSERT_TRUE(LoadFileIntoDocument(open, doc));
    explorer.ProjectDirList->setCurrentItem(Node(explorer, QStringLiteral("sub")));
    // Even "replace all" does not reach the open file. It is refused without a question, so this
    // answer is given for b.htm.
    utility->replaceAnswers = {ReplaceAll};
    explorer.mnuEditItem[4]->trigger();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              open + QStringLiteral(".\n") + ProjectText(u"PjFileAlreadyOpen"));
    EXPECT_EQ(Read(open), "old a");
    // The editor and the disk must still agree, or a later save would silently undo one of them.
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("old a"));
    EXPECT_EQ(Read(site + QStringLiteral("/sub/b.htm")), "new b");
    EXPECT_EQ(utility->replacePrompts.size(), 1) << "asked about b.htm only";
}

TEST_F(ExplorerFiles, NewFolderIsMadeInTheSelectedFolderUnlessItsNameIsBadOrTaken)
{
    WriteFile(QStringLiteral("site/old/x.txt"), "x");
    frmWpjProjectManager &explorer = OpenSite();
    QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    explorer.ProjectDirList->setCurrentItem(root);
    ASSERT_TRUE(explorer.mnuFileItem[6]->isEnabled());
    // Four answers but three messages: the cancelled box says nothing, while "..", "a/b" and the
    // existing "old" are each refused.
    for (const QString &typed :
         {QString(), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("old")}) {
        Answer(typed);
        explorer.mnuFolderItem[0]->trigger();
    }
    ASSERT_EQ(utility->messages.size(), 3);
    // The last message is about the taken name and gives its full path on the first line, which
    // section cuts out.
    EXPECT_EQ(utility->messages[2].text.section(u'\n', 0, 0), site + QStringLiteral("/old."));
    // A name with a separator must not create the outer folder on its way to being refused.
    EXPECT_FALSE(QFile::exists(site + QStringLiteral("/a")));
    ASSERT_EQ(root->childCount(), 1);

    Answer(QStringLiteral("New one"));
    explorer.mnuFileItem[6]->trigger();
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/New one")).isDir());
    ASSERT_EQ(root->childCount(), 2);
    // The new node is sorted in among its siblings, so "New one" stands before "old" and is not
    // added at the end.
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("New one"));
    EXPECT_EQ(explorer.ProjectDirList->currentItem(), root) << "the new folder is not selected";
}

TEST_F(ExplorerFiles, RenameFolderIsRefusedWhileADocumentBelowItIsOpen)
{
    WriteFile(QStringLiteral("site/old/x.txt"), "x");
    const QString deep = WriteFile(QStringLiteral("site/old/deeper/d.htm"), "<p>");
    Folder(QStringLiteral("site/taken"));
    frmWpjProjectManager &explorer = OpenSite();
    QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    explorer.ProjectDirList->setCurrentItem(root);
    // Brings the folder items in line with the node just made current before their state is read.
    explorer.NewRefreshMenu();
    EXPECT_FALSE(explorer.mnuFileItem[7]->isEnabled()) << "the root is not renamed";
    EXPECT_FALSE(explorer.mnuFolderItem[2]->isEnabled());
    explorer.ProjectDirList->setCurrentItem(Node(explorer, QStringLiteral("old")));
    explorer.NewRefreshMenu();
    ASSERT_TRUE(explorer.mnuFolderItem[1]->isEnabled());

    frmTavDocument &doc = OpenDocument();
    // The document lies two levels below the site, in old/deeper, so the check has to cover the
    // whole branch and not just the files directly in old.
    ASSERT_TRUE(LoadFileIntoDocument(deep, doc));
    explorer.mnuFolderItem[1]->trigger(); // no input box: refused first
    ASSERT_EQ(utility->messages.size(), 1);
    // The document would block the renames that follow, so it is closed first.
    CloseAllDocuments();
    utility->messages.clear();

    // Three answers give two messages. " OLD " trims to the folder's own name in other letter case
    // and passes without a message, leaving the folder as it was; ".." and "taken" are refused.
    for (const QString &typed :
         {QStringLiteral(" OLD "), QStringLiteral(".."), QStringLiteral("taken")}) {
        Answer(typed);
        explorer.mnuFileItem[7]->trigger();
    }
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_TRUE(utility->messages[1].text.startsWith(site + QStringLiteral("/taken.\n")));
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/old")).isDir());

    Answer(QStringLiteral("new"));
    explorer.mnuFileItem[7]->trigger();
    // The content moves with the folder, and the tree shows it under its new name.
    EXPECT_EQ(Read(site + QStringLiteral("/new/x.txt")), "x");
    EXPECT_NE(Node(explorer, QStringLiteral("new")), nullptr);
}

TEST_F(ExplorerFiles, DeleteFolderRemovesAFolderOfFilesAndRefusesOneWithASubfolderWhole)
{
    WriteFile(QStringLiteral("site/nested/x.txt"), "x");
    const QString deep = WriteFile(QStringLiteral("site/nested/deeper/d.htm"), "<p>");
    WriteFile(QStringLiteral("site/flat/a.txt"), "a");
    WriteFile(QStringLiteral("site/flat/.hidden"), "h");
    frmWpjProjectManager &explorer = OpenSite();

    explorer.ProjectDirList->setCurrentItem(Node(explorer, QStringLiteral("nested")));
    // The user says yes, and the subfolder still stops the delete. Both the question and the
    // refusal are counted, and x.txt shows that the check comes before the first file is removed.
    utility->queueAnswer(vbYes);
    explorer.DeleteProjectFolder();
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(Read(site + QStringLiteral("/nested/x.txt")), "x") << "nothing is deleted";
    EXPECT_NE(Node(explorer, QStringLiteral("nested")), nullptr);

    // The node is looked up again by name rather than kept, as a command may have rebuilt the tree
    // in between.
    explorer.ProjectDirList->setCurrentItem(Node(explorer, QStringLiteral("nested")));
    explorer.NewRefreshMenu();
    ASSERT_TRUE(explorer.mnuFolderItem[2]->isEnabled());
    utility->messages.clear();
    // Removing the subfolder takes away the first reason for a refusal, so the open document is
    // the one left to stop the delete.
    QDir(site + QStringLiteral("/nested/deeper")).removeRecursively();
    WriteFile(QStringLiteral("site/nested/open.htm"), "<p>");
    frmTavDocument &doc = OpenDocument();
    ASSERT_TRUE(LoadFileIntoDocument(site + QStringLiteral("/nested/open.htm"), doc));
    utility->queueAnswer(vbYes);
    explorer.mnuFolderItem[2]->trigger();
    EXPECT_EQ(utility->messages.size(), 2); // the question, then the refusal
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/nested/x.txt")));
    CloseAllDocuments();
    Q_UNUSED(deep);

    // This folder also holds ".hidden". A folder must be empty before it can be removed, so a
    // delete that missed hidden files would leave it standing.
    explorer.ProjectDirList->setCurrentItem(Node(explorer, QStringLiteral("flat")));
    explorer.NewRefreshMenu();
    utility->messages.clear();
    utility->queueAnswer(vbNo);
    explorer.mnuFileItem[8]->trigger();
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/flat")).isDir());
    EXPECT_EQ(utility->messages.size(), 1);
    utility->messages.clear();
    utility->queueAnswer(vbYes);
    explorer.mnuFileItem[8]->trigger();
    EXPECT_EQ(utility->messages.size(), 1); // the question only
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/flat")));
    EXPECT_EQ(Node(explorer, QStringLiteral("flat")), nullptr);
    // The current node is gone, and the selection falls back to the root rather than to a
    // neighbouring folder that a second Del would hit.
    EXPECT_EQ(explorer.ProjectDirList->currentItem(), explorer.ProjectDirList->topLevelItem(0));
}

// Enter in the list opens the selected files; Del is the focused view's own: in the tree it
// deletes the current folder (never the files the list has selected, whatever the File menu's
// Del would do), nothing on the root; in the list it deletes the selected files. The keys go
// through the shown, active window, as a user's do.
TEST_F(ExplorerFiles, EnterInTheListEditsAndDeleteInTheTreeDeletesTheFolder)
{
    WriteFile(QStringLiteral("site/a.htm"), "<p>a");
    WriteFile(QStringLiteral("site/b.txt"), "b");
    WriteFile(QStringLiteral("site/empty/x.txt"), "x");
    WriteFile(QStringLiteral("site/keep/inner/k.txt"), "k");
    frmWpjProjectManager &explorer = OpenSite();
    // Keyboard focus belongs to the active window. Where the platform cannot activate one, the
    // keys would go nowhere, so the test is skipped rather than failed.
    QApplication::setActiveWindow(&explorer);
    if (!QTest::qWaitForWindowActive(&explorer))
        GTEST_SKIP() << "the window cannot be made active here";
    QTreeWidget &list = *explorer.ProjectFilesList;
    QTreeWidget &tree = *explorer.ProjectDirList;
    // The row is found by name at each call, because its place changes with the folder shown.
    auto rowAt = [&](const QString &name) {
        return list.visualItemRect(list.findItems(name, Qt::MatchExactly).value(0)).center();
    };
    // The key goes to whichever widget has the focus, not to a named one, since the routing of the
    // key is what is tested. The events are then run so that the command it starts has finished.
    auto keyToFocus = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    };

    // Ctrl adds a row to the selection; a plain second click would leave just b.txt selected, and
    // Enter would open one document instead of two.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(u"a.htm"_qs));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(u"b.txt"_qs));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &list);
    keyToFocus(Qt::Key_Return);
    EXPECT_EQ(App().gDocCount, 2);
    EXPECT_FALSE(explorer.OpenOnClick());
    CloseAllDocuments();
    // the opened pages took the activation: the user comes back to the explorer
    QApplication::setActiveWindow(&explorer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&explorer));
    // Both list rows are still selected and the menu's Del could act on them, so the tree has to
    // take the key before the menu does.
    ASSERT_TRUE(explorer.mnuFileItem[13]->isEnabled()) << "the File menu's Del is live";

    // a click on the expand arrow of a folder leaves the root current, with the focus in the
    // tree: nothing is asked, nothing goes
    QTreeWidgetItem *keep = Node(explorer, QStringLiteral("keep"));
    const QRect keepRect = tree.visualItemRect(keep);
    // The arrow is drawn in the indentation left of the item's rectangle, so the click lands half
    // an indentation before its left edge.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      QPoint(keepRect.left() - tree.indentation() / 2, keepRect.center().y()));
    QCoreApplication::processEvents();
    // These three checks make sure the click only expanded the folder. If it had made keep
    // current, the Del below would test something else.
    ASSERT_TRUE(keep->isExpanded());
    ASSERT_EQ(QApplication::focusWidget(), &tree);
    ASSERT_EQ(tree.currentItem(), tree.topLevelItem(0));
    keyToFocus(Qt::Key_Delete);
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/a.htm")));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/b.txt")));

    // a click on a folder, Ctrl+A (the list's rows), Del: the folder's question, not the files'
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualItemRect(Node(explorer, QStringLiteral("empty"))).center());
    // The tree keeps the focus while Ctrl+A selects the list's rows, which leaves a selected file
    // and a current folder both open to Del.
    keyToFocus(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(explorer.SelectedPaths(), QStringList{site + QStringLiteral("/empty/x.txt")});
    utility->queueAnswer(vbNo);
    keyToFocus(Qt::Key_Delete);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, ProjectText(u"PjDeleteFolderQuestion"));
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/empty/x.txt")));
    // The refused question left the folder and the focus in place, so the same key asks again and
    // this time goes through.
    utility->queueAnswer(vbYes);
    keyToFocus(Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("/empty")));

    // in the list, Del asks about its selected files
    utility->messages.clear();
    // Clicking the root brings the site's own files back into the list, so that b.txt has a row to
    // click.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualItemRect(tree.topLevelItem(0)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(u"b.txt"_qs));
    QCoreApplication::processEvents();
    utility->queueAnswer(vbNo);
    keyToFocus(Qt::Key_Delete);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(QStringLiteral("b.txt.\n")));

    // without a project the tree's key does nothing
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(keep).center());
    // Only the flag changes: the folder is still current and the tree still has the focus, so the
    // silence can come from the missing project alone.
    App().project.gProjectOpen = false;
    utility->messages.clear();
    keyToFocus(Qt::Key_Delete);
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(site + QStringLiteral("/keep/inner/k.txt")));
}

} // namespace tav::test
