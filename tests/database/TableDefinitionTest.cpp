/*
 * Covers table page definitions from end to end: a dialog's choices saved as a sectioned text
 * file, the file checked against a database table, and the page rebuilt from it. One price list
 * runs through the tests in three forms, as the dialog, as the expected file and as the expected
 * page, so a change to one usually needs the same change in the others. Tests that read a
 * definition first put it in use through the shared command line state. The check must then come
 * before the build, as it opens the recordset and fills the list of fields. Loops release that
 * recordset between cases.
 */
#include "tests/support/TextPrinter.h"

#include "tests/database/TablePageFixture.h"

#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/TableDefinitionFile.h"
#include "database/frmDbcDataBase.h"

#include "core/DefinitionPages.h"
#include "core/IniFile.h"
#include "documents/PagePropertiesBlock.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

using namespace tav::db;

// Opened without text translation, so the line ends stay visible to the comparisons. A file that
// cannot be opened gives an empty array, which fails a comparison with expected text.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class TableDefinitionTest : public TablePageFixture
{
protected:
    // The dialog of a price list page: three fields of Items, a title, colours and a layout.
    std::unique_ptr<frmDbcDataBase> PriceListDialog()
    {
        auto dialog = std::make_unique<frmDbcDataBase>();
        dialog->CDataBase->setText(QStringLiteral("/data/shop"));
        // The list is filled from the database already open in the shared connection; the path set
        // above is only the text that ends up under Name.
        dialog->FillTablesList(*Connection().gDatabase);
        dialog->show();
        ClickRow(*dialog->CTables, QStringLiteral("Items"));
        for (const char *field : {"Url", "Name", "Id"}) // marked in another order
            ClickRow(*dialog->CFields, QString::fromLatin1(field));
        // From here on the values are those that PriceListFile and PriceListPage repeat as text.
        // Fields left alone, such as the background colour, show how an unset value is written.
        dialog->CNewDocument->click();
        dialog->CDocumentTitle->setText(QStringLiteral("Price list"));
        dialog->CBackGround->setText(QStringLiteral("back.gif"));
        dialog->Block->CWaterMark->setChecked(true);
        // One colour is a name and the other a hex value; both are expected to reach the file and
        // the page as typed.
        dialog->Block->SetColourText(PagePropertiesBlock::VisitedLinkColor,
                                     QStringLiteral("purple"));
        dialog->Block->SetColourText(PagePropertiesBlock::ActiveLinkColor,
                                     QStringLiteral("#FF0000"));
        TablePropertiesPage &t = *dialog->PicTable;
        t.CBorder->setText(QStringLiteral("1"));
        t.CTableWidth->setText(QStringLiteral("80"));
        t.CTableCaption->setText(QStringLiteral("Our prices"));
        t.CCaptionAlign->setEditText(QStringLiteral("top"));
        t.CRowVAlign->setEditText(QStringLiteral("top"));
        t.CHeaderNoWrap->setChecked(true);
        return dialog;
    }

    // The definition of that dialog, as the writer's sections and keys give it.
    static QString PriceListFile()
    {
        // The whole file is compared, so the order counts and an unset value keeps its key with
        // nothing after the equals sign. Check boxes appear as 1 or 0. The fields stand as Id,
        // Name, Url although the dialog helper clicks them the other way round.
        return CrLfLines({"[Database]",
                          "Name=/data/shop",
                          "Table=Items",
                          "Connect=dBASE IV;",
                          "[Fields]",
                          "Count=3",
                          "Field1=Id",
                          "Field2=Name",
                          "Field3=Url",
                          "[Document]",
                          "Title=Price list",
                          "BackgroundImage=back.gif",
                          "Watermark=1",
                          "BackgroundColor=",
                          "TextColor=",
                          "LinkColor=",
                          "VisitedLinkColor=purple",
                          "ActiveLinkColor=#FF0000",
                          "[Table]",
                          "TableDataAlign=center",
                          "TableBorder=1",
                          "TableWidth=80",
                          "TableNoFlow=0",
                          "TableCaption=Our prices",
                          "TableCaptionAlign=top",
                          "RowsAlign=",
                          "RowsVAlign=top",
                          "RowsDp=",
                          "RowsNoWrap=0",
                          "HeadersAlign=",
                          "HeadersVAlign=",
                          "HeadersDp=",
                          "HeadersNoWrap=1",
                          "[Odbc]",
                          "ODBCDatabase=",
                          "ODBCDatasource=",
                          "ODBCUserName=",
                          "ODBCPassword=",
                          "LoginTimeout=",
                          "QueryTimeout="});
    }

    QString UseDefinition(const QByteArray &text)
    {
        // Each call overwrites the same file, so only the latest definition of a test exists.
        const QString path = WriteFile(QStringLiteral("defs/page.tdc"), text);
        // Set on every call, because a refused check switches the mode off again.
        App().commandLine.gDefinitionMode = true;
        App().commandLine.gDefinitionFile = path;
        return path;
    }

    // The page rebuilt from the definition in use, with its saved line breaks.
    QString Rebuilt()
    {
        // The check comes first because the build works with the recordset and field list it
        // leaves behind. These are EXPECT and not ASSERT checks, since a fatal one cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(CheckTableDefinition());
        EXPECT_TRUE(BuildPageFromDefinition());
        const QList<frmTavDocument *> docs = frmTavDocument::LoadedDocuments();
        // With no document the empty string makes the caller's comparison fail, where last() on an
        // empty list would crash.
        return docs.isEmpty() ? QString() : Saved(*docs.last());
    }
    QString LastMessage() const
    {
        // No message gives an empty string, so a test expecting a text fails cleanly.
        return utility->messages.isEmpty() ? QString() : utility->messages.last().text;
    }
};

