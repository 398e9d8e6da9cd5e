/*
 * Runs the HTML engine's tag commands on a plain text box and checks the markup left there once
 * their modal dialog is filled in and confirmed or cancelled. A test sets the page and selection,
 * queues a callback for the next modal dialog, then calls the command; the callback types into the
 * rows and clicks a button while the command is still waiting. The order matters, because the
 * dialog opens inside the command. Two large tables pair a command and its typed values with the
 * expected page, and smaller tests cover focus, labels, language and the choosers. The fixture
 * keeps the engine's history lists in a map, so a test can seed a list and read back what was
 * stored.
 */
#include "platform/HtmlEngine.h"
#include "platform/UZUrlBdr.h"
#include "platform/frmHtmlAttributes.h"
#include "platform/frmHtmlImage.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace tav::test {
namespace {

// Types a value into a row of the dialog.
void Type(frmHtmlAttributes &d, const char *attribute, const QString &value)
{
    // A check box has no text to read back, so this path returns before the combo box steps. Any
    // value but "1" clears the tick.
    if (QCheckBox *box = d.check(attribute)) { // "1" ticks it
        box->setChecked(value == u"1");
        return;
    }
    QComboBox *row = d.field(attribute);
    // A fatal assert leaves only this helper, not the dialog callback that called it. The null row
    // is never used, and the callback still goes on to click its button, which closes the dialog.
    ASSERT_NE(row, nullptr) << attribute;
    // A row that can't be edited takes only entries it already has. For a missing entry findText
    // gives -1, which leaves nothing chosen and the current text empty.
    if (row->isEditable())
        row->setCurrentText(value);
    else
        row->setCurrentIndex(row->findText(value));
    // Reads the row back, so a value the list doesn't offer is reported here under its attribute
    // rather than later as puzzling markup. An empty value passes when nothing is chosen.
    ASSERT_EQ(row->currentText(), value) << attribute;
}

// A command whose dialog is answered with typed values: what the page becomes with OK.
struct TypedCase
{
    // Shown as the trace of a failing check, so it should tell one case from the others.
    const char *what;
    // The engine comes in as an argument, so the lambdas in the tables need no capture.
    std::function<void(HtmlEngine &)> run;
    // Any other text only gets the caret after its first character, so "[]" inserts between the
    // brackets. The brackets must still be there afterwards, which shows that the text around the
    // selection was left alone.
    QString page; // "[sel]" selects sel
    // Rows are filled in this order, and a row not named here keeps what the dialog offered. An
    // empty list therefore tests the defaults alone.
    QList<std::pair<const char *, QString>> typed;
    // The whole text of the box after OK, brackets included. The cancelled run is compared with
    // page instead.
    QString after;
};
using V = QList<std::pair<const char *, QString>>;

// Ties one engine to one text box and to a history store held in memory. GoogleTest builds a new
// fixture object for each test, so neither the lists nor the page carry over from one test to the
// next.
class HtmlAttributeDialogs : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The path of each list is just its bare file name, and that name is then the key in
        // lists. The seeds in the tests and the List helper depend on the two being the same.
        for (int i = 0; i < HtmlHistoryListCount; ++i)
            engine.setHistoryListPath(static_cast<HtmlHistoryList>(i),
                                      QString::fromLatin1(HtmlHistoryListFiles[i]));
        // Both callbacks capture the fixture. Reading a path that was never written gives an empty
        // list, since QMap::value returns a default and adds no key.
        engine.setHistoryAccess({[this](const QString &path) { return lists.value(path); },
                                 [this](const QString &path, const QStringList &entries) {
                                     // Replaces the whole list without merging or sorting, so the
                                     // order a test reads back is the one the engine handed over.
                                     lists[path] = entries;
                                     return true;
                                 }});
        engine.setTargetTextBox(&box);
        // The folder in which the file choosers are expected to open. It is not the base for
        // relative addresses, which is why /site/pictures/f.gif ends up as pictures/f.gif and not
        // f.gif.
        engine.setDefaultFolder(QStringLiteral("/site/pictures/"));
        // The base for relative addresses: seen from /site/index.htm, /site/docs/a.htm becomes
        // docs/a.htm.
        engine.setDocumentPath(QStringLiteral("/site/index.htm"));
    }

    // Positions lie between characters, so 1 and 4 in "[sel]" enclose just the three letters.
    // Equal positions give a caret with no selection.
    void SetPage(const QString &text, int selStart, int selEnd)
    {
        // The text must go in first, because replacing it resets the cursor and the positions
        // below refer to the new text.
        box.setPlainText(text);
        // textCursor returns a copy, so the moves below change nothing in the box until
        // setTextCursor hands the copy back.
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(selStart);
        // The first setPosition moved the anchor along with the caret; KeepAnchor now leaves the
        // anchor behind, and the stretch between them is the selection.
        cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    }

    // Each command, answered with its typed values and OK, makes its page and inserts once;
    // cancelled, it leaves the page as it was and inserts nothing.
    template <size_t N> void ExpectTypedCases(const TypedCase (&cases)[N])
    {
        for (const TypedCase &c : cases) {
            SCOPED_TRACE(c.what);
            const bool selects = c.page == u"[sel]";
            // Each pass sets the page afresh, so the OK pass doesn't lean on the cancelled one.
            // The history lists are not cleared in between, so entries stored by one case are
            // still there for the next.
            for (const bool cancel : {true, false}) {
                SetPage(c.page, 1, selects ? 4 : 1);
                // Made anew in each pass, so its count covers a single run of the command.
                QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
                // Capturing by reference works because the callback runs inside the command below,
                // while the case and the cancel flag of this pass still exist.
                OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
                    // The rows are filled before Cancel too, so that pass shows typed values being
                    // thrown away and not merely an untouched dialog.
                    for (const auto &[attribute, value] : c.typed)
                        Type(d, attribute, value);
                    (cancel ? d.cmdCancel : d.cmdOk)->click();
                });
                c.run(engine);
                // A non-fatal check, so one wrong case doesn't keep the rest of the table from
                // running. The streamed flag tells which of the two passes failed.
                EXPECT_EQ(box.toPlainText(), cancel ? c.page : c.after) << cancel;
                EXPECT_EQ(spy.size(), cancel ? 0 : 1);
            }
        }
    }

    // Looks a list up under the same file name that SetUp gave the engine. A list never written
    // comes back empty, so a missing entry shows as a failed comparison.
    QStringList List(HtmlHistoryList list) const
    {
        return lists.value(QString::fromLatin1(HtmlHistoryListFiles[static_cast<int>(list)]));
    }

    // History lists by path, newest entry first as the engine writes them. A test that seeds one
    // must do so before running the command that offers it.
    QMap<QString, QStringList> lists;
    QPlainTextEdit box;
    // Declared last and so destroyed first, while the text box and the lists it was given still
    // exist.
    HtmlEngine engine;
};

