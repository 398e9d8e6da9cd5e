#include "mainwindow/RepeatDispatcher.h"

#include "documents/RepeatableCodes.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/CommandDispatch.h"

namespace tav {

bool HasRepeatRow(CommandCode code)
{
    // Only a row bound to a procedure counts: Repeat is never offered for a code it would run
    // nothing for (an item the engines report without a command, a family not yet built).
    const BoundCommand *command = ProgramDispatchTables().Repeat(CodeValue(code));
    return command && *command;
}

void RepeatLastCommand(frmTavDocument &document)
{
    const BoundCommand *command = ProgramDispatchTables().Repeat(CodeValue(document.UndoValue));
    if (!command || !*command)
        return;
    RunBoundCommand(*command, &document);
}

void InstallRepeatDispatcher()
{
    SetRepeatableCodeTest(&HasRepeatRow);
}

} // namespace tav
