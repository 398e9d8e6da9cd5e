#include "tests/support/ModalDriver.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"
#include "urlmanager/frmUmrShortCutFind.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

using UrlFindTest = UrlManagerFixture;

void Bookmarks()
{
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://a.example/"), QStringLiteral("A"), {}},
        {QStringLiteral("ftp://files.example/pub"), QStringLiteral("F"), QStringLiteral("K")},
        {QStringLiteral("FTP://files.example/"), {}, {}},
        {QStringLiteral("news://n.example/"), QStringLiteral("N"), {}},
    }));
}

TEST_F(UrlFindTest, WholeWordFindsTheExactUrlOtherwiseTheFirstThatBeginsWithTheText)
{
    Bookmarks();
    frmUmrShortCut window;
    const struct
    {
        int prefix; // -1: none chosen
        const char *text;
        bool whole;
        int found; // -1: the message
    } cases[] = {
        {-1, "ftp", false, 1}, {7, "FILES.example/", true, 2}, {7, "files.example/", false, 1},
        {-1, "ftp", true, -1}, {12, "n.example/", true, 3},
    };
    int messages = 0;
    for (const auto &c : cases) {
        window.ShortCutList->clearSelection();
        OnNextModal<frmUmrShortCutFind>([&](frmUmrShortCutFind &dialog) {
            EXPECT_FALSE(dialog.cmdFind->isEnabled());
            EXPECT_TRUE(dialog.CWhole->isChecked());
            dialog.CResource->setCurrentIndex(c.prefix);
            dialog.CUrl->setText(QString::fromUtf8(c.text));
            dialog.CWhole->setChecked(c.whole);
            dialog.cmdFind->click();
        });
        window.cmdFindUrl->click();
        EXPECT_EQ(SelectedRow(*window.ShortCutList), c.found) << c.text;
        if (c.found < 0) {
            ASSERT_EQ(utility->messages.size(), ++messages);
            EXPECT_EQ(utility->messages.last().text, u"No url found !!!");
        }
    }
    // Cancel searches nothing
    OnNextModal<frmUmrShortCutFind>([&](frmUmrShortCutFind &dialog) {
        dialog.CUrl->setText(QStringLiteral("http"));
        dialog.cmdCancel->click();
    });
    window.cmdFindUrl->click();
    EXPECT_EQ(utility->messages.size(), messages);
}

TEST_F(UrlFindTest, GoToOpensAddressesAndAsksBeforeALocalFileButNeverRunsAProgram)
{
    const QString page = HomePath(QStringLiteral("page.html"));
    const QString launcher = HomePath(QStringLiteral("run.desktop"));
    for (const QString &path : {page, launcher}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path == page ? "<html></html>" : "[Desktop Entry]\nExec=sh\n");
    }
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("news://n.example/g"), {}, {}},
        {QStringLiteral("file://") + page, {}, {}},
        {launcher, {}, {}},
        {QStringLiteral("mailto:a@example"), {}, {}},
    }));
    frmUmrShortCut window;
    auto go = [&](int row) {
        window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(row));
        ASSERT_TRUE(window.cmdGo->isEnabled());
        window.cmdGo->click();
    };
    go(0);
    go(3);
    ASSERT_EQ(shell->opened.size(), 2);
    EXPECT_EQ(shell->opened[0], QUrl(QStringLiteral("news://n.example/g")));
    EXPECT_TRUE(utility->messages.isEmpty());

    utility->queueAnswer(vbNo);
    go(1);
    EXPECT_EQ(shell->opened.size(), 2);
    utility->queueAnswer(vbYes);
    go(1);
    ASSERT_EQ(shell->opened.size(), 3);
    EXPECT_EQ(shell->opened[2], QUrl::fromLocalFile(page));

    go(2); // no question: refused
    EXPECT_EQ(shell->opened.size(), 3);
    ASSERT_EQ(utility->messages.size(), 3);
    EXPECT_EQ(utility->messages[2].buttons(), 0);
}

TEST_F(UrlFindTest, SelectedMarksTheHighlightedBookmarkDimmed)
{
    Bookmarks();
    frmUmrShortCut window;
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(1));
    ASSERT_TRUE(window.CSelected->isEnabled());
    window.CSelected->click();
    const QTreeWidgetItem *row = window.ShortCutList->topLevelItem(1);
    EXPECT_EQ(row->text(3), u"X");
    EXPECT_NE(row->foreground(0), QBrush());
    EXPECT_TRUE(window.WantsEnabled(*window.CCreate));
    window.PrepareCreateMenu();
    ASSERT_TRUE(window.mnuCreateItem[4]->isEnabled());
    window.mnuCreateItem[4]->trigger();
    EXPECT_TRUE(row->text(3).isEmpty());
    EXPECT_EQ(row->foreground(0), QBrush());
    EXPECT_FALSE(window.CSelected->isChecked());
    // a row without a site name cannot be marked
    window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(2));
    EXPECT_FALSE(window.CSelected->isEnabled());
}

} // namespace
} // namespace tav::test
