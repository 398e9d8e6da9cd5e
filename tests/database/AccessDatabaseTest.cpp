/*
 * Reads a real Access file through the database layer and compares its tables, fields and single
 * record with known values. Tests open the file through the fixture's Open, then go from the
 * catalogue (TableDefs, TableFields) to the data (OpenRecordset). The last test feeds in a file of
 * another kind and expects a specific error number.
 */
#include "tests/support/PlatformFixture.h"

#include "database/DatabaseEngine.h"

#include <QDateTime>
#include <QFile>

#include <map>

namespace tav::test {
namespace {

using namespace tav::db;

// A real Jet 4 database, written by Access itself, that a Debian package ships as an example
// (scripts/setup installs it).
const QString kMonitor =
    QStringLiteral("/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb");

class AccessDatabaseTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing package gives
        // this one message.
        ASSERT_TRUE(QFile::exists(kMonitor)) << "scripts/setup installs mrtg-contrib";
    }
    std::unique_ptr<Database> Open()
    {
        return OpenDatabase(kMonitor, false, true, QStringLiteral("Moteur MDB Jet"));
    }
};

TEST_F(AccessDatabaseTest, ListsTheUserTableWithItsCountAndTheSystemTablesApart)
{
    std::unique_ptr<Database> db = Open();
    std::map<QString, qint64> user;
    QStringList system;
    for (const TableDef &t : db->TableDefs()) {
        // Attributes of 0 marks a user table; any other value sends the table to the system list.
        if (t.Attributes == 0)
            user[t.Name] = t.RecordCount;
        else
            system << t.Name;
    }
    // Comparing the whole map proves that there is one user table and no other, holding one
    // record.
    EXPECT_EQ(user, (std::map<QString, qint64>{{QStringLiteral("Monitor_Authenticate"), 1}}));
    EXPECT_TRUE(system.contains(u"MSysObjects")) << system.join(u' ').toStdString();
    EXPECT_TRUE(system.contains(u"MSysRelationships"));
}

// The file's own schema (Long Integer, Numeric (18, 0), Text (8), Boolean NOT NULL, DateTime,
// Text (255)), as Access wrote it.
TEST_F(AccessDatabaseTest, MapsTheFieldsToTheirTypesSizesAndRequiredFlags)
{
    std::unique_ptr<Database> db = Open();
    struct Row
    {
        const char *name;
        int type;
        int size;
        bool required;
    };
    const Row expected[] = {
        {"ID", dbLong, 4, false},
        {"LineNumber", dbDouble, 0, false},
        {"LinePassword", dbText, 8, false},
        {"LineSpeed", dbDouble, 0, false},
        {"EMail_Address", dbText, 50, false},
        {"Graph_Day", dbBoolean, 0, false},
        {"Graph_Week", dbBoolean, 0, false},
        {"Graph_Month", dbBoolean, 0, false},
        {"Graph_Year", dbBoolean, 0, false},
        {"Graph_EMail", dbBoolean, 0, false},
        {"LastVisit", dbDate, 8, false},
        {"Comment", dbText, 255, false},
    };
    const QList<Field> fields = db->TableFields(QStringLiteral("Monitor_Authenticate"));
    // The sizes must agree before the loop reads both lists by the same index.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[int(i)].Name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(fields[int(i)].Type, expected[i].type);
        // Sizes are compared for text and long fields only; the size given for other types in the
        // table above is not used.
        if (expected[i].type == dbText || expected[i].type == dbLong) {
            EXPECT_EQ(fields[int(i)].Size, expected[i].size);
        }
        EXPECT_EQ(fields[int(i)].Required, expected[i].required);
        // ID is the table's AutoNumber
        EXPECT_EQ(fields[int(i)].Attributes, i == 0 ? dbAutoIncrField : 0);
    }
    // An unknown table is an error and not an empty field list, so callers can tell it from a
    // table without fields.
    EXPECT_THROW(db->TableFields(QStringLiteral("Nothing")), DatabaseError);
}

TEST_F(AccessDatabaseTest, ReadsTheRecordWithTheCatalogsFields)
{
    std::unique_ptr<Database> db = Open();
    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("Monitor_Authenticate"));
    const QList<Field> fields = rs->Fields();
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[1].Type, dbDouble);
    EXPECT_EQ(fields[5].Type, dbBoolean);
    rs->MoveFirst();
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Value(0).toString(), u"1");
    EXPECT_EQ(rs->Value(1).toString(), u"1234567890");
    EXPECT_EQ(rs->Value(4).toString(), u"nobody@sunnyline.co.za");
    // Position 9 is Graph_EMail, a Boolean, and false reads as "0" in text form.
    EXPECT_EQ(rs->Value(9).toString(), u"0");
    // Only the date is compared, which leaves the form of the time part open.
    EXPECT_TRUE(rs->Value(10).toString().startsWith(u"2000-06-17"))
        << rs->Value(10).toString().toStdString();
    // The table has one record, so a single step forward reaches the end.
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(db->Relations().isEmpty());
}

TEST_F(AccessDatabaseTest, AFileThatIsNotAnAccessDatabaseIsRefusedAsSuch)
{
    // The file exists and has 4096 bytes, so it can only be refused for its content, not for being
    // absent or empty.
    WriteFile(QStringLiteral("fake.mdb"), QByteArray(4096, 'x'));
    try {
        OpenDatabase(HomePath(QStringLiteral("fake.mdb")), false, true,
                     QStringLiteral("Moteur MDB Jet"));
        FAIL() << "opened";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::NotADatabase);
    }
}

} // namespace
} // namespace tav::test
