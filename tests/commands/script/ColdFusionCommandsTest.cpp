/*
 * Runs the ColdFusion commands through their dialogs and checks what they leave in the page, in
 * the event spy and in the engine's start folder. A small tag scanner, TagFaults, judges the
 * inserted text; it has a test of its own because the hostile input test relies on its verdict.
 * The catalogue supplies the rows and the question table says what each one asks, so many tests
 * loop over all the rows instead of naming them. Paths and escaped values are compared with exact
 * text in tables of cases.
 */
#include "commands/script/ScriptCommands.h"
#include "mainwindow/EngineIndexMaps.h"
#include "platform/TextTables.h"
#include "tests/commands/script/CatalogueRows.h"
#include "tests/commands/script/ServerScriptFixture.h"

#include <QRegularExpression>
#include <QSet>

namespace tav::test {
namespace {

// Adds lookups by code to the shared fixture, so that the tables of cases below can name a row by
// its number alone.
class ColdFusionCommands : public ServerFamilyFixture<ColdFusionFamily>
{
protected:
    // Builds the operation name from the code, 1256 giving ColdFusionItem1256, and searches the
    // catalogue for it.
    static const EngineItem &ItemOfCode(int code)
    {
        const EngineItem *item =
            Catalogue().findOperation(QStringLiteral("ColdFusionItem%1").arg(code));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed lookup therefore goes on with an empty item, which is static
        // so that the returned reference stays valid.
        EXPECT_NE(item, nullptr) << code;
        static const EngineItem none;
        return item ? *item : none;
    }
    // The place of the item's first file question; 0 when it asks for none.
    static int FilePlace(const EngineItem &item)
    {
        // Places count from 1, which leaves 0 free to mean that no file is asked for. Callers test
        // for 0 before using the result as a row to answer, or pass codes known to ask.
        for (const ItemQuestion &q : Questions().of(item.operation))
            if (q.kind == QuestionKind::File || q.kind == QuestionKind::Path ||
                q.kind == QuestionKind::ServerFile || q.kind == QuestionKind::Applet)
                return q.place;
        return 0;
    }
};

TEST_F(ColdFusionCommands, EveryItemIsTheCommandOfItsCodeAndRecordsIt)
{
    const QList<EngineItem> &items = Catalogue().items();
    // The two code ranges below hold 44 and 7 codes, 51 together. With this count and the ban on
    // duplicates in the row walk, each code of both ranges must be present.
    ASSERT_EQ(items.size(), 51);
    QSet<QString> groups;
    ForEachTableRow(QStringLiteral(":/commands/groups-ssicf.tsv"),
                    [&](QStringView, const QList<QStringView> &fields) {
                        groups.insert(fields.value(0).toString());
                    });
    // Shows that the group table was really read and holds the family's parent group, so a failed
    // lookup further down points at the row and not at an empty set.
    ASSERT_TRUE(groups.contains(QStringLiteral("cfml")));
    ExpectEveryRowNamedOwnAndMappedBack(items, EngineEvent::ColdFusionTag);
    for (const EngineItem &item : items) {
        SCOPED_TRACE(item.operation.toStdString());
        EXPECT_TRUE((item.code >= 1232 && item.code <= 1275) ||
                    (item.code >= 1315 && item.code <= 1321));
        ExpectOwnCommandRow(item, "ColdFusion", "cfml");
        EXPECT_TRUE(groups.contains(item.group)) << item.group.toStdString();

        // Page and spy are both emptied for each row, as the check below expects a single
        // insertion under this row's code.
        Clear();
        cfmlSpy->clear();
        RunItem(item, TypeEverywhere(QStringLiteral("x")));
        ExpectInsertedOnceUnderItsCode(item, *cfmlSpy, EngineEvent::ColdFusionTag);

        const QList<ItemQuestion> asked = Questions().of(item.operation);
        for (int place = 0; place < ValueMarkCount; ++place) {
            // Marks in the markup count from 0 and questions from 1, so the character
            // FirstValueMark + 0 belongs to the question with place 1. The comparison works both
            // ways: a mark without a question and a question without a mark both fail.
            const bool inMarkup = item.markup.contains(QChar(char16_t(FirstValueMark + place)));
            const bool isAsked =
                std::any_of(asked.begin(), asked.end(),
                            [&](const ItemQuestion &q) { return q.place == place + 1; });
            EXPECT_EQ(inMarkup, isAsked) << "place " << place + 1;
        }
    }
    // The loop above starts from the rows; this one starts from the questions and catches those
    // kept for an operation the catalogue does not have.
    for (auto it = Questions().all().constBegin(); it != Questions().all().constEnd(); ++it)
        EXPECT_NE(Catalogue().findOperation(it.key()), nullptr) << it.key().toStdString();
}

// The tags that always close, and those that never do.
const QSet<QString> &ClosingTags()
{
    // TagFaults reports a tag found in neither this set nor EmptyTags as unknown, so a new tag in
    // the catalogue has to be entered in one of them. This set is looked up first.
    static const QSet<QString> tags = {
        QStringLiteral("CFQUERY"),       QStringLiteral("CFOUTPUT"), QStringLiteral("CFIF"),
        QStringLiteral("CFLOOP"),        QStringLiteral("CFSWITCH"), QStringLiteral("CFCASE"),
        QStringLiteral("CFDEFAULTCASE"), QStringLiteral("CFTRY"),    QStringLiteral("CFCATCH"),
        QStringLiteral("CFTRANSACTION"), QStringLiteral("CFLOCK"),   QStringLiteral("CFMAIL"),
        QStringLiteral("CFFORM"),        QStringLiteral("CFSELECT"), QStringLiteral("CFTABLE"),
        QStringLiteral("CFHTTP"),
    };
    return tags;
}
// These tags are not put on the stack of open tags, so a closing tag for one of them, as after
// CFSET, counts as closing nothing open.
const QSet<QString> &EmptyTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("CFSET"),       QStringLiteral("CFPARAM"),
        QStringLiteral("CFELSE"),      QStringLiteral("CFELSEIF"),
        QStringLiteral("CFBREAK"),     QStringLiteral("CFABORT"),
        QStringLiteral("CFINCLUDE"),   QStringLiteral("CFLOCATION"),
        QStringLiteral("CFCOOKIE"),    QStringLiteral("CFHEADER"),
        QStringLiteral("CFCONTENT"),   QStringLiteral("CFINPUT"),
        QStringLiteral("CFCOL"),       QStringLiteral("CFFILE"),
        QStringLiteral("CFDIRECTORY"), QStringLiteral("CFQUERYPARAM"),
        QStringLiteral("CFTHROW"),     QStringLiteral("CFAPPLICATION"),
        QStringLiteral("CFINSERT"),    QStringLiteral("CFUPDATE"),
        QStringLiteral("CFAPPLET"),    QStringLiteral("CFMODULE"),
    };
    return tags;
}

