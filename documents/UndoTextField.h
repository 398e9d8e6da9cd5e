#pragma once

#include <QString>

namespace tav {

class TextBox;

// The page text before the last change (a document's UndoText). It reads and assigns like a
// text, but a snapshot keeps only the change itself in the text box, so that a typed key on a
// large page copies nothing: the whole text is built only when something reads it. An engine
// or a loader that assigns a text stores that text as it is.
class UndoTextField
{
public:
    explicit UndoTextField(TextBox &box) : m_box(box) {}
    UndoTextField(const UndoTextField &) = delete;

    UndoTextField &operator=(const QString &text);
    UndoTextField &operator=(const UndoTextField &other) { return *this = other.text(); }

    // The text before the last change.
    QString text() const;
    operator QString() const { return text(); }
    bool isEmpty() const { return text().isEmpty(); }
    friend bool operator==(const UndoTextField &a, const QString &b) { return a.text() == b; }

    // Called by the snapshot: the text as it is now, kept as the changes that follow.
    void Track();
    // True while the text is kept as the changes since Track and the box could follow them all.
    bool TracksChanges() const;
    // Puts the text box back to this text; false when the text box already held it or the
    // text could not be known any more (the box is then left as it is).
    bool Restore();

private:
    TextBox &m_box;
    bool m_tracked = false;
    QString m_text;
};

} // namespace tav
