#pragma once

class QTreeWidget;

namespace tav {

// A double-click in the Tags tree: the selected command node runs its command by its code on
// the active page. Nothing happens while no document is open; a locked page, or no selected
// node, beeps; a group node runs nothing (the tree itself opens or closes it).
void TagsListDblClick(const QTreeWidget &tree);

} // namespace tav
