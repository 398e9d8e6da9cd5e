/*
 * Builds a small project folder on disk and checks what the file selection dialog lists for it,
 * which path it gives back, and how it reacts when a file or folder has vanished since the
 * listing. The project's folder must be set before a dialog is constructed, so MakeProject comes
 * first in each test. The dialogs are driven directly and not run modally, which lets a test read
 * HitOk and Fichier right after a click or a key.
 */
#include "tests/projects/ProjectFixture.h"

#include "projects/frmWpjSelectFile.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {

class SelectFile : public ProjectFixture
{
protected:
    // The project folder: one file of each kind, a hidden picture, a read-only style sheet, a
    // folder named like a picture, and a subfolder with one picture.
    QString MakeProject()
    {
        const QString folder = Folder(QStringLiteral("site"));
        // d.png, f.html and g.bmp are there to be left out: no kind of listing offers them.
        for (const char *name : {"a.gif", "b.jpg", "c.jpeg", "d.png", "e.css", "f.html", "g.bmp",
                                 ".hidden.gif", "ro.css", "sub/inner.gif"}) {
            QFile file(folder + u'/' + QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(file).path());
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QFile::setPermissions(folder + QStringLiteral("/ro.css"), QFile::ReadOwner);
        // A folder whose name ends like a picture; it must not turn up among the files.
        QDir().mkpath(folder + QStringLiteral("/folder.gif"));
        App().project.gProjectLocalFolder = folder;
        App().project.gProjectName = QStringLiteral("Site");
        App().project.gProjectOpen = true;
        return folder;
    }
    // Sorted, so the expected lists do not depend on the dialog's order. An index into this result
    // is therefore not a row number of FileList.
    static QStringList Rows(const frmWpjSelectFile &dialog)
    {
        QStringList rows;
        for (int i = 0; i < dialog.FileList->count(); ++i)
            rows << dialog.FileList->item(i)->text();
        rows.sort();
        return rows;
    }
    // Looks only at the direct children of the root node and gives null when none has the name.
    static QTreeWidgetItem *Child(const frmWpjSelectFile &dialog, const QString &name)
    {
        QTreeWidgetItem *root = dialog.FolderList->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(0) == name)
                return root->child(i);
        }
        return nullptr;
    }
};

TEST_F(SelectFile, OffersFilesByTheirContentType)
{
    MakeProject();
    // Kind 1 takes pictures, kind 2 style sheets and kind 0 both. Hidden and read-only files are
    // offered, but sub/inner.gif is not, since only one folder is listed at a time.
    const struct
    {
        int kind;
        QStringList rows;
    } cases[] = {
        {0, {".hidden.gif", "a.gif", "b.jpg", "c.jpeg", "e.css", "ro.css"}},
        {1, {".hidden.gif", "a.gif", "b.jpg", "c.jpeg"}},
        {2, {"e.css", "ro.css"}},
    };
    for (const auto &c : cases) {
        frmWpjSelectFile dialog(c.kind);
        EXPECT_EQ(Rows(dialog), c.rows) << c.kind;
        EXPECT_FALSE(dialog.cmdOk->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select File"));
    }
}

TEST_F(SelectFile, OkGivesThePathInTheListedFolder)
{
    const QString folder = MakeProject();
    frmWpjSelectFile dialog(1);
    dialog.FileList->setCurrentRow(0);
    // The name is read from the row itself, so the test does not depend on which picture comes
    // first.
    const QString first = dialog.FileList->item(0)->text();
    EXPECT_TRUE(dialog.cmdOk->isEnabled());
    dialog.cmdOk->click();
    EXPECT_TRUE(dialog.HitOk);
    EXPECT_EQ(dialog.Fichier, folder + u'/' + first);

    // a node selected without its click lists nothing: OK still names the listed folder's file
    frmWpjSelectFile second(1);
    QTreeWidgetItem *sub = Child(second, QStringLiteral("sub"));
    ASSERT_NE(sub, nullptr);
    second.NodeClick(sub);
    EXPECT_EQ(Rows(second), QStringList{QStringLiteral("inner.gif")});
    // Moves the selection to the root without calling NodeClick, so the rows still belong to sub.
    // A path built from the selected node would give site/inner.gif, where no such file exists.
    second.FolderList->setCurrentItem(second.FolderList->topLevelItem(0));
    second.FileList->setCurrentRow(0);
    second.cmdOk->click();
    EXPECT_EQ(second.Fichier, folder + QStringLiteral("/sub/inner.gif"));
}

TEST_F(SelectFile, EnterActsAsOkOnlyWithARowSelected)
{
    MakeProject();
    frmWpjSelectFile dialog(2);
    // Shown because a dialog that was never visible could not prove that the first Enter left it
    // open.
    dialog.show();
    QTest::keyClick(dialog.FileList, Qt::Key_Return);
    EXPECT_FALSE(dialog.HitOk);
    EXPECT_TRUE(dialog.isVisible());
    // Row 1 is ro.css, after e.css, so this test does rely on the dialog's order.
    dialog.FileList->setCurrentRow(1);
    QTest::keyClick(dialog.FileList, Qt::Key_Return);
    EXPECT_TRUE(dialog.HitOk);
    EXPECT_TRUE(dialog.Fichier.endsWith(QStringLiteral("/ro.css")));
}

TEST_F(SelectFile, AFileGoneSinceTheListingIsNeverGiven)
{
    const QString folder = MakeProject();
    frmWpjSelectFile dialog(2);
    dialog.FileList->setCurrentRow(0);
    const QString name = dialog.FileList->item(0)->text();
    ASSERT_TRUE(QFile::remove(folder + u'/' + name));
    // The row is still selected, so OK is enabled, but the file is looked for again on disk. The
    // dialog then gives no path and drops the stale row.
    dialog.cmdOk->click();
    EXPECT_FALSE(dialog.HitOk);
    EXPECT_TRUE(dialog.Fichier.isEmpty());
    EXPECT_FALSE(Rows(dialog).contains(name));
}

TEST_F(SelectFile, AFolderDeletedOnDiskGoesWhenItsNodeIsClicked)
{
    const QString folder = MakeProject();
    frmWpjSelectFile dialog(0);
    QTreeWidgetItem *sub = Child(dialog, QStringLiteral("sub"));
    ASSERT_NE(sub, nullptr);
    // The tree still holds the node after this; the dialog learns of the loss only through the
    // click below.
    ASSERT_TRUE(QDir(folder + QStringLiteral("/sub")).removeRecursively());
    // The click takes the node out of the tree, so sub must not be used after it. Selection and
    // listing both fall back to the root.
    dialog.NodeClick(sub);
    EXPECT_EQ(Child(dialog, QStringLiteral("sub")), nullptr);
    EXPECT_EQ(dialog.FolderList->currentItem(), dialog.FolderList->topLevelItem(0));
    EXPECT_EQ(dialog.ListedFolder(), folder + u'/');
    // The same six files that kind 0 offers for the root folder.
    EXPECT_EQ(Rows(dialog).size(), 6);
}

} // namespace tav::test
