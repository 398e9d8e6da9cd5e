// Listing the tables of a 200-table SQLite database with their field and record counts, as the
// database tools' list does, against the reference client isql running the same catalogue
// queries (the table list, each table's columns, each table's count) in the same run. The
// listing should take at most twice what isql takes.
#include "database/DatabaseEngine.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace tav;

constexpr int Tables = 200;

struct Catalogue
{
    QTemporaryDir dir;
    bool ready = false;
    QByteArray isqlScript;

    Catalogue()
    {
        QString sql = QStringLiteral("BEGIN;\n");
        isqlScript = "help\n";
        for (int t = 0; t < Tables; ++t) {
            const QString name = QStringLiteral("table_%1").arg(t);
            sql += QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, name VARCHAR(40), "
                                  "city VARCHAR(30), amount DOUBLE, since DATE);\n")
                       .arg(name);
            for (int r = 0; r < 20; ++r)
                sql += QStringLiteral("INSERT INTO %1(name, city, amount) VALUES "
                                      "('n%2', 'c%2', %2.5);\n")
                           .arg(name)
                           .arg(r);
            isqlScript +=
                "help " + name.toUtf8() + "\nSELECT COUNT(*) FROM \"" + name.toUtf8() + "\"\n";
        }
        sql += QStringLiteral("COMMIT;\n");
        const QString file = dir.filePath(QStringLiteral("big.db"));
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file});
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(60000);
        QFile ini(dir.filePath(QStringLiteral("odbc.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Big]\nDriver=SQLite3\nDatabase=" + file.toUtf8() + "\n");
        ini.close();
        qputenv("ODBCINI", ini.fileName().toLocal8Bit());
        ready = p.exitCode() == 0;
    }
};

Catalogue &TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

void ListTablesWithCounts(benchmark::State &state)
{
    if (!TheCatalogue().ready) {
        state.SkipWithError("needs sqlite3 and libsqliteodbc");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<db::Database> database =
            db::OpenDatabase(QStringLiteral("Big"), false, false, QStringLiteral("ODBC;"));
        qint64 fields = 0;
        for (const db::TableDef &t : database->TableDefs())
            fields += database->TableFields(t.Name).size() + t.RecordCount;
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(ListTablesWithCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

void IsqlSameQueries(benchmark::State &state)
{
    if (!TheCatalogue().ready) {
        state.SkipWithError("needs sqlite3 and libsqliteodbc");
        return;
    }
    for (auto _ : state) {
        QProcess isql;
        isql.start(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("Big")});
        isql.write(TheCatalogue().isqlScript);
        isql.closeWriteChannel();
        isql.waitForFinished(120000);
        benchmark::DoNotOptimize(isql.readAllStandardOutput().size());
    }
}
BENCHMARK(IsqlSameQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
