#pragma once

#include "core/CommandCode.h"

namespace tav {

// True when Repeat can run the command of this code again: the one decision behind the
// Repeat flag of every change. Without an installed test it answers from the list of codes
// that the Repeat dispatcher runs.
bool CanRepeatCode(CommandCode code);

// The Repeat dispatcher installs its own table's test here (null puts the list back).
using RepeatableCodeTest = bool (*)(CommandCode code);
void SetRepeatableCodeTest(RepeatableCodeTest test);

// The built-in list: every code from 1 to 1322 but the program's own operations that have no
// command to run again (cut, date stamp, delete, quick-connect link, strip tags, typed key, data
// form, image map, database table, user-defined tag), the tags that a page holds once, the
// attributes and a few items without a procedure.
bool IsInRepeatList(CommandCode code);

} // namespace tav
