/*
 * Drives the file picker that two dialogs share, by selecting rows in its list widgets and
 * clicking its in and out buttons, then reading back its rows, chosen paths, folder and drive. The
 * tests write real files under the fixture's home folder and set gHtmlFiles before they build a
 * dialog, because the dialog takes its starting folder from there. Answers to prompts are queued
 * before the call that raises them, and the messages list is cleared before a step whose messages
 * are counted.
 */
#include "tests/search/SearchFixture.h"

#include "core/AppState.h"
#include "core/FileIconStore.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "search/FileLists.h"
#include "search/frmTavOpenFolder.h"
#include "search/frmTavReplaceOnDisk.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>

namespace tav::test {
namespace {

class FileListsTest : public SearchFixture
{
protected:
    // Replaces the whole selection: a row whose text is in the list becomes selected and the
    // others do not. The text must match exactly, which means a bare file name in FileList but a
    // full path in Chosen.
    static void Select(QListWidget &list, const QStringList &texts)
    {
        list.clearSelection();
        for (int k = 0; k < list.count(); ++k)
            list.item(k)->setSelected(texts.contains(list.item(k)->text()));
    }
};

TEST_F(FileListsTest, EachDialogListsTheFilesOfItsPatterns)
{
    // Each name probes one rule: b.HTML the letter case of extensions, c.aspx and e.cfml the
    // patterns of the first dialog only, d.txt those of the second only, and f.png a type that
    // neither takes.
    for (const char *name :
         {"a.htm", "b.HTML", "c.aspx", "d.txt", "e.cfml", ".hidden.htm", "f.png"})
        WriteFile(QStringLiteral("site/") + QLatin1String(name), "x");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("site/"));
    frmTavReplaceOnDisk replace;
    // "*.as*" takes every extension that begins with "as"; hidden files are left out
    EXPECT_EQ(Rows(*replace.Lists->FileList), (QStringList{"a.htm", "b.HTML", "c.aspx", "e.cfml"}));
    // Same folder, other rules: here d.txt is listed while c.aspx and e.cfml are not, and the
    // hidden file does appear, sorted first.
    frmTavOpenFolder open;
    EXPECT_EQ(Rows(*open.Lists->FileList),
              (QStringList{".hidden.htm", "a.htm", "b.HTML", "d.txt"}));
    // a row's tag is the full path, its icon the store's for that file
    const QListWidgetItem *row = open.Lists->FileList->item(1);
    // Row 1 is a.htm because .hidden.htm holds row 0. The row shows only the name, so the tag is
    // what tells which folder the file is in.
    EXPECT_EQ(row->data(Qt::UserRole).toString(), HomePath(QStringLiteral("site/a.htm")));
    EXPECT_TRUE(TheFileIconStore().Contains(TheFileIconStore().KeyOf(HomePath("site/a.htm"))));
}

// The picture buttons are named for the tooltip and for screen readers, in both languages.
TEST_F(FileListsTest, TheInAndOutButtonsHaveTheirNames)
{
    App().settings.gHtmlFiles = HomePath();
    // The language is shared state. The checks in the loop are EXPECTs, which do not leave the
    // test when they fail, so the line that puts it back is still reached.
    const int kept = App().gLangue;
    const struct
    {
        int language;
        const char *in, *out;
    } cases[] = {{0, "Add to the chosen files", "Remove from the chosen files"},
                 {1, "Ajouter aux fichiers choisis", "Retirer des fichiers choisis"}};
    for (const auto &c : cases) {
        // Set before the dialogs are built, and both are built anew in each pass, so that their
        // texts come from this language.
        App().gLangue = c.language;
        frmTavReplaceOnDisk replace;
        frmTavOpenFolder open;
        for (const FileLists *lists : {replace.Lists, open.Lists}) {
            EXPECT_EQ(lists->cmdIn->toolTip(), QString::fromUtf8(c.in));
            EXPECT_EQ(lists->cmdIn->accessibleName(), QString::fromUtf8(c.in));
            EXPECT_EQ(lists->cmdOut->toolTip(), QString::fromUtf8(c.out));
            EXPECT_EQ(lists->cmdOut->accessibleName(), QString::fromUtf8(c.out));
        }
    }
    App().gLangue = kept;
}

// Follows one choice from picking to removal. Both folders hold an a.htm, which shows that entries
// are told apart by full path and not by name.
TEST_F(FileListsTest, InAndOutGatherFilesFromSeveralFolders)
{
    WriteFile(QStringLiteral("one/a.htm"), "x");
    WriteFile(QStringLiteral("one/b.htm"), "x");
    WriteFile(QStringLiteral("one/c.htm"), "x");
    WriteFile(QStringLiteral("two/a.htm"), "x");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("one/"));
    frmTavOpenFolder dialog;
    FileLists &lists = *dialog.Lists;
    // Nothing is selected in the file list yet, so there is nothing to add.
    EXPECT_FALSE(lists.cmdIn->isEnabled());
    Select(*lists.FileList, {"a.htm", "c.htm"});
    ASSERT_TRUE(lists.cmdIn->isEnabled());
    lists.cmdIn->click();
    lists.cmdIn->click(); // the same selection twice adds each file once
    EXPECT_TRUE(dialog.cmdOpen->isEnabled());
    // to the other folder through the folder list
    const QList<QListWidgetItem *> up =
        lists.Dir1->findItems(QStringLiteral(".."), Qt::MatchExactly);
    // Stops here on failure, since the next line takes element 0.
    ASSERT_EQ(up.size(), 1);
    // Emitting the signal stands in for the user activating the row. The folder list then shows
    // the parent's folders, so "two" can only be looked up after this step.
    emit lists.Dir1->itemActivated(up[0]);
    const QList<QListWidgetItem *> two =
        lists.Dir1->findItems(QStringLiteral("two"), Qt::MatchExactly);
    ASSERT_EQ(two.size(), 1);
    emit lists.Dir1->itemActivated(two[0]);
    EXPECT_EQ(lists.Folder(), HomePath(QStringLiteral("two/")));
    Select(*lists.FileList, {"a.htm"});
    lists.cmdIn->click();
    // Paths stand in the order they were added: two from the first folder, then the one from the
    // second, with no repeat from the second click.
    EXPECT_EQ(lists.ChosenPaths(),
              (QStringList{HomePath("one/a.htm"), HomePath("one/c.htm"), HomePath("two/a.htm")}));

