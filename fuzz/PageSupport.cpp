/*
 * Bytes loaded into one reused document window are encoded again as a save would, so results
 * before and after an edit can be compared.
 */
#include "fuzz/PageSupport.h"

#include "documents/DocumentFiles.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"

namespace tav::fuzz {

frmTavDocument &FuzzDocument()
{
    static frmTavDocument *document = new frmTavDocument;
    return *document;
}

void OpenBytes(frmTavDocument &document, const QByteArray &bytes)
{
    PutFileText(document, DecodeFileBytes(bytes));
    // The window outlives each input, so the last input's undo record must not carry over.
    document.UndoText = QString();
    document.UndoStart = 0;
    document.SelLong = 0;
    document.HInitUndo = false;
    document.HInitRedo = false;
    document.FileInto = true;
}

int OwnFormat(const QByteArray &bytes)
{
    if (!DecodeFileBytes(bytes).convertedToDos)
        return 1;
    // Once converted, "a\nb" gives 2, and "a\rb", without a line feed, gives 3.
    return bytes.contains('\n') ? 2 : 3;
}

std::optional<QByteArray> SavedBytes(frmTavDocument &document, int format, bool forget)
{
    const FileText page = DocumentFileText(document);
    std::optional<FileBytes> saved =
        EncodeFileBytes(page.text, page.lineEnds, format, page.encoding);
    if (!saved)
        return std::nullopt;
    // A failed encoding has already returned, leaving the page's endings untouched.
    if (forget && saved->uniformBreaks)
        document.Texte->ForgetLineEnds();
    return saved->bytes;
}

} // namespace tav::fuzz
