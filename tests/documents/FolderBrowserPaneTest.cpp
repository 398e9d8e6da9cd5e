/*
 * Exercises the folder pane on real files written below the test's home folder. SetFolder is the
 * main way in: it updates the folder, the volume box, the tree and the file rows together, and the
 * tests read those widgets back to see that they agree. Name filters and the row maker are set
 * before the folder is loaded, because they act while its rows are built. An unreadable volume
 * leads to a retry question, whose answers are queued beforehand.
 */
#include "documents/FolderBrowserPane.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/PlatformFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTreeView>

namespace tav::test {
namespace {

class FolderBrowser : public PlatformFixture
{
protected:
    // Reads the visible row texts in order, which may differ from the file names once a row maker
    // has changed them.
    static QStringList Rows(const FolderBrowserPane &pane)
    {
        QStringList names;
        for (int k = 0; k < pane.FileList->count(); ++k)
            names << pane.FileList->item(k)->text();
        return names;
    }
    // The tree's model gives the path without a closing slash, whereas Folder() ends in one, hence
    // the two spellings in the checks.
    static QString TreeFolder(const FolderBrowserPane &pane)
    {
        const auto *model = static_cast<const QFileSystemModel *>(pane.Dir1->model());
        return model->filePath(pane.Dir1->currentIndex());
    }
};

TEST_F(FolderBrowser, ShowsTheFolderItsVolumeAndItsFilesHiddenOnesToo)
{
    WriteFile(QStringLiteral("web/b.htm"), "b");
    WriteFile(QStringLiteral("web/A.htm"), "a");
    WriteFile(QStringLiteral("web/.hidden.htm"), "h");
    WriteFile(QStringLiteral("web/sub/c.htm"), "c");
    FolderBrowserPane pane;
    int changes = 0;
    QObject::connect(&pane, &FolderBrowserPane::FolderChanged, &pane, [&] { ++changes; });
    ASSERT_TRUE(pane.SetFolder(HomePath(QStringLiteral("web"))));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pane.Folder(), HomePath(QStringLiteral("web/")));
    // The files were written in another order, so this also checks the sorting. The file in "sub"
    // is not listed, as only the folder itself is read.
    EXPECT_EQ(Rows(pane), (QStringList{QStringLiteral(".hidden.htm"), QStringLiteral("A.htm"),
                                       QStringLiteral("b.htm")}));
    EXPECT_EQ(FolderBrowserPane::RowPath(*pane.FileList->item(1)),
              HomePath(QStringLiteral("web/A.htm")));
    // The home folder is a volume of its own and is preferred to "/", though both contain the
    // path.
    EXPECT_EQ(pane.Drive1->currentData().toString(), QDir::homePath() + u'/');
    EXPECT_EQ(TreeFolder(pane), HomePath(QStringLiteral("web")));

    // Selected from the bottom up, yet the paths are expected in row order.
    pane.FileList->item(2)->setSelected(true);
    pane.FileList->item(0)->setSelected(true);
    EXPECT_EQ(pane.SelectedPaths(), (QStringList{HomePath(QStringLiteral("web/.hidden.htm")),
                                                 HomePath(QStringLiteral("web/b.htm"))}));

    // a folder that cannot be read changes nothing
    EXPECT_FALSE(pane.SetFolder(HomePath(QStringLiteral("none"))));
    EXPECT_EQ(pane.Folder(), HomePath(QStringLiteral("web/")));
    EXPECT_EQ(changes, 1);

