/*
 * Runs a real explorer window over folders made on disk and checks what its tree, list, menus and
 * stored settings hold afterwards. Tests that need files write them first and then call
 * OpenFolder, which shows the window, sets the project values in App() and reads the folder. A
 * file written later by the test itself needs a refresh or an update call before the list is
 * expected to show it. Input arrives as triggered actions or as mouse and key events sent to the
 * list, tree or header, so the wiring is tested along with the handlers. The fixture closes the
 * window after each test.
 */
#include "tests/projects/ExplorerFixture.h"

#include "core/SettingsStore.h"
#include "projects/ExplorerSettings.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectManager.h"

#include "documents/DocumentFiles.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/frmTavEditor.h"
#include "platform/WizardEngine.h"

#include <QAction>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QLocale>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <unistd.h>

namespace tav::test {

using Explorer = ExplorerFixture;

// The fixture folder: a 0-byte file, a sparse file past 4 GB, a hidden file, a page, a
// subfolder and a link loop.
TEST_F(Explorer, TreeAndListShowTheFolderWithTypesSizesAndDates)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/empty.txt"), "");
    WriteFile(QStringLiteral("site/.hidden.css"), "p{}");
    // 1234567 bytes is long enough to need grouping in the size column; the expected text comes
    // from QLocale, so the test holds in whatever locale it runs.
    WriteFile(QStringLiteral("site/index.htm"), QByteArray(1234567, 'x'));
    // Nothing else makes b and deep: the tree checks below rely on this write creating the folders
    // on the way to the file.
    WriteFile(QStringLiteral("site/b/deep/x.gif"), "GIF89a");
    Folder(QStringLiteral("site/A"));
    const QString big = site + QStringLiteral("/big.asp");
    {
        // ftruncate sets the length without writing data. 5 GB is 5368709120 bytes, which a 32-bit
        // size would wrap to 1073741824, so the size column shows whether all 64 bits get through.
        // The qint64 cast keeps the product itself from overflowing int.
        const int fd = ::open(QFile::encodeName(big).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, qint64(5) * 1024 * 1024 * 1024), 0);
        ::close(fd);
    }
    // The link sits inside the folder it points to, so a walk that followed it would go through
    // b/loop/b/loop without end.
    ASSERT_TRUE(QFile::link(site, site + QStringLiteral("/b/loop")));
    // The linked folder gets a child of its own; without it, a count of 0 under "out" would not
    // prove that the link was left alone.
    Folder(QStringLiteral("other/inner"));
    ASSERT_TRUE(QFile::link(HomePath(QStringLiteral("other")), site + QStringLiteral("/b/out")));
    frmWpjProjectManager &explorer = OpenFolder(site);

    ASSERT_EQ(explorer.ProjectDirList->topLevelItemCount(), 1);
    const QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    // The root node carries the whole path, while the nodes below it carry just their own names.
    EXPECT_EQ(root->text(0), site);
    EXPECT_EQ(Children(root), (QStringList{QStringLiteral("A"), QStringLiteral("b")}));
    const QTreeWidgetItem *b = root->child(1);
    EXPECT_EQ(Children(b),
              (QStringList{QStringLiteral("deep"), QStringLiteral("loop"), QStringLiteral("out")}));
    EXPECT_EQ(b->child(1)->childCount(), 0) << "a link back up is not entered";
    EXPECT_EQ(b->child(2)->childCount(), 0) << "nor a link elsewhere";

    const QTreeWidget &list = *explorer.ProjectFilesList;
    // The hidden file is listed, and the subfolders A and b are not, as they belong to the tree.
    // The later column checks expect their values in this same row order.
    EXPECT_EQ(Column(list, 0),
              (QStringList{QStringLiteral(".hidden.css"), QStringLiteral("big.asp"),
                           QStringLiteral("empty.txt"), QStringLiteral("index.htm")}));
    EXPECT_EQ(Column(list, 2),
              (QStringList{QStringLiteral("text/css"), QStringLiteral("text/asp"),
                           QStringLiteral("text/plain"), QStringLiteral("text/html")}));
    const QLocale locale;
    // The empty file shows no size at all, not "0"; the 3 is the length of "p{}".
    EXPECT_EQ(Column(list, 3),
              (QStringList{QStringLiteral("3"), locale.toString(qint64(5) * 1024 * 1024 * 1024),
                           QString(), locale.toString(1234567)}));
    EXPECT_FALSE(list.topLevelItem(3)->text(1).isEmpty()) << "a type name";
    // The date depends on when the test runs, so only its presence is checked.
    EXPECT_FALSE(list.topLevelItem(3)->text(5).isEmpty()) << "a modification date";
    EXPECT_EQ(explorer.RowPath(list.topLevelItem(3)), site + QStringLiteral("/index.htm"));
    EXPECT_TRUE(explorer.lblContentFiles->text().contains(site));
}

