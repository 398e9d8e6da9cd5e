#pragma once

#include <QColor>

namespace tav {

// The one colour convention of the program: a 32-bit number with red in the low byte
// (0x00BBGGRR), as the common dialog returns it and as settings and pages store it.
inline qint32 ColorNumberFromQColor(const QColor &color)
{
    return qint32(color.red()) | (qint32(color.green()) << 8) | (qint32(color.blue()) << 16);
}

inline QColor QColorFromColorNumber(qint32 number)
{
    return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff);
}

} // namespace tav
