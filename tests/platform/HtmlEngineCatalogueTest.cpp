/*
 * Runs the HTML item catalogue through an engine bound to a plain text box and compares the
 * resulting text, caret and emitted signal with what each catalogue row promises. The helpers at
 * the top supply the expected side: one checks tag nesting, one strips the value marks from a
 * markup, one performs a single insertion and reports its outcome. The later tests set the table
 * of dialog fields against the catalogue, then drive the dialogs themselves. A modal dialog holds
 * up the call that opens it, so its answer is queued before the engine is called.
 */
#include "platform/EngineCatalogue.h"
#include "platform/HtmlDialogFields.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlMeta.h"
#include "tests/support/HtmlDialogDriver.h"
#include "tests/support/HtmlOperations.h"
#include "tests/support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace tav {
namespace {

// Elements written without a closing tag: HTML's empty elements, the maths separators that
// split a box or a root, and PLAINTEXT, which runs to the end of the page.
const QSet<QString> &Unclosed()
{
    // Built once, on the first call. The names are lower case because Unbalanced lowers each tag
    // name before the lookup; an element without a closing tag that is absent here would be
    // reported as unclosed.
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
    // Group 1 is the slash of a closing tag, group 2 the name. A name has to begin with a letter,
    // so comment openers and doctype declarations do not match.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QStringList open;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        // Neither pushed nor popped, so these names cannot disturb the nesting of the elements
        // around them.
        if (Unclosed().contains(name))
            continue;
        // The stack holds the names still open, innermost last. A closing tag pops one name and
        // must equal it: for <b><i></b> the pop gives i, not b, and the result is "stray </b>".
        // The empty check comes first because takeLast needs an element.
        if (m.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            return QStringLiteral("stray </") + name + u'>';
        }
    }
    // Names left on the stack were never closed: <ul><li> gives "unclosed ul li".
    return open.isEmpty() ? QString() : QStringLiteral("unclosed ") + open.join(u' ');
}

// The markup with its places empty: an attribute that is a place alone goes with its name,
// but for alt.
QString WithoutValues(QStringView markup)
{
    // The marks are ValueMarkCount consecutive characters starting at FirstValueMark; joined, they
    // form the body of the character classes used below.
    QString marks;
    for (int n = 0; n < ValueMarkCount; ++n)
        marks += QChar(char16_t(FirstValueMark + n));
    QString out = markup.toString();
    // Must run before the marks are removed, since a lone mark between quotes is how such an
    // attribute is recognised. With M for a mark, <a href="M"> becomes <a>, while <img alt="M">
    // keeps its attribute and ends as <img alt="">. The leading space goes too, so no gap stays in
    // the tag.
    out.replace(QRegularExpression(QStringLiteral(R"( (?!alt=)[A-Za-z-]+="[%1]")").arg(marks)),
                QString());
    out.remove(QRegularExpression(QStringLiteral("[%1]").arg(marks)));
    return out;
}

// What one insertion leaves behind: the text of the box, the caret position and the item number
// that was signalled.
struct Inserted
{
    QString text;
    int caret;
    // First argument of the first htmTagInsert signal, or -1 when none was emitted.
    int item;
};

