/*
 * Drives frmDisDataBase, the dialog that builds a set of IDC files from a database table, with
 * mouse clicks, queued file and folder answers, and callbacks for nested modal dialogs. The
 * fixture gives the shared connection a database and the global editor a single page, so a front
 * page made by a build can be read back from that page. Some tests construct the dialog and call
 * its methods. Others open it through OpenDatabaseForIdcPages or ShowIdcDialog and register their
 * callback beforehand, because those calls return only when the dialog is finished. Results are
 * read from the widgets, the files on disk and the messages collected in utility.
 */
#include "tests/database/IdcFixture.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/frmDisDataBase.h"

#include "core/EditorWindow.h"
#include "core/HistoryLists.h"
#include "documents/DocumentCommands.h"
#include "documents/PagePropertiesBlock.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/TextPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

// Adds an open connection, an editor and one page to IdcFixture. The editor and the page are
// members because global state points at them for the length of a test, and TearDown cuts those
// pointers before the members are destroyed.
class IdcDialogTest : public IdcFixture
{
protected:
    void SetUp() override
    {
        IdcFixture::SetUp();
        // A skip inside the base SetUp returns from that function alone, so this one has to stop
        // by itself.
        if (IsSkipped())
            return;
        DatabaseConnection &c = Connection();
        // Close, then a fresh object: every field returns to its default, so no name, connect
        // string or database from an earlier test carries over.
        c.Close();
        c = DatabaseConnection{};
        // Ownership moves to the connection. From here on tests reach the database through
        // Connection(), and the fixture's own pointer no longer holds it.
        c.gDatabase = std::move(database);
        App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
        SetTheEditor(&editor);
        editor.active = &page;
        // Agrees with the one page in the editor. A test that must not get another document raises
        // this count to MaxDocumentCount.
        App().gDocCount = 1;
    }
    void TearDown() override
    {
        // The pointers to the members go first, then the connection, then the base. GoogleTest
        // calls TearDown after a skipped SetUp too, so these steps also run when the set-up above
        // stopped early.
        editor.active = nullptr;
        SetTheEditor(nullptr);
        Connection().Close();
        IdcFixture::TearDown();
    }

    // Looks at column 0 of the top-level rows and gives null when no text is equal, case included.
    // Click turns that null into a test failure.
    static QTreeWidgetItem *Row(QTreeWidget &list, const char *name)
    {
        const QList<QTreeWidgetItem *> rows =
            list.findItems(QString::fromLatin1(name), Qt::MatchExactly);
        return rows.isEmpty() ? nullptr : rows[0];
    }
    // A plain left click on a row, as the user makes it.
    static void Click(QTreeWidget &list, const char *name,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTreeWidgetItem *row = Row(list, name);
        // ASSERT returns from Click and not from the calling test, so a test with a wrong row name
        // goes on with nothing clicked.
        ASSERT_TRUE(row) << name;
        // The rectangle is in viewport coordinates, so a row out of view would place the click
        // outside the visible area. The event goes to the viewport because that is the widget that
        // receives item clicks in a scroll area.
        list.scrollToItem(row);
        const QPoint at = list.visualItemRect(row).center();
        QTest::mouseClick(list.viewport(), button, modifiers, at);
    }
    // Asks the dialog's own mark, not the widget's selection, and returns the names in row order.
    static QStringList Marked(const QTreeWidget &list)
    {
        QStringList names;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            if (frmDisDataBase::IsMarked(list.topLevelItem(i)))
                names << list.topLevelItem(i)->text(0);
        }
        return names;
    }
    // Everything Build needs but the title: the clients table, the source, both paths.
    void Prepare(frmDisDataBase &d)
    {
        // A click on the table already chosen drops it again, so Prepare needs a dialog with no
        // table chosen. The required fields of clients come marked, which gives Build its fields
        // without a further click.
        Click(*d.CTables, "clients");
        d.CDNS->setText(QStringLiteral("Shop"));
        // An answer has to be queued before the call that takes it. Using the path from
        // build.Files makes the dialog derive the same set of files that the tests look for on
        // disk.
        dialogs->queueFile(FakeCommonDialogs::Kind::Save, build.Files.myIISHtmFile);
        d.ChooseHtmlDocument();
        dialogs->folderAnswers.push_back(HomePath(QStringLiteral("scripts/")));
        d.ChooseScriptFolder();
    }

    // The active page is a plain pointer to the member below. The page is destroyed before the
    // editor, as members go in reverse order, and by then TearDown has cleared the pointer.
    OnePageEditor editor;
    frmTavDocument page;
};

