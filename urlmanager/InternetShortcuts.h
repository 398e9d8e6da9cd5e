#pragma once

#include <QString>

namespace tav {

// What the last shortcut writes left: gShortcutCancelled when the last one wrote nothing (the
// replacement was refused or the write failed), gShortcutCount the files written since the
// Internet Shortcut button last started counting.
struct ShortcutState
{
    bool gShortcutCancelled = false;
    int gShortcutCount = 0;
};
ShortcutState &Shortcuts();

// The two lines of an Internet shortcut: "[InternetShortcut]" and "URL=" with the address,
// each ended by CR LF. A line break inside the address is left out, so that it cannot add
// lines of its own.
QByteArray InternetShortcutBytes(const QString &url);
// Writes the shortcut file, asking first when the file exists.
void WriteInternetShortcut(const QString &Path, const QString &Url);
// The shortcut of a site in gInternetShortcut: the site name, which must name one file there,
// and ".url". A site name that would leave the folder is refused as a failed write.
void WriteSiteShortcut(const QString &siteName, const QString &Url);

} // namespace tav
