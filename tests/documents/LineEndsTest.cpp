/*
 * Checks the line end helpers on short strings whose CR and LF characters are spelled out, so an
 * expected result can be compared character by character. The first tests tell which form a text
 * has, then convert between given forms, then run the in-place conversions, which look at the form
 * of the text themselves and may refuse it. The last test needs the files fixture, because a long
 * conversion moves the editor's progress bar while it works.
 */
#include "documents/LineEnds.h"
#include "tests/documents/FilesFixture.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

QString T(const char *text)
{
    return QString::fromLatin1(text);
}

TEST(LineEnds, TestsTellTheFormOfATextTable)
{
    struct Case
    {
        const char *text;
        bool crlf, lfOnly, crOnly;
    };
    // A single CR LF pair is enough for the first answer. The other two need one kind of character
    // and no trace of the other, so a text gets at most one true.
    const Case cases[] = {
        {"", false, false, false},
        {"no break", false, false, false},
        {"a\r\nb", true, false, false},
        {"a\nb\n", false, true, false},
        {"a\rb", false, false, true},
        {"a\r\nb\nc", true, false, false}, // CR LF with a stray LF: not pure Unix
        {"a\n\rb", false, false, false},   // both characters, never the pair
        {"a\r\rb\r", false, false, true},
    };
    for (const Case &c : cases) {
        const QString text = T(c.text);
        EXPECT_EQ(HasCrLf(text), c.crlf) << c.text;
        EXPECT_EQ(HasLfOnly(text), c.lfOnly) << c.text;
        EXPECT_EQ(HasCrOnly(text), c.crOnly) << c.text;
    }
}

TEST(LineEnds, ConvertLineEndsFollowsTheTableForEachPairAndLosesNoBreak)
{
    struct Case
    {
        const char *text;
        int from, to;
        const char *expected;
    };
    // The source form does not limit what is recognised. In "a\r\nb" converted from Mac to Dos,
    // the CR already has its LF, so the pair counts as one break and does not become two.
    const Case cases[] = {
        {"a\r\nb\r\n", line_end::Dos, line_end::Unix, "a\nb\n"},
        {"a\r\nb\r\n", line_end::Dos, line_end::Mac, "a\rb\r"},
        {"a\nb\n\n", line_end::Unix, line_end::Dos, "a\r\nb\r\n\r\n"},
        {"a\nb", line_end::Unix, line_end::Mac, "a\rb"},
        {"a\r\rb", line_end::Mac, line_end::Dos, "a\r\n\r\nb"},
        {"a\rb\r", line_end::Mac, line_end::Unix, "a\nb\n"},
        // breaks of another form than `from` are converted too, never dropped or doubled
        {"a\r\nb\rc", line_end::Dos, line_end::Unix, "a\nb\nc"},
        {"a\r\nb\nc", line_end::Dos, line_end::Mac, "a\rb\rc"},
        {"a\r\nb", line_end::Mac, line_end::Dos, "a\r\nb"},
        {"", line_end::Unix, line_end::Dos, ""},
        {"x\ty", line_end::Unix, line_end::Dos, "x\ty"},
    };
    for (const Case &c : cases) {
        const QString text = T(c.text);
        EXPECT_EQ(ConvertLineEnds(text, c.from, c.to), T(c.expected))
            << c.text << " " << c.from << "->" << c.to;
        EXPECT_EQ(text, T(c.text)); // the argument itself is left alone
    }
}

TEST(LineEnds, BoxConversionsConvertOnlyTheFormsTheyAccept)
{
    struct Case
    {
        bool (*convert)(QString &);
        const char *text;
        const char *expected; // the same as text: untouched
    };
    // Each function accepts certain forms only. The Dos one wants pure LF or pure CR, so a text
    // that already holds a pair is left alone, while the Unix and Mac ones take a text with a pair
    // and convert its stray breaks as well.
    const Case cases[] = {
        {&ConvertToDosLineEnds, "a\nb", "a\r\nb"},
        {&ConvertToDosLineEnds, "a\rb", "a\r\nb"},
        {&ConvertToDosLineEnds, "a\r\nb\nc", "a\r\nb\nc"}, // mixed: left as it is
        {&ConvertToDosLineEnds, "a\r\nb", "a\r\nb"},
        {&ConvertToUnixLineEnds, "a\nb", "a\nb"}, // already Unix
        {&ConvertToUnixLineEnds, "a\rb", "a\nb"},
        {&ConvertToUnixLineEnds, "a\r\nb\rc", "a\nb\nc"},
        {&ConvertToUnixLineEnds, "a\n\rb", "a\n\rb"}, // no pair, not pure Mac
        {&ConvertToMacLineEnds, "a\nb", "a\rb"},
        {&ConvertToMacLineEnds, "a\r\nb\nc", "a\rb\rc"},
        {&ConvertToMacLineEnds, "a\rb", "a\rb"},
        {&ConvertToMacLineEnds, "plain", "plain"},
    };
    for (const Case &c : cases) {
        QString text = T(c.text);
        const bool converted = c.convert(text);
        EXPECT_EQ(text, T(c.expected)) << c.text;
        // The return value must agree with the text: true exactly when something changed, so a
        // caller can rely on it without comparing.
        EXPECT_EQ(converted, text != T(c.text)) << c.text;
    }
}

class LineEndsProgress : public FilesFixture
{
};

TEST_F(LineEndsProgress, ConversionEndsWithTheBarFullAndMovesItOnlyAFewTimes)
{
    int moves = 0;
    QObject::connect(&editor->progress, &QProgressBar::valueChanged, &editor->frame,
                     [&moves](int) { ++moves; });
    const QString text = QString(QStringLiteral("line\n")).repeated(200000);
    const QString converted = ConvertLineEnds(text, line_end::Unix, line_end::Dos);
    // The input has 200000 lines of 5 characters, 1000000 in total. Each LF gains a CR, which
    // gives 1200000.
    EXPECT_EQ(converted.size(), text.size() + 200000);
    EXPECT_EQ(editor->progress.value(), editor->progress.maximum());
    EXPECT_EQ(editor->progress.maximum(), text.size());
    // The bar's range is the text length, so moving it for each character would mean a million
    // signals. The limit of 60 forces the conversion to report in coarse steps.
    EXPECT_LE(moves, 60);
}

} // namespace
} // namespace tav::test