TEST_F(TableDefinitionTest, TheFileHoldsEverySectionAndKeyInOrder)
{
    auto dialog = PriceListDialog();
    const QString path = HomePath(QStringLiteral("price.tdc"));
    ASSERT_TRUE(SaveTableDefinitionFile(path, DefinitionOf(*dialog)));
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)), PriceListFile());
}

TEST_F(TableDefinitionTest, AnOdbcDefinitionKeepsThePasswordProtectedForTheUser)
{
    auto dialog = PriceListDialog();
    // Changed after the dialog is built but before DefinitionOf is called, so that the definition
    // picks up the ODBC kind and the settings below.
    Connection().gDbConnect = ConnectText(KindId::Odbc);
    GeneralSettings &s = App().settings;
    s.gODBCDatasource = QStringLiteral("Shop");
    s.gODBCDatabase = QStringLiteral("main");
    s.gODBCUserName = QStringLiteral("ann");
    // The equals sign, semicolon and quote have a meaning of their own in key lines or connect
    // strings, so they would show a value that is cut or split.
    s.gODBCPassword = QStringLiteral("s3cr=t;\"x");
    s.gLoginTimeout = 30;
    s.gQueryTimeout = 7;
    const QString odbc = QString::fromUtf8(TableDefinitionText(DefinitionOf(*dialog)));
    const QString section = odbc.mid(odbc.indexOf(u"[Odbc]"));
    const QStringList lines = section.split(QStringLiteral("\r\n"));
    // The section's heading, its six keys and the empty piece after the last line end make eight.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(
        lines.mid(0, 4),
        QStringList({QStringLiteral("[Odbc]"), QStringLiteral("ODBCDatabase=main"),
                     QStringLiteral("ODBCDatasource=Shop"), QStringLiteral("ODBCUserName=ann")}));
    const QString stored = lines.at(4).mid(QStringLiteral("ODBCPassword=").size());
    EXPECT_TRUE(stored.startsWith(u"prot1:")) << stored.toStdString();
    // Searches the whole definition and not just the password line, so a copy under another key,
    // such as a connect string, would be found too.
    EXPECT_FALSE(odbc.contains(u"s3cr"));
    EXPECT_EQ(lines.mid(5), QStringList({QStringLiteral("LoginTimeout=30"),
                                         QStringLiteral("QueryTimeout=7"), QString()}));
    EXPECT_EQ(UnprotectSecret(stored), s.gODBCPassword);
    // a value without the protected form is the password itself; a damaged one is unknown
    EXPECT_EQ(UnprotectSecret(QStringLiteral("plain")), u"plain");
    // Six is the length of the prefix prot1: and the rest is Base64.
    QByteArray sealed = QByteArray::fromBase64(stored.mid(6).toLatin1());
    // Flips one bit in the middle and encodes the result again. The text is still well-formed
    // Base64, so only a check of the content itself can notice the damage.
    sealed[sealed.size() / 2] = char(sealed[sealed.size() / 2] ^ 0x20);
    const QString damaged = QStringLiteral("prot1:") + QString::fromLatin1(sealed.toBase64());
    // No value at all, which callers can tell apart from the empty password in the next check.
    EXPECT_FALSE(UnprotectSecret(damaged));
    EXPECT_EQ(UnprotectSecret({}), u"") << "an empty value is an empty password";
    // An empty password is stored as nothing, without the prefix, which matches the empty key in
    // the price list file.
    EXPECT_TRUE(ProtectSecret({}).isEmpty());
}