TEST_F(IdcDialogTest, ListsTheTablesAndTheFieldsWithRequiredAndSourceColumns)
{
    frmDisDataBase d;
    d.show();
    d.FillIdcTablesList();
    QStringList tables;
    for (int i = 0; i < d.CTables->topLevelItemCount(); ++i) {
        // The row reads name, number of fields, number of records: "labels 1 3" is a table with
        // one field and three records.
        const QTreeWidgetItem *row = d.CTables->topLevelItem(i);
        tables << row->text(0) + u' ' + row->text(1) + u' ' + row->text(2);
    }
    // Sorted here, so the check does not depend on the order in which the dialog lists the tables.
    tables.sort();
    EXPECT_EQ(tables,
              QStringList({QStringLiteral("cities 2 2"), QStringLiteral("clients 6 0"),
                           QStringLiteral("empty_cities 1 0"), QStringLiteral("labels 1 3")}));
    Click(*d.CTables, "clients");
    QStringList fields;
    for (int i = 0; i < d.CFields->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < 7; ++c)
            columns << d.CFields->topLevelItem(i)->text(c);
        fields << columns.join(u'|');
    }
    // The columns are name, type, size, default, X for a required field, source table and source
    // field. The city field is related to code in cities and so ends in "cities|code"; since has
    // no default, is not required and has no source, which leaves its last four columns empty.
    EXPECT_EQ(fields, QStringList({
                          QStringLiteral("name|Text|40|Nobody|X||"),
                          QStringLiteral("amount|Double|8|0|X||"),
                          QStringLiteral("since|Date/Time|8||||"),
                          QStringLiteral("active|Yes/No|1||||"),
                          QStringLiteral("city|Text|10|||cities|code"),
                          QStringLiteral("notes|Memo|0||||"),
                      }));
    // the required fields come marked; the count waits for the next click
    EXPECT_EQ(Marked(*d.CFields), QStringList({QStringLiteral("name"), QStringLiteral("amount")}));
    EXPECT_EQ(d.ItmSelected, 0);
}

