// A page opened and saved without an edit is the same file byte for byte: any bytes are read
// into a document window's text and written back in the file's own line-end form, once and
// then once more the way a second save finds the page.
#include "documents/DocumentFiles.h"
#include "documents/FileForm.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

// The format that writes the file's breaks as they were: the one they were all converted
// from, else DOS (every ending that differs is remembered).
static int OwnFormat(const QByteArray &bytes, const FileText &file)
{
    if (!file.convertedToDos)
        return 1;
    return bytes.contains('\n') ? 2 : 3;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static frmTavDocument *document = new frmTavDocument;
    const QByteArray bytes = Bytes(data, size);
    const FileText file = DecodeFileBytes(bytes);
    PutFileText(*document, file);
    const FileText page = DocumentFileText(*document);
    const int format = OwnFormat(bytes, file);
    const std::optional<FileBytes> saved =
        EncodeFileBytes(page.text, page.lineEnds, format, page.encoding);
    if (!saved)
        Broken("a page read from a file cannot be written in its own encoding");
    if (saved->bytes != bytes)
        Broken("open and save change the file", bytes, saved->bytes);

    // a save whose breaks were all alike lets the page forget what its lines remembered
    if (saved->uniformBreaks) {
        document->Texte->ForgetLineEnds();
        const FileText forgotten = DocumentFileText(*document);
        const std::optional<FileBytes> again =
            EncodeFileBytes(forgotten.text, forgotten.lineEnds, format, forgotten.encoding);
        if (!again || again->bytes != bytes)
            Broken("a second save changes the file", bytes, again ? again->bytes : QByteArray());
    }
    return 0;
}