TEST_F(TableDefinitionTest, ASaveReplacesTheOldFileWholeOrLeavesItWhole)
{
    // OldKey is no key of the writer, so finding it later proves that the old content is still
    // there.
    const QString path = WriteFile(QStringLiteral("old.tdc"), "[Database]\r\nOldKey=kept\r\n");
    auto dialog = PriceListDialog();
    TableDefinition definition = DefinitionOf(*dialog);

    // nothing marked: refused, the old file untouched
    TableDefinition none = definition;
    // Only the fields are missing here; the table name is still set, so this refusal is due to the
    // fields alone.
    none.Fields.clear();
    EXPECT_FALSE(SaveTableDefinitionFile(path, none));
    EXPECT_EQ(ReadAll(path), "[Database]\r\nOldKey=kept\r\n");
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbDefinitionNothingMarkedText"));
    // Starts again from the full definition, so that this time the table name is the only thing
    // missing.
    none = definition;
    none.Table.clear();
    EXPECT_FALSE(SaveTableDefinitionFile(path, none));

    // a file that cannot be written (its folder is a file): said with its path
    const QString badPath = path + QStringLiteral("/page.tdc");
    // A path below a regular file cannot be created by any user, so this fails for root too, whom
    // read-only permissions would not stop.
    EXPECT_FALSE(SaveTableDefinitionFile(badPath, definition));
    EXPECT_EQ(LastMessage(),
              badPath + QStringLiteral(".\n") + Texts().Text(u"DbDefinitionNotWrittenText"));
    // The failed save was aimed at another path; the file standing in for its folder must not have
    // changed either.
    EXPECT_EQ(ReadAll(path), "[Database]\r\nOldKey=kept\r\n");

    // a save replaces it whole: no key of the old definition survives
    EXPECT_TRUE(SaveTableDefinitionFile(path, definition));
    EXPECT_FALSE(ReadAll(path).contains("OldKey"));
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)), PriceListFile());
}

