#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlMeta.h"
#include "tests/support/HtmlDialogDriver.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

namespace tav {
namespace {

// Elements written without a closing tag: HTML's empty elements, the maths separators that
// split a box or a root, and PLAINTEXT, which runs to the end of the page.
const QSet<QString> &Unclosed()
{
    static const QSet<QString> names = {
        QStringLiteral("area"),    QStringLiteral("base"),      QStringLiteral("basefont"),
        QStringLiteral("bgsound"), QStringLiteral("br"),        QStringLiteral("col"),
        QStringLiteral("embed"),   QStringLiteral("frame"),     QStringLiteral("hr"),
        QStringLiteral("img"),     QStringLiteral("input"),     QStringLiteral("isindex"),
        QStringLiteral("link"),    QStringLiteral("meta"),      QStringLiteral("nextid"),
        QStringLiteral("param"),   QStringLiteral("spacer"),    QStringLiteral("wbr"),
        QStringLiteral("overlay"), QStringLiteral("range"),     QStringLiteral("spot"),
        QStringLiteral("tab"),     QStringLiteral("atop"),      QStringLiteral("choose"),
        QStringLiteral("left"),    QStringLiteral("right"),     QStringLiteral("over"),
        QStringLiteral("of"),      QStringLiteral("plaintext"),
    };
    return names;
}

// Empty when every opened element is closed in order; else what is wrong.
QString Unbalanced(const QString &markup)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList open;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        if (Unclosed().contains(name))
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            return QStringLiteral("stray </") + name + u'>';
        }
    }
    return open.isEmpty() ? QString() : QStringLiteral("unclosed ") + open.join(u' ');
}

QString WithoutValues(QStringView markup)
{
    QString out;
    for (const QChar c : markup) {
        if (c.unicode() < FirstValueMark || c.unicode() >= FirstValueMark + ValueMarkCount)
            out += c;
    }
    return out;
}

struct Inserted
{
    QString text;
    int caret;
    int item;
};

Inserted Insert(const EngineItem &row, const QString &text, int selStart, int selEnd)
{
    QPlainTextEdit box;
    box.setPlainText(text);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(selStart);
    cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    HtmlEngine engine;
    engine.setTargetTextBox(&box);
    QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
    EXPECT_TRUE(engine.InsertOperation(row.operation));
    return {box.toPlainText(), box.textCursor().position(),
            spy.isEmpty() ? -1 : spy.first()[0].toInt()};
}

TEST(HtmlEngineCatalogue, EveryItemInsertsWellFormedMarkupAroundOrAfterTheSelection)
{
    const EngineCatalogue &catalogue = EngineCatalogue::Named(QStringLiteral("html.tsv"));
    ASSERT_EQ(catalogue.items().size(), 165);
    for (const EngineItem &row : catalogue.items()) {
        SCOPED_TRACE(row.operation.toStdString());
        EXPECT_FALSE(row.french.isEmpty());
        EXPECT_FALSE(row.english.isEmpty());
        // Without values: the places stay empty.
        const QString filled = WithoutValues(row.markup);
        const QString beforeSelection =
            WithoutValues(QStringView(row.markup).left(row.selectionAt));

        // Nothing selected: the markup at the caret, the caret where the user types next.
        const Inserted bare = Insert(row, QStringLiteral("ab"), 1, 1);
        EXPECT_EQ(bare.item, row.item);
        EXPECT_EQ(bare.text, u'a' + filled + u'b');
        EXPECT_EQ(bare.caret, 1 + (row.hasSelectionPlace ? beforeSelection.size() : filled.size()));
        EXPECT_EQ(Unbalanced(bare.text), QString()) << bare.text.toStdString();

        // A selection over two lines, with markup of its own.
        const QString selection = QStringLiteral("x<i>y</i>\nz");
        const Inserted wrapped = Insert(row, u'[' + selection + u']', 1, 1 + selection.size());
        const qsizetype at = wrapped.text.indexOf(selection);
        ASSERT_GE(at, 0) << "the selection is kept as it is";
        if (row.asks == ItemAsks::Selection)
            EXPECT_EQ(wrapped.text.left(at), u'[' + beforeSelection);
        else
            EXPECT_EQ(wrapped.text, u'[' + selection + filled + u']');
        EXPECT_EQ(Unbalanced(wrapped.text), QString()) << wrapped.text.toStdString();
    }
}

TEST(HtmlEngineCatalogue, BlockStructuresAreLaidOutOnLinesWithTheirInnerPartsIndented)
{
    const EngineCatalogue &catalogue = EngineCatalogue::Named(QStringLiteral("html.tsv"));
    for (const char *operation : {"TagBulletedList", "TagOrderedList", "TagDirectoryList",
                                  "TagMenuList", "TagDefinitionList", "TagTable", "TagTableRow",
                                  "TagSelect", "TagFrameSet", "TagFieldSet", "MathArray"}) {
        const EngineItem *row = catalogue.findOperation(QLatin1String(operation));
        ASSERT_NE(row, nullptr) << operation;
        EXPECT_TRUE(row->markup.contains(QStringLiteral("\n  <"))) << operation;
    }
}

