/*
 * Builds small dBASE tables and memo files byte by byte and checks what the database engine makes
 * of them. Dbf lays out a whole table from column descriptions and raw records, and the tests
 * write the result below the fixture's home folder before they open that folder as a database,
 * where each table file stands for one table. They then compare table lists, field types, values
 * and error numbers with what was put into the bytes. The files must be in place before
 * OpenDatabase is called, and a Recordset is taken from the open Database.
 */
#include "tests/support/PlatformFixture.h"

#include "database/DatabaseEngine.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseRows.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDate>
#include <QFile>
#include <QTreeWidget>
#include <QtEndian>

namespace tav::test {
namespace {

using namespace tav::db;

// One field as Dbf writes it into a descriptor. The length counts bytes in the record and is
// stored in a single byte, so it must not pass 255.
struct DbfColumn
{
    const char *name;
    char type;
    int length;
    int decimals;
};

// A dBASE III table: the header, the field descriptors, the records ("*" marks a deleted one).
QByteArray Dbf(const QList<DbfColumn> &columns, const QList<QByteArray> &records)
{
    // The count starts at 1 for the deletion flag in front of the fields: the six columns of SetUp
    // take 10 + 5 + 8 + 1 + 8 + 10 = 42 bytes, so their records take 43.
    int recordLength = 1;
    for (const DbfColumn &c : columns)
        recordLength += c.length;
    // One 32-byte block for the table, one for each field and the closing carriage return: six
    // fields give 32 + 192 + 1 = 225, the offset of the first record.
    const int headerLength = 32 + 32 * int(columns.size()) + 1;
    QByteArray out(32, '\0');
    out[0] = 0x03;
    // Deleted records are counted here too, so the header of ITEMS says 4 although only 3 records
    // are live.
    qToLittleEndian<quint32>(quint32(records.size()), out.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), out.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), out.data() + 10);
    for (const DbfColumn &c : columns) {
        QByteArray d(32, '\0');
        const QByteArray name(c.name);
        // Replacing exactly as many bytes as the name has keeps the descriptor at 32 bytes, and
        // the zeros left behind the name end it.
        d.replace(0, name.size(), name);
        d[11] = c.type;
        d[16] = char(c.length);
        d[17] = char(c.decimals);
        out += d;
    }
    out += '\r';
    // Short records are filled with blanks and long ones cut, because a reader finds record n by
    // multiplying n by the record length.
    for (const QByteArray &r : records)
        out += r.leftJustified(recordLength, ' ', true);
    out += '\x1a';
    return out;
}

class DbfDatabaseTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        const QList<DbfColumn> columns = {{"NAME", 'C', 10, 0}, {"QTY", 'N', 5, 0},
                                          {"PRICE", 'N', 8, 2}, {"OK", 'L', 1, 0},
                                          {"WHEN", 'D', 8, 0},  {"NOTES", 'M', 10, 0}};
        // each value padded to its field: text to the left, numbers to the right
        const auto record = [&](char flag, const QList<QByteArray> &values) {
            QByteArray r(1, flag);
            // Values are matched to columns by position, so a record may not hold more values than
            // there are columns.
            for (int i = 0; i < values.size(); ++i) {
                const int n = columns[i].length;
                // A quantity of "3" becomes four blanks and the digit. Padding does not cut, so a
                // value longer than its field would shift the fields after it.
                r += columns[i].type == 'N' ? values[i].rightJustified(n, ' ')
                                            : values[i].leftJustified(n, ' ');
            }
            return r;
        };
        WriteFile(QStringLiteral("stock/ITEMS.DBF"),
                  Dbf(columns, {record(' ', {"pear", "3", "1.50", "T", "20240131", ""}),
                                record('*', {"gone", "9", "9.99", "F", "20240101", ""}),
                                record(' ', {"apple", "12", "10.25", "F", "", ""}),
                                record(' ', {"fig", "7", "0.75", "?", "20231224", ""})}));
        // Neither of these may pass for a good table: the first has the extension but no valid
        // header, the second is no table file at all.
        WriteFile(QStringLiteral("stock/broken.dbf"), "not a table");
        WriteFile(QStringLiteral("stock/other.txt"), "a,b\n");
        m_folder = HomePath(QStringLiteral("stock"));
    }
    QString m_folder;
};

