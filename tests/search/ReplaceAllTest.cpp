/*
 * Runs ReplaceAllInText directly on a document's text box, with no dialog in between. The search
 * goes in through App().find: both texts, the options, the counter and the running flag. The
 * outcome comes back through that same state, the text box and the editor's progress bar. The
 * caller has to set gLoopRunning before each call and to clear gReplaceCount when it wants a new
 * total, since the function adds to that counter.
 */
#include "tests/search/SearchFixture.h"

#include "search/ModInitWeb.h"

#include <QProgressBar>

namespace tav::test {
namespace {

using ReplaceAll = SearchFixture;

TEST_F(ReplaceAll, ReplacesEveryOccurrenceAndCountsThem)
{
    struct Case
    {
        const char *label;
        QString text;
        QString find, replace;
        int matchCase, wholeWord;
        QString result;
        int count;
    };
    // Two rows pin down where the search resumes. In "aaa" with "a" to "aa", it goes on behind the
    // inserted text, so 3 replacements give six letters and the run ends. In "aaaaa" with "aa" to
    // "b", the matches start at 0 and 2, and the single letter left over stays: "bba", count 2.
    const Case cases[] = {
        {"a replacement holding the search text", QStringLiteral("aaa"), QStringLiteral("a"),
         QStringLiteral("aa"), 0, 0, QStringLiteral("aaaaaa"), 3},
        {"occurrences never overlap", QStringLiteral("aaaaa"), QStringLiteral("aa"),
         QStringLiteral("b"), 0, 0, QStringLiteral("bba"), 2},
        {"case off", QStringLiteral("Cat cat CAT"), QStringLiteral("cat"), QStringLiteral("dog"),
         0, 0, QStringLiteral("dog dog dog"), 3},
        {"match case", QStringLiteral("Cat cat CAT"), QStringLiteral("cat"),
         QStringLiteral("dog"), 1, 0, QStringLiteral("Cat dog CAT"), 1},
        {"whole word before a full stop", QStringLiteral("the cat."), QStringLiteral("cat"),
         QStringLiteral("dog"), 0, 1, QStringLiteral("the dog."), 1},
        {"whole word at both ends of the text", QStringLiteral("cat concat cats cat"),
         QStringLiteral("cat"), QStringLiteral("dog"), 0, 1, QStringLiteral("dog concat cats dog"),
         2},
        {"whole word at line starts", QStringLiteral("cat\ncat"), QStringLiteral("cat"),
         QStringLiteral("dog"), 1, 1, QStringLiteral("dog\ndog"), 2},
        {"regular-expression characters are literal", QStringLiteral("a.b.c ab"),
         QStringLiteral("."), QStringLiteral("-"), 0, 0, QStringLiteral("a-b-c ab"), 2},
        {"brackets and a star", QStringLiteral("[x]* x [x]*"), QStringLiteral("[x]*"),
         QStringLiteral("y"), 0, 0, QStringLiteral("y x y"), 2},
        {"an empty replacement", QStringLiteral("a-b-c"), QStringLiteral("-"), QString(), 0, 0,
         QStringLiteral("abc"), 2},
        {"a replacement with a line break", QStringLiteral("a;b"), QStringLiteral(";"),
         QStringLiteral("\n"), 0, 0, QStringLiteral("a\nb"), 1},
        {"a search text with a line break", QStringLiteral("a\nb a\nb"), QStringLiteral("A\nB"),
         QStringLiteral("x"), 0, 0, QStringLiteral("x x"), 2},
        {"nothing to replace", QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y"),
         0, 0, QStringLiteral("abc"), 0},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(c.text);
        FindState &state = App().find;
        state.gFindText = c.find;
        state.gReplaceText = c.replace;
        state.gFindMatchCase = c.matchCase;
        state.gFindWholeWord = c.wholeWord;
        state.gReplaceCount = 0;
        state.gLoopRunning = true;
        // The caret stands behind the first matches of several rows, which must be replaced all
        // the same. Each text has at least three characters before and after the run, so 2 is a
        // valid position to come back to.
        doc.Texte->setSelStart(2);
        ReplaceAllInText(*doc.Texte);
        EXPECT_EQ(doc.Texte->Text(), c.result) << c.label;
        EXPECT_EQ(state.gReplaceCount, c.count) << c.label;
        EXPECT_FALSE(state.gLoopRunning) << c.label;
        EXPECT_EQ(doc.Texte->SelStart(), 2) << c.label;
        EXPECT_EQ(doc.Texte->SelLength(), 0) << c.label;
        QProgressBar *bar = editor->ProgressBarControl();
        ASSERT_NE(bar, nullptr);
        // The bar is measured against the new text, not the old one: "aaa" grown to "aaaaaa" ends
        // at 6 of 6.
        EXPECT_EQ(bar->value(), bar->maximum()) << c.label;
        EXPECT_EQ(bar->maximum(), c.result.size()) << c.label;
    }
}

TEST_F(ReplaceAll, TheCountAddsUpOverSeveralDocuments)
{
    frmTavDocument &first = OpenDocument(QStringLiteral("x x"));
    frmTavDocument &second = OpenDocument(QStringLiteral("x"));
    FindState &state = App().find;
    state.gFindText = QStringLiteral("x");
    state.gReplaceText = QStringLiteral("y");
    state.gReplaceCount = 0;
    for (frmTavDocument *doc : {&first, &second}) {
        // The flag is raised again for each document because a finished run leaves it false. The
        // counter is cleared just once, before the loop, so 2 from the first text and 1 from the
        // second make 3.
        state.gLoopRunning = true;
        ReplaceAllInText(*doc->Texte);
    }
    EXPECT_EQ(state.gReplaceCount, 3);
}

} // namespace
} // namespace tav::test