// The sizes read as the locale writes them, in locales that group by threes with their own
// separators, group otherwise (by twos past the thousands) or write other digits.
TEST_F(Explorer, SizesAreGroupedAsTheLocaleGroupsThem)
{
    const QString site = Folder(QStringLiteral("site"));
    // The sizes run from no separator at all to several. 1234567 tells the groupings apart:
    // 1,234,567 by threes, but 12,34,567 by twos past the thousands. The last one is past 32 bits.
    const qint64 sizes[] = {7, 1234, 98765, 1234567, qint64(5) * 1024 * 1024 * 1024 + 3};
    for (int n = 0; n < int(std::size(sizes)); ++n) {
        // The names f0.txt to f4.txt sort in the order of the sizes array, so the rows can be
        // compared with the expected texts by position.
        const QString path = site + QStringLiteral("/f%1.txt").arg(n);
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, sizes[n]), 0);
        ::close(fd);
    }
    // Takes a copy of the current default, which is shared by the whole process and has to be put
    // back for the tests that follow.
    const QLocale before;
    for (const QLocale::Language language :
         {QLocale::English, QLocale::French, QLocale::German, QLocale::Hindi, QLocale::Arabic}) {
        const QLocale locale(language);
        QLocale::setDefault(locale);
        // The first pass finds no window yet. Later passes still have the one from the pass
        // before, and its rows are cleared so that none written under the previous locale is left
        // to be compared.
        if (frmWpjProjectManager *shown = TheProjectExplorer())
            shown->ClearLists();
        frmWpjProjectManager &explorer = OpenFolder(site);
        QStringList expected;
        // The expected texts come from the locale object itself, not from the default, so they are
        // right even if the window ignores the change of default.
        for (const qint64 size : sizes)
            expected << locale.toString(size);
        EXPECT_EQ(Column(*explorer.ProjectFilesList, 3), expected) << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

// Each column keeps its own direction: text columns start descending, size and dates start
// with the smallest. The presses go to the header itself, which keeps taking them after a sort
// by Length or a date.
TEST_F(Explorer, ColumnClicksSortEachColumnInItsOwnDirection)
{
    const QString site = Folder(QStringLiteral("site"));
    // The sizes 2, 3 and 1 run exactly against the names, so a press on the size column that did
    // nothing would leave the ascending name order and fail.
    WriteFile(QStringLiteral("site/b.htm"), "12");
    WriteFile(QStringLiteral("site/a.css"), "123");
    WriteFile(QStringLiteral("site/C.gif"), "1");
    frmWpjProjectManager &explorer = OpenFolder(site);
    const QTreeWidget &list = *explorer.ProjectFilesList;
    QHeaderView &header = *list.header();
    // Lets pending layout finish, since the presses below are aimed by the header's section
    // positions.
    QCoreApplication::processEvents();
    // Works out the position anew for each press and aims at the middle of the section, away from
    // the edges, where a press would start a resize.
    auto press = [&](int column) {
        QTest::mouseClick(
            header.viewport(), Qt::LeftButton, {},
            QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                   header.height() / 2));
    };
    // C.gif comes last only when case is ignored; by character codes the capital would put it
    // first.
    const QStringList ascending{QStringLiteral("a.css"), QStringLiteral("b.htm"),
                                QStringLiteral("C.gif")};
    const QStringList descending{ascending[2], ascending[1], ascending[0]};
    EXPECT_EQ(Column(list, 0), ascending) << "a new window sorts by name, ascending";
    // The list already stands ascending by name, so the first press has to turn it round to
    // descending.
    press(frmWpjProjectManager::ColName);
    EXPECT_EQ(Column(list, 0), descending);
    press(frmWpjProjectManager::ColName);
    EXPECT_EQ(Column(list, 0), ascending);
    press(frmWpjProjectManager::ColSize);
    EXPECT_EQ(Column(list, 0), descending) << "the smallest first: C.gif, b.htm, a.css";
    press(frmWpjProjectManager::ColSize);
    EXPECT_EQ(Column(list, 0), ascending) << "the largest first";
    // The last press on the name column left it ascending, so this one gives descending, whatever
    // the two size presses in between did.
    press(frmWpjProjectManager::ColName); // after Length, its own next direction
    EXPECT_EQ(Column(list, 0), descending);
    press(frmWpjProjectManager::ColModified); // one date for all: the order stays
    press(frmWpjProjectManager::ColName);
    // Name was last descending, so it turns to ascending; the press on the date column has not
    // used up that turn.
    EXPECT_EQ(Column(list, 0), ascending);
    press(frmWpjProjectManager::ColContentType); // its own flag: its first press is descending
    EXPECT_EQ(Column(list, 2), (QStringList{QStringLiteral("text/html"), QStringLiteral("text/css"),
                                            QStringLiteral("image/gif")}));
}