    // out removes the first selected row only, and disables itself
    Select(*lists.Chosen, {HomePath("one/c.htm"), HomePath("two/a.htm")});
    ASSERT_TRUE(lists.cmdOut->isEnabled());
    lists.cmdOut->click();
    EXPECT_EQ(lists.ChosenPaths(), (QStringList{HomePath("one/a.htm"), HomePath("two/a.htm")}));
    // The row of two/a.htm was selected too and was not removed, yet the button is off until a new
    // selection is made.
    EXPECT_FALSE(lists.cmdOut->isEnabled());
    // Delete does nothing while out is disabled; Enter works in
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent straight to the widget, so the test needs neither a visible window nor keyboard focus.
    QApplication::sendEvent(lists.Chosen, &del);
    EXPECT_EQ(lists.Chosen->count(), 2);
    lists.Chosen->clearSelection();
    Select(*lists.Chosen, {HomePath("one/a.htm")});
    lists.cmdOut->click();
    // One row is left at this point; removing it must also turn off the dialog's open button,
    // which needs at least one chosen file.
    Select(*lists.Chosen, {HomePath("two/a.htm")});
    lists.cmdOut->click();
    EXPECT_FALSE(dialog.cmdOpen->isEnabled()) << "the out button emptied the list";
}

TEST_F(FileListsTest, ReplaceOnDiskRefusesARowBeyondItsLimit)
{
    WriteFile(QStringLiteral("p/a.htm"), "x");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("p/"));
    frmTavReplaceOnDisk dialog;
    // Fills the list directly instead of through the in button. The rows read "0" to "32766", so
    // none equals the path added below and its refusal cannot be taken for that of a duplicate.
    for (int k = 0; k < 32767; ++k)
        new QListWidgetItem(QString::number(k), dialog.Lists->Chosen);
    // Cleared so that the count below covers only the click on the in button.
    utility->messages.clear();
    Select(*dialog.Lists->FileList, {"a.htm"});
    dialog.Lists->cmdIn->click();
    EXPECT_EQ(dialog.Lists->Chosen->count(), 32767);
    EXPECT_EQ(utility->messages.size(), 1) << "the list-full warning";
}