// Covers the commands for links, forms, frames, objects, sounds, fonts and maths. Rows left empty
// give no attribute, and a selection becomes the content unless another text is typed. An
// attribute that depends on another one is dropped without it: bgproperties "fixed" with no
// background leaves a bare body tag.
TEST_F(HtmlAttributeDialogs, TypedValuesMakeTheElementEscapedAndCancelInsertsNothing)
{
    // Holds the four characters that are escaped inside an attribute: quote, ampersand, less-than
    // and greater-than. The ampersand has to be replaced before the others, or the &quot; made
    // from the quote would itself turn into &amp;quot;.
    const QString hostile = QStringLiteral("a\"b&c<d>");
    // Some results are worked out from the values. Rows "20%,*" name two and cols "100,*,100"
    // three, so the frame set holds 2 x 3 = 6 frames. The maths array of 2 by 3 puts the selection
    // in its first item and leaves five empty. A mail subject is percent-encoded, so "Hi & "bye""
    // becomes Hi%20%26%20%22bye%22 and needs no entities, while the address is only escaped. The
    // applet's /site/applets/Clock.class shrinks to Clock.class beside the codebase applets/.
    const TypedCase cases[] = {
        {"link with a target and a title", [](HtmlEngine &e) { e.TagHyperlink(); }, "[]",
         V{{"href", QStringLiteral("a.htm?x=1&y=2")},
           {"text", QStringLiteral("go")},
           {"target", QStringLiteral("_top")},
           {"title", hostile}},
         QStringLiteral("[<a href=\"a.htm?x=1&amp;y=2\" target=\"_top\" "
                        "title=\"a&quot;b&amp;c&lt;d&gt;\">go</a>]")},
        {"link around the selection", [](HtmlEngine &e) { e.TagHyperlink(); }, "[sel]",
         V{{"href", hostile}},
         QStringLiteral("[<a href=\"a&quot;b&amp;c&lt;d&gt;\">sel</a>]")},
        {"link text typed over the selection", [](HtmlEngine &e) { e.TagHyperlink(); }, "[sel]",
         V{{"href", QStringLiteral("a.htm")}, {"text", QStringLiteral("Other")}},
         QStringLiteral("[<a href=\"a.htm\">Other</a>]")},
        {"mailbox text typed over the selection", [](HtmlEngine &e) { e.TagMailTo(); }, "[sel]",
         V{{"address", QStringLiteral("me@x.org")}, {"text", QStringLiteral("Me")}},
         QStringLiteral("[<a href=\"mailto:me@x.org\">Me</a>]")},
        {"link to a file on disk is relative to the page",
         [](HtmlEngine &e) { e.TagHyperlink(); }, "[]",
         V{{"href", QStringLiteral("/site/docs/a.htm")}, {"text", QStringLiteral("A<B")}},
         QStringLiteral("[<a href=\"docs/a.htm\">A&lt;B</a>]")},
        {"mailbox with a subject", [](HtmlEngine &e) { e.TagMailTo(); }, "[]",
         V{{"address", QStringLiteral("me@x.org")},
           {"text", QStringLiteral("Me & you")},
           {"subject", QStringLiteral("Hi & \"bye\"")}},
         QStringLiteral("[<a href=\"mailto:me@x.org?subject=Hi%20%26%20%22bye%22\">Me &amp; "
                        "you</a>]")},
        {"mailbox around the selection", [](HtmlEngine &e) { e.TagMailTo(); }, "[sel]",
         V{{"address", hostile}, {"title", QStringLiteral("write")}},
         QStringLiteral("[<a href=\"mailto:a&quot;b&amp;c&lt;d&gt;\" title=\"write\">sel</a>]")},
        {"anchor around the selection", [](HtmlEngine &e) { e.TagAnchorName(); }, "[sel]",
         V{{"name", hostile}}, QStringLiteral("[<a name=\"a&quot;b&amp;c&lt;d&gt;\">sel</a>]")},
        {"form sent by POST with its encoding",
         [](HtmlEngine &e) { e.TagForm(); }, "[]",
         V{{"action", QStringLiteral("/cgi-bin/send<")},
           {"method", QStringLiteral("post")},
           {"enctype", QStringLiteral("multipart/form-data")},
           {"name", QStringLiteral("f1")}},
         QStringLiteral("[<form action=\"/cgi-bin/send&lt;\" method=\"post\" "
                        "enctype=\"multipart/form-data\" name=\"f1\">\n\n</form>]")},
        {"form offered its defaults, the encoding taken off",
         [](HtmlEngine &e) { e.TagForm(QStringLiteral("mailto:me@x"), 1, 2); }, "[]",
         V{{"enctype", QString()}},
         QStringLiteral("[<form action=\"mailto:me@x\" method=\"post\">\n\n</form>]")},
        {"body with typed colours", [](HtmlEngine &e) { e.TagBody(); }, "[]",
         V{{"bgcolor", QStringLiteral("#FFFFFF")},
           {"text", QStringLiteral("#000000")},
           {"vlink", hostile}},
         QStringLiteral("[<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
                        "vlink=\"a&quot;b&amp;c&lt;d&gt;\">\n\n</body>]")},
        {"body holding still a background it lacks",
         [](HtmlEngine &e) { e.TagBody(); }, "[]", V{{"bgproperties", QStringLiteral("fixed")}},
         QStringLiteral("[<body>\n\n</body>]")},
        {"frame set of two rows by three columns", [](HtmlEngine &e) { e.TagFrameSet(); }, "[]",
         V{{"rows", QStringLiteral("20%,*")},
           {"cols", QStringLiteral("100,*,100")},
           {"frameborder", QStringLiteral("0")}},
         QStringLiteral("[<frameset rows=\"20%,*\" cols=\"100,*,100\" frameborder=\"0\">") +
             QStringLiteral("\n  <frame src=\"\" name=\"\">").repeated(6) +
             QStringLiteral("\n</frameset>]")},
        {"frame", [](HtmlEngine &e) { e.TagFrame(); }, "[]",
         V{{"src", QStringLiteral("/site/menu.htm")},
           {"name", hostile},
           {"scrolling", QStringLiteral("no")}},
         QStringLiteral("[<frame src=\"menu.htm\" name=\"a&quot;b&amp;c&lt;d&gt;\" "
                        "scrolling=\"no\">]")},
        {"floating frame around the selection", [](HtmlEngine &e) { e.TagFloatingFrame(); },
         "[sel]",
         V{{"src", QStringLiteral("news.htm")},
           {"width", QStringLiteral("200")},
           {"frameborder", QStringLiteral("1")}},
         QStringLiteral("[<iframe src=\"news.htm\" width=\"200\" frameborder=\"1\">sel"
                        "</iframe>]")},
        {"ActiveX object", [](HtmlEngine &e) { e.TagObject(); }, "[]",
         V{{"classid", QStringLiteral("clsid:1<2")},
           {"codebase", QStringLiteral("http://x/a.cab")},
           {"height", QStringLiteral("50")}},
         QStringLiteral("[<object classid=\"clsid:1&lt;2\" codebase=\"http://x/a.cab\" "
                        "height=\"50\">\n  <param name=\"\" value=\"\">\n</object>]")},
        {"applet from its class file", [](HtmlEngine &e) { e.TagApplet(); }, "[]",
         V{{"code", QStringLiteral("/site/applets/Clock.class")},
           {"codebase", QStringLiteral("applets/")},
           {"alt", hostile},
           {"width", QStringLiteral("90")}},
         QStringLiteral("[<applet code=\"Clock.class\" codebase=\"applets/\" "
                        "alt=\"a&quot;b&amp;c&lt;d&gt;\" width=\"90\">\n"
                        "  <param name=\"\" value=\"\">\n</applet>]")},
        {"embedded object", [](HtmlEngine &e) { e.TagEmbed(); }, "[]",
         V{{"src", QStringLiteral("/site/a.mid")}, {"width", QStringLiteral("1")}},
         QStringLiteral("[<embed src=\"a.mid\" width=\"1\">]")},
        {"object parameter", [](HtmlEngine &e) { e.TagObjectParam(); }, "[]",
         V{{"name", QStringLiteral("speed")}, {"value", hostile}},
         QStringLiteral("[<param name=\"speed\" value=\"a&quot;b&amp;c&lt;d&gt;\">]")},
        {"applet parameter", [](HtmlEngine &e) { e.TagAppletParam(); }, "[]",
         V{{"name", QStringLiteral("a&b")}},
         QStringLiteral("[<param name=\"a&amp;b\">]")},
        {"inline video", [](HtmlEngine &e) { e.TagAviVideo(); }, "[]",
         V{{"dynsrc", QStringLiteral("/site/v.avi")},
           {"src", QStringLiteral("v.gif")},
           {"alt", QStringLiteral("a film")},
           {"loop", QStringLiteral("infinite")},
           {"start", QStringLiteral("mouseover")}},
         QStringLiteral("[<img dynsrc=\"v.avi\" src=\"v.gif\" alt=\"a film\" "
                        "loop=\"infinite\" start=\"mouseover\">]")},
        {"background sound", [](HtmlEngine &e) { e.TagBgSound(); }, "[]",
         V{{"src", QStringLiteral("s.wav")}},
         QStringLiteral("[<bgsound src=\"s.wav\" loop=\"1\">]")},
        {"scrolling text around the selection", [](HtmlEngine &e) { e.TagMarquee(); }, "[sel]",
         V{{"behavior", QStringLiteral("alternate")},
           {"direction", QStringLiteral("up")},
           {"scrollamount", hostile}},
         QStringLiteral("[<marquee behavior=\"alternate\" direction=\"up\" "
                        "scrollamount=\"a&quot;b&amp;c&lt;d&gt;\">sel</marquee>]")},
        {"base with a target", [](HtmlEngine &e) { e.TagBase(); }, "[]",
         V{{"href", QStringLiteral("http://x.org/<")}, {"target", QStringLiteral("_blank")}},
         QStringLiteral("[<base href=\"http://x.org/&lt;\" target=\"_blank\">]")},
        {"searchable index", [](HtmlEngine &e) { e.TagIsIndex(); }, "[]",
         V{{"prompt", hostile}, {"action", QStringLiteral("find.cgi")}},
         QStringLiteral("[<isindex prompt=\"a&quot;b&amp;c&lt;d&gt;\" action=\"find.cgi\">]")},
        {"style sheet link", [](HtmlEngine &e) { e.TagLink(); }, "[]",
         V{{"rel", QStringLiteral("stylesheet")},
           {"href", QStringLiteral("/site/css/a.css")},
           {"type", QStringLiteral("text/css")},
           {"title", hostile}},
         QStringLiteral("[<link rel=\"stylesheet\" href=\"css/a.css\" type=\"text/css\" "
                        "title=\"a&quot;b&amp;c&lt;d&gt;\">]")},
        {"font around the selection", [](HtmlEngine &e) { e.TagFont(); }, "[sel]",
         V{{"size", QStringLiteral("+1")},
           {"color", QStringLiteral("#FF0000")},
           {"face", QStringLiteral("Arial, \"Sans\"")}},
         QStringLiteral("[<font size=\"+1\" color=\"#FF0000\" "
                        "face=\"Arial, &quot;Sans&quot;\">sel</font>]")},
        {"base font of the default size", [](HtmlEngine &e) { e.TagBaseFont(); }, "[]",
         V{{"color", hostile}},
         QStringLiteral("[<basefont size=\"3\" color=\"a&quot;b&amp;c&lt;d&gt;\">]")},
        {"maths array of two rows by three columns", [](HtmlEngine &e) { e.MathArray(); },
         "[sel]",
         V{{"rows", QStringLiteral("2")},
           {"columns", QStringLiteral("3")},
           {"align", QStringLiteral("middle")}},
         QStringLiteral("[<array align=\"middle\">\n  <row><item>sel</item><item></item>"
                        "<item></item></row>\n  <row><item></item><item></item><item></item>"
                        "</row>\n</array>]")},
        {"symbol above", [](HtmlEngine &e) { e.MathAbove(); }, "[sel]",
         V{{"sym", QStringLiteral("cub")}}, QStringLiteral("[<above sym=\"cub\">sel</above>]")},
        {"symbol below, the default line", [](HtmlEngine &e) { e.MathBelow(); }, "[sel]", V{},
         QStringLiteral("[<below>sel</below>]")},
        {"maths item", [](HtmlEngine &e) { e.MathItem(); }, "[]",
         V{{"align", QStringLiteral("right")}, {"colspan", hostile}},
         QStringLiteral("[<item align=\"right\" colspan=\"a&quot;b&amp;c&lt;d&gt;\"></item>]")},
    };
    // The template works out the length of the array, so an entry added to the table is run
    // without any other change.
    ExpectTypedCases(cases);
}