// One current folder: a right press on a node, or the keys, make it the folder that the list
// shows, that the states are computed for and that every command works in.
TEST_F(Explorer, ARightPressOnAFolderListsItForItsCommands)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/index.htm"), "i");
    // Each folder holds a file of a different name, so the list's content alone tells which folder
    // is listed.
    WriteFile(QStringLiteral("site/sub/a.htm"), "a");
    WriteFile(QStringLiteral("site/sub2/z.htm"), "z");
    frmWpjProjectManager &explorer = OpenFolder(site);
    QTreeWidget &tree = *explorer.ProjectDirList;
    QTreeWidgetItem *root = tree.topLevelItem(0);
    ASSERT_FALSE(explorer.mnuFolderItem[1]->isEnabled()) << "the root is listed";
    // Presses on the row of sub, the root's first child, while the root is still the current node;
    // the right press has to move the current node as well as open the menu.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {},
                      tree.visualItemRect(root->child(0)).center());
    // The click has returned while the menu is still open, so the menu must not wait in a loop of
    // its own; if it did, the test would hang in the click.
    EXPECT_TRUE(explorer.mnuFolder->isVisible());
    // An open pop-up takes the mouse and keys, so it has to go before the tree gets more input.
    explorer.mnuFolder->close();
    EXPECT_EQ(tree.currentItem(), root->child(0));
    // The listed folder ends in a slash, unlike the path the project was opened with.
    EXPECT_EQ(explorer.ListedFolder(), site + QStringLiteral("/sub/"));
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0), QStringList{QStringLiteral("a.htm")});
    EXPECT_TRUE(explorer.mnuFolderItem[1]->isEnabled());
    EXPECT_TRUE(explorer.mnuFileItem[8]->isEnabled());
    // a new page goes where the list is, and shows in it
    OnNextModal<QInputDialog>([](QInputDialog &d) {
        // The name is typed without an extension; the file is expected as new.htm.
        d.setTextValue(QStringLiteral("new"));
        d.accept();
    });
    // The dialog's answer has to be set up before this call, because a modal dialog holds the
    // trigger until it is closed.
    explorer.mnuNewFileItem[0]->trigger();
    EXPECT_TRUE(QFile::exists(site + QStringLiteral("/sub/new.htm")));
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0),
              (QStringList{QStringLiteral("a.htm"), QStringLiteral("new.htm")}));

    // the keys move the current folder, and the list with it
    tree.setFocus();
    // The tree's rows are the root, sub and sub2, and sub has no subfolders, so one step down from
    // sub lands on sub2.
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(explorer.ListedFolder(), site + QStringLiteral("/sub2/"));
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0), QStringList{QStringLiteral("z.htm")});
    // Home goes to the first row, which is the root, where the folder command checked below is off
    // again.
    QTest::keyClick(&tree, Qt::Key_Home);
    EXPECT_EQ(explorer.ListedFolder(), site + u'/');
    EXPECT_FALSE(explorer.mnuFolderItem[2]->isEnabled());
}

