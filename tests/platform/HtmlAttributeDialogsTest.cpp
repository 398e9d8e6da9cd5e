#include "platform/HtmlEngine.h"
#include "platform/UZUrlBdr.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QComboBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace tav::test {
namespace {

class HtmlAttributeDialogs : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        for (int i = 0; i < HtmlHistoryListCount; ++i)
            engine.setHistoryListPath(static_cast<HtmlHistoryList>(i),
                                      QString::fromLatin1(HtmlHistoryListFiles[i]));
        engine.setHistoryAccess({[this](const QString &path) { return lists.value(path); },
                                 [this](const QString &path, const QStringList &entries) {
                                     lists[path] = entries;
                                     return true;
                                 }});
        engine.setTargetTextBox(&box);
        engine.setDefaultFolder(QStringLiteral("/site/pictures/"));
        engine.setDocumentPath(QStringLiteral("/site/index.htm"));
    }

    void SetPage(const QString &text, int selStart, int selEnd)
    {
        box.setPlainText(text);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(selStart);
        cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    }

    QStringList List(HtmlHistoryList list) const
    {
        return lists.value(QString::fromLatin1(HtmlHistoryListFiles[static_cast<int>(list)]));
    }

    QMap<QString, QStringList> lists;
    QPlainTextEdit box;
    HtmlEngine engine;
};

// Types a value into a row of the dialog.
void Type(frmHtmlAttributes &d, const char *attribute, const QString &value)
{
    QComboBox *row = d.field(attribute);
    ASSERT_NE(row, nullptr) << attribute;
    if (row->isEditable())
        row->setCurrentText(value);
    else
        row->setCurrentIndex(row->findText(value));
    ASSERT_EQ(row->currentText(), value) << attribute;
}

TEST_F(HtmlAttributeDialogs, TypedValuesMakeTheElementEscapedAndCancelInsertsNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(HtmlEngine &)> run;
        QString page; // "[sel]" selects sel
        QList<std::pair<const char *, QString>> typed;
        QString after;
    };
    using V = QList<std::pair<const char *, QString>>;
    const QString hostile = QStringLiteral("a\"b&c<d>");
    const Case cases[] = {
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
                        "alt=\"a&quot;b&amp;c&lt;d&gt;\" width=\"90\">\n</applet>]")},
        {"embedded object", [](HtmlEngine &e) { e.TagEmbed(); }, "[]",
         V{{"src", QStringLiteral("/site/a.mid")}, {"width", QStringLiteral("1")}},
         QStringLiteral("[<embed src=\"a.mid\" width=\"1\">]")},
        {"object parameter", [](HtmlEngine &e) { e.TagObjectParam(); }, "[]",
         V{{"name", QStringLiteral("speed")}, {"value", hostile}},
         QStringLiteral("[<param name=\"speed\" value=\"a&quot;b&amp;c&lt;d&gt;\">]")},
        {"applet parameter", [](HtmlEngine &e) { e.TagAppletParam(); }, "[]",
         V{{"name", QStringLiteral("a&b")}},
         QStringLiteral("[<param name=\"a&amp;b\" value=\"\">]")},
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool selects = c.page == u"[sel]";
        for (const bool cancel : {true, false}) {
            SetPage(c.page, 1, selects ? 4 : 1);
            QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
            OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
                for (const auto &[attribute, value] : c.typed)
                    Type(d, attribute, value);
                (cancel ? d.cmdCancel : d.cmdOk)->click();
            });
            c.run(engine);
            EXPECT_EQ(box.toPlainText(), cancel ? c.page : c.after) << cancel;
            EXPECT_EQ(spy.size(), cancel ? 0 : 1);
        }
    }
}

TEST_F(HtmlAttributeDialogs, TheListsOfTypedValuesAreOfferedAndKept)
{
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
    EXPECT_EQ(List(HtmlHistoryList::HyperLink),
              QStringList({QStringLiteral("new.htm"), QStringLiteral("old.htm")}));
    EXPECT_EQ(List(HtmlHistoryList::Targets), QStringList{QStringLiteral("main")});

    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        EXPECT_EQ(d.field("target")->count(), 1); // the form's target comes from the same list
        Type(d, "action", QStringLiteral("go.cgi"));
        Type(d, "name", QStringLiteral("order"));
        d.cmdOk->click();
    });
    engine.TagForm();
    EXPECT_EQ(List(HtmlHistoryList::FormAction), QStringList{QStringLiteral("go.cgi")});
    EXPECT_EQ(List(HtmlHistoryList::FormName), QStringList{QStringLiteral("order")});

    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdCancel->click(); });
    engine.TagHyperlink();
    EXPECT_EQ(List(HtmlHistoryList::HyperLink).size(), 2); // Cancel keeps nothing
}

TEST_F(HtmlAttributeDialogs, TheLinkBuilderTheColourChooserAndTheFileChooserFillTheirRows)
{
    SetPage(QStringLiteral("[sel]"), 1, 4);
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        OnNextModal<LinkDialog>([](LinkDialog &link) {
            link.CUrl->setCurrentText(QStringLiteral("http://x.org/"));
            link.cmdOk->click();
        });
        d.findChild<QPushButton *>(QStringLiteral("hrefBuild"))->click();
        d.cmdOk->click();
    });
    engine.TagHyperlink();
    EXPECT_EQ(box.toPlainText(), u"[<a href=\"http://x.org/\">sel</a>]");

    SetPage(QString(), 0, 0);
    dialogs->queueColor(0x3020FF); // red in the low byte
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, QStringLiteral("/site/img/bg.gif"));
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) {
        d.findChild<QPushButton *>(QStringLiteral("bgcolorPick"))->click();
        d.findChild<QPushButton *>(QStringLiteral("backgroundBrowse"))->click();
        Type(d, "bgproperties", QStringLiteral("fixed"));
        d.cmdOk->click();
    });
    engine.TagBody();
    EXPECT_EQ(box.toPlainText(), u"<body bgcolor=\"#FF2030\" background=\"img/bg.gif\" "
                                 u"bgproperties=\"fixed\">\n\n</body>");
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].dialog.InitDir, u"/site/pictures/");
    EXPECT_EQ(List(HtmlHistoryList::BackGroundImage),
              QStringList{QStringLiteral("/site/img/bg.gif")});
}

} // namespace
} // namespace tav::test
