/*
 * Runs BuildIdcFiles over the fixture's clients build and compares everything it writes, byte for
 * byte, with text spelled out here. Each test sets build.Kind, which decides the shape of the set:
 * 0 gives a template and a query file, 1 adds a query form, 2 an entry form with an INSERT.
 * Expected text is pieced together from the shared heads, rows and feet, then passed through
 * ConnectorBytes, which applies the line ends and character set of the files on disk. The tests
 * end with the message shown to the user.
 */
#include "tests/database/IdcFixture.h"

#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"

namespace tav::test {
namespace {

// Holds the {DATE} mark, so it must go through Expected() before any comparison. It differs from
// kFrontHead in more than the generator's name: here Generator is an http-equiv entry and there is
// no Author line.
const char *kTemplateHead = R"(<!doctype html public "-//IETF//DTD HTML 3.0//EN">
<html>

<head>
<title>Clients</title>
<meta http-equiv="Generator" content="Uvo.Z Tavelo Version 3.3.0 - Pax.Data for IIS">
<meta http-equiv="Content-Type" content="text/html;charset=ISO-8859-1">
<meta name="Last Updated" content="{DATE}">
</head>

<body bgcolor="#FFFFFF">

)";

// The literal opens with a line break, which gives the blank line between the rule before it and
// the address. {YEAR} is filled by Expected().
const char *kSignature = R"(
<address>
Page written by:
<a href="mailto:ann@example.org">Ann Smith</a><br>
<i>Copyright &copy;{YEAR} Ann Smith. All rights reserved.</i>
</address>

)";

// Has no mark to fill in, so the tests convert it directly instead of calling Expected().
const char *kFooter = "<p><small>This page was generated from a database.</small></p>\n";

const char *kFrontHead = R"(<!doctype html public "-//IETF//DTD HTML 3.0//EN">
<html>

<head>
<title>Clients</title>
<meta http-equiv="Content-Type" content="text/html;charset=ISO-8859-1">
<meta name="Generator" content="Uvo.Z Tavelo Version 3.3.0 - Pax.Data-IDC">
<meta name="Author" content="Ann Smith">
<meta name="Last Updated" content="{DATE}">
</head>

<body bgcolor="#FFFFFF">

)";

// The header row and the data row of the clients' result table.
const QString kHeaderRow = QStringLiteral(R"(  <tr valign=top>
    <th align=left>name</th>
    <th align=left>amount</th>
    <th align=left>since</th>
    <th align=left>active</th>
    <th align=left>city</th>
    <th align=left>notes</th>
  </tr>
)");
// The <%name%> marks stay as they are in the written template, since the connector fills them when
// it answers a request. The cells must keep the order of kHeaderRow, which is that of
// build.Fields.
const QString kDataRow = QStringLiteral(R"(  <tr valign=top>
    <td align=left><%name%></td>
    <td align=left><%amount%></td>
    <td align=left><%since%></td>
    <td align=left><%active%></td>
    <td align=left><%city%></td>
    <td align=left><%notes%></td>
  </tr>
)");

// The rule expected in the templates of kinds 0 and 1 and in both front pages. The insert template
// has a bare <hr> instead, which is why TemplateFoot takes the rule as a parameter.
QString Sized()
{
    return QStringLiteral("<hr size=3 width=80% align=center>\n");
}

class IdcFilesTest : public IdcFixture
{
protected:
    // Closes a template only. A template ends with a blank line before </html> and a line break
    // after it, while the front pages have neither, so their tests spell out their own ending.
    QString TemplateFoot(const QString &rule) const
    {
        return QStringLiteral("\n") + QString::fromUtf8(kFooter) + rule + Expected(kSignature) +
               QStringLiteral("</body>\n\n</html>\n");
    }
};