// Values confirmed with OK go to the front of their list, and commands that ask for the same kind
// of value share one list, as the link and the form do for targets.
TEST_F(HtmlAttributeDialogs, TheListsOfTypedValuesAreOfferedAndKept)
{
    // The key must be the file name of the HyperLink list, since that is the path under which the
    // engine asks for it.
    lists[QStringLiteral("HyperLink.Tav")] = {QStringLiteral("old.htm")};
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        EXPECT_EQ(d.field("href")->count(), 1); // the addresses used before
        EXPECT_EQ(d.field("href")->itemText(0), u"old.htm");
        Type(d, "href", QStringLiteral("new.htm"));
        Type(d, "target", QStringLiteral("main"));
        d.cmdOk->click();
    });
    engine.TagHyperlink();
    // The seeded list held old.htm alone; typing new.htm puts it in front and keeps the old entry
    // behind it.
    EXPECT_EQ(List(HtmlHistoryList::HyperLink),
              QStringList({QStringLiteral("new.htm"), QStringLiteral("old.htm")}));
    // This list was never seeded, so the typed target is its only entry.
    EXPECT_EQ(List(HtmlHistoryList::Targets), QStringList{QStringLiteral("main")});

    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        EXPECT_EQ(d.field("target")->count(), 1); // the form's target comes from the same list
        Type(d, "action", QStringLiteral("go.cgi"));
        Type(d, "name", QStringLiteral("order"));
        d.cmdOk->click();
    });
    // The page is not set again and still holds the link. Only the lists matter from here on.
    engine.TagForm();
    // Each row of the form is stored in a list of its own, so the action and the name don't mix.
    EXPECT_EQ(List(HtmlHistoryList::FormAction), QStringList{QStringLiteral("go.cgi")});
    EXPECT_EQ(List(HtmlHistoryList::FormName), QStringList{QStringLiteral("order")});

    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdCancel->click(); });
    engine.TagHyperlink();
    EXPECT_EQ(List(HtmlHistoryList::HyperLink).size(), 2); // Cancel keeps nothing
}

