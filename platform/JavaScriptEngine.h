#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

// The JavaScript repertoire: the script blocks and event handlers of a page, the statements
// and operators, the global functions and the core objects with their properties and
// methods. One operation per item, named by the command that inserts it; the two grouped
// operations insert one variant of their item each, chosen by index. The few items that need
// a value (an address, a colour, an anchor name) ask for it first in a small dialog, and a
// cancelled dialog inserts nothing. The engine chooses no file, so it has no start folder.
class JavaScriptEngine final : public InsertionEngine
{
    Q_OBJECT
public:
    explicit JavaScriptEngine(QObject *parent = nullptr);

#define TAV_JAVASCRIPT_ITEM(code) void JavaScriptItem##code();
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM

    // The script block in the language versions of the period: 0 text/javascript, 1 the
    // unversioned language, 2 JavaScript 1.1, 3 1.2, 4 1.3, 5 1.5.
    void JavaScriptItemGroup400(int index);
    // The Date constructor: 0 now, 1 from milliseconds, 2 from a date text, 3 year, month
    // and day, 4 down to the second.
    void JavaScriptItemGroup401(int index);

signals:
    void jscTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit jscTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    // Inserts the item of the operation, after asking for its value where it needs one.
    void Insert(const QString &operation);
};

// What one item asks for before it is inserted (the items whose markup holds a value).
struct JavaScriptValueRequest
{
    enum class Kind {
        Address, // a URL, typed; goes into an HTML attribute
        Colour,  // a colour name or #RRGGBB; goes into a script string
        Text,    // a name or an address that goes into a script string
    };
    const char *operation;
    Kind kind;
    const char *english; // the label of the dialog's one row
    const char *french;
};

// The request of that operation; null for an item inserted as it stands.
const JavaScriptValueRequest *JavaScriptValueRequestOf(const QString &operation);

// A text as the inside of a double-quoted script string.
QString JavaScriptStringText(const QString &text);

} // namespace tav
