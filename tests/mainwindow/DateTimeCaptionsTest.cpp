/*
 * Checks the date and time captions, first as plain functions and then on the menus of a real main
 * window. The first tests pass the moment, language and locale in directly. The menu tests set a
 * clock, the default locale and App().gLangue before they refresh the window and read its texts,
 * because the refresh takes no arguments. The menu and its pop-up show the same captions, but only
 * the menu puts an access key in front.
 */
#include "tests/mainwindow/CommandsFixture.h"

#include "mainwindow/DateTimeCaptions.h"

namespace tav::test {
namespace {

// A quarter to six in the evening, with seconds.
const QDateTime kEvening(QDate(2024, 3, 9), QTime(17, 45, 12));

TEST(DateTimeCaptions, EachItemShowsItsFormatInBothLanguages)
{
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        int index;
        const char *french;  // langue 1 on a French system
        const char *english; // langue 2 on an American system
    };
    // Item 4 is left out because it has no caption, which is checked after the loop. Items 6 and 7
    // read the same in both languages, as one is a 12-hour and the other a 24-hour time.
    const Case cases[] = {
        {0, "09/03/2024 17:45", "3/9/24 5:45 PM"},
        {1, "samedi 9 mars 2024", "Saturday, March 9, 2024"},
        {2, "samedi 9 mars 2024 17:45", "Saturday, March 9, 2024 5:45 PM"},
        {3, "09/03/2024", "3/9/24"},
        {5, "17:45:12", "5:45:12 PM"},
        {6, "5:45 PM", "5:45 PM"},
        {7, "17:45", "17:45"},
    };
    for (const Case &c : cases) {
        const QString fr = QString::fromUtf8(c.french);
        const QString en = QString::fromUtf8(c.english);
        // The key is the format number, not the item index: item 0 gives "&1 " and item 3 gives
        // "&4 ".
        const QString key = QStringLiteral("&%1 ").arg(DateTimeInsertionFormat(c.index));
        EXPECT_EQ(DateTimeCaption(c.index, false, 1, kEvening, french), fr) << c.index;
        EXPECT_EQ(DateTimeCaption(c.index, true, 1, kEvening, french), key + fr) << c.index;
        EXPECT_EQ(DateTimeCaption(c.index, false, 2, kEvening, english), en) << c.index;
        EXPECT_EQ(DateTimeCaption(c.index, true, 2, kEvening, english), key + en) << c.index;
    }
    // the combined items follow the interface language, not the system's
    EXPECT_EQ(DateTimeCaption(0, false, 2, kEvening, french), QStringLiteral("09/03/2024 5:45 PM"));
    EXPECT_EQ(DateTimeCaption(2, false, 1, kEvening, english),
              QStringLiteral("Saturday, March 9, 2024 17:45"));
    // Item 4 and the index past the end give an empty text even when the key is asked for, so no
    // lone key is left behind.
    EXPECT_TRUE(DateTimeCaption(4, true, 1, kEvening, french).isEmpty());
    EXPECT_TRUE(DateTimeCaption(8, true, 1, kEvening, french).isEmpty());
}

TEST(DateTimeCaptions, ItemsInsertTheirOwnFormatNumbers)
{
    // Item 4 inserts nothing and has format 0. The numbering skips it, so items 0 to 3 are one
    // below their format, while items 5 to 7 are equal to it. An index outside 0 to 7 also gives
    // 0.
    const int formats[] = {1, 2, 3, 4, 0, 5, 6, 7};
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(DateTimeInsertionFormat(index), formats[index]) << index;
    EXPECT_EQ(DateTimeInsertionFormat(-1), 0);
    EXPECT_EQ(DateTimeInsertionFormat(8), 0);
}

TEST(DateTimeCaptions, TheLongTimeCarriesNoTimeZone)
{
    // The moment is in UTC so that a zone left in the format would show up in the text as UTC or
    // GMT.
    const QDateTime utc(QDate(2024, 3, 9), QTime(17, 45, 12), Qt::UTC);
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::English, QLocale::UnitedKingdom),
          QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::French, QLocale::Canada)}) {
        const QString format = LongTimeFormat(locale);
        const QString text = FormatNamedDateTime(utc, NamedDateFormat::LongTime, locale);
        EXPECT_FALSE(text.contains(QStringLiteral("UTC")) || text.contains(QStringLiteral("GMT")))
            << locale.name().toStdString() << ": " << text.toStdString();
        // Minutes and seconds must survive the removal of the zone. The hour is not checked, as it
        // may read 5 or 17 depending on the locale.
        EXPECT_TRUE(text.contains(QStringLiteral("45")) && text.contains(QStringLiteral("12")))
            << locale.name().toStdString() << ": " << text.toStdString();
        // Taking the zone out must not leave a space at either end of the format.
        EXPECT_EQ(format, format.trimmed()) << locale.name().toStdString();
    }
}