// What is wrong with the CFML of a text: a tag not ended (its strings read as CFML reads
// them: a doubled quote stays inside), a closing tag missing or out of order, a tag that is
// not known. *outside receives the text outside the tags.
QString TagFaults(const QString &text, QString *outside)
{
    QString faults;
    // Names of the tags still open, innermost last; a closing tag must match the last one.
    QStringList open;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool closing = QStringView(text).mid(i).startsWith(u"</CF", Qt::CaseInsensitive);
        if (!closing && !QStringView(text).mid(i).startsWith(u"<CF", Qt::CaseInsensitive)) {
            *outside += text[i++];
            continue;
        }
        // Steps over the opening bracket, and over the slash as well for a closing tag, so that
        // the name starts with CF in both cases and the two can be compared.
        qsizetype j = i + (closing ? 2 : 1);
        QString name;
        while (j < text.size() && text[j].isLetter())
            name += text[j++].toUpper();
        QChar quote;
        // A closing bracket ends the tag just when no string is open. A doubled quote needs no
        // case of its own: the first one closes the string and the second opens it again at once,
        // so no bracket is seen in between.
        while (j < text.size() && (!quote.isNull() || text[j] != u'>')) {
            if (quote.isNull() && (text[j] == u'"' || text[j] == u'\''))
                quote = text[j];
            else if (text[j] == quote)
                quote = QChar();
            ++j;
        }
        // Reached when the text runs out inside a tag, often because of an unclosed string that
        // swallowed the closing bracket. Nothing after it can be read as tags, so the scan stops.
        if (j == text.size()) {
            faults += name + QStringLiteral(" is not ended; ");
            break;
        }
        i = j + 1;
        if (closing) {
            // A mismatch leaves the stack as it is. For CFOUTPUT, CFLOOP, closing CFOUTPUT,
            // closing CFLOOP, the third tag is reported, the fourth removes CFLOOP, and CFOUTPUT
            // is reported again at the end as not closed.
            if (open.isEmpty() || open.last() != name)
                faults += u'/' + name + QStringLiteral(" closes nothing open; ");
            else
                open.removeLast();
        } else if (ClosingTags().contains(name)) {
            open.append(name);
        } else if (!EmptyTags().contains(name)) {
            faults += QStringLiteral("unknown tag ") + name + u';';
        }
    }
    for (const QString &name : open)
        faults += name + QStringLiteral(" is not closed; ");
    return faults;
}

