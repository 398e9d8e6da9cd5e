#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList SsiProcedures()
{
    return {};
}

} // namespace tav
