#pragma once

#include "platform/InsertionEngine.h"

class QTreeWidget;

namespace tav {

class AttributeEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit AttributeEngine(QObject *parent = nullptr);

    // Fills the Attributes tree: group nodes carry an empty tag, attribute nodes the
    // attribute key word as their tag (Qt::UserRole of column 0). Labels follow the
    // engine's language at the time of the call.
    void FillAttributeTree(QTreeWidget &tree) const;

signals:
    void htmAttrInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit htmAttrInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
