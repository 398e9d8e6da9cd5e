/*
 * Checks the HTML that BuildDataForm makes from a list of field rows, and how InsertDataForm puts
 * such a text into the open page. Row and Memo fill the field rows, and the fixture supplies a
 * FakeDatabase whose tables give relation rows their choices. Most tests compare the whole
 * generated string, so a changed space, line end or break tag shows up as a failure. The insertion
 * tests then look at the page's text, caret and undo state. The default locale is shared by the
 * whole process, so the test that changes it sets it again before it ends.
 */
#include "tests/database/FakeDatabase.h"

#include "database/DataFormGeneration.h"

#include "documents/UndoRecord.h"
#include "tests/support/OnePageFixture.h"

#include <QLocale>

namespace tav::test {
namespace {

using namespace tav::db;

// One row of the field list, as the dialog leaves it.
DataFormFieldRow Row(const char *name, const char *type, const char *size = "",
                     const char *value = "", const char *error = "", const char *sourceTable = "",
                     const char *sourceField = "", const char *text = nullptr)
{
    // A null text makes the label equal to the name, whereas an empty text gives a row without a
    // label, as the button rows need. Cols and Rows are not set here.
    DataFormFieldRow row;
    row.Name = QString::fromUtf8(name);
    row.Text = QString::fromUtf8(text ? text : name);
    row.Type = QString::fromUtf8(type);
    row.Size = QString::fromUtf8(size);
    row.Value = QString::fromUtf8(value);
    row.ErrorMessage = QString::fromUtf8(error);
    row.SourceTable = QString::fromUtf8(sourceTable);
    row.SourceField = QString::fromUtf8(sourceField);
    return row;
}

// A text area takes its extent from Cols and Rows instead of Size, so the size stays empty and 70
// and 10 come out as cols=70 and rows=10.
DataFormFieldRow Memo(const char *name, const char *value = "", const char *error = "")
{
    DataFormFieldRow row = Row(name, "textarea", "", value, error);
    row.Cols = QStringLiteral("70");
    row.Rows = QStringLiteral("10");
    return row;
}

// Google Test builds a new fixture object for each test, so a test can neither see nor spoil the
// tables of another.
class DataFormGenerationTest : public OnePageFixture<OnePageEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        // The two records give two choices per relation row. The numeric Id lets a test check that
        // a number becomes text as well.
        database.AddTable(QStringLiteral("Colours"),
                          {MakeField(QStringLiteral("Id"), dbLong, 4),
                           MakeField(QStringLiteral("Colour"), dbText, 20)},
                          {{1, QStringLiteral("Red")}, {2, QStringLiteral("Blue")}});
        // This table has a field but no records, which is a different case from a table that does
        // not exist.
        database.AddTable(QStringLiteral("Empty"), {MakeField(QStringLiteral("Colour"), dbText)});
        // The first record holds a quote and a fraction, the second a null in both fields, for the
        // checks of escaping, locale and null values.
        database.AddTable(QStringLiteral("Odd"),
                          {MakeField(QStringLiteral("Label"), dbText),
                           MakeField(QStringLiteral("Price"), dbDouble)},
                          {{QStringLiteral("say \"hi\""), 1.5}, {QVariant(), QVariant()}});
    }

    // Passes the fixture's own tables. The test that needs a null database calls BuildDataForm
    // directly.
    QString Build(const QList<DataFormFieldRow> &rows, const DataFormAttributes &attributes = {})
    {
        return BuildDataForm(rows, attributes, &database);
    }

    FakeDatabase database;
};