// The page of the price list definition: the differences from the dialog's page are the quoted
// caption, " border" and a width without "%", the empty lines after the table tag, the caption
// and every row, no style lines, and the remark only with the signature.
QString PriceListPage(bool signature)
{
    // The character set, version text and date format are taken from the running application, so
    // the expected page follows them instead of repeating their values.
    const GeneralSettings &s = App().settings;
    QString page = CrLfLines({"<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">", "<html>", "",
                              "<head>", "<title>Price list</title>"});
    page += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;charset=") +
            s.gCharacterSet + QStringLiteral("\">\r\n");
    page += QStringLiteral("<meta name=\"Generator\" content=\"Uvo.Z Tavelo ") +
            Texts().VersionText() + QStringLiteral(" - Pax.Data\">\r\n");
    if (signature)
        page += QStringLiteral("<meta name=\"Author\" content=\"Ann Lee\">\r\n");
    page += QStringLiteral("<meta name=\"Last Updated\" content=\"") +
            QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat")) +
            QStringLiteral("\">\r\n");
    // The layout keys show up here: Watermark=1 as bgproperties=fixed, RowsVAlign=top on the
    // header row and the data rows alike, HeadersNoWrap=1 on the header cells only. In the Url
    // column the quotes become entities inside href but stay plain in the link text, and a value
    // that is no address is written without a link.
    page += CrLfLines({"</head>",
                       "",
                       "<body background=\"back.gif\" bgproperties=fixed vlink=\"purple\" "
                       "alink=\"#FF0000\">",
                       "",
                       "<table cellpadding=5 align=center border width=80>",
                       "",
                       "  <caption align=top>\"Our prices\"</caption>",
                       "",
                       "  <tr valign=top>",
                       "    <th nowrap>Id</th>",
                       "    <th nowrap>Name</th>",
                       "    <th nowrap>Url</th>",
                       "  </tr>",
                       "",
                       "  <tr valign=top>",
                       "    <td>1</td>",
                       "    <td>Pen</td>",
                       "    <td><a href=\"http://a.b/x?q=&quot;1&quot;\" "
                       "target=\"_top\">http://a.b/x?q=\"1\"</a></td>",
                       "  </tr>",
                       "",
                       "  <tr valign=top>",
                       "    <td>2</td>",
                       "    <td>Ink</td>",
                       "    <td>not a url</td>",
                       "  </tr>",
                       "",
                       "</table>",
                       ""});
    // The signature adds this footer as well as the Author line in the head; the rest of the page
    // is the same in both forms.
    if (signature) {
        page +=
            QStringLiteral("<hr size=3 width=80% align=center>\r\n") +
            Texts().Text(u"DbFooterRemark") + QStringLiteral("\r\n<address>\r\n") +
            Texts().Text(u"DbFooterSignature") + QStringLiteral("\r\n") +
            Texts().Text(u"DbFooterMailLink") +
            QStringLiteral("\"mailto:ann@shop.example\">Ann Lee</a><br>\r\n<i>Copyright &copy;") +
            QString::number(QDate::currentDate().year()) + QStringLiteral(" Ann Lee") +
            Texts().Text(u"DbFooterCopyrightEnd") + QStringLiteral("\r\n</address>\r\n\r\n");
    }
    // No line end follows the closing html tag, and the comparison is exact.
    return page + QStringLiteral("</body>\r\n</html>");
}

TEST_F(TableDefinitionTest, ThePageRebuiltFromTheFileWithAndWithoutTheSignature)
{
    GeneralSettings &s = App().settings;
    // PriceListPage reads the character set from here, while the name and address are written out
    // in its text and have to match these values.
    s.gCharacterSet = QStringLiteral("UTF-8");
    s.gUserName = QStringLiteral("Ann Lee");
    s.gUserEMail = QStringLiteral("ann@shop.example");
    // the Field keys in another order than the table's: the columns keep the table's order
    QString file = PriceListFile();
    // The blanks around Id also check that a field name is trimmed before it is looked up in the
    // table.
    file.replace(QStringLiteral("Field1=Id\r\nField2=Name\r\nField3=Url"),
                 QStringLiteral("Field1=Url\r\nField2= Id \r\nField3=Name"));
    for (const bool signature : {false, true}) {
        s.gUserDefault = signature;
        UseDefinition(file.toUtf8());
        EXPECT_EQ(Rebuilt(), PriceListPage(signature)) << signature;
        // The list of fields keeps the file's order, Url, Id, Name, while the page just compared
        // has the columns as Id, Name, Url.
        EXPECT_EQ(editor.items, QStringList({QStringLiteral("Url"), QStringLiteral("Id"),
                                             QStringLiteral("Name")}));
        // Released so that the second pass has to open its own recordset.
        Connection().gRecordset.reset();
    }
}

