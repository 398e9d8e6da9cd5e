#pragma once

#include "tests/support/PlatformFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tav::test {

// SQLite databases made by the test and reached as the data sources "Shop" and "Second" of a
// temporary "odbc.ini" (named by ODBCINI). The driver manager keeps what it read of that file
// for the whole process, so the file and the databases' paths are the same for every test of
// the executable; each test makes its databases afresh. Tests skip, saying why, when the SQLite
// tools or driver are missing.
class OdbcFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")))
            GTEST_SKIP() << "needs the packages sqlite3 and libsqliteodbc";
        m_ini = World().ini;
    }

    // Makes the source's SQLite database afresh from the statements.
    QString MakeSqliteSource(const QString &source, const QString &sql)
    {
        const QString file = World().dir.filePath(source + QStringLiteral(".db"));
        QFile::remove(file);
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file});
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(20000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return file;
    }

    QString m_ini;

private:
public:
    // The loopback port of the "Pg" source, chosen free when the file is written.
    static quint16 PgPort() { return World().pgPort; }
    // The loopback port of the "Maria" source (a MariaDB server, database "shop").
    static quint16 MariaPort() { return World().mariaPort; }
    static QString World_Dir() { return World().dir.path(); }

private:
    struct OdbcWorld
    {
        QTemporaryDir dir;
        QString ini;
        quint16 pgPort = 0;
        quint16 mariaPort = 0;
        OdbcWorld()
        {
            pgPort = FreeLoopbackPort();
            mariaPort = FreeLoopbackPort();
            ini = dir.filePath(QStringLiteral("odbc.ini"));
            QFile file(ini);
            if (file.open(QIODevice::WriteOnly)) {
                for (const char *source : {"Shop", "Second"}) {
                    file.write(QStringLiteral("[%1]\nDriver=SQLite3\nDatabase=%2\n")
                                   .arg(QLatin1String(source),
                                        dir.filePath(QLatin1String(source) + QStringLiteral(".db")))
                                   .toUtf8());
                }
                file.write(QStringLiteral("[Pg]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\n"
                                          "Port=%1\nDatabase=postgres\n")
                               .arg(pgPort)
                               .toUtf8());
                file.write(QStringLiteral("[Maria]\nDriver=MariaDB Unicode\nServer=127.0.0.1\n"
                                          "Port=%1\nDatabase=shop\n")
                               .arg(mariaPort)
                               .toUtf8());
            }
            qputenv("ODBCINI", ini.toLocal8Bit());
        }
    };
    // A port nothing listens on: the kernel's choice for port 0, released again.
    static quint16 FreeLoopbackPort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        quint16 port = 0;
        if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &length) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }
    static OdbcWorld &World()
    {
        static OdbcWorld world;
        return world;
    }
};

// The shop database of several tests: a key with an index, a relation, a counter.
inline const char *kShopSql = R"(
PRAGMA foreign_keys=ON;
CREATE TABLE customers (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(40) NOT NULL,
  city VARCHAR(30) DEFAULT 'Lyon', active BIT, since DATE, notes TEXT);
CREATE INDEX byname ON customers(name);
CREATE TABLE orders (num INTEGER PRIMARY KEY, customer INTEGER REFERENCES customers(id),
  amount DOUBLE, small SMALLINT, price REAL, photo BLOB);
CREATE TABLE "we""ird; table" (x INTEGER);
INSERT INTO customers(name, city, active) VALUES ('Zoé', 'Paris', 1), ('Albert', NULL, 0),
  ('Marc', 'Nice', 1);
INSERT INTO orders VALUES (1, 1, 10.5, 2, 1.5, NULL), (2, 3, 7, 1, 2.5, NULL);
INSERT INTO "we""ird; table" VALUES (1), (2), (3), (4);
)";

} // namespace tav::test
