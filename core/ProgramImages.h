#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

namespace tav {

// The program's logo, shown at the top of the splash window and of the About box.
QPixmap ProgramLogo();
// The logo and the product title as the splash window and the About box both show them.
void StyleLogoAndTitle(QLabel &logo, QLabel &title);

// A small icon for one tool of the family, by its key ("HtmlEdit", "PaxData"...): a coloured
// tile with the key's initials, the same for the same key.
QIcon ToolIcon(const QString &key);

} // namespace tav
