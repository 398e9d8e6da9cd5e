/*
 * Tests the text search itself, without a dialog, by setting the shared state in App().find and
 * calling FindTextInDocument or the Find Next menu item. The search reads the caret, the options,
 * the restart flag and the last found position, then leaves a selection or a message and writes
 * the last two back. Because each search depends on what the one before left, the tests set the
 * flag and the position themselves wherever the starting point matters.
 */
#include "tests/search/SearchFixture.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/ModInitWeb.h"

namespace tav::test {
namespace {

class FindText : public SearchFixture
{
protected:
    // Leaves gFindRestart and gLastFoundPos as they are; a test that depends on where the search
    // starts has to set them as well.
    void SetOptions(const QString &findText, int matchCase, int wholeWord, int direction)
    {
        FindState &state = App().find;
        state.gFindText = findText;
        state.gFindMatchCase = matchCase;
        state.gFindWholeWord = wholeWord;
        state.gFindDirection = direction;
    }
    static QString NotFound(const QString &findText)
    {
        // The message ends with the search text in double quotes, so comparing it also shows which
        // text was looked for.
        return Texts().Text(u"SearchNotFoundText") + u'"' + findText + u'"';
    }
};

TEST_F(FindText, FindsDownAndUpWithTheOptionsOfTheState)
{
    struct Case
    {
        const char *label;
        QString text;
        int caret;
        QString findText;
        int matchCase, wholeWord, direction;
        // For a whole word the selection takes in the spaces around it: in "a cat sat" it starts
        // at 1 and is 5 long.
        int start, length; // the selection afterwards; -1: nothing found
    };
    const QString xxxxa = QStringLiteral("xxxxa");
    const QString cat = QStringLiteral("cat");
    // Upward, what counts is that the hit begins before the caret: in "xcat" with the caret at 2,
    // the hit from 1 to 4 is found, while in "cat cat" with the caret at 4 the second cat begins
    // at the caret and is passed over. A whole word needs a real space on both sides, so the edge
    // of the text or a full stop makes it a miss. Signs such as a star or a backslash are searched
    // for literally.
    const Case cases[] = {
        {"upward from 5", xxxxa, 5, QStringLiteral("a"), 0, 0, 0, 4, 1},
        {"upward from 0 finds nothing", xxxxa, 0, QStringLiteral("a"), 0, 0, 0, -1, 0},
        {"upward from the middle", QStringLiteral("a cat, the cat"), 10, cat, 0, 0, 0, 2, 3},
        {"upward passes over the occurrence at the caret", QStringLiteral("cat cat"), 4, cat, 0,
         0, 0, 0, 3},
        {"an occurrence that crosses the caret counts upward", QStringLiteral("xcat"), 2, cat,
         0, 0, 0, 1, 3},
        {"direction 0 searches up", QStringLiteral("cat cat"), 7, cat, 0, 0, 0, 4, 3},
        {"any value but 1 searches up", QStringLiteral("cat cat"), 7, cat, 0, 0, 2, 4, 3},
        {"no wrap downward", QStringLiteral("cat x"), 2, cat, 0, 0, 1, -1, 0},
        {"case off finds other cases", QStringLiteral("the cat"), 0, QStringLiteral("CAT"), 0,
         0, 1, 4, 3},
        {"match case", QStringLiteral("the cat"), 0, QStringLiteral("CAT"), 1, 0, 1, -1, 0},
        {"match case finds its own case", QStringLiteral("cat CAT"), 0, QStringLiteral("CAT"),
         1, 0, 1, 4, 3},
        {"whole word needs a space before and after", QStringLiteral("a cat sat"), 0, cat, 0,
         1, 1, 1, 5},
        {"whole word before a full stop", QStringLiteral("the cat."), 0, cat, 0, 1, 1, -1, 0},
        {"whole word at the text's start", QStringLiteral("cat food"), 0, cat, 0, 1, 1, -1, 0},
        {"whole word at the text's end", QStringLiteral("a cat"), 0, cat, 0, 1, 1, -1, 0},
        {"whole word with case off", QStringLiteral("a CAT sat"), 0, cat, 0, 1, 1, 1, 5},
        {"whole word with match case", QStringLiteral("a CAT sat"), 0, cat, 1, 1, 1, -1, 0},
        {"a full stop is a full stop", QStringLiteral("abc a.c"), 0, QStringLiteral("a.c"), 0,
         0, 1, 4, 3},
        {"brackets and a star", QStringLiteral("x(y) [z]* (y)"), 0, QStringLiteral("[z]*"), 0,
         0, 1, 5, 4},
        {"a backslash and a caret", QStringLiteral("a\\d^b"), 0, QStringLiteral("\\d^"), 0, 0,
         1, 1, 3},
        {"case off folds a sign into its letter", QStringLiteral("the \u212Aelvin"), 0,
         QStringLiteral("kelvin"), 0, 0, 1, 4, 6},
        {"case off with an accented first letter", QStringLiteral("x \u00C9lan"), 0,
         QStringLiteral("\u00E9lan"), 0, 0, 1, 2, 4},
        {"across a line break", QStringLiteral("ab\ncd"), 0, QStringLiteral("b\nc"), 0, 0, 1,
         1, 3},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(c.text);
        doc.Texte->setSelStart(c.caret);
        SetOptions(c.findText, c.matchCase, c.wholeWord, c.direction);
        // Makes the search begin at the caret itself, whatever position the case before left as
        // the last hit.
        App().find.gFindRestart = true;
        // Empties the list, so the check below sees only the message of this search.
        TakeMessages();
        FindTextInDocument(*doc.Texte);
        const bool found = c.start >= 0;
        // A miss must leave the caret where it was, with nothing selected.
        EXPECT_EQ(doc.Texte->SelStart(), found ? c.start : c.caret) << c.label;
        EXPECT_EQ(doc.Texte->SelLength(), found ? c.length : 0) << c.label;
        EXPECT_EQ(FindNextEnabled(), found) << c.label;
        EXPECT_EQ(TakeMessages(), found ? QStringList() : QStringList{NotFound(c.findText)})
            << c.label;
        // Holds for a miss too: the position then becomes the unmoved caret.
        EXPECT_EQ(App().find.gLastFoundPos, doc.Texte->SelStart()) << c.label;
        EXPECT_FALSE(App().find.gFindRestart) << c.label;
    }
}

TEST_F(FindText, FindNextGoesFromHitToHitAndStopsAtTheLast)
{
    // The cats start at 2 and 11.
    frmTavDocument &doc = OpenDocument(QStringLiteral("a cat, the cat"));
    doc.Texte->setSelStart(0);
    SetOptions(QStringLiteral("cat"), 0, 0, 1);
    App().find.gFindRestart = true;
    editor->mnuEditionItemClick(10);
    EXPECT_EQ(doc.Texte->SelStart(), 2);
    EXPECT_EQ(doc.Texte->SelLength(), 3);
    // The caret is on the last hit at 2 and the flag is now clear, so the search starts at 3 and
    // reaches 11.
    editor->mnuEditionItemClick(10);
    EXPECT_EQ(doc.Texte->SelStart(), 11);
    EXPECT_EQ(doc.Texte->SelLength(), 3);
    EXPECT_TRUE(TakeMessages().isEmpty());
    // From 12 there is no further cat and no wrap to the start; the old selection stays, a message
    // comes and Find Next is disabled.
    editor->mnuEditionItemClick(10);
    EXPECT_EQ(doc.Texte->SelStart(), 11);
    EXPECT_EQ(doc.Texte->SelLength(), 3);
    EXPECT_EQ(TakeMessages(), QStringList{NotFound(QStringLiteral("cat"))});
    EXPECT_FALSE(FindNextEnabled());
}

TEST_F(FindText, TheStepOfOneOnlyOnTheLastHitOfAnUnchangedText)
{
    struct Case
    {
        const char *label;
        bool restart;
        int lastFoundPos;
        int start; // of the hit from caret 0 in "cat cat"
    };
    // The step is taken only when the flag is clear and the caret equals the last position. In the
    // second row both hold, so the search starts at 1 and finds the cat at 4; each other row
    // breaks one condition and finds the cat at 0.
    const Case cases[] = {
        {"a changed text finds the occurrence at the caret", true, 0, 0},
        {"the caret on the last hit finds the next one", false, 0, 4},
        {"a caret elsewhere finds the occurrence at the caret", false, 3, 0},
    };
    for (const Case &c : cases) {
        frmTavDocument &doc = OpenDocument(QStringLiteral("cat cat"));
        doc.Texte->setSelStart(0);
        SetOptions(QStringLiteral("cat"), 0, 0, 1);
        // Both values are set here by hand, so the three cases do not depend on each other.
        App().find.gFindRestart = c.restart;
        App().find.gLastFoundPos = c.lastFoundPos;
        FindTextInDocument(*doc.Texte);
        EXPECT_EQ(doc.Texte->SelStart(), c.start) << c.label;
    }
}

TEST_F(FindText, AMissLeavesTheLastPositionAtTheCaret)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("cat"));
    doc.Texte->setSelStart(0);
    // Different from the caret at 0, so the check after the miss shows that the position was
    // really written.
    App().find.gLastFoundPos = 2;
    SetOptions(QStringLiteral("dog"), 0, 0, 1);
    FindTextInDocument(*doc.Texte);
    EXPECT_EQ(App().find.gLastFoundPos, 0);
    // the caret now stands on the "last hit", so the next search starts one further on
    App().find.gFindText = QStringLiteral("cat");
    FindTextInDocument(*doc.Texte);
    // The only cat begins at 0 and the search starts at 1, so it is missed; with the miss for
    // "dog" that makes two messages.
    EXPECT_EQ(doc.Texte->SelLength(), 0);
    EXPECT_EQ(TakeMessages().size(), 2);
}

TEST_F(FindText, FindNextWithoutDocumentDoesNothing)
{
    // An empty text would open the Find dialog if a document were open; without one, neither a
    // dialog nor a message may appear.
    App().find.gFindText = QString();
    ModalWatch watch;
    editor->mnuEditionItemClick(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.count, 0);
    EXPECT_TRUE(TakeMessages().isEmpty());
}

} // namespace
} // namespace tav::test
