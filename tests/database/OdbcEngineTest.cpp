#include "tests/database/OdbcFixture.h"

#include "database/DatabaseEngine.h"

#include <map>

namespace tav::test {
namespace {

using namespace tav::db;

class OdbcEngineTest : public OdbcFixture
{
protected:
    std::unique_ptr<Database> OpenShop()
    {
        MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
        return OpenDatabase(QStringLiteral("Shop"), false, false, QStringLiteral("ODBC;"));
    }
};

TEST_F(OdbcEngineTest, ListsTheTablesWithTheirRecordCounts)
{
    std::unique_ptr<Database> db = OpenShop();
    EXPECT_EQ(db->Name(), u"Shop");
    EXPECT_TRUE(db->Connect().startsWith(u"ODBC;")) << db->Connect().toStdString();
    const std::map<QString, qint64> expected{{QStringLiteral("customers"), 3},
                                             {QStringLiteral("orders"), 2},
                                             {QStringLiteral("we\"ird; table"), 4}};
    EXPECT_EQ(PlainTableCounts(*db), expected);
}

TEST_F(OdbcEngineTest, MapsTheFieldsToTheirTypeCodes)
{
    std::unique_ptr<Database> db = OpenShop();
    ExpectFields(*db, {
                          {"customers", "id", dbLong, false, dbAutoIncrField, ""},
                          {"customers", "name", dbText, true, 0, ""},
                          {"customers", "city", dbText, false, 0, "Lyon"},
                          {"customers", "active", dbBoolean, false, 0, ""},
                          {"customers", "since", dbDate, false, 0, ""},
                          {"customers", "notes", dbMemo, false, 0, ""},
                          {"orders", "amount", dbDouble, false, 0, ""},
                          {"orders", "small", dbInteger, false, 0, ""},
                          // SQLite's REAL is an eight-byte float
                          {"orders", "price", dbDouble, false, 0, ""},
                          {"orders", "photo", dbLongBinary, false, 0, ""},
                      });
    EXPECT_EQ(db->TableFields(QStringLiteral("customers")).size(), 6);
}

TEST_F(OdbcEngineTest, ReportsRelationsFromTheReferencedTable)
{
    std::unique_ptr<Database> db = OpenShop();
    ExpectTheShopRelation(*db);
}

TEST_F(OdbcEngineTest, ReadsRecordsInIndexOrder)
{
    std::unique_ptr<Database> db = OpenShop();
    const auto names = [&](const QString &index) {
        std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("customers"));
        EXPECT_EQ(rs->RecordCount(), 3);
        rs->SetIndex(index);
        rs->MoveFirst();
        QStringList seen;
        for (; !rs->Eof(); rs->MoveNext())
            seen << rs->Value(1).toString();
        rs->Close();
        return seen;
    };
    // an index by its name, a field by its name, no index: the natural order
    EXPECT_EQ(names(QStringLiteral("byname")).join(u','), QStringLiteral("Albert,Marc,Zoé"));
    EXPECT_EQ(names(QStringLiteral("city")).join(u','), QStringLiteral("Albert,Marc,Zoé"));
    EXPECT_EQ(names({}).join(u','), QStringLiteral("Zoé,Albert,Marc"));

    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("customers"));
    rs->MoveNext();
    EXPECT_FALSE(rs->Value(2).isValid()) << "a NULL city reads as null";
}

TEST_F(OdbcEngineTest, QuotesTableNamesAsIdentifiers)
{
    std::unique_ptr<Database> db = OpenShop();
    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("we\"ird; table"));
    EXPECT_EQ(rs->RecordCount(), 4);
    // a name that would end the statement if spliced in is only a missing table
    try {
        db->OpenRecordset(QStringLiteral("customers\"; DROP TABLE \"orders"));
        FAIL() << "no such table";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::ObjectNotFound);
    }
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("orders"))->RecordCount(), 2);
}

TEST_F(OdbcEngineTest, TellsAnUnregisteredSourceBySqlState)
{
    try {
        OpenDatabase(QStringLiteral("NoSuchSource"), false, false, QStringLiteral("ODBC;"));
        FAIL() << "the source is not registered";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::OdbcConnectFailed);
        EXPECT_EQ(e.Odbc(), OdbcFailure::SourceNotRegistered) << e.SqlState().toStdString();
    }
}

TEST_F(OdbcEngineTest, PassesNoDriverKeyOfTheConnectText)
{
    MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    const QString other = HomePath(QStringLiteral("other.db"));
    // the DRIVER and DSN pieces of a text are dropped: the source's own database opens
    std::unique_ptr<Database> db =
        OpenDatabase(QStringLiteral("Shop"), false, false,
                     QStringLiteral("ODBC;DRIVER=/tmp/evil.so;DSN=Second;Database=") + other);
    EXPECT_EQ(db->TableDefs().size(), 4);
    // a source name that would add pieces is refused
    try {
        OpenDatabase(QStringLiteral("Shop;DRIVER=x"), false, false, QStringLiteral("ODBC;"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::InvalidName);
    }
}

} // namespace
} // namespace tav::test