// Buttons beside a row open a second dialog whose answer lands in that row. They are found by
// object name, which is the attribute followed by Build, Pick or Browse.
TEST_F(HtmlAttributeDialogs, TheLinkBuilderTheColourChooserAndTheFileChooserFillTheirRows)
{
    SetPage(QStringLiteral("[sel]"), 1, 4);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        // Queued from inside the outer callback, before the click, because the click opens the
        // link builder modally and doesn't return until that is closed.
        OnNextModal<LinkDialog>([](LinkDialog &link) {
            link.CUrl->setCurrentText(QStringLiteral("http://x.org/"));
            link.cmdOk->click();
        });
        d.findChild<QPushButton *>(QStringLiteral("hrefBuild"))->click();
        d.cmdOk->click();
    });
    engine.TagHyperlink();
    // No link text was typed, so the selection stays as the content. A web address is kept whole,
    // unlike a path on disk.
    EXPECT_EQ(box.toPlainText(), u"[<a href=\"http://x.org/\">sel</a>]");

    SetPage(QString(), 0, 0);
    // The bytes read from low to high are FF, 20 and 30 for red, green and blue, so the page must
    // show #FF2030. Passing the number through unchanged would give #3020FF.
    dialogs->queueColor(0x3020FF); // red in the low byte
    // Answers for the common dialogs are queued ahead of the command, since the buttons ask for
    // them while its dialog is open.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, QStringLiteral("/site/img/bg.gif"));
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        d.findChild<QPushButton *>(QStringLiteral("bgcolorPick"))->click();
        d.findChild<QPushButton *>(QStringLiteral("backgroundBrowse"))->click();
        // Kept this time because the Browse button has filled in a background; without one the
        // attribute would be left out.
        Type(d, "bgproperties", QStringLiteral("fixed"));
        d.cmdOk->click();
    });
    engine.TagBody();
    EXPECT_EQ(box.toPlainText(), u"<body bgcolor=\"#FF2030\" background=\"img/bg.gif\" "
                                 u"bgproperties=\"fixed\">\n\n</body>");
    // Fatal, because the next line reads the second entry. The colour chooser made the first
    // request and the file chooser the second.
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].dialog.InitDir, u"/site/pictures/");
    // The list keeps the full path /site/img/bg.gif although the page got img/bg.gif, so an entry
    // doesn't depend on which page it was chosen for.
    EXPECT_EQ(List(HtmlHistoryList::BackGroundImage),
              QStringList{QStringLiteral("/site/img/bg.gif")});
}


