/*
 * Checks the Quick Connect tree, which is built from the keyword and bookmark files as root,
 * keyword, site name and address. Most checks turn the tree into lines of text, so that order,
 * nesting, keys, pictures and expansion are compared together. The tree is filled either from the
 * files or from a list of entries handed over directly, and both ways have to give the same shape.
 * The picture test swaps in an editor of its own and works the tree with the keyboard.
 */
#include "core/SettingsStore.h"
#include "tests/support/StubEditor.h"
#include "tests/urlmanager/UrlManagerFixture.h"
#include "urlmanager/ModUrl.h"
#include "urlmanager/QuickConnect.h"
#include "urlmanager/UrlSchemes.h"

#include <QPixmap>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using QuickConnectTest = UrlManagerFixture;

// The tree as lines: depth, text, key and picture key; expanded nodes marked with "+".
QStringList Outline(const QTreeWidget &tree)
{
    // Walks depth first, with two blanks per level: a site two levels below the root gives "
    // Gallery|u8|Http". Address rows carry no key, hence their "||". The walker is a std::function
    // because a lambda held in auto could not call itself by name.
    QStringList lines;
    std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *node,
                                                                 int depth) {
        lines << QString(depth * 2, u' ') + node->text(0) + u'|' +
                     node->data(0, Qt::UserRole).toString() + u'|' +
                     node->data(0, UrlRowIconKeyRole).toString() +
                     (node->isExpanded() ? QStringLiteral("+") : QString());
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

// A failed ASSERT leaves just this helper, not the test that called it; it also requires the
// helper to return void.
void Keywords(const QStringList &keywords)
{
    ASSERT_TRUE(WriteKeywords(keywords));
}

TEST_F(QuickConnectTest, KeywordsSitesAndUrlsFromTheFiles)
{
    // The order and the blanks are deliberate: " art " has to come out trimmed and ahead of
    // "Empty", which holds only if the sorting ignores case.
    Keywords({QStringLiteral("News"), QStringLiteral(" art "), QStringLiteral("Empty"),
              QStringLiteral("Web")});
    // An entry's number is its position here, from 1. The third, fourth and fifth are left out of
    // the tree, having no keyword, no site name and an unlisted keyword, but they still use up u3
    // to u5, so Gallery is u8.
    ASSERT_TRUE(WriteBookmarkEntries({
        {QStringLiteral("http://b.example/"), QStringLiteral("Beta"), QStringLiteral("Web")},
        {QStringLiteral("mailto:ed@example"), QStringLiteral("Editor"), QStringLiteral("News")},
        {QStringLiteral("http://nokey/"), QStringLiteral("No keyword"), QString()},
        {QStringLiteral("http://nosite/"), QString(), QStringLiteral("Web")},
        {QStringLiteral("http://unknown/"), QStringLiteral("Unknown"), QStringLiteral("Other")},
        {QStringLiteral("http://a.example/"), QStringLiteral("Alpha"), QStringLiteral("Web")},
        {QStringLiteral("http://a2.example/"), QStringLiteral("Alpha"), QStringLiteral("Web")},
        {QStringLiteral("http://gallery/"), QStringLiteral("Gallery"), QStringLiteral("art")},
    }));
    QTreeWidget tree;
    LoadQuickConnectTree(tree);
    // Sites are sorted by name within their keyword, so both Alphas precede Beta although Beta was
    // written first. Equal names stay separate nodes, told apart by their keys. The picture
    // follows the scheme of the address.
    const QStringList expected = {
        QStringLiteral("Pax.Quick Connect|root|Dossier+"),
        QStringLiteral("  art|art|Close"),
        QStringLiteral("    Gallery|u8|Http"),
        QStringLiteral("      http://gallery/||Link"),
        QStringLiteral("  Empty|Empty|Close"),
        QStringLiteral("  News|News|Close"),
        QStringLiteral("    Editor|u2|Mail"),
        QStringLiteral("      mailto:ed@example||Link"),
        QStringLiteral("  Web|Web|Close"),
        QStringLiteral("    Alpha|u6|Http"),
        QStringLiteral("      http://a.example/||Link"),
        QStringLiteral("    Alpha|u7|Http"),
        QStringLiteral("      http://a2.example/||Link"),
        QStringLiteral("    Beta|u1|Http"),
        QStringLiteral("      http://b.example/||Link"),
    };
    EXPECT_EQ(Outline(tree).join(u'\n'), expected.join(u'\n'));

    // rebuilt on a save: the rows' positions are the numbers
    RebuildQuickConnectTree(
        tree, {{QStringLiteral("news://n/"), QStringLiteral(" Wire "), QStringLiteral(" news ")}});
    // The earlier sites are gone and numbering starts again at u1. " news " finds the "News" node
    // in spite of its case and blanks, and keywords left without sites keep their nodes.
    EXPECT_EQ(
        Outline(tree).join(u'\n'),
        (QStringList{QStringLiteral("Pax.Quick Connect|root|Dossier+"),
                     QStringLiteral("  art|art|Close"), QStringLiteral("  Empty|Empty|Close"),
                     QStringLiteral("  News|News|Close"), QStringLiteral("    Wire|u1|News"),
                     QStringLiteral("      news://n/||Link"), QStringLiteral("  Web|Web|Close")})
            .join(u'\n'));
}

TEST_F(QuickConnectTest, WithoutKeywordsTheRootStandsAloneAndClosed)
{
    // The bookmark names a keyword that was not listed, so it gets no node; the root then has
    // nothing to expand and shows no "+".
    ASSERT_TRUE(WriteBookmarkEntries(
        {{QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("Web")}}));
    QTreeWidget tree;
    LoadQuickConnectTree(tree);
    EXPECT_EQ(Outline(tree), QStringList{QStringLiteral("Pax.Quick Connect|root|Dossier")});
}

TEST_F(QuickConnectTest, KeywordNodesShowTheOpenPictureWhileExpanded)
{
    // a picture of its own for each key, told apart by its colour
    class PicturesEditor final : public StubEditor
    {
    public:
        // Green stands for the open picture, red for the closed one and gray for the rest, so that
        // a wrong key shows up as a wrong colour.
        QIcon GlobalImage(const QString &key) const override
        {
            QPixmap picture(16, 16);
            picture.fill(key == u"Ouvert" ? Qt::green : key == u"Close" ? Qt::red : Qt::gray);
            return QIcon(picture);
        }
    } editor;
    // Installed before the tree is filled, so that the nodes take their icons from it.
    SetTheEditor(&editor);
    const auto colour = [](const QTreeWidgetItem *node) {
        // Samples the middle of the 16 by 16 picture.
        return node->icon(0).pixmap(16).toImage().pixelColor(8, 8);
    };
    Keywords({QStringLiteral("Web")});
    ASSERT_TRUE(WriteBookmarkEntries(
        {{QStringLiteral("http://a/"), QStringLiteral("A"), QStringLiteral("Web")}}));
    QTreeWidget tree;
    LoadQuickConnectTree(tree);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    QTreeWidgetItem *web = tree.topLevelItem(0)->child(0);
    ASSERT_TRUE(web);
    EXPECT_EQ(colour(web), QColor(Qt::red));
    // the keys of the tree, as the user opens and closes the node
    tree.setFocus();
    // Arrow keys act on the current item: Right opens a closed node and Left closes an open one.
    tree.setCurrentItem(web);
    QTest::keyClick(&tree, Qt::Key_Right);
    ASSERT_TRUE(web->isExpanded());
    // The icon has to change with the expansion itself, without the tree being loaded again.
    EXPECT_EQ(colour(web), QColor(Qt::green));
    QTest::keyClick(&tree, Qt::Key_Left);
    ASSERT_FALSE(web->isExpanded());
    EXPECT_EQ(colour(web), QColor(Qt::red));
    SetTheEditor(nullptr);
}

TEST_F(QuickConnectTest, SavingTheManagersListRebuildsTheTreeOfTheMainWindow)
{
    Keywords({QStringLiteral("Web")});
    QTreeWidget list;
    // Address, site name, keyword and mark make up the four columns of the manager's list.
    list.setColumnCount(4);
    AddUrlListItem(QStringLiteral("http://a/"), list, QStringLiteral("A"), QStringLiteral("Web"));
    // no main window here: the save still writes the files
    ASSERT_TRUE(SaveUrlList(list));
    QTreeWidget tree;
    LoadQuickConnectTree(tree);
    // Four lines: the root, "Web", "A" and its address. They can come only from the files just
    // saved, as this tree is new.
    EXPECT_EQ(Outline(tree).size(), 4);
}

} // namespace
} // namespace tav::test
