// Listing the tables of a 200-table SQLite database with their field and record counts, as the
// database tools' list does, against the reference client isql running the same catalogue
// queries (the table list, each table's columns, each table's count) in the same run. The
// listing should take at most twice what isql takes.
//
// A table page of 100,000 records and 6 columns written at the caret from SQLite, as Build
// does it: under 3 s, the process's memory flat (the records are never held together; what
// grows is the page itself), and one undoable change.
#include "bench/BenchHome.h"
#include "database/DatabaseEngine.h"
#include "database/TablePageWriter.h"
#include "documents/TextBox.h"
#include "documents/UndoRecord.h"
#include "documents/frmTavDocument.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace tav;

// Compares the database layer with an ODBC command-line client and splits the cost of a large
// table page into its parts. The first benchmark that asks for the catalogue has it generate two
// SQLite files and an ODBC configuration naming them Big and Rows; the later ones reuse them. Big
// serves the table listing and its isql counterpart, Rows the page written into a document and the
// pass that only reads records. Those four skip themselves when the catalogue is not ready, while
// the bare document benchmark needs no database at all.
constexpr int Tables = 200;

// Holds the generated databases, the ODBC configuration and the isql commands. The files live in
// dir and go with it, so the object must outlast every connection made through the two source
// names.
struct Catalogue
{
    QTemporaryDir dir;
    bool ready = false;
    QByteArray isqlScript;

    Catalogue()
    {
        // One transaction around all the statements spares SQLite a commit to disk for each of the
        // 4,000 inserts.
        QString sql = QStringLiteral("BEGIN;\n");
        isqlScript = "help\n";
        for (int t = 0; t < Tables; ++t) {
            const QString name = QStringLiteral("table_%1").arg(t);
            sql += QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, name VARCHAR(40), "
                                  "city VARCHAR(30), amount DOUBLE, since DATE);\n")
                       .arg(name);
            // The first arg fills the table's name and the second fills every %2, so r = 7 gives
            // ('n7', 'c7', 7.5); since is left null.
            for (int r = 0; r < 20; ++r)
                sql += QStringLiteral("INSERT INTO %1(name, city, amount) VALUES "
                                      "('n%2', 'c%2', %2.5);\n")
                           .arg(name)
                           .arg(r);
            // Each table adds two lines, one for its columns and one for its count, so with the
            // opening help isql gets 401 commands.
            isqlScript +=
                "help " + name.toUtf8() + "\nSELECT COUNT(*) FROM \"" + name.toUtf8() + "\"\n";
        }
        sql += QStringLiteral("COMMIT;\n");
        const QString file = dir.filePath(QStringLiteral("big.db"));
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file});
        p.write(sql.toUtf8());
        // The end of its input is what makes sqlite3 finish; with the channel left open the wait
        // below would run to its timeout.
        p.closeWriteChannel();
        p.waitForFinished(60000);
        // the records of a table page: 100,000 rows of 6 columns
        const QString rowsFile = dir.filePath(QStringLiteral("rows.db"));
        QProcess rows;
        rows.start(QStringLiteral("sqlite3"), {rowsFile});
        // The recursive query counts i from 1 to 100,000 without a source table. Record 12345 gets
        // city 26 (12345 % 97), amount 15431.25 and code 345.
        rows.write("CREATE TABLE items (id INTEGER PRIMARY KEY, name VARCHAR(40), city "
                   "VARCHAR(30), amount DOUBLE, code INTEGER, note VARCHAR(60));\n"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "100000) INSERT INTO items SELECT i, 'name ' || i, 'city ' || (i % 97), "
                   "i * 1.25, i % 1000, 'a note for the record ' || i FROM n;\n");
        rows.closeWriteChannel();
        rows.waitForFinished(120000);
        QFile ini(dir.filePath(QStringLiteral("odbc.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Big]\nDriver=SQLite3\nDatabase=" + file.toUtf8() + "\n");
        ini.write("[Rows]\nDriver=SQLite3\nDatabase=" + rowsFile.toUtf8() + "\n");
        ini.close();
        // The ODBC driver manager finds its data sources through this variable, and a child such
        // as isql inherits it. It must be set before the first connection, which holds because the
        // benchmarks go through TheCatalogue before they open anything.
        qputenv("ODBCINI", ini.fileName().toLocal8Bit());
        ready = p.exitCode() == 0 && rows.exitCode() == 0;
    }
};