// Both kinds must give the same list from the same files. ITEMS counts 3 because the record
// flagged "*" is left out, other.txt does not appear, and the extension is matched in either case.
TEST_F(DbfDatabaseTest, EachDbfFileIsATableWithItsFieldTypesAndLiveRecords)
{
    for (KindId kind : {KindId::dBaseIII, KindId::FoxPro26}) {
        std::unique_ptr<Database> db = OpenDatabase(m_folder, false, false, ConnectText(kind));
        QStringList tables;
        for (const TableDef &t : db->TableDefs())
            tables << t.Name + u' ' + QString::number(t.RecordCount);
        // a damaged file stays listed without a count
        EXPECT_EQ(tables, (QStringList{"broken -1", "ITEMS 3"}));
        QList<int> types;
        for (const Field &f : db->TableFields(QStringLiteral("ITEMS")))
            types << f.Type;
        // Decimals decide between the two number types: QTY has none and is a dbLong, PRICE has
        // two and is a dbDouble.
        EXPECT_EQ(types, (QList<int>{dbText, dbLong, dbDouble, dbBoolean, dbDate, dbMemo}));
    }
}

TEST_F(DbfDatabaseTest, ReadsValuesInIndexOrder)
{
    std::unique_ptr<Database> db =
        OpenDatabase(m_folder, false, false, ConnectText(KindId::dBase50));
    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("ITEMS"));
    EXPECT_EQ(rs->Value(0).toString(), u"pear");
    EXPECT_EQ(rs->Value(2).toDouble(), 1.5);
    EXPECT_EQ(rs->Value(3).toBool(), true);
    EXPECT_EQ(rs->Value(4).toDate(), QDate(2024, 1, 31));
    // Without an index the records come in file order, and the deleted "gone" is passed over, so
    // this step goes from "pear" to "apple", whose date is blank.
    rs->MoveNext();
    EXPECT_FALSE(rs->Value(4).isValid()) << "an empty date is null";
    rs->SetIndex(QStringLiteral("NAME"));
    // The cursor already stands on the second record, so the walk has to start over to see all
    // three names.
    rs->MoveFirst();
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext())
        names << rs->Value(0).toString();
    EXPECT_EQ(names, (QStringList{"apple", "fig", "pear"}));
    try {
        db->OpenRecordset(QStringLiteral("broken"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::NotADatabase);
    }
    try {
        // The path leads back to the existing ITEMS file, so the error shows that the name itself
        // is refused, not that a file is absent.
        db->OpenRecordset(QStringLiteral("../stock/ITEMS"));
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.Number(), err::ObjectNotFound);
    }
}