TEST_F(IdcFilesTest, DynamicDisplayWritesTheTableTemplateAndTheSelect)
{
    // Kind 0 has no front page, hence the null document passed below and FrontHTM-None in the
    // query file.
    build.Kind = 0;
    // Only this test sets a user and a password. They must appear as the Username and Password
    // lines of the query file, and the message must then warn about them.
    build.UserName = QStringLiteral("web");
    build.Password = QStringLiteral("s3cret");
    ASSERT_TRUE(BuildIdcFiles(build, nullptr));

    const QString htx = Expected(kTemplateHead) + QStringLiteral(R"(<center>
<table cellpadding=5 align=center border=1>
  <caption><b>Nos clients – liste</b></caption><br><br>
)") + kHeaderRow + QStringLiteral("<%begindetail%>\n") +
                        kDataRow + QStringLiteral("<%enddetail%>\n</table>\n</center>\n") +
                        TemplateFoot(Sized());
    // The caption's en dash makes this a check of the character set too: it must be the single
    // byte 0x96, not three UTF-8 bytes. A file that cannot be opened reads as "(missing)" and so
    // fails here.
    EXPECT_EQ(FileBytes(build.Files.myIISHtxFile), ConnectorBytes(htx));

    const QString idc = QStringLiteral(R"(Datasource: Shop
Username: web
Password: s3cret
Template: clients.htx
SQLStatement:
+SELECT "name" , "amount" , "since" , "active" , "city" , "notes"
+FROM "clients"
#IDC-DynamicDisplay FrontHTM-None ReportHTM-clients.htx
)");
    EXPECT_EQ(FileBytes(build.Files.myIISIdcFile), ConnectorBytes(idc));

    // An assertion rather than an expectation, because the next lines index messages[0].
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbInformation);
    EXPECT_TRUE(utility->messages[0].text.contains(u"clients.htx and clients.idc"));
    // the user learns that the query file holds the password
    EXPECT_TRUE(utility->messages[0].text.contains(u"clients.idc holds the password"));
}

TEST_F(IdcFilesTest, QueryAndDisplayWritesTheSearchSetAndTheQueryForm)
{
    build.Kind = 1;
    frmTavDocument front;
    ASSERT_TRUE(BuildIdcFiles(build, &front));

    // The column headings stand inside the detail section, under a test for record 0, so they come
    // out once, before the first data row. The same test after the section is true only if no
    // record was counted, which gives the "no match" heading.
    const QString htx = Expected(kTemplateHead) + QStringLiteral(R"(<%begindetail%>
<%if CurrentRecord EQ 0 %>
<table cellpadding=5 align=center border=1>
  <caption><b>Nos clients – liste</b></caption><br><br>
)") + kHeaderRow + QStringLiteral("<%endif%>\n") +
                        kDataRow + QStringLiteral(R"(<%enddetail%>
<%if CurrentRecord EQ 0 %>
<h3>No record matches your query.</h3>
<%endif%>
</table>
)") + TemplateFoot(Sized());
    EXPECT_EQ(FileBytes(build.Files.myIISHtxFile), ConnectorBytes(htx));

    // The SELECT lists all six fields, but the parameters and the WHERE clause follow
    // SearchFields: name, city, active, notes. Each search field gives one LIKE, the first after
    // WHERE and the others after AND. The Boolean defaults to %NULL%, the texts and the memo to "%
    // %".
    const QString idc = QStringLiteral(R"(Datasource: Shop
Template: clients.htx
DefaultParameters: name=% % , city=% % , active=%NULL% , notes=% %
SQLStatement:
+SELECT "name" , "amount" , "since" , "active" , "city" , "notes"
+FROM "clients"
+WHERE "name" LIKE '%name%'
+AND "city" LIKE '%city%'
+AND "active" LIKE '%active%'
+AND "notes" LIKE '%notes%'
#IDC-Search FrontHTM-clients.htm ReportHTX-clients.htx
)");
    EXPECT_EQ(FileBytes(build.Files.myIISIdcFile), ConnectorBytes(idc));

    // One row for each search field, its control chosen by the field: text box, list, radio button
    // or text area. The city list holds the codes of the cities table, LYN and PAR. The default
    // "Nobody" is not offered, as a query starts with empty boxes.
    const QString page = Expected(kFrontHead) +
                         QStringLiteral(R"(<h3 align=center>Enter your query :</h3><br>

<form action="clients.idc" method="POST">

<center>
<table cellpadding=5 align=center border=1>
<caption><b>Nos clients – liste</b></caption><br><br>
  <tr valign=top>
    <td align=left>
      name : <input name="name" type="text" size=40 value="">
    </td>
  </tr>
  <tr valign=top>
    <td align=left>
      city : <select name="city">
        <option>LYN
        <option>PAR
      </select>
    </td>
  </tr>
  <tr valign=top>
    <td align=left>
      active : <input name="active" type="radio" value="">
    </td>
  </tr>
  <tr valign=top>
    <td align=left>
      notes : <textarea name="notes" cols=70 rows=30></textarea>
    </td>
  </tr>
</table>
<br><br>
<input type="submit" value="Find">
<input type="reset" value="Clear">
</center>
</form>

)") + QString::fromUtf8(kFooter) +
                         Sized() + Expected(kSignature) + QStringLiteral("</body>\n</html>");
    EXPECT_EQ(front.Texte->toPlainText(), page);
    EXPECT_EQ(front.CompletePath, build.Files.myIISHtmFile);
    EXPECT_FALSE(front.IsTemplate);
    // the saved page: CR LF after every line but the last, in the connector's character set
    EXPECT_EQ(FileBytes(build.Files.myIISHtmFile), ConnectorBytes(page));

    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbInformation);
    EXPECT_TRUE(utility->messages[0].text.contains(u"clients.htx, clients.idc and clients.htm"));
    EXPECT_FALSE(utility->messages[0].text.contains(u"password"));
}

