#pragma once

#include <QString>

class QAction;

namespace tav {

// Menu items that show a name as it stands: a file, a program or a viewer. Qt takes a single
// "&" of an item's text for the access key, so every caption built from such a name goes
// through these, and nothing is ever read back out of a caption.

// The name as an item's text: each "&" doubled, so it shows as written.
QString MenuItemText(const QString &name);
// "&", the number, a blank and the name: the digit is the item's access key.
QString NumberedMenuItemText(int number, const QString &name);

// A numbered entry of the recent files or the external applications: the caption shows the
// name, the item's data (its Tag) holds the path, and the name is kept beside it.
void SetNamedMenuEntry(QAction &item, int number, const QString &name, const QString &path);
// What SetNamedMenuEntry gave the item; empty for an item it never filled.
QString MenuEntryName(const QAction &item);
QString MenuEntryPath(const QAction &item);

} // namespace tav
