/*
 * Passes the key of a double-clicked tree node to the attribute command; an empty key runs
 * nothing.
 */
#include "mainwindow/AttributeTree.h"

#include "commands/markup/AttributeCommands.h"
#include "mainwindow/TreeDoubleClick.h"

namespace tav {

void AttrListDblClick(const QTreeWidget &tree)
{
    const QString key = DoubleClickedKey(tree);
    if (!key.isEmpty())
        InsertAttributeByKey(key);
}

} // namespace tav