// Large icons go in rows, as small icons do; the list goes down its columns.
TEST_F(Explorer, IconViewsLayTheirIconsOutInRows)
{
    const QString site = Folder(QStringLiteral("site"));
    for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm"})
        WriteFile(QStringLiteral("site/") + QString::fromLatin1(name), "x");
    frmWpjProjectManager &explorer = OpenFolder(site);
    QListView &icons = *explorer.ProjectFilesIcons;
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        // View items 3, 4 and 5 choose the styles 0, 1 and 2; style 2 is the one laid out in
        // columns.
        explorer.mnuViewItem[style + 3]->trigger();
        QCoreApplication::processEvents();
        // Forces the layout now, as the view may put it off and would then report the rectangles
        // of the previous style.
        icons.doItemsLayout();
        // Two items are enough to see the direction: in rows the second stands to the right at the
        // same top, in columns it stands below at the same left.
        const QRect first = icons.visualRect(icons.model()->index(0, 0));
        const QRect second = icons.visualRect(icons.model()->index(1, 0));
        ASSERT_TRUE(first.isValid() && second.isValid());
        if (style == 2) {
            EXPECT_EQ(first.left(), second.left());
            EXPECT_GT(second.top(), first.top());
        } else {
            EXPECT_EQ(first.top(), second.top());
            EXPECT_GT(second.left(), first.left());
        }
    }
}

// What the program writes into the listed folder shows in the list at once: a page saved from
// the editor with its new size, a home page the wizard writes as a new row.
TEST_F(Explorer, ThePagesTheProgramWritesShowInTheList)
{
    const QString site = Folder(QStringLiteral("site"));
    // The page starts empty, so its size cell has to change from blank to 13 when it is saved.
    const QString page = WriteFile(QStringLiteral("site/page.htm"), "");
    WriteFile(QStringLiteral("site/other.txt"), "o");
    frmWpjProjectManager &explorer = OpenFolder(site);
    const QTreeWidget &list = *explorer.ProjectFilesList;
    // Selected before the save, so that the check below can tell whether updating the row loses
    // the selection.
    Select(explorer, {QStringLiteral("page.htm")});
    frmTavDocument &doc = OpenDocument();
    ASSERT_TRUE(LoadFileIntoDocument(page, doc));
    // 13 characters: 3 for the opening tag, 6 for the word and 4 for the closing tag, each one
    // byte on disk.
    doc.Texte->LoadText(QStringLiteral("<p>twelve</p>"));
    doc.Changed = true;
    // The menu state is worked out after Changed is set. A disabled action ignores trigger(), so
    // the next line makes sure that Save can run at all.
    UpdateCommandStates();
    ASSERT_TRUE(editor->mnuFichierItem[6]->isEnabled());
    editor->mnuFichierItem[6]->trigger(); // File > Save
    ASSERT_EQ(QFileInfo(page).size(), 13);
    // Still two rows: the save has updated the page's row and not added a second one.
    EXPECT_EQ(Column(list, 0),
              (QStringList{QStringLiteral("other.txt"), QStringLiteral("page.htm")}));
    EXPECT_EQ(Column(list, 3), (QStringList{QStringLiteral("1"), QStringLiteral("13")}));
    EXPECT_TRUE(list.topLevelItem(1)->isSelected()) << "the row stays selected";

    OpenDocument(QStringLiteral("<html>home</html>"));
    WizardEngine wizard;
    // The editor is given the address of a local object, so it must be handed null again before
    // the wizard goes out of scope.
    editor->HoldWizard(&wizard);
    // Emitting the signal by hand takes the place of a run through the wizard; the path lies in
    // the listed folder, so a row is due.
    emit wizard.HomePageCreated(QString(), 0, 0, site + QStringLiteral("/index.htm"));
    editor->HoldWizard(nullptr);
    ASSERT_TRUE(QFile::exists(site + QStringLiteral("/index.htm")));
    EXPECT_TRUE(Column(list, 0).contains(QStringLiteral("index.htm")));
    EXPECT_TRUE(utility->messages.isEmpty());
}