// Adds nothing to CommandsFixture, whose tear-down puts back the clock and the default locale that
// these tests change.
class DateTimeMenuCaptions : public CommandsFixture
{
};

TEST_F(DateTimeMenuCaptions, EachCaptionReadsTheClockAgainAcrossMidnight)
{
    // a clock one minute further at every read, from 23:55 on
    QDateTime now(QDate(2024, 3, 9), QTime(23, 55, 12));
    // Returns the time as it was before the step, so the first read gives 23:55:12. The clock
    // holds now by reference, so now must stay alive for each read.
    SetDateTimeClock([&now] {
        const QDateTime read = now;
        now = now.addSecs(60);
        return read;
    });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    App().gLangue = 2;
    const QString separator = editor->mnuDateTime[4]->text();
    editor->RefreshDateTimeCaptions();
    // the order of the refresh: items 0 and 2 of the menu, then of the pop-up; then the
    // menu's 1, 3, 5, 6 and 7, then the pop-up's
    const struct
    {
        const ControlArray &array;
        int index;
        const char *caption;
    } expected[] = {
        {editor->mnuDateTime, 0, "&1 3/9/24 11:55 PM"},
        {editor->mnuDateTime, 2, "&3 Saturday, March 9, 2024 11:56 PM"},
        {editor->mnuDateTimePopupItem, 0, "3/9/24 11:57 PM"},
        {editor->mnuDateTimePopupItem, 2, "Saturday, March 9, 2024 11:58 PM"},
        {editor->mnuDateTime, 1, "&2 Saturday, March 9, 2024"},
        {editor->mnuDateTime, 3, "&4 3/10/24"},
        {editor->mnuDateTime, 5, "&5 12:01:12 AM"},
        {editor->mnuDateTime, 6, "&6 12:02 AM"},
        {editor->mnuDateTime, 7, "&7 00:03"},
        {editor->mnuDateTimePopupItem, 1, "Sunday, March 10, 2024"},
        {editor->mnuDateTimePopupItem, 3, "3/10/24"},
        {editor->mnuDateTimePopupItem, 5, "12:06:12 AM"},
        {editor->mnuDateTimePopupItem, 6, "12:07 AM"},
        {editor->mnuDateTimePopupItem, 7, "00:08"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(e.array[e.index]->text().toStdString(), e.caption);
    // The refresh must leave item 4 as it was in both arrays.
    EXPECT_EQ(editor->mnuDateTime[4]->text(), separator);
    EXPECT_EQ(editor->mnuDateTimePopupItem[4]->text(), separator);
}

TEST_F(DateTimeMenuCaptions, RefreshWritesBothArraysInTheLanguage)
{
    // A fixed clock gives each caption the same moment, so only language and locale can change the
    // texts.
    SetDateTimeClock([] { return kEvening; });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    App().gLangue = 2;
    editor->RefreshDateTimeCaptions();
    EXPECT_EQ(editor->mnuDateTime[0]->text(), QStringLiteral("&1 3/9/24 5:45 PM"));
    EXPECT_EQ(editor->mnuDateTime[7]->text(), QStringLiteral("&7 17:45"));
    EXPECT_EQ(editor->mnuDateTimePopupItem[0]->text(), QStringLiteral("3/9/24 5:45 PM"));
    EXPECT_EQ(editor->mnuDateTimePopupItem[5]->text(), QStringLiteral("5:45:12 PM"));

    // the main window's activation brings them up to date in the chosen language
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    App().gLangue = 1;
    editor->Activate();
    EXPECT_EQ(editor->mnuDateTime[0]->text(), QStringLiteral("&1 09/03/2024 17:45"));
    EXPECT_EQ(editor->mnuDateTime[1]->text(), QStringLiteral("&2 samedi 9 mars 2024"));
    EXPECT_EQ(editor->mnuDateTimePopupItem[2]->text(), QStringLiteral("samedi 9 mars 2024 17:45"));
}

TEST_F(DateTimeMenuCaptions, TheWindowShowsTodayFromTheStart)
{
    // the captions were written when the window was made, which may have been yesterday
    const QString shown = editor->mnuDateTime[3]->text();
    const QDate now = QDate::currentDate();
    // The test sets no locale, so the expected dates are written with the default one.
    const QString today = QLocale().toString(now, QLocale::ShortFormat);
    const QString yesterday = QLocale().toString(now.addDays(-1), QLocale::ShortFormat);
    EXPECT_TRUE(shown == QStringLiteral("&4 ") + today ||
                shown == QStringLiteral("&4 ") + yesterday)
        << shown.toStdString();
}

} // namespace
} // namespace tav::test
