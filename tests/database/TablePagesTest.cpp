/*
 * Checks the HTML tables and pages made from database records, from the text of a single cell up
 * to the dialog that drives a whole build. Writer tests hand a recordset straight to
 * WriteRecordsetTable; dialog tests click a table and its fields and then build from
 * Connection().gRecordset, which some of them replace with one that fails part-way. Results are
 * compared with golden texts put together by the helpers below. Settings, project and document
 * count are global, so a test sets them before the dialog step that depends on them.
 */
#include "tests/support/TextPrinter.h"

#include "tests/database/TablePageFixture.h"
#include "tests/support/ModalDriver.h"

#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/TablePageTool.h"
#include "database/TableDefinitionFile.h"
#include "database/TablePageWriter.h"
#include "database/frmDbcDataBase.h"

#include "core/Global.h"
#include "core/IniFile.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentStatusBar.h"
#include "documents/PagePropertiesBlock.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace tav::test {
namespace {

using namespace tav::db;

// Reads through the connection that SetUp filled, and the caller owns the recordset. It starts in
// the stored order, Pen before Ink, so any other order in a result comes from the writer.
std::unique_ptr<Recordset> OpenItems()
{
    return Connection().gDatabase->OpenRecordset(QStringLiteral("Items"));
}

// The head of a table page up to the body's start tag, as the page services write it.
QString PageHeadText(const QString &title, bool author, const QString &styleLines,
                     const QString &body)
{
    QString text =
        CrLfLines({"<!doctype html public \"-//IETF//DTD HTML 3.0//EN\">", "<html>", "", "<head>"});
    text += QStringLiteral("<title>") + title + QStringLiteral("</title>\r\n");
    // The character set, and the user name further down, are read when this helper is called. A
    // test has to give them their values before it builds its expected text as well as before it
    // builds the page.
    text += QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;charset=") +
            App().settings.gCharacterSet + QStringLiteral("\">\r\n");
    text += QStringLiteral("<meta name=\"Generator\" content=\"Uvo.Z Tavelo ") +
            Texts().VersionText() + QStringLiteral(" - Pax.Data\">\r\n");
    if (author)
        text += QStringLiteral("<meta name=\"Author\" content=\"") + App().settings.gUserName +
                QStringLiteral("\">\r\n");
    text += QStringLiteral("<meta name=\"Last Updated\" content=\"") +
            QDate::currentDate().toString(Texts().Text(u"LastUpdatedFormat")) +
            QStringLiteral("\">\r\n");
    // Goes in as it stands, so each style line has to bring its own CR LF; an empty string leaves
    // no blank line before the end of the head.
    text += styleLines;
    // The body text follows the tag name directly and must begin with its own blank, as in "
    // background=...". An empty one gives a bare body tag.
    text += QStringLiteral("</head>\r\n\r\n<body") + body + QStringLiteral(">\r\n\r\n");
    return text;
}

// The footer of the dialog's page: the remark always, before the rule.
QString DialogFooter(bool signature)
{
    QString text =
        QStringLiteral("\r\n") + Texts().Text(u"DbFooterRemark") + QStringLiteral("\r\n");
    // The name and the mail address are written out here instead of being read from the settings.
    // A test that asks for the signature must therefore set gUserName and gUserEMail to these same
    // values.
    if (signature) {
        text += QStringLiteral("<hr size=3 width=80% align=center>\r\n\r\n<address>\r\n") +
                Texts().Text(u"DbFooterSignature") + QStringLiteral("\r\n") +
                Texts().Text(u"DbFooterMailLink") +
                QStringLiteral("\"mailto:ann@shop.example\">Ann Lee</a><br>\r\n") +
                QStringLiteral("<i>Copyright &copy;") +
                QString::number(QDate::currentDate().year()) + QStringLiteral(" Ann Lee") +
                Texts().Text(u"DbFooterCopyrightEnd") + QStringLiteral("\r\n</address>\r\n\r\n");
    }
    // The page ends right behind the closing html tag, with no line break after it.
    return text + QStringLiteral("</body>\r\n</html>");
}

// The table of the shop's items with every attribute the dialog can give, ordered by Name
// (the first chosen field), OLE field left out.
const char *const kItemsTable[] = {
    "<table cellpadding=5 align=center border=1 width=80% noflow>",
    "  <caption align=top>Price list</caption>",
    "  <tr align=left valign=top dp=, nowrap>",
    "    <th align=right valign=bottom dp=. nowrap>Id</th>",
    "    <th align=right valign=bottom dp=. nowrap>Name</th>",
    "    <th align=right valign=bottom dp=. nowrap>Price</th>",
    "    <th align=right valign=bottom dp=. nowrap>Url</th>",
    "    <th align=right valign=bottom dp=. nowrap>InStock</th>",
    "    <th align=right valign=bottom dp=. nowrap>Note</th>",
    "  </tr>",
    "",
    "  <tr align=left valign=top dp=, nowrap>",
    "    <td>2</td>",
    "    <td>Ink</td>",
    "    <td></td>",
    "    <td>not a url</td>",
    "    <td>False</td>",
    "    <td></td>",
    "  </tr>",
    "  <tr align=left valign=top dp=, nowrap>",
    "    <td>1</td>",
    "    <td>Pen</td>",
    "    <td>1.5</td>",
    "    <td><a href=\"http://a.b/x?q=&quot;1&quot;\" "
    "target=\"_top\">http://a.b/x?q=\"1\"</a></td>",
    "    <td>True</td>",
    "    <td><b>new</b></td>",
    "  </tr>",
    "</table>",
};

// Joins the golden lines as CrLfLines does, which takes an initializer list and so cannot take
// this array. In the text, the Null Price and Note of Ink are empty cells and "not a url" stays
// plain. The address of Pen becomes a link whose href has its quotes written as &quot;, while the
// visible text keeps them as they are.
QString ItemsTableText()
{
    QString text;
    for (const char *line : kItemsTable)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// Each value starts with its own blank because it is put directly behind what stands before it in
// the tag; a value left empty adds nothing. The row values show up on the header's row and on
// every record's row, the header values on the th cells only. The cellpadding=5 of the golden text
// is not among them, as the writer adds it by itself.
PageTableAttributes FullAttributes()
{
    PageTableAttributes a;
    a.HTableAlign = QStringLiteral(" align=center");
    a.HTableBorder = QStringLiteral(" border=1");
    a.HTableWidth = QStringLiteral(" width=80%");
    a.HNoFlow = QStringLiteral(" noflow");
    a.HCaptionAlign = QStringLiteral(" align=top");
    a.HRowAlign = QStringLiteral(" align=left");
    a.HRowVAlign = QStringLiteral(" valign=top");
    a.HRowDp = QStringLiteral(" dp=,");
    a.HRowNoWrap = QStringLiteral(" nowrap");
    a.HHeaderAlign = QStringLiteral(" align=right");
    a.HHeaderVAlign = QStringLiteral(" valign=bottom");
    a.HHeaderDp = QStringLiteral(" dp=.");
    a.HHeaderNoWrap = QStringLiteral(" nowrap");
    return a;
}

class TablePagesTest : public TablePageFixture
{
protected:
    // The reference stays good until TearDown, which deletes every loaded document, so a test must
    // not delete it. As the newest document it is also the active one, until another is made.
    frmTavDocument &Document(const QString &text)
    {
        frmTavDocument *doc = NewDocument();
        doc->Texte->LoadText(text);
        return *doc;
    }
};

TEST_F(TablePagesTest, TheTableAtTheCaretIsTheGoldenTextInPlaceOfTheSelection)
{
    frmTavDocument &doc = Document(QStringLiteral("before[old]after"));
    // "before" has six characters, so position 6 with length 5 selects exactly "[old]". The start
    // is set first and the length then counts from it.
    doc.Texte->setSelStart(6);
    doc.Texte->setSelLength(5);
    std::unique_ptr<Recordset> items = OpenItems();
    // chosen in another order than the table's: the columns still come in the table's order,
    // and the first chosen name orders the records
    WriteRecordsetTable(*doc.Texte, *items,
                        {QStringLiteral("Name"), QStringLiteral("Note"), QStringLiteral("Id"),
                         QStringLiteral("Price"), QStringLiteral("Url"), QStringLiteral("Photo"),
                         QStringLiteral("InStock")},
                        DialogTableLayout(FullAttributes(), QStringLiteral("Price list")));
    const QString expected = QStringLiteral("before") + ItemsTableText() + QStringLiteral("after");
    EXPECT_EQ(Saved(doc), expected);
    // The document counts a line break as one character, so the carriage returns are taken out
    // before the length is added. The caret ends up directly before "after", with nothing
    // selected.
    EXPECT_EQ(doc.Texte->SelStart(), 6 + ItemsTableText().remove(u'\r').size());
    EXPECT_EQ(doc.Texte->SelLength(), 0);
}

TEST_F(TablePagesTest, AnEmptyTableAndNoCaptionGiveTheHeadTheHeaderRowAndTheEnd)
{
    frmTavDocument &doc = Document({});
    std::unique_ptr<Recordset> empty =
        Connection().gDatabase->OpenRecordset(QStringLiteral("Empty"));
    PageTableAttributes a;
    a.HTableAlign = QStringLiteral(" align=center");
    a.HCaptionAlign = QStringLiteral(" align=bottom"); // no caption: no caption line at all
    // The empty caption text is what drops the caption line, even though an alignment for it is
    // set. The header row comes from the fields and not from the records, so it is written here
    // too, together with the blank line that parts it from the rows.
    WriteRecordsetTable(*doc.Texte, *empty, {QStringLiteral("Code")}, DialogTableLayout(a, {}));
    EXPECT_EQ(Saved(doc), CrLfLines({"<table cellpadding=5 align=center>", "  <tr>",
                                     "    <th>Code</th>", "  </tr>", "", "</table>"}));
}

// A recordset whose reading fails after the first record: the rows end, the table is closed.
class BrokenRecordset final : public Recordset
{
public:
    QList<Field> Fields() const override { return {MakeField("A", dbText)}; }
    // This cannot be a number of records, so a table that depended on the count would come out
    // wrong.
    qint64 RecordCount() override { return -1; }
    void SetIndex(const QString &) override
    {
        // Refuses any order as well. A writer that asks for one has to carry on in the order the
        // records come, since the test still expects its row.
        throw DatabaseError(3015, QStringLiteral("no index"));
    }
    QString Index() const override { return {}; }
    void MoveFirst() override {}
    // With Eof false for good and Value always answering, this exception is the only thing that
    // can end the rows. A writer that swallowed it and looped on would repeat the same record
    // without end.
    void MoveNext() override { throw DatabaseError(3146, QStringLiteral("gone")); }
    bool Eof() const override { return false; }
    QVariant Value(int) const override { return QStringLiteral("x"); }
    void Close() override {}
};

TEST_F(TablePagesTest, ARecordsetThatCannotBeReadEndsTheRowsInsteadOfRepeating)
{
    frmTavDocument &doc = Document({});
    BrokenRecordset broken;
    WriteRecordsetTable(*doc.Texte, broken, {QStringLiteral("A")}, {});
    // The first record was read in full before the move failed, so its row stays, and the table
    // still gets its end tag.
    EXPECT_EQ(Saved(doc), CrLfLines({"<table cellpadding=5>", "  <tr>", "    <th>A</th>", "  </tr>",
                                     "", "  <tr>", "    <td>x</td>", "  </tr>", "</table>"}));
}

// Many records, long enough for the table to go in by several pieces; optionally one whose
// reading fails at a given record, after or in the middle of its cells.
class LongRecordset final : public Recordset
{
public:
    // failingRecord counts from zero, and -1 means no failure, since m_at never goes below zero.
    // failInCells chooses between a failure while the record's cells are read and one on the way
    // to the next record.
    LongRecordset(int records, int failingRecord = -1, bool failInCells = false)
        : m_records(records), m_failingRecord(failingRecord), m_failInCells(failInCells)
    {
    }
    QList<Field> Fields() const override
    {
        return {MakeField("Id", dbLong), MakeField("Name", dbText)};
    }
    qint64 RecordCount() override { return m_records; }
    // Accepts any order and changes nothing: the records always come by their number, which
    // ExpectedTable relies on.
    void SetIndex(const QString &) override {}
    QString Index() const override { return {}; }
    void MoveFirst() override { m_at = 0; }
    void MoveNext() override
    {
        // By now the failing record has been read in full, so its row belongs in the table.
        if (m_at == m_failingRecord && !m_failInCells)
            throw DatabaseError(3146, QStringLiteral("gone"));
        ++m_at;
    }
    bool Eof() const override { return m_at >= m_records; }
    QVariant Value(int column) const override
    {
        // Only the second column fails. The Id of the same record has already been read when the
        // columns are taken in order, which leaves a half-made row that must not reach the page.
        if (m_at == m_failingRecord && m_failInCells && column == 1)
            throw DatabaseError(3146, QStringLiteral("gone"));
        // Ids count from one and names from zero: the record at position 20 has Id 21 and the name
        // "name 20".
        return column == 0 ? QVariant(m_at + 1) : QVariant(QStringLiteral("name %1").arg(m_at));
    }
    void Close() override {}

    // The table as one record after the other writes it: the rows before the failing one (and
    // the failing one too when only the move to the next fails).
    QString ExpectedTable() const
    {
        // Uses bare line feeds, because it is compared with the document's own text and not with
        // the result of Saved.
        QString text = QStringLiteral("<table cellpadding=5>\n  <tr>\n    <th>Id</th>\n"
                                      "    <th>Name</th>\n  </tr>\n\n");
        // The number of whole rows. With 3000 records and a failure at 2500, a failed move leaves
        // 2501 rows (0 to 2500) and a failed cell leaves 2500 (0 to 2499); without a failure all
        // 3000 are there.
        const int whole = m_failingRecord < 0 ? m_records
                          : m_failInCells     ? m_failingRecord
                                              : m_failingRecord + 1;
        for (int r = 0; r < whole; ++r) {
            text += QStringLiteral("  <tr>\n    <td>%1</td>\n    <td>name %2</td>\n  </tr>\n")
                        .arg(r + 1)
                        .arg(r);
        }
        return text + QStringLiteral("</table>\n");
    }

private:
    int m_records;
    int m_failingRecord;
    bool m_failInCells;
    int m_at = 0;
};

TEST_F(TablePagesTest, ALongTableIsTheSameTextCaretAndOneChangeAsRecordByRecord)
{
    struct Case
    {
        const char *name;
        int records;
        int failingRecord;
        bool failInCells;
    };
    // Failures are placed at record 2500 so that a good part of the table may already have gone in
    // when they strike. Text, caret and undo must come out just as for a table that was read to
    // its end.
    const Case cases[] = {
        {"all records", 3000, -1, false},
        {"the move after a record fails far into the table", 3000, 2500, false},
        {"a cell fails far into the table", 3000, 2500, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmTavDocument &doc = Document(QStringLiteral("<body>\n[old]\n</body>"));
        // The page is shown and its events are run before the write, so the table goes into a
        // visible, laid-out document with a working status bar.
        doc.resize(900, 700);
        doc.show();
        QCoreApplication::processEvents();
        // "<body>" and its line break make seven characters, so the selection is "[old]" without
        // the breaks around it.
        doc.Texte->setSelStart(7);
        doc.Texte->setSelLength(5);
        // Has to come before the write: UndoLastChange at the end of the loop goes back to the
        // text recorded here.
        TakeUndoSnapshot(doc);
        LongRecordset records(c.records, c.failingRecord, c.failInCells);
        WriteRecordsetTable(*doc.Texte, records, {QStringLiteral("Id"), QStringLiteral("Name")},
                            {});
        // Lets anything the write left queued run before the text and the status panels are looked
        // at.
        QCoreApplication::processEvents();

        const QString table = records.ExpectedTable();
        // The table ends with its own line break and the one that stood behind "[old]" is kept, so
        // a blank line is left before the end of the body.
        EXPECT_EQ(doc.Texte->Text(),
                  QStringLiteral("<body>\n") + table + QStringLiteral("\n</body>"));
        EXPECT_EQ(doc.Texte->SelStart(), 7 + table.size());
        EXPECT_EQ(doc.Texte->SelLength(), 0);
        // the page knows it changed, and its status shows the caret's line after the table
        EXPECT_TRUE(doc.Changed);
        EXPECT_FALSE(doc.StatusDocBar->PanelText(3).isEmpty());
        EXPECT_EQ(doc.StatusDocBar->PanelText(1),
                  DocumentStatusBar::CaretLineText(CaretLineNumber(doc.Texte)));
        EXPECT_EQ(CaretLineNumber(doc.Texte), 2 + int(table.count(u'\n')));
        // the widget's own history holds the table as one step, and the record takes it away
        const QString page = doc.Texte->Text();
        // A single undo must bring back the old page even if the table went in by pieces. The redo
        // then restores it, so that UndoLastChange has the table to take away once more.
        doc.Texte->document()->undo();
        EXPECT_EQ(doc.Texte->Text(), u"<body>\n[old]\n</body>");
        doc.Texte->document()->redo();
        EXPECT_EQ(doc.Texte->Text(), page);
        UndoLastChange(doc);
        EXPECT_EQ(doc.Texte->Text(), u"<body>\n[old]\n</body>");
    }
}

TEST_F(TablePagesTest, CellTexts)
{
    struct Case
    {
        QVariant value;
        int type;
        int language;
        const char *text;
    };
    // The field's type chooses the rule, not the type of the value: the string "0" is False as a
    // dbBoolean, "12.5000" loses its zeros as a dbCurrency, and a date string is rewritten for the
    // locale. Language 2 gives the English words and 1 the French. Text passes through with its
    // markup untouched, unless it reads as an address without a blank, which becomes a link.
    const Case cases[] = {
        {QVariant(), dbText, 2, ""},
        {QVariant(true), dbBoolean, 2, "True"},
        {QStringLiteral("0"), dbBoolean, 2, "False"},
        {QVariant(true), dbBoolean, 1, "Vrai"},
        {QStringLiteral("0"), dbBoolean, 1, "Faux"},
        {QStringLiteral("12.5000"), dbCurrency, 2, "12.5"},
        {QStringLiteral("1234567.25"), dbDouble, 2, "1234567.25"},
        {QStringLiteral("2024-03-05"), dbDate, 2, "3/5/24"},
        {QStringLiteral("42"), dbLong, 2, "42"},
        {QStringLiteral("<i>as is</i>"), dbText, 2, "<i>as is</i>"},
        {QStringLiteral("ftp://f.example/a b"), dbText, 2, "ftp://f.example/a b"}, // a blank
        {QStringLiteral("mailto:x@y.z"), dbText, 2,
         "<a href=\"mailto:x@y.z\" target=\"_top\">mailto:x@y.z</a>"},
    };
    for (const Case &c : cases) {
        // Set anew for each case, as the words for true and false follow it; the fixture resets it
        // for the next test.
        App().gLangue = c.language;
        EXPECT_EQ(CellText(c.value, c.type), QString::fromUtf8(c.text)) << c.text;
    }
}

class TablePageDialogTest : public TablePagesTest
{
protected:
    // A dialog on the shop with Items chosen and its fields marked, as the user's clicks do.
    std::unique_ptr<frmDbcDataBase> ChosenDialog(const QStringList &fields)
    {
        // The list is filled and the dialog shown before the first click, because ClickRow needs
        // rows with a place on the screen.
        auto dialog = std::make_unique<frmDbcDataBase>();
        dialog->FillTablesList(*Connection().gDatabase);
        dialog->show();
        // Must come before the field clicks: marking the table is what fills the list of fields.
        Click(*dialog, *dialog->CTables, QStringLiteral("Items"));
        // Each click toggles its field, so a name given twice would end up unmarked. The first
        // field in the table's order also decides the order of the records.
        for (const QString &field : fields)
            Click(*dialog, *dialog->CFields, field);
        return dialog;
    }
    // A dialog with a field marked, activated over a read-only active document.
    std::unique_ptr<frmDbcDataBase> DialogOverReadOnlyPage(frmTavDocument &doc)
    {
        // The document is locked before the dialog is activated, because the dialog looks at it
        // then and takes the caret option away.
        doc.Texte->setLocked(true);
        App().gDocCount = 1;
        auto dialog = ChosenDialog({QStringLiteral("Name")});
        // Sent by hand, so the dialog gets its activation even where the window system gives it no
        // focus.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(dialog.get(), &activate);
        return dialog;
    }
    static void Click(frmDbcDataBase &, QTreeWidget &list, const QString &text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        ClickRow(list, text, modifiers, button);
    }
};

TEST_F(TablePageDialogTest, OnlyAPlainLeftClickMarksAndASecondClickUnmarks)
{
    auto dialog = std::make_unique<frmDbcDataBase>();
    dialog->FillTablesList(*Connection().gDatabase);
    dialog->show();
    QTreeWidget &tables = *dialog->CTables;
    // Shift, Control or Alt with the left button, and the right button alone, must each leave the
    // table unmarked and the field list empty. The same list then takes the plain click below,
    // which shows that the refused ones left nothing behind.
    for (const auto &[modifiers, button] :
         {std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::LeftButton},
          std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), Qt::LeftButton},
          std::pair{Qt::KeyboardModifiers(Qt::AltModifier), Qt::LeftButton},
          std::pair{Qt::KeyboardModifiers(Qt::NoModifier), Qt::RightButton}}) {
        Click(*dialog, tables, QStringLiteral("Items"), modifiers, button);
        EXPECT_TRUE(dialog->MarkedTable().isEmpty());
        EXPECT_EQ(dialog->CFields->topLevelItemCount(), 0);
    }
    // an item click that followed no plain press (the keyboard) does nothing
    dialog->TableClicked(tables.topLevelItem(0));
    EXPECT_TRUE(dialog->MarkedTable().isEmpty());

