// What the document windows reach of the main window: the Undo and Repeat commands, the rows
// of the open-documents list, their context menus and the clipboard timer.

#include "mainwindow/frmTavEditor.h"

#include "commands/script/ModWizards.h"

#include "commands/markup/frmTavUserTags.h"
#include "core/AppState.h"
#include "core/FileIconStore.h"
#include "core/frmTavSettings.h"
#include "documents/CommandLineActions.h"
#include "documents/OpenDocumentsList.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/RepeatDispatcher.h"
#include "mainwindow/ToolEntryPoints.h"

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QTreeWidget>

namespace tav {

// The caption goes to the Edit menu item and the tooltip to the toolbar button, while both get the
// same enabled state. ApplyUndoRepeatRule later compares the text of item 0 with the other
// language's can't-undo text to tell whether an undo is pending, so the caption is also read back
// as state.
void frmTavEditor::ShowUndoCommand(const QString &caption, const QString &toolTip, bool enabled)
{
    if (QAction *item = mnuEditionItem.value(0)) {
        item->setText(caption);
        item->setEnabled(enabled);
    }
    // An absent entry yields a null pointer, so the menu item and the button are updated
    // independently of each other.
    if (QAction *button = StandardButtons.value(16)) {
        button->setToolTip(toolTip);
        button->setEnabled(enabled);
    }
}

// Works as ShowUndoCommand does, on menu item 1 and button 17, the same pair that
// ApplyUndoRepeatRule retranslates.
void frmTavEditor::ShowRepeatCommand(const QString &caption, const QString &toolTip, bool enabled)
{
    if (QAction *item = mnuEditionItem.value(1)) {
        item->setText(caption);
        item->setEnabled(enabled);
    }
    if (QAction *button = StandardButtons.value(17)) {
        button->setToolTip(toolTip);
        button->setEnabled(enabled);
    }
}

// May return null, which the callers below have to allow for.
QTreeWidgetItem *frmTavEditor::OpenDocumentRow(const QString &completePath) const
{
    return FindOpenDocumentRow(*ListOpenDoc, completePath);
}

void frmTavEditor::vbAddFileItem(const QString &sFileName, const QString &sLong)
{
    // rows get their icons from the shared store; without it the list stays as it is
    if (!FileIconsReady)
        return;
    // A new row starts with the placeholder picture; vbChangeFileItem is what sets an icon looked
    // up by file name.
    AddOpenDocumentRow(*ListOpenDoc, sFileName, sLong, TheFileIconStore().Placeholder());
}

void frmTavEditor::vbChangeFileItem(const QString &OldName, const QString &NewName,
                                    QWidget &iDocOwner)
{
    if (!FileIconsReady)
        return;
    ChangeOpenDocumentRow(*ListOpenDoc, OldName, NewName, iDocOwner,
                          TheFileIconStore().IconFor(NewName));
}

void frmTavEditor::ConnectOpenDocumentsList()
{
    connect(ListOpenDoc, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row, int) {
                if (row)
                    ActivateDocumentOfRow(*ListOpenDoc, *row);
            });
    connect(ListOpenDoc->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortOpenDocumentsList(*ListOpenDoc, column, DocSortToggle); });
    // The header emits sectionClicked only while its sections are clickable, so sorting depends on
    // this.
    ListOpenDoc->header()->setSectionsClickable(true);
    // any click or double-click, also below the rows, and the pointer over the list
    ListOpenDoc->viewport()->installEventFilter(this);
    // Without tracking, Qt sends MouseMove only while a button is held, and the pointer would not
    // be restored on plain hovering.
    ListOpenDoc->viewport()->setMouseTracking(true);
}

bool frmTavEditor::OpenDocumentsListEvent(QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Runs before the list's own handling, so that a click on a row still ends on the
        // page of that row.
        if (static_cast<QMouseEvent &>(event).button() == Qt::LeftButton)
            SelectActiveDocumentRow(*ListOpenDoc);
        break;
    case QEvent::MouseMove:
        RestoreDefaultPointer();
        break;
    default:
        break;
    }
    // False lets the list go on to handle the event, so a release on a row still leads to
    // itemClicked and ActivateDocumentOfRow.
    return false;
}

