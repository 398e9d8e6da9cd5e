#include "mainwindow/DateTimeCaptions.h"

#include "core/MenuCaptions.h"

namespace tav {

QString LongTimeFormat(const QLocale &locale)
{
    // "t" is the time zone: dropped wherever it stands outside quoted text
    const QString format = locale.timeFormat(QLocale::LongFormat);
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

QString DateTimeCaption(int index, bool withAccessKey, int langue, const QDateTime &moment,
                        const QLocale &locale)
{
    const NamedDateFormat languageTime =
        langue == 1 ? NamedDateFormat::ShortTime : NamedDateFormat::MediumTime;
    auto text = [&](NamedDateFormat format) { return FormatNamedDateTime(moment, format, locale); };
    QString caption;
    switch (index) {
    case 0:
        caption = text(NamedDateFormat::ShortDate) + u' ' + text(languageTime);
        break;
    case 1:
        caption = text(NamedDateFormat::LongDate);
        break;
    case 2:
        caption = text(NamedDateFormat::LongDate) + u' ' + text(languageTime);
        break;
    case 3:
        caption = text(NamedDateFormat::ShortDate);
        break;
    case 5:
        caption = text(NamedDateFormat::LongTime);
        break;
    case 6:
        caption = text(NamedDateFormat::MediumTime);
        break;
    case 7:
        caption = text(NamedDateFormat::ShortTime);
        break;
    default:
        return {};
    }
    // a literal "&" of a locale's text must not become an access key
    return withAccessKey ? NumberedMenuItemText(DateTimeInsertionFormat(index), caption)
                         : MenuItemText(caption);
}

int DateTimeInsertionFormat(int index)
{
    if (index < 0 || index > 7 || index == 4)
        return 0;
    return index < 4 ? index + 1 : index;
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
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

} // namespace tav
