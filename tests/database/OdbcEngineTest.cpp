/*
 * Runs the database engine against real SQLite files through the ODBC driver manager. Each test
 * has the fixture write a database from SQL, opens it by its source name, and compares tables,
 * fields, relations and records with what that SQL declared. The database must be written before
 * it is opened, because the source in the ini file merely points at a path. The later tests turn
 * to names and connect texts that try to reach beyond the one table or source asked for.
 */
#include "tests/database/OdbcFixture.h"

#include "database/DatabaseEngine.h"

#include <map>

namespace tav::test {
namespace {

using namespace tav::db;

class OdbcEngineTest : public OdbcFixture
{
protected:
    // Rewrites the Shop database before opening it, so a test starts from the same rows whatever
    // an earlier test did to the file.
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
    // The default is expected without its SQL quotes: DEFAULT 'Lyon' reads as Lyon. The primary
    // key id is not reported as required, since its declaration has no NOT NULL, while name has
    // one.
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
    // ExpectFields looks up the listed fields and ignores others, so this count is what shows that
    // customers has no extra field.
    EXPECT_EQ(db->TableFields(QStringLiteral("customers")).size(), 6);
}

// Table names are names, not catalogue patterns ("_" and "%" match any character there): each
// table has its own fields, keys and index, whatever its neighbours are called.
TEST_F(OdbcEngineTest, ATableNameWithPatternCharactersIsThatTableAlone)
{
    // The names come in pairs that collide when read as patterns: t_1 also matches tx1, and a%b
    // also matches aXb. The paired tables differ in their fields, so a mix-up shows in the field
    // lists below. The rows of t_1 go in as 2 then 1, so that index order differs from insertion
    // order.
    MakeSqliteSource(QStringLiteral("Shop"), QStringLiteral(R"(
CREATE TABLE ref (id INTEGER PRIMARY KEY);
CREATE TABLE t_1 (x INTEGER REFERENCES ref(id));
CREATE TABLE tx1 (a INTEGER, b VARCHAR(5), c INTEGER REFERENCES ref(id));
CREATE TABLE "a%b" (y VARCHAR(3));
CREATE TABLE aXb (p INTEGER, q INTEGER);
CREATE INDEX byx ON t_1(x);
CREATE INDEX byx2 ON tx1(c);
INSERT INTO ref VALUES (1), (2);
INSERT INTO t_1 VALUES (2), (1);
INSERT INTO tx1 VALUES (1, 'one', 1);
INSERT INTO "a%b" VALUES ('yes');
)"));
    std::unique_ptr<Database> db =
        OpenDatabase(QStringLiteral("Shop"), false, false, QStringLiteral("ODBC;"));
    const auto names = [&](const QString &table) {
        QStringList list;
        for (const Field &f : db->TableFields(table))
            list << f.Name;
        return list.join(u' ');
    };
    EXPECT_EQ(names(QStringLiteral("t_1")), u"x");
    EXPECT_EQ(names(QStringLiteral("tx1")), u"a b c");
    EXPECT_EQ(names(QStringLiteral("a%b")), u"y");
    EXPECT_EQ(names(QStringLiteral("aXb")), u"p q");
    // the table can be read, in the order of its own index
    std::unique_ptr<Recordset> t1 = db->OpenRecordset(QStringLiteral("t_1"));
    t1->SetIndex(QStringLiteral("byx"));
    t1->MoveFirst();
    QStringList values;
    for (; !t1->Eof(); t1->MoveNext())
        values << t1->Value(0).toString();
    EXPECT_EQ(values, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    std::unique_ptr<Recordset> percent = db->OpenRecordset(QStringLiteral("a%b"));
    ASSERT_FALSE(percent->Eof());
    EXPECT_EQ(percent->Value(0).toString(), u"yes");
    // one relation for each referring table, each with its own field
    QStringList relations;
    for (const Relation &r : db->Relations()) {
        for (const RelationField &f : r.Fields)
            relations << r.ForeignTable + u'.' + f.ForeignName + u'>' + r.Table + u'.' + f.Name;
    }
    relations.sort();
    EXPECT_EQ(relations,
              QStringList({QStringLiteral("t_1.x>ref.id"), QStringLiteral("tx1.c>ref.id")}));
}

// A field's size means what it means for the other engines: a text's length, the bytes of a
// fixed-size value; never a binary precision, never 0 for a type that has a size.
TEST_F(OdbcEngineTest, FieldSizesAreLengthsAndStorageSizes)
{
    std::unique_ptr<Database> db = OpenShop();
    // Keyed by field name alone, which works because customers and orders share no field name.
    // Comparing the whole map also catches a field that was not expected.
    std::map<QString, qint32> sizes;
    for (const QString &table : {QStringLiteral("customers"), QStringLiteral("orders")}) {
        for (const Field &f : db->TableFields(table))
            sizes[f.Name] = f.Size;
    }
    // A VARCHAR gives its declared length, so name is 40. A number gives its storage, so SMALLINT
    // is 2 and DOUBLE is 8. The unbounded notes and photo give 0.
    const std::map<QString, qint32> expected{
        {QStringLiteral("id"), 4},     {QStringLiteral("name"), 40},
        {QStringLiteral("city"), 30},  {QStringLiteral("active"), 1},
        {QStringLiteral("since"), 8},  {QStringLiteral("notes"), 0},
        {QStringLiteral("num"), 4},    {QStringLiteral("customer"), 4},
        {QStringLiteral("amount"), 8}, {QStringLiteral("small"), 2},
        {QStringLiteral("price"), 8},  {QStringLiteral("photo"), 0}};
    EXPECT_EQ(sizes, expected);
}

TEST_F(OdbcEngineTest, ReportsRelationsFromTheReferencedTable)
{
    std::unique_ptr<Database> db = OpenShop();
    ExpectTheShopRelation(*db);
}

TEST_F(OdbcEngineTest, ReadsRecordsInIndexOrder)
{
    std::unique_ptr<Database> db = OpenShop();
    // Opens a new recordset for each order, so that no index or position carries over from the
    // previous call. MoveFirst follows SetIndex so that reading begins at the first record of the
    // new order.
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
    // The cities are NULL, Nice and Paris for Albert, Marc and Zoé, so this order also shows that
    // a NULL sorts first.
    EXPECT_EQ(names(QStringLiteral("city")).join(u','), QStringLiteral("Albert,Marc,Zoé"));
    EXPECT_EQ(names({}).join(u','), QStringLiteral("Zoé,Albert,Marc"));

    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("customers"));
    // In natural order Albert is second, so one step reaches him. His city was inserted as an
    // explicit NULL, which the column's default 'Lyon' does not replace.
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
    // The orders table still has its two records, so the DROP inside the name above was not run.
    EXPECT_EQ(db->OpenRecordset(QStringLiteral("orders"))->RecordCount(), 2);
}

TEST_F(OdbcEngineTest, TellsAnUnregisteredSourceBySqlState)
{
    try {
        OpenDatabase(QStringLiteral("NoSuchSource"), false, false, QStringLiteral("ODBC;"));
        FAIL() << "the source is not registered";
    } catch (const DatabaseError &e) {
        // The number tells that connecting failed; the finer reason, an unregistered source, comes
        // from the separate ODBC failure value.
        EXPECT_EQ(e.Number(), err::OdbcConnectFailed);
        EXPECT_EQ(e.Odbc(), OdbcFailure::SourceNotRegistered) << e.SqlState().toStdString();
    }
}

TEST_F(OdbcEngineTest, PassesNoDriverKeyOfTheConnectText)
{
    MakeSqliteSource(QStringLiteral("Shop"), QString::fromUtf8(kShopSql));
    // This file is not created by the test. SQLite opens a missing file as an empty database, so
    // finding the shop's tables below proves that the Database piece was not followed either.
    const QString other = HomePath(QStringLiteral("other.db"));
    // the DRIVER and DSN pieces of a text are dropped: the source's own database opens
    std::unique_ptr<Database> db =
        OpenDatabase(QStringLiteral("Shop"), false, false,
                     QStringLiteral("ODBC;DRIVER=/tmp/evil.so;DSN=Second;Database=") + other);
    // The shop SQL creates three tables, and its AUTOINCREMENT makes SQLite add sqlite_sequence as
    // the fourth. PlainTableCounts leaves out tables with attributes, which is why the listing
    // test above expects three.
    EXPECT_EQ(db->TableDefs().size(), 4);
    // a source name that would add pieces is refused
    try {
        // The error has to be the one for an invalid name, not a failed connection, which shows
        // that the semicolon was caught as a fault of the name itself.
        OpenDatabase(QStringLiteral("Shop;DRIVER=x"), false, false, QStringLiteral("ODBC;"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::InvalidName);
    }
}

} // namespace
} // namespace tav::test
