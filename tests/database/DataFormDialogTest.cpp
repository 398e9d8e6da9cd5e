/*
 * Drives the data form dialog against an in-memory database: the user clicks a table, its fields
 * become editable rows, and Build turns those rows into an HTML form in the page. The fixture
 * hands the fake database to the global connection before a dialog is made, because the dialog
 * reads its tables from there. Most checks compare the row list, which holds the values used for
 * building, with the boxes that edit the current row. Tests that call ShowDataFormDialog queue
 * their callbacks first, since that call blocks until the dialog is left.
 */
#include "tests/database/FakeDatabase.h"

#include "database/DatabaseConnection.h"
#include "database/UpDownBox.h"
#include "database/frmDfmDatabase.h"

#include "core/HistoryLists.h"
#include "documents/UndoRecord.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

using namespace tav::db;

class DataFormDialogTest : public OnePageFixture<OnePageEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        // The data folder is set and created before any dialog runs.
        App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
        QDir().mkpath(App().settings.gDataFiles);
        auto fake = std::make_unique<FakeDatabase>();
        // Ownership moves to the connection at the end of SetUp. This plain pointer lets the rest
        // of the setup fill the database and is valid until the connection is closed.
        database = fake.get();
        // One field of each kind the dialog treats differently: a counter, which gets no row, a
        // text with default and error message, a memo, a related field, a date whose default is
        // dropped, an object and a currency.
        database->AddTable(
            QStringLiteral("People"),
            {MakeField(QStringLiteral("Id"), dbLong, 4, dbAutoIncrField),
             MakeField(QStringLiteral("Name"), dbText, 40, 0, QStringLiteral("Ann"),
                       QStringLiteral("a name, please")),
             MakeField(QStringLiteral("Notes"), dbMemo),
             MakeField(QStringLiteral("Colour"), dbText, 20),
             MakeField(QStringLiteral("Born"), dbDate, 8, 0, QStringLiteral("2000-01-01")),
             MakeField(QStringLiteral("Photo"), dbLongBinary, 0),
             MakeField(QStringLiteral("Price"), dbCurrency, 8, 0, QStringLiteral("0"))});
        // The two records become the choices of People's Colour field, which is why a checkbox row
        // later builds one box for Red and one for Blue.
        database->AddTable(QStringLiteral("Colours"),
                           {MakeField(QStringLiteral("Id"), dbLong, 4),
                            MakeField(QStringLiteral("Colour"), dbText, 20)},
                           {{1, QStringLiteral("Red")}, {2, QStringLiteral("Blue")}});
        database->AddTable(QStringLiteral("Nothing"), {});
        // Locked and Gone are ordinary tables with one field; only their entries in the two lists
        // below make them unavailable.
        database->AddTable(QStringLiteral("Locked"), {MakeField(QStringLiteral("x"), dbText)});
        database->AddTable(QStringLiteral("Gone"), {MakeField(QStringLiteral("x"), dbText)});
        database->locked << QStringLiteral("Locked");
        database->missing << QStringLiteral("Gone");
        // the foreign table's name differs in case: relations match without regard to it
        database->relations = {{QStringLiteral("ColourOfPerson"),
                                QStringLiteral("Colours"),
                                QStringLiteral("people"),
                                {{QStringLiteral("Colour"), QStringLiteral("COLOUR")}}}};
        Connection().gDatabase = std::move(fake);
    }
    void TearDown() override
    {
        // The connection is global and would carry this test's database into the next one.
        Connection().Close();
        OnePageFixture::TearDown();
    }

    QTreeWidgetItem *TableRow(frmDfmDatabase &d, const QString &name)
    {
        // value(0) gives a null pointer when nothing matches, so callers have to check the result.
        const QList<QTreeWidgetItem *> found = d.CTables->findItems(name, Qt::MatchExactly);
        return found.value(0);
    }
    void ClickTable(frmDfmDatabase &d, const QString &name, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidgetItem *row = TableRow(d, name);
        // A fatal assertion leaves only this helper, not the calling test, which therefore goes on
        // to its own checks.
        ASSERT_TRUE(row) << name.toStdString();
        // Item views receive mouse events on their viewport, and visualItemRect is in viewport
        // coordinates, so the click lands in the middle of the row. The dialog must have been
        // shown for the layout to exist.
        QTest::mouseClick(d.CTables->viewport(), button, modifiers,
                          d.CTables->visualItemRect(row).center());
    }
    // Puts the ten columns of a row into one string with bars between them, so a whole list can be
    // compared at once. In "Notes|Notes||70|10|textarea||||" the gap after the second name is the
    // empty size.
    QStringList FieldRowTexts(const frmDfmDatabase &d)
    {
        QStringList rows;
        for (const DataFormFieldRow &r : d.FieldRows())
            rows << QStringList{r.Name, r.Text,  r.Size,         r.Cols,        r.Rows,
                                r.Type, r.Value, r.ErrorMessage, r.SourceTable, r.SourceField}
                        .join(u'|');
        return rows;
    }
    QTreeWidgetItem *FieldRow(frmDfmDatabase &d, const QString &name)
    {
        return d.CFields->findItems(name, Qt::MatchExactly).value(0);
    }
    void ChooseRow(frmDfmDatabase &d, const QString &name)
    {
        QTreeWidgetItem *row = FieldRow(d, name);
        ASSERT_TRUE(row);
        // Making the row current is what loads it into the edit boxes, just as a selection by the
        // user does.
        d.CFields->setCurrentItem(row);
    }
    QStringList Items(const QComboBox &box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    // Not owned; the connection destroys the database when it is closed.
    FakeDatabase *database = nullptr;
};