void frmTavEditor::RepeatLastCommand(QWidget &document)
{
    // The tav:: prefix is needed: the bare name would find this member function instead of the
    // free one. A widget that is not a frmTavDocument is ignored.
    if (auto *page = qobject_cast<frmTavDocument *>(&document))
        tav::RepeatLastCommand(*page);
}

CommandLineActions frmTavEditor::CommandLineActionsOfEditor()
{
    // Starts from the set the documents supply and fills in the actions that need the main
    // window's tools.
    CommandLineActions actions = DocumentCommandLineActions();
    actions.ShowUserTagsAtStart = [] {
        // The setting is read when the action runs, not when the set is built.
        if (App().settings.gShowUserTags)
            ShowUserTagsWindow();
    };
    actions.ShowOptionsDialog = [] { tav::ShowOptionsDialog(); };
    actions.NewPageFromWizard = [] { NewPageFromWizard(); };
    actions.RunHomePageWizard = [] { RunHomePageWizard(); };
    actions.OpenDatabaseForTablePages = [] { OpenDatabaseForTablePages(true); };
    actions.OpenFileFromFtpServer = [] { OpenFileFromFtpServer(); };
    actions.ShowProjectExplorer = [] { ShowProjectExplorer(); };
    actions.ShowUrlManager = [] { ShowUrlManager(); };
    return actions;
}

void frmTavEditor::SelectOpenDocumentRow(const QString &completePath)
{
    QTreeWidgetItem *row = OpenDocumentRow(completePath);
    if (!row)
        return;
    ListOpenDoc->setCurrentItem(row);
    ListOpenDoc->scrollToItem(row);
    // repaint() draws at once instead of waiting for the event loop, so the selection shows even
    // during a long operation.
    ListOpenDoc->viewport()->repaint();
}

void frmTavEditor::SetOpenDocumentRowGhosted(const QString &completePath, bool ghosted)
{
    QTreeWidgetItem *row = OpenDocumentRow(completePath);
    if (!row)
        return;
    // the dimmed row is the modified mark
    const QBrush brush =
        ghosted ? ListOpenDoc->palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
    for (int column = 0; column < ListOpenDoc->columnCount(); ++column)
        row->setForeground(column, brush);
    // Column 0 also keeps the state as data, so it can be read without comparing brushes.
    row->setData(0, Qt::UserRole + 1, ghosted);
    ListOpenDoc->viewport()->repaint();
}

void frmTavEditor::RemoveOpenDocumentRow(const QString &completePath)
{
    // Deleting a QTreeWidgetItem also takes it out of its tree, and deleting null does nothing, so
    // an unknown path is harmless. Pointers to the row must not be kept past this call.
    delete OpenDocumentRow(completePath);
    ListOpenDoc->viewport()->repaint();
}

void frmTavEditor::ShowEditContextMenu(const QPoint &globalPos)
{
    // popup() returns at once, without waiting for a choice.
    mnuEdition->popup(globalPos);
}

void frmTavEditor::ShowStylesContextMenu(const QPoint &globalPos)
{
    // Shows items 0 to 3 again in case they were hidden earlier; they stay visible after the menu
    // closes.
    for (int index = 0; index <= 3; ++index) {
        if (QAction *item = mnuStylesPhPopupItem.value(index))
            item->setVisible(true);
    }
    mnuStylesPhPopup->popup(globalPos);
}

void frmTavEditor::StopClipboardTimer()
{
    CClipboard->stop();
}

void frmTavEditor::UnloadUserTags()
{
    UnloadUserTagsWindow();
}

void frmTavEditor::StartClipboardTimer()
{
    // No interval is passed, so the timer uses the one it already has; if it is running, its
    // countdown begins again.
    CClipboard->start();
}

} // namespace tav
