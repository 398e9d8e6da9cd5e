/*
 * Checks the text that goes into IDC query files, templates and front pages, and what
 * BuildIdcFiles writes and reports. The tests begin with the fixture's build record, change the
 * parts a rule depends on and call the builder functions directly, without the dialog. Kind
 * selects the set: 0 the dynamic display, 1 the query form, 2 the insert form. Builders return
 * lines or page text to compare, while BuildIdcFiles is judged by its result, its messages and the
 * files left on disk. The language is global, so the tests that change it set it back to 2.
 */
#include "tests/database/IdcFixture.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"

#include <QFile>

#include <functional>

namespace tav::test {
namespace {

using IdcFilesRulesTest = IdcFixture;

// Makes one string of a list of lines, so a comparison covers their order and number as well as
// their text.
QString Joined(const QStringList &lines)
{
    return lines.join(u'\n');
}

TEST_F(IdcFilesRulesTest, QueryFileHeaderNamesUserAndPasswordOnlyTogether)
{
    struct Case
    {
        const char *user, *password;
        bool lines;
    };
    // The two half-filled cases must give the same header as no login at all.
    for (const Case c : {Case{"web", "", false}, Case{"", "pw", false}, Case{"web", "pw", true}}) {
        build.UserName = QString::fromLatin1(c.user);
        build.Password = QString::fromLatin1(c.password);
        // The front page's name does not enter the header. The Template line takes the file name
        // of the template without its folder.
        build.Files.myIISHtmFile = HomePath(QStringLiteral("web/orders.html"));
        build.Files.myIISHtxFile = HomePath(QStringLiteral("scripts/orders.htx"));
        const QString expected =
            c.lines ? QStringLiteral("Datasource: Shop\nUsername: web\nPassword: pw\n"
                                     "Template: orders.htx")
                    : QStringLiteral("Datasource: Shop\nTemplate: orders.htx");
        EXPECT_EQ(Joined(IdcQueryFileHeader(build)), expected) << c.user << c.password;
    }
}

TEST_F(IdcFilesRulesTest, NamesWithQuotesAreDoubledInTheQueryFiles)
{
    build.TableName = QStringLiteral("we\"ird");
    // Cut down to one field, so the expected lines hold no separators.
    build.Fields = {build.Fields[0]};
    build.Fields[0].Name = QStringLiteral("a\"b");
    build.SearchFields = build.Fields;
    build.Kind = 0;
    EXPECT_TRUE(IdcDynamicDisplayQuery(build).contains(u"+SELECT \"a\"\"b\""));
    EXPECT_TRUE(IdcDynamicDisplayQuery(build).contains(u"+FROM \"we\"\"ird\""));
    build.Kind = 1;
    // Doubling is for names quoted as SQL identifiers. The parameter reference keeps the name as
    // it is, so a"b appears as "a""b" before LIKE and as %a"b% after it.
    EXPECT_TRUE(IdcSearchQuery(build).contains(u"+WHERE \"a\"\"b\" LIKE '%a\"b%'"));
    build.Kind = 2;
    const QStringList insert = IdcInsertQuery(build);
    // The required list uses the quoted form with doubled quotes, while the default line and the
    // VALUES reference further down use the bare name.
    EXPECT_TRUE(insert.contains(u"RequiredParameters: \"a\"\"b\""));
    EXPECT_TRUE(insert.contains(u"+INSERT INTO \"we\"\"ird\" (\"a\"\"b\")"));
    // one field: no separator anywhere
    EXPECT_TRUE(insert.contains(u"DefaultParameters: a\"b=% %"));
    EXPECT_TRUE(insert.contains(u"+VALUES ('%a\"b%');"));
}

// One value per line: a name holding a line break or another control character would split
// its line or add one of its own ("Password: ..."), and a field name holding "%" would end its
// parameter reference. Such a name is refused by name, in the interface's language, and no
// file of the set is written.
TEST_F(IdcFilesRulesTest, ANameTheFilesCannotHoldIsRefusedByNameBeforeAnyFileIsWritten)
{
    // The untouched record is put back before each run, so one case's bad name cannot stay on for
    // the next.
    const IdcBuild clean = build;
    const struct
    {
        const char *what;
        std::function<void(IdcBuild &)> set;
        const char16_t *shown; // how the message shows the name
    } cases[] = {
        {"a field named with a line feed",
         [](IdcBuild &b) { b.Fields[0].Name = QStringLiteral("line\nfeed"); }, u"line\\nfeed"},
        {"a field that adds a line",
         [](IdcBuild &b) { b.Fields[0].Name = QStringLiteral("x\r\nPassword: y"); },
         u"x\\r\\nPassword: y"},
        {"a field with a percent sign",
         [](IdcBuild &b) { b.Fields[0].Name = QStringLiteral("a%b"); }, u"a%b"},
        {"a search field with a form feed",
         [](IdcBuild &b) {
             // Runs after the loop has set its kind and overrides it, because search fields belong
             // to the query form. This case is therefore tried three times as kind 1.
             b.Kind = 1;
             b.SearchFields = {b.Fields[0]};
             b.SearchFields[0].Name = QStringLiteral("s\fx");
         },
         u"s\\u000cx"},
        {"a table with a vertical tab", [](IdcBuild &b) { b.TableName = QStringLiteral("t\vx"); },
         u"t\\u000bx"},
        {"a user with a line break",
         [](IdcBuild &b) {
             // The header names a user only together with a password, so both are set to bring the
             // bad name into play.
             b.UserName = QStringLiteral("web\nSQLStatement:");
             b.Password = QStringLiteral("pw");
         },
         u"web\\nSQLStatement:"},
        {"a password with a line break",
         [](IdcBuild &b) {
             // The user is set for the same reason as above. The message shows five asterisks for
             // a password of three characters, so it gives away neither the text nor its length.
             b.UserName = QStringLiteral("web");
             b.Password = QStringLiteral("p\nw");
         },
         u"*****"},
    };
    // The expected message is looked up by the same key after the switch, so it follows the
    // language in force.
    for (const int language : {1, 2}) {
        Texts().setLanguage(language);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            for (const int kind : {0, 1, 2}) {
                build = clean;
                build.Kind = kind;
                c.set(build);
                // Files left by an earlier test or round would spoil the checks that none exist,
                // and old messages would spoil the count of one.
                QFile::remove(build.Files.myIISHtxFile);
                QFile::remove(build.Files.myIISIdcFile);
                utility->messages.clear();
                // For kind 2 a null document leads to a message of its own, as a later test shows.
                // Getting just the refusal here means the name is judged before a document is
                // needed.
                EXPECT_FALSE(BuildIdcFiles(build, nullptr));
                ASSERT_EQ(utility->messages.size(), 1);
                EXPECT_EQ(utility->messages[0].text,
                          Texts().Text(u"IdcNameRefusedText", {QString::fromUtf16(c.shown)}));
                EXPECT_FALSE(QFile::exists(build.Files.myIISHtxFile));
                EXPECT_FALSE(QFile::exists(build.Files.myIISIdcFile));
            }
        }
    }
    Texts().setLanguage(2);

