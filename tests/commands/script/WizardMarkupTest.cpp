/*
 * Checks the HTML text that the wizard markup functions build from plain input structs. Most tests
 * fill an input, call one function and compare the returned text with a full literal or with
 * fragments of it, then pass it to WellFormedProblem, which answers with an empty string when it
 * finds nothing wrong. That reader is itself tested first, because the later tests rely on its
 * verdict. One awkward string runs through the inputs, and its two escaped forms state what must
 * come out in element text and in attribute values.
 */
#include "platform/WizardMarkup.h"
#include "tests/commands/script/WellFormed.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

// What a user may type anywhere: each must reach the page escaped.
const QString kTricky = QStringLiteral("Tom & \"Jerry\" <b>");
// Between tags a double quote is harmless and stays as typed; only the ampersand and the angle
// brackets are replaced.
const QString kTrickyText = QStringLiteral("Tom &amp; \"Jerry\" &lt;b&gt;");
// The attributes are written inside double quotes, so here the quote must be replaced too, or it
// would end the value early.
const QString kTrickyAttribute = QStringLiteral("Tom &amp; &quot;Jerry&quot; &lt;b&gt;");

// An empty answer means no problem, so the good fragment is compared with an empty string and the
// broken ones must give something else. A reader that accepted everything would make the later
// checks worthless.
TEST(WellFormedReader, RefusesWhatBreaksAPage)
{
    // The br element has no end tag in HTML, so the reader must not wait for one.
    EXPECT_EQ(WellFormedProblem(QStringLiteral("<p>a &amp; b<br></p>")), QString());
    // Each fragment breaks one rule: a bare ampersand, a bare opening bracket, crossed end tags, a
    // quote inside a quoted value, a list that is not closed, and a bare closing bracket.
    for (const char *broken : {"<p>a & b</p>", "<p>a < b</p>", "<p><b>x</p></b>",
                               "<p title=\"a\"b\">x</p>", "<ul><li>x</li>", "<p>a > b</p>"})
        EXPECT_NE(WellFormedProblem(QString::fromUtf8(broken)), QString()) << broken;
}

