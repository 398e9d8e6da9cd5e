/*
 * Moves bookmarks between the URL manager's list and its recycle bin, and empties the bin. A move
 * copies the row's texts to the end of the other list and then deletes the original. Signals are
 * blocked around deletions, so each handler afterwards sets the selection, buttons and counts
 * itself. Changes are only marked here, not saved.
 */
#include "core/ApplicationTitle.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "urlmanager/UrlSchemes.h"
#include "urlmanager/frmUmrShortCut.h"

#include <QPushButton>
#include <QTreeWidget>

namespace tav {

namespace {

// A copy of a row at the end of another list, without the export mark.
void MoveRow(const QTreeWidgetItem &row, QTreeWidget &to)
{
    AddUrlListItem(row.text(0), to, row.text(1), row.text(2));
}

} // namespace

// The buttons for a single row are turned off without a look at the selection, so callers clear it
// first.
void frmUmrShortCut::UpdateBinState()
{
    myRecycledChanged = true;
    cmdUndeleteBin->setEnabled(false);
    cmdDeleteBin->setEnabled(false);
    const bool bin = RecycleBinList->topLevelItemCount() > 0;
    cmdUndeleteAllBin->setEnabled(bin);
    cmdDeleteAllBin->setEnabled(bin);
    RefreshCountsCaption();
}

void frmUmrShortCut::cmdDeleteClick()
{
    const QList<QTreeWidgetItem *> selected = ShortCutList->selectedItems();
    if (selected.isEmpty())
        return;
    if (RecycleBinList->topLevelItemCount() + RecycledBeyondShown.size() >= MaxUrlManagerRows) {
        // the bin could not be saved with one entry more, and the bookmark would be lost
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerBinFull"),
                              vbInformation);
        return;
    }
    QTreeWidgetItem *row = selected.first();
    const int i = ShortCutList->indexOfTopLevelItem(row);
    // The copy must come first, as deleting the row destroys its texts.
    MoveRow(*row, *RecycleBinList);
    {
        // the list would move its selection on by itself, without telling
        const QSignalBlocker quiet(ShortCutList);
        delete row;
        ShortCutList->clearSelection();
    }
    myItemChanged = true;
    myRecycledChanged = true;
    // The bin now has at least one row, so both buttons can be enabled without counting.
    cmdUndeleteAllBin->setEnabled(true);
    cmdDeleteAllBin->setEnabled(true);
    const int count = ShortCutList->topLevelItemCount();
    cmdSelect->setEnabled(count > 0);
    cmdFindUrl->setEnabled(count > 0);
    ResetBookmarkDocumentList();
    // The row that moved up is selected, or the new last one: of five rows, deleting index 1
    // selects index 1, deleting index 4 selects min(4, 3) = 3.
    if (count > 0)
        ShortCutList->setCurrentItem(ShortCutList->topLevelItem(std::min(i, count - 1)));
    RefreshCountsCaption();
    ShortCutListClick();
    ShortCutList->setFocus();
}

void frmUmrShortCut::cmdDeleteBinClick()
{
    const QList<QTreeWidgetItem *> selected = RecycleBinList->selectedItems();
    if (selected.isEmpty())
        return;
    {
        const QSignalBlocker quiet(RecycleBinList);
        delete selected.first();
        RecycleBinList->clearSelection();
    }
    UpdateBinState();
}

void frmUmrShortCut::cmdDeleteAllBinClick()
{
    {
        const QSignalBlocker quiet(RecycleBinList);
        RecycleBinList->clear();
    }
    UpdateBinState();
}

void frmUmrShortCut::ShowAddLimitMessage()
{
    Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"UrlManagerListFull"), vbInformation);
}

// False means only that the bookmark list is full. True also covers a duplicate left in the bin,
// even when the list is full, because that test comes first. After a move the caller's pointer is
// no longer valid.
bool frmUmrShortCut::RestoreFromBin(QTreeWidgetItem *row)
{
    const QString url = row->text(0);
    for (int i = 0; i < ShortCutList->topLevelItemCount(); ++i) {
        // already a bookmark: it stays in the bin
        if (ShortCutList->topLevelItem(i)->text(0).compare(url, Qt::CaseInsensitive) == 0)
            return true;
    }
    // the bookmark files hold no more rows than this
    if (ShortCutList->topLevelItemCount() >= MaxUrlManagerRows)
        return false;
    MoveRow(*row, *ShortCutList);
    const QSignalBlocker quiet(RecycleBinList);
    delete row;
    return true;
}

void frmUmrShortCut::AfterRestore(bool full)
{
    myItemChanged = true;
    const bool urls = ShortCutList->topLevelItemCount() > 0;
    CCreate->setEnabled(urls);
    cmdSelect->setEnabled(urls);
    cmdFindUrl->setEnabled(urls);
    {
        // Deleting a row in RestoreFromBin can leave another one selected without a signal, which
        // would not match the disabled buttons.
        const QSignalBlocker quiet(RecycleBinList);
        RecycleBinList->clearSelection();
    }
    UpdateBinState();
    if (full)
        ShowAddLimitMessage();
}

void frmUmrShortCut::cmdUndeleteBinClick()
{
    const QList<QTreeWidgetItem *> selected = RecycleBinList->selectedItems();
    if (selected.isEmpty())
        return;
    AfterRestore(!RestoreFromBin(selected.first()));
}

void frmUmrShortCut::cmdUndeleteAllBinClick()
{
    // The pointers are gathered first because each restored row leaves the bin and shifts the
    // indexes of those behind it.
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < RecycleBinList->topLevelItemCount(); ++i)
        rows << RecycleBinList->topLevelItem(i);
    bool full = false;
    for (QTreeWidgetItem *row : rows) {
        if (!RestoreFromBin(row)) {
            full = true;
            // Once the list is full no later row could be moved either.
            break;
        }
    }
    AfterRestore(full);
}

} // namespace tav
