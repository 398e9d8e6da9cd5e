#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// Which application the desktop opens a file type with, read the way the desktop reads it: the
// defaults of every mimeapps list (the user's configuration first, the system's data last) come
// before every association, and the associations come in folder order, the user's first.

struct DesktopFolders
{
    QStringList config;       // configuration folders, the user's first
    QStringList applications; // the "applications" folders of the data folders, the user's first
};
// The folders of the running session.
DesktopFolders SessionDesktopFolders();

struct PreviousDefault
{
    bool chosen = false; // a default of the type itself, which the desktop keeps on its own
    QString application; // otherwise the application the type opened with (empty: none)
};

// What the type opened with before any entry of ours took part: a default chosen for the type
// counts as it is; otherwise the first association that is not ours, of the type or else of
// the nearest of its parents (ancestors, nearest first) that has one.
PreviousDefault DefaultWithoutOurs(const DesktopFolders &folders, const QString &mimeType,
                                   const QStringList &ancestors);

// True for the program's own desktop entries ("tavelo.desktop", "tavelo-print.desktop"...).
bool IsOurDesktopEntry(const QString &desktopId);

} // namespace tav
