#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList VbScriptProcedures()
{
    return {};
}

} // namespace tav
