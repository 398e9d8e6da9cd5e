/*
 * Tests the database engine against a real MariaDB server through its ODBC driver. The server is
 * set up once for the whole suite: a data folder is created, the server started, polled until it
 * answers and then loaded with the shop tables. Each test opens its own connection and only reads,
 * so the tests can share the data and run in any order. Where a step of the set-up fails, s_up
 * stays false and the tests are skipped.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseEngine.h"

#include <QDir>
#include <QThread>

#include <map>

#include <unistd.h>

namespace tav::test {
namespace {

using namespace tav::db;

// A MariaDB server of its own on a loopback port and in a temporary folder, for the tests of
// this suite, with the shop database and a user whose password holds the characters a
// connect string must brace.
class MariaDbTest : public OdbcFixture
{
protected:
    // Returns early without a failure when the server or the driver is not installed. The static
    // members then keep their initial values, which SetUp and TearDownTestSuite both allow for.
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("mariadbd"),
                                           {QStringLiteral("/usr/sbin")})
                .isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so")))
            return;
        s_dir = new QTemporaryDir;
        const QString data = s_dir->filePath(QStringLiteral("data"));
        // MariaDB refuses to run as root unless told so by name, which matters in containers. The
        // same option goes to the installer and the server, so that the data files belong to the
        // account that reads them.
        const QStringList user =
            ::geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{};
        // --no-defaults keeps the machine's own option files from changing the result, and has to
        // come first. The "normal" authentication gives an administrator without a password, which
        // Client() relies on.
        if (!Run(QStringLiteral("mariadb-install-db"),
                 QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                             QStringLiteral("--auth-root-authentication-method=normal"),
                             QStringLiteral("--skip-test-db")} +
                     user))
            return;
        s_server = new QProcess;
        // Returns before the server accepts connections, hence the loop below.
        s_server->start(QStringLiteral("/usr/sbin/mariadbd"),
                        QStringList{QStringLiteral("--no-defaults"),
                                    QStringLiteral("--datadir=") + data,
                                    QStringLiteral("--socket=") + Socket(),
                                    QStringLiteral("--port=%1").arg(MariaPort()),
                                    QStringLiteral("--bind-address=127.0.0.1"),
                                    QStringLiteral("--log-error=") +
                                        s_dir->filePath(QStringLiteral("err.log"))} +
                            user);
        // Tries up to 100 times with 100 ms between tries, so about 10 seconds plus the time of
        // the client runs, and stops at the first answer.
        for (int i = 0; i < 100 && !s_up; ++i) {
            QThread::msleep(100);
            s_up = Client(QStringLiteral("SELECT 1"));
        }
        // A script that fails to load counts as no server, so no test runs on half-filled tables.
        s_up = s_up && Client(QString::fromUtf8(kMariaShopSql));
    }
    static void TearDownTestSuite()
    {
        // The server must have ended before its folder goes, as it still writes its data files
        // while shutting down.
        if (s_server) {
            s_server->terminate();
            s_server->waitForFinished(20000);
            delete s_server;
            s_server = nullptr;
        }
        delete s_dir;
        s_dir = nullptr;
    }
    // Usable only once s_dir is set.
    static QString Socket() { return s_dir->filePath(QStringLiteral("sock")); }
    // The server's own client over its socket, as the administrator.
    static bool Client(const QString &sql)
    {
        QProcess p;
        p.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("-S"),
                                            Socket(), QStringLiteral("-uroot")});
        p.write(sql.toUtf8());
        // The client reads statements until its input ends. Without this it would keep waiting and
        // the call would run into the 30 second limit.
        p.closeWriteChannel();
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }
    void SetUp() override
    {
        // A skip in the base class only leaves the base's SetUp, so it has to be asked for again
        // here.
        OdbcFixture::SetUp();
        if (IsSkipped())
            return;
        if (!s_up)
            GTEST_SKIP() << "needs the packages mariadb-server-core, mariadb-client-core and "
                            "odbc-mariadb";
    }
    static std::unique_ptr<Database> Open(const QString &password = QStringLiteral("p;w{d}x"))
    {
        // the password goes braced into the connect text, its "}" doubled
        QString braced = password;
        // The default password p;w{d}x becomes PWD={p;w{d}}x}. Inside braces the semicolon no
        // longer ends the value, and the doubled brace is read as one character instead of the
        // end.
        braced.replace(u'}', QStringLiteral("}}"));
        return OpenDatabase(QStringLiteral("Maria"), false, false,
                            QStringLiteral("ODBC;UID=ann;PWD={") + braced + u'}');
    }

    // The user exists for both host names because the server picks the account by the host it
    // sees, which may be the address or "localhost". InnoDB is named since the foreign key is kept
    // only by an engine that supports it. The ids are given out as 1 Zoé, 2 Albert, 3 Marc, so the
    // orders belong to Zoé and Marc.
    static inline const char *kMariaShopSql = R"(
CREATE DATABASE shop;
CREATE USER 'ann'@'127.0.0.1' IDENTIFIED BY 'p;w{d}x';
CREATE USER 'ann'@'localhost' IDENTIFIED BY 'p;w{d}x';
GRANT ALL ON shop.* TO 'ann'@'127.0.0.1';
GRANT ALL ON shop.* TO 'ann'@'localhost';
CREATE TABLE shop.customers (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL,
  city VARCHAR(30) DEFAULT 'Lyon', active BIT, since DATE, notes TEXT, INDEX byname (name))
  ENGINE=InnoDB;
CREATE TABLE shop.orders (num INT PRIMARY KEY, customer INT, amount DOUBLE, small SMALLINT,
  photo BLOB, FOREIGN KEY (customer) REFERENCES shop.customers(id)) ENGINE=InnoDB;
INSERT INTO shop.customers(name, city, active) VALUES ('Zoé', 'Paris', 1), ('Albert', NULL, 0),
  ('Marc', 'Nice', 1);
INSERT INTO shop.orders VALUES (1, 1, 10.5, 2, NULL), (2, 3, 7, 1, NULL);
)";
    // Static because the suite's set-up runs before any test object exists.
    static inline QTemporaryDir *s_dir = nullptr;
    static inline QProcess *s_server = nullptr;
    static inline bool s_up = false;
};

TEST_F(MariaDbTest, ListsTablesFieldsCountsAndRelations)
{
    std::unique_ptr<Database> db = Open();
    EXPECT_EQ(PlainTableCounts(*db), (std::map<QString, qint64>{{QStringLiteral("customers"), 3},
                                                                {QStringLiteral("orders"), 2}}));
    // Both id and num are primary keys, yet only num is expected as required: id is filled by the
    // server and carries the auto-increment attribute instead.
    ExpectFields(*db, {
                          {"customers", "id", dbLong, false, dbAutoIncrField, ""},
                          {"customers", "name", dbText, true, 0, ""},
                          // the catalogue gives the literal 'Lyon'
                          {"customers", "city", dbText, false, 0, "Lyon"},
                          {"customers", "active", dbBoolean, false, 0, ""},
                          {"customers", "since", dbDate, false, 0, ""},
                          {"customers", "notes", dbMemo, false, 0, ""},
                          {"orders", "num", dbLong, true, 0, ""},
                          {"orders", "amount", dbDouble, false, 0, ""},
                          {"orders", "small", dbInteger, false, 0, ""},
                          {"orders", "photo", dbLongBinary, false, 0, ""},
                      });
    ExpectTheShopRelation(*db);
}

// Yes/No values read as "1" and "0": the driver gives a BIT's text as its raw byte, which read
// as set even for 0.
TEST_F(MariaDbTest, ReadsRecordsInIndexOrderWithTheirYesNoValues)
{
    std::unique_ptr<Database> db = Open();
    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("customers"));
    // The rows were inserted as Zoé, Albert, Marc, so the alphabetical result below can come only
    // from the index. Values are taken by column position from 0: 1 is the name, 2 the city, 3
    // active.
    rs->SetIndex(QStringLiteral("byname"));
    rs->MoveFirst();
    QStringList rows;
    for (; !rs->Eof(); rs->MoveNext())
        rows << rs->Value(1).toString() + u' ' + rs->Value(3).toString() + u' ' +
                    (rs->Value(2).isNull() ? QStringLiteral("<null>") : rs->Value(2).toString());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Albert 0 <null>"), QStringLiteral("Marc 1 Nice"),
                                 QString::fromUtf8("Zoé 1 Paris")}));
}

TEST_F(MariaDbTest, AWrongPasswordIsARefusedLogIn)
{
    try {
        // The right password without its last letter, so it still needs the braces and the refusal
        // is about the log-in, not a broken connect text.
        Open(QStringLiteral("p;w{d}"));
        FAIL() << "opened";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Odbc(), OdbcFailure::LoginRefused) << e.SqlState().toStdString();
        // The driver's message may reach the user, so it must not repeat the password.
        EXPECT_FALSE(e.Description().contains(u"p;w{d}"));
    }
}

} // namespace
} // namespace tav::test
