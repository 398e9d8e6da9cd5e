/*
 * Checks ODBC log-ins and an interrupted table read against a real PostgreSQL server. The suite
 * starts one server and all its tests share it, so a test that stops the server must start it
 * again. Before each test the application and connection state are rebuilt to point at the source
 * Pg, and the test is skipped if the server did not come up. The log-in tests go from a direct
 * OpenDatabase call, which throws, to the openers, which turn the same failure into a false result
 * and one message. The last test wraps a recordset to stop the server at a known record.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/frmDbcDataBase.h"
#include "database/frmDfmDatabase.h"
#include "database/TablePageWriter.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <unistd.h>

namespace tav::test {
namespace {

using namespace tav::db;

// The trailing slash is needed, since program names are appended directly. A machine with
// PostgreSQL in another folder has no initdb here, so the tests are skipped.
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

// One PostgreSQL server on a loopback port and a folder of its own, for the tests of this
// suite; as root it runs as the postgres user, who owns its folder and log.
class PostgresLoginTest : public OdbcFixture
{
protected:
    static void SetUpTestSuite()
    {
        // Returning here leaves s_dir empty and s_up false: the tests then skip themselves and the
        // suite's tear-down has nothing to stop or remove.
        if (!QFile::exists(kBin + QStringLiteral("initdb")) ||
            !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so")))
            return;
        // The process id keeps two runs on one machine out of each other's folder.
        s_dir = QStringLiteral("/tmp/tav-pg-%1").arg(::getpid());
        QDir().mkpath(s_dir);
        // initdb reads the password of the user tav from this file. It must be written and closed
        // before the chown below, so that the postgres user owns it and can read it.
        QFile pw(s_dir + QStringLiteral("/pw"));
        pw.open(QIODevice::WriteOnly);
        pw.write("right-one\n");
        pw.close();
        // initdb and pg_ctl refuse to run as root, hence the change of user for both.
        const bool root = ::geteuid() == 0;
        if (root)
            Run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres"), s_dir});
        const QString data = s_dir + QStringLiteral("/data");
        // The server is started only if initdb succeeded. The scram-sha-256 method makes loopback
        // log-ins need the password; under trust a wrong one would be let in. The -k option puts
        // the Unix socket in the suite's own folder, and -w makes pg_ctl wait until the start has
        // finished, so the first test can connect at once.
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
        // An empty folder name means the set-up stopped before creating anything. A stop is also
        // tried when the start failed; its result is ignored, and the folder goes either way.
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
        // The two-argument call reaches the fixture's Run, which the overload here would hide
        // without the using declaration above.
        if (!asPostgres)
            return Run(program, arguments);
        // The double dash ends runuser's own options, so that arguments such as -D reach the
        // program.
        return Run(QStringLiteral("runuser"),
                   QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                               QStringLiteral("--"), program} +
                       arguments);
    }

    void SetUp() override
    {
        OdbcFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before going on.
        if (IsSkipped())
            return;
        if (!s_up)
            GTEST_SKIP() << "needs the packages postgresql and odbc-postgresql";
        App() = AppState{};
        App().gDocCount = 1;
        App().settings.gQueryTimeout = 5;
        // The old connection is closed before a new object replaces it, and the source is set
        // afterwards because the assignment wipes the members.
        Connection().Close();
        Connection() = DatabaseConnection{};
        Connection().gDbConnect = ConnectText(KindId::Odbc);
        Connection().gDatasourceName = QStringLiteral("Pg");
        App().settings.gODBCDatasource = QStringLiteral("Pg");
    }
    void TearDown() override
    {
        // This also runs after a skipped or failed test, so it cannot count on an open database.
        Connection().Close();
        OdbcFixture::TearDown();
    }

    // Not empty once the set-up has got past the check for the packages; the tear-down relies on
    // that.
    static inline QString s_dir;
    static inline bool s_up = false;
};

TEST_F(PostgresLoginTest, AWrongPasswordIsARefusedLogIn)
{
    try {
        OpenDatabase(QStringLiteral("Pg"), false, false, QStringLiteral("ODBC;UID=tav;PWD=wrong"));
        // Reached only if no exception came; without it a log-in that wrongly succeeds would pass
        // unnoticed.
        FAIL() << "the server refuses the password";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Odbc(), OdbcFailure::LoginRefused) << e.SqlState().toStdString();
    }
    // through the opener: the engine's message, without the password, and the clearing
    Connection().gConnectString = QStringLiteral("ODBC;UID=tav;PWD=wrong");
    // Unlike the direct call above, the opener must catch the error itself and answer false.
    EXPECT_FALSE(OpenDatabaseForIdcPages());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(u"Err.3151 : "));
    EXPECT_FALSE(utility->messages[0].text.contains(u"wrong"));
    EXPECT_EQ(App().settings.gODBCDatasource, u"Pg");
}

TEST_F(PostgresLoginTest, TheRightPasswordOpensTheServersDatabase)
{
    Connection().gConnectString = QStringLiteral("ODBC;UID=tav;PWD=right-one");
    // Shows that the form really appeared: the checks inside the handler would be passed over
    // silently if it never ran.
    bool listed = false;
    // The handler has to be in place before the opener is called, because a modal form holds up
    // the caller until it is closed, here by Cancel.
    OnNextModal<frmDfmDatabase>([&](frmDfmDatabase &form) {
        listed = true;
        EXPECT_EQ(form.CDataBase->text(), u"Pg");
        EXPECT_EQ(form.CTables->topLevelItemCount(), 0) << "a fresh server has no user tables";
        form.cmdCancel->click();
    });
    // The result is about the opening of the database, so it is true although the form was
    // cancelled.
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
    // The definition gives a user name but no password, so the server refuses the log-in. The user
    // gets the fixed text and one beep, not the engine's Err.3151 message, and definition mode
    // ends.
    EXPECT_FALSE(OpenDatabaseForTablePages({true, true, false}));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"DbOdbcLoginRefusedText"));
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_FALSE(App().commandLine.gDefinitionMode);
}

// The server goes away while the table is read (an immediate stop, as a crash or a cut cable
// would): the rows read so far are written, the result says the table is incomplete and gives
// the driver's message, and the user is told.
TEST_F(PostgresLoginTest, AServerThatStopsMidReadGivesATableThatSaysItIsIncomplete)
{
    QProcess psql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("right-one"));
    psql.setProcessEnvironment(env);
    // The table is large enough that the read is still far from its end when the server stops. It
    // stays on the server, so the test that expects no user tables has to come earlier.
    psql.start(kBin + QStringLiteral("psql"),
               {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                QString::number(PgPort()), QStringLiteral("-U"), QStringLiteral("tav"),
                QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"),
                QStringLiteral("CREATE TABLE big AS SELECT g AS id, 'row ' || g AS name "
                               "FROM generate_series(1, 300000) AS g")});
    ASSERT_TRUE(psql.waitForFinished(60000) && psql.exitCode() == 0)
        << psql.readAllStandardError().constData();

    // A source on the same server read by a cursor, a hundred rows at a time (the driver would
    // otherwise hold the whole result before the first row): for this test only, so that the
    // other tests list the sources they know.
    struct CursorSource
    {
        QString path = qEnvironmentVariable("ODBCINI");
        QByteArray before;
        CursorSource()
        {
            QFile file(path);
            if (file.open(QIODevice::ReadWrite)) {
                // Reading to the end leaves the file position there, so the write that follows
                // appends the new section and keeps the existing sources.
                before = file.readAll();
                file.write(QStringLiteral("[PgCursor]\nDriver=PostgreSQL Unicode\n"
                                          "Servername=127.0.0.1\nPort=%1\nDatabase=postgres\n"
                                          "UseDeclareFetch=1\nFetch=100\n")
                               .arg(PgPort())
                               .toUtf8());
            }
        }
        // Restores the file on every way out of the test, a failed assertion included. The object
        // is declared before the database and so outlives it.
        ~CursorSource()
        {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(before);
        }
    } cursorSource;
    std::unique_ptr<Database> db = OpenDatabase(QStringLiteral("PgCursor"), false, false,
                                                QStringLiteral("ODBC;UID=tav;PWD=right-one"));
    // the server stops once the first thousand records are read
    class StoppingRecordset final : public Recordset
    {
    public:
        StoppingRecordset(std::unique_ptr<Recordset> inner, std::function<void()> stop)
            : m_inner(std::move(inner)), m_stop(std::move(stop))
        {
        }
        QList<Field> Fields() const override { return m_inner->Fields(); }
        qint64 RecordCount() override { return m_inner->RecordCount(); }
        void SetIndex(const QString &name) override { m_inner->SetIndex(name); }
        QString Index() const override { return m_inner->Index(); }
        void MoveFirst() override { m_inner->MoveFirst(); }
        void MoveNext() override
        {
            // Counted before the step is taken: from the first record, 999 steps lead to record
            // 1000, and the 1000th call stops the server and then asks for record 1001. At 100
            // rows a fetch, that is after ten full fetches.
            if (++m_moves == 1000)
                m_stop();
            m_inner->MoveNext();
        }
        bool Eof() const override { return m_inner->Eof(); }
        QVariant Value(int field) const override { return m_inner->Value(field); }
        void Close() override { m_inner->Close(); }

    private:
        std::unique_ptr<Recordset> m_inner;
        std::function<void()> m_stop;
        int m_moves = 0;
    };
    const bool root = ::geteuid() == 0;
    const QStringList control{QStringLiteral("-D"), s_dir + QStringLiteral("/data")};
    StoppingRecordset records(db->OpenRecordset(QStringLiteral("big")), [&] {
        Run(kBin + QStringLiteral("pg_ctl"),
            control + QStringList{QStringLiteral("-m"), QStringLiteral("immediate"),
                                  QStringLiteral("stop")},
            root);
    });

    QPlainTextEdit box;
    const TableWriteResult result =
        WriteRecordsetTable(box, records, {QStringLiteral("id"), QStringLiteral("name")}, {});
    // the next tests of the suite find their server again
    Run(kBin + QStringLiteral("pg_ctl"),
        control + QStringList{QStringLiteral("-o"),
                              QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1")
                                  .arg(PgPort())
                                  .arg(s_dir),
                              QStringLiteral("-l"), s_dir + QStringLiteral("/log"),
                              QStringLiteral("-w"), QStringLiteral("start")},
        root);

    // The checks come after the restart, so that a failed assertion cannot leave the later tests
    // without a server.
    EXPECT_FALSE(result.Complete);
    EXPECT_GE(result.Rows, 1000);
    EXPECT_LT(result.Rows, 300000);
    EXPECT_FALSE(result.Failure.isEmpty());
    const QString text = box.toPlainText();
    // Each data row and the header open with this line, so 1000 rows give 1001 matches.
    EXPECT_EQ(text.count(QStringLiteral("  <tr>")), result.Rows + 1) << "the header and whole rows";
    // The table is still closed properly after the failure, and no half row stands before its end.
    EXPECT_TRUE(text.endsWith(u"  </tr>\n</table>\n"));
    EXPECT_FALSE(ReportIncompleteTable(result));
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(
        utility->messages[0].text,
        Texts().Text(u"DbTableIncompleteText", {QString::number(result.Rows), result.Failure}));
    EXPECT_FALSE(utility->messages[0].text.contains(u"right-one"));
}

} // namespace
} // namespace tav::test
