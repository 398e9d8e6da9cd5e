/*
 * Checks the parts of the main window that follow the documents: the undo and repeat commands, the
 * list of open documents and the clipboard timer. No document is opened; the tests call the
 * window's methods directly and read the result from its controls. Rows of the list hold a short
 * name in column 0 and the whole path in column 1, and that path is the key for selecting, dimming
 * and removing a row.
 */
#include "tests/mainwindow/EditorFixture.h"

#include <QAction>
#include <QPalette>
#include <QTimer>
#include <QTreeWidget>

namespace tav::test {
namespace {

using MainWindowDocuments = EditorFixture;

TEST_F(MainWindowDocuments, UndoAndRepeatShowOnTheMenuAndTheirButtons)
{
    // The menu text carries the & mnemonic and the tooltip goes without it. Undo is enabled and
    // repeat disabled, so mixing up the two pairs (item 0 with button 16, item 1 with button 17)
    // would fail.
    editor->ShowUndoCommand(QStringLiteral("&Annuler Gras"), QStringLiteral("Annuler Gras"), true);
    editor->ShowRepeatCommand(QStringLiteral("Impossible de &Répéter"),
                              QStringLiteral("Impossible de Répéter"), false);
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("&Annuler Gras"));
    EXPECT_TRUE(editor->mnuEditionItem[0]->isEnabled());
    EXPECT_EQ(editor->StandardButtons[16]->toolTip(), QStringLiteral("Annuler Gras"));
    EXPECT_TRUE(editor->StandardButtons[16]->isEnabled());
    EXPECT_EQ(editor->mnuEditionItem[1]->text(), QStringLiteral("Impossible de &Répéter"));
    EXPECT_FALSE(editor->mnuEditionItem[1]->isEnabled());
    EXPECT_EQ(editor->StandardButtons[17]->toolTip(), QStringLiteral("Impossible de Répéter"));
    EXPECT_FALSE(editor->StandardButtons[17]->isEnabled());
}

TEST_F(MainWindowDocuments, RowsOfTheOpenDocumentsListAreFoundByTheirWholePath)
{
    // The first path is a prefix of the second, so matching by prefix would pick row 0 instead of
    // row 1. WebPage1 has no slash, and section then returns it whole.
    const QStringList paths = {"/site/index.htm", "/site/index.html", "WebPage1"};
    for (const QString &path : paths) {
        auto *row = new QTreeWidgetItem(editor->ListOpenDoc);
        row->setText(0, path.section(u'/', -1));
        row->setText(1, path);
    }
    editor->SelectOpenDocumentRow(QStringLiteral("/site/index.html"));
    EXPECT_EQ(editor->ListOpenDoc->currentItem()->text(1), QStringLiteral("/site/index.html"));
    // a part of a path names no row
    editor->SelectOpenDocumentRow(QStringLiteral("/site/index"));
    EXPECT_EQ(editor->ListOpenDoc->currentItem()->text(1), QStringLiteral("/site/index.html"));

    // A dimmed row takes the palette's disabled text brush; an empty QBrush means the row has no
    // colour of its own.
    const QBrush dimmed = editor->ListOpenDoc->palette().brush(QPalette::Disabled, QPalette::Text);
    editor->SetOpenDocumentRowGhosted(QStringLiteral("WebPage1"), true);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(2)->foreground(0), dimmed);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(0)->foreground(0), QBrush());
    editor->SetOpenDocumentRowGhosted(QStringLiteral("WebPage1"), false);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(2)->foreground(0), QBrush());

    // An unknown path removes nothing: three rows less one leave two.
    editor->RemoveOpenDocumentRow(QStringLiteral("/site/index.htm"));
    editor->RemoveOpenDocumentRow(QStringLiteral("/elsewhere.htm"));
    ASSERT_EQ(editor->ListOpenDoc->topLevelItemCount(), 2);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(0)->text(1), QStringLiteral("/site/index.html"));
}

TEST_F(MainWindowDocuments, TheClipboardTimerRunsWhileDocumentsAreOpen)
{
    EditorWindow &window = *editor;
    window.StartClipboardTimer();
    EXPECT_TRUE(editor->CClipboard->isActive());
    window.StopClipboardTimer();
    EXPECT_FALSE(editor->CClipboard->isActive());
    EXPECT_EQ(window.ProgressBarControl(), editor->ProgressBar);
    EXPECT_EQ(window.CommonDialogControl(), &editor->CmDialog1);
    EXPECT_EQ(window.ItemList(), &editor->iList);
}

} // namespace
} // namespace tav::test