    Click(*dialog, tables, QStringLiteral("Items"));
    EXPECT_EQ(dialog->MarkedTable(), u"Items");
    ASSERT_EQ(dialog->CFields->topLevelItemCount(), 6); // the OLE field is not listed
    // Photo is left out, so Price moves nowhere but the fields behind it go up by one: row 0 is
    // Id, 1 is Name and 2 is Price. Column 1 shows the type in words and column 2 the size, which
    // is 4 for Id.
    EXPECT_EQ(dialog->CFields->topLevelItem(2)->text(1), Texts().Text(u"DbTypeCurrency"));
    EXPECT_EQ(dialog->CFields->topLevelItem(0)->text(2), u"4");
    Click(*dialog, *dialog->CFields, QStringLiteral("Name"), Qt::ShiftModifier);
    EXPECT_TRUE(dialog->MarkedFields().isEmpty());
    Click(*dialog, *dialog->CFields, QStringLiteral("Name"));
    Click(*dialog, *dialog->CFields, QStringLiteral("Id"));
    // Name was clicked before Id, yet the answer follows the order of the list. A second click on
    // Id below takes only that field away.
    EXPECT_EQ(dialog->MarkedFields(), QStringList({QStringLiteral("Id"), QStringLiteral("Name")}));
    Click(*dialog, *dialog->CFields, QStringLiteral("Id"));
    EXPECT_EQ(dialog->MarkedFields(), QStringList({QStringLiteral("Name")}));

