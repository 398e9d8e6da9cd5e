#pragma once

#include <QString>

class QTreeWidget;

namespace tav {

// What a double-click in one of the panel's trees acts on: the key the selected node keeps, for
// the active page. Empty when there is nothing to do: no document is open, or a group node (no
// key) is selected; a missing selection or a missing or locked page also beeps.
QString DoubleClickedKey(const QTreeWidget &tree);

} // namespace tav
