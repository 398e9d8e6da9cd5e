#include "platform/AttributeEngine.h"

#include "platform/TextProvider.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace tav {

AttributeEngine::AttributeEngine(QObject *parent)
    : ProjectInsertionEngine(QStringLiteral("attributes.tsv"), parent)
{
}

void AttributeEngine::FillAttributeTree(QTreeWidget &tree) const
{
    // Rows "group<TAB>French<TAB>English" open a group; the rows after it, until the next
    // group, are "<key><TAB>French<TAB>English" attribute nodes of that group.
    tree.clear();
    QTreeWidgetItem *group = nullptr;
    for (const BilingualRow &row :
         ReadBilingualTable(QStringLiteral(":/engines/attribute-tree.tsv"))) {
        const QString &label = Language() == 1 ? row.french : row.english;
        if (row.name == u"group") {
            group = new QTreeWidgetItem(&tree, {label});
            group->setData(0, Qt::UserRole, QString());
        } else if (group) {
            auto *node = new QTreeWidgetItem(group, {label});
            node->setData(0, Qt::UserRole, row.name);
        }
    }
}

} // namespace tav