TEST(HtmlEngine, NamedOperationsInsertTheirOwnItem)
{
    QPlainTextEdit box;
    HtmlEngine engine;
    engine.setTargetTextBox(&box);
    QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
    const EngineCatalogue &catalogue = engine.Catalogue();
    auto itemOf = [&](const char *operation) {
        return catalogue.findOperation(QLatin1String(operation))->item;
    };
    engine.TagBdo();
    engine.TagBold();
    engine.TagHeading3();
    engine.MathSquareRoot();
    engine.TagInputPassword(true);
    engine.TagInputPassword(false); // the menu item's first kind
    engine.TagInputUrl();
    engine.EditStyleSheet();
    ASSERT_EQ(spy.size(), 8);
    const int expected[] = {itemOf("TagBdo"),           itemOf("TagBold"),
                            itemOf("TagHeading3"),      itemOf("MathSquareRoot"),
                            itemOf("TagInputPassword"), itemOf("TagInputText"),
                            itemOf("TagInputUrl"),      itemOf("EditStyleSheet")};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(spy[i][0].toInt(), expected[i]) << i;
}

TEST(HtmlEngine, ValuesAreEscapedAndAGivenTextTakesTheSelectionsPlace)
{
    struct Case
    {
        const char *what;
        std::function<void(HtmlEngine &)> run;
        QString text;
        int selStart, selEnd;
        QString after;
    };
    const QString hostile = QStringLiteral("a\"b&c<d>");
    const Case cases[] = {
        {"meta values given to its dialog",
         [&](HtmlEngine &e) {
             test::OnNextModal<frmHtmlMeta>([](frmHtmlMeta &d) { d.cmdOk->click(); });
             e.TagMeta(hostile, hostile);
         },
         QString(), 0, 0,
         QStringLiteral("<meta name=\"a&quot;b&amp;c&lt;d&gt;\" "
                        "content=\"a&quot;b&amp;c&lt;d&gt;\">")},
        {"link text given",
         [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagHyperlink(QStringLiteral("http://x/"), QStringLiteral("X & Y"));
         },
         QString(), 0, 0, QStringLiteral("<a href=\"http://x/\">X &amp; Y</a>")},
        {"link text is the selection",
         [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagHyperlink({}, QStringLiteral("sel")); }, QStringLiteral("sel"), 0,
         3, QStringLiteral("<a href=\"\">sel</a>")},
        {"mailbox",
         [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagMailTo(QStringLiteral("Me"), QStringLiteral("me@x")); },
         QString(), 0, 0, QStringLiteral("<a href=\"mailto:me@x\">Me</a>")},
        {"LINK from the selection", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagLink(QStringLiteral("s.css")); },
         QStringLiteral("s.css"), 0, 5, QStringLiteral("<link rel=\"\" href=\"s.css\">")},
        {"a text other than the selection", [](HtmlEngine &e) { e.TagBold(QStringLiteral("1<2")); },
         QStringLiteral("old"), 0, 3, QStringLiteral("<b>1&lt;2</b>")},
        {"form to a mailbox", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagForm(QStringLiteral("mailto:me@x"), 1, 2); },
         QString(), 0, 0,
         QStringLiteral("<form action=\"mailto:me@x\" method=\"post\" enctype=\"text/plain\">\n\n"
                        "</form>")},
        {"form without defaults", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagForm({}, 0, 0); }, QString(), 0, 0,
         QStringLiteral("<form action=\"\" method=\"get\">\n\n</form>")},
        {"body of a project",
         [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagBody(QStringLiteral("#FFFFFF"), QStringLiteral("#000000"), {}, {}, {},
                       QStringLiteral("img/bg.gif"), QStringLiteral(" 1"));
         },
         QString(), 0, 0,
         QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\" background=\"img/bg.gif\" "
                        "bgproperties=\"fixed\">\n\n</body>")},
        {"body without defaults", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagBody(); }, QString(), 0, 0,
         QStringLiteral("<body>\n\n</body>")},
        {"base", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagBase(QStringLiteral("http://site/")); }, QString(), 0, 0,
         QStringLiteral("<base href=\"http://site/\">")},
        {"isindex without address", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagIsIndex(); }, QString(), 0, 0,
         QStringLiteral("<isindex prompt=\"\">")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPlainTextEdit box;
        box.setPlainText(c.text);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(c.selStart);
        cursor.setPosition(c.selEnd, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        HtmlEngine engine;
        engine.setTargetTextBox(&box);
        QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
        c.run(engine);
        EXPECT_EQ(box.toPlainText(), c.after);
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.first()[1].toString(), c.text);
        EXPECT_EQ(spy.first()[3].toInt(), c.selEnd - c.selStart);
    }
}

} // namespace
} // namespace tav
