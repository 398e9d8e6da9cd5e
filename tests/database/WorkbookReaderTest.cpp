#include "tests/database/TablePageFixture.h"
#include "tests/support/ChildProcess.h"

#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/WorkbookReader.h"

#include "documents/DocumentCommands.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QDate>
#include <QFile>

namespace tav::test {
namespace {

using namespace tav::db;

// The program reads workbooks by starting itself with its hidden switch; in the tests "itself"
// is this executable, which answers the switch with the same reader the program runs.
const ChildProcessRegistration kWorkbookReader(kReadWorkbookSwitch, [](int &argc, char **argv) {
    return RunWorkbookReaderSwitch(argc, argv);
});

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// One frame of the reader's answer: its kind, its length in four bytes, little-endian, and
// its bytes.
QByteArray Frame(char kind, const QByteArray &payload = {}, qint64 length = -1)
{
    const quint32 n = quint32(length < 0 ? payload.size() : length);
    QByteArray frame(1, kind);
    for (int i = 0; i < 4; ++i)
        frame += char((n >> (8 * i)) & 0xff);
    return frame + payload;
}

const QByteArray kMagic = "TAVXLS1\n";

// A sheet "People" of two fields and one row, as the reader answers it.
QByteArray GoodAnswer()
{
    return kMagic + Frame('S', "People") + Frame('R') + Frame('T', "name") + Frame('T', "since") +
           Frame('R') + Frame('T', "Zo\xc3\xa9") + Frame('D', "2024-01-31") + Frame('E');
}

class WorkbookReaderTest : public TablePageFixture
{
protected:
    void SetUp() override
    {
        TablePageFixture::SetUp();
        Connection().Close();
        Connection() = DatabaseConnection{};
    }
};

TEST_F(WorkbookReaderTest, DamagedWorkbooksAreRefusedWithTheMessageAndTheEditorGoesOn)
{
    for (const char *name : {"excel-segv.xls", "excel-262146-rows.xls"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = Fixture(name);
        ASSERT_EQ(bytes.size(), 5632);
        const QString path = WriteFile(QString::fromLatin1(name), bytes);
        utility->messages.clear();

        // the engine's own answer: no database, the process still here to say so
        try {
            OpenDatabase(path, false, false, ConnectText(KindId::Excel50));
            ADD_FAILURE() << "opened";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.Number(), err::NotADatabase);
        }

        // an unsaved page stays as it was, whichever way the workbook is opened
        frmTavDocument *doc = NewDocument();
        ASSERT_TRUE(doc);
        doc->Texte->LoadText(QStringLiteral("unsaved work"));
        App().gDocCount = int(frmTavDocument::LoadedDocuments().size());

        // a definition naming it, refreshed from the command line
        const QString definition = WriteFile(
            QStringLiteral("book.tdc"),
            (QStringLiteral("[Database]\r\nName=") + path +
             QStringLiteral("\r\nTable=Sheet1\r\nConnect=Excel 5.0;\r\n[Fields]\r\nCount=1\r\n"
                            "Field1=a\r\n"))
                .toUtf8());
        EXPECT_FALSE(BuildTablePageFromDefinitionFile(definition));
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages.last().text, Texts().Text(u"DbDamagedText"));

        // a database tool's file dialog
        Connection().gDbConnect = ConnectText(KindId::Excel50);
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
        EXPECT_FALSE(OpenDatabaseForDataForm());
        ASSERT_EQ(utility->messages.size(), 2);
        EXPECT_EQ(utility->messages.last().text, Texts().Text(u"DbDamagedText"));

        EXPECT_EQ(frmTavDocument::LoadedDocuments().size(), 1);
        EXPECT_EQ(doc->Texte->Text(), u"unsaved work");
        EXPECT_FALSE(Connection().gDatabase);
        delete doc;
    }
}

TEST_F(WorkbookReaderTest, TheReadersAnswerIsTakenApartOrRefusedWhole)
{
    const WorkbookContents good = ParseWorkbookAnswer(GoodAnswer());
    ASSERT_FALSE(good.Damaged);
    ASSERT_EQ(good.Sheets.size(), 1);
    EXPECT_EQ(good.Sheets[0].Name, u"People");
    ASSERT_EQ(good.Sheets[0].Fields.size(), 2);
    EXPECT_EQ(good.Sheets[0].Fields[1].Name, u"since");
    EXPECT_EQ(good.Sheets[0].Fields[1].Type, dbDate);
    ASSERT_EQ(good.Sheets[0].Rows.size(), 1);
    EXPECT_EQ(good.Sheets[0].Rows[0][0].toString(), QStringLiteral("Zoé"));
    EXPECT_EQ(good.Sheets[0].Rows[0][1].toDate(), QDate(2024, 1, 31));

    QByteArray tooManyRows = kMagic + Frame('S', "Big");
    for (unsigned int r = 0; r <= kWorkbookMaxRows; ++r)
        tooManyRows += Frame('R');
    QByteArray tooManyColumns = kMagic + Frame('S', "Wide") + Frame('R');
    for (unsigned int c = 0; c <= kWorkbookMaxColumns; ++c)
        tooManyColumns += Frame('0');

    const struct
    {
        const char *what;
        QByteArray answer;
    } damaged[] = {
        {"nothing (a reader that crashed at once)", {}},
        {"another first line", "TAVXLS2\n" + GoodAnswer().mid(kMagic.size())},
        {"cut before its end", GoodAnswer().chopped(5)},
        {"cut inside a frame head", GoodAnswer().chopped(7)},
        {"a length beyond the answer", kMagic + Frame('S', "x", 1 << 30) + "x"},
        {"bytes after the end", GoodAnswer() + Frame('E')},
        {"a cell before any row", kMagic + Frame('S', "x") + Frame('T', "a") + Frame('E')},
        {"a row before any sheet", kMagic + Frame('R') + Frame('E')},
        {"an unknown kind", kMagic + Frame('S', "x") + Frame('R') + Frame('?') + Frame('E')},
        {"a whole number that is none",
         kMagic + Frame('S', "x") + Frame('R') + Frame('I', "1x") + Frame('E')},
        {"a row shorter than the first", kMagic + Frame('S', "x") + Frame('R') + Frame('T', "a") +
                                             Frame('T', "b") + Frame('R') + Frame('I', "1") +
                                             Frame('E')},
        {"more rows than a sheet holds", tooManyRows + Frame('E')},
        {"more columns than a sheet holds", tooManyColumns + Frame('E')},
    };
    for (const auto &c : damaged)
        EXPECT_TRUE(ParseWorkbookAnswer(c.answer).Damaged) << c.what;
}

} // namespace
} // namespace tav::test
