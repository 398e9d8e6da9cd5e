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

// The command table's answer: the codes whose row gives Repeat something to run (not the
// program's own operations, the tags a page holds once, the attributes and the items without a
// procedure).
bool IsInRepeatList(CommandCode code);

} // namespace tav
