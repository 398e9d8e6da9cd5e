#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class ColdFusionEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ColdFusionEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("coldfusion.tsv"), parent)
    {
    }

signals:
    void cfnTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit cfnTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
