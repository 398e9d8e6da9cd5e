#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/AttributeTree.h"
#include "platform/AttributeEngine.h"

#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

class AttributeTree : public EditorWithPageFixture
{
protected:
    void SetUp() override
    {
        EditorWithPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        page->Texte->LoadText(QStringLiteral("<img >"));
        page->Texte->setSelStart(5);
        editor->AttrsCtl->setValueDialog([this](const AttributeQuestion &question) {
            asked.append(question.attribute);
            return std::optional<QString>(QStringLiteral("left"));
        });
    }
    // The node of that group and label; null when there is none.
    QTreeWidgetItem *Node(const QString &group, const QString &label) const
    {
        for (int g = 0; g < editor->AttrList->topLevelItemCount(); ++g) {
            QTreeWidgetItem *top = editor->AttrList->topLevelItem(g);
            if (top->text(0) != group)
                continue;
            if (label.isEmpty())
                return top;
            for (int i = 0; i < top->childCount(); ++i) {
                if (top->child(i)->text(0) == label)
                    return top->child(i);
            }
        }
        return nullptr;
    }
    void Select(QTreeWidgetItem *node) { SelectOnly(*editor->AttrList, node); }
    // The tree in front, shown, with the groups closed so that its lower part is empty.
    QWidget &ShownTree()
    {
        editor->SelectListTab(4);
        editor->show();
        const QSignalBlocker quiet(editor->AttrList); // closing the groups would select them
        editor->AttrList->collapseAll();
        // the IMG group alone, so that the tree has an empty area below it
        for (int g = 0; g < editor->AttrList->topLevelItemCount(); ++g) {
            QTreeWidgetItem *top = editor->AttrList->topLevelItem(g);
            top->setHidden(top->text(0) != u"IMG");
        }
        return *editor->AttrList->viewport();
    }
    QPoint EmptyArea() const
    {
        const QPoint at(2, editor->AttrList->viewport()->height() - 2);
        EXPECT_EQ(editor->AttrList->itemAt(at), nullptr);
        return at;
    }

    QStringList asked;
};

TEST_F(AttributeTree, ADoubleClickInsertsTheAttributeAsAnUndoableChangeThatDoesNotRepeat)
{
    QTreeWidgetItem *align = Node(QStringLiteral("IMG"), QStringLiteral("Align"));
    ASSERT_NE(align, nullptr);
    QWidget &tree = ShownTree();
    editor->AttrList->expandItem(align->parent());
    editor->AttrList->scrollToItem(align);
    const QPoint at = editor->AttrList->visualItemRect(align).center();
    QTest::mouseClick(&tree, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&tree, Qt::LeftButton, {}, at);

    EXPECT_EQ(page->Texte->Text(), u"<img align=\"left\">");
    EXPECT_EQ(asked, QStringList{QStringLiteral("align")});
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_FALSE(page->HInitRedo);
    EXPECT_GE(int(page->UndoValue), 197);
    EXPECT_LE(int(page->UndoValue), 373);
    EXPECT_EQ(page->UndoText.text(), u"<img >");
    EXPECT_EQ(utility->beeps, 0);
}

TEST_F(AttributeTree, GroupsLockedPagesNoSelectionAndNoDocumentInsertNothing)
{
    struct Case
    {
        const char *name;
        bool group;  // the group node is selected, else the attribute node
        bool select; // a node is selected
        bool locked;
        bool closeAll; // no document is open
        int beeps;
    };
    const Case cases[] = {
        {"group node", true, true, false, false, 0},
        {"locked page", false, true, true, false, 1},
        {"nothing selected", false, false, false, false, 1},
        {"no document", false, true, false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        utility->beeps = 0;
        page->Texte->setLocked(c.locked);
        QTreeWidgetItem *node = c.group ? Node(QStringLiteral("IMG"), QString())
                                        : Node(QStringLiteral("IMG"), QStringLiteral("Align"));
        ASSERT_NE(node, nullptr);
        Select(c.select ? node : nullptr);
        RunWithNoDocumentIf(c.closeAll, [&] { AttrListDblClick(*editor->AttrList); });
        EXPECT_EQ(page->Texte->Text(), u"<img >");
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_EQ(utility->beeps, c.beeps);
        page->Texte->setLocked(false);
    }
}

// A double-click on the tree's empty area acts on the selected node, or refuses with the beep.
TEST_F(AttributeTree, ADoubleClickOnTheEmptyAreaActsOnTheSelectedNodeOrBeeps)
{
    QWidget &tree = ShownTree();
    Select(nullptr);
    QTest::mouseDClick(&tree, Qt::LeftButton, {}, EmptyArea());
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_EQ(page->Texte->Text(), u"<img >");

    QTreeWidgetItem *align = Node(QStringLiteral("IMG"), QStringLiteral("Align"));
    ASSERT_NE(align, nullptr);
    Select(align);
    // a press on the empty area keeps the selection
    QTest::mouseDClick(&tree, Qt::LeftButton, {}, EmptyArea());
    EXPECT_EQ(page->Texte->Text(), u"<img align=\"left\">");
    EXPECT_EQ(utility->beeps, 1);
}

} // namespace
} // namespace tav::test