    // the chosen table clicked again: no table, no fields, no title
    dialog->CNewDocument->click();
    // Given a text so that the next click has something to clear.
    dialog->CDocumentTitle->setText(QStringLiteral("Prices"));
    Click(*dialog, tables, QStringLiteral("Items"));
    EXPECT_TRUE(dialog->MarkedTable().isEmpty());
    EXPECT_EQ(dialog->CFields->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog->CDocumentTitle->text().isEmpty());
    EXPECT_FALSE(dialog->cmdBuild->isEnabled());
    EXPECT_FALSE(dialog->cmdSaveDefinition->isEnabled());
    // Unmarking the table also lets go of its recordset, so nothing stays open behind a dialog
    // that shows no choice.
    EXPECT_FALSE(Connection().gRecordset);
}

TEST_F(TablePageDialogTest, TheEnablingMatrix)
{
    // The first four values are what the test sets up and the last three what it expects, all for
    // one dialog.
    struct Row
    {
        bool newDocument;
        bool documentOpen;
        bool fieldMarked;
        bool title;
        bool build;
        bool saveDefinition;
        bool frames;
    };
    // At the caret, Build needs an open document and a marked field, and the title makes no
    // difference. For a new page it needs a field and a title but no document. Saving a definition
    // follows the new page's rule and is never offered at the caret, while the frames depend on
    // the option alone.
    const Row rows[] = {
        // option     doc    field  title  Build  Save   frames
        {false, true, true, false, true, false, false},
        {false, true, true, true, true, false, false},
        {false, true, false, false, false, false, false},
        {false, false, true, false, false, false, false},
        {true, true, true, true, true, true, true},
        {true, false, true, true, true, true, true},
        {true, true, true, false, false, false, true},
        {true, true, false, true, false, false, true},
    };
    for (const Row &r : rows) {
        // Set before the dialog is made and clicked, since the buttons are worked out from it
        // along the way.
        App().gDocCount = r.documentOpen ? 1 : 0;
        auto dialog =
            ChosenDialog(r.fieldMarked ? QStringList{QStringLiteral("Name")} : QStringList{});
        // The option is clicked and not just set, so that whatever the click starts runs too. No
        // project is open here, so no file is asked for.
        if (r.newDocument)
            dialog->CNewDocument->click();
        else
            dialog->CCursor->click();
        if (r.title)
            dialog->CDocumentTitle->setText(QStringLiteral("Prices"));
        // The distance from the first row gives the row's index, which names the failing case in
        // the output.
        const std::string row = std::to_string(&r - rows);
        EXPECT_EQ(dialog->cmdBuild->isEnabled(), r.build) << row;
        EXPECT_EQ(dialog->cmdSaveDefinition->isEnabled(), r.saveDefinition) << row;
        EXPECT_EQ(dialog->Frame2->isEnabled(), r.frames) << row;
        EXPECT_EQ(dialog->Frame3->isEnabled(), r.frames) << row;
        EXPECT_TRUE(dialog->cmdCancel->isEnabled());
        EXPECT_TRUE(dialog->CmdOpen->isEnabled());
        // emptying the title turns a new page's Build off again
        if (r.newDocument && r.build) {
            dialog->CDocumentTitle->clear();
            EXPECT_FALSE(dialog->cmdBuild->isEnabled()) << row;
            EXPECT_FALSE(dialog->cmdSaveDefinition->isEnabled()) << row;
        }
    }
}