TEST_F(TableDefinitionTest, TheLayoutKeysAndTheirAttributeStrings)
{
    struct Case
    {
        const char *lines;
        const char *expected; // "member=value" of the one string the case is about
    };
    // An empty title falls back to the default, and quotes around a value are removed. In the
    // width, blanks and the percent sign are dropped, so " 7 5.5%" becomes 75.5, while 0 or
    // nothing gives no attribute. A border of 1 gives the bare word, but 2 gives none. A caption
    // alignment without a caption gives no caption.
    const Case cases[] = {
        {"[Document]\nTitle=\n", "title=My Document"},
        {"[Document]\nTitle=\"Quoted\"\n", "title=Quoted"},
        {"[Table]\nTableWidth=80\n", "width= width=80"},
        {"[Table]\nTableWidth=0\n", "width="},
        {"[Table]\nTableWidth=\n", "width="},
        {"[Table]\nTableWidth= 7 5.5%\n", "width= width=75.5"},
        {"[Table]\nTableBorder=1\n", "border= border"},
        {"[Table]\nTableBorder=2\n", "border="},
        {"[Table]\nTableCaption=\n[Table]\nTableCaptionAlign=top\n", "caption="},
        {"[Table]\nHeadersNoWrap=1\n", "headernowrap= nowrap"},
        {"[Table]\nHeadersNoWrap=0\n", "headernowrap="},
        {"[Document]\nWatermark=1\n", "watermark= bgproperties=fixed"},
        {"[Document]\n", "watermark="},
    };
    for (const Case &c : cases) {
        UseDefinition(QByteArray(c.lines));
        // Reads straight from the file in use, without a check of the table, so a case needs only
        // the lines it is about.
        const DefinitionLayout l = ReadDefinitionLayout();
        const QString expected = QString::fromUtf8(c.expected);
        // Split at the first equals sign only: "width= width=80" gives the member width and the
        // value " width=80", with its leading blank.
        const QString member = expected.section(u'=', 0, 0);
        const QString value = expected.section(u'=', 1);
        // The last branch takes every other name as the watermark, so a case for a new member
        // needs a branch of its own, or it is compared with the wrong string.
        const QString got = member == u"title"          ? l.gDefTitle
                            : member == u"width"        ? l.gDefTableWidth
                            : member == u"border"       ? l.gDefTableBorder
                            : member == u"caption"      ? l.gDefCaption
                            : member == u"headernowrap" ? l.gDefHeaderNoWrap
                                                        : l.gDefWatermark;
        EXPECT_EQ(got, value) << c.lines;
    }
    App().gLangue = 1;
    UseDefinition("[Document]\nTitle=\n");
    // The default title depends on the language number set above; the same empty key gave the
    // English title before.
    EXPECT_EQ(ReadDefinitionLayout().gDefTitle, u"Mon Document");
    // a Watermark that is no 16-bit number fails the build
    for (const char *bad : {"[Document]\nWatermark=\n", "[Document]\nWatermark=yes\n",
                            "[Document]\nWatermark=70000\n"}) {
        UseDefinition(QByteArray(bad));
        // A missing Watermark key was accepted above as off, but one that is present must hold a
        // number: empty and "yes" are none, and 70000 is more than the 65535 that 16 bits can
        // hold.
        EXPECT_THROW(ReadDefinitionLayout(), DatabaseError) << bad;
    }
}

