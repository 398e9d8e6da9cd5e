/*
 * Looks the code up in the Tags dispatch table and runs the row's command, passing no document; a
 * missing or unbound row is skipped.
 */
#include "mainwindow/ModScript.h"

#include "mainwindow/CommandDispatch.h"

namespace tav {

void RunCommandByCode(std::int32_t code)
{
    const BoundCommand *command = ProgramDispatchTables().Tags(code);
    if (command && *command)
        RunBoundCommand(*command, nullptr);
}

} // namespace tav
