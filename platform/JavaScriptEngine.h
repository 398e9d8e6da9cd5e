#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class JavaScriptEngine final : public InsertionEngine
{
    Q_OBJECT
public:
    explicit JavaScriptEngine(QObject *parent = nullptr)
        : InsertionEngine(QStringLiteral("javascript.tsv"), parent)
    {
    }

signals:
    void jscTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit jscTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