// The list remembers its folder, which the current node names; an update adds the row of the
// new file once.
TEST_F(Explorer, RowsAreNamedFromTheListedFolderAndUpdatesReplaceRows)
{
    const QString site = Folder(QStringLiteral("site"));
    // The two files share a name, so a row's text cannot tell them apart and only the listed
    // folder can give the right path.
    WriteFile(QStringLiteral("site/page.htm"), "x");
    WriteFile(QStringLiteral("site/sub/page.htm"), "y");
    frmWpjProjectManager &explorer = OpenFolder(site);
    QTreeWidgetItem *sub = explorer.ProjectDirList->topLevelItem(0)->child(0);
    explorer.ProjectDirList->setCurrentItem(sub);
    EXPECT_EQ(explorer.RowPath(explorer.ProjectFilesList->topLevelItem(0)),
              site + QStringLiteral("/sub/page.htm"));
    // Back to the root, because the updates below name files directly in site.
    explorer.ProjectDirList->setCurrentItem(explorer.ProjectDirList->topLevelItem(0));

    const QString added = WriteFile(QStringLiteral("site/new.htm"), "z");
    // The first argument is the path that goes and the second the path that comes. An empty first
    // one only adds, an empty second one only removes, and the same path twice replaces.
    explorer.vbUpdateFilesList({}, added);
    explorer.vbUpdateFilesList(added, added); // a replaced file keeps one row
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0),
              (QStringList{QStringLiteral("new.htm"), QStringLiteral("page.htm")}));
    // page.htm renamed onto new.htm, which had its row: one row left
    explorer.vbUpdateFilesList(site + QStringLiteral("/page.htm"), added);
    // page.htm is still on disk, as nothing was really renamed; the update goes by its two
    // arguments and does not read the folder again.
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0), QStringList{QStringLiteral("new.htm")});
    explorer.vbUpdateFilesList(site + QStringLiteral("/none.htm"), {}); // no row: nothing fails
    explorer.vbUpdateFilesList(added, {});
    // Both files still exist, yet no row is left, since each was taken out by its path.
    EXPECT_TRUE(Column(*explorer.ProjectFilesList, 0).isEmpty());
}

// Refresh: the root rebuilds the tree; a folder lists again; a folder gone leaves the tree and
// the root is listed instead.
TEST_F(Explorer, RefreshRereadsTheSelectedFolderOrTheWholeTree)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/sub/a.htm"), "a");
    WriteFile(QStringLiteral("site/index.htm"), "i");
    frmWpjProjectManager &explorer = OpenFolder(site);
    QTreeWidgetItem *root = explorer.ProjectDirList->topLevelItem(0);
    // Made behind the window's back, so the tree can know of it only after the refresh. The root
    // is still current, which makes that refresh rebuild the tree.
    Folder(QStringLiteral("site/added"));
    explorer.pmRefreshDir();
    // The rebuild replaces the nodes, so the pointer taken before it must not be used and is
    // fetched again.
    root = explorer.ProjectDirList->topLevelItem(0);
    EXPECT_EQ(Children(root), (QStringList{QStringLiteral("added"), QStringLiteral("sub")}));

    // "added" sorts before "sub", which is why sub is now the second child.
    QTreeWidgetItem *sub = root->child(1);
    explorer.ProjectDirList->setCurrentItem(sub);
    WriteFile(QStringLiteral("site/sub/b.htm"), "b");
    explorer.pmRefreshDir();
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0),
              (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
    EXPECT_EQ(explorer.ListedFolder(), site + QStringLiteral("/sub/"));

    // The folder is deleted while its node is current, so the refresh starts from a path that no
    // longer exists. The pointer to its node is not used after this.
    ASSERT_TRUE(QDir(site + QStringLiteral("/sub")).removeRecursively());
    explorer.pmRefreshDir();
    EXPECT_EQ(Children(explorer.ProjectDirList->topLevelItem(0)),
              QStringList{QStringLiteral("added")});
    EXPECT_EQ(explorer.ProjectDirList->currentItem(), explorer.ProjectDirList->topLevelItem(0));
    EXPECT_EQ(Column(*explorer.ProjectFilesList, 0), QStringList{QStringLiteral("index.htm")});
}

