#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

// What a field of an item dialog asks for, and how its value goes into the markup.
enum class HtmlFieldKind {
    Content, // the element's text, shown from the selection
    Comment, // the same inside a comment
    Text,
    Number,   // digits only
    Length,   // digits, or a percentage
    DateTime, // starts at the current time
    Choice,   // one of the choices, not typed
    Check,    // an attribute without value, there or not
    File,     // typed or picked on disk; referred to from the page
    Address,  // typed or made with the link builder; referred to from the page
    Colour,   // typed or picked with the colour chooser
    Inner,    // a text that goes between tags
    Count,    // how many times a fragment goes in
    Item,     // which of several items goes in: a choice whose values are operations
};

struct HtmlDialogField
{
    QString attribute; // also the name of the field's row
    HtmlFieldKind kind = HtmlFieldKind::Text;
    // 0: the value joins the attribute list of place 1; 2 to 9: the value alone in that place.
    int place = 0;
    int historyList = -1; // an HtmlHistoryList, or -1
    QString french;
    QString english;
    QString initial;
    // Choice: the values and what the field shows for them; the values offered for the typed
    // kinds; the file filter of File; the fragment of Count (first entry).
    QStringList values;
    QStringList labels;
};

// The fields of the HTML engine's item dialogs, read once from :/engines/html-dialogs.tsv.
class HtmlDialogFields
{
public:
    static const HtmlDialogFields &Shared();
    // Reads the table from any path (tests); malformed lines are reported in `errors`.
    static HtmlDialogFields FromFile(const QString &path, QStringList *errors = nullptr);

    // The fields of the operation's dialog in their order; null when it has no dialog.
    const QList<HtmlDialogField> *find(const QString &operation) const;
    QStringList operations() const { return m_fields.keys(); }
    // Whether the operation's item goes in through a dialog: its own, or one that offers it.
    bool asks(const QString &operation) const;

private:
    QHash<QString, QList<HtmlDialogField>> m_fields;
};

// The history list of that name ("HyperLink"), or -1.
int HtmlHistoryListNamed(QStringView name);

} // namespace tav
