#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tav {

// What an item needs before it can be inserted.
enum class ItemAsks {
    Nothing,   // inserted as it stands; a selection is kept in front of it
    Selection, // wraps the selection (or leaves the caret where the selection would go)
};

struct EngineItem
{
    int item = -1;
    QString french;
    QString english;
    // The markup, line breaks as '\n'. selectionAt: where the selected text goes
    // (0 when the markup has no place for it: the selection is kept in front).
    QString markup;
    qsizetype selectionAt = 0;
    bool hasSelectionPlace = false;
    ItemAsks asks = ItemAsks::Nothing;
};

// One engine's items, read once from :/engines/<name>. Lines:
//   item<TAB>French label<TAB>English label<TAB>markup<TAB>asks
// where markup uses the escapes \n, \t, \\ and \s (the place of the selection), and asks
// is "nothing" or "selection". "#" starts a comment line.
class EngineCatalogue
{
public:
    // The catalogue of that name, read on first use and kept for the whole run.
    static const EngineCatalogue &Named(const QString &name);
    // Reads a catalogue from any path (tests); malformed lines are reported in `errors`.
    static EngineCatalogue FromFile(const QString &path, QStringList *errors = nullptr);

    const EngineItem *find(int item) const;
    const QList<EngineItem> &items() const { return m_items; }

private:
    QList<EngineItem> m_items;
    QHash<int, qsizetype> m_byItem;
};

} // namespace tav
