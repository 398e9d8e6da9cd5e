#pragma once

#include "database/DatabaseEngine.h"
#include "tests/support/LoopbackPort.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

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

    // Runs a program to its end; true when it exited normally with 0 within a minute.
    static bool Run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    QString m_ini;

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
            pgPort = quint16(FreeLoopbackPort());
            mariaPort = quint16(FreeLoopbackPort());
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
    static OdbcWorld &World()
    {
        static OdbcWorld world;
        return world;
    }
};

// A field a table is expected to have, with its type code, whether it is required, its
// attributes and its default value.
struct ExpectedField
{
    const char *table;
    const char *field;
    int type;
    bool required;
    int attributes;
    const char *defaultValue;
};

// Checks each expected field against the database's fields of its table.
inline void ExpectFields(db::Database &database, std::initializer_list<ExpectedField> expected)
{
    std::map<QString, QList<db::Field>> fields;
    for (const ExpectedField &row : expected) {
        SCOPED_TRACE(row.field);
        const QString table = QString::fromLatin1(row.table);
        if (!fields.count(table))
            fields[table] = database.TableFields(table);
        const QList<db::Field> &list = fields[table];
        const auto f = std::find_if(list.begin(), list.end(), [&](const db::Field &field) {
            return field.Name == QLatin1String(row.field);
        });
        if (f == list.end()) {
            ADD_FAILURE() << "no field " << row.field << " in " << row.table;
            continue;
        }
        EXPECT_EQ(f->Type, row.type);
        EXPECT_EQ(f->Required, row.required);
        EXPECT_EQ(f->Attributes, row.attributes);
        EXPECT_EQ(f->DefaultValue, QLatin1String(row.defaultValue));
    }
}

// The record counts of the database's plain tables (no system or linked ones), by name.
inline std::map<QString, qint64> PlainTableCounts(db::Database &database)
{
    std::map<QString, qint64> counts;
    for (const db::TableDef &t : database.TableDefs()) {
        if (t.Attributes == 0)
            counts[t.Name] = t.RecordCount;
    }
    return counts;
}

// The one relation of the shop database, in whichever engine: the orders' customer refers to
// the customers' id.
inline void ExpectTheShopRelation(db::Database &database)
{
    const QList<db::Relation> relations = database.Relations();
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations[0].Table, u"customers");
    EXPECT_EQ(relations[0].ForeignTable, u"orders");
    ASSERT_EQ(relations[0].Fields.size(), 1);
    EXPECT_EQ(relations[0].Fields[0].Name, u"id");
    EXPECT_EQ(relations[0].Fields[0].ForeignName, u"customer");
}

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
