#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

class QLabel;

namespace tav {

// The program's logo, shown at the top of the splash window and of the About box.
QPixmap ProgramLogo();
// The logo and the product title as the splash window and the About box both show them.
void StyleLogoAndTitle(QLabel &logo, QLabel &title);

// A small icon for one tool of the family, by its key ("HtmlEdit", "PaxData"...): a coloured
// tile with the key's initials, the same for the same key.
QIcon ToolIcon(const QString &key);

// The application style's standard icon, made once for the whole run: the style makes each anew
// (reading its picture files, or looking it up in the icon theme), which a dialog that shows it
// on many rows pays on every opening.
QIcon StandardIcon(QStyle::StandardPixmap which);

} // namespace tav
