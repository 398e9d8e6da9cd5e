#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class NetscapeEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit NetscapeEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("netscape.tsv"), parent)
    {
    }

signals:
    void navTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit navTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