// Follows the choice of a table from the first listing, through the gestures that must not choose,
// to choosing, withdrawing and switching tables.
TEST_F(DataFormDialogTest, TheTablesAreListedWithTheirFieldCountsAndAPlainLeftClickChoosesOne)
{
    frmDfmDatabase d(&editor.frame);
    d.show();
    EXPECT_EQ(d.windowTitle(), u"Uvo.Z Pax.Data-Form");
    EXPECT_EQ(d.CDataBase->text(), u"/data/shop.mdb");
    QStringList tables;
    for (int i = 0; i < d.CTables->topLevelItemCount(); ++i)
        tables << d.CTables->topLevelItem(i)->text(0) + u' ' + d.CTables->topLevelItem(i)->text(1);
    // the counter is counted; the locked and the missing table are reported and left out
    EXPECT_EQ(tables, QStringList({QStringLiteral("People 7"), QStringLiteral("Colours 2"),
                                   QStringLiteral("Nothing 0")}));
    // The messages come in the order of the tables, so the locked one is first. The size is
    // checked fatally because both entries are read by position.
    ASSERT_EQ(utility->messages.size(), 2);
    EXPECT_EQ(utility->messages[0].text,
              QStringLiteral("Locked.\n") + Texts().Text(u"DfmTableLockedText"));
    EXPECT_EQ(utility->messages[0].style, 48);
    EXPECT_EQ(utility->messages[1].text,
              QStringLiteral("Gone.\n") + Texts().Text(u"DfmTableMissingText"));
    EXPECT_EQ(utility->messages[1].style, 16);
    EXPECT_FALSE(d.cmdBuild->isEnabled());

    // a right click, a click with Ctrl or Shift, a keyboard selection choose nothing
    ClickTable(d, QStringLiteral("People"), Qt::RightButton);
    ClickTable(d, QStringLiteral("People"), Qt::LeftButton, Qt::ControlModifier);
    ClickTable(d, QStringLiteral("People"), Qt::LeftButton, Qt::ShiftModifier);
    d.CTables->setFocus();
    QTest::keyClick(d.CTables, Qt::Key_Down);
    // The signal is sent without any mouse press behind it. It must not choose a table, so the
    // dialog cannot rely on this signal alone.
    emit d.CTables->itemClicked(TableRow(d, QStringLiteral("Colours")), 0);
    EXPECT_EQ(d.ChosenTable(), nullptr);
    EXPECT_EQ(d.CFields->topLevelItemCount(), 0);

    ClickTable(d, QStringLiteral("People"));
    EXPECT_EQ(d.ChosenTable(), TableRow(d, QStringLiteral("People")));
    EXPECT_TRUE(d.cmdBuild->isEnabled());
    // no counter; a memo is a text area of 70 by 10; the related field offers the values of
    // its table; a date has no default value; then the two buttons
    EXPECT_EQ(FieldRowTexts(d), QStringList({
                                    QStringLiteral("Name|Name|40|||text|Ann|a name, please||"),
                                    QStringLiteral("Notes|Notes||70|10|textarea||||"),
                                    QStringLiteral("Colour|Colour|20|||option|||Colours|Colour"),
                                    QStringLiteral("Born|Born|8|||date||||"),
                                    QStringLiteral("Photo|Photo|0|||file||||"),
                                    QStringLiteral("Price|Price|8|||float|0|||"),
                                    QStringLiteral("Submit|||||submit|Submit|||"),
                                    QStringLiteral("Reset|||||reset|Reset|||"),
                                }));

    // a click on the chosen table withdraws it; the next one chooses it again
    ClickTable(d, QStringLiteral("People"));
    // Withdrawing undoes everything the choice did: no chosen table, no field rows, and Build
    // disabled again.
    EXPECT_EQ(d.ChosenTable(), nullptr);
    EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
    EXPECT_FALSE(d.cmdBuild->isEnabled());
    ClickTable(d, QStringLiteral("People"));
    // Seven fields less the counter leave six rows, and the two buttons bring them to eight.
    EXPECT_EQ(d.CFields->topLevelItemCount(), 8);

    // a table without fields is chosen with an empty list, and Build stays enabled
    ClickTable(d, QStringLiteral("Nothing"));
    EXPECT_EQ(d.ChosenTable(), TableRow(d, QStringLiteral("Nothing")));
    // People was still chosen when Nothing was clicked. Switching directly must lift the ghosting
    // from the old row, just as withdrawing it would.
    EXPECT_FALSE(frmDfmDatabase::IsGhosted(*TableRow(d, QStringLiteral("People"))));
    // Without fields the submit and reset rows are left out as well.
    EXPECT_EQ(d.CFields->topLevelItemCount(), 0);
    EXPECT_TRUE(d.cmdBuild->isEnabled());
}

