/*
 * Checks two editor commands that write generated text into a page: the date stamp comment and the
 * HTML colour value. The fixture pins the clock and the locale, so the expected strings are
 * constants. The stamp is tested first as a plain function of format, language and time, then
 * through the menus on an open document. The colour is tested through queued dialog answers, and
 * the undo fields of the document are compared after each step.
 */
#include "tests/commands/script/WizardFixture.h"

#include "core/AppState.h"
#include "documents/UndoRecord.h"
#include "core/MenuCaptions.h"
#include "mainwindow/DateTimeCaptions.h"

#include <QAction>

namespace tav::test {
namespace {

// A quarter to six in the evening, with seconds.
const QDateTime kEvening(QDate(2024, 3, 9), QTime(17, 45, 12));

class StampAndColor : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // The default locale is process-wide; with US English the short date is 3/9/24 whatever
        // the machine is set to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The menu commands are given no time, so they depend on this clock to produce the same
        // evening as the first test.
        SetDateTimeClock([] { return kEvening; });
    }
};

TEST_F(StampAndColor, TheStampWritesEachFormatInBothLanguages)
{
    struct Case
    {
        int format;
        const char *french;
        const char *english;
    };
    // the regional settings give the date; the language gives the clock of the combined formats
    const Case cases[] = {
        {1, "3/9/24 17:45", "3/9/24 5:45 PM"},
        {2, "Saturday, March 9, 2024", "Saturday, March 9, 2024"},
        {3, "Saturday, March 9, 2024 17:45", "Saturday, March 9, 2024 5:45 PM"},
        {4, "3/9/24", "3/9/24"},
        {5, "5:45:12 PM", "5:45:12 PM"},
        {6, "5:45 PM", "5:45 PM"},
        {7, "17:45", "17:45"},
        {0, "", ""},
        {8, "", ""},
    };
    for (const Case &c : cases) {
        // Language 1 is French and 2 is English. Only formats 1 and 3 differ between them: 17:45
        // against 5:45 PM. Formats 0 and 8 lie outside the known range and still give the comment,
        // with an empty stamp between its two spaces.
        EXPECT_EQ(LastUpdatedComment(c.format, 1, kEvening),
                  QStringLiteral("<!-- Date de dernière modification : ") +
                      QString::fromUtf8(c.french) + QStringLiteral(" -->\r\n"))
            << c.format;
        EXPECT_EQ(LastUpdatedComment(c.format, 2, kEvening),
                  QStringLiteral("<!-- Last Updated : ") + QString::fromUtf8(c.english) +
                      QStringLiteral(" -->\r\n"))
            << c.format;
    }
}

TEST_F(StampAndColor, EachDateItemInsertsTheStampItsCaptionShows)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("word"));
    // the items in their order, index 4 the separator; an English interface
    const std::pair<int, const char *> stamps[] = {
        {0, "3/9/24 5:45 PM"},
        {1, "Saturday, March 9, 2024"},
        {2, "Saturday, March 9, 2024 5:45 PM"},
        {3, "3/9/24"},
        {5, "5:45:12 PM"},
        {6, "5:45 PM"},
        {7, "17:45"},
    };
    // The separator at index 4 shifts the numbering: indexes 0 to 3 give the texts of formats 1 to
    // 4, while 5 to 7 give those of the same number.
    for (const char *array : {"mnuDateTime", "mnuDateTimePopupItem"}) {
        for (const auto &[index, text] : stamps) {
            const QString stamp = QString::fromUtf8(text);
            Select(doc, 0, 4); // the word stays, the comment goes right after it
            editor->RunCommand(QLatin1String(array), index);
            const QString shown =
                editor->ControlArrays().value(QLatin1String(array)).value(index)->text();
            EXPECT_TRUE(shown.endsWith(MenuItemText(stamp))) << array << index;
            EXPECT_EQ(doc.Texte->Text(),
                      QStringLiteral("word<!-- Last Updated : ") + stamp + QStringLiteral(" -->\n"))
                << array << index;
            EXPECT_EQ(doc.Texte->SelStart(), doc.Texte->Length()) << "the caret after the line end";
            EXPECT_EQ(doc.UndoValue, CommandCode::DateStamp);
            EXPECT_TRUE(doc.HInitUndo);
            EXPECT_FALSE(doc.HInitRedo) << "the stamp is never repeated";
            // Undo brings back the bare word, which the next round needs since it selects
            // characters 0 to 4 again.
            UndoLastChange(doc);
            EXPECT_EQ(doc.Texte->Text(), QStringLiteral("word"));
        }
        // the separator inserts nothing
        editor->RunCommand(QLatin1String(array), 4);
        EXPECT_EQ(doc.Texte->Text(), QStringLiteral("word"));
    }
    // a read-only page refuses the items without a word
    Lock(doc);
    editor->RunCommand(QStringLiteral("mnuDateTime"), 0);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("word"));
    EXPECT_EQ(utility->beeps, 0);
}

TEST_F(StampAndColor, TheColourReplacesTheSelectionAndCancelChangesNothing)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("color=\"#000000\""));
    // A made-up earlier change, so that a cancelled dialog can be seen to leave the undo state
    // alone.
    doc.UndoValue = CommandCode::Paste;
    SetUndoRedoFlags(doc, true, true);
    doc.UndoText = QStringLiteral("before");

    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    // Offset 7 is just past the opening quote, and 7 characters cover #000000 without the quotes.
    Select(doc, 7, 7);
    editor->RunCommand(QStringLiteral("mnuFormatsItem"), 10);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("color=\"#000000\""));
    EXPECT_EQ(doc.UndoValue, CommandCode::Paste);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_EQ(QString(doc.UndoText), QStringLiteral("before"));

    dialogs->queueColor(0x0080FF); // red in the low byte
    Select(doc, 7, 7);
    InsertColorValue();
    // 0x0080FF holds red FF, green 80 and blue 00 from the low byte up, and HTML writes red first,
    // hence #FF8000.
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("color=\"#FF8000\""));
    EXPECT_EQ(doc.UndoValue, CommandCode::ColorValue);
    EXPECT_TRUE(doc.HInitUndo);
    EXPECT_TRUE(doc.HInitRedo);
    // Two requests prove that the cancelled menu command did open the dialog too.
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].dialog.Flags, cdl::CCRGBInit);

    // again: the dialog opens on the colour chosen last
    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    InsertColorValue();
    ASSERT_EQ(dialogs->requests.size(), 3);
    EXPECT_EQ(dialogs->requests[2].dialog.Color, 0x0080FF);

    // a colour without an HTML text keeps the page and the Undo of the last change
    dialogs->queueColor(-1);
    InsertColorValue();
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("color=\"#FF8000\""));
    EXPECT_EQ(doc.UndoValue, CommandCode::ColorValue);
    EXPECT_TRUE(doc.HInitUndo);

    // Undo returns to the original black, so neither the cancel nor the refused colour overwrote
    // the record of the one real change.
    UndoLastChange(doc);
    EXPECT_EQ(doc.Texte->Text(), QStringLiteral("color=\"#000000\""));
}

} // namespace
} // namespace tav::test