TEST_F(IdcDialogTest, OnlyAPlainLeftClickMarksAndRequiredFieldsStayMarked)
{
    frmDisDataBase d;
    d.show();
    d.FillIdcTablesList();
    // Neither a left click with Shift nor a plain right click chooses a table, so the field list
    // is still empty before the plain click fills it.
    Click(*d.CTables, "clients", Qt::ShiftModifier);
    Click(*d.CTables, "cities", Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
    Click(*d.CTables, "clients");
    ASSERT_EQ(d.CFields->topLevelItemCount(), 6);

    // The required name keeps its mark when clicked, city gains one, and Ctrl and Alt keep the
    // next two clicks from marking anything.
    Click(*d.CFields, "name");
    Click(*d.CFields, "city");
    Click(*d.CFields, "notes", Qt::ControlModifier);
    Click(*d.CFields, "since", Qt::AltModifier);
    // an item click the keyboard raises (no press before it) does nothing
    d.FieldClicked(Row(*d.CFields, "active"));
    EXPECT_EQ(Marked(*d.CFields), QStringList({QStringLiteral("name"), QStringLiteral("amount"),
                                               QStringLiteral("city")}));
    // Three rows are marked but the count is 1: city is the one marked by a click, while name and
    // amount came marked.
    EXPECT_EQ(d.ItmSelected, 1);

    // the chosen table clicked again: no table, no fields, no title
    d.CScriptFolder->setText(QStringLiteral("x"));
    d.CHtmlDocument->setText(QStringLiteral("y"));
    // Filled beforehand, so that finding the title empty shows that the click cleared it.
    d.CDocumentTitle->setText(QStringLiteral("T"));
    Click(*d.CTables, "clients");
    EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
    EXPECT_TRUE(d.CDocumentTitle->text().isEmpty());
    EXPECT_TRUE(Marked(*d.CTables).isEmpty());
    EXPECT_FALSE(d.cmdBuild->isEnabled());
}

TEST_F(IdcDialogTest, PathsAreDerivedFromTheScriptFolderAndTheFrontPage)
{
    struct Case
    {
        const char *folder, *page, *htx, *idc;
    };
    // A trailing slash on the folder makes no difference, and only the last extension is replaced:
    // my.orders.htm becomes my.orders.htx.
    const Case cases[] = {
        {"/srv/scripts", "/web/orders.htm", "/srv/scripts/orders.htx", "/srv/scripts/orders.idc"},
        {"/srv/scripts/", "/web/orders.html", "/srv/scripts/orders.htx", "/srv/scripts/orders.idc"},
        {"/srv/s", "/web/my.orders.htm", "/srv/s/my.orders.htx", "/srv/s/my.orders.idc"},
    };
    for (const Case &c : cases) {
        const IdcFileSet set =
            DeriveIdcPaths(QString::fromLatin1(c.folder), QString::fromLatin1(c.page));
        EXPECT_EQ(set.myIISHtxFile, QLatin1String(c.htx)) << c.folder << c.page;
        EXPECT_EQ(set.myIISIdcFile, QLatin1String(c.idc)) << c.folder << c.page;
    }

    // the front page first derives nothing; the folder after it derives both
    frmDisDataBase d;
    // The answer is a full path, and the folder part of it plays no role in the two derived names.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, build.Files.myIISHtmFile);
    d.ChooseHtmlDocument();
    EXPECT_EQ(d.myIISHtmFile, build.Files.myIISHtmFile);
    EXPECT_TRUE(d.myIISHtxFile.isEmpty());
    // The title is locked as long as the set has no paths, and opens when the folder supplies
    // them.
    EXPECT_FALSE(d.CDocumentTitle->isEnabled());
    dialogs->folderAnswers.push_back(HomePath(QStringLiteral("scripts/")));
    d.ChooseScriptFolder();
    // Outside a project the closing slash of the browser's answer is dropped from the field. With
    // a project open the text is kept as it came.
    EXPECT_EQ(d.CScriptFolder->text(), HomePath(QStringLiteral("scripts")));
    EXPECT_EQ(d.myIISHtxFile, build.Files.myIISHtxFile);
    EXPECT_EQ(d.myIISIdcFile, build.Files.myIISIdcFile);
    EXPECT_TRUE(d.CDocumentTitle->isEnabled());
    // a cancelled browse changes nothing
    dialogs->folderAnswers.push_back(QString());
    d.ChooseScriptFolder();
    EXPECT_EQ(d.CScriptFolder->text(), HomePath(QStringLiteral("scripts")));
}

TEST_F(IdcDialogTest, BuildIsEnabledByFieldsSourceTitlePathsAndForQueriesASearchField)
{
    frmDisDataBase d;
    d.show();
    d.FillIdcTablesList();
    Prepare(d);
    EXPECT_FALSE(d.cmdBuild->isEnabled()) << "no title";
    // Editing the text is enough to have the conditions checked again; the test calls nothing else
    // in between.
    d.CDocumentTitle->setText(QStringLiteral("Clients"));
    EXPECT_TRUE(d.cmdBuild->isEnabled());
    EXPECT_TRUE(d.Frame3->isEnabled());
    d.CDNS->clear();
    EXPECT_FALSE(d.cmdBuild->isEnabled()) << "no data source";
    // The field writes through to the setting on each edit, so clearing the text empties
    // gSystemDSN at once, without a build.
    EXPECT_TRUE(App().settings.gSystemDSN.isEmpty());
    d.CDNS->setText(QStringLiteral("Shop"));
    EXPECT_EQ(App().settings.gSystemDSN, u"Shop");
    EXPECT_TRUE(d.cmdBuild->isEnabled());

    // the query kind needs a search field
    d.ChooseKind(1);
    EXPECT_TRUE(d.SSTab1->isTabEnabled(1));
    EXPECT_FALSE(d.cmdBuild->isEnabled());
    // List 0 holds the candidates and list 1 the chosen search fields. The candidates are the
    // marked fields, at this point the two required ones, name and amount.
    EXPECT_EQ(d.FieldsList[0]->topLevelItemCount(), 2);
    d.FieldsList[0]->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(d.cmdIn->isEnabled());
    d.MoveSearchFieldsIn();
    d.MoveSearchFieldsIn();
    EXPECT_EQ(d.FieldsList[1]->topLevelItemCount(), 1) << "a field is added once";
    EXPECT_TRUE(d.cmdBuild->isEnabled());
    d.FieldsList[0]->topLevelItem(1)->setSelected(true);
    d.MoveSearchFieldsIn();
    // Both rows are asked to be highlighted. One call takes out name, the first, so amount moves
    // up to row 0.
    d.FieldsList[1]->topLevelItem(0)->setSelected(true);
    d.FieldsList[1]->topLevelItem(1)->setSelected(true);
    d.MoveSearchFieldOut();
    ASSERT_EQ(d.FieldsList[1]->topLevelItemCount(), 1) << "only the first highlighted row goes";
    EXPECT_EQ(d.FieldsList[1]->topLevelItem(0)->text(0), u"amount");
    EXPECT_FALSE(d.cmdOut->isEnabled());
    // a field click rebuilds the candidates and drops the chosen ones
    Click(*d.CFields, "city");
    EXPECT_EQ(d.FieldsList[0]->topLevelItemCount(), 3);
    EXPECT_EQ(d.FieldsList[1]->topLevelItemCount(), 0);
    EXPECT_FALSE(d.cmdBuild->isEnabled());

    // leaving the query kind from its tab: the document tab, empty lists, no search tab
    d.SSTab1->setCurrentIndex(1);
    d.ChooseKind(2);
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(d.SSTab1->isTabEnabled(1));
    EXPECT_EQ(d.FieldsList[0]->topLevelItemCount(), 0);
    EXPECT_FALSE(d.cmdIn->isEnabled());
    // Fields, source, title and paths are still in place and kind 2 asks for no search field, so
    // the empty lists no longer hold Build back.
    EXPECT_TRUE(d.cmdBuild->isEnabled());
}

// The highlighted row follows the pointer only once the pointer rests on a row: a pointer that
// crosses rows on its way to the ">" button leaves the clicked choice as it was.
TEST_F(IdcDialogTest, APointerCrossingRowsToTheButtonKeepsTheChosenSearchField)
{
    frmDisDataBase d;
    d.show();
    d.FillIdcTablesList();
    Prepare(d);
    Click(*d.CFields, "city");
    Click(*d.CFields, "notes");
    // Goes through the radio button as a user does, where the test above calls ChooseKind
    // directly.
    d.Option1[1]->click();
    d.TabStrip1->setCurrentIndex(1);
    d.SSTab1->setCurrentIndex(1);
    // Lets the tab just shown be laid out, since the pointer positions below are read from the
    // rows' rectangles.
    QApplication::processEvents();
    QTreeWidget &all = *d.FieldsList[0];
    // Two required fields and the two clicked ones, city and notes, make four candidates.
    ASSERT_EQ(all.topLevelItemCount(), 4);
    const auto at = [&](const char *name) { return all.visualItemRect(Row(all, name)).center(); };
    QTest::mouseMove(all.viewport(), at("city"));
    QTest::mouseClick(all.viewport(), Qt::LeftButton, Qt::NoModifier, at("city"));
    ASSERT_TRUE(d.cmdIn->isEnabled());
    // on to the button, across "notes"
    QTest::mouseMove(all.viewport(), at("notes"));
    // The pointer goes on to the button without a wait, so it has not rested on "notes" when the
    // button is pressed.
    QTest::mouseMove(d.cmdIn, d.cmdIn->rect().center());
    QTest::mouseClick(d.cmdIn, Qt::LeftButton);
    ASSERT_EQ(d.FieldsList[1]->topLevelItemCount(), 1);
    EXPECT_EQ(d.FieldsList[1]->topLevelItem(0)->text(0), u"city");
    // resting on a row highlights it
    QTest::mouseMove(all.viewport(), at("notes"));
    // The highlight comes with a delay. The macro keeps events running and looks again for up to
    // five seconds, where a single check right after the move could come too early.
    QTRY_VERIFY_WITH_TIMEOUT(all.currentItem() == Row(all, "notes"), 5000);
}

TEST_F(IdcDialogTest, BuildWritesNothingWhileTheFrontPageIsOpen)
{
    frmDisDataBase d;
    d.show();
    d.FillIdcTablesList();
    Prepare(d);
    d.CDocumentTitle->setText(QStringLiteral("Clients"));
    // The page in the editor now bears the path of the front page, which is what makes the dialog
    // see it as open. All other conditions for a build are met, so the refusal has this one cause.
    page.CompletePath = build.Files.myIISHtmFile;
    d.Build();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    EXPECT_TRUE(utility->messages[0].text.startsWith(build.Files.myIISHtmFile + u'.'));
    EXPECT_FALSE(QFile::exists(build.Files.myIISIdcFile));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(IdcDialogTest, TheWizardMenuRouteBuildsEachKindAndComesBack)
{
    // opened as the menu does it, on the ODBC source
    Connection().Close();
    DatabaseConnection &c = Connection();
    // These three fields describe the source; OpenDatabaseForIdcPages does the opening, further
    // down.
    c.gDbConnect = db::ConnectText(db::KindId::Odbc);
    c.gDatasourceName = QStringLiteral("Shop");
    c.gConnectString = QStringLiteral("ODBC;");
    // Collects one entry per stage: the login lines of the first query file, the path of the page,
    // and the closing remark of the second query file. Comparing the whole list at the end also
    // shows a callback that never ran, as its entries would be absent.
    QStringList seen;
    const QString picture = QStringLiteral("pictures/back.gif");
    // Registered here but run later, while OpenDatabaseForIdcPages is still on the stack, so the
    // captured references to locals are valid.
    OnNextModal<frmDisDataBase>([&](frmDisDataBase &d) {
        EXPECT_EQ(d.CDataBase->text(), u"Shop");
        EXPECT_EQ(d.windowTitle(), u"Uvo.Z Pax.Data-IDC");
        // the open button opens the source again and empties what hung on the old one
        Click(*d.CTables, "clients");
        ASSERT_EQ(d.CFields->topLevelItemCount(), 6);
        d.CmdOpen->click();
        EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
        EXPECT_EQ(d.CTables->topLevelItemCount(), 4);
        EXPECT_TRUE(c.gDatabase);
        // Can click clients again because reopening the source emptied the choice made above.
        Prepare(d);
        d.CUserName->setText(QStringLiteral("web"));
        d.CPassword->setText(QStringLiteral("s3cret"));
        d.CDocumentTitle->setText(QStringLiteral("Clients"));
        d.CBackGround->setEditText(picture);
        // the dynamic display is written with the dialog on the screen
        d.cmdBuild->click();
        // Sections count from 0, so this takes the second and third lines, after the Datasource
        // line. The file ends its lines with carriage return and line feed, and splitting at the
        // line feed leaves the carriage return in the text.
        seen << QString::fromUtf8(FileBytes(build.Files.myIISIdcFile)).section(u'\n', 1, 2);
        EXPECT_TRUE(d.isVisible());
        // Kind 2 makes a front page as well, so the dialog has to leave the screen and come back
        // afterwards.
        d.Option1[2]->click();
        d.cmdBuild->click();
        // Registering after the click is early enough: the returning dialog opens only when this
        // callback has ended.
        OnNextModal<frmDisDataBase>([&](frmDisDataBase &again) {
            // back with its settings, the front page in the editor's page
            EXPECT_EQ(again.CDocumentTitle->text(), u"Clients");
            seen << page.CompletePath;
            // Section -1 is whatever follows the last line feed, so -2 is the last line closed by
            // one.
            seen << QString::fromUtf8(FileBytes(build.Files.myIISIdcFile)).section(u'\n', -2, -2);
            again.cmdCancel->click();
        });
    });
    // Returns after the second dialog is cancelled, so the checks below see the final state.
    EXPECT_TRUE(OpenDatabaseForIdcPages());
    EXPECT_EQ(seen, QStringList({QStringLiteral("Username: web\r\nPassword: s3cret\r"),
                                 build.Files.myIISHtmFile,
                                 QStringLiteral("#IDC-Insert FrontHTM-clients.htm "
                                                "ReportHTX-clients.htx\r")}));
    EXPECT_TRUE(page.Texte->toPlainText().contains(u"<body background=\"pictures/back.gif\">"));
    // closed: the connection too, the picture joins its history list, the password is nowhere
    EXPECT_FALSE(c.gDatabase);
    EXPECT_EQ(LoadHistoryFile(HistoryListPath(QStringLiteral("BackGround Image.Tav"))),
              QStringList{picture});
    EXPECT_TRUE(App().settings.gODBCPassword.isEmpty());
    EXPECT_EQ(App().settings.gSystemDSN, u"Shop");
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_TRUE(utility->messages[0].text.contains(u"holds the password"));
    EXPECT_EQ(utility->messages[1].icon(), vbInformation);
}

// The driver delivers a field name holding a line break: Build refuses it by name, writes no
// file of the set, makes no front page, and the dialog stays for another choice.
TEST_F(IdcDialogTest, AFieldNameWithALineBreakIsRefusedByNameAndNothingIsWritten)
{
    // The C++ escape puts a real line feed into the quoted column name, and SQLite accepts it
    // there. The name thus reaches the dialog through the driver and not from a fake database.
    MakeSqliteSource(QStringLiteral("Second"),
                     QStringLiteral("CREATE TABLE t (\"line\nfeed\" TEXT, ok TEXT);"
                                    "INSERT INTO t VALUES ('a', 'b');"));
    Connection().Close();
    DatabaseConnection &c = Connection();
    c.gDbConnect = db::ConnectText(db::KindId::Odbc);
    c.gDatasourceName = QStringLiteral("Second");
    c.gConnectString = QStringLiteral("ODBC;");
    const QString front = HomePath(QStringLiteral("web/t.htm"));
    int refused = 0;
    OnNextModal<frmDisDataBase>([&](frmDisDataBase &d) {
        Click(*d.CTables, "t");
        ASSERT_TRUE(Row(*d.CFields, "line\nfeed")) << "the driver gives the name as it is";
        Click(*d.CFields, "line\nfeed");
        d.CDNS->setText(QStringLiteral("Second"));
        dialogs->queueFile(FakeCommonDialogs::Kind::Save, front);
        d.ChooseHtmlDocument();
        dialogs->folderAnswers.push_back(HomePath(QStringLiteral("scripts/")));
        d.ChooseScriptFolder();
        d.CDocumentTitle->setText(QStringLiteral("T"));
        // The bad name does not disable the button; the refusal comes from the build itself.
        ASSERT_TRUE(d.cmdBuild->isEnabled());
        d.cmdBuild->click(); // the dynamic display, with the dialog on the screen
        refused += int(utility->messages.size());
        EXPECT_TRUE(d.isVisible());
        d.Option1[2]->click(); // an input form: its front page is not even started
        d.cmdBuild->click();
        OnNextModal<frmDisDataBase>([&](frmDisDataBase &again) {
            refused += int(utility->messages.size());
            again.cmdCancel->click();
        });
    });
    EXPECT_TRUE(OpenDatabaseForIdcPages());
    // The running total of messages is added at two moments, 1 after the first build and 2 after
    // the second. A build that reported twice or not at all would change the sum.
    EXPECT_EQ(refused, 1 + 2);
    ASSERT_EQ(utility->messages.size(), 2);
    // The message writes the line feed as a backslash and an n, so the name stays on one line of
    // text.
    for (const auto &message : utility->messages)
        EXPECT_EQ(message.text,
                  Texts().Text(u"IdcNameRefusedText", {QStringLiteral("line\\nfeed")}));
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("scripts/t.idc"))));
    EXPECT_FALSE(QFile::exists(HomePath(QStringLiteral("scripts/t.htx"))));
    EXPECT_FALSE(QFile::exists(front));
    EXPECT_TRUE(page.Texte->toPlainText().isEmpty()) << "no front page in the editor's page";
}