// Covers the dialogs of single elements, many of which have a content row. Text typed there
// replaces the selection and is escaped, while an untouched row leaves the selection as the
// content. Ticked boxes give a bare word such as noshade or compact, with no value.
TEST_F(HtmlAttributeDialogs, TheItemDialogsMakeTheirElementFromWhatIsTyped)
{
    const QString hostile = QStringLiteral("a\"b&c<d>");
    // Written out by hand and not computed from hostile, so the expected text doesn't rest on the
    // escaping that is being tested.
    const QString escaped = QStringLiteral("a&quot;b&amp;c&lt;d&gt;");
    // Counts decide how many children are written: options "2" gives two option lines, cells "3"
    // three td lines. The bulleted list is left at its offered three items, with the selection in
    // the first. Clearing an offered value drops its attribute, as with size on the password field
    // and datetime on the deleted text. In a comment "a -- b" becomes "a - - b", because two
    // dashes in a row may not stand inside one. The line break goes after the selection instead of
    // around it.
    const TypedCase cases[] = {
        {"bold of a typed text", [](HtmlEngine &e) { e.TagBold(); }, "[]",
         V{{"content", QStringLiteral("x<y & z")}, {"class", hostile}},
         "[<b class=\"" + escaped + "\">x&lt;y &amp; z</b>]"},
        {"bold around the selection", [](HtmlEngine &e) { e.TagBold(); }, "[sel]",
         V{{"title", QStringLiteral("t")}}, QStringLiteral("[<b title=\"t\">sel</b>]")},
        {"bold of another text than the selection", [](HtmlEngine &e) { e.TagBold(); }, "[sel]",
         V{{"content", QStringLiteral("new")}}, QStringLiteral("[<b>new</b>]")},
        {"centred paragraph", [](HtmlEngine &e) { e.TagParagraph(); }, "[sel]",
         V{{"align", QStringLiteral("center")}, {"id", QStringLiteral("p1")}},
         QStringLiteral("[<p align=\"center\" id=\"p1\">sel</p>]")},
        {"rule", [](HtmlEngine &e) { e.TagHorizontalRule(); }, "[]",
         V{{"size", QStringLiteral("2")},
           {"width", QStringLiteral("50%")},
           {"align", QStringLiteral("center")},
           {"noshade", QStringLiteral("1")}},
         QStringLiteral("[<hr size=\"2\" width=\"50%\" align=\"center\" noshade>]")},
        {"heading", [](HtmlEngine &e) { e.TagHeading2(); }, "[sel]",
         V{{"align", QStringLiteral("right")}}, QStringLiteral("[<h2 align=\"right\">sel</h2>]")},
        {"ordered list of two items", [](HtmlEngine &e) { e.TagOrderedList(); }, "[]",
         V{{"type", QStringLiteral("i")},
           {"start", QStringLiteral("3")},
           {"compact", QStringLiteral("1")},
           {"items", QStringLiteral("2")}},
         QStringLiteral("[<ol type=\"i\" start=\"3\" compact>\n  <li></li>\n  <li></li>\n</ol>]")},
        {"bulleted list of its three items around the selection",
         [](HtmlEngine &e) { e.TagBulletedList(); }, "[sel]", V{{"type", QStringLiteral("square")}},
         QStringLiteral("[<ul type=\"square\">\n  <li>sel</li>\n  <li></li>\n  <li></li>\n</ul>]")},
        {"definition list of one term", [](HtmlEngine &e) { e.TagDefinitionList(); }, "[]",
         V{{"terms", QStringLiteral("1")}},
         QStringLiteral("[<dl>\n  <dt></dt>\n  <dd></dd>\n</dl>]")},
        {"list item", [](HtmlEngine &e) { e.TagListItem(); }, "[sel]",
         V{{"type", QStringLiteral("a")}, {"value", QStringLiteral("4")}},
         QStringLiteral("[<li type=\"a\" value=\"4\">sel</li>]")},
        {"table data", [](HtmlEngine &e) { e.TagTableData(); }, "[sel]",
         V{{"colspan", QStringLiteral("2")},
           {"rowspan", QStringLiteral("3")},
           {"align", QStringLiteral("center")},
           {"valign", QStringLiteral("top")},
           {"width", QStringLiteral("40%")},
           {"nowrap", QStringLiteral("1")},
           {"bgcolor", hostile}},
         "[<td colspan=\"2\" rowspan=\"3\" align=\"center\" valign=\"top\" width=\"40%\" nowrap "
         "bgcolor=\"" + escaped + "\">sel</td>]"},
        {"table header of a typed text", [](HtmlEngine &e) { e.TagTableHeader(); }, "[]",
         V{{"content", QStringLiteral("Name")}, {"width", QStringLiteral("100")}},
         QStringLiteral("[<th width=\"100\">Name</th>]")},
        {"row of three cells", [](HtmlEngine &e) { e.TagTableRow(); }, "[]",
         V{{"valign", QStringLiteral("middle")}, {"cells", QStringLiteral("3")}},
         QStringLiteral("[<tr valign=\"middle\">\n  <td></td>\n  <td></td>\n  <td></td>\n</tr>]")},
        {"abbreviation", [](HtmlEngine &e) { e.TagAbbreviation(); }, "[sel]",
         V{{"title", hostile}}, "[<abbr title=\"" + escaped + "\">sel</abbr>]"},
        {"quote from a page on disk", [](HtmlEngine &e) { e.TagInlineQuote(); }, "[sel]",
         V{{"cite", QStringLiteral("/site/quotes/a.htm")}},
         QStringLiteral("[<q cite=\"quotes/a.htm\">sel</q>]")},
        {"inserted text", [](HtmlEngine &e) { e.TagInserted(); }, "[sel]",
         V{{"cite", QStringLiteral("why.htm")},
           {"datetime", QStringLiteral("1998-03-01T10:00:00Z")}},
         QStringLiteral("[<ins cite=\"why.htm\" datetime=\"1998-03-01T10:00:00Z\">sel</ins>]")},
        {"deleted text without its date", [](HtmlEngine &e) { e.TagDeleted(); }, "[sel]",
         V{{"datetime", QString()}}, QStringLiteral("[<del>sel</del>]")},
        {"right to left", [](HtmlEngine &e) { e.TagBdo(); }, "[sel]",
         V{{"dir", QStringLiteral("rtl")}, {"lang", QStringLiteral("he")}},
         QStringLiteral("[<bdo dir=\"rtl\" lang=\"he\">sel</bdo>]")},
        {"document type of HTML 3.2", [](HtmlEngine &e) { e.TagDocType(); }, "[]",
         V{{"dtd", QStringLiteral("HTML 3.2")}},
         QStringLiteral("[<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n]")},
        {"document type as offered", [](HtmlEngine &e) { e.TagDocType(); }, "[]", V{},
         QStringLiteral("[<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                        "  \"http://www.w3.org/TR/html4/loose.dtd\">\n]")},
        {"comment holding two dashes", [](HtmlEngine &e) { e.TagComment(); }, "[]",
         V{{"content", QStringLiteral("a -- b")}}, QStringLiteral("[<!-- a - - b -->]")},
        {"select of two options", [](HtmlEngine &e) { e.TagSelect(); }, "[]",
         V{{"name", hostile},
           {"size", QStringLiteral("1")},
           {"multiple", QStringLiteral("1")},
           {"options", QStringLiteral("2")}},
         "[<select name=\"" + escaped + "\" size=\"1\" multiple>\n  <option></option>\n"
         "  <option></option>\n</select>]"},
        {"text area", [](HtmlEngine &e) { e.TagTextArea(); }, "[sel]",
         V{{"name", QStringLiteral("msg")}},
         QStringLiteral("[<textarea name=\"msg\" rows=\"4\" cols=\"40\">sel</textarea>]")},
        {"field set with its legend", [](HtmlEngine &e) { e.TagFieldSet(); }, "[sel]",
         V{{"legend", QStringLiteral("A<B")}},
         QStringLiteral("[<fieldset>\n  <legend>A&lt;B</legend>\n  sel\n</fieldset>]")},
        {"button", [](HtmlEngine &e) { e.TagButton(); }, "[]",
         V{{"content", QStringLiteral("Go")}, {"type", QStringLiteral("submit")},
           {"name", QStringLiteral("b")}},
         QStringLiteral("[<button type=\"submit\" name=\"b\">Go</button>]")},
        {"option chosen at first", [](HtmlEngine &e) { e.TagOption(); }, "[sel]",
         V{{"value", QStringLiteral("1")}, {"selected", QStringLiteral("1")}},
         QStringLiteral("[<option value=\"1\" selected>sel</option>]")},
        {"map area", [](HtmlEngine &e) { e.TagArea(); }, "[]",
         V{{"shape", QStringLiteral("circle")},
           {"coords", QStringLiteral("10,10,5")},
           {"href", QStringLiteral("/site/a.htm")},
           {"alt", hostile},
           {"target", QStringLiteral("_top")}},
         "[<area shape=\"circle\" coords=\"10,10,5\" href=\"a.htm\" alt=\"" + escaped +
             "\" target=\"_top\">]"},
        {"map", [](HtmlEngine &e) { e.TagMap(); }, "[]", V{{"name", QStringLiteral("nav")}},
         QStringLiteral("[<map name=\"nav\">\n</map>]")},
        {"figure", [](HtmlEngine &e) { e.TagFig(); }, "[sel]",
         V{{"src", QStringLiteral("/site/pictures/f.gif")}, {"align", QStringLiteral("right")}},
         QStringLiteral("[<fig src=\"pictures/f.gif\" align=\"right\">\nsel\n</fig>]")},
        {"maths symbol", [](HtmlEngine &e) { e.MathSymbolsSet(); }, "[]",
         V{{"symbol", QStringLiteral("pi")}}, QStringLiteral("[&pi;]")},
        {"boxed formula", [](HtmlEngine &e) { e.MathElement(); }, "[sel]",
         V{{"box", QStringLiteral("1")}}, QStringLiteral("[<math box>sel</math>]")},
        {"password from the text item", [](HtmlEngine &e) { e.TagInputText(false); }, "[]",
         V{{"type", QStringLiteral("password")}, {"name", QStringLiteral("pw")},
           {"size", QString()}},
         QStringLiteral("[<input type=\"password\" name=\"pw\">]")},
        {"radio button itself", [](HtmlEngine &e) { e.TagInputRadio(true); }, "[]",
         V{{"name", QStringLiteral("r")}, {"value", QStringLiteral("1")},
           {"checked", QStringLiteral("1")}},
         QStringLiteral("[<input type=\"radio\" name=\"r\" value=\"1\" checked>]")},
        {"submit from the reset item", [](HtmlEngine &e) { e.TagInputReset(false); }, "[]",
         V{{"type", QStringLiteral("submit")}, {"value", QStringLiteral("Send")}},
         QStringLiteral("[<input type=\"submit\" value=\"Send\">]")},
        {"image button", [](HtmlEngine &e) { e.TagInputImage(); }, "[]",
         V{{"name", QStringLiteral("go")}, {"src", QStringLiteral("/site/pictures/go.gif")},
           {"alt", QStringLiteral("Go")}},
         QStringLiteral("[<input type=\"image\" name=\"go\" src=\"pictures/go.gif\" alt=\"Go\">]")},
        {"caption below", [](HtmlEngine &e) { e.TagTableCaption(); }, "[sel]",
         V{{"align", QStringLiteral("bottom")}},
         QStringLiteral("[<caption align=\"bottom\">sel</caption>]")},
        {"column", [](HtmlEngine &e) { e.TagColumn(); }, "[]",
         V{{"span", QStringLiteral("2")}, {"width", QStringLiteral("30")}},
         QStringLiteral("[<col span=\"2\" width=\"30\">]")},
        {"style sheet for print", [](HtmlEngine &e) { e.EditStyleSheet(); }, "[]",
         V{{"media", QStringLiteral("print")}},
         QStringLiteral("[<style type=\"text/css\" media=\"print\">\n<!--\n\n-->\n</style>]")},
        {"page in French", [](HtmlEngine &e) { e.TagHtml(); }, "[sel]",
         V{{"lang", QStringLiteral("fr")}}, QStringLiteral("[<html lang=\"fr\">\nsel\n</html>]")},
        {"next id as offered", [](HtmlEngine &e) { e.TagNextId(); }, "[]", V{},
         QStringLiteral("[<nextid n=\"z1\">]")},
        {"title typed", [](HtmlEngine &e) { e.TagTitle(); }, "[]",
         V{{"content", QStringLiteral("Café & co")}},
         QStringLiteral("[<title>Café &amp; co</title>]")},
        {"spacer", [](HtmlEngine &e) { e.TagSpacer(); }, "[]",
         V{{"type", QStringLiteral("vertical")}, {"size", QStringLiteral("20")}},
         QStringLiteral("[<spacer type=\"vertical\" size=\"20\">]")},
        {"line break after the selection", [](HtmlEngine &e) { e.TagLineBreak(); }, "[sel]",
         V{{"clear", QStringLiteral("all")}}, QStringLiteral("[sel<br clear=\"all\">\n]")},
        {"columns as offered", [](HtmlEngine &e) { e.TagMultiCol(); }, "[sel]", V{},
         QStringLiteral("[<multicol cols=\"2\">\nsel\n</multicol>]")},
    };
    // Cases with nothing typed, such as the columns offered as 2, also pass through Cancel here,
    // so values the dialog offers by itself must not reach the page either.
    ExpectTypedCases(cases);
}

