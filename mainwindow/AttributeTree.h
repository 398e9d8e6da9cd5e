#pragma once

class QTreeWidget;

namespace tav {

// A double-click in the Attributes tree: the selected attribute node inserts its attribute into
// the active page. Nothing happens while no document is open; a locked page or no selected node
// beeps; a group node runs nothing (the tree itself opens or closes it).
void AttrListDblClick(const QTreeWidget &tree);

} // namespace tav
