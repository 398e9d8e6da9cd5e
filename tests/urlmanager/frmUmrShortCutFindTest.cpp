/*
 * Checks the three things a user can do with a bookmark in the list: find it, go to it and mark it
 * as selected. Find runs in a modal dialog whose handler is set before the click, and its result
 * is the selected row or a message. Go To ends in the fixture's shell, which records the addresses
 * it is given and succeeds or fails as told, so no real application is started. Questions and
 * messages both land in utility->messages, which is why the tests count them as well as read them.
 */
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
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace tav::test {
namespace {

using UrlFindTest = UrlManagerFixture;

// Rows 1 and 2 differ in the case of their prefix and in the trailing "pub", which lets the search
// tests tell an exact match from a beginning. Row 2 has no site name, which the marking test
// needs.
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
        // Without this, a row found by the previous case would still be selected and could pass
        // for a result of this one.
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
            // The messages pile up over the cases, so the expected total grows by one with each
            // failed search.
            ASSERT_EQ(utility->messages.size(), ++messages);
            EXPECT_EQ(utility->messages.last().text, u"No url found !!!");
        }
    }
    // Cancel searches nothing
    OnNextModal<frmUmrShortCutFind>([&](frmUmrShortCutFind &dialog) {
        // Whole word is checked when the dialog opens and no row is exactly "http", so a search
        // would add a message. The unchanged count below shows that none was made.
        dialog.CUrl->setText(QStringLiteral("http"));
        dialog.cmdCancel->click();
    });
    window.cmdFindUrl->click();
    EXPECT_EQ(utility->messages.size(), messages);
}

// Go To hands every address but a file to the desktop, asks before a local file (file:// and
// file://localhost/ alike), never opens a program, and says when nothing could be opened.
TEST_F(UrlFindTest, GoToOpensAddressesAndAsksBeforeALocalFileButNeverRunsAProgram)
{
    // The blank in the name is deliberate: the desktop must get it encoded in the URL, while the
    // question and the messages show the plain path.
    const QString page = HomePath(QStringLiteral("my page.html"));
    const QString launcher = HomePath(QStringLiteral("run.desktop"));
    for (const QString &path : {page, launcher}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path == page ? "<html></html>" : "[Desktop Entry]\nExec=sh\n");
    }
    const QString pageUrl = QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded);
    // This file is never created.
    const QString missing = HomePath(QStringLiteral("missing.html"));
    enum Answer { NoQuestion, Yes, No };
    const struct
    {
        QString url;
        Answer answer;
        QString handed;  // what the desktop is given, empty for nothing
        QString message; // the message after the question, if any
        bool opens = true; // whether the desktop manages it
    } cases[] = {
        {QStringLiteral("telnet://bbs.example.org"), NoQuestion,
         QStringLiteral("telnet://bbs.example.org"), {}},
        {QStringLiteral("callto:bob"), NoQuestion, QStringLiteral("callto:bob"), {}},
        {QStringLiteral("news://n.example/g"), NoQuestion, QStringLiteral("news://n.example/g"),
         {}},
        {QStringLiteral("www.example.org"), NoQuestion, QStringLiteral("http://www.example.org"),
         {}},
        {QStringLiteral("irc://chat.example/"), NoQuestion, QStringLiteral("irc://chat.example/"),
         QStringLiteral("irc://chat.example/.\nNo application of the desktop could open this "
                        "address."),
         false},
        {pageUrl, No, {}, {}},
        {pageUrl, Yes, pageUrl, {}},
        {QStringLiteral("FILE://LOCALHOST") + pageUrl.mid(7), Yes, pageUrl, {}},
        {page, Yes, pageUrl, {}},
        {pageUrl, Yes, pageUrl,
         page + QStringLiteral(".\nNo application of the desktop could open this address."),
         false},
        {QStringLiteral("file://localhost") + missing, NoQuestion, {},
         missing + QStringLiteral(".\nThis file does not exist.")},
        {launcher, NoQuestion, {},
         launcher + QStringLiteral(" is a program: it is not opened from the bookmarks.")},
    };
    QList<BookmarkEntry> entries;
    for (const auto &c : cases)
        entries.push_back({c.url, {}, {}});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
    frmUmrShortCut window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto &c = cases[i];
        // The records and the outcome are set anew for each case, so that the checks below see one
        // click only.
        shell->opened.clear();
        shell->succeed = c.opens;
        utility->messages.clear();
        // An answer is queued only where a question is due, so none is left over for a later case.
        if (c.answer != NoQuestion)
            utility->queueAnswer(c.answer == Yes ? vbYes : vbNo);
        window.ShortCutList->setCurrentItem(window.ShortCutList->topLevelItem(i));
        ASSERT_TRUE(window.cmdGo->isEnabled());
        QTest::mouseClick(window.cmdGo, Qt::LeftButton);
        const int questions = c.answer == NoQuestion ? 0 : 1;
        if (questions) {
            // The local page is the file behind every case that asks, so its path can be fixed
            // here. value(0) gives an empty message if no question came, which fails the check
            // without reading past the list.
            EXPECT_EQ(utility->messages.value(0).text,
                      QStringLiteral("Open the local file ") + page + u'?')
                << c.url.toStdString();
        }
        // The shell records an address even when it is told to fail, so a refused address is
        // expected here too.
        EXPECT_EQ(shell->opened,
                  c.handed.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(c.handed)})
            << c.url.toStdString();
        // A page that is confirmed but cannot be opened gives two entries: the question and then
        // the message.
        ASSERT_EQ(utility->messages.size(), questions + (c.message.isEmpty() ? 0 : 1))
            << c.url.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(utility->messages.last().text, c.message) << c.url.toStdString();
        }
    }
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
    // A default brush means that the row has no colour of its own, so any other brush shows the
    // dimming.
    EXPECT_NE(row->foreground(0), QBrush());
    EXPECT_TRUE(window.CCreate->isEnabled());
    // The menu items take their state from the current row only in this call, so it must come
    // before item 4 is checked or triggered.
    window.PrepareCreateMenu();
    ASSERT_TRUE(window.mnuCreateItem[4]->isEnabled());
    // Item 4 works on the same mark as the check box: the row carries "X", so this takes the mark
    // and the dimming away and unchecks the box.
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