// Goes through the keyboard where the tables set values directly: first focus, Return, the caret
// after inserting, selections too long or too many-lined for a row, and rows that refuse
// characters.
TEST_F(HtmlAttributeDialogs, AnItemDialogIsTypedInAtOnceAndEnterInserts)
{
    SetPage(QStringLiteral("[]"), 1, 1);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        // Return in a row presses the dialog's default button, so the key press below inserts only
        // if that button is OK.
        EXPECT_TRUE(d.cmdOk->isDefault());
        QWidget *first = d.focusWidget();
        ASSERT_NE(first, nullptr);
        // In an editable combo box the focus may rest on the box itself or on the line edit inside
        // it, so either is accepted.
        EXPECT_TRUE(first == d.field("content") || d.field("content")->isAncestorOf(first));
        // Sent to whatever has the focus, without clicking a row first, which is what shows that
        // typing can start at once.
        QTest::keyClicks(first, QStringLiteral("word"));
        QTest::keyClick(first, Qt::Key_Return);
    });
    engine.TagBold();
    EXPECT_EQ(box.toPlainText(), u"[<b>word</b>]");
    // The opening bracket takes 1 position, <b> 3, word 4 and </b> 4, so the caret stands at 12,
    // just before the closing bracket.
    EXPECT_EQ(box.textCursor().position(), 12) << "typing goes on after the element";

    // the same after a link whose text was typed
    SetPage(QStringLiteral("[]"), 1, 1);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        Type(d, "href", QStringLiteral("a.htm"));
        Type(d, "text", QStringLiteral("A"));
        d.cmdOk->click();
    });
    engine.TagHyperlink();
    EXPECT_EQ(box.toPlainText(), u"[<a href=\"a.htm\">A</a>]");
    // The bracket takes 1 position, the opening tag 16, the letter 1 and the closing tag 4, which
    // makes 22.
    EXPECT_EQ(box.textCursor().position(), 22);

    // a long selection is shown by its start and wrapped as it stands; the keys go to the
    // first row that can be typed in
    const QString longText(300, u'x');
    SetPage(longText, 0, 300);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        // The row shows only a shortened text, so it must be locked: taking it as the content
        // would replace 300 characters with the 64 on show.
        EXPECT_FALSE(d.field("content")->isEnabled());
        // The first 60 characters, then a space and three dots.
        EXPECT_EQ(d.field("content")->currentText(), QString(60, u'x') + QStringLiteral(" ..."));
        QWidget *first = d.focusWidget();
        EXPECT_TRUE(first == d.field("class") || d.field("class")->isAncestorOf(first));
        d.cmdOk->click();
    });
    engine.TagBold();
    // All 300 characters must be there, which shows that the content came from the page and not
    // from the shortened row.
    EXPECT_EQ(box.toPlainText(), QStringLiteral("<b>") + longText + QStringLiteral("</b>"));

    // a link around a selection over two lines keeps it as it stands
    SetPage(QStringLiteral("a\nb"), 0, 3);
    // The line break counts as one position, so 0 to 3 selects both lines. The text row is left
    // alone, and the break must reach the link unchanged.
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        Type(d, "href", QStringLiteral("x.htm"));
        d.cmdOk->click();
    });
    engine.TagHyperlink();
    EXPECT_EQ(box.toPlainText(), u"<a href=\"x.htm\">a\nb</a>");

    // the numbers take digits only
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        // Real key presses, which the row can refuse one by one: of the four typed characters only
        // the 2 stays. The Type helper sets the text in one go and would not test this.
        QTest::keyClicks(d.field("size")->lineEdit(), QStringLiteral("x2\"y"));
        EXPECT_EQ(d.field("size")->currentText(), u"2");
        // A width may also be a percentage, so one percent sign is accepted and the second
        // refused.
        QTest::keyClicks(d.field("width")->lineEdit(), QStringLiteral("50%%"));
        EXPECT_EQ(d.field("width")->currentText(), u"50%");
        d.cmdOk->click();
    });
    engine.TagHorizontalRule();
    EXPECT_EQ(box.toPlainText(), u"<hr size=\"2\" width=\"50%\">");
}