TEST_F(TablePageDialogTest, BuildAtTheCaretIsTheTableInOneUndoableChange)
{
    frmTavDocument &doc = Document(QStringLiteral("<body>\n\n</body>"));
    // Position 7 is the empty line between the body tags, so the break that follows it stays
    // behind the table.
    doc.Texte->setSelStart(7);
    App().gDocCount = 1;
    auto dialog = ChosenDialog({QStringLiteral("Id"), QStringLiteral("Name")});
    ASSERT_TRUE(dialog->cmdBuild->isEnabled());
    // The build is called here without its button, so the attributes it uses have to be put in the
    // dialog first. With the controls left alone they come to align=center and nothing more.
    dialog->Attributes = BuildPageTableAttributes({}, false, *dialog->Block, *dialog->PicTable);
    RunTablePageBuild(*dialog);
    // Id is the first marked field and orders the records, so Pen comes before Ink here, the
    // reverse of an order by Name.
    const QString table = CrLfLines(
        {"<table cellpadding=5 align=center>", "  <tr>", "    <th>Id</th>", "    <th>Name</th>",
         "  </tr>", "", "  <tr>", "    <td>1</td>", "    <td>Pen</td>", "  </tr>", "  <tr>",
         "    <td>2</td>", "    <td>Ink</td>", "  </tr>", "</table>"});
    EXPECT_EQ(Saved(doc), QStringLiteral("<body>\r\n") + table + QStringLiteral("\r\n</body>"));
    // the code is stored once the dialog's next showing ends
    ASSERT_EQ(dialog->PendingUndo, &doc);
    EXPECT_FALSE(doc.HInitUndo);
    // Works although the dialog has not stored its code yet: the text from before the table is
    // already on record.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), u"<body>\n\n</body>");
}

