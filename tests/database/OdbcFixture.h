#pragma once

#include "tests/support/PlatformFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace tav::test {

// SQLite databases made by the test and reached as data sources of a temporary "odbc.ini"
// (named by ODBCINI). Tests skip, saying why, when the SQLite tools or driver are missing.
class OdbcFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_oldIni = qgetenv("ODBCINI");
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")))
            GTEST_SKIP() << "needs the packages sqlite3 and libsqliteodbc";
        m_ini = HomePath(QStringLiteral("odbc.ini"));
        qputenv("ODBCINI", m_ini.toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_oldIni.isNull())
            qunsetenv("ODBCINI");
        else
            qputenv("ODBCINI", m_oldIni);
        PlatformFixture::TearDown();
    }

    // Makes a SQLite database from the statements and enters it as the data source.
    QString MakeSqliteSource(const QString &source, const QString &sql)
    {
        const QString file = HomePath(source + QStringLiteral(".db"));
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file});
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(20000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        AddSource(source, {QStringLiteral("Driver=SQLite3"), QStringLiteral("Database=") + file});
        return file;
    }

    void AddSource(const QString &source, const QStringList &lines)
    {
        QFile ini(m_ini);
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write((u'[' + source + QStringLiteral("]\n") + lines.join(u'\n') + u'\n').toUtf8());
    }

    QString m_ini;

private:
    QByteArray m_oldIni;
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