// Here the file chooser fills the row and OK stores what it gave, so one run checks the offered
// list, the start folder, the relative address and the stored entry.
TEST_F(HtmlAttributeDialogs, TheItemDialogsOfferAndKeepTheirListsAndStartInTheDefaultFolder)
{
    lists[QStringLiteral("Figure.Tav")] = {QStringLiteral("old.gif")};
    SetPage(QString(), 0, 0);
    // Must be queued before the command, because the Browse button asks for it while the dialog is
    // open.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, QStringLiteral("/site/pictures/f.gif"));
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        EXPECT_EQ(d.field("src")->itemText(0), u"old.gif");
        d.findChild<QPushButton *>(QStringLiteral("srcBrowse"))->click();
        d.cmdOk->click();
    });
    engine.TagFig();
    // With nothing selected the element still gets an empty line between its tags.
    EXPECT_EQ(box.toPlainText(), u"<fig src=\"pictures/f.gif\">\n\n</fig>");
    // Fatal, so the first entry isn't read from an empty list if the chooser never opened.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, u"/site/pictures/");
    // The full path goes in front of the seeded old.gif, while the page holds the relative
    // pictures/f.gif.
    EXPECT_EQ(List(HtmlHistoryList::Figure),
              QStringList({QStringLiteral("/site/pictures/f.gif"), QStringLiteral("old.gif")}));

    // Queued before SetPage, which does no harm as SetPage opens no dialog. It only has to come
    // before the command.
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        Type(d, "width", QStringLiteral("25%"));
        d.cmdOk->click();
    });
    SetPage(QString(), 0, 0);
    engine.TagTableData();
    // The typed width is stored in the list of the table data command, and rows left empty add
    // nothing to it.
    EXPECT_EQ(List(HtmlHistoryList::TableData), QStringList{QStringLiteral("25%")});
}


