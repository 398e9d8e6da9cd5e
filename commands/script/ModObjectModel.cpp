#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList ObjectModelProcedures()
{
    return {};
}

} // namespace tav