// A left press inverts the open-on-click toggle; any other press clears it.
TEST_F(Explorer, APlainClickOpensAnEditableFileAndAClickOnEmptySpaceDisarmsTheNext)
{
    const QString site = Folder(QStringLiteral("site"));
    WriteFile(QStringLiteral("site/page.htm"), "<p>x</p>");
    frmWpjProjectManager &explorer = OpenFolder(site);
    explorer.show();
    QTreeWidget &list = *explorer.ProjectFilesList;
    const QPoint onRow = list.visualItemRect(list.topLevelItem(0)).center();
    // Keeps the row's x but goes to 3 pixels above the bottom of the list, well below its single
    // row, so the press hits no item.
    const QPoint empty(onRow.x(), list.viewport()->height() - 3);
    // The toggle starts off, and this first press turns it on although there is nothing under it
    // to open.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(explorer.OpenOnClick());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onRow);
    // Runs whatever the click has queued, so that a count of 0 means no page was opened and not
    // that it is still to come.
    QCoreApplication::processEvents();
    EXPECT_EQ(App().gDocCount, 0) << "the second press disarmed the toggle";
    // The third press turns the toggle on again, this time over a row, so the page opens; the
    // toggle is off once that is done.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onRow);
    QCoreApplication::processEvents();
    EXPECT_EQ(App().gDocCount, 1) << "one plain click opens the page";
    EXPECT_FALSE(explorer.OpenOnClick());
    EXPECT_EQ(explorer.FilePopupDefaultItem(), 0) << "Edit is the pop-up's default";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onRow);
    QCoreApplication::processEvents();
    EXPECT_FALSE(explorer.OpenOnClick());
    EXPECT_EQ(App().gDocCount, 1) << "an open page is not opened twice";
}

// Each case stores one key as raw text, reads the whole set of settings and picks out the one
// field, so values from an edited file are covered as well as those the program writes.
TEST_F(Explorer, WindowKeysAreValidatedAsTheyAreRead)
{
    struct Case
    {
        const char *key, *stored;
        std::function<qint32(const ExplorerWindowSettings &)> read;
        qint32 expected;
    };
    // An unknown list style falls back to 3, not to the nearest valid one, while 0 is valid and
    // must not be taken for missing. A visibility of 2 counts as off, a state of 1 is read as 0, a
    // width of 45000 is kept as it stands, and text that is no number gives the height 7350.
    const Case cases[] = {
        {"ListViewStyle", "7", [](auto &s) { return s.listViewStyle; }, 3},
        {"ListViewStyle", "-1", [](auto &s) { return s.listViewStyle; }, 3},
        {"ListViewStyle", "0", [](auto &s) { return s.listViewStyle; }, 0},
        {"ToolbarVisible", "2", [](auto &s) { return s.toolbarVisible; }, 0},
        {"StatusbarVisible", "1", [](auto &s) { return s.statusbarVisible; }, 1},
        {"WindowState", "1", [](auto &s) { return s.state; }, 0},
        {"WindowState", "2", [](auto &s) { return s.state; }, 2},
        {"WindowWidth", "45000", [](auto &s) { return s.width; }, 45000},
        {"WindowHeight", "abc", [](auto &s) { return s.height; }, 7350},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(WriteSetting(QStringLiteral("PaxProject"), QString::fromLatin1(c.key),
                                 QString::fromLatin1(c.stored)));
        EXPECT_EQ(c.read(ReadExplorerWindowSettings()), c.expected) << c.key << "=" << c.stored;
        // Removes the key so that the next case does not read what this one stored.
        ASSERT_TRUE(DeleteSetting(QStringLiteral("PaxProject"), QString::fromLatin1(c.key)));
    }
    // a maximised window leaves the position keys as they were
    ExplorerWindowSettings maximised;
    maximised.state = 2;
    // A position that would be seen in the store if it were written; this test has stored no
    // WindowLeft before, so the key must be absent.
    maximised.left = 999;
    ASSERT_TRUE(WriteExplorerWindowSettings(maximised));
    EXPECT_FALSE(
        StoredSettings().contains(QStringLiteral("PaxProject"), QStringLiteral("WindowLeft")));
    // a window stored off screen is brought back into the work area
    const QRect work(0, 0, 1024, 768);
    // 700 by 500 fits into 1024 by 768, so moving the window is enough: its left must end between
    // 0 and 324 and its top between 0 and 268.
    EXPECT_TRUE(work.contains(ClampedToWorkArea(QRect(5000, -300, 700, 500), work)));
}

