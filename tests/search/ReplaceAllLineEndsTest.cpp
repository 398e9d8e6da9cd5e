#include "tests/search/SearchFixture.h"

#include "documents/DocumentFiles.h"
#include "documents/UndoRecord.h"
#include "search/ModInitWeb.h"

namespace tav::test {
namespace {

using ReplaceAllLineEnds = SearchFixture;

// Replace All over a search text that spans lines, then Undo, then Save: each line of a page
// whose lines end in different ways keeps its own ending; so do the lines Replace All leaves.
TEST_F(ReplaceAllLineEnds, UndoThenSaveGivesTheOriginalBytesTable)
{
    struct Case
    {
        const char *page;
        const char *find, *replace;
        const char *replaced; // the file saved right after Replace All, when checked
    };
    const Case cases[] = {
        {"a\nb\r\nc", "a\nb", "x", "x\r\nc"},
        {"a\nb\r\nc\rb\r\nc\n", "b\nc", "y", "a\ny\ry\n"},
        {"one\r\ntwo\nthree\rfour", "o\nt", "O\nT", nullptr},
        {"k\r\nm\nk\r\nm\n", "m\nk", "", "k\r\n\r\nm\n"},
    };
    App().settings.gSaveFormat = 1;
    FindState &state = App().find;
    for (const Case &c : cases) {
        const QByteArray page(c.page);
        const QString path = WriteFile(QStringLiteral("page.htm"), page);
        frmTavDocument &doc = OpenDocument();
        ASSERT_TRUE(LoadFileIntoDocument(path, doc));
        state.gFindText = QString::fromUtf8(c.find);
        state.gReplaceText = QString::fromUtf8(c.replace);
        state.gFindMatchCase = 1;
        state.gFindWholeWord = 0;
        state.gReplaceCount = 0;
        state.gLoopRunning = true;
        TakeUndoSnapshot(doc);
        ReplaceAllInText(*doc.Texte);
        ASSERT_GT(state.gReplaceCount, 0) << c.page;
        ASSERT_TRUE(WriteDocumentFile(path, doc));
        if (c.replaced) {
            EXPECT_EQ(ReadBytes(path).toHex(' ').toStdString(),
                      QByteArray(c.replaced).toHex(' ').toStdString())
                << c.page;
        }
        UndoLastChange(doc);
        ASSERT_TRUE(WriteDocumentFile(path, doc));
        EXPECT_EQ(ReadBytes(path).toHex(' ').toStdString(), page.toHex(' ').toStdString())
            << c.page;
    }
}

} // namespace
} // namespace tav::test
