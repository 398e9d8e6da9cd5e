/*
 * Covers the tree of markup commands in the editor: how it is filled in each language, what a
 * double click on a node runs, and where selection and focus end up. A command node carries its
 * code as text under Qt::UserRole and a group carries none, so tests can find a command by code
 * while its caption changes with the language. Commands run through TagsListDblClick,
 * RunCommandByCode or real mouse events, and the tests then read the page's text, its UndoValue
 * and the Undo and Repeat captions. The language is shared program state and has to be set before
 * ApplyLanguage. A command that asks for attributes needs AcceptNextAttributesDialog called before
 * it starts.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/CommandDispatch.h"
#include "mainwindow/ModScript.h"
#include "mainwindow/RepeatDispatcher.h"
#include "mainwindow/TagsTree.h"
#include "platform/CommandCodeTable.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/HtmlDialogDriver.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace tav::test {
namespace {

// Helpers that read the editor's live tree at each call. A fill can make the tree again, so nodes
// have to be looked up after ApplyLanguage and not kept across it.
class TagsTree : public EditorWithPageFixture
{
protected:
    QTreeWidget &Tree() const { return *editor->TagsList; }
    // The node at that path of texts from the top; null when there is none.
    QTreeWidgetItem *Node(const QStringList &path) const
    {
        // While this is null the search stands above the top level, so one loop serves both the
        // top level items and the children. An empty path therefore gives null too.
        QTreeWidgetItem *node = nullptr;
        for (const QString &text : path) {
            QTreeWidgetItem *found = nullptr;
            const int count = node ? node->childCount() : Tree().topLevelItemCount();
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem *child = node ? node->child(i) : Tree().topLevelItem(i);
                if (child->text(0) == text)
                    found = child;
            }
            // A French path looked up in an English tree ends here, at the first text that
            // differs.
            if (!found)
                return nullptr;
            node = found;
        }
        return node;
    }
    void Select(QTreeWidgetItem *node) { SelectOnly(Tree(), node); }
    // A node without data gives an empty string, which is how the tests tell a group from a
    // command.
    static QString Tag(const QTreeWidgetItem &node) { return node.data(0, Qt::UserRole).toString(); }
    void ForEachNode(const std::function<void(QTreeWidgetItem &)> &visit) const
    {
        // Held in a std::function so that the lambda can call itself by name. A node is visited
        // before its children, and the child count is read live, so a visitor must not add or
        // remove nodes.
        std::function<void(QTreeWidgetItem &)> walk = [&](QTreeWidgetItem &node) {
            visit(node);
            for (int i = 0; i < node.childCount(); ++i)
                walk(*node.child(i));
        };
        for (int i = 0; i < Tree().topLevelItemCount(); ++i)
            walk(*Tree().topLevelItem(i));
    }
    // Items 0 and 1 are Undo and Repeat. The text keeps its & key mark, so expected captions have
    // to include it.
    QString UndoCaption() const { return editor->mnuEditionItem.value(0)->text(); }
    QString RepeatCaption() const { return editor->mnuEditionItem.value(1)->text(); }
};

TEST_F(TagsTree, GroupsByFamilyAndElementInTheCurrentLanguage)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        // The language is held both in App() and in Texts(), 1 for French and 2 for English. Both
        // are set before ApplyLanguage, which brings the editor's texts into line with them.
        App().gLangue = language;
        Texts().setLanguage(language);
        editor->ApplyLanguage();
        const bool french = language == 1;
        ASSERT_GE(Tree().topLevelItemCount(), 2);
        EXPECT_EQ(Tree().topLevelItem(0)->text(0), u"HTML");
        EXPECT_EQ(Tree().topLevelItem(1)->text(0),
                  french ? QStringLiteral("Mathématiques") : QStringLiteral("Maths"));
        QTreeWidgetItem *bold =
            french ? Node({QStringLiteral("HTML"), QStringLiteral("Texte"),
                           QStringLiteral("Styles physiques"), QStringLiteral("Gras")})
                   : Node({QStringLiteral("HTML"), QStringLiteral("Text"),
                           QStringLiteral("Physical styles"), QStringLiteral("Bold")});
        ASSERT_NE(bold, nullptr);
        // The caption is Gras or Bold, but the code under it is 43 in both languages.
        EXPECT_EQ(Tag(*bold), u"43");
        EXPECT_FALSE(bold->icon(0).isNull());
        // the groups come in their order: structure first, the scripts last
        const QTreeWidgetItem *html = Tree().topLevelItem(0);
        EXPECT_EQ(html->child(0)->text(0),
                  french ? QStringLiteral("Structure du document") : QStringLiteral("Document structure"));
        EXPECT_EQ(html->child(html->childCount() - 1)->text(0), u"Scripts");
    }
}

// What a fill leaves, node by node: depth, text, tag and whether it has a picture.
QStringList Dump(QTreeWidget &tree)
{
    QStringList out;
    // The iterator goes depth first with parents ahead of children, so the depths taken in order
    // fix the shape of the whole tree. In French the bold node, under HTML, Texte and Styles
    // physiques, gives "3 Gras|43|i".
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        out << QString::number(depth) + u' ' + (*it)->text(0) + u'|' +
                   (*it)->data(0, Qt::UserRole).toString() + u'|' +
                   ((*it)->icon(0).isNull() ? u'-' : u'i');
    }
    return out;
}

// A filled tree takes the other language's texts in place; what it shows is what a first fill
// in that language shows, and a tree that holds something else is filled anew.
TEST_F(TagsTree, AFillAfterAFillGivesWhatAFirstFillGives)
{
    const int language0 = Texts().Language();
    // The destructor puts the language back even when a failed ASSERT leaves the test early, so
    // the tests that follow don't inherit it.
    struct Restore
    {
        int language;
        ~Restore() { Texts().setLanguage(language); }
    } restore{language0};
    // Gives a non-null icon whatever name is asked for, so the last mark in a dump depends on the
    // fill asking for a picture and not on image files being found.
    const auto picture = [](const QString &) {
        QPixmap pixmap(4, 4);
        pixmap.fill();
        return QIcon(pixmap);
    };
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        QTreeWidget first;
        Texts().setLanguage(language);
        Texts().FillTagsTree(first, picture);
        const QStringList expected = Dump(first);
        // Two empty dumps would compare equal, so the reference has to be a full tree before
        // anything is measured against it.
        ASSERT_GT(expected.size(), 1000);

        QTreeWidget again;
        Texts().setLanguage(language == 1 ? 2 : 1);
        Texts().FillTagsTree(again, picture);
        // Shows that the two languages really dump differently. Without this, the equality below
        // could hold even if the second fill did nothing.
        ASSERT_NE(Dump(again), expected);
        QTreeWidgetItem *kept = again.topLevelItem(0);
        Texts().setLanguage(language);
        Texts().FillTagsTree(again, picture);
        EXPECT_EQ(Dump(again), expected);
        // The same top item after the change of language shows that the nodes were given new texts
        // in place. Only the address is compared.
        EXPECT_EQ(again.topLevelItem(0), kept);

        // a node gone, a node added, a tag changed: the tree is made again
        for (const std::function<void(QTreeWidget &)> &damage :
             std::initializer_list<std::function<void(QTreeWidget &)>>{
                 [](QTreeWidget &t) { delete t.topLevelItem(0)->child(0); },
                 [](QTreeWidget &t) { new QTreeWidgetItem(t.topLevelItem(1)); },
                 [](QTreeWidget &t) {
                     // Texts and shape stay as they were here, so only a comparison of the tags
                     // can notice this change.
                     t.topLevelItem(0)->child(0)->setData(0, Qt::UserRole, QStringLiteral("7"));
                 },
                 [](QTreeWidget &t) { new QTreeWidgetItem(&t); }}) {
            // The language stays the same from here on, so the fill has to notice the damage
            // itself. Each round starts from the tree that the round before restored.
            damage(again);
            Texts().FillTagsTree(again, picture);
            EXPECT_EQ(Dump(again), expected);
        }
    }
}

// Checks the tree against the dispatch table in both directions: each command node must have a
// command bound to its code, and each code bound for the tree must have a node.
TEST_F(TagsTree, EveryCommandNodeRunsSomethingAndEveryCommandTheTreeRunsHasItsNode)
{
    editor->ApplyLanguage();
    QSet<int> nodes;
    ForEachNode([&](QTreeWidgetItem &node) {
        const QString tag = Tag(node);
        // A node without a tag must be a group with something in it. The return ends this visit
        // only; the walk still goes on to the children.
        if (tag.isEmpty()) {
            EXPECT_GT(node.childCount(), 0) << node.text(0).toStdString();
            return;
        }
        EXPECT_EQ(node.childCount(), 0);
        bool numeric = false;
        const int code = tag.toInt(&numeric);
        // In a lambda a failed ASSERT leaves just the lambda, so the other nodes are still visited
        // and checked.
        ASSERT_TRUE(numeric) << tag.toStdString();
        EXPECT_FALSE(nodes.contains(code)) << code << " has two nodes";
        nodes.insert(code);
        const BoundCommand *command = ProgramDispatchTables().Tags(code);
        // The lookup can give no entry or an entry with no function in it, so both the pointer and
        // what it points to are tested.
        EXPECT_TRUE(command && *command) << code << " runs nothing";
    });
    for (const CommandCodeRow *row : CommandCodeTable::Program().Rows()) {
        const BoundCommand *command = ProgramDispatchTables().Tags(row->code);
        // Codes with no command bound for the tree are passed over, as they need no node.
        if (command && *command) {
            EXPECT_TRUE(nodes.contains(row->code)) << row->code << " has no node";
        }
    }
    // A floor on the count, so that an empty tree beside an empty table can't pass.
    EXPECT_GT(nodes.size(), 160);
}

TEST_F(TagsTree, BoldWrapsTheSelectionNamesItsUndoAndRepeatsInEachLanguage)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        App().gLangue = language;
        Texts().setLanguage(language);
        // Operations() has a language of its own, set here as well because the captions read below
        // contain the name of the operation.
        Operations().setLanguage(language);
        editor->ApplyLanguage();
        page->Texte->LoadText(QStringLiteral("say hello"));
        // Offset 4 and length 5 cover "hello" in "say hello", which is why the tags land after the
        // space.
        page->Texte->setSelStart(4);
        page->Texte->setSelLength(5);
        QTreeWidgetItem *bold = nullptr;
        ForEachNode([&](QTreeWidgetItem &node) {
            if (Tag(node) == u"43")
                bold = &node;
        });
        ASSERT_NE(bold, nullptr);
        Select(bold);
        AcceptNextAttributesDialog(); // the bold asks for its attributes
        // The call is given only the tree and takes the node from its selection, so Select has to
        // come first. The dialog is prepared beforehand too, because it opens during this call.
        TagsListDblClick(Tree());
        EXPECT_EQ(page->Texte->Text(), u"say <b>hello</b>");
        EXPECT_EQ(CodeValue(page->UndoValue), 43);
        EXPECT_TRUE(page->HInitUndo);
        EXPECT_TRUE(page->HInitRedo);
        EXPECT_EQ(UndoCaption(), language == 1 ? QStringLiteral("&Annuler Gras")
                                               : QStringLiteral("&Undo Bold"));
        EXPECT_EQ(RepeatCaption(), language == 1 ? QStringLiteral("&Répéter Gras")
                                                 : QStringLiteral("&Redo Bold"));
        // Repeat inserts it again at the caret
        AcceptNextAttributesDialog();
        editor->RepeatLastCommand(*page);
        // The tags are counted and the whole text is not compared, so the test doesn't tie down
        // where the second pair goes.
        EXPECT_EQ(page->Texte->Text().count(QStringLiteral("<b>")), 2);
        EXPECT_EQ(CodeValue(page->UndoValue), 43);
    }
}

TEST_F(TagsTree, TheMathsBoldRepeatsAsTheMathsBold)
{
    // The page text alone would not show which engine item was used, so the spy records it as the
    // signal's first argument: code 183 reaches the engine as item 136, code 43 as item 18.
    QSignalSpy spy(editor->HtmlCtl.data(), &HtmlEngine::htmTagInsert);
    page->Texte->LoadText(QStringLiteral("x"));
    page->Texte->setSelStart(0);
    page->Texte->setSelLength(1);
    AcceptNextAttributesDialog(); // both bolds ask for their attributes
    RunCommandByCode(183);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.last()[0].toInt(), 136); // the engine's maths bold item
    EXPECT_EQ(CodeValue(page->UndoValue), 183);
    ASSERT_TRUE(page->HInitRedo);
    AcceptNextAttributesDialog();
    editor->RepeatLastCommand(*page);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.last()[0].toInt(), 136);
    EXPECT_EQ(CodeValue(page->UndoValue), 183);
    // and the HTML bold as itself
    AcceptNextAttributesDialog();
    RunCommandByCode(43);
    AcceptNextAttributesDialog();
    editor->RepeatLastCommand(*page);
    // The run of 43 and its repeat add two signals to the two already there, making four. The last
    // one is the repeat's, so it shows what Repeat chose.
    ASSERT_EQ(spy.size(), 4);
    EXPECT_EQ(spy.last()[0].toInt(), 18);
}

TEST_F(TagsTree, GroupsLockedPagesNoSelectionAndNoDocumentRunNothing)
{
    editor->ApplyLanguage();
    QTreeWidgetItem *group = Tree().topLevelItem(0);
    QTreeWidgetItem *command = nullptr;
    ForEachNode([&](QTreeWidgetItem &node) {
        if (Tag(node) == u"43")
            command = &node;
    });
    ASSERT_NE(command, nullptr);
    struct Case
    {
        const char *name;
        bool group;
        bool select;
        bool locked;
        bool closeAll;
        // A command node beeps once on a locked page, and so does a double click with nothing
        // selected. A group stays silent even on a locked page, and with no document there is no
        // beep whatever is selected.
        int beeps;
    };
    const Case cases[] = {
        {"group node", true, true, false, false, 0},
        {"group node on a locked page", true, true, true, false, 0},
        {"locked page", false, true, true, false, 1},
        {"nothing selected", false, false, false, false, 1},
        {"no document", false, true, false, true, 0},
        {"no document, nothing selected", false, false, false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A null node stands for an empty selection, so the group flag has no effect in rows where
        // select is false.
        ExpectDoubleClickChangesNothing(Tree(), c.select ? (c.group ? group : command) : nullptr,
                                        c.locked, c.closeAll, c.beeps,
                                        [&] { TagsListDblClick(Tree()); });
    }
}

TEST_F(TagsTree, ADoubleClickOnTheTreeRunsTheNodeUnderThePointer)
{
    editor->ApplyLanguage();
    // The tree has to be on view before its item rectangles are of use for mouse events.
    editor->SelectListTab(3);
    editor->show();
    QTreeWidgetItem *bold = nullptr;
    ForEachNode([&](QTreeWidgetItem &node) {
        if (Tag(node) == u"43")
            bold = &node;
    });
    ASSERT_NE(bold, nullptr);
    // Scrolling to an item also opens the groups above it; inside a closed group it would have no
    // rectangle to click.
    Tree().scrollToItem(bold);
    page->Texte->LoadText(QStringLiteral("hi"));
    page->Texte->setSelStart(0);
    page->Texte->setSelLength(2);
    const QPoint at = Tree().visualItemRect(bold).center();
    // The point is in viewport coordinates, so the events go to the viewport and not to the tree.
    // A plain click comes first, as it does under a real pointer, and the dialog is prepared just
    // before the double click that opens it.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, at);
    AcceptNextAttributesDialog();
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(page->Texte->Text(), u"<b>hi</b>");
    // a press on an empty area keeps the selection
    {
        const QSignalBlocker quiet(&Tree()); // closing the groups would select them
        Tree().collapseAll();
    }
    // The press below proves something only if no node lies under the point, two pixels in from
    // the left and bottom edges. Closing the groups makes that room.
    ASSERT_EQ(Tree().itemAt(QPoint(2, Tree().viewport()->height() - 2)), nullptr);
    QTest::mousePress(Tree().viewport(), Qt::LeftButton, {},
                      QPoint(2, Tree().viewport()->height() - 2));
    QTest::mouseRelease(Tree().viewport(), Qt::LeftButton, {},
                        QPoint(2, Tree().viewport()->height() - 2));
    ASSERT_EQ(Tree().selectedItems().size(), 1);
    EXPECT_EQ(Tree().selectedItems().first(), bold);
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

TEST_F(TagsTree, OpeningOrClosingANodeSelectsIt)
{
    editor->ApplyLanguage();
    QTreeWidgetItem *html = Tree().topLevelItem(0);
    QTreeWidgetItem *maths = Tree().topLevelItem(1);
    // Another node is selected before the opening and again before the closing, so each check can
    // pass only if that step moved the selection.
    Select(maths);
    html->setExpanded(true);
    ASSERT_EQ(Tree().selectedItems().size(), 1);
    EXPECT_EQ(Tree().selectedItems().first(), html);
    Select(maths);
    html->setExpanded(false);
    EXPECT_EQ(Tree().selectedItems().first(), html);
}

TEST_F(TagsTree, TheTabSwitchBringsItsViewForwardAndLeavesTheFocus)
{
    editor->show();
    page->Texte->setFocus();
    QWidget *focused = QApplication::focusWidget();
    // Tabs are numbered from 1 in the settings and from 0 in the widgets, so tab 3 is index 2.
    // Neighbouring values differ because setting the current index again signals nothing.
    for (int tab : {3, 2, 4, 1}) {
        SCOPED_TRACE(tab);
        editor->TabStrip1->setCurrentIndex(tab - 1);
        EXPECT_EQ(App().settings.gLastListTab, tab);
        EXPECT_EQ(editor->PanelViews->currentIndex(), tab - 1);
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}

TEST_F(TagsTree, AfterTheSplitterTheFocusGoesToThePageOrToTheDocumentsList)
{
    editor->show();
    // Focus starts on the tree, so finding it on the page afterwards is the work of the splitter's
    // handler.
    editor->TagsList->setFocus();
    emit editor->cmdClip->splitterMoved(120, 1);
    EXPECT_EQ(QApplication::focusWidget(), page->Texte);
    // The page itself is still open. Only the count changes, and that is enough to send the focus
    // to the list.
    App().gDocCount = 0;
    emit editor->cmdClip->splitterMoved(130, 1);
    EXPECT_EQ(QApplication::focusWidget(), editor->ListOpenDoc);
}

} // namespace
} // namespace tav::test