// The local static is built on the first call, which the benchmarks make in their ready check, so
// generating the files stays outside the timed loops.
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
        // Opened anew in each pass, because isql too has to connect each time it is started.
        std::unique_ptr<db::Database> database =
            db::OpenDatabase(QStringLiteral("Big"), false, false, QStringLiteral("ODBC;"));
        qint64 fields = 0;
        // The generated tables have 5 columns and 20 records each, so they account for 200 * 25 =
        // 5,000 of the sum.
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
        // The -b switch is isql's batch mode, without prompts; it reads its commands from standard
        // input until the channel is closed.
        isql.start(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("Big")});
        isql.write(TheCatalogue().isqlScript);
        isql.closeWriteChannel();
        isql.waitForFinished(120000);
        benchmark::DoNotOptimize(isql.readAllStandardOutput().size());
    }
}
// Wall-clock time matters here: the queries run in a child process, whose work this process's own
// CPU time would not show.
BENCHMARK(IsqlSameQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each pass uses a fresh document and recordset over one shared connection. The counters for size
// and memory keep the last pass's values, while one_undo_restores covers all passes.
void TablePageAtTheCaret(benchmark::State &state)
{
    if (!TheCatalogue().ready) {
        state.SkipWithError("needs sqlite3 and libsqliteodbc");
        return;
    }
    bench::UseOwnHome();
    std::unique_ptr<db::Database> database =
        db::OpenDatabase(QStringLiteral("Rows"), false, false, QStringLiteral("ODBC;"));
    const QStringList fields = {QStringLiteral("id"),   QStringLiteral("name"),
                                QStringLiteral("city"), QStringLiteral("amount"),
                                QStringLiteral("code"), QStringLiteral("note")};
    TableLayout layout;
    layout.table = QStringLiteral(" align=center border=1");
    double residentGrowth = 0;
    double pageMiB = 0;
    bool oneUndo = true;
    for (auto _ : state) {
        state.PauseTiming();
        frmTavDocument doc;
        doc.resize(900, 700);
        doc.show();
        doc.Texte->LoadText(QStringLiteral("<body>\n</body>"));
        // The opening tag and its line break take 7 characters, so the caret stands right before
        // the closing body tag.
        doc.Texte->setSelStart(7);
        std::unique_ptr<db::Recordset> records = database->OpenRecordset(QStringLiteral("items"));
        // Lets the new window settle before the memory reading and the clock, so that its first
        // layout is not charged to the table.
        QCoreApplication::processEvents();
        const double before = bench::ResidentMiB();
        state.ResumeTiming();

        // The snapshot has to precede the writing, since the text without the table is what
        // UndoLastChange must bring back.
        TakeUndoSnapshot(doc);
        WriteRecordsetTable(*doc.Texte, *records, fields, layout);
        doc.UndoValue = CommandCode::DatabaseTable;
        SetUndoRedoFlags(doc, true, false);
        QCoreApplication::processEvents();

        state.PauseTiming();
        // Taken before the undo, while the document still holds the whole table.
        residentGrowth = bench::ResidentMiB() - before;
        // A QString character takes 2 bytes, so 1,048,576 characters count as 2 MiB.
        pageMiB = double(doc.Texte->Length()) * 2 / (1024 * 1024);
        // one step takes the whole table away again
        UndoLastChange(doc);
        // Once a pass fails to restore the text, the flag stays false for the rest of the run.
        oneUndo = oneUndo && doc.Texte->Text() == u"<body>\n</body>";
        records->Close();
        state.ResumeTiming();
    }
    state.counters["page_MiB"] = pageMiB;
    state.counters["resident_growth_MiB"] = residentGrowth;
    state.counters["one_undo_restores"] = oneUndo ? 1 : 0;
}
BENCHMARK(TablePageAtTheCaret)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The two halves of the page's cost, for reference: reading the records and forming their cells
// without writing them, and the same 800,000 lines written row by row into a bare text
// document (no widget, no undo), the floor the page's text box sets.
void TablePageRecordsOnly(benchmark::State &state)
{
    if (!TheCatalogue().ready) {
        state.SkipWithError("needs sqlite3 and libsqliteodbc");
        return;
    }
    std::unique_ptr<db::Database> database =
        db::OpenDatabase(QStringLiteral("Rows"), false, false, QStringLiteral("ODBC;"));
    for (auto _ : state) {
        std::unique_ptr<db::Recordset> records = database->OpenRecordset(QStringLiteral("items"));
        const QList<db::Field> fields = records->Fields();
        // The order is chosen before MoveFirst, so that the walk starts at the first record by id.
        records->SetIndex(QStringLiteral("id"));
        records->MoveFirst();
        qint64 size = 0;
        for (; !records->Eof(); records->MoveNext()) {
            for (int c = 0; c < fields.size(); ++c)
                size += CellText(records->Value(c), fields.at(c).Type).size();
        }
        // Using the sum keeps the compiler from dropping the forming of the cells as work without
        // effect.
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(TablePageRecordsOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void TablePageLinesIntoABareDocument(benchmark::State &state)
{
    // Eight lines modelled on record 12345, with its amount and code; the same text goes in for
    // every row, so no time is spent on formatting.
    const QString row = QStringLiteral("  <tr>\n    <td>12345</td>\n    <td>name 12345</td>\n"
                                       "    <td>city 12</td>\n    <td>15431.25</td>\n"
                                       "    <td>345</td>\n    <td>a note for the record "
                                       "12345</td>\n  </tr>\n");
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setPlainText(QStringLiteral("<body>\n</body>"));
        QTextCursor cursor(document.get());
        cursor.setPosition(7);
        state.ResumeTiming();
        // The edit block joins the 100,000 insertions into one change, so the document reports it
        // once at endEditBlock and not after every row.
        cursor.beginEditBlock();
        for (int i = 0; i < 100000; ++i)
            cursor.insertText(row);
        cursor.endEditBlock();
        state.PauseTiming();
        // Freed while the clock is paused, as tearing down so large a document is not part of
        // writing it.
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(TablePageLinesIntoABareDocument)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

} // namespace
