/*
 * Drives the functions that open a database for table pages, data forms and IDC pages, and checks
 * what the user sees and what state is left behind. The input comes either from the shared
 * connection and settings, with a scripted file dialog, or from a definition file named on the
 * command line. Because those are process-wide objects, they are reset before each test. Modal
 * windows block the call that shows them, so their answers are registered before the open is
 * started. Outcomes are read from the recorded messages, the settings, the connection and the
 * keyring.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/OdbcSources.h"
#include "database/frmDbcDataBase.h"

#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Keyring.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

#include <QTreeWidget>

namespace tav::test {
namespace {

using namespace tav::db;

class OpenerTest : public OdbcFixture
{
protected:
    void SetUp() override
    {
        OdbcFixture::SetUp();
        App() = AppState{};
        App().gDocCount = 1; // a document is open: no page target is made
        App().settings.gQueryTimeout = 5;
        DatabaseConnection &c = Connection();
        // Closes whatever an earlier test left open before the object is overwritten with a fresh
        // one.
        c.Close();
        c = DatabaseConnection{};
    }
    void TearDown() override
    {
        // The database is let go before the base fixture takes down the environment it was opened
        // in.
        Connection().Close();
        OdbcFixture::TearDown();
    }

    // Fills each ODBC setting with a recognisable value, so that ExpectCleared can tell a cleared
    // setting from one that was empty from the start.
    void SetOdbcValues()
    {
        GeneralSettings &s = App().settings;
        s.gODBCDatasource = QStringLiteral("Kept");
        s.gODBCDatabase = QStringLiteral("db");
        s.gODBCUserName = QStringLiteral("user");
        s.gODBCPassword = QStringLiteral("pw");
    }
    // States what a failed or cancelled open leaves behind: no database, name or connect text,
    // definition mode off, and the ODBC database, user and password emptied. The data source name
    // is the exception and keeps its value, so this check needs SetOdbcValues to have run first.
    void ExpectCleared()
    {
        const GeneralSettings &s = App().settings;
        EXPECT_TRUE(Connection().gDatabaseName.isEmpty());
        EXPECT_TRUE(Connection().gDbConnect.isEmpty());
        EXPECT_TRUE(s.gODBCDatabase.isEmpty());
        EXPECT_TRUE(s.gODBCUserName.isEmpty());
        EXPECT_TRUE(s.gODBCPassword.isEmpty());
        EXPECT_EQ(s.gODBCDatasource, u"Kept");
        EXPECT_FALSE(App().commandLine.gDefinitionMode);
        EXPECT_FALSE(Connection().gDatabase);
    }
    QString LastMessage() const
    {
        // An empty list gives an empty string, so a missing message fails the comparison in the
        // test instead of reading past the list.
        return utility->messages.isEmpty() ? QString() : utility->messages.last().text;
    }
    // With withConnect false the Connect key is absent from the file, which is a different case
    // from a key with an empty value.
    QString WriteDefinition(const QString &name, const QString &connect, bool withConnect = true)
    {
        QString text = QStringLiteral("[Database]\nName=") + name + u'\n';
        if (withConnect)
            text += QStringLiteral("Connect=") + connect + u'\n';
        return WriteFile(QStringLiteral("page.tdc"), text.toUtf8());
    }
};

TEST_F(OpenerTest, EachKindOpensItsFileOrItsFolder)
{
    const QString file = QStringLiteral("/data/shop/stock.any");
    for (const DatabaseKind &kind : DatabaseKinds()) {
        // These four kinds are opened by the file itself. For the others the folder is the
        // database and the file is one table in it, so "/data/shop/stock.any" is cut to
        // "/data/shop".
        const bool file_itself = kind.id == KindId::Access || kind.id == KindId::Btrieve ||
                                 kind.id == KindId::Excel50 || kind.id == KindId::Odbc;
        EXPECT_EQ(NameToOpen(kind, file), file_itself ? file : QStringLiteral("/data/shop"))
            << QString::fromUtf16(kind.connect).toStdString();
    }
}

TEST_F(OpenerTest, TheConnectTextsDifferAndDoNotDependOnTheLanguage)
{
    QStringList texts;
    for (const DatabaseKind &kind : DatabaseKinds())
        texts << QString::fromUtf16(kind.connect);
    EXPECT_EQ(texts.size(), 22);
    // The count is taken before and after duplicates are removed; two kinds sharing a text would
    // lower the second one, and FindKind could no longer tell them apart.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 22);
    App().gLangue = 1;
    EXPECT_EQ(ConnectText(KindId::Access), u"Moteur MDB Jet");
    EXPECT_EQ(FindKind(QStringLiteral("dBASE IV;"))->id, KindId::dBaseIV);
    // The lookup is case-sensitive: the same text in small letters finds no kind and gives a null
    // pointer.
    EXPECT_EQ(FindKind(QStringLiteral("dbase iv;")), nullptr);
}

TEST_F(OpenerTest, ACancelledFileDialogOpensNothingSaysNothingAndClears)
{
    SetOdbcValues();
    Connection().gDbConnect = ConnectText(KindId::Access);
    // The cancel is queued before the open, since the dialog is answered from the queue while the
    // call runs.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    EXPECT_FALSE(OpenDatabaseForTablePages());
    EXPECT_TRUE(utility->messages.isEmpty());
    ExpectCleared();
    ASSERT_EQ(dialogs->requests.size(), 1);
    const CommonDialog &asked = dialogs->requests[0].dialog;
    EXPECT_EQ(asked.Filter, Texts().Text(u"DbFilterAccess"));
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_TRUE(asked.Flags & cdl::OFNFileMustExist);
}

TEST_F(OpenerTest, AFileThatIsNoDatabaseGivesTheDamagedMessage)
{
    SetOdbcValues();
    Connection().gDbConnect = ConnectText(KindId::Access);
    // The file exists, so the failure comes from its content and not from a missing path.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open,
                       WriteFile(QStringLiteral("not.mdb"), "plain text, no database"));
    EXPECT_FALSE(OpenDatabaseForDataForm());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbDamagedText"));
    EXPECT_EQ(utility->messages.last().style, 48);
    ExpectCleared();
}

TEST_F(OpenerTest, AKindWithoutAReaderSaysSoByName)
{
    Connection().gDbConnect = ConnectText(KindId::Paradox5);
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, WriteFile(QStringLiteral("p/t.db"), "x"));
    EXPECT_FALSE(OpenDatabaseForIdcPages());
    // The message is given the name "Paradox", so the user learns which kind cannot be read rather
    // than seeing a complaint about the file.
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbKindNotAvailableText", {QStringLiteral("Paradox")}));
}

TEST_F(OpenerTest, AnUnknownConnectTextInADefinitionIsRefused)
{
    SetOdbcValues();
    // The text begins like the accepted "ODBC;" but carries one more piece. A connect text from a
    // definition has to match a known kind as a whole, so a familiar beginning is not enough.
    const QString evil = QStringLiteral("ODBC;DRIVER=/tmp/evil.so");
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile = WriteDefinition(HomePath(QStringLiteral("shop.mdb")), evil);
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    // the message begins with the name that was tried, then "." and a line break
    EXPECT_TRUE(
        LastMessage().startsWith(HomePath(QStringLiteral("shop.mdb")) + QStringLiteral(".\n")))
        << LastMessage().toStdString();
    EXPECT_EQ(utility->messages.last().style, 16);
    ExpectCleared();
}

TEST_F(OpenerTest, ADefinitionWithoutANameSaysSoAndEndsDefinitionMode)
{
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile = WriteDefinition({}, QStringLiteral("Text;"));
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbDefinitionNoNameText"));
    // Definition mode ends on failure as well as on success.
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
}

TEST_F(OpenerTest, ADefinitionWithoutConnectOpensItsNameAsAnAccessFileUncut)
{
    // through the command line the connect text stays empty: Access, the stored name whole
    const QString name = HomePath(QStringLiteral("sub/none.mdb"));
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile = WriteDefinition(name, {}, false);
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    // the file is missing: the engine's own failure, naming no folder
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Err.3024 : ") + name))
        << LastMessage().toStdString();
}

TEST_F(OpenerTest, AnOdbcSourceOpensAndListsItsTablesWithTheirCounts)
{
    MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    // The file's bytes are taken before the open, to be compared at the end with what is there
    // afterwards.
    const QByteArray iniBefore = [&] {
        QFile f(m_ini);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    DatabaseConnection &c = Connection();
    c.gDbConnect = ConnectText(KindId::Odbc);
    // The quotes around the name are dropped on the way: the window is expected to show Shop
    // without them.
    c.gDatasourceName = QStringLiteral("\"Shop\"");
    c.gConnectString = QStringLiteral("ODBC;UID=ann;PWD=");
    App().settings.gODBCUserName = QStringLiteral("ann");
    QStringList rows;
    // The handler runs while the open call is blocked in the window. It copies the rows out,
    // because the window is gone by the time they are compared, and it has to click a button or
    // the call would not return.
    OnNextModal<frmDbcDataBase>([&](frmDbcDataBase &list) {
        EXPECT_EQ(list.CDataBase->text(), u"Shop");
        for (int i = 0; i < list.CTables->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list.CTables->topLevelItem(i);
            rows << row->text(0) + u' ' + row->text(1) + u' ' + row->text(2);
        }
        list.cmdCancel->click();
    });
    // Cancelling the table list still counts as a successful open, because the database itself was
    // reached.
    EXPECT_TRUE(OpenDatabaseForTablePages());
    // Each row is the table's name, its number of fields and its number of records: customers has
    // six fields and three records. SQLite's own counter table is not listed.
    EXPECT_EQ(rows, QStringList({QStringLiteral("customers 6 3"), QStringLiteral("orders 6 2"),
                                 QStringLiteral("we\"ird; table 1 4")}));
    EXPECT_TRUE(utility->messages.isEmpty());
    // closing the window closed the connection
    EXPECT_FALSE(c.gDatabase);
    // the user is remembered by the program, not in the ODBC file
    EXPECT_EQ(RememberedOdbcUser(QStringLiteral("Shop")), u"ann");
    QFile after(m_ini);
    after.open(QIODevice::ReadOnly);
    EXPECT_EQ(after.readAll(), iniBefore);
}

TEST_F(OpenerTest, AFailedOdbcOpenShowsTheEngineErrorAndKeepsTheSource)
{
    // The settings name "Kept" while the connection asks for "Missing", so ExpectCleared also
    // shows that the failed name does not replace the stored source.
    SetOdbcValues();
    DatabaseConnection &c = Connection();
    c.gDbConnect = ConnectText(KindId::Odbc);
    c.gDatasourceName = QStringLiteral("Missing");
    c.gConnectString = QStringLiteral("ODBC;UID=user;PWD=secret");
    EXPECT_FALSE(OpenDatabaseForDataForm());
    EXPECT_TRUE(LastMessage().startsWith(u"Err.3151 : ")) << LastMessage().toStdString();
    // The password was part of the connect text that failed, and must not reach the screen through
    // the error message.
    EXPECT_FALSE(LastMessage().contains(u"secret"));
    ExpectCleared();
}

TEST_F(OpenerTest, AnOdbcDefinitionOpensItsSource)
{
    MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile = WriteFile(
        QStringLiteral("odbc.tdc"),
        "[Database]\nName=Shop\nConnect=ODBC;\n[Odbc]\nODBCDatasource=Shop\nODBCUserName=bob\n");
    EXPECT_TRUE(OpenDatabaseForTablePages({true, true, false}));
    // SetUp emptied the settings, so this user name can only have come from the definition's Odbc
    // section.
    EXPECT_EQ(RememberedOdbcUser(QStringLiteral("Shop")), u"bob");
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
    EXPECT_FALSE(Connection().gDatabase);
}

TEST_F(OpenerTest, AnOdbcDefinitionWithAnUnregisteredSourceOffersToRegisterIt)
{
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile =
        WriteFile(QStringLiteral("odbc.tdc"),
                  "[Database]\nName=X\nConnect=ODBC;\n[Odbc]\nODBCDatasource=Nowhere\n");
    // an empty driver name registers nothing
    OnNextModal<QDialog>([](QDialog &box) { box.reject(); });
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(LastMessage(), Texts().Text(u"DbOdbcNotRegisteredText"));
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
}

// A colleague's definition holds a password sealed with the colleague's key: here it is unknown.
// It is asked for this build only; the user's own ODBC values and the keyring's password stay
// as they were, also once the settings are written at exit.
TEST_F(OpenerTest, APasswordThatCannotBeUnsealedIsAskedAndTheUsersOwnIsKept)
{
    const QString secret = QString::fromUtf16(ODBCPasswordSecret);
    auto owned = std::make_unique<MemoryKeyring>();
    // Ownership moves to SetKeyring below, so a plain pointer is kept for looking at the secrets
    // later. It must not be used once SetKeyring is called again at the end.
    MemoryKeyring *keyring = owned.get();
    keyring->secrets.insert(secret, QStringLiteral("mine"));
    SetKeyring(std::move(owned));
    GeneralSettings &s = App().settings;
    s.gODBCDatasource = QStringLiteral("MySource");
    s.gODBCDatabase = QStringLiteral("mydb");
    s.gODBCUserName = QStringLiteral("me");
    s.gODBCPassword = QStringLiteral("mine");
    // The password setting, its keyring copy and the keyring entry start out equal, so a
    // difference found at the end must come from the opens in between.
    s.keyringODBCPassword = QStringLiteral("mine");

    // sealed under a key this account does not have
    QByteArray sealed(72, '\0');
    for (int i = 0; i < sealed.size(); ++i)
        sealed[i] = char(i * 37 + 11);
    const QString colleague = WriteFile(
        QStringLiteral("colleague.tdc"),
        "[Database]\r\nName=Theirs\r\nTable=t\r\nConnect=ODBC;\r\n[Fields]\r\nCount=1\r\n"
        "Field1=a\r\n[Odbc]\r\nODBCDatabase=theirdb\r\nODBCDatasource=Theirs\r\n"
        "ODBCUserName=them\r\nODBCPassword=prot1:" +
            sealed.toBase64() + "\r\nLoginTimeout=20\r\nQueryTimeout=5\r\n");

    // Cancelling comes first and typing second. The settings and the keyring are not reset between
    // the rounds, so anything the first one changed would show in the second.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "typed" : "cancelled");
        utility->messages.clear();
        QString asked;
        OnNextModal<QInputDialog>([&](QInputDialog &box) {
            asked = box.labelText();
            EXPECT_EQ(box.textEchoMode(), QLineEdit::Password);
            if (!answer) {
                box.reject();
                return;
            }
            box.setTextValue(QStringLiteral("typed"));
            box.accept();
            // the source is not registered here: its driver is not asked for
            OnNextModal<QInputDialog>([](QInputDialog &driver) { driver.reject(); });
        });
        // Set again in each round because the open switches definition mode off, as the end of the
        // loop checks.
        App().commandLine.gDefinitionMode = true;
        App().commandLine.gDefinitionFile = colleague;
        EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
        EXPECT_EQ(asked, Texts().Text(u"DbDefinitionPasswordText",
                                      {QStringLiteral("them"), QStringLiteral("Theirs")}));
        if (answer) {
            // the typed password, not an empty one, went to the source
            EXPECT_TRUE(Connection().gConnectString.contains(u"UID=them;PWD=typed"))
                << Connection().gConnectString.toStdString();
        } else {
            EXPECT_TRUE(utility->messages.isEmpty()) << "a cancelled question is no failure";
        }
        // The definition brought its own source, database and user, so these checks fail if its
        // values are still in the settings after the open.
        EXPECT_EQ(s.gODBCDatasource, u"MySource");
        EXPECT_EQ(s.gODBCDatabase, u"mydb");
        EXPECT_EQ(s.gODBCUserName, u"me");
        EXPECT_EQ(s.gODBCPassword, u"mine");
        EXPECT_FALSE(App().commandLine.gDefinitionMode);
    }
    // Writing the settings is the moment when a borrowed password could replace the user's own in
    // the keyring. The count of one also rules out a second entry for the colleague's password.
    SaveSettings();
    EXPECT_EQ(keyring->secrets.value(secret), u"mine");
    EXPECT_EQ(keyring->secrets.size(), 1);
    // Takes the test keyring out again, so that later tests in the same process do not find its
    // secret.
    SetKeyring(nullptr);
}

} // namespace
} // namespace tav::test