// The list styles have parallel commands: style 0 is view item 3 and toolbar button 19, style 2 is
// item 5 and button 21. One is set from the menu and the other from the toolbar, so the check
// marks are tested in both directions.
TEST_F(Explorer, ViewCommandsMirrorEachOtherAndCloseKeepsTheSettings)
{
    ShowProjectExplorer();
    frmWpjProjectManager &explorer = *TheProjectExplorer();
    EXPECT_TRUE(App().project.gProjectExplorerOpen);
    explorer.mnuViewItem[3]->trigger(); // large icons
    EXPECT_TRUE(explorer.ProjectToolbarButtons[19]->isChecked());
    EXPECT_FALSE(explorer.mnuViewItem[6]->isChecked());
    explorer.ProjectToolbarButtons[21]->trigger();
    EXPECT_TRUE(explorer.mnuViewItem[5]->isChecked());
    explorer.mnuViewItem[0]->trigger(); // hide the project toolbar
    EXPECT_EQ(App().project.gExplorerToolbarVisible, 0);
    explorer.mnuFileItem[19]->trigger(); // File > Exit
    QCoreApplication::processEvents();
    // The window is gone from here on, so the reference to it must not be used; a new one is taken
    // after the explorer is shown again.
    EXPECT_FALSE(App().project.gProjectExplorerOpen);
    EXPECT_EQ(TheProjectExplorer(), nullptr);
    // Read back from the store after closing. The style 2 comes from button 21, the last view
    // command used, and the 0 from hiding the toolbar.
    const IniFile stored = StoredSettings();
    EXPECT_EQ(stored.value(QStringLiteral("PaxProject"), QStringLiteral("ListViewStyle")),
              QStringLiteral("2"));
    EXPECT_EQ(stored.value(QStringLiteral("PaxProject"), QStringLiteral("ToolbarVisible")),
              QStringLiteral("0"));
    // no project: File 0, 1 and the projects manager on; Close and Refresh off
    ShowProjectExplorer();
    frmWpjProjectManager &again = *TheProjectExplorer();
    EXPECT_EQ(App().project.gExplorerListViewStyle, 2);
    EXPECT_TRUE(again.mnuFileItem[0]->isEnabled());
    EXPECT_FALSE(again.mnuFileItem[2]->isEnabled());
    EXPECT_FALSE(again.mnuViewItem[8]->isEnabled());
    EXPECT_TRUE(again.mnuToolsItem[2]->isEnabled());
    EXPECT_FALSE(again.mnuFileItem[11]->isEnabled()) << "the file commands come later";
}

// The close box with a project open closes the project first and keeps the window settings.
TEST_F(Explorer, ClosingTheWindowWithAProjectOpenClosesTheProject)
{
    const Project &p = AddProject(QStringLiteral("Site"), Folder(QStringLiteral("site")));
    frmWpjProjectManager &explorer = OpenFolder(p.LocalFolder);
    // OpenFolder sets the name, folder and open flag but no key; the key ties the open project to
    // its stored entry, whose date is checked below.
    App().project.gProjectKey = p.Key;
    // Gives the window a setting to keep, so the last check shows that closing the project does
    // not prevent the window settings from being stored.
    explorer.SetFilesListView(1);
    explorer.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(App().project.gProjectOpen);
    EXPECT_FALSE(App().project.gProjectExplorerOpen);
    EXPECT_TRUE(App().project.gProjectName.isEmpty());
    const IniFile stored = StoredSettings();
    // The date varies with the run, so the test asks only that one is stored for the project.
    EXPECT_FALSE(
        stored.value(QStringLiteral("Project1"), QStringLiteral("DateModified")).isEmpty());
    EXPECT_EQ(stored.value(QStringLiteral("PaxProject"), QStringLiteral("ListViewStyle")),
              QStringLiteral("1"));
}

TEST_F(Explorer, CaptionsFollowTheLanguage)
{
    ShowProjectExplorer();
    frmWpjProjectManager &explorer = *TheProjectExplorer();
    EXPECT_EQ(explorer.mnuFileItem[0]->text(), QStringLiteral("&New Project..."));
    EXPECT_EQ(explorer.ViewersToolbarButtons[5]->toolTip(),
              QStringLiteral("Preview with NSCA Mosaic"));
    EXPECT_EQ(explorer.ViewersToolbarButtons[7]->toolTip(),
              QStringLiteral("Preview with Quaterdeck Mosaic"));
    // Sets the language value alone; the captions of the window already shown change with the call
    // that follows, and the same reference is used to read them.
    App().gLangue = 1;
    RetranslateProjectExplorer();
    EXPECT_EQ(explorer.mnuFileItem[0]->text(), QStringLiteral("&Nouveau Projet..."));
    EXPECT_EQ(explorer.ProjectFilesList->headerItem()->text(3), QStringLiteral("Taille (octets)"));
    EXPECT_TRUE(explorer.lblContentFiles->text().isEmpty()) << "no project: the label stays";
}

} // namespace tav::test
