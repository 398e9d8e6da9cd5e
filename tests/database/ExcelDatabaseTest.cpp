/*
 * Opens real Excel workbooks through the database engine in two ways: a single workbook, whose
 * sheets are the tables, and a folder, whose workbooks are the tables. The fixture has a Python
 * script write the workbooks before each test, and the tests are skipped when that cannot be done.
 * A text file in the same folder serves as the file that must be refused.
 */
#include "tests/support/PlatformFixture.h"

#include "database/DatabaseEngine.h"
#include "database/DatabaseKinds.h"

#include <QDate>
#include <QProcess>

namespace tav::test {
namespace {

using namespace tav::db;

// Workbooks written by python3-xlwt (BIFF8): "book.xls" with the sheets People and Empty, and
// "other.xls" beside it.
const char *kMakeBooks = R"(
import sys, datetime, xlwt
folder = sys.argv[1]
book = xlwt.Workbook()
people = book.add_sheet('People')
date = xlwt.easyxf(num_format_str='YYYY-MM-DD')
for c, name in enumerate(['name', 'qty', 'since']):
    people.write(0, c, name)
rows = [('Zoé', 3, datetime.date(2024, 1, 31)), ('Albert', 12, datetime.date(2023, 5, 2)),
        ('Marc', 7, datetime.date(2022, 12, 24))]
for r, (n, q, d) in enumerate(rows, 1):
    people.write(r, 0, n); people.write(r, 1, q); people.write(r, 2, d, date)
book.add_sheet('Empty').write(0, 0, 'only')
book.save(folder + '/book.xls')
other = xlwt.Workbook()
s = other.add_sheet('First')
s.write(0, 0, 'a'); s.write(1, 0, 1.5)
other.save(folder + '/other.xls')
)";

class ExcelDatabaseTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_folder = HomePath(QStringLiteral("books"));
        // Written before the script runs because it also brings the folder into being: saving a
        // workbook does not create one.
        WriteFile(QStringLiteral("books/notes.txt"), "no workbook");
        QProcess p;
        // the system's interpreter, which the Debian package serves
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QString::fromUtf8(kMakeBooks), m_folder});
        // A false return covers an interpreter that cannot start as well as one that takes over 30
        // seconds, and a script error shows in the exit code. A skip in SetUp keeps the test body
        // from running.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            GTEST_SKIP() << "needs the package python3-xlwt to write the workbooks: "
                         << p.readAllStandardError().constData();
    }
    QString m_folder;
};

TEST_F(ExcelDatabaseTest, AWorkbookHoldsItsSheetsAsTables)
{
    std::unique_ptr<Database> db = OpenDatabase(m_folder + QStringLiteral("/book.xls"), false,
                                                false, ConnectText(KindId::Excel50));
    QStringList tables;
    for (const TableDef &t : db->TableDefs())
        tables << t.Name + u' ' + QString::number(t.RecordCount);
    // Sheets keep the order of the workbook, since by name Empty would come first. The top row
    // gives the field names and is not counted, so Empty, with one cell, has 0 records.
    EXPECT_EQ(tables, (QStringList{"People 3", "Empty 0"}));
    QList<int> types;
    for (const Field &f : db->TableFields(QStringLiteral("People")))
        types << f.Type;
    // whole numbers read as integers
    EXPECT_EQ(types, (QList<int>{dbText, dbLong, dbDate}));

    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("People"));
    EXPECT_EQ(rs->Value(0).toString(), QStringLiteral("Zoé"));
    EXPECT_EQ(rs->Value(2).toDate(), QDate(2024, 1, 31));
    // The order is by number: 3, 7, 12. Compared as text, 12 would come first and Albert would
    // lead.
    rs->SetIndex(QStringLiteral("qty"));
    rs->MoveFirst();
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext())
        names << rs->Value(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Zoé"), "Marc", "Albert"}));
}

// Each workbook is listed by its file name without the extension and counted by its first sheet:
// "book 3" is the count of People. The text file is left out, and the three kinds give the same
// list.
TEST_F(ExcelDatabaseTest, AFolderHoldsItsWorkbooksAsTables)
{
    for (KindId kind : {KindId::Excel80, KindId::Excel40, KindId::Excel30}) {
        std::unique_ptr<Database> db = OpenDatabase(m_folder, false, false, ConnectText(kind));
        QStringList tables;
        for (const TableDef &t : db->TableDefs())
            tables << t.Name + u' ' + QString::number(t.RecordCount);
        EXPECT_EQ(tables, (QStringList{"book 3", "other 1"}));
    }
}

TEST_F(ExcelDatabaseTest, AFileThatIsNoWorkbookIsNotADatabase)
{
    try {
        // The error must come from opening the file, before any table is asked for.
        OpenDatabase(m_folder + QStringLiteral("/notes.txt"), false, false,
                     ConnectText(KindId::Excel50));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::NotADatabase);
    }
}

} // namespace
} // namespace tav::test
