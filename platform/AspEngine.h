#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class AspEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit AspEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("asp.tsv"), parent)
    {
    }

signals:
    void aspTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit aspTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
