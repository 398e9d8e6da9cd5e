/*
 * Turns a tree's selection into the key to act on, stopping at the first check that fails: open
 * documents, selection, key, then the active text box.
 */
#include "mainwindow/TreeDoubleClick.h"

#include "commands/markup/MarkupEngine.h"
#include "core/AppState.h"
#include "documents/TextBox.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QTreeWidget>

namespace tav {

QString DoubleClickedKey(const QTreeWidget &tree)
{
    if (App().gDocCount <= 0)
        return {};
    const QList<QTreeWidgetItem *> selected = tree.selectedItems();
    if (selected.isEmpty()) {
        Utility().Beep();
        return {};
    }
    const QString key = selected.first()->data(0, Qt::UserRole).toString();
    // Tested before the lock, so a group node stays silent even over a locked page.
    if (key.isEmpty())
        return {};
    const TextBox *texte = ActiveTexte();
    if (!texte || texte->Locked()) {
        Utility().Beep();
        return {};
    }
    return key;
}

} // namespace tav
