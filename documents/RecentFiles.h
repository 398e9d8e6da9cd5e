#pragma once

#include <QString>

namespace tav {

// The four recent files of the File menu live in its items mnuFichiersRecents 1 to 4 (newest
// first): the Tag (the item's data) holds the full path, the caption "&", the number, a blank
// and the shown name, which is kept beside the path (SetNamedMenuEntry) and never read back
// from the caption. Item 0 is the separator above them.

// Puts the file at the top of the list; an empty path changes nothing. Paths compare exactly
// (a relative one is made absolute first): a file already listed moves up, a new one pushes the
// oldest out of a full list.
void AddRecentFile(const QString &path);

// A click on entry `index` (1 to 4): opens its file again in an empty document, or says the
// file is gone (the entry stays). Nothing for the separator, or when the file is already open.
void ReopenRecentFile(int index);

} // namespace tav
