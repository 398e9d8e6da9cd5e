#pragma once

#include <QString>

namespace tav {

// The text after "=" that an INI file reads back as value, for files written line by line
// rather than through IniFile: quoted when blanks at its ends or a pair of quotes around it
// would otherwise be lost, in the "@Lines(" form when it holds a line break or would read as
// that form. Empty for an empty value.
QString IniValueText(const QString &value);

} // namespace tav
