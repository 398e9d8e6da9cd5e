#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList NetscapeProcedures()
{
    return {};
}

} // namespace tav