TEST(ColdFusionTagCheck, FindsTagsLeftOpenOrEndedEarly)
{
    QString outside;
    EXPECT_EQ(TagFaults(QStringLiteral("<CFIF a GT 1>\n<CFELSE>\n</CFIF>"), &outside), QString());
    // The bracket after x and the doubled quote both belong to the string, so the tag ends at the
    // last character and no fault is found.
    EXPECT_EQ(TagFaults(QStringLiteral("<CFSET a = \"x>\"\"y\">"), &outside), QString());
    // One sample for each kind of fault: never closed, crossed, string left open, closing without
    // opening, closing an empty tag, and unknown name.
    for (const char *bad : {"<CFIF a GT 1>", "<CFOUTPUT><CFLOOP></CFOUTPUT></CFLOOP>",
                            "<CFSET a = \"x>", "</CFIF>", "<CFSET a = 1></CFSET>", "<CFWHATEVER>"})
        EXPECT_NE(TagFaults(QString::fromUtf8(bad), &outside), QString()) << bad;
}

TEST_F(ColdFusionCommands, EveryTagClosesAndNothingTypedEndsOne)
{
    // a quote, a tag's end, an apostrophe, a comment's end and a line break
    const QString typed = QStringLiteral("x\" ><b>' -->\n<");
    for (const EngineItem &item : Catalogue().items()) {
        SCOPED_TRACE(item.operation.toStdString());
        Clear();
        RunItem(item, TypeEverywhere(typed));
        // Declared inside the loop because TagFaults appends to it and does not clear it.
        QString outside;
        EXPECT_EQ(TagFaults(Text(), &outside), QString()) << Text().toStdString();
        // If the typed quote ended its string, the bracket after it would end the tag and the
        // typed b tag would land in the outside text. This finds that even where the tags still
        // balance.
        EXPECT_FALSE(outside.contains(u"<b>")) << Text().toStdString();
        // Functions are inserted as expressions between number signs and not as tags, so their
        // ends are checked instead of a tag name.
        if (item.group == u"cfml.functions")
            EXPECT_TRUE(Text().startsWith(u'#') && Text().endsWith(u'#')) << Text().toStdString();
        else
            EXPECT_TRUE(Text().startsWith(u"<CF")) << Text().toStdString();
    }
}

