// Edit, undo and save of a page: a file's bytes are opened in a document window, then each
// edit of the input runs, is undone, and runs again. After every Undo the page is the text it
// was, and a save writes the bytes it wrote before the edit, line endings and encoding included.
//
// Input: the file's bytes, then one edit per part (cut at bytes 0xFF): its kind, the selection
// start and length (two bytes each) and the text it types or inserts (UTF-8).
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PageSupport.h"

#include <QApplication>
#include <QKeyEvent>

using namespace tav;
using namespace tav::fuzz;

namespace {

enum class Kind { Insert, Backspace, Delete, Enter, Type, InsertWithUndo, Save, Count };

struct Edit
{
    Kind kind = Kind::Insert;
    int start = 0;
    int length = 0;
    QString text;
};

Edit ReadEdit(const QByteArray &part)
{
    Edit edit;
    const auto byte = [&](int k) {
        return k < part.size() ? static_cast<unsigned char>(part[k]) : 0;
    };
    edit.kind = Kind(byte(0) % int(Kind::Count));
    edit.start = byte(1) << 8 | byte(2);
    edit.length = (byte(3) << 8 | byte(4)) % 64;
    edit.text = QString::fromUtf8(part.mid(5));
    return edit;
}

void Press(frmTavDocument &document, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(document.Texte, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(document.Texte, &release);
}

// Runs the edit the way the program's commands and keys do, each taking its undo snapshot.
void Run(frmTavDocument &document, const Edit &edit)
{
    TextBox &page = *document.Texte;
    const int length = page.Length();
    page.setSelStart(length > 0 ? edit.start % (length + 1) : 0);
    page.setSelLength(edit.length);
    switch (edit.kind) {
    case Kind::Insert:
        TakeUndoSnapshot(document);
        page.setSelText(edit.text);
        SetUndoRedoFlags(document, true, false);
        break;
    case Kind::Backspace:
        Press(document, Qt::Key_Backspace, QStringLiteral("\b"));
        break;
    case Kind::Delete:
        Press(document, Qt::Key_Delete, QStringLiteral("\x7f"));
        break;
    case Kind::Enter:
        Press(document, Qt::Key_Return, QStringLiteral("\r"));
        break;
    case Kind::Type:
        if (!edit.text.isEmpty() && edit.text[0].isPrint())
            Press(document, Qt::Key_A, edit.text.left(1));
        break;
    case Kind::InsertWithUndo:
        InsertTextWithUndo(document, edit.text, CommandCode::Paste, true, true, true);
        break;
    case Kind::Save:
    case Kind::Count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    frmTavDocument &document = FuzzDocument();
    const QByteArray &file = parts[0];
    OpenBytes(document, file);
    const int format = OwnFormat(file);
    if (SavedBytes(document, format) != file)
        Broken("open and save change the file", file, SavedBytes(document, format).value_or(""));
    for (qsizetype k = 1; k < parts.size() && k <= 16; ++k) {
        const Edit edit = ReadEdit(parts[k]);
        if (edit.kind == Kind::Save) {
            SavedBytes(document, format, true);
            continue;
        }
        const QString before = document.Texte->Text();
        const std::optional<QByteArray> saved = SavedBytes(document, format);
        document.HInitUndo = false; // only an edit that happens offers Undo
        Run(document, edit);
        if (!document.HInitUndo)
            continue;
        UndoLastChange(document);
        if (document.Texte->Text() != before)
            Broken("undo does not give the text back", before.toUtf8(),
                   document.Texte->Text().toUtf8());
        const std::optional<QByteArray> again = SavedBytes(document, format);
        if (again != saved)
            Broken("undo changes what a save writes", saved.value_or("<none>"),
                   again.value_or("<none>"));
        Run(document, edit);
    }
    return 0;
}
