#pragma once

#include <QString>

namespace tav {

class frmTavDocument;

// Templates: pages kept in the Templates folder under the extension ".ttp".

// Replaces the document's text by the file's; the document stays untitled and counts as
// changed, and becomes a template when the file's extension is ".ttp" (in any case). False when
// the file could not be read (already reported): the document is left as it was.
bool LoadTemplateIntoDocument(const QString &Path, frmTavDocument &Doc);
// File > Open > Template: asks a template and starts an empty document from it.
void NewDocumentFromTemplate();
// File > Save As Template: asks a name and writes the document there; the document keeps its
// own path and caption and becomes a template. True once written.
bool SaveDocumentAsTemplate(frmTavDocument &Doc);

} // namespace tav
