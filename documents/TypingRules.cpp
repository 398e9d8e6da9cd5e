/*
 * Sorts character codes and key events with tests that keep no state and can overlap, so the order
 * in which a caller asks them matters.
 */
#include "documents/TypingRules.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <array>

namespace tav {

// 233 is in range and not listed, so it gives true; 215 is listed and 160 lies below the range, so
// both give false.
bool IsEntityCharacter(char16_t code)
{
    if (code < 162 || code > 255)
        return false;
    // the Latin-1 characters that are typed as they are
    static constexpr std::array<char16_t, 13> typedAsIs = {168, 171, 172, 173, 175, 187, 208,
                                                           215, 222, 223, 240, 247, 253};
    return std::find(typedAsIs.begin(), typedAsIs.end(), code) == typedAsIs.end();
}

EditShortcut EditShortcutOf(const QKeyEvent &key)
{
    // Cut first: Shift+Delete is a cut, not a deletion.
    if (key.matches(QKeySequence::Cut))
        return EditShortcut::Cut;
    if (key.matches(QKeySequence::Copy))
        return EditShortcut::Copy;
    if (key.matches(QKeySequence::Paste))
        return EditShortcut::Paste;
    if (key.matches(QKeySequence::Undo))
        return EditShortcut::Undo;
    if (key.matches(QKeySequence::Redo))
        return EditShortcut::Redo;
    if (key.matches(QKeySequence::SelectAll))
        return EditShortcut::SelectAll;
    return EditShortcut::None;
}

// Modifiers are ignored, so Shift+Delete passes here even where it is also a cut.
bool IsDeletionKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
}

// Backspace carries text and so passes here as well as in IsDeletionKey.
bool IsTypedCharacter(const QKeyEvent &key)
{
    return !key.text().isEmpty() && key.key() != Qt::Key_Delete;
}

} // namespace tav
