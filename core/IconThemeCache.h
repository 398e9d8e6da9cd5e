#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tav {

// The index of one folder of an icon theme ("icon-theme.cache", in the format that the desktop's
// icon-cache tool writes): which icon names each of its sub-folders holds. Without it, every
// name that the theme lacks is looked for in every size folder the theme declares, a few hundred
// files for each missing name; with it, the index answers at once.

// The index's bytes for these sub-folders (relative to the theme folder, "scalable/apps") and
// the picture files of each (file names with their extension).
struct IconFolder
{
    QString path;
    QStringList files;
};
QByteArray IconThemeCacheBytes(const QList<IconFolder> &folders);

// The picture files (".png", ".svg", ".xpm") below the theme folder, by sub-folder, in a stable
// order.
QList<IconFolder> IconFoldersOf(const QString &themeFolder);

// Writes the theme folder's index when it is missing or no longer tells what the folder holds,
// and leaves it dated after every folder it names, as the readers of the index require. False
// when it cannot be written.
bool UpdateIconThemeCache(const QString &themeFolder);

} // namespace tav
