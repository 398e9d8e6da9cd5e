/*
 * Decides whether Repeat can run a command, by an installed test or else by the command table.
 */
#include "documents/RepeatableCodes.h"

#include "platform/CommandCodeTable.h"

namespace tav {

static RepeatableCodeTest g_test = nullptr;

bool IsInRepeatList(CommandCode code)
{
    const CommandCodeRow *row = CommandCodeTable::Program().Row(CodeValue(code));
    // A code without a row is not repeatable.
    return row && row->repeat.runs();
}

bool CanRepeatCode(CommandCode code)
{
    return g_test ? g_test(code) : IsInRepeatList(code);
}

void SetRepeatableCodeTest(RepeatableCodeTest test)
{
    g_test = test;
}

} // namespace tav