TEST_F(DataFormGenerationTest, TheFormOfEachKindOfRowGoesAtTheCaretAsOneUndoableChange)
{
    // a text field, a memo, a field related to a table of colours offered as check boxes,
    // the two buttons, and the attributes a new dialog proposes with the mail default on
    const QList<DataFormFieldRow> rows = {
        Row("Name", "text", "50"),
        Memo("Notes"),
        Row("Colour", "checkbox", "4", "", "", "Colours", "colour"),
        Row("Submit", "submit", "", "Submit", "", "", "", ""),
        Row("Reset", "reset", "", "Reset", "", "", "", ""),
    };
    // Every attribute brings its own leading space, because the texts follow "<form" directly.
    // With empty attributes the tag is therefore a plain "<form>".
    const DataFormAttributes mail{QStringLiteral(" action=\"mailto:me@x.org\""),
                                  QStringLiteral(" method=\"Post\""),
                                  QStringLiteral(" enctype=\"text/plain\"")};
    // The check box row asks for "colour" and still finds the field "Colour", so case does not
    // matter. Its boxes are numbered from 1 to keep their names apart, and its size of 4 appears
    // nowhere.
    const QString expected =
        QStringLiteral("<form action=\"mailto:me@x.org\" method=\"Post\" enctype=\"text/plain\">\n"
                       "  Name<input name=\"Name\" type=\"text\" size=50 value=\"\"><br>\n"
                       "  Notes<textarea name=\"Notes\" rows=10 cols=70></textarea><br>\n"
                       "  Colour<br>\n"
                       "  <input name=\"Colour 1\" type=\"checkbox\" value=\"Red\">Red<br>\n"
                       "  <input name=\"Colour 2\" type=\"checkbox\" value=\"Blue\">Blue<br>\n"
                       "  <input name=\"Submit\" type=\"submit\" value=\"Submit\">\n"
                       "  <input name=\"Reset\" type=\"reset\" value=\"Reset\">\n"
                       "</form>");
    const QString form = Build(rows, mail);
    EXPECT_EQ(form, expected);

    // The last two arguments are start and end, not start and length: "<body>" and the line feed
    // take 7 characters, and "old" ends at 10.
    SetPage(QStringLiteral("<body>\nold</body>"), 7, 10); // "old" is selected
    EXPECT_TRUE(InsertDataForm(page.get(), form));
    // The form takes the place of the selected "old", and the caret then stands right behind the
    // inserted text.
    EXPECT_EQ(Text(), QStringLiteral("<body>\n") + expected + QStringLiteral("</body>"));
    EXPECT_EQ(page->Texte->SelStart(), 7 + expected.size());
    EXPECT_EQ(page->UndoValue, CommandCode::DataForm);
    EXPECT_TRUE(page->HInitUndo);
    EXPECT_FALSE(page->HInitRedo);

    // Undo brings back the whole page and its selection
    UndoLastChange(*page);
    // The selection returns as start 7 and length 3, the same range that SetPage gave as 7 and 10.
    EXPECT_EQ(Text(), QStringLiteral("<body>\nold</body>"));
    EXPECT_EQ(page->Texte->SelStart(), 7);
    EXPECT_EQ(page->Texte->SelLength(), 3);
}

