/*
 * Runs the data form dialogs against a real SQLite source reached through ODBC, from the menu
 * command to the text in the page. Handlers for the modal dialogs are registered before the click
 * that opens them, since the click does not return until the dialog is closed. The second test
 * leaves the dialogs out and reads the choices of relation rows under two locales. Both depend on
 * the application state, connection and editor that the fixture sets up and takes down.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DataFormGeneration.h"
#include "database/DatabaseMenus.h"
#include "database/frmDbcDatabaseODBC.h"
#include "database/UpDownBox.h"
#include "database/frmDfmDatabase.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

// People and the colours they may choose, related through the colour's name.
const char *kPeopleSql = R"(
PRAGMA foreign_keys=ON;
CREATE TABLE colours (name VARCHAR(20) PRIMARY KEY, hex VARCHAR(7));
CREATE TABLE people (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(40) DEFAULT 'Ann',
  notes TEXT, colour VARCHAR(20) REFERENCES colours(name));
CREATE TABLE pets (id INTEGER PRIMARY KEY, kind VARCHAR(10));
INSERT INTO colours VALUES ('Red', '#f00'), ('Blue', '#00f'), ('Big "Green"', '#0f0');
INSERT INTO pets VALUES (1, 'cat');
)";

// The application state, the connection and the current editor are global, so they are reset at
// both ends of a test.
class DataFormOdbcTest : public OdbcFixture
{
protected:
    void SetUp() override
    {
        OdbcFixture::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be asked for here
        // before any source is made.
        if (IsSkipped())
            return;
        App() = AppState{};
        // The old connection is closed before a new object takes its place.
        Connection().Close();
        Connection() = DatabaseConnection{};
        App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
        SetTheEditor(&editor);
        page = std::make_unique<frmTavDocument>();
        // The editor holds a plain pointer, while the fixture owns the page.
        editor.active = page.get();
        page->show();
        App().gDocCount = 1;
        MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kPeopleSql));
    }
    void TearDown() override
    {
        Connection().Close();
        // The pointer is cleared before the page is destroyed, so the editor never points at a
        // freed document. After a skipped SetUp the page is still null and the reset does nothing.
        editor.active = nullptr;
        page.reset();
        SetTheEditor(nullptr);
        App() = AppState{};
        OdbcFixture::TearDown();
    }

    // Sends a real mouse click, so the dialog reacts as it does for a user. A failed ASSERT leaves
    // this helper only, and the calling test goes on.
    static void ClickTable(frmDfmDatabase &d, const QString &name)
    {
        // value(0) gives null when no row has that name, which the ASSERT then reports.
        QTreeWidgetItem *row = d.CTables->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(row) << name.toStdString();
        QTest::mouseClick(d.CTables->viewport(), Qt::LeftButton, Qt::NoModifier,
                          d.CTables->visualItemRect(row).center());
    }
    // Makes the row current without a click. The edits that follow in CType or CSize then apply to
    // that row.
    static void ChooseRow(frmDfmDatabase &d, const QString &name)
    {
        QTreeWidgetItem *row = d.CFields->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(row) << name.toStdString();
        d.CFields->setCurrentItem(row);
    }

    // Declared before the page, and so destroyed after it.
    OnePageEditor editor;
    std::unique_ptr<frmTavDocument> page;
};

TEST_F(DataFormOdbcTest, AFormFromAnOdbcSourceOffersTheRelatedTablesValues)
{
    // Filled inside the inner handler and compared after both dialogs have closed.
    QStringList tables;
    OnNextModal<frmDbcDatabaseODBC>([&](frmDbcDatabaseODBC &odbc) {
        odbc.cboDatasource->setEditText(QStringLiteral("Shop"));
        // Registered inside the outer handler, before its OK button is clicked, because that click
        // opens the inner dialog.
        OnNextModal<frmDfmDatabase>([&](frmDfmDatabase &d) {
            EXPECT_EQ(d.CDataBase->text(), u"Shop");
            // The second column counts fields, not records: "colours" has three records but is
            // listed as "colours 2".
            for (int i = 0; i < d.CTables->topLevelItemCount(); ++i)
                tables << d.CTables->topLevelItem(i)->text(0) + u' ' +
                              d.CTables->topLevelItem(i)->text(1);
            ClickTable(d, QStringLiteral("people"));
            // the counter is left out; the foreign key is a relation row
            ASSERT_EQ(d.CFields->topLevelItemCount(), 5);
            // Of the four columns the counter "id" drops out, leaving name, notes and colour at 0
            // to 2. The Submit and Reset rows make up the five.
            const QTreeWidgetItem *colour = d.CFields->topLevelItem(2);
            EXPECT_EQ(colour->text(frmDfmDatabase::ColType), u"option");
            EXPECT_EQ(colour->text(frmDfmDatabase::ColSourceTable), u"colours");
            EXPECT_EQ(colour->text(frmDfmDatabase::ColSourceField), u"name");
            EXPECT_EQ(d.CFields->topLevelItem(1)->text(frmDfmDatabase::ColType), u"textarea");
            ChooseRow(d, QStringLiteral("colour"));
            d.CType->setCurrentText(QStringLiteral("radio"));
            ChooseRow(d, QStringLiteral("name"));
            d.CSize->setText(QStringLiteral("30"));
            // Action and method are set once, before the source is opened again, and still reach
            // the finished form. The edits to the rows are lost and have to be made a second time.
            d.CAction->setEditText(QStringLiteral("/cgi-bin/join"));
            d.CMethod->setCurrentText(QStringLiteral("Post"));
            // the open button opens the source again: the lists start afresh
            d.cmdOpen->click();
            // With no table chosen there is nothing to build from, so the build button is disabled
            // until the next click on a table.
            EXPECT_EQ(d.ChosenTable(), nullptr);
            EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
            EXPECT_FALSE(d.cmdBuild->isEnabled());
            ClickTable(d, QStringLiteral("people"));
            ChooseRow(d, QStringLiteral("colour"));
            d.CType->setCurrentText(QStringLiteral("radio"));
            ChooseRow(d, QStringLiteral("name"));
            d.CSize->setText(QStringLiteral("30"));
            // The dialog comes up again after a build. Without this handler, set before the click,
            // nothing would close it.
            OnNextModal<frmDfmDatabase>([](frmDfmDatabase &again) { again.cmdCancel->click(); });
            d.cmdBuild->click();
        });
        odbc.cmdOK->click();
    });
    // Returns once the dialogs are closed, so the checks below see the final state.
    DatabaseKindMenuClick(DatabaseTool::DataForm, 8);
    EXPECT_EQ(tables, QStringList({QStringLiteral("colours 2"), QStringLiteral("people 4"),
                                   QStringLiteral("pets 2")}));
    // The value "Ann" comes from the column's default, without its SQL quotes, and the size of 30
    // from the edit in the dialog. The choices follow the order in which the records were
    // inserted.
    EXPECT_EQ(page->Texte->Text().toStdString(),
              "<form action=\"/cgi-bin/join\" method=\"Post\">\n"
              "  name<input name=\"name\" type=\"text\" size=30 value=\"Ann\"><br>\n"
              "  notes<textarea name=\"notes\" rows=10 cols=70></textarea><br>\n"
              "  colour<br>\n"
              "  <input name=\"colour\" type=\"radio\" value=\"Red\">Red\n"
              "  <input name=\"colour\" type=\"radio\" value=\"Blue\">Blue\n"
              "  <input name=\"colour\" type=\"radio\" value=\"Big &quot;Green&quot;\">Big "
              "\"Green\"\n"
              "  <input name=\"Submit\" type=\"submit\" value=\"Submit\">\n"
              "  <input name=\"Reset\" type=\"reset\" value=\"Reset\">\n"
              "</form>");
    EXPECT_EQ(page->UndoValue, CommandCode::DataForm);
    // Cancelling the dialog also leaves no database open.
    EXPECT_FALSE(Connection().gDatabase);
    EXPECT_TRUE(utility->messages.isEmpty());
    // no wait pointer is left behind
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The choices of a relation row keep every digit of a number and the four digits of a year,
// in the user's form, though the driver sends every value as text.
TEST_F(DataFormOdbcTest, RelationChoicesKeepEveryDigitInTheUsersForm)
{
    // The values are chosen to show losses: nine digits, a year in another century, a time at
    // midnight and a null.
    MakeSqliteSource(QStringLiteral("Second"), QStringLiteral(R"(
CREATE TABLE amounts (v DOUBLE, day DATE, at TIMESTAMP);
INSERT INTO amounts VALUES (1234567.89, '1999-12-31', '1999-12-31 23:59:30'),
  (12.345678, '2000-01-02', '2000-01-02 00:00:00'), (-0.5, '1900-06-15', NULL);
)"));
    std::unique_ptr<db::Database> database =
        db::OpenDatabase(QStringLiteral("Second"), false, false, QStringLiteral("ODBC;"));
    // Builds a form from a single radio row, which gives one line per record, and returns the
    // values in record order.
    const auto choices = [&](const char *field) {
        DataFormFieldRow row;
        row.Name = QString::fromLatin1(field);
        row.Type = QStringLiteral("radio");
        row.SourceTable = QStringLiteral("amounts");
        row.SourceField = row.Name;
        QStringList values;
        const QString form = BuildDataForm({row}, {}, database.get());
        for (const QString &line : form.split(u'\n')) {
            // The label and the form tags have no "value=". Cut at the quotes, a radio line has
            // its name in part 1, "radio" in part 3 and the value in part 5.
            if (line.contains(u"value="))
                values << line.section(u'"', 5, 5);
        }
        return values;
    };
    // A default-constructed QLocale is a copy of the current default, kept for the end of the
    // test.
    const QLocale kept;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // No digit is rounded away and no group separator is added, so 1234567.89 stays as it is.
    EXPECT_EQ(choices("v"), QStringList({QStringLiteral("1234567.89"), QStringLiteral("12.345678"),
                                         QStringLiteral("-0.5")}));
    EXPECT_EQ(choices("day"), QStringList({QStringLiteral("12/31/1999"), QStringLiteral("1/2/2000"),
                                           QStringLiteral("6/15/1900")}));
    // A time of midnight is left out, so the second record shows its date alone. The null gives an
    // empty value and keeps its place in the list.
    EXPECT_EQ(choices("at"), QStringList({QStringLiteral("12/31/1999 11:59:30 PM"),
                                          QStringLiteral("1/2/2000"), QString()}));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The database stays open across the change of locale, so the form of a value is decided when
    // the form is built.
    EXPECT_EQ(choices("v"), QStringList({QStringLiteral("1234567,89"), QStringLiteral("12,345678"),
                                         QStringLiteral("-0,5")}));
    EXPECT_EQ(choices("day"),
              QStringList({QStringLiteral("31/12/1999"), QStringLiteral("02/01/2000"),
                           QStringLiteral("15/06/1900")}));
    // A failed EXPECT does not leave the test, so this line is reached after a mismatch too.
    QLocale::setDefault(kept);
}

} // namespace
} // namespace tav::test