TEST_F(TablePageDialogTest, AReadOnlyDocumentTakesNoTableAndLeavesOnlyTheNewPage)
{
    frmTavDocument &doc = Document(QStringLiteral("kept"));
    doc.Texte->setLocked(true);
    App().gDocCount = 1;
    auto dialog = ChosenDialog({QStringLiteral("Id")});
    QApplication::setActiveWindow(dialog.get());
    QApplication::processEvents();
    QEvent activate(QEvent::WindowActivate);
    // Comes after the lock, so the dialog finds the document read-only and moves its choice to the
    // new page.
    QApplication::sendEvent(dialog.get(), &activate);
    EXPECT_FALSE(dialog->CCursor->isEnabled());
    EXPECT_TRUE(dialog->CNewDocument->isChecked());
    // a Build that reached the caret all the same writes nothing
    dialog->CCursor->setChecked(true);
    RunTablePageBuild(*dialog);
    EXPECT_EQ(doc.Texte->Text(), u"kept");
}

// Runs the whole-page test with gUserDefault off and on. The value decides both the Author line in
// the head and the signature in the footer, so the two expected pages differ in those places only.
class NewPageTest : public TablePageDialogTest,
                    public ::testing::WithParamInterface<bool /*gUserDefault*/>
{
};

TEST_P(NewPageTest, TheWholePageWithoutAProjectStaysUntitled)
{
    GeneralSettings &s = App().settings;
    s.gUserDefault = GetParam();
    s.gUserName = QStringLiteral("Ann Lee");
    s.gUserEMail = QStringLiteral("ann@shop.example");
    s.gCharacterSet = QStringLiteral("ISO-8859-1");
    auto dialog = ChosenDialog({QStringLiteral("Id"), QStringLiteral("Name")});
    // Clicking is fine here because no project is open; with one, this click would ask for the
    // page's file.
    dialog->CNewDocument->click();
    dialog->CDocumentTitle->setText(QStringLiteral("Price list"));
    dialog->CBackGround->setText(QStringLiteral("back.gif"));
    dialog->Block->CWaterMark->setChecked(true);
    dialog->Block->SetColourText(PagePropertiesBlock::BackColor, QStringLiteral("white"));
    dialog->Block->SetColourText(PagePropertiesBlock::ActiveLinkColor, QStringLiteral("#FF0000"));
    // Unlike the builds at the caret, this one passes the background on. The picture, the fixed
    // watermark and the two colours all end up in the body tag, in the order of the expected text,
    // and colours that were not set leave no attribute.
    dialog->Attributes = BuildPageTableAttributes(dialog->CBackGround->text(), true, *dialog->Block,
                                                  *dialog->PicTable);
    RunTablePageBuild(*dialog);
    // The build adds its page to the loaded documents, and the newest of them is the last.
    frmTavDocument *page = frmTavDocument::LoadedDocuments().last();
    const QString expected =
        PageHeadText(QStringLiteral("Price list"), GetParam(), {},
                     QStringLiteral(" background=\"back.gif\" bgproperties=fixed "
                                    "bgcolor=\"white\" alink=\"#FF0000\"")) +
        CrLfLines({"<table cellpadding=5 align=center>", "  <tr>", "    <th>Id</th>",
                   "    <th>Name</th>", "  </tr>", "", "  <tr>", "    <td>1</td>",
                   "    <td>Pen</td>", "  </tr>", "  <tr>", "    <td>2</td>", "    <td>Ink</td>",
                   "  </tr>", "</table>"}) +
        DialogFooter(GetParam());
    EXPECT_EQ(Saved(*page), expected);
    // the caret between the table and the footer
    EXPECT_EQ(page->Texte->Text().left(page->Texte->SelStart()).right(9), u"</table>\n");
    // Without a project the page belongs to no file and stays an unsaved document.
    EXPECT_FALSE(page->FileInto);
    EXPECT_EQ(dialog->CDocumentTitle->text(), u"Price list"); // the dialog keeps its settings
}

INSTANTIATE_TEST_SUITE_P(UserDefault, NewPageTest, ::testing::Bool());