TEST_F(DataFormGenerationTest, RelationRowsGiveADropDownListRadioButtonsOrNothing)
{
    // The expected text leaves out the two form tags, which the loop adds around it.
    struct Case
    {
        DataFormFieldRow row;
        const char *expected;
    };
    // For a list the size goes into the select tag, but the error text goes into every option.
    // Check boxes and radio buttons repeat it in each input in the same way.
    const Case cases[] = {
        {Row("Colour", "option", "3", "", "", "Colours", "Colour"),
         "  Colour<br>\n"
         "  <select name=\"Colour\" size=3>\n"
         "    <option value=\"Red\">Red\n"
         "    <option value=\"Blue\">Blue\n"
         "  </select><br>\n"},
        {Row("Colour", "option", "1", "", "pick one", "Colours", "Colour"),
         "  Colour<br>\n"
         "  <select name=\"Colour\" size=1>\n"
         "    <option value=\"Red\" error=\"pick one\">Red\n"
         "    <option value=\"Blue\" error=\"pick one\">Blue\n"
         "  </select><br>\n"},
        // every radio button of a row shares its name, and none ends its line with a break
        {Row("Colour", "radio", "", "", "", "Colours", "COLOUR"),
         "  Colour<br>\n"
         "  <input name=\"Colour\" type=\"radio\" value=\"Red\">Red\n"
         "  <input name=\"Colour\" type=\"radio\" value=\"Blue\">Blue\n"},
        {Row("Colour", "checkbox", "", "", "no", "Colours", "Id"),
         "  Colour<br>\n"
         "  <input name=\"Colour 1\" type=\"checkbox\" value=\"1\" error=\"no\">1<br>\n"
         "  <input name=\"Colour 2\" type=\"checkbox\" value=\"2\" error=\"no\">2<br>\n"},
        // a related table without records, or that cannot be opened: nothing, not the label
        {Row("Colour", "option", "3", "", "", "Empty", "Colour"), ""},
        {Row("Colour", "radio", "", "", "", "Gone", "Colour"), ""},
        // a field the related table lacks: the label, and for a list its two tags
        {Row("Colour", "radio", "", "", "", "Colours", "Shade"), "  Colour<br>\n"},
        {Row("Colour", "option", "2", "", "", "Colours", "Shade"),
         "  Colour<br>\n  <select name=\"Colour\" size=2>\n  </select><br>\n"},
    };
    // Each row is built as a form of its own. Type, source table and error text are printed on a
    // failure, since the name is "Colour" throughout.
    for (const Case &c : cases)
        EXPECT_EQ(Build({c.row}), QStringLiteral("<form>\n") + QString::fromUtf8(c.expected) +
                                      QStringLiteral("</form>"))
            << c.row.Type.toStdString() << ' ' << c.row.SourceTable.toStdString() << ' '
            << c.row.ErrorMessage.toStdString();
}

// Traces the line end through both outcomes: "Age" has no error text and ends with a break,
// "Price" has one and ends right after its tag. A submit button gets no break in either case.
TEST_F(DataFormGenerationTest, InputLinesEndWithABreakOnlyWithoutAnErrorText)
{
    struct Case
    {
        DataFormFieldRow row;
        const char *expected;
    };
    // The types int and float both become type="text", while file, date and password pass through
    // unchanged. Sizes are written without quotes, so an empty one leaves a bare "size=".
    const Case cases[] = {
        {Row("Age", "int", "4", "18"),
         "  Age<input name=\"Age\" type=\"text\" size=4 value=\"18\"><br>\n"},
        {Row("Price", "float", "8", "", "a number"),
         "  Price<input name=\"Price\" type=\"text\" size=8 value=\"\" error=\"a number\">\n"},
        {Row("Photo", "file", "0"),
         "  Photo<input name=\"Photo\" type=\"file\" size=0 value=\"\"><br>\n"},
        {Row("Born", "date", "8"),
         "  Born<input name=\"Born\" type=\"date\" size=8 value=\"\"><br>\n"},
        {Row("Code", "password", "6", "x", "", "", "", "Your code: "),
         "  Your code: <input name=\"Code\" type=\"password\" size=6 value=\"x\"><br>\n"},
        // a memo row turned into a text row keeps its empty size
        {Row("Notes", "text", ""),
         "  Notes<input name=\"Notes\" type=\"text\" size= value=\"\"><br>\n"},
        {Memo("Notes", "", "required"),
         "  Notes<textarea name=\"Notes\" rows=10 cols=70 error=\"required\"></textarea>\n"},
        {Row("Send", "submit", "", "Go", "late"),
         "  <input name=\"Send\" type=\"submit\" value=\"Go\" error=\"late\">\n"},
    };
    // Two cases are called "Notes", so the compared strings have to tell them apart when one
    // fails.
    for (const Case &c : cases)
        EXPECT_EQ(Build({c.row}), QStringLiteral("<form>\n") + QString::fromUtf8(c.expected) +
                                      QStringLiteral("</form>"))
            << c.row.Name.toStdString();
    // no row at all: the two tags
    EXPECT_EQ(Build({}), QStringLiteral("<form>\n</form>"));
}