TEST_F(TableDefinitionTest, TheCheckRefusesADefinitionThatDoesNotFitTheTable)
{
    struct Case
    {
        const char *fields;
        // Also decides what happens to definition mode: it stays on after a good check, ready for
        // the build, and goes off after a refusal.
        bool fits;
        QStringList found;
    };
    // The count must be a number from 1 to the table's 7. Unknown names are passed over as long as
    // one name is found, so Nothing and Name leave Name. Repeats are dropped without regard to
    // case, so Name, Name and name give a single entry.
    const Case cases[] = {
        {"Count=8\nField1=Id\n", false, {}}, // more than the table's 7 fields
        {"Count=x\nField1=Id\n", false, {}},
        {"Count=0\n", false, {}},
        {"", false, {}},
        {"Count=2\nField1=Nothing\nField2=Name\n", true, {QStringLiteral("Name")}},
        {"Count=3\nField1=Name\nField2=Name\nField3=name\n", true, {QStringLiteral("Name")}},
        {"Count=1\nField1=Nothing\n", false, {}},
    };
    for (const Case &c : cases) {
        // Cleared so that LastMessage cannot return the text of an earlier case.
        utility->messages.clear();
        // The case's text follows directly after the Fields heading; the empty case therefore
        // tests a section without a Count.
        UseDefinition(QByteArray("[Database]\nTable=Items\n[Fields]\n") + c.fields);
        EXPECT_EQ(CheckTableDefinition(), c.fits) << c.fields;
        EXPECT_EQ(App().commandLine.gDefinitionMode, !c.fits) << c.fields;
        if (c.fits) {
            EXPECT_EQ(editor.items, c.found) << c.fields;
            EXPECT_TRUE(Connection().gRecordset);
        } else {
            EXPECT_EQ(LastMessage(), Texts().Text(u"DbDefinitionFieldsText")) << c.fields;
            // A refusal must not leave the table open behind it.
            EXPECT_FALSE(Connection().gRecordset) << c.fields;
        }
        // A recordset left from a case that fits would make the next refusal's check for none
        // fail.
        Connection().gRecordset.reset();
    }
    // a table that is gone, and a definition naming none, build nothing
    UseDefinition("[Database]\nTable=Gone\n[Fields]\nCount=1\nField1=Id\n");
    EXPECT_FALSE(CheckTableDefinition());
    // The table's name comes first in the message, so the user can see which one is missing.
    EXPECT_EQ(LastMessage(), QStringLiteral("Gone.\n") + Texts().Text(u"DbTableNotFoundText"));
    UseDefinition("[Fields]\nCount=1\nField1=Id\n");
    // Without a Table key there is nothing to open, so even a sound Fields section is refused.
    EXPECT_FALSE(CheckTableDefinition());
    EXPECT_FALSE(Connection().gRecordset);
}

TEST_F(TableDefinitionTest, ValuesAreReadWholeAndOldFilesInTheirCodePage)
{
    // Far longer than a small fixed buffer would hold, so a reader that cuts values would be
    // caught.
    const QString longValue(3000, u'x');
    UseDefinition(QByteArray("[Document]\nTitle=") + longValue.toLatin1() + "\n");
    EXPECT_EQ(ReadDefinitionValue(QStringLiteral("Title"), {}, QStringLiteral("Document")),
              longValue);
    // a file made with the old platform's code page
    UseDefinition("[Document]\r\nTitle=Caf\xe9\r\n");
    // The single byte E9 before a line end is not valid UTF-8, so the reader has to fall back to
    // the one-byte code page, where it is é.
    EXPECT_EQ(ReadDefinitionValue(QStringLiteral("Title"), {}, QStringLiteral("Document")),
              QStringLiteral("Café"));
    // The file in use has no Odbc section at all, so the given default also stands in for a
    // missing section.
    EXPECT_EQ(ReadDefinitionValue(QStringLiteral("Missing"), QStringLiteral("20"),
                                  QStringLiteral("Odbc")),
              u"20");
}