TEST_F(DataFormDialogTest, AChosenRowFillsTheBoxesThatItsKindAllows)
{
    frmDfmDatabase d(&editor.frame);
    d.show();
    ClickTable(d, QStringLiteral("People"));
    // The flags tell which boxes are enabled for a row. size also covers the label beside its box,
    // and cols stands for columns and rows together.
    struct Case
    {
        const char *row;
        bool text, size, cols, type, error;
        QStringList choices;
        const char *chosen;
    };
    // A memo is the only kind here with columns and rows in place of a size. The buttons allow
    // none of these boxes, and the type choices come in alphabetical order whichever one is
    // current.
    const Case cases[] = {
        {"Name", true, true, false, true, true, {"password", "text"}, "text"},
        {"Notes", true, false, true, true, true, {"text", "textarea"}, "textarea"},
        {"Colour", true, true, false, true, true, {"checkbox", "option", "radio"}, "option"},
        {"Born", true, true, false, true, true, {"date", "text"}, "date"},
        {"Price", true, true, false, true, true, {"float", "text"}, "float"},
        {"Submit", false, false, false, false, false, {"reset", "submit"}, "submit"},
        {"Reset", false, false, false, false, false, {"reset", "submit"}, "reset"},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.row);
        ChooseRow(d, name);
        EXPECT_EQ(d.CName->text(), name);
        // The name is shown but stays locked for all the kinds tried, while the value box is open
        // for all of them.
        EXPECT_FALSE(d.CName->isEnabled());
        EXPECT_TRUE(d.lblName->isEnabled() && d.CValue->isEnabled() && d.lblValue->isEnabled());
        EXPECT_EQ(d.CText->isEnabled(), c.text) << c.row;
        EXPECT_EQ(d.CSize->isEnabled(), c.size) << c.row;
        EXPECT_EQ(d.lblSize->isEnabled(), c.size) << c.row;
        EXPECT_EQ(d.CCols->isEnabled(), c.cols) << c.row;
        EXPECT_EQ(d.CRows->isEnabled(), c.cols) << c.row;
        EXPECT_EQ(d.CType->isEnabled(), c.type) << c.row;
        EXPECT_EQ(d.CError->isEnabled(), c.error) << c.row;
        EXPECT_EQ(Items(*d.CType), c.choices) << c.row;
        EXPECT_EQ(d.CType->currentText(), QString::fromUtf8(c.chosen)) << c.row;
    }
    ChooseRow(d, QStringLiteral("Notes"));
    // The boxes were last filled from the Reset row, so this also shows that moving to a memo
    // refills columns and rows and leaves the size empty.
    EXPECT_EQ(d.CCols->text(), u"70");
    EXPECT_EQ(d.CRows->text(), u"10");
    EXPECT_TRUE(d.CSize->text().isEmpty());

    // a relation row becomes radio buttons; a date row a text row, with a text row's choices
    ChooseRow(d, QStringLiteral("Colour"));
    // Picking an entry in the type box writes the new type straight into the current row; there is
    // no separate step to apply it.
    d.CType->setCurrentText(QStringLiteral("radio"));
    EXPECT_EQ(FieldRow(d, QStringLiteral("Colour"))->text(frmDfmDatabase::ColType), u"radio");
    ChooseRow(d, QStringLiteral("Born"));
    d.CType->setCurrentText(QStringLiteral("text"));
    // Going to another row and back makes the dialog work out the choices anew from the type now
    // stored. Born has become a text row, so it offers password and text, and date is no longer
    // among them.
    ChooseRow(d, QStringLiteral("Name"));
    ChooseRow(d, QStringLiteral("Born"));
    EXPECT_EQ(Items(*d.CType), QStringList({QStringLiteral("password"), QStringLiteral("text")}));

    // loading a row writes nothing into it or the others
    const QStringList before = FieldRowTexts(d);
    // Photo is the telling case: its stored size is 0 but its box shows 1, so filling the box must
    // not be mistaken for an edit and written back.
    for (const char *row : {"Name", "Photo", "Submit", "Notes"})
        ChooseRow(d, QString::fromUtf8(row));
    EXPECT_EQ(FieldRowTexts(d), before);
}