TEST_F(ColdFusionCommands, FolderStepsSetTheStartFolderWhichStaysUntilTheNext)
{
    App().settings.gHtmlFiles = HomePath(QStringLiteral("Html/"));
    App().settings.gAppletFiles = HomePath(QStringLiteral("Applets/"));
    App().settings.gSsiFiles = HomePath(QStringLiteral("Ssi Documents/"));
    const QString elsewhere = HomePath(QStringLiteral("Elsewhere/"));
    editor.cfml.setDefaultFolder(elsewhere);
    // The SSI engine gets a folder of its own, which must still be there after each ColdFusion
    // step: the two engines do not share it.
    editor.ssi.setDefaultFolder(App().settings.gSsiFiles);
    const QString html = App().settings.gHtmlFiles, applets = App().settings.gAppletFiles;
    struct Step
    {
        int code;
        QString folder; // where its file chooser starts, and what the engine holds after
    };
    // The order matters, since each step starts from the folder the one before left. 1317 comes
    // first, while the engine still holds the folder set by hand. Applet and HTML steps then
    // alternate, so that 1315, 1232, 1316 and 1256 each have to change the folder.
    const Step steps[] = {
        {1317, elsewhere}, // no folder step: what the engine held
        {1315, applets},   {1318, applets}, {1321, applets}, {1232, html},
        {1319, html},      {1315, applets}, {1316, html},    {1320, html},
        {1315, applets},   {1256, html},    {1275, html},    {1264, html},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.code);
        const EngineItem &item = ItemOfCode(step.code);
        // Emptied so that request 0 is this step's own file chooser and the count of one is exact.
        dialogs->requests.clear();
        Clear();
        const int place = FilePlace(item);
        RunItem(item, place ? PickFile(place, HomePath(QStringLiteral("Html/a.cfm")))
                            : TypeEverywhere(QStringLiteral("x")));
        EXPECT_EQ(editor.cfml.DefaultFolder(), step.folder);
        if (place) {
            ASSERT_EQ(dialogs->requests.size(), 1);
            EXPECT_EQ(dialogs->requests[0].dialog.InitDir, step.folder);
        }
        EXPECT_EQ(editor.ssi.DefaultFolder(), App().settings.gSsiFiles);
    }
    // a command reads the setting as it stands when it runs
    App().settings.gHtmlFiles = HomePath(QStringLiteral("Other Html/"));
    // 1233 must pick up the new path. An engine that had kept the value from the earlier steps
    // would still report the old HTML folder.
    Answer(TypeEverywhere(QStringLiteral("x")));
    ASSERT_TRUE(Run(ColdFusionProcedures(), QStringLiteral("InsertColdFusionItem1233")));
    EXPECT_EQ(editor.cfml.DefaultFolder(), App().settings.gHtmlFiles);
}