TEST_F(IdcDialogTest, TheDialogComesBackWhenNoEmptyDocumentCanBeHad)
{
    // The one page has text and the document count is at its limit, so there is neither an empty
    // page to use nor room for a new one.
    page.Texte->setPlainText(QStringLiteral("a page of its own"));
    App().gDocCount = MaxDocumentCount;
    bool back = false;
    OnNextModal<frmDisDataBase>([&](frmDisDataBase &d) {
        Prepare(d);
        d.CDocumentTitle->setText(QStringLiteral("Clients"));
        d.Option1[1]->click();
        // The query kind needs a chosen search field, otherwise the Build button would be disabled
        // and the click lost.
        d.FieldsList[0]->topLevelItem(0)->setSelected(true);
        d.cmdIn->click();
        d.cmdBuild->click();
        OnNextModal<frmDisDataBase>([&](frmDisDataBase &again) {
            back = true;
            again.cmdCancel->click();
        });
    });
    // Uses the connection that SetUp filled, so no source has to be opened first.
    ShowIdcDialog(nullptr);
    EXPECT_TRUE(back);
    EXPECT_FALSE(QFile::exists(build.Files.myIISIdcFile));
    EXPECT_EQ(page.Texte->toPlainText(), u"a page of its own");
}

// The shop's database, whose lookup table fails in a way nobody planned for.
class FailingLookups final : public db::Database
{
public:
    // Takes sole ownership of the wrapped database and passes calls on to it, so the dialog meets
    // the same tables, fields and relations as in the other tests.
    explicit FailingLookups(std::unique_ptr<db::Database> inner) : m_inner(std::move(inner)) {}
    QString Name() const override { return m_inner->Name(); }
    QString Connect() const override { return m_inner->Connect(); }
    void SetQueryTimeout(int seconds) override { m_inner->SetQueryTimeout(seconds); }
    QList<db::TableDef> TableDefs() override { return m_inner->TableDefs(); }
    QList<db::Field> TableFields(const QString &t) override { return m_inner->TableFields(t); }
    QList<db::Relation> Relations() override { return m_inner->Relations(); }
    std::unique_ptr<db::Recordset> OpenRecordset(const QString &table) override
    {
        // A plain runtime_error is not a db::DatabaseError, so handlers for database errors, such
        // as a locked table, do not catch it.
        if (table == u"cities" && armed)
            throw std::runtime_error("the lookup table went away");
        return m_inner->OpenRecordset(table);
    }
    void Close() override { m_inner->Close(); }
    // Off at first, so that the dialog can fill its lists undisturbed; the test turns it on just
    // before Build.
    bool armed = false;

private:
    std::unique_ptr<db::Database> m_inner;
};

