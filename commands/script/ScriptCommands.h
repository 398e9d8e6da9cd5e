#pragma once

#include "core/CommandProcedures.h"

namespace tav {

// The command procedures of each script family, by the names the command table gives them.
CommandProcedureList JavaScriptProcedures();  // 398-639
CommandProcedureList VbScriptProcedures();    // 640-807
CommandProcedureList AspProcedures();         // 809-825, 1276-1314
CommandProcedureList SsiProcedures();         // 374-397
CommandProcedureList ColdFusionProcedures();  // 1232-1275, 1315-1321
CommandProcedureList ObjectModelProcedures(); // 827-1065
CommandProcedureList NetscapeProcedures();    // 1066-1231
// The page wizards, the colour value (11-22 but 12 and 20, 1322).
CommandProcedureList WizardProcedures();

} // namespace tav