// Types 1 to 5 give ol, ul, menu, dir and dl. The numbers on either side, 0 and 6, must give an
// empty text rather than fall back to some list.
TEST(WizardMarkup, ListsOfEveryKindHoldTheirItemsEscaped)
{
    struct Case
    {
        ListInput input;
        QString expected; // empty: nothing written
    };
    // The inputs are filled by position, so a change in the field order of ListInput breaks this
    // table. Marker "1" with start 1 writes no attributes, while "I" with start 4 writes both. The
    // blank middle item of the second case is dropped, so three items give two li elements. Type 4
    // with no items still gets one empty li. In the dl case the second list holds the definitions,
    // and an empty definition keeps its dd so that each term stays paired.
    const Case cases[] = {
        {{1, {QStringLiteral("One"), kTricky}, {}, QStringLiteral("1"), 1, false},
         QStringLiteral("<ol>\n  <li>One</li>\n  <li>") + kTrickyText +
             QStringLiteral("</li>\n</ol>\n")},
        {{1,
          {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b")},
          {},
          QStringLiteral("I"),
          4,
          false},
         QStringLiteral("<ol type=\"I\" start=\"4\">\n  <li>a</li>\n  <li>b</li>\n</ol>\n")},
        {{2, {QStringLiteral("x")}, {}, QStringLiteral("square"), 1, true},
         QStringLiteral("<ul type=\"square\" compact>\n  <li>x</li>\n</ul>\n")},
        {{3, {QStringLiteral("x")}, {}, {}, 1, false},
         QStringLiteral("<menu>\n  <li>x</li>\n</menu>\n")},
        {{4, {}, {}, {}, 1, false}, QStringLiteral("<dir>\n  <li></li>\n</dir>\n")},
        {{5,
          {QStringLiteral("HTML"), kTricky},
          {QStringLiteral("Markup"), QString()},
          {},
          1,
          false},
         QStringLiteral("<dl>\n  <dt>HTML</dt>\n  <dd>Markup</dd>\n  <dt>") + kTrickyText +
             QStringLiteral("</dt>\n  <dd></dd>\n</dl>\n")},
        {{0, {QStringLiteral("x")}, {}, {}, 1, false}, QString()},
        {{6, {QStringLiteral("x")}, {}, {}, 1, false}, QString()},
    };
    for (const Case &c : cases) {
        const QString markup = ListMarkup(c.input);
        EXPECT_EQ(markup, c.expected) << c.input.listType;
        // The two refused types have no markup to read; for them the comparison above is the whole
        // test.
        if (!markup.isEmpty()) {
            EXPECT_EQ(WellFormedProblem(markup), QString()) << markup.toStdString();
        }
    }
}

// The first table compares the whole text, which also pins attribute order and indentation. The
// second looks only for what differs when the optional parts are left out.
TEST(WizardMarkup, TablesHaveTheirRowsColumnsHeaderAndCaption)
{
    // Border, cell padding and cell spacing are not set here, so the 1, 2 and 2 in the expected
    // text come from the defaults of TableInput.
    TableInput three;
    three.rows = 3;
    three.columns = 2;
    three.headerRow = true;
    three.width = QStringLiteral("100%");
    three.caption = kTricky;
    // Fewer cells than the 3 by 2 grid needs: the second row has one cell and the third has none.
    // The size follows rows and columns, and each of the three gaps is filled with a non-breaking
    // space.
    three.cells = {{QStringLiteral("Name"), QStringLiteral("Price")}, {kTricky}};
    const QString markup = TableMarkup(three);
    EXPECT_EQ(
        markup,
        QStringLiteral("<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">\n"
                       "  <caption>") +
            kTrickyText +
            QStringLiteral("</caption>\n"
                           "  <tr>\n    <th>Name</th>\n    <th>Price</th>\n  </tr>\n"
                           "  <tr>\n    <td>") +
            kTrickyText +
            QStringLiteral("</td>\n    <td>&nbsp;</td>\n  </tr>\n"
                           "  <tr>\n    <td>&nbsp;</td>\n    <td>&nbsp;</td>\n  </tr>\n"
                           "</table>\n"));
    EXPECT_EQ(WellFormedProblem(markup), QString());

    // No caption and no header row are asked for, so neither element may appear, not even empty.
    TableInput plain;
    plain.rows = 1;
    plain.columns = 1;
    plain.border = 0;
    // The width is free text that ends up in an attribute, so it must use the escaped form in
    // which quotes are replaced as well.
    plain.width = kTricky;
    const QString one = TableMarkup(plain);
    EXPECT_TRUE(one.contains(QStringLiteral("width=\"") + kTrickyAttribute + u'"'))
        << one.toStdString();
    EXPECT_FALSE(one.contains(QStringLiteral("<caption>")));
    EXPECT_FALSE(one.contains(QStringLiteral("<th>")));
    EXPECT_EQ(WellFormedProblem(one), QString());
}

// Runs over the catalogue itself, so a layout added there is checked without a change here,
// provided its shape can be read and both its names are filled in.
TEST(WizardMarkup, EveryFramesLayoutOfTheCatalogueMakesAFrameSet)
{
    ASSERT_GE(FramesLayouts().size(), 6);
    for (const FramesLayout &layout : FramesLayouts()) {
        const int count = FramesInShape(layout.shape);
        // A shape that cannot be read counts as 0 frames. Stopping here gives the key of the bad
        // layout instead of a string of failures that follow from it.
        ASSERT_GE(count, 2) << layout.key.toStdString();
        FramesInput input;
        input.shape = layout.shape;
        input.noFramesText = kTricky;
        // Only frame 0 is marked as fixed in size, which is why exactly one noresize is expected
        // below, whatever the layout.
        for (int i = 0; i < count; ++i)
            input.frames << FrameInput{QStringLiteral("f%1").arg(i),
                                       QStringLiteral("p%1.htm").arg(i), QStringLiteral("no"),
                                       i == 0};
        const QString markup = FramesMarkup(input);
        EXPECT_EQ(WellFormedProblem(markup), QString()) << markup.toStdString();
        // The space after the tag name matters: without it each frameset tag would be counted as a
        // frame too.
        EXPECT_EQ(markup.count(QStringLiteral("<frame ")), count) << layout.key.toStdString();
        EXPECT_EQ(markup.count(QStringLiteral("noresize")), 1);
        EXPECT_TRUE(markup.contains(QStringLiteral("<noframes>\n  <body>\n  <p>") + kTrickyText));
        EXPECT_FALSE(layout.french.isEmpty() || layout.english.isEmpty());
    }
}

// Compares the complete output for one nested shape with too few frames, then checks that shapes
// which cannot be read give nothing at all.
TEST(WizardMarkup, FramesNestAsTheShapeSaysAndFillWhatIsMissing)
{
    FramesInput input;
    // A colon after a size puts another shape into that cell. Here the first row is 80 high, and
    // the second, taking the rest, is split into columns of 25% and the remainder, which makes
    // three frames in all.
    input.shape = QStringLiteral("rows(80,*:cols(25%,*))");
    input.border = 0;
    // One frame is given for three places. Its scrolling value "maybe" is not an accepted one and
    // comes out as "auto". The missing two are named by their position, frame2 and frame3, and
    // point to frame2.htm and frame3.htm.
    input.frames = {{QStringLiteral("top"), kTricky, QStringLiteral("maybe"), false}};
    EXPECT_EQ(FramesMarkup(input),
              QStringLiteral("<frameset rows=\"80,*\">\n"
                             "  <frame name=\"top\" src=\"") +
                  kTrickyAttribute +
                  QStringLiteral("\" scrolling=\"auto\" frameborder=\"0\">\n"
                                 "  <frameset cols=\"25%,*\">\n"
                                 "    <frame name=\"frame2\" src=\"frame2.htm\" scrolling=\"auto\" "
                                 "frameborder=\"0\">\n"
                                 "    <frame name=\"frame3\" src=\"frame3.htm\" scrolling=\"auto\" "
                                 "frameborder=\"0\">\n"
                                 "  </frameset>\n"
                                 "  <noframes>\n  <body>\n  <p></p>\n  </body>\n  </noframes>\n"
                                 "</frameset>\n"));
    // In order: an empty shape, a single cell, a missing closing bracket, an empty size, a nested
    // part that is no shape, and an unknown word. Counting and writing must agree on refusing
    // each, since callers such as the layout test size their frame list by the count.
    for (const char *bad : {"", "rows(80)", "rows(80,*", "cols(,*)", "rows(80,*:x)", "grid(1,2)"}) {
        EXPECT_EQ(FramesInShape(QString::fromUtf8(bad)), 0) << bad;
        input.shape = QString::fromUtf8(bad);
        EXPECT_EQ(FramesMarkup(input), QString()) << bad;
    }
}

// The expected text fixes the order of the tags as well, and that order is not the order in which
// the fields are set here.
TEST(WizardMarkup, MetaTagsCarryEveryValueEscaped)
{
    MetaInput input;
    input.description = kTricky;
    input.keywords = QStringLiteral("html, editor");
    input.author = kTricky;
    input.email = QStringLiteral("me@example.org");
    input.generator = QStringLiteral("Uvo.Z Tavelo 1.0");
    input.characterSet = QStringLiteral("iso-8859-1");
    input.refreshSeconds = 5;
    // The ampersand must come out as an entity. The address shares one content value with the
    // delay, giving "5; URL=" followed by the escaped address.
    input.refreshUrl = QStringLiteral("next.htm?a=1&b=2");
    input.robots = QStringLiteral("noindex,follow");
    const QString markup = MetaMarkup(input);
    EXPECT_EQ(markup,
              QStringLiteral(
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
                  "<meta name=\"description\" content=\"") +
                  kTrickyAttribute +
                  QStringLiteral("\">\n<meta name=\"keywords\" content=\"html, editor\">\n"
                                 "<meta name=\"author\" content=\"") +
                  kTrickyAttribute +
                  QStringLiteral(
                      "\">\n<link rev=\"made\" href=\"mailto:me@example.org\">\n"
                      "<meta name=\"generator\" content=\"Uvo.Z Tavelo 1.0\">\n"
                      "<meta name=\"robots\" content=\"noindex,follow\">\n"
                      "<meta http-equiv=\"Refresh\" content=\"5; URL=next.htm?a=1&amp;b=2\">\n"));
    EXPECT_EQ(WellFormedProblem(markup), QString());
    // what is left empty is left out
    EXPECT_EQ(MetaMarkup(MetaInput{}), QString());
}

// Script text follows other rules than the rest of the page: HTML does not decode entities inside
// a script element, so the code must come out as typed and not escaped.
TEST(WizardMarkup, ScriptsInlineOrFromAFile)
{
    struct Case
    {
        ScriptInput input;
        QString expected;
    };
    // In the first case the operators stay bare, but the end tag inside the string becomes
    // "<\/p>", which means the same to JavaScript and cannot be taken for an end tag. The closing
    // comment mark is hidden behind the comment sign of the language, "//" or an apostrophe. The
    // second case ends in a newline already and gets no second one. In the third a source file is
    // named, so the inline text is dropped, and the path is escaped as an attribute.
    const Case cases[] = {
        {{QStringLiteral("JavaScript"),
          {},
          QStringLiteral("if (a < b && c) document.write(\"</p>\");"),
          {},
          {},
          true},
         QStringLiteral("<script type=\"text/javascript\" language=\"JavaScript\">\n<!--\n"
                        "if (a < b && c) document.write(\"<\\/p>\");\n// -->\n</script>\n")},
        {{QStringLiteral("VBScript"),
          {},
          QStringLiteral("MsgBox \"Hi\"\n"),
          QStringLiteral("window"),
          QStringLiteral("onload"),
          false},
         QStringLiteral("<script type=\"text/vbscript\" language=\"VBScript\" for=\"window\" "
                        "event=\"onload\">\n<!--\nMsgBox \"Hi\"\n' -->\n</script>\n")},
        {{QStringLiteral("JScript"),
          QStringLiteral("lib/a&b.js"),
          QStringLiteral("ignored"),
          {},
          {},
          true},
         QStringLiteral(
             "<script type=\"text/javascript\" language=\"JScript\" src=\"lib/a&amp;b.js\">"
             "</script>\n")},
    };
    for (const Case &c : cases) {
        const QString markup = ScriptMarkup(c.input);
        EXPECT_EQ(markup, c.expected);
        // The first case holds a bare "<" and "&&", so the reader must not apply its rules for
        // text inside a script element.
        EXPECT_EQ(WellFormedProblem(markup), QString()) << markup.toStdString();
    }
}

// Builds a bare page first and then a full home page from a copy of the same input. Both calls
// also report through the caret argument where typing should begin.
TEST(WizardMarkup, PagesAreWholeTransitionalDocuments)
{
    PageInput minimal;
    minimal.title = kTricky;
    minimal.generator = QStringLiteral("Uvo.Z Tavelo 1.0");
    minimal.characterSet = QStringLiteral("iso-8859-1");
    // A caret that is never set would stay at -1, and mid(-1) returns the whole page, so the
    // comparison below would fail rather than pass by luck.
    int caret = -1;
    const QString page = PageMarkup(minimal, &caret);
    EXPECT_TRUE(page.startsWith(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                       "    \"http://www.w3.org/TR/html4/loose.dtd\">\n<html>\n<head>\n")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<title>") + kTrickyText + QStringLiteral("</title>")));
    EXPECT_FALSE(page.contains(QStringLiteral("name=\"author\"")));
    // On a page without content the caret stands right before the line break that precedes the
    // closing body tag.
    EXPECT_EQ(page.mid(caret), QStringLiteral("\n</body>\n</html>\n"));
    EXPECT_EQ(WellFormedProblem(page), QString()) << page.toStdString();

    // The copy keeps the title, generator and character set, so only the additions of a home page
    // are set below.
    PageInput home = minimal;
    home.homePage = true;
    home.author = kTricky;
    home.email = QStringLiteral("me@example.org");
    // The order counts: background, text, link, active link and visited link, as the body tag
    // expected below shows.
    home.colors = {QStringLiteral("#FFFFFF"), QStringLiteral("#000000"), QStringLiteral("#0000FF"),
                   QStringLiteral("#FF0000"), QStringLiteral("#800080")};
    home.backgroundImage = QStringLiteral("images/back.gif");
    // The watermark has no attribute of its own in the expected body tag. It adds a style rule
    // that fixes the background, placed after the internal style given next.
    home.watermark = true;
    home.internalStyle = QStringLiteral("h1 { color: navy }");
    home.externalStyle = QStringLiteral("site.css");
    home.heading = kTricky;
    home.subheading = QStringLiteral("Welcome");
    // A blank line separates paragraphs. The two spaces before the second one and the final
    // newline are trimmed, so this gives exactly two p elements.
    home.text = QStringLiteral("First & only.\n\n  Second <para>.\n");
    // A link without a label shows its address instead. That address then appears twice with
    // different escaping: its quotes are replaced in the href but stay in the visible text.
    home.links = {{QStringLiteral("http://example.org/?a=1&b=\"2\""), QString()},
                  {QStringLiteral("#top"), QStringLiteral("Top")}};
    const QString full = PageMarkup(home, &caret);
    EXPECT_EQ(WellFormedProblem(full), QString()) << full.toStdString();
    // Looks for fragments only, so the order of these parts and what stands between them are not
    // tested here.
    for (const QString &part :
         {QStringLiteral(
              "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
              "vlink=\"#800080\" background=\"images/back.gif\">\n"),
          QStringLiteral("<h1>") + kTrickyText + QStringLiteral("</h1>\n<h2>Welcome</h2>\n"),
          QStringLiteral("<p>First &amp; only.</p>\n<p>Second &lt;para&gt;.</p>\n"),
          QStringLiteral("<li><a href=\"http://example.org/?a=1&amp;b=&quot;2&quot;\">"
                         "http://example.org/?a=1&amp;b=\"2\"</a></li>"),
          QStringLiteral("<li><a href=\"#top\">Top</a></li>"),
          QStringLiteral("<address><a href=\"mailto:me@example.org\">") + kTrickyText +
              QStringLiteral("</a></address>"),
          QStringLiteral("<meta name=\"author\" content=\"") + kTrickyAttribute +
              QStringLiteral("\">"),
          QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"site.css\">"),
          QStringLiteral("h1 { color: navy }\nbody { background-attachment: fixed }")})
        EXPECT_TRUE(full.contains(part)) << part.toStdString();
    // With a home page the caret comes before the rule and the address block, so new text lands
    // above the signature.
    EXPECT_TRUE(full.mid(caret).startsWith(QStringLiteral("<hr>\n<address>")));
}

} // namespace
} // namespace tav::test
