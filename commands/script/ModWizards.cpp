#include "commands/script/ScriptCommands.h"

namespace tav {

CommandProcedureList WizardProcedures()
{
    return {};
}

} // namespace tav
