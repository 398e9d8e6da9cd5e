#pragma once

// What the document fuzz targets share: a page read from bytes into a document window and
// the bytes a save would write from it.
#include "documents/FileForm.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tav {
class frmTavDocument;
}

namespace tav::fuzz {

// The one document window of a target, made on first use and kept to the end.
frmTavDocument &FuzzDocument();
// The bytes read into the document as a file is opened: its text, line endings and encoding,
// and an empty undo record.
void OpenBytes(frmTavDocument &document, const QByteArray &bytes);
// The save format that writes the file's breaks as they were read.
int OwnFormat(const QByteArray &bytes);
// The bytes a save in that format writes; nothing when the encoding cannot hold the text. With
// forget, the page then forgets its endings as a save that wrote them all alike does.
std::optional<QByteArray> SavedBytes(frmTavDocument &document, int format, bool forget = false);

} // namespace tav::fuzz