// A volume that cannot be read: the Retry and Cancel prompt, and Cancel goes back to the last
// folder that could be read.
TEST_F(FileListsTest, AVolumeThatIsNotReadyAsksRetryOrCancel)
{
    WriteFile(QStringLiteral("p/a.htm"), "x");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("p/"));
    frmTavReplaceOnDisk dialog;
    const QString gone = HomePath(QStringLiteral("unmounted/"));
    utility->messages.clear();
    // Retry makes the picker try the folder a second time, which fails again and asks again;
    // Cancel then ends the loop. Two answers therefore mean two messages and two beeps.
    utility->queueAnswer(vbRetry);
    utility->queueAnswer(vbCancel);
    dialog.Lists->SetDrive(gone);
    // The elements are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DriveNotReadyText"));
    EXPECT_EQ(utility->messages[0].style, vbCritical + vbRetryCancel);
    EXPECT_EQ(utility->beeps, 2);
    // Cancel must restore the folder, its file rows and the drive together, or the picker would
    // show the files of one place under the name of another.
    EXPECT_EQ(dialog.Lists->Folder(), HomePath(QStringLiteral("p/")));
    EXPECT_EQ(dialog.Lists->FileList->count(), 1);
    EXPECT_EQ(dialog.Lists->Drive(), FileLists::DriveOf(HomePath(QStringLiteral("p/"))));

    // Select Files goes back to the folder of the web files
    frmTavOpenFolder open;
    // A single Cancel is enough here: the first prompt is answered with it and no second attempt
    // follows.
    utility->queueAnswer(vbCancel);
    open.Lists->SetDrive(gone);
    EXPECT_EQ(open.Lists->Folder(), HomePath(QStringLiteral("p/")));
    EXPECT_EQ(open.Lists->Drive(), FileLists::DriveOf(HomePath(QStringLiteral("p/"))));
}

TEST_F(FileListsTest, AnUnreadableFolderListsNothing)
{
    WriteFile(QStringLiteral("locked/a.htm"), "x");
    const QString locked = HomePath(QStringLiteral("locked"));
    // Mode 0 takes away every permission, so the folder exists but its entries cannot be read.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // Some users, such as root, read a folder whatever its mode. The mode is put back before the
    // skip, because GTEST_SKIP leaves the test at once.
    if (QDir(locked).entryList(QDir::Files).size() > 0) {
        ::chmod(QFile::encodeName(locked).constData(), 0755);
        GTEST_SKIP() << "this user reads every folder";
    }
    App().settings.gHtmlFiles = HomePath(QStringLiteral("locked/"));
    frmTavOpenFolder dialog;
    // An EXPECT and not an ASSERT, so that the folder gets its permissions back even when the
    // check fails.
    EXPECT_EQ(dialog.Lists->FileList->count(), 0);
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST_F(FileListsTest, SelectFilesOpensTheChosenFilesInTheirOrder)
{
    WriteFile(QStringLiteral("one/b.htm"), "bee");
    WriteFile(QStringLiteral("one/a.htm"), "ay");
    WriteFile(QStringLiteral("one/gone.htm"), "x");
    App().settings.gHtmlFiles = HomePath(QStringLiteral("one/"));
    QStringList opened;
    bool driven = false;
    // Registered before the menu click, because the click does not return until the modal dialog
    // is closed.
    OnNextModal<frmTavOpenFolder>([&](frmTavOpenFolder &dialog) {
        driven = true;
        FileLists &lists = *dialog.Lists;
        // Added one at a time and out of alphabetical order, so that the order of opening can only
        // come from the order of choosing.
        for (const char *name : {"b.htm", "gone.htm", "a.htm"}) {
            Select(*lists.FileList, {QLatin1String(name)});
            lists.cmdIn->click();
        }
        // Removed after it was chosen, so the open button meets a path that no longer exists; that
        // file must cost one message and not stop a.htm after it.
        QFile::remove(HomePath(QStringLiteral("one/gone.htm")));
        utility->messages.clear();
        dialog.cmdOpen->click();
    });
    editor->mnuOpenClick(1);
    ASSERT_TRUE(driven);
    // The windows come newest first, so prepending each one turns the list back into opening
    // order: a.htm, then b.htm put before it, gives b, a.
    for (frmTavDocument *doc : DocumentWindowsNewestFirst())
        opened.prepend(doc->CompletePath);
    EXPECT_EQ(opened, (QStringList{HomePath("one/b.htm"), HomePath("one/a.htm")}));
    EXPECT_EQ(utility->messages.size(), 1) << "the missing file's message";
}

} // namespace
} // namespace tav::test
