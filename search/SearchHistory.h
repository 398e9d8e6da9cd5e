#pragma once

#include <QString>

class QComboBox;

namespace tav {

// The history lists of the search dialogs' combo boxes, kept in alphabetical order. Filling
// and adding leave the edit text as the user has it and raise none of the box's signals, so a
// search that adds its text does not count as a change of the search text.
void LoadSortedHistory(QComboBox &combo, const QString &fileName);
void AddToSortedHistory(QComboBox &combo, const QString &fileName);
// An editable combo box of a search dialog: typed texts go into the list only through the
// history, and nothing completes what the user types.
void PrepareHistoryCombo(QComboBox &combo);

} // namespace tav
