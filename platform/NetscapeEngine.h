#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

// The object model of Navigator 4: window, location, history, navigator, screen, document,
// forms, layers and the Layer object, events and their capture, plug-ins and MIME types, and
// the Java packages; and the JavaScript that only Navigator understands (JavaScript 1.2 blocks,
// entities, JavaScript style sheets). Items that refer to a file ask for its address; browsing
// starts in DefaultFolder.
class NetscapeEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit NetscapeEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("netscape.tsv"), parent)
    {
    }

    // The insertion operations, in the order of the engine's interface. A flag of 0 works on
    // the page's own document (or the window), 1 on a layer's; form: the number of the form.
#define TAV_NAV_PLAIN(code) void NetscapeItem##code();
#define TAV_NAV_FLAG(code, other) void NetscapeItem##code(int flag);
#define TAV_NAV_FLAG_FORM(code, other) void NetscapeItem##code(int flag, int form);
#define TAV_NAV_JAVASCRIPT(code) void JavaScriptItem##code();
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT
    // The server-side script block of the Netscape server (<server>): an item of the engine
    // that no command inserts.
    void JavaScriptItem448();
    // A layer's moves: 0 moveTo, 1 moveBy, 2 moveToAbsolute, 3 moveAbove, 4 moveBelow.
    void NetscapeItemGroup1119(int index);
    // The event types: 0 CLICK, 1 DBLCLICK, 2 MOUSEDOWN, 3 MOUSEUP, 4 MOUSEMOVE, 5 MOUSEOVER,
    // 6 MOUSEOUT, 7 KEYDOWN, 8 KEYPRESS, 9 KEYUP, 10 DRAGDROP.
    void NetscapeItemGroup1081(int index);

signals:
    void navTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit navTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    void insertItem(const QString &operation, const QStringList &values = {});
    // A variant of an operation by flag or index: "NetscapeItem1088:1".
    void insertVariant(const QString &operation, int variant, const QStringList &values = {});
};

} // namespace tav
