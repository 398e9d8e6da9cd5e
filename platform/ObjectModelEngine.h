#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class ObjectModelEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ObjectModelEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("objectmodel.tsv"), parent)
    {
    }

signals:
    void homTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit homTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
