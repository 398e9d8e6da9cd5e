#include "tests/database/OdbcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/frmDbcDataBase.h"
#include "database/frmDfmDatabase.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <unistd.h>

namespace tav::test {
namespace {

using namespace tav::db;

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

// One PostgreSQL server on a loopback port and a folder of its own, for the tests of this
// suite; as root it runs as the postgres user, who owns its folder and log.
class PostgresLoginTest : public OdbcFixture
{
protected:
    static void SetUpTestSuite()
    {
        if (!QFile::exists(kBin + QStringLiteral("initdb")) ||
            !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so")))
            return;
        s_dir = QStringLiteral("/tmp/tav-pg-%1").arg(::getpid());
        QDir().mkpath(s_dir);
        QFile pw(s_dir + QStringLiteral("/pw"));
        pw.open(QIODevice::WriteOnly);
        pw.write("right-one\n");
        pw.close();
        const bool root = ::geteuid() == 0;
        if (root)
            Run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres"), s_dir});
        const QString data = s_dir + QStringLiteral("/data");
        s_up =
            Run(kBin + QStringLiteral("initdb"),
                {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("scram-sha-256"),
                 QStringLiteral("--pwfile=") + s_dir + QStringLiteral("/pw"), QStringLiteral("-U"),
                 QStringLiteral("tav")},
                root) &&
            Run(kBin + QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), data, QStringLiteral("-o"),
                 QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1")
                     .arg(PgPort())
                     .arg(s_dir),
                 QStringLiteral("-l"), s_dir + QStringLiteral("/log"), QStringLiteral("-w"),
                 QStringLiteral("start")},
                root);
    }
    static void TearDownTestSuite()
    {
        if (s_dir.isEmpty())
            return;
        Run(kBin + QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), s_dir + QStringLiteral("/data"), QStringLiteral("-m"),
             QStringLiteral("fast"), QStringLiteral("stop")},
            ::geteuid() == 0);
        QDir(s_dir).removeRecursively();
    }
    using OdbcFixture::Run;
    // As root, the program runs as the postgres user.
    static bool Run(const QString &program, const QStringList &arguments, bool asPostgres)
    {
        if (!asPostgres)
            return Run(program, arguments);
        return Run(QStringLiteral("runuser"),
                   QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                               QStringLiteral("--"), program} +
                       arguments);
    }

    void SetUp() override
    {
        OdbcFixture::SetUp();
        if (IsSkipped())
            return;
        if (!s_up)
            GTEST_SKIP() << "needs the packages postgresql and odbc-postgresql";
        App() = AppState{};
        App().gDocCount = 1;
        App().settings.gQueryTimeout = 5;
        Connection().Close();
        Connection() = DatabaseConnection{};
        Connection().gDbConnect = ConnectText(KindId::Odbc);
        Connection().gDatasourceName = QStringLiteral("Pg");
        App().settings.gODBCDatasource = QStringLiteral("Pg");
    }
    void TearDown() override
    {
        Connection().Close();
        OdbcFixture::TearDown();
    }

    static inline QString s_dir;
    static inline bool s_up = false;
};

TEST_F(PostgresLoginTest, AWrongPasswordIsARefusedLogIn)
{
    try {
        OpenDatabase(QStringLiteral("Pg"), false, false, QStringLiteral("ODBC;UID=tav;PWD=wrong"));
        FAIL() << "the server refuses the password";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Odbc(), OdbcFailure::LoginRefused) << e.SqlState().toStdString();
    }
    // through the opener: the engine's message, without the password, and the clearing
    Connection().gConnectString = QStringLiteral("ODBC;UID=tav;PWD=wrong");
    EXPECT_FALSE(OpenDatabaseForIdcPages());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(u"Err.3151 : "));
    EXPECT_FALSE(utility->messages[0].text.contains(u"wrong"));
    EXPECT_EQ(App().settings.gODBCDatasource, u"Pg");
}

TEST_F(PostgresLoginTest, TheRightPasswordOpensTheServersDatabase)
{
    Connection().gConnectString = QStringLiteral("ODBC;UID=tav;PWD=right-one");
    bool listed = false;
    OnNextModal<frmDfmDatabase>([&](frmDfmDatabase &form) {
        listed = true;
        EXPECT_EQ(form.CDataBase->text(), u"Pg");
        EXPECT_EQ(form.CTables->topLevelItemCount(), 0) << "a fresh server has no user tables";
        form.cmdCancel->click();
    });
    EXPECT_TRUE(OpenDatabaseForDataForm());
    EXPECT_TRUE(listed);
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(PostgresLoginTest, ADefinitionWhoseLogInIsRefusedSaysSo)
{
    App().commandLine.gDefinitionMode = true;
    App().commandLine.gDefinitionFile =
        WriteFile(QStringLiteral("pg.tdc"), "[Database]\nName=Pg\nConnect=ODBC;\n[Odbc]\n"
                                            "ODBCDatasource=Pg\nODBCUserName=tav\n");
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DbOdbcLoginRefusedText"));
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
}

} // namespace
} // namespace tav::test