TEST_F(TablePageDialogTest, AProjectPageLinksItsStyleSheetIsSavedAndTurnsTheDialogBack)
{
    CurrentProject &p = App().project;
    p.gProjectOpen = true;
    p.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    QDir().mkpath(p.gProjectLocalFolder + QStringLiteral("/pages"));
    // The page goes to /pages and the sheet lies in /css, both below the project folder, so the
    // link comes out as ../css/site.css. The sheet itself is not created, as only its path
    // matters.
    p.gProjectExternalStyle = p.gProjectLocalFolder + QStringLiteral("/css/site.css");
    p.gProjectInternalStyle = QStringLiteral("<style>td {color: navy}</style>");
    p.gProjectServerPlatform = 1;
    App().settings.gCharacterSet = QStringLiteral("ISO-8859-1");
    auto dialog = ChosenDialog({QStringLiteral("Name")});
    const QString file = p.gProjectLocalFolder + QStringLiteral("/pages/items.htm");
    dialog->HDataFilename = file;
    // No document is open in this test, so the caret option is made available by hand: the dialog
    // is expected to turn back to it after the build.
    dialog->CCursor->setEnabled(true);
    // Set and not clicked, because with a project open a click asks for the page's file, and
    // HDataFilename already names it.
    dialog->CNewDocument->setChecked(true);
    dialog->CDocumentTitle->setText(QStringLiteral("Items"));
    dialog->CBackGround->setText(QStringLiteral("../back.gif"));
    // Built without the background typed just above, so the expected body tag is bare. The typed
    // text is there to show that the dialog clears it after the build.
    dialog->Attributes = BuildPageTableAttributes({}, false, *dialog->Block, *dialog->PicTable);
    RunTablePageBuild(*dialog);

    QFile saved(file);
    // Opened without text translation, so the comparison sees the CR LF that are really in the
    // file.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString expected =
        PageHeadText(
            QStringLiteral("Items"), false,
            CrLfLines({"<link href=\"../css/site.css\" type=\"text/css\" rel=\"StyleSheet\">",
                       "<style>td {color: navy}</style>"}),
            {}) +
        CrLfLines({"<table cellpadding=5 align=center>", "  <tr>", "    <th>Name</th>", "  </tr>",
                   "", "  <tr>", "    <td>Ink</td>", "  </tr>", "  <tr>", "    <td>Pen</td>",
                   "  </tr>", "</table>"}) +
        DialogFooter(false);
    EXPECT_EQ(QString::fromUtf8(saved.readAll()).toStdString(), expected.toStdString());
    frmTavDocument *page = frmTavDocument::LoadedDocuments().last();
    EXPECT_EQ(page->CompletePath, file);
    // A page fresh from the build has no change to take back.
    EXPECT_EQ(page->UndoValue, CommandCode::Nothing);
    // ready for the next use: the caret, no title, no background
    EXPECT_TRUE(dialog->CCursor->isChecked());
    EXPECT_TRUE(dialog->CDocumentTitle->text().isEmpty());
    EXPECT_TRUE(dialog->CBackGround->text().isEmpty());
    EXPECT_FALSE(dialog->Frame2->isEnabled());
}

// The data source fails after some records: the page is left open and unsaved, never written
// to the project's file as if whole, and the user is told how many rows it holds and why.
TEST_F(TablePageDialogTest, AProjectPageCutShortIsToldAndNotSaved)
{
    CurrentProject &p = App().project;
    p.gProjectOpen = true;
    p.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    QDir().mkpath(p.gProjectLocalFolder);
    auto dialog = ChosenDialog({QStringLiteral("Name")});
    const QString file = p.gProjectLocalFolder + QStringLiteral("/items.htm");
    dialog->HDataFilename = file;
    dialog->CCursor->setEnabled(true);
    dialog->CNewDocument->setChecked(true);
    // Replaces the recordset after the dialog's clicks, which would otherwise have put their own
    // in its place. It has a Name field as well, so the marked field is still found.
    Connection().gRecordset = std::make_unique<LongRecordset>(50, 20);
    RunTablePageBuild(*dialog);

    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(utility->messages.size(), 1);
    // Record 20, counted from zero, was written before the move behind it failed, which makes 21
    // rows. The second part is the text of the error itself.
    EXPECT_EQ(
        utility->messages[0].text,
        Texts().Text(u"DbTableIncompleteText", {QStringLiteral("21"), QStringLiteral("gone")}));
    frmTavDocument *page = frmTavDocument::LoadedDocuments().last();
    EXPECT_NE(page->CompletePath, file);
    // The last whole row is directly followed by the end of the table, so even a page that was cut
    // short is well formed.
    EXPECT_TRUE(page->Texte->Text().contains(u"<td>name 20</td>\n  </tr>\n</table>"));
    EXPECT_FALSE(page->Texte->Text().contains(u"name 21"));

    // the table at the caret says so too
    utility->messages.clear();
    // The page just built is the newest document and so takes this second table at its caret.
    dialog->CCursor->setChecked(true);
    // Here a cell of record 4 fails, so only records 0 to 3 have whole rows and the message speaks
    // of 4. Name is the marked field and the column that fails, so the failure is met even without
    // Id.
    Connection().gRecordset = std::make_unique<LongRecordset>(50, 4, true);
    RunTablePageBuild(*dialog);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(
        utility->messages[0].text,
        Texts().Text(u"DbTableIncompleteText", {QStringLiteral("4"), QStringLiteral("gone")}));
}

