#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList AspProcedures()
{
    return {};
}

} // namespace tav