// A size box replaces a text with 1 when the number it begins with is zero or absent, and the
// corrected text is what goes into the row.
TEST_F(DataFormDialogTest, TheSizeBoxesShowOneForNothingZeroOrAWord)
{
    frmDfmDatabase d(&editor.frame);
    d.show();
    ClickTable(d, QStringLiteral("People"));
    // an object field's size of 0 shows as 1, while its row keeps 0 until the box changes
    ChooseRow(d, QStringLiteral("Photo"));
    EXPECT_EQ(d.CSize->text(), u"1");
    // The row is kept at hand so that box and row can be compared after each change.
    QTreeWidgetItem *photo = FieldRow(d, QStringLiteral("Photo"));
    EXPECT_EQ(photo->text(frmDfmDatabase::ColSize), u"0");
    struct Case
    {
        const char *typed, *shown;
    };
    // "12a" begins with 12 and stays as typed, while "word" and " 0.0" come to nothing or zero and
    // turn into 1. Typing is not held to the range of the arrows: -3 and 300 both stay.
    for (const Case c : {Case{"12a", "12a"}, Case{"", "1"}, Case{"0", "1"}, Case{"word", "1"},
                         Case{"-3", "-3"}, Case{" 0.0", "1"}, Case{"300", "300"}}) {
        d.CSize->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(d.CSize->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(photo->text(frmDfmDatabase::ColSize), QString::fromUtf8(c.shown)) << c.typed;
    }
    // typed one key at a time: deleting the last digit leaves 1 at once
    d.CSize->setText(QStringLiteral("25"));
    d.CSize->setFocus();
    QTest::keyClick(d.CSize, Qt::Key_End);
    // The first Backspace turns "25" into "2". The second would leave the box empty, and 1 takes
    // its place without waiting for the focus to move.
    QTest::keyClick(d.CSize, Qt::Key_Backspace);
    QTest::keyClick(d.CSize, Qt::Key_Backspace);
    EXPECT_EQ(d.CSize->text(), u"1");
    // the arrows step the number within the box's range
    d.CSize->setText(QStringLiteral("254"));
    // The first step goes from 254 to 255 and the second stays there, so 255 is the upper end for
    // the arrows.
    d.CSize->stepBy(1);
    d.CSize->stepBy(1);
    EXPECT_EQ(photo->text(frmDfmDatabase::ColSize), u"255");
    ChooseRow(d, QStringLiteral("Notes"));
    d.CRows->setText(QStringLiteral("0"));
    // The rows box follows the same rule as the size box, so a typed 0 is stored as 1.
    EXPECT_EQ(FieldRow(d, QStringLiteral("Notes"))->text(frmDfmDatabase::ColRows), u"1");
    // From 70, a step of -100 would give -30; the box stops at its lower end of 1.
    d.CCols->stepBy(-100);
    EXPECT_EQ(FieldRow(d, QStringLiteral("Notes"))->text(frmDfmDatabase::ColCols), u"1");
}

// The counterpart of the size boxes: for these three texts empty is a proper value and must reach
// the row, not be replaced or ignored.
TEST_F(DataFormDialogTest, EmptyingALabelValueOrErrorTextEmptiesTheRowsToo)
{
    frmDfmDatabase d(&editor.frame);
    d.show();
    ClickTable(d, QStringLiteral("People"));
    ChooseRow(d, QStringLiteral("Name"));
    QTreeWidgetItem *name = FieldRow(d, QStringLiteral("Name"));
    for (QLineEdit *box : {d.CText, d.CValue, d.CError}) {
        // The text is removed with real key events, so the change takes the same path as an edit
        // by the user.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    EXPECT_TRUE(name->text(frmDfmDatabase::ColText).isEmpty());
    EXPECT_TRUE(name->text(frmDfmDatabase::ColValue).isEmpty());
    EXPECT_TRUE(name->text(frmDfmDatabase::ColError).isEmpty());
    QTest::keyClicks(d.CText, QStringLiteral("Your name: "));
    // The trailing space is part of the label and has to survive the way into the row.
    EXPECT_EQ(name->text(frmDfmDatabase::ColText), u"Your name: ");
    // the submit row's caption is the one thing of it that can be changed
    ChooseRow(d, QStringLiteral("Submit"));
    d.CValue->setText(QStringLiteral("Send"));
    EXPECT_EQ(FieldRow(d, QStringLiteral("Submit"))->text(frmDfmDatabase::ColValue), u"Send");
}

TEST_F(DataFormDialogTest, ANewDialogProposesTheMailActionWhenTheUserSaysSo)
{
    {
        // The inner block destroys this dialog before the settings change, so the second one is a
        // fresh dialog that reads the new values.
        frmDfmDatabase d(&editor.frame);
        for (QComboBox *box : {d.CAction, d.CMethod, d.CEncType})
            EXPECT_TRUE(box->currentText().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(Items(*d.CMethod), QStringList({QStringLiteral("Get"), QStringLiteral("Post")}));
    }
    // With this flag set and an address stored, the dialog proposes the address behind "mailto:",
    // the Post method and plain text encoding. Without them, as above, the three boxes stay empty.
    App().settings.gUserDefault = true;
    App().settings.gUserEMail = QStringLiteral("me@x.org");
    frmDfmDatabase d(&editor.frame);
    EXPECT_EQ(d.CAction->currentText(), u"mailto:me@x.org");
    EXPECT_EQ(d.CMethod->currentText(), u"Post");
    EXPECT_EQ(d.CEncType->currentText(), u"text/plain");
}

TEST_F(DataFormDialogTest, FrenchCaptionsNameTheFormActionTabInFrench)
{
    // The language is set before the dialog is made, since the captions are already expected right
    // after construction.
    App().gLangue = 1;
    frmDfmDatabase d(&editor.frame);
    EXPECT_EQ(d.TabStrip1->tabText(0), u"Base de Données");
    EXPECT_EQ(d.TabStrip2->tabText(0), u"Propriétés");
    EXPECT_EQ(d.TabStrip2->tabText(1), u"Action du Formulaire");
    EXPECT_EQ(d.lblSize->text(), u"Ta&ille: ");
    EXPECT_EQ(d.lblError->text(), u"Message d'&Erreur: ");
    EXPECT_EQ(d.lblAction->text(), u"Acti&on: ");
    EXPECT_EQ(d.lblMethod->text(), u"&Méthode : ");
    EXPECT_EQ(d.lblEncType->text(), u"Type d'&Encodage: ");
    EXPECT_EQ(d.CFields->headerItem()->text(frmDfmDatabase::ColError), u"Message d'erreur");
    EXPECT_EQ(d.CTables->headerItem()->text(1), u"Champs");
}

// Runs three rounds of the dialog: Build in the first callback, Build again on the first return,
// Cancel on the second. That leaves two forms in the page and a count of two returns.
TEST_F(DataFormDialogTest, EachBuildInsertsAFormAndBringsTheDialogBackUntilCancel)
{
    App().settings.gUserDefault = true;
    App().settings.gUserEMail = QStringLiteral("me@x.org");
    // Offset 7 lies just behind "<body>" and its line break, 6 + 1 characters. Start and end are
    // equal, so nothing is selected that the form would replace.
    SetPage(QStringLiteral("<body>\n</body>"), 7, 7);
    // The related field becomes a heading and one checkbox per record of Colours, with a running
    // number added to the name: "Colour 1" for Red, "Colour 2" for Blue.
    const QString form =
        QStringLiteral("<form action=\"mailto:me@x.org\" method=\"Post\" enctype=\"text/plain\">\n"
                       "  Your name<input name=\"Name\" type=\"password\" size=50 value=\"Ann\" "
                       "error=\"a name, please\">\n"
                       "  Colour<br>\n"
                       "  <input name=\"Colour 1\" type=\"checkbox\" value=\"Red\">Red<br>\n"
                       "  <input name=\"Colour 2\" type=\"checkbox\" value=\"Blue\">Blue<br>\n"
                       "  <input name=\"Submit\" type=\"submit\" value=\"Submit\">\n"
                       "  <input name=\"Reset\" type=\"reset\" value=\"Reset\">\n"
                       "</form>");
    int builds = 0;
    // Held in a std::function so that the callback can refer to itself and be queued again. It
    // counts the times the dialog comes back, not the times Build is clicked.
    std::function<void(frmDfmDatabase &)> again = [&](frmDfmDatabase &d) {
        ++builds;
        // the dialog comes back with its table, rows and settings
        EXPECT_TRUE(d.cmdBuild->isEnabled());
        // Four of the eight rows were deleted in the first round. Finding Name, Colour, Submit and
        // Reset still there shows that the list was not filled again from the table.
        EXPECT_EQ(d.CFields->topLevelItemCount(), 4);
        if (builds < 2) {
            // The next callback has to be waiting before the click, as Build leads to the dialog
            // being shown again.
            OnNextModal<frmDfmDatabase>(again);
            d.cmdBuild->click();
        } else {
            d.cmdCancel->click();
        }
    };
    OnNextModal<frmDfmDatabase>([&](frmDfmDatabase &d) {
        ClickTable(d, QStringLiteral("People"));
        // only the name, the colours and the buttons
        for (const char *row : {"Notes", "Born", "Photo", "Price"})
            delete FieldRow(d, QString::fromUtf8(row));
        // The edits go to whichever row is current, so the row must be chosen before its boxes are
        // changed.
        ChooseRow(d, QStringLiteral("Name"));
        d.CText->setText(QStringLiteral("Your name"));
        d.CSize->setText(QStringLiteral("50"));
        d.CType->setCurrentText(QStringLiteral("password"));
        ChooseRow(d, QStringLiteral("Colour"));
        d.CType->setCurrentText(QStringLiteral("checkbox"));
        OnNextModal<frmDfmDatabase>(again);
        d.cmdBuild->click();
    });
    // Returns only after the last round has been cancelled, so the checks below see the final
    // page.
    ShowDataFormDialog();
    EXPECT_EQ(builds, 2);
    // The second form follows the first directly, with no line break between them, and the rest of
    // the page is untouched.
    EXPECT_EQ(Text().toStdString(),
              (QStringLiteral("<body>\n") + form + form + QStringLiteral("</body>")).toStdString());
    // the action went into its history list once
    EXPECT_EQ(LoadHistoryFile(HistoryListPath(QStringLiteral("Form Action.Tav"))),
              QStringList({QStringLiteral("mailto:me@x.org")}));
    // Cancel closed the database
    EXPECT_FALSE(Connection().gDatabase);
    // Undo takes back the last form only
    UndoLastChange(*page);
    // Each Build is an undo step of its own, so one undo leaves the page as it was after the first
    // form.
    EXPECT_EQ(Text(), QStringLiteral("<body>\n") + form + QStringLiteral("</body>"));
}

// Leaving by the close box without building must release the connection just as Cancel does, and
// must leave the page empty as it was.
TEST_F(DataFormDialogTest, TheCloseBoxClosesTheDatabaseToo)
{
    OnNextModal<frmDfmDatabase>([](frmDfmDatabase &d) { d.close(); });
    ShowDataFormDialog();
    EXPECT_FALSE(Connection().gDatabase);
    EXPECT_EQ(Text(), QString());
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// The action button opens the link dialog on the current action and takes over the address only
// when that dialog is confirmed.
TEST_F(DataFormDialogTest, TheActionButtonPicksTheAddressWithTheLinkDialog)
{
    frmDfmDatabase d(&editor.frame);
    // Puts text into the editable box without it being an entry of the list, as a user typing an
    // address would.
    d.CAction->setEditText(QStringLiteral("old.htm"));
    QString offered;
    OnNextModal<LinkDialog>([&](LinkDialog &link) {
        // Read while the link dialog is still open, since this is the address it was given and the
        // next steps overwrite it.
        offered = link.CUrl->currentText();
        EXPECT_FALSE(link.CText->isVisible()); // the address only
        link.CUrl->setEditText(QStringLiteral("http://example.org/join"));
        link.cmdOk->click();
    });
    // click() returns only after the link dialog has closed, so the new address can be checked at
    // once.
    d.CmdAction->click();
    EXPECT_EQ(offered, u"old.htm");
    EXPECT_EQ(d.CAction->currentText(), u"http://example.org/join");
    // Cancel leaves the action as it was
    OnNextModal<LinkDialog>([](LinkDialog &link) { link.cmdCancel->click(); });
    // The second round starts from the address just accepted, so a cancelled dialog must leave
    // that one in place and not go back to old.htm.
    d.CmdAction->click();
    EXPECT_EQ(d.CAction->currentText(), u"http://example.org/join");
}

} // namespace
} // namespace tav::test