TEST_F(IdcFilesTest, InputDataWritesTheInsertSetAndTheEntryForm)
{
    build.Kind = 2;
    frmTavDocument front;
    ASSERT_TRUE(BuildIdcFiles(build, &front));

    // The detail section is empty because an INSERT returns no rows to show. Record count 0
    // therefore selects the success text here, whereas in the search template it selects the "no
    // match" text.
    const QString htx = Expected(kTemplateHead) + QStringLiteral(R"(<h1>Clients</h1>
<%begindetail%>
<%enddetail%>
<%if CurrentRecord EQ 0 %>
<h3>The data has been added.</h3>
<%else%>
<h3>The data could not be added.</h3>
<%endif%>
)") + TemplateFoot(QStringLiteral("<hr>\n"));
    EXPECT_EQ(FileBytes(build.Files.myIISHtxFile), ConnectorBytes(htx));

    // Only name and amount are marked Required in the build, so only they are listed. Text and
    // memo values stand in quotes in VALUES; the number, date and Boolean stand bare, so that
    // their default can arrive as NULL and not as a word in quotes.
    const QString idc = QStringLiteral(R"(Datasource: Shop
Template: clients.htx
DefaultParameters: name=% % , amount=%NULL% , since=%NULL% , active=%NULL% , city=% % , notes=% %
RequiredParameters: "name","amount"
SQLStatement:
+INSERT INTO "clients" ("name" , "amount" , "since" , "active" , "city" , "notes")
+VALUES ('%name%' , %amount% , %since% , %active% , '%city%' , '%notes%');
#IDC-Insert FrontHTM-clients.htm ReportHTX-clients.htx
)");
    EXPECT_EQ(FileBytes(build.Files.myIISIdcFile), ConnectorBytes(idc));

    // Wraps one control in its table row and adds the line break after it, so the control passed
    // in must not end with one.
    auto row = [](const char *control) {
        return QStringLiteral("  <tr valign=top>\n    <td align=left>\n") +
               QString::fromUtf8(control) + QStringLiteral("\n    </td>\n  </tr>\n");
    };
    // Unlike the query form, this one has all six fields and starts from their defaults, "Nobody"
    // and 0. Sizes come from the field's Size, for example 16 for the date.
    const QString page =
        Expected(kFrontHead) + QStringLiteral(R"(<h2 align=center>Clients</h2>

<form action="clients.idc" method="POST">

<center>
<table cellpadding=5 align=center border=1>
  <caption><b>Nos clients – liste</b></caption><br><br>
)") + row(R"(      name : <input name="name" type="text" size=40 value="Nobody">)") +
        row(R"(      amount : <input name="amount" type="float" size=8 value="0">)") +
        row(R"(      since : <input name="since" type="date" size=16 value="">)") +
        row(R"(      active : <input name="active" type="radio" size=1 value="">)") +
        row("      city : <select name=\"city\">\n        <option>LYN\n        <option>PAR\n"
            "      </select>") +
        row(R"(      notes : <textarea name="notes" cols=70 rows=30></textarea>)") +
        QStringLiteral(R"(</table>
<br><br>

<input type="submit" value="Submit">
<input type="reset" value="Reset">
</center>
</form>
)") + QString::fromUtf8(kFooter) +
        QStringLiteral("\n") + Sized() + Expected(kSignature) + QStringLiteral("</body>\n</html>");
    EXPECT_EQ(front.Texte->toPlainText(), page);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbInformation);
}

} // namespace
} // namespace tav::test
