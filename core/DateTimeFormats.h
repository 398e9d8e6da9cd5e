#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

namespace tav {

// The date and time formats that the date and time items show and that the last-updated
// stamp writes, from one place. None of them shows a time zone.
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

// The date and time text of stamp format 1 to 7: 1 short date and time, 2 long date, 3 long
// date and time, 4 short date, 5 long time, 6 medium time, 7 short time. The combined formats
// show the time on the 24-hour clock in French (langue 1), on the 12-hour clock otherwise.
// Empty for any other format.
QString DateTimeStampText(int format, int langue, const QDateTime &moment,
                          const QLocale &locale = QLocale());

// The clock the captions and the stamp read, each time they are built; tests set a fixed one
// (null puts the system clock back).
using DateTimeClock = std::function<QDateTime()>;
void SetDateTimeClock(DateTimeClock clock);
QDateTime CurrentDateTime();

} // namespace tav
