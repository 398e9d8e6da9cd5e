/*
 * Drives the database menus, the ODBC source dialog and the registration of a new source as a user
 * would, with the dialogs answered by code. The pattern is the same throughout: an answer is
 * queued first, by OnNextModal or the fake common dialogs, and then the call that opens the dialog
 * is made, since it does not return until the dialog is closed. Checks inside an answer see the
 * state while the dialog is open, those after the call see what is left behind. The application
 * state and the connection are global, so the fixture resets both.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseMenus.h"
#include "database/OdbcSources.h"
#include "database/frmDbcDatabaseODBC.h"
#include "database/frmDbcDataBase.h"
#include "database/frmDfmDatabase.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tav::test {
namespace {

using namespace tav::db;

// Serves all three suites here; the other two names are aliases of it.
class MenusTest : public OdbcFixture
{
protected:
    void SetUp() override
    {
        OdbcFixture::SetUp();
        App() = AppState{};
        App().settings.gQueryTimeout = 5;
        // Closed before it is replaced, so that the fresh object does not simply overwrite an open
        // connection.
        Connection().Close();
        Connection() = DatabaseConnection{};
    }
    void TearDown() override
    {
        // Comes before the base class clears up, while the sources the connection may use are
        // still there.
        Connection().Close();
        OdbcFixture::TearDown();
    }
};

TEST_F(MenusTest, TheSameKindSetsTheSameConnectTextInEveryTool)
{
    // Pairs a position in the menu with the kind it must select. The positions are fixed numbers
    // in the menu handler, so a reordered menu shows up here.
    struct Row
    {
        int index;
        KindId kind;
    };
    const Row rows[] = {{0, KindId::Access}, {1, KindId::Btrieve}, {7, KindId::Text}};
    for (const Row &row : rows) {
        for (DatabaseTool tool :
             {DatabaseTool::TablePages, DatabaseTool::IdcPages, DatabaseTool::DataForm}) {
            App().gDocCount = 1;
            // The connect text is checked at the moment the file dialog is asked for, which proves
            // that it was set before the dialog and not after.
            dialogs->queue(FakeCommonDialogs::Kind::Open, [&](CommonDialog &) {
                EXPECT_EQ(Connection().gDbConnect, ConnectText(row.kind));
                return false;
            });
            DatabaseKindMenuClick(tool, row.index);
            // An empty queue proves that the dialog was really asked for. Otherwise the check
            // inside the answer would never have run and the test would pass unnoticed.
            EXPECT_TRUE(dialogs->answers.empty());
        }
    }
    // the versions of a family, in their order
    App().gDocCount = 1;
    dialogs->queue(FakeCommonDialogs::Kind::Open, [&](CommonDialog &) {
        EXPECT_EQ(Connection().gDbConnect, u"Excel 5.0;");
        return false;
    });
    DatabaseVersionMenuClick(DatabaseTool::DataForm, KindFamily::Excel, 1);
    // Position 4 is beyond the Excel versions. No answer is queued for it, as no dialog may open.
    DatabaseVersionMenuClick(DatabaseTool::DataForm, KindFamily::Excel, 4); // nothing
    EXPECT_TRUE(dialogs->answers.empty());
}

TEST_F(MenusTest, OdbcSetsTheToolsTargetAndLeavesTheConnectText)
{
    const std::pair<DatabaseTool, int> tools[] = {
        {DatabaseTool::TablePages, 1}, {DatabaseTool::IdcPages, 2}, {DatabaseTool::DataForm, 3}};
    for (const auto &[tool, target] : tools) {
        // A text of another kind, set so that any change made by the ODBC item would show.
        Connection().gDbConnect = QStringLiteral("dBASE IV;");
        // Set by the handler, because a dialog that never opens would leave its checks unrun
        // without a failure.
        bool shown = false;
        // clang 14 cannot capture a structured binding in a lambda
        const int wanted = target;
        OnNextModal<frmDbcDatabaseODBC>([&](frmDbcDatabaseODBC &d) {
            shown = true;
            EXPECT_EQ(Connection().gOdbcTarget, wanted);
            d.cmdCancel->click();
        });
        // Position 8 is the ODBC item for each of the three tools.
        DatabaseKindMenuClick(tool, 8);
        EXPECT_TRUE(shown);
        EXPECT_EQ(Connection().gDbConnect, u"dBASE IV;");
        // The dialog was cancelled, so no database may have been taken over.
        EXPECT_TRUE(Connection().gDatabaseName.isEmpty());
    }
}

TEST_F(MenusTest, TheOpenItemAsksForADefinitionAndLeavesTheConnectText)
{
    App().gDocCount = 1;
    App().settings.gDatabaseDefinition = HomePath(QStringLiteral("Definitions/"));
    Connection().gDbConnect = QStringLiteral("Text;");
    dialogs->queue(FakeCommonDialogs::Kind::Open, [&](CommonDialog &d) {
        // Definition mode holds only while the dialog is open: true here, false again after the
        // click even though nothing was chosen.
        EXPECT_TRUE(App().commandLine.gDefinitionMode);
        EXPECT_EQ(Connection().gDbConnect, u"Text;");
        EXPECT_EQ(d.InitDir, App().settings.gDatabaseDefinition);
        return false;
    });
    DatabaseKindMenuClick(DatabaseTool::TablePages, 10);
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    // the other tools have no such item
    DatabaseKindMenuClick(DatabaseTool::DataForm, 10);
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    // Two clicks but one request: the second, from the data form, opened nothing.
    EXPECT_EQ(dialogs->requests.size(), 1);
}

using OdbcDialogTest = MenusTest;

TEST_F(OdbcDialogTest, ListsTheSourcesSortedAndFillsFromTheChosenOne)
{
    MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    // Settings are made before the dialog is constructed, since it takes its first source and user
    // from them.
    App().settings.gODBCDatasource = QStringLiteral("Shop");
    App().settings.gODBCUserName = QStringLiteral("ann");
    frmDbcDatabaseODBC d(nullptr);
    QStringList sources;
    for (int i = 0; i < d.cboDatasource->count(); ++i)
        sources << d.cboDatasource->itemText(i);
    EXPECT_EQ(sources, (QStringList{"Maria", "Pg", "Second", "Shop"}));
    EXPECT_EQ(d.cboDatasource->currentText(), u"Shop");
    EXPECT_EQ(d.cboDatasource->lineEdit()->selectedText(), u"Shop");
    EXPECT_EQ(d.txtUserName->text(), u"ann");
    EXPECT_EQ(d.windowTitle(), u"Open an ODBC Datasource");

    d.show();
    // A widget reports the focus only in the active window, so the hasFocus check below needs both
    // the show and this line.
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.cboDatasource->lineEdit()->selectedText(), u"Shop") << "typing replaces it";
    // Index 2 is "Second" in the sorted list. Setting the index from code does not count as a
    // user's choice in Qt, so the click handler is called by hand.
    d.cboDatasource->setCurrentIndex(2);
    d.cboDatasourceClick();
    // no user remembered for that source: the database box, filled from the source's entry
    EXPECT_TRUE(d.txtUserName->text().isEmpty());
    EXPECT_TRUE(d.txtPassword->text().isEmpty());
    EXPECT_TRUE(d.txtDatabase->text().endsWith(u"Second.db"))
        << d.txtDatabase->text().toStdString();
    EXPECT_TRUE(d.txtDatabase->hasFocus());

    // the switch: only the text-less label, and twice is off again
    d.ToggleSwitch(1);
    EXPECT_FALSE(d.SwitchOn());
    d.ToggleSwitch(0);
    EXPECT_TRUE(d.SwitchOn());
    d.ToggleSwitch(0);
    EXPECT_FALSE(d.SwitchOn());
}

TEST_F(OdbcDialogTest, OkBuildsTheConnectionAndAFailedAttemptComesBackWithTheEntries)
{
    // The path of the database file is kept, as it must turn up again as DATABASE= in the final
    // connect string.
    const QString shop = MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    // Target 3 is the data form, as in the menu test above, so a successful OK goes on to
    // frmDfmDatabase. The dialog is opened directly here, without the menu that would set it.
    Connection().gOdbcTarget = 3;
    App().gDocCount = 1;
    int shown = 0;
    // Plays the dialog's second appearance. It is declared outside the first handler so that it
    // still exists when the dialog comes back.
    std::function<void(frmDbcDatabaseODBC &)> second = [&](frmDbcDatabaseODBC &d) {
        ++shown;
        // the entries of the failed attempt are still there
        EXPECT_EQ(d.cboDatasource->currentText(), u"Nowhere");
        EXPECT_EQ(d.txtUserName->text(), u"ann");
        // Queued before OK, because the data form opens as soon as the connection succeeds.
        OnNextModal<frmDfmDatabase>([](frmDfmDatabase &form) { form.cmdCancel->click(); });
        // choosing a source fills its database and remembered user (none yet)
        d.cboDatasource->setCurrentIndex(d.cboDatasource->findText(QStringLiteral("Shop")));
        d.cboDatasourceClick();
        EXPECT_TRUE(d.txtUserName->text().isEmpty());
        d.txtUserName->setText(QStringLiteral("ann"));
        d.cmdOK->click();
    };
    OnNextModal<frmDbcDatabaseODBC>([&](frmDbcDatabaseODBC &d) {
        ++shown;
        d.cboDatasource->setEditText(QStringLiteral("Nowhere"));
        d.txtUserName->setText(QStringLiteral("ann"));
        d.txtPassword->setText(QStringLiteral("p;w"));
        d.ToggleSwitch(0);
        // Must be in place before the click: the attempt with the unknown source fails and the
        // dialog comes up again.
        OnNextModal<frmDbcDatabaseODBC>(second);
        d.cmdOK->click();
    });
    ShowOdbcSourceDialog();
    EXPECT_EQ(shown, 2);
    // One message for two attempts: the first failed, the second went through. The text must name
    // the error but not the password that was typed.
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(u"Err.3151 : "));
    EXPECT_FALSE(utility->messages[0].text.contains(u"p;w"));
    EXPECT_EQ(Connection().gDbConnect, u"ODBC;");
    // PWD is empty although "p;w" was typed for the first attempt: choosing Shop dropped the
    // password along with the user name, and only the user was entered again.
    EXPECT_EQ(Connection().gConnectString,
              QStringLiteral("ODBC;UID=ann;PWD=;DATABASE=%1;APP=Velloran").arg(shop))
        << Connection().gConnectString.toStdString();
    EXPECT_EQ(App().settings.gODBCDatasource, u"Shop");
    EXPECT_EQ(RememberedOdbcUser(QStringLiteral("Shop")), u"ann");
}

TEST_F(OdbcDialogTest, ANameThatWouldAddPiecesIsRefusedAndTheDialogComesBack)
{
    int shown = 0;
    OnNextModal<frmDbcDatabaseODBC>([&](frmDbcDatabaseODBC &d) {
        ++shown;
        d.cboDatasource->setEditText(QStringLiteral("Elsewhere"));
        // Put into a connect string as it stands, this would read as two pieces, DATABASE=x and
        // DRIVER=evil, and so choose another driver.
        d.txtDatabase->setText(QStringLiteral("x;DRIVER=evil"));
        // The refusal brings the dialog back. Cancelling it here ends the round, otherwise
        // ShowOdbcSourceDialog would not return.
        OnNextModal<frmDbcDatabaseODBC>([&](frmDbcDatabaseODBC &again) {
            ++shown;
            again.cmdCancel->click();
        });
        d.cmdOK->click();
    });
    Connection().gOdbcTarget = 1;
    ShowOdbcSourceDialog();
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(utility->messages.size(), 1);
    // Compared with the text table and not with a literal, so the wording can change without
    // breaking the test.
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DbOdbcNameRefusedText"))
        << utility->messages[0].text.toStdString();
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

using RegisterTest = MenusTest;

TEST_F(RegisterTest, OffersTheInstalledDriversAndRefusesAnyOtherName)
{
    const QStringList drivers = InstalledOdbcDrivers();
    if (!drivers.contains(u"SQLite3"))
        GTEST_SKIP() << "needs the package libsqliteodbc";
    // Queues the answer to one driver box, so it is called once before each registration that gets
    // as far as asking. The driver is captured by value because the box opens after this function
    // has returned.
    const auto answer = [&](const QString &driver) {
        OnNextModal<QInputDialog>([&drivers, driver](QInputDialog &box) {
            // an English session asks in English
            EXPECT_EQ(box.windowTitle(), u"Driver Name");
            EXPECT_EQ(box.labelText(),
                      QStringLiteral("Enter the name of the driver from the file ODBCINST.INI:"));
            EXPECT_EQ(box.comboBoxItems(), drivers);
            box.setTextValue(driver);
            box.accept();
        });
    };
    // A path to a library is no installed driver's name, so it must be refused with a message that
    // repeats it.
    answer(QStringLiteral("/tmp/evil.so"));
    EXPECT_FALSE(RegisterOdbcDataSource(QStringLiteral("Fresh")));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text,
              Texts().Text(u"DbOdbcDriverUnknownText", {QStringLiteral("/tmp/evil.so")}));
    // An empty name is refused as well, and the source stays free to be registered below.
    answer({});
    EXPECT_FALSE(RegisterOdbcDataSource(QStringLiteral("Fresh")));
    answer(QStringLiteral("SQLite3"));
    EXPECT_TRUE(RegisterOdbcDataSource(QStringLiteral("Fresh")));
    EXPECT_TRUE(ListOdbcDataSources().contains(u"Fresh"));
    // a name that would add pieces to the entry is not registered at all
    EXPECT_FALSE(RegisterOdbcDataSource(QStringLiteral("a;b")));
}

} // namespace
} // namespace tav::test
