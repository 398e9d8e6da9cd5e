#pragma once

#include "core/DateTimeFormats.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tav {

// The caption of item 0 to 7 of the date and time items at that moment: the text the item's
// stamp would write, with the access-key prefix "&1 " to "&7 " for the Html menu's items
// (withAccessKey), without it for the pop-up's. Empty for the separator (item 4) and for any
// other index.
QString DateTimeCaption(int index, bool withAccessKey, int langue, const QDateTime &moment,
                        const QLocale &locale = QLocale());

// The format number an item inserts its stamp in (1 to 7); 0 for the separator.
int DateTimeInsertionFormat(int index);

} // namespace tav
