#include "mainwindow/TagsTree.h"

#include "commands/markup/MarkupEngine.h"
#include "core/AppState.h"
#include "documents/TextBox.h"
#include "mainwindow/ModScript.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QTreeWidget>

namespace tav {

void TagsListDblClick(const QTreeWidget &tree)
{
    if (App().gDocCount <= 0)
        return;
    const QList<QTreeWidgetItem *> selected = tree.selectedItems();
    if (selected.isEmpty()) {
        Utility().Beep();
        return;
    }
    const QString tag = selected.first()->data(0, Qt::UserRole).toString();
    if (tag.isEmpty())
        return;
    const TextBox *texte = ActiveTexte();
    bool numeric = false;
    const int code = tag.toInt(&numeric);
    if (!texte || texte->Locked() || !numeric) {
        Utility().Beep();
        return;
    }
    RunCommandByCode(code);
}

} // namespace tav
