#pragma once

#include <QIcon>
#include <QString>

namespace tav {

// The picture of a toolbar button or tree node, by its key ("Couper", "Head", "Cle"...): a
// standard picture of the icon theme, or one of our own for what no theme has. The table is
// resources/icons/pictures.tsv. A key it does not list gets a null icon.
// Each key's icon is made once for the run (while the icon theme stays the same): our own
// pictures are read and checked when made, which the windows that show them would otherwise
// pay on every opening.
QIcon ButtonPicture(const QString &key);

// Readies, while the splash window shows, what the main window's first load would otherwise
// pay for: the font list, the icon theme's index, every picture of the table and the standard
// icons of its trees. Nothing is shown; a load that comes first simply makes them itself.
void ReadyMainWindowPictures();

// Makes the icon theme reachable before any window asks for a picture. Without a desktop session
// Qt knows no theme and looks only inside the program, so the installed theme is named outright;
// a desktop's own theme is kept, with the installed one behind it.
void SetUpIconTheme();

} // namespace tav
