// Templates and Insert File: any bytes read as a template make an untitled page of the file's
// text; any bytes inserted as a text file go in at the caret without their outer blanks, as
// one change that Undo takes back whole, line endings and encoding included.
//
// Input, cut at bytes 0xFF: the template's bytes, the inserted file's bytes, two bytes of caret
// position.
#include "documents/DocumentFiles.h"
#include "documents/Templates.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PageSupport.h"

#include <QDir>
#include <QFile>

using namespace tav;
using namespace tav::fuzz;

static QString WriteInput(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::home().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Broken("the input file cannot be written", path);
    return path;
}

// The page's characters as a save takes them (the whole text reads a line separator as a break).
static QString PageText(const frmTavDocument &document)
{
    return DocumentFileText(document).text;
}

// Only blanks go: tabs and line breaks at the ends stay.
static QString WithoutOuterSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = Parts(Bytes(data, size));
    frmTavDocument &document = FuzzDocument();
    document.IsTemplate = false;
    document.FileInto = false;

    const QString templatePath = WriteInput(QStringLiteral("page.ttp"), parts[0]);
    LoadTemplateIntoDocument(templatePath, document);
    const FileText file = DecodeFileBytes(parts[0]);
    if (PageText(document) != file.text)
        Broken("a template is not the file's text", file.text.toUtf8(),
               PageText(document).toUtf8());
    if (!document.IsTemplate || document.FileInto)
        Broken("a template's page is not an untitled template");
    const int format = OwnFormat(parts[0]);
    if (SavedBytes(document, format) != parts[0])
        Broken("a template saved at once is not its file", parts[0],
               SavedBytes(document, format).value_or("<none>"));
    if (parts.size() < 2)
        return 0;

    const QString before = PageText(document);
    const std::optional<QByteArray> saved = SavedBytes(document, format);
    const QByteArray caretBytes = parts.size() > 2 ? parts[2] : QByteArray();
    const int caret = caretBytes.size() >= 2 ? (static_cast<unsigned char>(caretBytes[0]) << 8 |
                                                static_cast<unsigned char>(caretBytes[1])) %
                                                   (before.size() + 1)
                                             : 0;
    document.Texte->setSelStart(caret);
    InsertFileAtCaret(WriteInput(QStringLiteral("part.txt"), parts[1]), document);
    const QString inserted = WithoutOuterSpaces(DecodeFileBytes(parts[1]).text);
    const QString expected = before.left(caret) + inserted + before.mid(caret);
    if (PageText(document) != expected)
        Broken("Insert File does not put the file's text at the caret", expected.toUtf8(),
               PageText(document).toUtf8());
    if (!document.HInitUndo)
        Broken("Insert File cannot be undone");
    UndoLastChange(document);
    if (PageText(document) != before)
        Broken("undo after Insert File does not give the text back", before.toUtf8(),
               PageText(document).toUtf8());
    if (SavedBytes(document, format) != saved)
        Broken("undo after Insert File changes what a save writes", saved.value_or("<none>"),
               SavedBytes(document, format).value_or("<none>"));
    return 0;
}
