#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

namespace tav {

// The named date and time formats of the date and time items. None of them shows a time zone.
enum class NamedDateFormat {
    ShortDate,  // the locale's short date
    LongDate,   // the locale's long date
    LongTime,   // the locale's long time: hours, minutes and seconds
    MediumTime, // 12-hour clock: hours and minutes with the locale's AM/PM text
    ShortTime,  // 24-hour clock: hours and minutes
};

// The moment written in the named format of the locale.
QString FormatNamedDateTime(const QDateTime &moment, NamedDateFormat format,
                            const QLocale &locale = QLocale());

// The locale's long time format without its time-zone part.
QString LongTimeFormat(const QLocale &locale);

// The caption of item 0 to 7 of the date and time items at that moment: with the access-key
// prefix "&1 " to "&7 " for the Html menu's items (withAccessKey), without it for the pop-up's.
// The combined items show the time on the 24-hour clock in French (langue 1) and on the 12-hour
// clock in English (langue 2). Empty for the separator (item 4) and for any other index.
QString DateTimeCaption(int index, bool withAccessKey, int langue, const QDateTime &moment,
                        const QLocale &locale = QLocale());

// The format number an item inserts its stamp in (1 to 7); 0 for the separator.
int DateTimeInsertionFormat(int index);

// The clock the captions read, each time they are built; tests set a fixed one (null puts the
// system clock back).
using DateTimeClock = std::function<QDateTime()>;
void SetDateTimeClock(DateTimeClock clock);
QDateTime CurrentDateTime();

} // namespace tav