TEST_F(ColdFusionCommands, FilesGoInRelativeToThePage)
{
    editor.cfml.setDocumentPath(HomePath(QStringLiteral("site/shop/cart.cfm")));
    struct Case
    {
        int code;
        QString picked;
        QString inserted;
    };
    // The escaping depends on where the path goes. A template path keeps its spaces, while a URL
    // gets %20. Inside ExpandPath the path sits in an apostrophe string within an expression, so
    // it's #1.txt is written with both the apostrophe and the number sign doubled. The applet
    // loses its folder and its .class ending.
    const Case cases[] = {
        {1256, HomePath(QStringLiteral("site/inc/menu bar.cfm")),
         QStringLiteral("<CFINCLUDE TEMPLATE=\"../inc/menu bar.cfm\">")},
        {1257, HomePath(QStringLiteral("site/shop/thank you.cfm")),
         QStringLiteral("<CFLOCATION URL=\"thank%20you.cfm\" ADDTOKEN=\"No\">")},
        {1316, HomePath(QStringLiteral("site/tags/banner.cfm")),
         QStringLiteral("<CFMODULE TEMPLATE=\"../tags/banner.cfm\">")},
        {1317, HomePath(QStringLiteral("site/shop/data/it's #1.txt")),
         QStringLiteral("<CFFILE ACTION=\"Read\" FILE=\"#ExpandPath('data/it''s ##1.txt')#\" "
                        "VARIABLE=\"FileContent\">")},
        {1315, HomePath(QStringLiteral("Applets/Ticker.class")),
         QStringLiteral("<CFAPPLET APPLETSOURCE=\"Ticker\" NAME=\"\">")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Clear();
        const EngineItem &item = ItemOfCode(c.code);
        RunItem(item, PickFile(FilePlace(item), c.picked));
        EXPECT_EQ(Text(), c.inserted);
    }
}

TEST_F(ColdFusionCommands, ATagOfSeveralLinesKeepsItsLayout)
{
    // the tabs of the markup are part of it, not places of values
    page->Texte->LoadText(QStringLiteral("  <BODY>\n  "));
    // Position 11 is the end of the text: 2 spaces, 6 characters of BODY tag, a line break and 2
    // more spaces. The inserted lines must repeat those two spaces before their own tabs.
    page->Texte->setSelStart(11);
    // Three rows are answered and the columns are left blank, which is why the caret ends up after
    // SELECT and its space, 7 characters from the start of the word.
    Answer([](frmHtmlAttributes &dialog) {
        Row(dialog, 1)->setCurrentText(QStringLiteral("qNews"));
        Row(dialog, 2)->setCurrentText(QStringLiteral("News DB"));
        Row(dialog, 3)->setCurrentText(QStringLiteral("Articles"));
        dialog.cmdOk->click();
    });
    ASSERT_TRUE(Run(ColdFusionProcedures(), QStringLiteral("InsertColdFusionItem1237")));
    EXPECT_EQ(Text(), u"  <BODY>\n  <CFQUERY NAME=\"qNews\" DATASOURCE=\"News DB\">\n  \tSELECT "
                      u"\n  \tFROM Articles\n  </CFQUERY>");
    // the caret waits for the columns
    EXPECT_EQ(page->Texte->SelStart(), int(Text().indexOf(u"SELECT ") + 7));
}

TEST(ColdFusionValues, TypedValuesCannotBreakOutOfTheirPlace)
{
    struct Case
    {
        QuestionKind kind;
        QString typed;
        QString written;
    };
    // Each kind has its own rule. Text doubles quotes but leaves number signs, so variables still
    // work; a file name doubles the number sign; a name loses characters that cannot stand in it.
    // A condition turns signs into words, with >= becoming GTE as a whole, but leaves the contents
    // of strings alone and closes a string left open.
    const Case cases[] = {
        {QuestionKind::Text, QStringLiteral("Say \"hi\""), QStringLiteral("Say \"\"hi\"\"")},
        {QuestionKind::Text, QStringLiteral("#Form.Email#"), QStringLiteral("#Form.Email#")},
        {QuestionKind::Expression, QStringLiteral("a EQ \"b\"\nOR c"),
         QStringLiteral("a EQ \"\"b\"\" OR c")},
        {QuestionKind::File, QStringLiteral("news #2.cfm"), QStringLiteral("news ##2.cfm")},
        {QuestionKind::ServerFile, QStringLiteral("it's.txt"), QStringLiteral("it''s.txt")},
        {QuestionKind::Name, QStringLiteral("Form.user name!<"), QStringLiteral("Form.username")},
        {QuestionKind::Condition, QStringLiteral("a>b"), QStringLiteral("a GT b")},
        {QuestionKind::Condition, QStringLiteral("x >= 1 and y<=2 or z <> 3 or w != 4"),
         QStringLiteral("x GTE 1 and y LTE 2 or z NEQ 3 or w NEQ 4")},
        {QuestionKind::Condition, QStringLiteral("a == \"<b>\""), QStringLiteral("a EQ \"<b>\"")},
        {QuestionKind::Condition, QStringLiteral("Len(x) < 3 AND y EQ 'it''s >'"),
         QStringLiteral("Len(x) LT 3 AND y EQ 'it''s >'")},
        {QuestionKind::Condition, QStringLiteral("a EQ \"open >"),
         QStringLiteral("a EQ \"open >\"")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColdFusionEngine::TagValue(c.kind, c.typed), c.written) << c.typed.toStdString();
}

TEST_F(ColdFusionCommands, CancelInsertsNothing)
{
    int asking = 0;
    for (const EngineItem &item : Catalogue().items()) {
        if (!Asks(item))
            continue;
        SCOPED_TRACE(item.operation.toStdString());
        ++asking;
        page->Texte->LoadText(QStringLiteral("<p>kept</p>"));
        cfmlSpy->clear();
        RunItem(item, Cancel());
        EXPECT_EQ(Text(), u"<p>kept</p>");
        EXPECT_TRUE(cfmlSpy->isEmpty());
    }
    // Items that ask nothing are skipped, so this lower bound keeps the test from passing because
    // nearly all were skipped.
    EXPECT_GE(asking, 30);
}

} // namespace
} // namespace tav::test
