/*
 * Passes vbscript.tsv to the base class as its item file and turns the base's raiseInserted hook
 * into the vbsTagInsert signal, handing on the item number, old text and old selection unchanged.
 */
#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

class VbScriptEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit VbScriptEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("vbscript.tsv"), parent)
    {
    }

signals:
    void vbsTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit vbsTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
};

} // namespace tav
