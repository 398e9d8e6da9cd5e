/*
 * Checks the capture of links from open documents into the bookmark list. A stub editor reports
 * which pages are open and which one is active; the window asks it for them and scans their text
 * for quoted href values. New addresses are added with the text of their link, while those already
 * listed are skipped regardless of case. The pages are opened before the window is built, and a
 * capture is started by a button or by the first activation after a pending import request.
 * Nothing in the scanned page may change.
 */
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "tests/support/StubEditor.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace tav::test {
namespace {

// Hands out plain pointers without owning the windows; the fixture keeps the pages alive while a
// test runs.
class DocumentsEditor final : public StubEditor
{
public:
    QList<QWidget *> documents;
    QWidget *active = nullptr;
    QWidget *ActiveForm() const override { return active; }
    QList<QWidget *> DocumentWindows() const override { return documents; }
};

class UrlCaptureTest : public UrlManagerFixture
{
protected:
    void SetUp() override
    {
        UrlManagerFixture::SetUp();
        SetTheEditor(&editor);
    }
    // The editor is a member of this fixture, so the global pointer to it has to be cleared before
    // the fixture is destroyed. The pages are closed first, while an editor is still installed.
    void TearDown() override
    {
        pages.clear();
        SetTheEditor(nullptr);
        UrlManagerFixture::TearDown();
    }
    // Opens a page and makes it the active one, so the page opened last is the one CActiveDoc
    // scans.
    frmTavDocument &Page(const QString &path, const QString &text)
    {
        // Held through unique_ptr, so the references returned earlier stay valid when the vector
        // grows.
        pages.push_back(std::make_unique<frmTavDocument>());
        frmTavDocument &page = *pages.back();
        page.CompletePath = path;
        page.Texte->setPlainText(text);
        // Starts the page as unmodified; a later modified state would then mean that the capture
        // touched it.
        page.Texte->document()->setModified(false);
        editor.documents << &page;
        editor.active = &page;
        // The document count is kept level with the pages, as no real editor is here to maintain
        // it.
        App().gDocCount = int(pages.size());
        return page;
    }
    DocumentsEditor editor;
    std::vector<std::unique_ptr<frmTavDocument>> pages;
};

TEST_F(UrlCaptureTest, TheActiveDocumentsLinksBecomeBookmarksWithTheirTexts)
{
    ASSERT_TRUE(WriteBookmarkEntries({{QStringLiteral("http://Known/"), {}, {}}}));
    frmTavDocument &page = Page(QStringLiteral("/tmp/links.html"),
                                QStringLiteral("<P><A HREF=\"http://caps/\">Capitals</A>\n"
                                               "<a  href=\"http://two-blanks/\">no</a>\n"
                                               "<a href = \"http://spaced/\">no</a>\n"
                                               "<area href=\"http://map/\" alt=x><b>Map</b></a>\n"
                                               "<a href=\"http://known/\">known</a>\n"
                                               "<a href=\"\">empty</a>\n"
                                               "<a href=\" http://blanks/ \">  Two\nlines </a>\n"
                                               "<a href=\"http://caps/\">again</a>\n"
                                               "<a href=\"http://noend/\">no end\n"
                                               "<a href=\"http://open"));
    // Puts the caret somewhere other than the start, so that its return can be told from a reset
    // to 0.
    page.Texte->setSelStart(5);
    frmUmrShortCut window;
    ASSERT_TRUE(window.CActiveDoc->isEnabled());
    window.CActiveDoc->click();
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://Known/"), QStringLiteral("http://caps/"),
                           QStringLiteral("http://map/"), QStringLiteral("http://blanks/"),
                           QStringLiteral("http://noend/"), QStringLiteral("http://open")}));
    // Markup inside a link is kept as text, while outer blanks are trimmed and a line break
    // becomes one blank.
    EXPECT_EQ(Column(*window.ShortCutList, 1),
              (QStringList{QString(), QStringLiteral("Capitals"), QStringLiteral("<b>Map</b>"),
                           QStringLiteral("Two lines"), QString(), QString()}));
    // The label counts the links added by this capture; the title counts the whole list, 5 and the
    // 1 loaded before.
    EXPECT_EQ(window.LabelShortCut->text(), u"Url found : 5");
    EXPECT_EQ(window.windowTitle(), u"Uvo.Z Pax.Url Manager (6) (0)");
    EXPECT_TRUE(window.myItemChanged);
    EXPECT_FALSE(App().find.gLoopRunning);
    // The window is not shown in this test, so isVisible would be false for both frames;
    // isVisibleTo asks what would be seen if it were.
    EXPECT_FALSE(window.Frame4->isVisibleTo(&window));
    EXPECT_TRUE(window.Frame3->isVisibleTo(&window));
    EXPECT_EQ(page.Texte->SelStart(), 5);
    EXPECT_EQ(page.Texte->SelLength(), 0);
    EXPECT_FALSE(page.Texte->document()->isModified());
}

