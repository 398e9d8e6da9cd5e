#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList ColdFusionProcedures()
{
    return {};
}

} // namespace tav