// A binary field declared shorter than its type needs: the table is damaged, never read past
// its record.
TEST_F(DbfDatabaseTest, AFieldShorterThanItsTypeMakesTheTableDamaged)
{
    QFile fixture(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/short-field.dbf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    WriteFile(QStringLiteral("short/short-field.dbf"), fixture.readAll());
    // Each type is tried just at and below the size it needs: 4 bytes for I, 8 for B and Y. The
    // type and length also make the table name, such as tI2.
    const struct
    {
        char type;
        int length;
        bool damaged;
    } cases[] = {{'I', 2, true},  {'I', 4, false}, {'B', 4, true},
                 {'B', 8, false}, {'Y', 7, true},  {'Y', 8, false}};
    for (const auto &c : cases) {
        const QByteArray value(c.length, '\x01');
        WriteFile(QStringLiteral("short/t%1%2.dbf").arg(QLatin1Char(c.type)).arg(c.length),
                  Dbf({{"V", c.type, c.length, 0}}, {QByteArray(" ") + value}));
    }
    std::unique_ptr<Database> db =
        OpenDatabase(HomePath(QStringLiteral("short")), false, false, ConnectText(KindId::dBaseIV));
    // Tells whether the table opens. A DatabaseError with another number than NotADatabase still
    // returns false, but fails the test as well.
    const auto opens = [&](const QString &table) {
        try {
            db->OpenRecordset(table);
            return true;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.Number(), err::NotADatabase) << table.toStdString();
            return false;
        }
    };
    EXPECT_FALSE(opens(QStringLiteral("short-field")));
    for (const auto &c : cases) {
        const QString table = QStringLiteral("t%1%2").arg(QLatin1Char(c.type)).arg(c.length);
        EXPECT_EQ(opens(table), !c.damaged) << table.toStdString();
    }

    // the table list says which table is damaged and lists it without its counts
    QTreeWidget list;
    FillDatabaseTablesList(list, *db);
    // Stops the test here when nothing was reported, since first() needs a message to return.
    ASSERT_FALSE(utility->messages.isEmpty());
    EXPECT_EQ(utility->messages.first().text,
              QStringLiteral("short-field.\n") + Texts().Text(u"DbDamagedText"));
    const QList<QTreeWidgetItem *> rows =
        list.findItems(QStringLiteral("short-field"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first()->text(1).isEmpty());
}

// A memo field holds a block number of the memo file beside the table, in the three layouts the
// dBASE III, dBASE IV and FoxPro writers use.
TEST_F(DbfDatabaseTest, MemoFieldsAreReadFromTheMemoFileBesideTheTable)
{
    const QList<DbfColumn> columns = {{"NAME", 'C', 6, 0}, {"NOTES", 'M', 10, 0}};
    // the deletion flag, NAME in 6 and the block number in 10
    const QList<QByteArray> records = {QByteArray(" first          1"),
                                       QByteArray(" second         2"),
                                       QByteArray(" none            ")};
    // Block 0 is the header and blocks are 512 bytes long, so the first note starts at 512 and is
    // padded for the second to start at 1024. No length is stored: the two 0x1a bytes end a text.
    QByteArray dbase3(512, '\0');
    dbase3 += QByteArray("A first note\r\nover two lines\x1a\x1a").leftJustified(512, '\0');
    dbase3 += QByteArray("Second \xe9t\xe9\x1a\x1a");
    const auto dbase4Block = [](const QByteArray &text) {
        // The size is given because the last byte is a zero, which would otherwise end the string
        // after three bytes.
        QByteArray b("\xff\xff\x08\x00", 4);
        QByteArray length(4, '\0');
        // The stored length includes the 8 bytes in front of the text: the first note has 28
        // characters, so 36 is written.
        qToLittleEndian<quint32>(quint32(text.size() + 8), length.data());
        return (b + length + text).leftJustified(64, '\0');
    };
    QByteArray dbase4(64, '\0');
    // The block size sits at offset 20, low byte first. With 64 bytes a block, notes 1 and 2 start
    // at 64 and 128, which holds as long as a text has at most 56 bytes.
    qToLittleEndian<quint16>(64, dbase4.data() + 20);
    dbase4 += dbase4Block("A first note\r\nover two lines") + dbase4Block("Second \xe9t\xe9");
    const auto foxBlock = [](const QByteArray &text) {
        QByteArray header(8, '\0');
        qToBigEndian<quint32>(1, header.data());
        // Here the length leaves out the 8 header bytes, so the first note stores 28, and the
        // numbers have their high byte first.
        qToBigEndian<quint32>(quint32(text.size()), header.data() + 4);
        return (header + text).leftJustified(64, '\0');
    };
    QByteArray fox(64, '\0');
    qToBigEndian<quint16>(64, fox.data() + 6);
    fox += foxBlock("A first note\r\nover two lines") + foxBlock("Second \xe9t\xe9");
    const struct
    {
        const char *memoName;
        QByteArray memo;
    } layouts[] = {
        {"notes3/MEMOS.DBT", dbase3}, {"notes4/MEMOS.DBT", dbase4}, {"notesfox/memos.fpt", fox}};
    // The table and the kind passed to OpenDatabase are the same in each round, so the layout has
    // to be told from the memo file. The name memos.fpt also differs in case from MEMOS.DBF.
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.memoName);
        const QString memoName = QString::fromLatin1(layout.memoName);
        const QString folder = memoName.section(u'/', 0, 0);
        WriteFile(folder + QStringLiteral("/MEMOS.DBF"), Dbf(columns, records));
        WriteFile(memoName, layout.memo);
        std::unique_ptr<Database> db =
            OpenDatabase(HomePath(folder), false, false, ConnectText(KindId::dBaseIV));
        std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("MEMOS"));
        EXPECT_EQ(rs->Value(0).toString(), u"first");
        EXPECT_EQ(rs->Value(1).toString(), u"A first note\r\nover two lines");
        rs->MoveNext();
        EXPECT_EQ(rs->Value(1).toString(), u"Second \u00e9t\u00e9");
        rs->MoveNext();
        EXPECT_FALSE(rs->Value(1).isValid()) << "no block: a null memo";
    }
}

} // namespace
} // namespace tav::test