// As after loading: a list with rows offers the Internet Shortcut button, marked rows or not.
TEST_F(UrlCaptureTest, CapturingIntoAnEmptyListOffersTheListsCommands)
{
    Page(QStringLiteral("/tmp/links.html"),
         QStringLiteral("<a href=\"http://a/\">A</a> <a href=\"http://b/\">B</a>"));
    frmUmrShortCut window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // With no bookmark file the list starts empty and its commands are off.
    EXPECT_FALSE(window.CCreate->isEnabled());
    EXPECT_FALSE(window.cmdSelect->isEnabled());
    QTest::mouseClick(window.CActiveDoc, Qt::LeftButton);
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 2);
    EXPECT_TRUE(window.CCreate->isEnabled());
    EXPECT_TRUE(window.cmdSelect->isEnabled());
    EXPECT_TRUE(window.cmdFindUrl->isEnabled());
    // Rows in the list are not enough for this button.
    EXPECT_FALSE(window.cmdEdit->isEnabled());
}

TEST_F(UrlCaptureTest, AllDocumentsAreScannedFromTheMostRecentAndShowTheirPaths)
{
    Page(QStringLiteral("/tmp/old.html"),
         QStringLiteral("<a href=\"http://shared/\">Old</a><a href=\"http://old/\">O</a>"));
    Page(QStringLiteral("/tmp/new.html"), QStringLiteral("<a href=\"http://SHARED/\">New</a>"));
    App().gLangue = 1;
    frmUmrShortCut window;
    QStringList shown;
    // The label is read at the moment a row goes in, because it names the page being worked on and
    // changes during the run. Each page adds one row, so two texts are gathered.
    ASSERT_TRUE(window.CAllDoc->isEnabled());
    QObject::connect(window.ShortCutList->model(), &QAbstractItemModel::rowsInserted, &window,
                     [&] { shown << window.LabelDoc->text(); });
    window.CAllDoc->click();
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://SHARED/"), QStringLiteral("http://old/")}));
    // The newer page's spelling and link text win, as it was scanned first.
    EXPECT_EQ(window.ShortCutList->topLevelItem(0)->text(1), u"New");
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Traitement du document : /tmp/new.html"),
                                  QStringLiteral("Traitement du document : /tmp/old.html")}));
    EXPECT_EQ(window.LabelShortCut->text(), u"Url trouvées : 2");
}

TEST_F(UrlCaptureTest, AfterTheUrlVerbTheFirstActivationCapturesTheActivePageOnce)
{
    Page(QStringLiteral("/tmp/opened.html"),
         QStringLiteral("<a href=\"http://first/\">First</a><a href=\"http://second/\">2</a>"));
    // Set before the window exists, as it would be after starting with the url verb.
    App().commandLine.gUrlImportPending = true;
    frmUmrShortCut window;
    // Building the window captures nothing yet; the request waits for the activation.
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 0);
    QEvent activate(QEvent::WindowActivate);
    // Sent by hand since the window is not shown; sendEvent returns after the event is handled, so
    // the rows can be checked at once.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(Column(*window.ShortCutList, 0),
              (QStringList{QStringLiteral("http://first/"), QStringLiteral("http://second/")}));
    EXPECT_FALSE(App().commandLine.gUrlImportPending);
    // coming back from one of the window's own dialogs captures nothing again
    window.ShortCutList->clear();
    // The list was emptied first, so a second capture would show up as new rows.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), 0);
}

TEST_F(UrlCaptureTest, TheCaptureStopsWhenTheBookmarksAreFull)
{
    QList<BookmarkEntry> entries;
    // Fills the list to one short of the limit, 32766 distinct addresses, leaving a single free
    // place.
    for (int i = 0; i < MaxUrlManagerRows - 1; ++i)
        entries.push_back({QStringLiteral("http://u%1/").arg(i), {}, {}});
    ASSERT_TRUE(WriteBookmarkEntries(entries));
    Page(QStringLiteral("/tmp/a.html"),
         QStringLiteral("<a href=\"http://x/\">X</a><a href=\"http://y/\">Y</a>"));
    frmUmrShortCut window;
    window.CActiveDoc->click();
    EXPECT_EQ(window.ShortCutList->topLevelItemCount(), MaxUrlManagerRows);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, u"No more than 32767 Url in the list.");
    // Stopping early has to lower the running flag just as a complete scan does.
    EXPECT_FALSE(App().find.gLoopRunning);
}

} // namespace
} // namespace tav::test
