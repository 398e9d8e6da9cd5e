#pragma once

#include <QString>

namespace tav {

// The number a value begins with, read the way the generators' settings have always been read:
// blanks and tabs anywhere do not count, then a sign, digits, a decimal point and an exponent;
// 0 when the value begins with no number.
double LeadingNumber(const QString &value);

} // namespace tav