// A page rebuilt from a definition whose source fails mid-read is not reported built, so a
// project does not save it as its new page; the user is told.
TEST_F(TablePagesTest, APageRebuiltFromADefinitionCutShortIsNotBuilt)
{
    App().commandLine.gDefinitionFile =
        WriteFile(QStringLiteral("items.tdc"), "[Document]\r\nTitle=Items\r\n");
    // The definition file gives only the title. The fields come from the editor's item list, and
    // the records from the recordset that is already open.
    editor.items = {QStringLiteral("Id"), QStringLiteral("Name")};
    Connection().gRecordset = std::make_unique<LongRecordset>(50, 20);
    EXPECT_FALSE(BuildPageFromDefinition());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(
        utility->messages[0].text,
        Texts().Text(u"DbTableIncompleteText", {QStringLiteral("21"), QStringLiteral("gone")}));

    utility->messages.clear();
    // The same definition with a source that does not fail. The messages were cleared before, so
    // the check below sees only what this second build says.
    Connection().gRecordset = std::make_unique<LongRecordset>(50);
    EXPECT_TRUE(BuildPageFromDefinition());
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(TablePageDialogTest, AnEmptyAnswerForTheProjectFileReturnsToTheCaret)
{
    App().project.gProjectOpen = true;
    App().project.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    QDir().mkpath(App().project.gProjectLocalFolder);
    // A document must be open, or there would be no caret option to go back to.
    App().gDocCount = 1;
    auto dialog = ChosenDialog({QStringLiteral("Name")});
    dialog->CBackGround->setText(QStringLiteral("x.gif"));
    // Queued before the click, because the click itself asks for the file and waits for the
    // answer.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save); // the new file is not named
    dialog->CNewDocument->click();
    EXPECT_TRUE(dialog->CCursor->isChecked());
    EXPECT_TRUE(dialog->CBackGround->text().isEmpty());
    EXPECT_FALSE(dialog->cmdSaveDefinition->isEnabled());
}

// The open button cancelled: the database that stays open is the one the dialog shows, uses and
// records in a definition, and the button asks for a file of its kind again.
TEST_F(TablePageDialogTest, ACancelledOpenButtonKeepsTheOpenDatabaseForTheDefinition)
{
    const QString folder = HomePath(QStringLiteral("stock"));
    WriteFile(QStringLiteral("stock/items.txt"), "Name,Price\r\nPen,1.5\r\nInk,2\r\n");
    DatabaseConnection &c = Connection();
    // The shop in memory gives way to a folder of text files, opened by the real opener for that
    // kind. The folder is the database and items.txt is one of its tables.
    c.Close();
    c.gDbConnect = ConnectText(KindId::Text);
    c.gDatabaseName = folder;
    c.gDatabase = OpenDatabase(folder, false, false, c.gDbConnect);
    Document({});
    App().gDocCount = 1;
    auto dialog = std::make_unique<frmDbcDataBase>();
    // The test fills the dialog by hand, so it also shows the database's name, which the normal
    // way of opening would do.
    dialog->CDataBase->setText(c.gDatabase->Name());
    dialog->FillTablesList(*c.gDatabase);
    dialog->show();
    Click(*dialog, *dialog->CTables, QStringLiteral("items.txt"));
    Click(*dialog, *dialog->CFields, QStringLiteral("Name"));
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open); // no other database after all
    dialog->CmdOpen->click();
    // Cancelling is an ordinary answer and not an error, so no message appears. Kind, name and
    // database must all be as before, or a definition saved later would name something that is not
    // open.
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_EQ(c.gDbConnect, ConnectText(KindId::Text));
    EXPECT_EQ(c.gDatabaseName, folder);
    ASSERT_TRUE(c.gDatabase);
    // the caret is chosen, with all that goes with it
    EXPECT_TRUE(dialog->CCursor->isChecked());
    EXPECT_FALSE(dialog->Frame2->isEnabled());
    EXPECT_FALSE(dialog->Frame3->isEnabled());
    EXPECT_TRUE(dialog->cmdBuild->isEnabled());
    EXPECT_FALSE(dialog->cmdSaveDefinition->isEnabled());
    // the new page stays within reach, and its definition names the database still open
    ASSERT_TRUE(dialog->CNewDocument->isEnabled());
    dialog->CNewDocument->click();
    dialog->CDocumentTitle->setText(QStringLiteral("Prices"));
    EXPECT_TRUE(dialog->Frame2->isEnabled());
    ASSERT_TRUE(dialog->cmdSaveDefinition->isEnabled());
    const QString definition = HomePath(QStringLiteral("prices.tdc"));
    // The answer has to wait in the queue before the button is pressed, as in the other file
    // questions.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, definition);
    dialog->cmdSaveDefinition->click();
    const IniFile saved = IniFile::load(definition);
    EXPECT_EQ(saved.value(QStringLiteral("Database"), QStringLiteral("Connect")), u"Text;");
    EXPECT_EQ(saved.value(QStringLiteral("Database"), QStringLiteral("Name")), folder);
    // a second press asks for a file again, of the same kind
    const qsizetype asked = dialogs->requests.size();
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    dialog->CmdOpen->click();
    // Exactly one more request, so the press asked again and did so only once. The filter checked
    // next shows that the question still follows the kind of the open database.
    ASSERT_EQ(dialogs->requests.size(), asked + 1);
    EXPECT_EQ(dialogs->requests.last().dialog.Filter, Texts().Text(u"DbFilterText"));
    EXPECT_TRUE(utility->messages.isEmpty());
    // and the definition rebuilds its page
    dialog.reset();
    // With the dialog gone and the connection closed, the definition alone has to name and reopen
    // the database.
    c.Close();
    ASSERT_TRUE(BuildTablePageFromDefinitionFile(definition));
    EXPECT_TRUE(frmTavDocument::LoadedDocuments().last()->Texte->Text().contains(
        QStringLiteral("<td>Pen</td>")));
}

// A read-only active document takes no table at the caret: the new page is chosen, and works
// whole (frames, buttons, the page itself).
TEST_F(TablePageDialogTest, WithAReadOnlyDocumentTheNewPageIsChosenAndWorks)
{
    frmTavDocument &doc = Document(QStringLiteral("kept"));
    auto dialog = DialogOverReadOnlyPage(doc);
    ASSERT_TRUE(dialog->CNewDocument->isChecked());
    EXPECT_FALSE(dialog->CCursor->isEnabled());
    EXPECT_TRUE(dialog->Frame2->isEnabled());
    dialog->CNewDocument->click(); // chosen again: still the new page's rules
    EXPECT_TRUE(dialog->Frame3->isEnabled());
    dialog->CDocumentTitle->setText(QStringLiteral("Items"));
    ASSERT_TRUE(dialog->cmdBuild->isEnabled());
    EXPECT_TRUE(dialog->cmdSaveDefinition->isEnabled());
    dialog->Attributes = BuildPageTableAttributes({}, false, *dialog->Block, *dialog->PicTable);
    RunTablePageBuild(*dialog);
    // The build went to a page of its own and left the locked document alone.
    EXPECT_EQ(doc.Texte->Text(), u"kept");
    EXPECT_TRUE(frmTavDocument::LoadedDocuments().last()->Texte->Text().contains(
        QStringLiteral("<title>Items</title>")));
}

TEST_F(TablePageDialogTest, AReadOnlyDocumentInAProjectAsksForTheNewPagesFile)
{
    CurrentProject &p = App().project;
    p.gProjectOpen = true;
    p.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    QDir().mkpath(p.gProjectLocalFolder);
    p.gProjectServerPlatform = 1;
    frmTavDocument &doc = Document(QStringLiteral("kept"));
    auto dialog = DialogOverReadOnlyPage(doc);
    ASSERT_TRUE(dialog->CNewDocument->isChecked());
    // Activation chose the new page without asking for a file, so the name is still open and the
    // build has to ask for it.
    ASSERT_TRUE(dialog->HDataFilename.isEmpty());
    dialog->Frame2->setEnabled(true); // as the opener leaves it in a project
    dialog->CDocumentTitle->setText(QStringLiteral("Items"));
    ASSERT_TRUE(dialog->cmdBuild->isEnabled());
    const QString file = p.gProjectLocalFolder + QStringLiteral("/items.htm");
    // Queued just before the build, which is the step that asks in this case. The answer becomes
    // both the file that is written and the path of the page.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, file);
    dialog->Attributes = BuildPageTableAttributes({}, false, *dialog->Block, *dialog->PicTable);
    RunTablePageBuild(*dialog);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(frmTavDocument::LoadedDocuments().last()->CompletePath, file);
    EXPECT_EQ(doc.Texte->Text(), u"kept");
}

