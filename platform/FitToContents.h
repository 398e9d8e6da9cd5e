#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace tav {

// How many average characters every text field of a dialog shows.
inline constexpr int TextFieldCharacters = 30;

// Lays a window out for what it shows, in whatever language and font it shows it: every text
// field (a line edit, or the field of an editable combo box) has room for TextFieldCharacters
// average characters of its font, and the window is at least as wide as its title needs in
// the title bar. The rule is applied as the window is first shown, and again whenever its
// title or its font changes; calling it twice changes nothing.
void FitToContents(QWidget &window);

// The width the title bar needs to show the title whole: the text in the window's font, bold,
// with room for the window's icon and buttons.
int TitleBarWidth(const QWidget &window, const QString &title);

// The width of a line edit that shows `characters` average characters of its font.
int TextFieldWidth(const QLineEdit &edit, int characters);

// The room a line edit gives its text, frame and margins left out.
int TextFieldRoom(const QLineEdit &edit);

} // namespace tav