    // choosing a folder in the tree lists it
    const auto *model = static_cast<const QFileSystemModel *>(pane.Dir1->model());
    // Moving the tree's current index is enough to change the folder; SetFolder is not called
    // here.
    pane.Dir1->setCurrentIndex(model->index(HomePath(QStringLiteral("web/sub"))));
    EXPECT_EQ(pane.Folder(), HomePath(QStringLiteral("web/sub/")));
    EXPECT_EQ(Rows(pane), QStringList{QStringLiteral("c.htm")});
}

TEST_F(FolderBrowser, TheFilterAndTheRowMakerChooseTheRows)
{
    WriteFile(QStringLiteral("links/one.url"), "[InternetShortcut]\r\nURL=http://a/\r\n");
    WriteFile(QStringLiteral("links/two.URL"), "");
    WriteFile(QStringLiteral("links/page.htm"), "");
    FolderBrowserPane pane;
    pane.SetNameFilters({QStringLiteral("*.url")});
    // The row maker may rewrite the row, and its result decides whether the row stays. "one.url"
    // has content and is shown as "one"; "two.URL" is empty and dropped; "page.htm" was already
    // stopped by the filter.
    pane.SetRowMaker([](QListWidgetItem &row, const QString &path) {
        row.setText(row.text().section(u'.', 0, 0));
        return QFileInfo(path).size() > 0;
    });
    ASSERT_TRUE(pane.SetFolder(HomePath(QStringLiteral("links"))));
    EXPECT_EQ(Rows(pane), QStringList{QStringLiteral("one")});
    // the pattern matches the extension in any case
    EXPECT_EQ(pane.FileNames(),
              (QStringList{QStringLiteral("one.url"), QStringLiteral("two.URL")}));

    pane.SetRowsShown(false); // no icon lists: no rows
    // Loading the same folder again rebuilds the rows, and it succeeds even though none are shown.
    ASSERT_TRUE(pane.SetFolder(HomePath(QStringLiteral("links"))));
    EXPECT_EQ(pane.FileList->count(), 0);
}

TEST_F(FolderBrowser, AVolumeThatCannotBeReadAsksToRetryAndCancelGoesHome)
{
    WriteFile(QStringLiteral("html/index.htm"), "");
    WriteFile(QStringLiteral("other/x.htm"), "");
    FolderBrowserPane pane;
    pane.SetHomeFolder(HomePath(QStringLiteral("html/")));
    ASSERT_TRUE(pane.SetFolder(HomePath(QStringLiteral("other"))));
    const QString gone = HomePath(QStringLiteral("unplugged/"));
    // The box does not offer a folder that does not exist, so the entry is added by hand with its
    // path as data.
    pane.Drive1->addItem(gone, gone);
    pane.Drive1->setCurrentIndex(pane.Drive1->count() - 1);
    // The first failure is answered with Retry, the second attempt fails too and is cancelled: two
    // questions and two beeps.
    utility->answers = {vbRetry, vbCancel};
    pane.SetVolume(gone);
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->beeps, 2);
    for (const auto &message : utility->messages) {
        EXPECT_EQ(message.style, vbCritical + vbRetryCancel);
        EXPECT_EQ(message.text, Texts().Text(u"DriveNotReadyText"));
    }
    EXPECT_EQ(pane.Folder(), HomePath(QStringLiteral("html/")));
    EXPECT_EQ(Rows(pane), QStringList{QStringLiteral("index.htm")});
    // The volume box must leave the unreadable entry and match the home folder the pane went back
    // to.
    EXPECT_EQ(pane.Drive1->currentData().toString(), QDir::homePath() + u'/');

    // a retry that finds the volume readable again goes there
    QDir().mkpath(gone);
    WriteFile(QStringLiteral("unplugged/y.htm"), "");
    pane.SetVolume(gone);
    // Still the two messages from before, so this successful change asked nothing.
    EXPECT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(pane.Folder(), gone);
    EXPECT_EQ(Rows(pane), QStringList{QStringLiteral("y.htm")});
}

TEST_F(FolderBrowser, VolumesIncludeTheRootAndTheHomeFolder)
{
    const QStringList roots = FolderBrowserPane::VolumeRoots();
    EXPECT_EQ(roots.value(0), QStringLiteral("/"));
    EXPECT_TRUE(roots.contains(QDir::homePath() + u'/'));
    EXPECT_EQ(FolderBrowserPane::VolumeOf(QStringLiteral("/etc")), QStringLiteral("/"));
    // Both "/" and the home folder lead to this path, and the longer one wins. The folder need not
    // exist, since nothing here creates it.
    EXPECT_EQ(FolderBrowserPane::VolumeOf(HomePath(QStringLiteral("a/b"))),
              QDir::homePath() + u'/');
}

} // namespace
} // namespace tav::test
