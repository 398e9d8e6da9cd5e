#pragma once

#include "platform/AttributeOperations.h"
#include "platform/InsertionEngine.h"

#include <functional>
#include <optional>

class QTreeWidget;

namespace tav {

// How an attribute's value is chosen before the attribute goes in.
enum class ValueKind {
    Text,         // typed in
    List,         // one of a fixed set
    EditableList, // one of a set, or typed in
    ByKind,       // a fixed set that depends on the element (kind number)
    Colour,       // the colour dialog
    File,         // the file chooser, starting in DefaultFolder
    Flag,         // no choice: the attribute's own name
    Event,        // an empty script value, the caret inside it
};

// The question of the engine's value dialog for a text or list value.
struct AttributeQuestion {
    QString attribute; // the attribute's name ("align")
    QStringList choices; // empty: a typed value
    bool editable = true; // a value outside choices is accepted
    int language = 2;
};

class AttributeEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit AttributeEngine(QObject *parent = nullptr);

    // Fills the Attributes tree: group nodes carry an empty tag, attribute nodes the
    // attribute key word as their tag (Qt::UserRole of column 0). Labels follow the
    // engine's language at the time of the call.
    void FillAttributeTree(QTreeWidget &tree) const;

#define TAV_DECLARE_PLAIN(name) void Attr##name();
#define TAV_DECLARE_KINDED(name) void Attr##name(int kind);
    TAV_PLAIN_ATTRIBUTES(TAV_DECLARE_PLAIN)
    TAV_KINDED_ATTRIBUTES(TAV_DECLARE_KINDED)
#undef TAV_DECLARE_PLAIN
#undef TAV_DECLARE_KINDED

    // The value dialog for text and list values; a null answer is a cancel. Replaced in tests.
    using ValueDialog = std::function<std::optional<QString>(const AttributeQuestion &)>;
    void setValueDialog(ValueDialog dialog) { m_valueDialog = std::move(dialog); }

    // How the operation's value is chosen, and the fixed choices for that kind; an unknown
    // operation is Text.
    static ValueKind KindOfValue(const QString &operation, int kind, QStringList *choices = nullptr);

signals:
    void htmAttrInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit htmAttrInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    // Asks for the value the operation needs, then inserts the attribute.
    void Insert(const char *operation, int kind);
    std::optional<QString> AskValue(const QString &attribute, ValueKind valueKind,
                                    const QStringList &choices);
    ValueDialog m_valueDialog;
};

} // namespace tav