TEST_F(IdcDialogTest, AnUnexpectedFailureInABuildIsToldAndTheDialogComesBack)
{
    auto failing = std::make_unique<FailingLookups>(std::move(Connection().gDatabase));
    // A borrowed pointer, taken because the connection becomes the owner in the next statement. It
    // is valid for as long as gDatabase holds this object.
    FailingLookups *lookups = failing.get();
    Connection().gDatabase = std::move(failing);
    bool back = false;
    OnNextModal<frmDisDataBase>([&](frmDisDataBase &d) {
        Prepare(d);
        // Among the fields of clients, city is the one with a source table. Marking it makes the
        // entry form read cities for its list, which is where the failure waits.
        Click(*d.CFields, "city");
        d.CDocumentTitle->setText(QStringLiteral("Clients"));
        d.Option1[2]->click();
        lookups->armed = true;
        d.cmdBuild->click();
        OnNextModal<frmDisDataBase>([&](frmDisDataBase &again) {
            back = true;
            again.cmdCancel->click();
        });
    });
    ShowIdcDialog(nullptr);
    EXPECT_TRUE(back);
    // Has to stop the test when no message came, because last() on an empty list is undefined.
    ASSERT_FALSE(utility->messages.isEmpty());
    EXPECT_EQ(utility->messages.last().text, u"Err. : the lookup table went away");
    EXPECT_EQ(utility->messages.last().icon(), vbCritical);
}

