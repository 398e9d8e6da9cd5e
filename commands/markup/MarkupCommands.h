#pragma once

#include "core/CommandProcedures.h"

namespace tav {

// The HTML tag, INPUT, heading and maths commands, the script pad and the HTML characters
// picker, by the names the command table gives them. Each works on the active document.
CommandProcedureList MarkupProcedures();

} // namespace tav
