/*
 * Turns the double-clicked node's key into a command code and runs it through RunCommandByCode; an
 * empty key does nothing more, and a key that is not a number beeps.
 */
#include "mainwindow/TagsTree.h"

#include "mainwindow/ModScript.h"
#include "mainwindow/TreeDoubleClick.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

namespace tav {

void TagsListDblClick(const QTreeWidget &tree)
{
    const QString tag = DoubleClickedKey(tree);
    if (tag.isEmpty())
        return;
    bool numeric = false;
    const int code = tag.toInt(&numeric);
    if (!numeric) {
        Utility().Beep();
        return;
    }
    RunCommandByCode(code);
}

} // namespace tav