TEST_F(DataFormGenerationTest, ValuesCannotEndTheirAttributeAndAnEmptyValueIsAnEmptyText)
{
    // a memo's value is the text area's content, its markup characters written as entities
    EXPECT_EQ(Build({Memo("Notes", "a < b & \"c\"")}),
              QStringLiteral("<form>\n  Notes<textarea name=\"Notes\" rows=10 cols=70>a &lt; b "
                             "&amp; \"c\"</textarea><br>\n</form>"));
    // Inside an attribute a quote would end the value early, so it becomes an entity. In the text
    // area above, the quotes are content and stay as they are.
    EXPECT_EQ(Build({Row("Title", "text", "9", "the \"best\"")}),
              QStringLiteral("<form>\n  Title<input name=\"Title\" type=\"text\" size=9 "
                             "value=\"the &quot;best&quot;\"><br>\n</form>"));
    // a quote in a related value, a null value, a number as the user writes it
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The form must be built while the French locale is the default, because the number is turned
    // into text during the build: 1.5 becomes "1,5".
    const QString radio = Build({Row("Label", "radio", "", "", "", "Odd", "Label"),
                                 Row("Price", "option", "1", "", "", "Odd", "Price")});
    // Put back before the comparison, so that later tests do not run with French number forms.
    QLocale::setDefault(QLocale::c());
    // Only the value attribute carries the entity; the visible text after the tag keeps its plain
    // quotes. A null gives an empty value and no visible text, but still takes up a choice.
    EXPECT_EQ(radio, QStringLiteral("<form>\n"
                                    "  Label<br>\n"
                                    "  <input name=\"Label\" type=\"radio\" value=\"say "
                                    "&quot;hi&quot;\">say \"hi\"\n"
                                    "  <input name=\"Label\" type=\"radio\" value=\"\">\n"
                                    "  Price<br>\n"
                                    "  <select name=\"Price\" size=1>\n"
                                    "    <option value=\"1,5\">1,5\n"
                                    "    <option value=\"\">\n"
                                    "  </select><br>\n"
                                    "</form>"));
}

TEST_F(DataFormGenerationTest, AReadOnlyPageIsRefusedAndNoDocumentGetsNothing)
{
    SetPage(QStringLiteral("locked"), 2, 2);
    page->Texte->setLocked(true);
    // A value other than DataForm is set beforehand, so that the check below can tell an untouched
    // undo record from a newly written one.
    page->UndoValue = CommandCode::Paste;
    EXPECT_FALSE(InsertDataForm(page.get(), QStringLiteral("<form>\n</form>")));
    EXPECT_EQ(Text(), u"locked");
    EXPECT_EQ(page->UndoValue, CommandCode::Paste);
    // The refusal is made known to the user by one beep.
    EXPECT_EQ(utility->beeps, 1);

    EXPECT_FALSE(InsertDataForm(nullptr, QStringLiteral("<form>\n</form>")));
    // The count is still 1: without a document the call returns false silently.
    EXPECT_EQ(utility->beeps, 1);
}

// The relation row disappears together with its label, and the plain row after it is still
// written, so one missing source does not stop the rest of the form.
TEST_F(DataFormGenerationTest, WithoutADatabaseRelationRowsGiveNothing)
{
    EXPECT_EQ(BuildDataForm({Row("Colour", "checkbox", "", "", "", "Colours", "Colour"),
                             Row("Name", "text", "5")},
                            {}, nullptr),
              QStringLiteral("<form>\n  Name<input name=\"Name\" type=\"text\" size=5 "
                             "value=\"\"><br>\n</form>"));
}

} // namespace
} // namespace tav::test