// A label's key goes to its row, also where a button stands beside it.
void ExpectEveryLabelLeadsToItsRow(QDialog &d)
{
    // findChildren goes down through nested widgets as well, so labels inside groups or layouts
    // with their own parent are found too.
    const auto labels = d.findChildren<QLabel *>();
    // Without this a dialog with no labels would pass, since the loop would have nothing to check.
    EXPECT_FALSE(labels.isEmpty());
    for (const QLabel *label : labels) {
        // An ampersand marks the letter of a shortcut. QLabel sets that key up only when the label
        // has a buddy to pass the focus to, so labels without an ampersand are skipped.
        if (label->text().contains(u'&')) {
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
}

// The body and figure dialogs have rows with a button beside them, where a label could easily lose
// its row. Every dialog is cancelled, as only its labels matter.
TEST_F(HtmlAttributeDialogs, EveryLabelLeadsToItsRow)
{
    // The type is spelt out because each lambda has a type of its own and has to become the same
    // std::function to share a list.
    for (const auto &run : std::initializer_list<std::function<void(HtmlEngine &)>>{
             [](HtmlEngine &e) { e.TagBody(); }, [](HtmlEngine &e) { e.TagFig(); },
             [](HtmlEngine &e) { e.TagArea(); }}) {
        SetPage(QString(), 0, 0);
        OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
            ExpectEveryLabelLeadsToItsRow(d);
            d.cmdCancel->click();
        });
        run(engine);
    }
    SetPage(QString(), 0, 0);
    // The image command opens a dialog class of its own, so it can't join the loop above, whose
    // callback takes the other type.
    OnNextModal<frmHtmlImage>([](frmHtmlImage &d) {
        ExpectEveryLabelLeadsToItsRow(d);
        d.cmdCancel->click();
    });
    engine.TagImage();
}


// The texts of a dialog follow the engine's language setting: 1 is expected to give French and 2
// English.
TEST_F(HtmlAttributeDialogs, AnItemDialogSpeaksThePagesLanguage)
{
    for (const int language : {1, 2}) {
        // Set before the command so that the dialog opens with it. The same engine serves both
        // passes, so the second also shows that a later change takes effect.
        engine.setLanguage(language);
        SetPage(QString(), 0, 0);
        OnNextModal<frmHtmlAttributes>([language](frmHtmlAttributes &d) {
            EXPECT_EQ(d.windowTitle(), language == 1 ? u"Liste numérotée" : u"Ordered list");
            // The labels are gathered first and then searched for the exact text, ampersand
            // included. If it is missing, the failure prints all the labels found.
            QStringList labels;
            for (const QLabel *label : d.findChildren<QLabel *>())
                labels << label->text();
            EXPECT_TRUE(labels.contains(language == 1 ? QStringLiteral("&Numérotation :")
                                                      : QStringLiteral("&Numbering:")))
                << labels.join(u'|').toStdString();
            // A check box carries its own caption, so it is read from the box and not looked for
            // among the labels.
            EXPECT_EQ(d.check("compact")->text(),
                      language == 1 ? QStringLiteral("&Compacte") : QStringLiteral("&Compact"));
            EXPECT_EQ(d.cmdCancel->text(), language == 1 ? u"Annuler" : u"Cancel");
            // Closes the dialog so that the command can return and the next language can be tried.
            d.cmdCancel->click();
        });
        engine.TagOrderedList();
    }
}

} // namespace
} // namespace tav::test
