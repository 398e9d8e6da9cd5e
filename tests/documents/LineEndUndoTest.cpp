#include "documents/DocumentFiles.h"
#include "documents/EditCommands.h"
#include "documents/UndoRecord.h"
#include "tests/documents/FilesFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace tav::test {
namespace {

// Each line of a page opened from disk keeps its own ending, through an edit across a line break
// and its Undo: the record of the last change puts back the endings with the text.
// A key as the window system gives it to the page.
void Press(frmTavDocument &doc, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(doc.Texte, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(doc.Texte, &release);
}

void Select(frmTavDocument &doc, int start, int length = 0)
{
    doc.Texte->setSelStart(start);
    doc.Texte->setSelLength(length);
}

class LineEndUndo : public FilesFixture
{
protected:
    frmTavDocument &Open(const QByteArray &bytes)
    {
        const QString path = WriteFile(QStringLiteral("page.htm"), bytes);
        frmTavDocument &doc = NewDoc();
        EXPECT_TRUE(LoadFileIntoDocument(path, doc));
        return doc;
    }
    QByteArray Save(frmTavDocument &doc)
    {
        EXPECT_TRUE(WriteDocumentFile(doc.CompletePath, doc));
        return ReadBytes(doc.CompletePath);
    }
};

struct NamedEdit
{
    const char *name;
    std::function<void(frmTavDocument &)> edit;
};

// The edits, on pages of at least three lines whose first two are short: positions count a line
// break as one character.
const NamedEdit kEdits[] = {
    {"backspace at the start of the second line",
     [](frmTavDocument &d) {
         Select(d, 2);
         Press(d, Qt::Key_Backspace, QStringLiteral("\b"));
     }},
    {"delete at the end of the first line",
     [](frmTavDocument &d) {
         Select(d, 1);
         Press(d, Qt::Key_Delete, QStringLiteral("\x7f"));
     }},
    {"enter in the middle of the second line",
     [](frmTavDocument &d) {
         Select(d, 3);
         Press(d, Qt::Key_Return, QStringLiteral("\r"));
     }},
    {"a letter typed over two line breaks",
     [](frmTavDocument &d) {
         Select(d, 1, 4);
         Press(d, Qt::Key_X, QStringLiteral("x"));
     }},
    {"cut across a line break",
     [](frmTavDocument &d) {
         Select(d, 1, 2);
         CutToClipboard(d);
     }},
    {"paste of two lines over three",
     [](frmTavDocument &d) {
         // the clipboard holds "p", a line break and "q" (the fixture sets it)
         Select(d, 0, 5);
         PasteFromClipboard(d);
     }},
    {"the whole page replaced by one line",
     [](frmTavDocument &d) {
         d.Texte->selectAll();
         InsertTextWithUndo(d, QStringLiteral("one"), CommandCode::Paste, false, true, true);
     }},
};

TEST_F(LineEndUndo, EachEditAcrossALineBreakThenUndoSavesTheOriginalBytesTable)
{
    App().settings.gSaveFormat = 1;
    const QByteArray pages[] = {
        QByteArray("a\nb\r\nc"), QByteArray("a\r\nbc\nd\re\r\nf"), QByteArray("x\r\ryz\n\nw\r\n"),
        QByteArray("a\nbb\n\xc3\xa9\r\n\r\ncc"), // UTF-8
    };
    for (const QByteArray &page : pages) {
        for (const NamedEdit &e : kEdits) {
            clipboard->text = QStringLiteral("p\nq");
            clipboard->holdsText = true;
            frmTavDocument &doc = Open(page);
            const QString before = doc.Texte->Text();
            e.edit(doc);
            ASSERT_NE(doc.Texte->Text(), before) << e.name;
            ASSERT_TRUE(doc.HInitUndo) << e.name;
            UndoLastChange(doc);
            ASSERT_EQ(doc.Texte->Text(), before) << e.name;
            EXPECT_EQ(Save(doc).toHex(' ').toStdString(), page.toHex(' ').toStdString()) << e.name;
        }
    }
}

} // namespace
} // namespace tav::test
