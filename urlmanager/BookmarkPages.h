#pragma once

#include <QString>

namespace tav {

class frmTavDocument;

// An address as an href value in quotes, a quote inside it written &quot;.
QString QuotedHref(const QString &url);
// The file is a page that the URL manager wrote (its Generator line says so).
bool IsBookmarkPageFile(const QString &path);
// Writes a built page to its file and makes it that file's document, as an opened file is
// (clearUndo: the page also forgets its last command). False when the write failed or was
// refused (already reported); the page then stays open, unsaved.
bool SaveBookmarkDocument(frmTavDocument &document, const QString &path, bool clearUndo);

} // namespace tav
