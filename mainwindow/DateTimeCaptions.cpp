#include "mainwindow/DateTimeCaptions.h"

#include "core/MenuCaptions.h"

namespace tav {

QString DateTimeCaption(int index, bool withAccessKey, int langue, const QDateTime &moment,
                        const QLocale &locale)
{
    const int format = DateTimeInsertionFormat(index);
    if (format == 0)
        return {};
    const QString caption = DateTimeStampText(format, langue, moment, locale);
    // a literal "&" of a locale's text must not become an access key
    return withAccessKey ? NumberedMenuItemText(format, caption) : MenuItemText(caption);
}

int DateTimeInsertionFormat(int index)
{
    if (index < 0 || index > 7 || index == 4)
        return 0;
    return index < 4 ? index + 1 : index;
}

} // namespace tav