// A value the reader would take otherwise (quotes around it, blanks at its ends, the escaped
// form of a value with line breaks) is written so that it reads back as it was; a line break
// is a blank.
TEST_F(TableDefinitionTest, EveryValueReadsBackAsItWasWritten)
{
    TableDefinition d;
    d.Table = QStringLiteral("'Items'");
    // In turn: quotes that belong to the name, blanks at both ends, a plain text that only looks
    // like the escaped form (a backslash and an n, not a line break), and a real line break.
    d.Fields = {QStringLiteral("\"Id\""), QStringLiteral(" Name "),
                QStringLiteral("@Lines(a\\nb)"), QStringLiteral("two\nlines")};
    d.Title = QStringLiteral("\"Price list\"");
    // Written and read in memory, so the result depends only on the two text formats and not on a
    // file.
    const IniFile back = IniFile::fromBytes(TableDefinitionText(d));
    EXPECT_EQ(back.value(QStringLiteral("Database"), QStringLiteral("Table")), d.Table);
    // The first three names return exactly; the fourth comes back as "two lines", because its line
    // break was written as a blank.
    EXPECT_EQ(back.numberedValues(QStringLiteral("Fields"), u"Field", 4),
              (QStringList{d.Fields[0], d.Fields[1], d.Fields[2], QStringLiteral("two lines")}));
    EXPECT_EQ(back.value(QStringLiteral("Document"), QStringLiteral("Title")), d.Title);
    // a plain value is written as it is
    EXPECT_TRUE(TableDefinitionText(d).contains("\r\nField4=two lines\r\n"));
}

// The command line and the project explorer rebuild through the opener from a real database:
// a folder of text tables.
TEST_F(TableDefinitionTest, TheProjectsBuilderRebuildsFromTheDatabaseOnDisk)
{
    // Closes the connection the fixture opened, so the builder has to open the database named in
    // the definition by itself.
    Connection().Close();
    const QString folder = HomePath(QStringLiteral("shop"));
    WriteFile(QStringLiteral("shop/items.csv"), "Id,Name\n1,Pen\n2,Ink\n");
    // For text tables the folder is the database and the file name, with its ending, is the table.
    const QString definition = WriteFile(
        QStringLiteral("items.tdc"),
        (QStringLiteral("[Database]\r\nName=") + folder +
         QStringLiteral("\r\nTable=items.csv\r\nConnect=") + ConnectText(KindId::Text) +
         QStringLiteral("\r\n[Fields]\r\nCount=1\r\nField1=Name\r\n[Document]\r\nTitle=Items\r\n"))
            .toUtf8());
    // Registers the builder for the whole process; the last line of the test takes it back, so
    // that later tests do not find it.
    ProvideTablePageBuilder();
    const DefinitionPageBuilder build = TheDefinitionPageBuilder();
    ASSERT_TRUE(build);
    EXPECT_TRUE(build(definition));
    const QString page = Saved(*frmTavDocument::LoadedDocuments().last());
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Items</title>\r\n")));
    // Only the marked Name column appears. Ink is expected right after the header although Pen is
    // first in the file, so the rows are not in file order.
    EXPECT_TRUE(page.contains(CrLfLines({"  <tr>", "    <th>Name</th>", "  </tr>", "", "  <tr>",
                                         "    <td>Ink</td>", "  </tr>", ""})))
        << page.toStdString();
    // The builder puts the shared state back when it is done: no definition in use and no database
    // open, so another page can be built next.
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    EXPECT_TRUE(App().commandLine.gDefinitionFile.isEmpty());
    EXPECT_FALSE(Connection().gDatabase);
    EXPECT_TRUE(utility->messages.isEmpty());
    // a definition that no longer fits builds nothing and says so
    WriteFile(QStringLiteral("shop/items.csv"), "Code\nA\n");
    // The table now has only the column Code. A Count of 1 still fits, but the field Name is not
    // found, so the same definition is refused.
    EXPECT_FALSE(build(definition));
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbDefinitionFieldsText"));
    ProvideDefinitionPageBuilder({});
}

} // namespace
} // namespace tav::test
