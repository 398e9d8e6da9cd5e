#pragma once

#include <QString>

namespace tav {

// The title that the main window and every message box show. It reads
// "Uvo.Z Tavelo Html Editor 3.3.0" from the start of the run until the language is first
// applied, which shortens it to "Uvo.Z Tavelo".
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// The two titles the program uses.
QString StartApplicationTitle(); // "Uvo.Z Tavelo Html Editor 3.3.0"
QString ShortApplicationTitle(); // "Uvo.Z Tavelo"

// The product's title on the splash window and in the About box: "Tavelo HTML Editor "
// followed by the version text.
QString ProductTitle();

} // namespace tav