// A database whose "Locked" table is held by someone else and whose "Gone" table went away
// after the catalogue was read.
class BusyDatabase final : public db::Database
{
public:
    QString Name() const override { return QStringLiteral("busy"); }
    QString Connect() const override { return {}; }
    void SetQueryTimeout(int) override {}
    QList<TableDef> TableDefs() override
    {
        // Four tables of which one is to be listed. "System" differs by the 2 in its second value
        // and has no records in the shop, so opening it would throw and add a third message; the
        // test's count of two shows that it is passed over.
        return {TableDef{QStringLiteral("Locked"), 0, 1}, TableDef{QStringLiteral("Gone"), 0, 1},
                TableDef{QStringLiteral("Items"), 0, 2}, TableDef{QStringLiteral("System"), 2, 0}};
    }
    // Tells nothing about the fields, so the field count in the dialog's list can only come from
    // the opened recordset.
    QList<Field> TableFields(const QString &) override { return {}; }
    QList<Relation> Relations() override { return {}; }
    std::unique_ptr<Recordset> OpenRecordset(const QString &table) override
    {
        if (table == u"Locked")
            throw DatabaseError(err::TableExclusive, table);
        if (table == u"Gone")
            throw DatabaseError(err::ObjectNotFound, table);
        // Reached for names other than the two above. The shop holds Items alone and throws
        // ObjectNotFound for anything else.
        return m_shop.OpenRecordset(table);
    }
    void Close() override {}

private:
    MemoryDatabase m_shop{QList{ItemsTable()}};
};

TEST_F(TablePageDialogTest, ALockedOrMissingTableIsToldAndLeftOutAndTheListingGoesOn)
{
    BusyDatabase busy;
    frmDbcDataBase dialog;
    dialog.FillTablesList(busy);
    ASSERT_EQ(dialog.CTables->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.CTables->topLevelItem(0)->text(0), u"Items");
    // All seven fields are counted here, Photo included, although the list of fields would leave
    // the OLE field out.
    EXPECT_EQ(dialog.CTables->topLevelItem(0)->text(1), u"7");
    EXPECT_EQ(dialog.CTables->topLevelItem(0)->text(2), u"2");
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("Locked.\n") + Texts().Text(u"DbTableLockedText"));
    // A locked table is a warning, since it may be free later, while a missing one is told as an
    // error. Neither stops the listing, as Items comes after both.
    EXPECT_EQ(utility->messages[0].style, vbExclamation);
    EXPECT_EQ(utility->messages[1].text,
              QStringLiteral("Gone.\n") + Texts().Text(u"DbTableNotFoundText"));
    EXPECT_EQ(utility->messages[1].style, vbCritical);
}

TEST_F(TablePageDialogTest, TheDialogComesBackAfterABuildAtTheCaretAndClosingStoresCode20)
{
    frmTavDocument &doc = Document(QStringLiteral("<body></body>"));
    // "<body>" has six characters, so the table goes in directly between the two tags.
    doc.Texte->setSelStart(6);
    App().gDocCount = 1;
    bool cameBack = false;
    // ShowTablePageDialog returns only when the dialog is finished with, so what the user does has
    // to be laid down before the call.
    OnNextModal<frmDbcDataBase>([&](frmDbcDataBase &dialog) {
        ClickRow(*dialog.CTables, QStringLiteral("Items"));
        ClickRow(*dialog.CFields, QStringLiteral("Name"));
        // Laid down before Build is clicked, because the dialog is shown again once the build is
        // done and needs someone to answer it.
        OnNextModal<frmDbcDataBase>([&](frmDbcDataBase &again) {
            // shown again with its settings; the code waits for this showing to end
            cameBack = again.MarkedFields() == QStringList{QStringLiteral("Name")};
            EXPECT_FALSE(doc.HInitUndo);
            // Ends the second showing. Only then is the code stored in the document and control
            // given back to the test.
            again.cmdCancel->click();
        });
        dialog.cmdBuild->click();
    });
    ShowTablePageDialog(nullptr);
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(doc.Texte->Text().startsWith(u"<body><table cellpadding=5 align=center>\n"));
    // Checked after the call, when both showings are over. Undo is on offer with the table's code,
    // and there is nothing to redo yet.
    EXPECT_EQ(doc.UndoValue, CommandCode::DatabaseTable);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_FALSE(doc.HInitRedo);
    EXPECT_FALSE(Connection().gDatabase); // closing closed the database
}

TEST_F(TablePageDialogTest, InAProjectWithNoDocumentTheNewPagesFileIsAskedFirst)
{
    // Closes the shop that the fixture opened, so that the database has to be asked for.
    Connection().Close();
    CurrentProject &p = App().project;
    p.gProjectOpen = true;
    p.gProjectLocalFolder = HomePath(QStringLiteral("site"));
    p.gProjectBackgroundImage = p.gProjectLocalFolder + QStringLiteral("/img/back.gif");
    p.gProjectTextColor = QStringLiteral("navy");
    QDir().mkpath(p.gProjectLocalFolder + QStringLiteral("/pages"));
    WriteFile(QStringLiteral("shop/items.csv"), "Id,Name\n1,Pen\n");
    Connection().gDbConnect = db::ConnectText(db::KindId::Text);
    const QString page = p.gProjectLocalFolder + QStringLiteral("/pages/items.htm");
    // Both answers are queued before the call, which asks for them as it runs: the page's file
    // first, then the database.
    dialogs->queueFile(FakeCommonDialogs::Kind::Save, page);
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, HomePath(QStringLiteral("shop/items.csv")));
    bool shown = false;
    OnNextModal<frmDbcDataBase>([&](frmDbcDataBase &dialog) {
        shown = true;
        EXPECT_EQ(dialog.HDataFilename, page);
        // The path is given relative to the page in /pages, so the picture in /img is reached by
        // going one folder up. The project's text colour is taken over unchanged.
        EXPECT_EQ(dialog.CBackGround->text(), u"../img/back.gif");
        EXPECT_EQ(dialog.Block->ColourText(PagePropertiesBlock::TextColor), u"navy");
        // Without a document there is no caret to write at, so the new page is the only choice and
        // its frames are open from the start.
        EXPECT_FALSE(dialog.CCursor->isEnabled());
        EXPECT_TRUE(dialog.CNewDocument->isChecked());
        EXPECT_TRUE(dialog.Frame2->isEnabled());
        EXPECT_TRUE(dialog.Frame3->isEnabled());
        EXPECT_EQ(dialog.CTables->topLevelItemCount(), 1);
        dialog.cmdCancel->click();
    });
    // True means that the dialog was reached, even though it was then cancelled.
    EXPECT_TRUE(OpenDatabaseForTablePages());
    EXPECT_TRUE(shown);
    EXPECT_EQ(App().gDocCount, 0); // no document was made before the page is built

    // an empty answer ends everything, without a message
    dialogs->queueCancel(FakeCommonDialogs::Kind::Save);
    // Only the question for the page's file has an answer waiting. The cancelled name must end the
    // call before a database is asked for.
    EXPECT_FALSE(OpenDatabaseForTablePages());
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace
} // namespace tav::test
