/*
 * Fills or extends a combo box's history and sorts it, with the box's signals blocked until the
 * typed text is back in place.
 */
#include "search/SearchHistory.h"

#include "core/HistoryLists.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalBlocker>

namespace tav {

static void SortKeepingText(QComboBox &combo)
{
    const QString typed = combo.currentText();
    combo.model()->sort(0);
    // sorting moves the current item, whose text the box would show
    combo.setCurrentIndex(-1);
    // Comes last, because clearing the current index empties the edit field too.
    combo.setEditText(typed);
}

void LoadSortedHistory(QComboBox &combo, const QString &fileName)
{
    const QSignalBlocker blocker(combo);
    LoadHistoryList(combo, fileName);
    SortKeepingText(combo);
}

void AddToSortedHistory(QComboBox &combo, const QString &fileName)
{
    const QSignalBlocker blocker(combo);
    AddToHistoryList(combo, fileName);
    SortKeepingText(combo);
}

void PrepareHistoryCombo(QComboBox &combo)
{
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // Making the box editable gives it a completer, so the removal has to follow.
    combo.setCompleter(nullptr);
}

} // namespace tav