TEST_F(IdcDialogTest, InAProjectTheDialogTakesItsColoursAndItsFiles)
{
    CurrentProject &p = App().project;
    p.gProjectOpen = true;
    p.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    p.gProjectBackColor = QStringLiteral("#FFFFCC");
    p.gProjectLinkColor = QStringLiteral("blue");
    p.gProjectBackgroundWatermark = 1;
    // Constructed after the project's values are set: the dialog has taken them over when the
    // constructor returns, without being shown.
    frmDisDataBase d;
    EXPECT_EQ(d.Block->ColourText(PagePropertiesBlock::BackColor), u"#FFFFCC");
    EXPECT_EQ(d.Block->ColourText(PagePropertiesBlock::LinkColor), u"blue");
    EXPECT_TRUE(d.Block->CWaterMark->isChecked());
    EXPECT_TRUE(d.CBackGround->currentText().isEmpty());

    // the folder is taken as the browser gives it; the project's new file names the set
    dialogs->folderAnswers.push_back(HomePath(QStringLiteral("site/scripts/")));
    d.ChooseScriptFolder();
    EXPECT_EQ(d.CScriptFolder->text(), HomePath(QStringLiteral("site/scripts/")));
    EXPECT_TRUE(d.myIISIdcFile.isEmpty());
    // The signal is raised by hand in place of the project's file browser. An empty name leaves
    // the page field empty; the real name after it fills all three paths, and the folder's closing
    // slash is not doubled in them.
    emit d.UZUrlBdr1.FileSaved(QString());
    EXPECT_TRUE(d.CHtmlDocument->text().isEmpty());
    emit d.UZUrlBdr1.FileSaved(HomePath(QStringLiteral("site/shop/orders.htm")));
    EXPECT_EQ(d.myIISHtmFile, HomePath(QStringLiteral("site/shop/orders.htm")));
    EXPECT_EQ(d.myIISHtxFile, HomePath(QStringLiteral("site/scripts/orders.htx")));
    EXPECT_EQ(d.myIISIdcFile, HomePath(QStringLiteral("site/scripts/orders.idc")));
    EXPECT_TRUE(d.CDocumentTitle->isEnabled());
}

TEST_F(IdcDialogTest, OutsideAProjectTheFrontPageTakesTheProjectPictureOrNone)
{
    frmDisDataBase d;
    // Stands for a picture left from before. With no project picture set, choosing the front page
    // empties the box.
    d.CBackGround->setEditText(QStringLiteral("old.gif"));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, build.Files.myIISHtmFile);
    d.ChooseHtmlDocument();
    EXPECT_TRUE(d.CBackGround->currentText().isEmpty());
    App().project.gProjectBackgroundImage = HomePath(QStringLiteral("pictures/back.gif"));
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, build.Files.myIISHtmFile);
    d.ChooseHtmlDocument();
    // The picture is given relative to the front page, which lies one folder below the home
    // folder, so the path starts with a single step up.
    EXPECT_EQ(d.CBackGround->currentText(), u"../pictures/back.gif");
    // a cancelled save dialog changes nothing
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    d.ChooseHtmlDocument();
    EXPECT_EQ(d.myIISHtmFile, build.Files.myIISHtmFile);
}

} // namespace
} // namespace tav::test
