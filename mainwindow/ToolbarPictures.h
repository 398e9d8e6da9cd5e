#pragma once

#include <QIcon>
#include <QString>

namespace tav {

// The picture of a toolbar button or tree node, by its key ("Couper", "Head", "Cle"...): a
// standard picture of the icon theme, or one of our own for what no theme has. The table is
// resources/icons/pictures.tsv. A key it does not list gets a null icon.
QIcon ButtonPicture(const QString &key);

// Makes the icon theme reachable before any window asks for a picture. Without a desktop session
// Qt knows no theme and looks only inside the program, so the installed theme is named outright;
// a desktop's own theme is kept, with the installed one behind it.
void SetUpIconTheme();

} // namespace tav
