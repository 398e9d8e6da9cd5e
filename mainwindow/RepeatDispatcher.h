#pragma once

#include "core/CommandCode.h"

namespace tav {

class frmTavDocument;

// Runs the command of the document's last change once more (Edit > Repeat). It keeps no state
// and takes no snapshot: the command records its change again as the document's last change.
// A code without a row does nothing.
void RepeatLastCommand(frmTavDocument &document);

// True when the repeat table has a row for the code. The table holds the commands the program
// has: a code whose command does not exist yet has no row, so Repeat is never offered for it.
bool HasRepeatRow(CommandCode code);

// Makes the Repeat flag of every change follow the table.
void InstallRepeatDispatcher();

} // namespace tav
