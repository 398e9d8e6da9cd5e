#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tav {

// What an item needs before it can be inserted.
enum class ItemAsks {
    Nothing,   // inserted after the selection, which stays in front of it
    Selection, // wraps the selection (or leaves the caret where the selection would go)
};

// The first of the nine characters that stand in a markup for the operation's values
// (\1 to \9 in the file): private-use characters, which no page text holds and which no
// markup character (a tab, a line break) can be taken for.
constexpr char16_t FirstValueMark = 0xE001;
constexpr int ValueMarkCount = 9;

struct EngineItem
{
    int item = -1;
    QString operation; // the engine's operation that inserts the item
    QString french;
    QString english;
    // The markup, line breaks as '\n', the values as FirstValueMark + n - 1. selectionAt:
    // where the selected text goes, or the caret when nothing is selected (0 when the markup
    // has no place for it).
    QString markup;
    qsizetype selectionAt = 0;
    bool hasSelectionPlace = false;
    ItemAsks asks = ItemAsks::Nothing;

    // A script engine's catalogue also holds the command rows of its items (empty fields, or
    // code -1, when the line has none): the CommandCode the item's insertion records, the
    // procedure the Tags tree runs and its argument, what Repeat runs ("=" the same, empty
    // nothing, else "Procedure argument"), and the Tags-tree group the command stands in.
    int code = -1;
    QString procedure;
    QString argument;
    QString repeat;
    QString group;
};

// Whether the markup's first value place is an attribute value of a tag (src="\1"), which
// HTML escaping writes, rather than a place inside a script.
bool FirstValueInAttribute(const QString &markup);

// One engine's items, read once from :/engines/<name>. Lines:
//   item<TAB>operation<TAB>French label<TAB>English label<TAB>markup<TAB>asks
// where markup uses the escapes \n, \t, \\, \s (the place of the selection) and \1 to \9
// (the operation's values), and asks is "nothing" or "selection". "#" starts a comment line.
// A script engine's lines go on with the item's command row:
//   <TAB>code<TAB>procedure<TAB>argument<TAB>repeat<TAB>group
// each "-" when empty.
class EngineCatalogue
{
public:
    // The catalogue of that name, read on first use and kept for the whole run.
    static const EngineCatalogue &Named(const QString &name);
    // Reads a catalogue from any path (tests); malformed lines are reported in `errors`.
    static EngineCatalogue FromFile(const QString &path, QStringList *errors = nullptr);

    const EngineItem *find(int item) const;
    const EngineItem *findOperation(const QString &operation) const;
    const QList<EngineItem> &items() const { return m_items; }

private:
    QList<EngineItem> m_items;
    QHash<int, qsizetype> m_byItem;
    QHash<QString, qsizetype> m_byOperation;
};

} // namespace tav
