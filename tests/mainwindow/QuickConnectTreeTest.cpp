/*
 * Tests the quick-connect tree, whose URL nodes can be inserted into the active page as links or
 * opened outside the editor. The first group checks the link markup alone; the second builds a
 * small tree in the editor and goes through double clicks, the node menu and the opening of
 * addresses. The tree's shape carries the meaning: the address is the text of a URL node, and the
 * link's default caption is the text of its parent. Page text, lock state and the presence of a
 * document decide what is allowed, so the tests set these before acting.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/QuickConnectTree.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

// Building the link takes three strings and no editor, so the lighter platform fixture is enough.
class QuickConnectLinks : public PlatformFixture
{
};

TEST_F(QuickConnectLinks, TheAddressAndTheSiteNameCannotBreakTheMarkup)
{
    struct Case
    {
        const char *address;
        const char *selected;
        const char *site;
        const char *link;
    };
    // Quotes in the address become "&quot;" so that they cannot end the href attribute, and the
    // site name is escaped as plain text. A selection that is not empty takes the place of the
    // site name, which is why "ignored" does not appear in the last link.
    const Case cases[] = {
        {"http://a.example/", "", "A site", "<a href=\"http://a.example/\">A site</a>"},
        {"http://a.example/?q=\"x\"", "", "Q", "<a href=\"http://a.example/?q=&quot;x&quot;\">Q</a>"},
        {"http://b.example/", "", "Tom & <Jerry>",
         "<a href=\"http://b.example/\">Tom &amp; &lt;Jerry&gt;</a>"},
        // a selection is the author's own markup and is wrapped as it is
        {"http://b.example/", "<b>Tom & Jerry</b>", "ignored",
         "<a href=\"http://b.example/\"><b>Tom & Jerry</b></a>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(QuickConnectLink(QString::fromUtf8(c.address), QString::fromUtf8(c.selected),
                                   QString::fromUtf8(c.site)),
                  QString::fromUtf8(c.link));
    }
}

class QuickConnectTree : public EditorWithPageFixture
{
protected:
    void SetUp() override
    {
        EditorWithPageFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the code below would go on with an editor or page that may not exist.
        if (HasFatalFailure())
            return;
        QTreeWidget &tree = *editor->UrlList;
        tree.clear();
        // The four nodes form one branch: root, keyword, site, URL. The URL node has an empty key
        // and holds the address as its text. Only the root is expanded, so the keyword node starts
        // collapsed, as the menu cases expect.
        root = Add(nullptr, QStringLiteral("root"), QStringLiteral("Pax.Quick Connect"));
        keyword = Add(root, QStringLiteral("Search"), QStringLiteral("Search"));
        site = Add(keyword, QStringLiteral("u1"), QStringLiteral("Finder & <Co>"));
        url = Add(site, QString(), QStringLiteral("http://find.example/?q=\"tavelo\""));
        root->setExpanded(true);
    }
    QTreeWidgetItem *Add(QTreeWidgetItem *parent, const QString &key, const QString &text)
    {
        // A node is owned by its parent item, or by the tree when it has none, so the fixture
        // keeps plain pointers and deletes nothing.
        auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(editor->UrlList);
        node->setText(0, text);
        node->setData(0, Qt::UserRole, key);
        return node;
    }
    void Select(QTreeWidgetItem *node) { SelectOnly(*editor->UrlList, node); }

public:
    // The nodes are public because the tests name them as &QuickConnectTree::url in their case
    // tables; C++ does not let a derived test class form such a pointer to a protected member
    // through the base class name.
    QTreeWidgetItem *root = nullptr, *keyword = nullptr, *site = nullptr, *url = nullptr;
};

TEST_F(QuickConnectTree, ADoubleClickOnAUrlWrapsTheSelectionAsOneUndoableChangeNotRepeated)
{
    page->Texte->LoadText(QStringLiteral("see here now"));
    // Start 4 and length 4 pick out "here" in "see here now".
    page->Texte->setSelStart(4);
    page->Texte->setSelLength(4);
    Select(url);
    UrlListDblClick(*editor->UrlList);
    EXPECT_EQ(page->Texte->Text(),
              u"see <a href=\"http://find.example/?q=&quot;tavelo&quot;\">here</a> now");
    EXPECT_EQ(page->UndoValue, CommandCode::QuickConnectLink);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_FALSE(page->HInitRedo);
    // A single undo must remove the opening and closing tags together and also bring back the
    // selection at 4 with length 4.
    UndoLastChange(*page);
    EXPECT_EQ(page->Texte->Text(), u"see here now");
    EXPECT_EQ(page->Texte->SelStart(), 4);
    EXPECT_EQ(page->Texte->SelLength(), 4);
}

TEST_F(QuickConnectTree, WithNothingSelectedTheSiteNameIsTheAnchorAsText)
{
    // On an empty page nothing can be selected, so the caption comes from the parent node, "Finder
    // & <Co>", and is escaped on the way in.
    page->Texte->LoadText(QString());
    Select(url);
    UrlListDblClick(*editor->UrlList);
    EXPECT_EQ(page->Texte->Text(),
              u"<a href=\"http://find.example/?q=&quot;tavelo&quot;\">Finder &amp; &lt;Co&gt;</a>");
}

TEST_F(QuickConnectTree, OtherNodesLockedPagesAndNoDocumentInsertNothing)
{
    // The node is stored as a pointer to member and resolved with this->*c.node in the loop, which
    // keeps the table independent of the items built in SetUp.
    struct Case
    {
        const char *name;
        QTreeWidgetItem *QuickConnectTree::*node;
        bool locked;
        bool closeAll;
        int beeps;
    };
    // A locked page beeps even on a keyword node, which would insert nothing anyway, while a
    // missing document is passed over in silence.
    const Case cases[] = {
        {"root", &QuickConnectTree::root, false, false, 0},
        {"keyword", &QuickConnectTree::keyword, false, false, 0},
        {"site", &QuickConnectTree::site, false, false, 0},
        {"keyword on a locked page", &QuickConnectTree::keyword, true, false, 1},
        {"url on a locked page", &QuickConnectTree::url, true, false, 1},
        {"no document", &QuickConnectTree::url, false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDoubleClickChangesNothing(*editor->UrlList, this->*c.node, c.locked, c.closeAll,
                                        c.beeps, [&] { UrlListDblClick(*editor->UrlList); });
    }
}

TEST_F(QuickConnectTree, TheNodeMenuOffersWhatTheNodeAndThePageAllow)
{
    struct Case
    {
        const char *name;
        QTreeWidgetItem *QuickConnectTree::*node;
        const char *text; // the page's text
        bool locked;
        bool closeAll;
        bool collapse, expand, insert, goTo;
        int byDefault;
    };
    // The last number is the index of the default menu item: 3 inserts the link, 4 goes to the
    // address, and -1 means no default. It does not follow the enabled state: on an empty page
    // insert is off but 3 is still the default. A locked page or a missing document moves a URL's
    // default to 4.
    const Case cases[] = {
        {"root", &QuickConnectTree::root, "x", false, false, false, false, false, false, 3},
        {"keyword, collapsed", &QuickConnectTree::keyword, "x", false, false, false, true, false, false, 3},
        {"url", &QuickConnectTree::url, "x", false, false, false, false, true, true, 3},
        {"url on an empty page", &QuickConnectTree::url, "", false, false, false, false, false, true, 3},
        {"url on a locked page", &QuickConnectTree::url, "x", true, false, false, false, false, true, 4},
        {"url, no document", &QuickConnectTree::url, "x", false, true, false, false, false, true, 4},
        {"site, no document", &QuickConnectTree::site, "x", false, true, false, true, false, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        page->Texte->LoadText(QString::fromUtf8(c.text));
        page->Texte->setLocked(c.locked);
        QTreeWidgetItem *node = this->*c.node;
        QuickConnectMenuState state;
        RunWithNoDocumentIf(c.closeAll, [&] { state = QuickConnectMenuFor(*node, node == root); });
        EXPECT_EQ(state.collapse, c.collapse);
        EXPECT_EQ(state.expand, c.expand);
        EXPECT_EQ(state.insert, c.insert);
        EXPECT_EQ(state.goTo, c.goTo);
        EXPECT_EQ(state.byDefault, c.byDefault);
        // The lock is taken off again so that the next case loads its text into an unlocked page.
        page->Texte->setLocked(false);
    }
    // Expanding the keyword node swaps the two entries: now it can be collapsed and no longer
    // expanded.
    keyword->setExpanded(true);
    const QuickConnectMenuState open = QuickConnectMenuFor(*keyword, false);
    EXPECT_TRUE(open.collapse);
    EXPECT_FALSE(open.expand);
}

TEST_F(QuickConnectTree, TheMenuItemsActOnTheSelectedNode)
{
    Select(keyword);
    editor->mnuNodeItemClick(1);
    EXPECT_TRUE(keyword->isExpanded());
    editor->mnuNodeItemClick(0);
    EXPECT_FALSE(keyword->isExpanded());
    // The page gets some text first, since inserting is not offered on an empty one.
    page->Texte->LoadText(QStringLiteral("x"));
    Select(url);
    editor->mnuNodeItemClick(3);
    EXPECT_TRUE(page->Texte->Text().contains(QStringLiteral("<a href=")));
    editor->mnuNodeItemClick(4);
    ASSERT_EQ(shell->opened.size(), 1);
    // The quotes of the address are percent-encoded for opening, whereas the inserted link writes
    // them as "&quot;".
    EXPECT_EQ(shell->opened.first().toString(QUrl::FullyEncoded),
              QStringLiteral("http://find.example/?q=%22tavelo%22"));
}

TEST_F(QuickConnectTree, GoToAsksBeforeAnyOtherKindOfAddress)
{
    struct Case
    {
        const char *address;
        bool asks;
        int answer;
        bool opens;
    };
    // The first six schemes open without a question. Others, such as gopher and javascript, open
    // only after a Yes, and the gopher address is tried with both answers.
    const Case cases[] = {
        {"http://a.example/", false, 0, true},
        {"https://a.example/", false, 0, true},
        {"ftp://files.example/pub/", false, 0, true},
        {"mailto:someone@example.com", false, 0, true},
        {"news:comp.infosystems.www.authoring.html", false, 0, true},
        {"telnet://bbs.example/", false, 0, true},
        {"gopher://old.example/", true, vbNo, false},
        {"gopher://old.example/", true, vbYes, true},
        {"javascript:alert(1)", true, vbNo, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + std::to_string(c.answer));
        shell->opened.clear();
        utility->messages.clear();
        // The answer has to be queued before the call that asks. It is queued only where a
        // question is expected, so that none is left over for a later case.
        if (c.asks)
            utility->queueAnswer(c.answer);
        GoToQuickConnectUrl(QString::fromUtf8(c.address));
        EXPECT_EQ(utility->messages.size(), c.asks ? 1 : 0);
        if (c.asks && !utility->messages.isEmpty()) {
            EXPECT_TRUE(utility->messages.first().text.contains(QString::fromUtf8(c.address)));
            EXPECT_EQ(utility->messages.first().buttons(), vbYesNo);
        }
        EXPECT_EQ(shell->opened.size(), c.opens ? 1 : 0);
    }
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

TEST_F(QuickConnectTree, ARightClickShowsTheMenuOnANodeAndNoneOnAnEmptyArea)
{
    // Mouse positions need a tree that is laid out on screen, so its tab is brought to the front
    // and the window is shown and waited for.
    editor->SelectListTab(2);
    editor->show();
    QTreeWidget &tree = *editor->UrlList;
    // The root is already open from SetUp; with these two open as well, the URL node has a visible
    // row to click.
    keyword->setExpanded(true);
    site->setExpanded(true);
    page->Texte->LoadText(QStringLiteral("text"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.data()));

    const QPoint empty(4, tree.viewport()->height() - 4);
    // Confirms that the four rows end above the chosen point, 4 pixels from the bottom; otherwise
    // the click would test a node and not the empty area.
    ASSERT_EQ(tree.itemAt(empty), nullptr);
    QTest::mousePress(tree.viewport(), Qt::RightButton, {}, empty);
    EXPECT_FALSE(editor->mnuNode->isVisible());

    // Scrolling comes first so that the row lies inside the viewport. visualItemRect gives
    // viewport coordinates, which is why the press is sent to the viewport and not to the tree.
    tree.scrollToItem(url);
    QTest::mousePress(tree.viewport(), Qt::RightButton, {}, tree.visualItemRect(url).center());
    EXPECT_TRUE(editor->mnuNode->isVisible());
    EXPECT_EQ(tree.currentItem(), url);
    EXPECT_TRUE(editor->mnuNodeItem.value(3)->isEnabled());
    EXPECT_TRUE(editor->mnuNodeItem.value(4)->isEnabled());
    EXPECT_FALSE(editor->mnuNodeItem.value(0)->isEnabled());
    // The page is unlocked and has text, so the default is item 3, insert. Hiding the menu must
    // clear it again, so that no default stays behind for the next node.
    EXPECT_EQ(editor->mnuNode->defaultAction(), editor->mnuNodeItem.value(3));
    editor->mnuNode->hide();
    EXPECT_EQ(editor->mnuNode->defaultAction(), nullptr);
}

} // namespace
} // namespace tav::test
