#include "tests/support/PlatformFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseEngine.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/frmDbcDataBase.h"

#include "core/AppState.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

using namespace tav::db;

class TextDatabaseTest : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        WriteFile(QStringLiteral("shop/people.csv"),
                  "name,city,note\n"
                  "Zo\xc3\xa9,Paris,\"says \"\"hi\"\", then, leaves\"\n"
                  "Albert,Lyon,\"two\nlines\"\n"
                  "Marc,Nice,\n");
        WriteFile(QStringLiteral("shop/Empty.TXT"), "only,names\n");
        WriteFile(QStringLiteral("shop/skip.dat"), "a,b\n1,2\n");
        m_folder = HomePath(QStringLiteral("shop"));
    }
    QString m_folder;
};

TEST_F(TextDatabaseTest, EachTextFileOfTheFolderIsATableWithItsFirstLineAsFields)
{
    std::unique_ptr<Database> db = OpenDatabase(m_folder, false, false, ConnectText(KindId::Text));
    QStringList tables;
    for (const TableDef &t : db->TableDefs())
        tables << t.Name + u' ' + QString::number(t.RecordCount);
    EXPECT_EQ(tables, (QStringList{"Empty.TXT 0", "people.csv 3"}));
    const QList<Field> fields = db->TableFields(QStringLiteral("people.csv"));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[2].Name, u"note");
    EXPECT_EQ(fields[2].Type, dbText);
    EXPECT_TRUE(db->Relations().isEmpty());
}

TEST_F(TextDatabaseTest, ReadsQuotedValuesWholeAndInIndexOrder)
{
    std::unique_ptr<Database> db = OpenDatabase(m_folder, false, false, ConnectText(KindId::Text));
    std::unique_ptr<Recordset> rs = db->OpenRecordset(QStringLiteral("people.csv"));
    EXPECT_EQ(rs->Value(2).toString(), QStringLiteral("says \"hi\", then, leaves"));
    rs->MoveNext();
    EXPECT_EQ(rs->Value(2).toString(), QStringLiteral("two\nlines"));
    rs->SetIndex(QStringLiteral("name"));
    rs->MoveFirst();
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext())
        names << rs->Value(0).toString();
    EXPECT_EQ(names, (QStringList{"Albert", "Marc", QStringLiteral("Zoé")}));
}

TEST_F(TextDatabaseTest, ATableIsOnlyAFileOfTheFolder)
{
    std::unique_ptr<Database> db = OpenDatabase(m_folder, false, false, ConnectText(KindId::Text));
    for (const char *name : {"skip.dat", "../shop/people.csv", "missing.csv"}) {
        try {
            db->OpenRecordset(QString::fromLatin1(name));
            ADD_FAILURE() << name;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.Number(), err::ObjectNotFound) << name;
        }
    }
}

TEST_F(TextDatabaseTest, AFileChosenInTheDialogOpensItsFolder)
{
    App() = AppState{};
    App().gDocCount = 1;
    Connection() = DatabaseConnection{};
    Connection().gDbConnect = ConnectText(KindId::Text);
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, m_folder + QStringLiteral("/people.csv"));
    QString shownName;
    int rows = 0;
    OnNextModal<frmDbcDataBase>([&](frmDbcDataBase &list) {
        shownName = list.CDataBase->text();
        rows = list.CTables->topLevelItemCount();
        list.cmdCancel->click();
    });
    EXPECT_TRUE(OpenDatabaseForTablePages());
    EXPECT_EQ(shownName, m_folder);
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace
} // namespace tav::test