// Inserts one catalogue row over the characters from selStart up to selEnd; equal ends mean a bare
// caret. Box and engine are made anew for each call, so no text or selection carries over from one
// row to the next.
Inserted Insert(const EngineItem &row, const QString &text, int selStart, int selEnd)
{
    QPlainTextEdit box;
    box.setPlainText(text);
    // textCursor returns a copy, so the selection takes effect only at setTextCursor. The first
    // setPosition sets the anchor, and KeepAnchor then moves the caret alone.
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(selStart);
    cursor.setPosition(selEnd, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    HtmlEngine engine;
    engine.setTargetTextBox(&box);
    // The spy has to exist before the operation runs, because it records only signals emitted
    // after its construction.
    QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one.
    EXPECT_TRUE(engine.InsertOperation(row.operation));
    return {box.toPlainText(), box.textCursor().position(),
            spy.isEmpty() ? -1 : spy.first()[0].toInt()};
}

TEST(HtmlEngineCatalogue, EveryItemInsertsWellFormedMarkupAroundOrAfterTheSelection)
{
    const EngineCatalogue &catalogue = EngineCatalogue::Named(QStringLiteral("html.tsv"));
    // The exact number of rows is pinned, so adding or removing a catalogue row means changing it
    // here as well.
    ASSERT_EQ(catalogue.items().size(), 166);
    for (const EngineItem &row : catalogue.items()) {
        // Adds the operation's name to any failure in this pass of the loop, which otherwise would
        // not tell the rows apart.
        SCOPED_TRACE(row.operation.toStdString());
        EXPECT_FALSE(row.french.isEmpty());
        EXPECT_FALSE(row.english.isEmpty());
        // Without values: the places stay empty.
        const QString filled = WithoutValues(row.markup);
        // selectionAt counts characters of the raw markup, marks included, so the cut is made
        // before the marks are stripped. The result serves both as the caret offset and as the
        // text expected before a wrapped selection.
        const QString beforeSelection =
            WithoutValues(QStringView(row.markup).left(row.selectionAt));

        // Nothing selected: the markup at the caret, the caret where the user types next.
        const Inserted bare = Insert(row, QStringLiteral("ab"), 1, 1);
        // The signal has to carry the number of the row that was inserted.
        EXPECT_EQ(bare.item, row.item);
        EXPECT_EQ(bare.text, u'a' + filled + u'b');
        // The leading 1 is the "a" before the caret. For a markup <b></b> with its selection place
        // after <b>, the text is a<b></b>b and the caret stands at 1 + 3 = 4; without a selection
        // place it would stand behind the whole markup, at 1 + 7 = 8.
        EXPECT_EQ(bare.caret, 1 + (row.hasSelectionPlace ? beforeSelection.size() : filled.size()));
        EXPECT_EQ(Unbalanced(bare.text), QString()) << bare.text.toStdString();

        // A selection over two lines, with markup of its own.
        const QString selection = QStringLiteral("x<i>y</i>\nz");
        // The brackets lie outside the selection and show whether anything beyond it was touched.
        // The selection is 11 characters long, so it runs from 1 to 12.
        const Inserted wrapped = Insert(row, u'[' + selection + u']', 1, 1 + selection.size());
        const qsizetype at = wrapped.text.indexOf(selection);
        // Fatal, because left(at) below would return the whole text for -1 and give a misleading
        // comparison.
        ASSERT_GE(at, 0) << "the selection is kept as it is";
        // Rows that ask for a selection put their opening part directly before it. The others
        // leave it where it is and place their markup after it, still inside the bracket.
        if (row.asks == ItemAsks::Selection)
            EXPECT_EQ(wrapped.text.left(at), u'[' + beforeSelection);
        else
            EXPECT_EQ(wrapped.text, u'[' + selection + filled + u']');
        // The selection is balanced in itself, so a complaint here comes from the markup around
        // it.
        EXPECT_EQ(Unbalanced(wrapped.text), QString()) << wrapped.text.toStdString();
    }
}

TEST(HtmlEngineCatalogue, BlockStructuresAreLaidOutOnLinesWithTheirInnerPartsIndented)
{
    const EngineCatalogue &catalogue = EngineCatalogue::Named(QStringLiteral("html.tsv"));
    // Elements that hold other elements.
    for (const char *operation : {"TagBulletedList", "TagOrderedList", "TagDirectoryList",
                                  "TagMenuList", "TagDefinitionList", "TagTable", "TagTableRow",
                                  "TagSelect", "TagFrameSet", "TagFieldSet", "MathArray"}) {
        const EngineItem *row = catalogue.findOperation(QLatin1String(operation));
        // Fatal, since the next line dereferences the row.
        ASSERT_NE(row, nullptr) << operation;
        // A line break, two spaces and a tag: an inner element on its own line, one step in.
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
    // Dereferences the lookup without a check, so every name passed in must exist in the
    // catalogue.
    auto itemOf = [&](const char *operation) {
        return catalogue.findOperation(QLatin1String(operation))->item;
    };
    // Each pair names the operation whose dialog is to be accepted and the method that should lead
    // to it. The methods are called directly, not through InsertOperation, so this covers the link
    // from method to catalogue item.
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"TagBdo", [&] { engine.TagBdo(); }},
        {"TagBold", [&] { engine.TagBold(); }},
        {"TagHeading3", [&] { engine.TagHeading3(); }},
        {"MathSquareRoot", [&] { engine.MathSquareRoot(); }},
        {"TagInputPassword", [&] { engine.TagInputPassword(true); }},
        // the menu item's first kind, as its dialog offers it first
        {"TagInputText", [&] { engine.TagInputPassword(false); }},
        {"TagInputUrl", [&] { engine.TagInputUrl(); }},
        {"EditStyleSheet", [&] { engine.EditStyleSheet(); }},
    };
    for (const auto &[operation, call] : calls) {
        // Queued before the call, since the call does not return while its dialog is open.
        test::AcceptNextHtmlDialog(QLatin1String(operation));
        call();
    }
    // One spy gathers the signals of all the calls, in call order. The check is fatal because the
    // loop below indexes up to 7.
    ASSERT_EQ(spy.size(), 8);
    // Same order as calls. A new entry has to be added in both lists, and the two 8s raised with
    // it.
    const int expected[] = {itemOf("TagBdo"),           itemOf("TagBold"),
                            itemOf("TagHeading3"),      itemOf("MathSquareRoot"),
                            itemOf("TagInputPassword"), itemOf("TagInputText"),
                            itemOf("TagInputUrl"),      itemOf("EditStyleSheet")};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(spy[i][0].toInt(), expected[i]) << i;
}

