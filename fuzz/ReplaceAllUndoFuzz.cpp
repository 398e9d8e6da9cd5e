// Replace All, then Undo: a file's bytes are opened in a document window and every occurrence
// of a search text is replaced; the count is the number of occurrences the search finds, and
// Undo gives back the page and the bytes a save writes, line endings and encoding included.
//
// Input, cut at bytes 0xFF: the file's bytes, the search text, the replacement (UTF-8), a byte
// of options (1 match case, 2 whole word).
#include "core/AppState.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PageSupport.h"
#include "search/ModInitWeb.h"

using namespace tav;
using namespace tav::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    if (parts.size() < 3)
        return 0;
    frmTavDocument &document = FuzzDocument();
    const QByteArray &file = parts[0];
    OpenBytes(document, file);
    const int format = OwnFormat(file);
    const QString before = document.Texte->Text();
    const std::optional<QByteArray> saved = SavedBytes(document, format);

    FindState &state = App().find;
    state.gFindText = QString::fromUtf8(parts[1]);
    state.gReplaceText = QString::fromUtf8(parts[2]);
    const int options = parts.size() > 3 && !parts[3].isEmpty() ? parts[3][0] : 0;
    state.gFindMatchCase = options & 1;
    state.gFindWholeWord = (options & 2) ? 1 : 0;
    state.gReplaceCount = 0;
    state.gLoopRunning = true;
    TakeUndoSnapshot(document);
    ReplaceAllInText(*document.Texte);
    const QString find = NormaliseLineBreaks(state.gFindText);
    const ReplaceAllChange expected =
        ReplaceAllOccurrences(before, find, state.gFindMatchCase == 1, state.gFindWholeWord == 1);
    // the search reads a break as the text box's own separator unless the text holds a break
    const bool plain = !find.contains(u'\n') && !find.contains(QChar::ParagraphSeparator) &&
                       !find.contains(QChar::LineSeparator);
    if (plain && state.gReplaceCount != expected.count)
        Broken("Replace All counts another number of occurrences than the search finds",
               QString::number(expected.count).toUtf8(),
               QString::number(state.gReplaceCount).toUtf8());
    if (state.gReplaceCount == 0)
        return 0;
    SetUndoRedoFlags(document, true, false);
    UndoLastChange(document);
    if (document.Texte->Text() != before)
        Broken("undo after Replace All does not give the text back", before.toUtf8(),
               document.Texte->Text().toUtf8());
    const std::optional<QByteArray> again = SavedBytes(document, format);
    if (again != saved)
        Broken("undo after Replace All changes what a save writes", saved.value_or("<none>"),
               again.value_or("<none>"));
    return 0;
}
