#pragma once

class QKeyEvent;

namespace tav {

// The characters a page gets as HTML entities when they are typed: the Latin-1 letters and
// signs that have a named entity in the program's table, by their code (U+00A0 to U+00FF are
// the codes 160 to 255 of the Windows code page). Any other character is typed as it is.
bool IsEntityCharacter(char16_t code);

// The widget's own edit shortcuts that the program's commands take over.
enum class EditShortcut { None, Copy, Cut, Paste, Undo, Redo, SelectAll };
EditShortcut EditShortcutOf(const QKeyEvent &key);

// Backspace and Delete: the keys that record a deletion before the text box deletes.
bool IsDeletionKey(const QKeyEvent &key);
// A key that gives a character (Enter, Tab, Escape and control characters included, Delete
// excluded): the keys that record a typed key.
bool IsTypedCharacter(const QKeyEvent &key);

} // namespace tav