TEST(HtmlEngine, ValuesAreEscapedAndAGivenTextTakesTheSelectionsPlace)
{
    // One run of an engine method: the text and selection it starts from and the whole text of the
    // box it must leave.
    struct Case
    {
        const char *what;
        // Queues the answer to the dialog first, then calls the engine method.
        std::function<void(HtmlEngine &)> run;
        QString text;
        // Offsets into text; equal values mean that nothing is selected.
        int selStart, selEnd;
        QString after;
    };
    // Holds a quote, an ampersand and both angle brackets, the characters that could break out of
    // an attribute or start a tag. They are expected back as &quot; &amp; &lt; and &gt;.
    const QString hostile = QStringLiteral("a\"b&c<d>");
    const Case cases[] = {
        {"meta values given to its dialog",
         [&](HtmlEngine &e) {
             // Meta has a dialog class of its own, so it is answered by type here. Pressing OK at
             // once accepts the values handed to TagMeta.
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
             // The text passed equals the selection, so it becomes the content of the link. The
             // empty address leaves no href at all, not an empty one.
             test::AcceptNextAttributesDialog();
             e.TagHyperlink({}, QStringLiteral("sel")); }, QStringLiteral("sel"), 0,
         3, QStringLiteral("<a>sel</a>")},
        {"mailbox",
         [](HtmlEngine &e) {
             // The mailto: prefix is added to the bare address, and the name becomes the content.
             test::AcceptNextAttributesDialog();
             e.TagMailTo(QStringLiteral("Me"), QStringLiteral("me@x")); },
         QString(), 0, 0, QStringLiteral("<a href=\"mailto:me@x\">Me</a>")},
        {"LINK from the selection", [](HtmlEngine &e) {
             // The selected text moves into the href and no longer stands in the page as text.
             test::AcceptNextAttributesDialog();
             e.TagLink(QStringLiteral("s.css")); },
         QStringLiteral("s.css"), 0, 5, QStringLiteral("<link href=\"s.css\">")},
        {"a text other than the selection", [](HtmlEngine &e) {
             // The text passed differs from the selection "old", so it replaces it and is escaped
             // like typed text.
             test::AcceptNextAttributesDialog();
             e.TagBold(QStringLiteral("1<2")); },
         QStringLiteral("old"), 0, 3, QStringLiteral("<b>1&lt;2</b>")},
        {"form to a mailbox", [](HtmlEngine &e) {
             // The numbers 1 and 2 come out as method post and enctype text/plain; in the next
             // case 0 and 0 give method get and no enctype.
             test::AcceptNextAttributesDialog();
             e.TagForm(QStringLiteral("mailto:me@x"), 1, 2); },
         QString(), 0, 0,
         QStringLiteral("<form action=\"mailto:me@x\" method=\"post\" enctype=\"text/plain\">\n\n"
                        "</form>")},
        {"form without defaults", [](HtmlEngine &e) {
             test::AcceptNextAttributesDialog();
             e.TagForm({}, 0, 0); }, QString(), 0, 0,
         QStringLiteral("<form method=\"get\">\n\n</form>")},
        {"body of a project",
         [](HtmlEngine &e) {
             // The three empty values in the middle leave no attribute behind, while the last
             // argument, " 1", comes out as bgproperties="fixed".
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
         QStringLiteral("<isindex>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new box and engine per case, so neither text nor undo history of an earlier case can
        // influence this one.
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
        // Exactly one signal per call; fatal because the next lines read the first one.
        ASSERT_EQ(spy.size(), 1);
        // Argument 1 is the text that was selected and argument 3 its length. Each case selects
        // its whole text or has none, so c.text can be compared directly.
        EXPECT_EQ(spy.first()[1].toString(), c.text);
        EXPECT_EQ(spy.first()[3].toInt(), c.selEnd - c.selStart);
    }
}


// The marks of the places a markup holds, 1 to 9.
QSet<int> Places(const QString &markup)
{
    QSet<int> places;
    // FirstValueMark itself is place 1 and the mark two after it place 3. Being a set, the result
    // counts a place used twice once.
    for (const QChar c : markup)
        if (c.unicode() >= FirstValueMark && c.unicode() < FirstValueMark + ValueMarkCount)
            places << c.unicode() - FirstValueMark + 1;
    return places;
}

TEST(HtmlItemDialogs, TheTableOfFieldsFitsTheItemsItFills)
{
    QStringList errors;
    // Loaded with an error list, so a malformed line of the table shows up as a message here.
    const HtmlDialogFields table =
        HtmlDialogFields::FromFile(QStringLiteral(":/engines/html-dialogs.tsv"), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const EngineCatalogue &catalogue = EngineCatalogue::Named(QStringLiteral("html.tsv"));
    // A lower bound: with an empty table the loop below would pass without having checked
    // anything.
    ASSERT_GE(table.operations().size(), 100);
    for (const QString &operation : table.operations()) {
        SCOPED_TRACE(operation.toStdString());
        const EngineItem *item = catalogue.findOperation(operation);
        ASSERT_NE(item, nullptr);
        // the items a dialog may insert instead, all with the places it fills
        QStringList inserted = {operation};
        QSet<QString> names;
        for (const HtmlDialogField &f : *table.find(operation)) {
            EXPECT_FALSE(f.french.isEmpty() || f.english.isEmpty()) << f.attribute.toStdString();
            // The attribute name is the key by which a row of the dialog is looked up, so a
            // duplicate would leave one of the two rows out of reach.
            EXPECT_FALSE(names.contains(f.attribute)) << "twice: " << f.attribute.toStdString();
            names << f.attribute;
            // The values of an Item field are operations, one of which is inserted in place of the
            // dialog's own. They therefore replace the starting list.
            if (f.kind == HtmlFieldKind::Item)
                inserted = f.values;
        }
        // Whichever item is chosen receives the same fields, so each one is checked against all of
        // them.
        for (const QString &each : inserted) {
            const EngineItem *target = catalogue.findOperation(each);
            ASSERT_NE(target, nullptr) << each.toStdString();
            const QSet<int> places = Places(target->markup);
            for (const HtmlDialogField &f : *table.find(operation)) {
                // A field with place 0 has no mark of its own. Unless it supplies the text or
                // picks the item, it belongs to the attribute list, which needs place 1 in the
                // markup.
                const bool inList = f.place == 0 && f.kind != HtmlFieldKind::Content &&
                                    f.kind != HtmlFieldKind::Comment &&
                                    f.kind != HtmlFieldKind::Item;
                if (inList) {
                    EXPECT_TRUE(places.contains(1)) << each.toStdString() << " lacks \\1";
                }
                // A numbered field needs its own mark in the markup, or there would be nowhere to
                // put its value.
                if (f.place > 0) {
                    EXPECT_TRUE(places.contains(f.place))
                        << each.toStdString() << " lacks \\" << f.place;
                }
                // Typed text goes where a selection would go, so the item has to be one that takes
                // a selection.
                if (f.kind == HtmlFieldKind::Content || f.kind == HtmlFieldKind::Comment) {
                    EXPECT_EQ(target->asks, ItemAsks::Selection) << "the text takes its place";
                }
            }
        }
    }
}

TEST(HtmlItemDialogs, EachRowOfADialogHasAKeyOfItsOwnInBothLanguages)
{
    const HtmlDialogFields &table = HtmlDialogFields::Shared();
    for (const QString &operation : table.operations()) {
        SCOPED_TRACE(operation.toStdString());
        QSet<QChar> french, english;
        for (const HtmlDialogField &f : *table.find(operation)) {
            // Each label is paired with the key set of its language, so the same key may occur
            // once in French and once in English.
            for (const auto &[label, keys] : {std::pair{f.french, &french},
                                              std::pair{f.english, &english}}) {
                // The key is the character after the first ampersand: "&File:" gives f.
                const qsizetype at = label.indexOf(u'&');
                // An ampersand at the very end has no key after it; the check also keeps the index
                // on the next line in range.
                ASSERT_TRUE(at >= 0 && at + 1 < label.size()) << label.toStdString();
                // Lowered, so that F and f count as the same key.
                const QChar key = label[at + 1].toLower();
                EXPECT_FALSE(keys->contains(key)) << "key taken twice: " << label.toStdString();
                keys->insert(key);
            }
        }
    }
}

// Every menu item whose caption ends in "..." reaches one of these.
TEST(HtmlItemDialogs, TheItemsOfTheMenusWithAnEllipsisHaveADialog)
{
    // Only the existence of a dialog is asked here; the fields of the dialogs are checked by the
    // tests around this one.
    const HtmlDialogFields &table = HtmlDialogFields::Shared();
    for (const char *operation :
         {"TagDocType", "TagHtml", "TagNextId", "EditStyleSheet", "TagTitle", "TagBanner",
          "TagDiv", "TagSpan", "TagRange", "TagSpot", "TagNoFrames", "TagAddress", "TagBdo",
          "TagBlockQuote", "TagCenter", "TagHorizontalRule", "TagInlineQuote", "TagLineBreak",
          "TagListing", "TagMultiCol", "TagNoBr", "TagParagraph", "TagPlainText",
          "TagPreformatted", "TagSpacer", "TagTab", "TagHeading1", "TagHeading2", "TagHeading3",
          "TagHeading4", "TagHeading5", "TagHeading6", "TagBold", "TagItalic", "TagUnderline",
          "TagStrike", "TagBig", "TagEmphasis", "TagKeyboard", "TagSmall", "TagStrong",
          "TagSubscript", "TagSuperscript", "TagTypewriter", "TagAbbreviation", "TagAcronym",
          "TagArgument", "TagAuthor", "TagCitation", "TagCode", "TagComment", "TagDefinition",
          "TagDeleted", "TagExample", "TagFootnote", "TagInserted", "TagNote", "TagPerson",
          "TagSample", "TagVariable", "TagFieldSet", "TagButton", "TagLabel", "TagLegend",
          "TagOption", "TagSelect", "TagTextArea", "TagInputText", "TagInputPassword",
          "TagInputCheckBox", "TagInputRadio", "TagInputAudio", "TagInputDate", "TagInputFloat",
          "TagInputHidden", "TagInputInt", "TagInputFile", "TagInputImage", "TagInputRange",
          "TagInputScribble", "TagInputUrl", "TagInputReset", "TagInputSubmit",
          "TagOrderedList", "TagBulletedList", "TagDirectoryList", "TagMenuList", "TagListItem",
          "TagDefinitionList", "TagDefinitionTerm", "TagDefinitionData", "TagTableCaption",
          "TagColGroup", "TagColumn", "TagTableHead", "TagTableBody", "TagTableFoot",
          "TagTableHeader", "TagTableData", "TagTableRow", "TagMap", "TagArea", "TagFig",
          "TagFigCaption", "TagCredit", "TagOverlay", "MathElement", "MathSymbolsSet",
          "MathBold"})
        EXPECT_TRUE(table.asks(QLatin1String(operation))) << operation;
}


// Fills every row of a dialog: typed rows get `typed`, the number rows a number, choices
// their last entry, boxes ticked; the text row is left as it shows when keepText.
void FillEveryRow(frmHtmlAttributes &d, const QList<HtmlDialogField> &fields,
                  const QString &typed, bool keepText)
{
    for (const HtmlDialogField &f : fields) {
        const QByteArray name = f.attribute.toLatin1();
        // Tick boxes are found through check() and the other rows through field(), so they are
        // dealt with before the lookup below.
        if (f.kind == HtmlFieldKind::Check) {
            d.check(name)->setChecked(true);
            continue;
        }
        QComboBox *row = d.field(name);
        // A fatal failure leaves only this helper; the calling test goes on and still presses its
        // button.
        ASSERT_NE(row, nullptr) << name.constData();
        switch (f.kind) {
        case HtmlFieldKind::Choice:
        case HtmlFieldKind::Item:
            // For an Item row this picks the last operation offered, so what is inserted may
            // differ from the operation that opened the dialog.
            row->setCurrentIndex(row->count() - 1);
            break;
        case HtmlFieldKind::Number:
        case HtmlFieldKind::Count:
            row->setCurrentText(QStringLiteral("2"));
            break;
        // A length may be a percentage, which the plain number rows are not given.
        case HtmlFieldKind::Length:
            row->setCurrentText(QStringLiteral("50%"));
            break;
        case HtmlFieldKind::Content:
        case HtmlFieldKind::Comment:
            // Over a selection the text row shows only a shortened form, and writing to it would
            // blur whether the real selection survives.
            if (!keepText)
                row->setCurrentText(typed);
            break;
        default:
            row->setCurrentText(typed);
            break;
        }
    }
}

TEST(HtmlItemDialogs, EveryDialogEscapesWhatIsTypedWrapsTheSelectionAndCancelInsertsNothing)
{
    const HtmlDialogFields &table = HtmlDialogFields::Shared();
    // Beyond the characters of markup it holds two dashes, which would end a comment early.
    const QString hostile = QStringLiteral("a\"b&c<d>--e");
    for (const QString &operation : table.operations()) {
        SCOPED_TRACE(operation.toStdString());
        const QList<HtmlDialogField> &fields = *table.find(operation);
        for (const int pass : {0, 1, 2}) { // Cancel; OK over a selection; OK over nothing
            SCOPED_TRACE(pass);
            QPlainTextEdit box;
            const QString page =
                pass == 2 ? QStringLiteral("[]") : QStringLiteral("[s<i>e</i>\nl]");
            box.setPlainText(page);
            QTextCursor cursor = box.textCursor();
            cursor.setPosition(1);
            // Selects everything between the brackets. For "[]" both ends are 1, which leaves a
            // bare caret; for the longer page of 13 characters the selection runs from 1 to 12.
            cursor.setPosition(int(page.size()) - 1, QTextCursor::KeepAnchor);
            box.setTextCursor(cursor);
            HtmlEngine engine;
            engine.setTargetTextBox(&box);
            QSignalSpy spy(&engine, &HtmlEngine::htmTagInsert);
            bool asked = false;
            // Runs during RunHtmlOperation below, while the locals it captures by reference are
            // still alive.
            test::OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
                asked = true;
                for (const HtmlDialogField &f : fields) {
                    // Checked before the rows are filled. A selection of two lines appears as its
                    // first line followed by " ...".
                    if (pass == 1 && f.kind == HtmlFieldKind::Content) {
                        // two lines: shown by their start, wrapped as they stand
                        EXPECT_EQ(d.field("content")->currentText(), u"s<i>e</i> ...")
                            << d.field("content")->currentText().toStdString();
                        // The row cannot be edited, because the text in the page stays as
                        // selected.
                        EXPECT_FALSE(d.field("content")->isEnabled());
                    }
                }
                if (pass > 0)
                    FillEveryRow(d, fields, hostile, pass == 1);
                (pass == 0 ? d.cmdCancel : d.cmdOk)->click();
            });
            test::RunHtmlOperation(engine, operation);
            // Without this, an operation that never opened its dialog would look just like a
            // cancelled one in pass 0.
            EXPECT_TRUE(asked);
            const QString after = box.toPlainText();
            if (pass == 0) {
                // Cancel leaves the page untouched and emits no signal.
                EXPECT_EQ(after, page);
                EXPECT_TRUE(spy.isEmpty());
                continue;
            }
            ASSERT_EQ(spy.size(), 1);
            // The slice drops "[" and "<!--" in front, 5 characters, and "-->" and "]" at the end,
            // 4 more, hence the 9. The checks on tags and attributes further down do not apply to
            // a comment.
            if (operation == u"TagComment") {
                // a comment holds any text but two dashes, which would end it
                EXPECT_FALSE(after.mid(5, after.size() - 9).contains(QStringLiteral("--")))
                    << after.toStdString();
                continue;
            }
            EXPECT_EQ(Unbalanced(after), QString()) << after.toStdString();
            // These pieces of the typed text survive only if it was not escaped: "<d>" should read
            // &lt;d&gt;, and "&c" should read &amp;c.
            EXPECT_FALSE(after.contains(QStringLiteral("<d>"))) << after.toStdString();
            EXPECT_FALSE(after.contains(QStringLiteral("&c"))) << after.toStdString();
            if (pass == 1) {
                EXPECT_TRUE(after.contains(QStringLiteral("s<i>e</i>\nl")))
                    << "the selection is kept as it is: " << after.toStdString();
            }
            // no typed quote ends an attribute
            static const QRegularExpression attribute(QStringLiteral("=\"([^\"]*)\""));
            // Each capture runs from an opening quote to the next quote. A value left open would
            // run on into the following tag and bring a < with it.
            for (auto it = attribute.globalMatch(after); it.hasNext();) {
                EXPECT_FALSE(it.next().captured(1).contains(u'<')) << after.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tav
