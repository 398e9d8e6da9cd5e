/*
 * Writes dates and times in a small set of named formats, and supplies the current moment they are
 * usually applied to. DateTimeStampText maps a stamp number to one or two named formats and joins
 * them with a space, while FormatNamedDateTime does the actual writing. The clock is one
 * replaceable function shared by the whole program.
 */
#include "core/DateTimeFormats.h"

namespace tav {

QString LongTimeFormat(const QLocale &locale)
{
    // "t" is the time zone: dropped wherever it stands outside quoted text
    const QString format = locale.timeFormat(QLocale::LongFormat);
    // For example "HH:mm:ss t" becomes "HH:mm:ss " and simplified() then trims the trailing space.
    // The quotes themselves are kept, since the format still needs them when it is applied.
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        kept += c;
    }
    return kept.simplified();
}

QString FormatNamedDateTime(const QDateTime &moment, NamedDateFormat format, const QLocale &locale)
{
    switch (format) {
    case NamedDateFormat::ShortDate:
        return locale.toString(moment.date(), QLocale::ShortFormat);
    case NamedDateFormat::LongDate:
        return locale.toString(moment.date(), QLocale::LongFormat);
    case NamedDateFormat::LongTime:
        return locale.toString(moment.time(), LongTimeFormat(locale));
    case NamedDateFormat::MediumTime:
        // the AM/PM text as the locale writes it
        return locale.toString(moment.time(), QStringLiteral("h:mm Ap"));
    case NamedDateFormat::ShortTime:
        return locale.toString(moment.time(), QStringLiteral("HH:mm"));
    }
    return {};
}

QString DateTimeStampText(int format, int langue, const QDateTime &moment, const QLocale &locale)
{
    // Used by formats 1 and 3 only: at five past two in the afternoon, format 1 ends in "14:05"
    // for langue 1 and in "2:05" with the AM/PM text otherwise.
    const NamedDateFormat languageTime =
        langue == 1 ? NamedDateFormat::ShortTime : NamedDateFormat::MediumTime;
    auto text = [&](NamedDateFormat named) { return FormatNamedDateTime(moment, named, locale); };
    switch (format) {
    case 1:
        return text(NamedDateFormat::ShortDate) + u' ' + text(languageTime);
    case 2:
        return text(NamedDateFormat::LongDate);
    case 3:
        return text(NamedDateFormat::LongDate) + u' ' + text(languageTime);
    case 4:
        return text(NamedDateFormat::ShortDate);
    case 5:
        return text(NamedDateFormat::LongTime);
    case 6:
        return text(NamedDateFormat::MediumTime);
    case 7:
        return text(NamedDateFormat::ShortTime);
    default:
        return {};
    }
}

static DateTimeClock &Clock()
{
    static DateTimeClock clock;
    return clock;
}

void SetDateTimeClock(DateTimeClock clock)
{
    Clock() = std::move(clock);
}

QDateTime CurrentDateTime()
{
    // An empty function tests false, which is how a null clock brings the system time back.
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

} // namespace tav
