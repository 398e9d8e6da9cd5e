#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList JavaScriptProcedures()
{
    return {};
}

} // namespace tav
