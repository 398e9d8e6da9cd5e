#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

// The script object model of the period's Internet Explorer: window, frames, location,
// history, navigator, screen, document and its collections, elements, style, event, selection
// and the host browser, each item a snippet of JScript. Items that refer to a file ask for its
// address; browsing starts in DefaultFolder.
class ObjectModelEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ObjectModelEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("objectmodel.tsv"), parent)
    {
    }

    // One insertion operation per item, HomCommand827() ... HomCommand1065(), in the order of
    // the engine's interface.
#define TAV_HOM_OPERATION(code) void HomCommand##code();
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION

signals:
    void homTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit homTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    void insertItem(const QString &operation);
};

} // namespace tav