    // a plain name is written, blanks and quotes included
    build = clean;
    build.Fields[0].Name = QStringLiteral("first \"name\"");
    EXPECT_FALSE(IdcNameTheFilesCannotHold(build));
}

TEST_F(IdcFilesRulesTest, DefaultValuesKeepTheirQuotesInsideTheValueAttribute)
{
    build.Kind = 2;
    build.Fields = {build.Fields[0]};
    build.Fields[0].DefaultValue = QStringLiteral("Mr \"X\"");
    // A bare quote would end the attribute early, so Mr "X" is written as Mr &quot;X&quot;.
    EXPECT_TRUE(IdcInsertFrontPageBody(build).contains(
        u"      name : <input name=\"name\" type=\"text\" size=40 value=\"Mr &quot;X&quot;\">"));
    // a memo's default becomes the text area's content
    build.Fields[0].Type = db::dbMemo;
    build.Fields[0].DefaultValue = QStringLiteral("a < b & c");
    EXPECT_TRUE(IdcInsertFrontPageBody(build).contains(
        u"      name : <textarea name=\"name\" cols=70 rows=30>a &lt; b &amp; c</textarea>"));
}

TEST_F(IdcFilesRulesTest, EntryFormControlsFollowTheTypeClass)
{
    struct Case
    {
        int type;
        const char *control, *value, *defaultParameter;
    };
    // In VALUES, numbers, dates and yes/no fields stand bare, while text and the unknown type are
    // put in single quotes. The default is a blank between percent signs for text and NULL for the
    // others. The date control leaves its value empty although the field's default is 7.
    const Case cases[] = {
        {db::dbLong, R"(<input name="F" type="int" size=4 value="7">)", "%F%", "F=%NULL%"},
        {db::dbCurrency, R"(<input name="F" type="float" size=4 value="7">)", "%F%", "F=%NULL%"},
        {db::dbDate, R"(<input name="F" type="date" size=4 value="">)", "%F%", "F=%NULL%"},
        {db::dbBoolean, R"(<input name="F" type="radio" size=4 value="7">)", "%F%", "F=%NULL%"},
        {db::dbText, R"(<input name="F" type="text" size=4 value="7">)", "'%F%'", "F=% %"},
        // a type of no known class: no type, no size, and a blank before the equals sign
        {9, R"(<input name="F" value ="7">)", "'%F%'", "F=%NULL%"},
    };
    build.Kind = 2;
    for (const Case &c : cases) {
        IdcField f;
        f.Name = QStringLiteral("F");
        f.Type = c.type;
        f.Size = QStringLiteral("4");
        f.DefaultValue = QStringLiteral("7");
        // A single field keeps its reference alone inside the brackets, so whole lines can be
        // compared.
        build.Fields = {f};
        EXPECT_TRUE(IdcInsertFrontPageBody(build).contains(QStringLiteral("      F : ") +
                                                           QString::fromUtf8(c.control)))
            << c.type;
        const QStringList query = IdcInsertQuery(build);
        EXPECT_TRUE(query.contains(QStringLiteral("+VALUES (") + QLatin1String(c.value) +
                                   QStringLiteral(");")))
            << c.type;
        EXPECT_TRUE(query.contains(QStringLiteral("DefaultParameters: ") +
                                   QLatin1String(c.defaultParameter)))
            << c.type;
        // no required field: the default line is followed by the statement
        EXPECT_EQ(query.indexOf(u"SQLStatement:"), 3) << c.type;
    }
}

TEST_F(IdcFilesRulesTest, LookupListFallsBackToTheInputLine)
{
    build.Kind = 1;
    // A copy of the clients field that has a lookup relation; the cases replace its source and
    // leave its name, type and size alone.
    IdcField city = build.Fields[4];
    struct Case
    {
        const char *table, *field;
        const char *expected;
    };
    // Option text has & and < escaped but not >, so the label R&D <1> becomes R&amp;D &lt;1>. The
    // options come in record order and have no closing tags.
    const Case cases[] = {
        // an empty source table: the input of the field's type
        {"empty_cities", "code",
         R"(      city : <input name="city" type="text" size=10 value="">)"},
        // a table gone since the list was filled: the same
        {"gone", "code", R"(      city : <input name="city" type="text" size=10 value="">)"},
        // a source field the table lacks: a list without options; the name matches blind to case
        {"cities", "nothing", "      city : <select name=\"city\">\n      </select>"},
        // values stay text in the page; duplicates and empty values are kept
        {"labels", "code",
         "      city : <select name=\"city\">\n        <option>R&amp;D &lt;1>\n        <option>\n"
         "        <option>R&amp;D &lt;1>\n      </select>"},
        {"cities", "CODE",
         "      city : <select name=\"city\">\n        <option>LYN\n        <option>PAR\n"
         "      </select>"},
    };
    for (const Case &c : cases) {
        city.SourceTable = QString::fromLatin1(c.table);
        city.SourceField = QString::fromLatin1(c.field);
        build.SearchFields = {city};
        EXPECT_TRUE(IdcSearchFrontPageBody(build).contains(QString::fromUtf8(c.expected)))
            << c.table << " " << c.field;
    }
}

TEST_F(IdcFilesRulesTest, HeadsTakeTheProjectStylesOnlyWhileAProjectIsOpen)
{
    CurrentProject &p = App().project;
    p.gProjectExternalStyle = HomePath(QStringLiteral("site.css"));
    p.gProjectInternalStyle = QStringLiteral("<style>\nh1 { color: red }\n</style>");
    // Both styles are set at this point, so their absence comes from the closed project alone.
    EXPECT_FALSE(Joined(IdcTemplateHead(build)).contains(u"<link"));
    EXPECT_FALSE(Joined(IdcTemplateHead(build)).contains(u"<style>"));

    p.gProjectOpen = true;
    p.gProjectExternalStyle.clear();
    const QStringList head = IdcTemplateHead(build);
    // The internal style is one entry of the list even though it contains line breaks. It has to
    // stand directly before the closing head tag.
    EXPECT_EQ(head.indexOf(p.gProjectInternalStyle) + 1, head.indexOf(u"</head>"));

    p.gProjectExternalStyle = HomePath(QStringLiteral("site.css"));
    EXPECT_TRUE(IdcTemplateHead(build).contains(
        u"<link href=\"../site.css\" type=\"text/css\" rel=\"StyleSheet\">"));
    // the form's action is the query file relative to the front page
    EXPECT_EQ(IdcFormAction(build), u"\"../scripts/clients.idc\"");
    p.gProjectOpen = false;
    // With no project open the action shrinks to the bare file name. The quotes are part of the
    // returned text in both cases.
    EXPECT_EQ(IdcFormAction(build), u"\"clients.idc\"");
}

TEST_F(IdcFilesRulesTest, WithoutTheAuthorThePagesEndWithTheFooter)
{
    App().settings.gUserDefault = false;
    // The rule passed in does not appear in the result when the author is left out. The three
    // endings differ in their blank lines: the template has one between body and html, the insert
    // page one before the closing body tag, and the query page none.
    EXPECT_EQ(Joined(IdcTemplateFoot(QStringLiteral("<hr>"))),
              QStringLiteral("\n") + Texts().Text(u"DbFooterRemark") +
                  QStringLiteral("\n</body>\n\n</html>"));
    build.Kind = 2;
    EXPECT_TRUE(IdcInsertFrontPageBody(build).endsWith(Texts().Text(u"DbFooterRemark") +
                                                       QStringLiteral("\n\n</body>\n</html>")));
    build.Kind = 1;
    EXPECT_TRUE(IdcSearchFrontPageBody(build).endsWith(Texts().Text(u"DbFooterRemark") +
                                                       QStringLiteral("\n</body>\n</html>")));
}

TEST_F(IdcFilesRulesTest, TheQueryFormSpeaksFrench)
{
    // Language 1 is French. The page takes its words while it is built, so the language can be set
    // back before the checks.
    Texts().setLanguage(1);
    build.Kind = 1;
    const QString page = IdcSearchFrontPageBody(build);
    Texts().setLanguage(2);
    EXPECT_TRUE(page.startsWith(u"<h3 align=center>Saisissez votre requete:</h3><br>\n\n"));
    EXPECT_TRUE(page.contains(u"<input type=\"submit\" value=\"Rechercher\">"));
    EXPECT_TRUE(page.contains(u"<input type=\"reset\" value=\"Annuler\">"));
}

TEST_F(IdcFilesRulesTest, AFileThatCannotBeWrittenIsReportedAndTheSetIsNotDone)
{
    build.Kind = 0;
    // Both paths lead into a folder that this test does not create, so neither file can be opened
    // for writing.
    build.Files.myIISHtxFile = HomePath(QStringLiteral("missing/clients.htx"));
    build.Files.myIISIdcFile = HomePath(QStringLiteral("missing/clients.idc"));
    EXPECT_FALSE(BuildIdcFiles(build, nullptr));
    // The first failure does not end the work: the template and the query file are reported
    // separately, and a third message sums up that nothing was written.
    ASSERT_EQ(utility->messages.size(), 3);
    EXPECT_EQ(utility->messages[0].icon(), vbCritical);
    EXPECT_TRUE(utility->messages[0].text.startsWith(build.Files.myIISHtxFile));
    EXPECT_EQ(utility->messages[1].icon(), vbCritical);
    EXPECT_TRUE(utility->messages[1].text.startsWith(build.Files.myIISIdcFile));
    // no completion message as if all went well
    EXPECT_EQ(utility->messages[2].icon(), vbExclamation);
    EXPECT_EQ(utility->messages[2].text, Texts().Text(u"IdcNothingWrittenText"));

    // a query file the connector's code page cannot hold is refused, the template written
    utility->messages.clear();
    build.Files = ClientsBuild().Files;
    // The template can carry these characters as numeric references, U+540D as 21517 and U+524D as
    // 21069. The query file is written in a code page that lacks them, so it alone is refused.
    build.Fields[0].Name = QStringLiteral("名前");
    EXPECT_FALSE(BuildIdcFiles(build, nullptr));
    EXPECT_TRUE(
        FileBytes(build.Files.myIISHtxFile).contains("<th align=left>&#21517;&#21069;</th>"));
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_TRUE(utility->messages[0].text.startsWith(build.Files.myIISIdcFile));
    EXPECT_EQ(utility->messages[1].icon(), vbExclamation);
    // The closing message names the template, the one file of the set that was written.
    EXPECT_TRUE(utility->messages[1].text.contains(u"clients.htx"));
}

TEST_F(IdcFilesRulesTest, NoDocumentForTheFrontPageLeavesTheSetIncomplete)
{
    build.Kind = 2;
    EXPECT_FALSE(BuildIdcFiles(build, nullptr));
    // The text compared with stands for an absent file, so a difference means that the query file
    // was written although the front page had no document.
    EXPECT_NE(FileBytes(build.Files.myIISIdcFile), QByteArray("(missing)"));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    EXPECT_TRUE(utility->messages[0].text.contains(u"clients.htx, clients.idc"));

    utility->messages.clear();
    // A kind outside 0 to 2 writes nothing and shows no message; the false result is the one sign
    // of it.
    build.Kind = 7;
    // The first half of the test left this file behind, and the last check would find it.
    QFile::remove(build.Files.myIISIdcFile);
    EXPECT_FALSE(BuildIdcFiles(build, nullptr));
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_FALSE(QFile::exists(build.Files.myIISIdcFile));
}

} // namespace
} // namespace tav::test
