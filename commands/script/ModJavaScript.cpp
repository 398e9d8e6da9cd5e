/*
 * Defines the JavaScript insert commands and publishes them by name. The item list is included
 * twice, first to write the functions and then to write their table rows, so the two cannot drift
 * apart. No command here sets a folder.
 */
#include "commands/script/ModJavaScript.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/JavaScriptEngine.h"

namespace tav {

#define TAV_JAVASCRIPT_ITEM(code)                                                              \
    void InsertJavaScriptItem##code()                                                          \
    {                                                                                          \
        RunScriptCommand(&EditorWindow::JavaScriptControl,                                     \
                         &JavaScriptEngine::JavaScriptItem##code, nullptr);                    \
    }
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM

// The index reaches the engine unchanged; it selects the variant within the group, so one function
// serves several command codes.
void InsertJavaScriptItemGroup400(int index)
{
    RunScriptCommand(&EditorWindow::JavaScriptControl, &JavaScriptEngine::JavaScriptItemGroup400,
                     nullptr, index);
}

void InsertJavaScriptItemGroup401(int index)
{
    RunScriptCommand(&EditorWindow::JavaScriptControl, &JavaScriptEngine::JavaScriptItemGroup401,
                     nullptr, index);
}

namespace {

// A code added to the item list gets its row here by itself. The two group commands are outside
// that list and need rows by hand.
const CommandProcedure kProcedures[] = {
#define TAV_JAVASCRIPT_ITEM(code)                                                              \
    NamedProcedure("InsertJavaScriptItem" #code, &InsertJavaScriptItem##code),
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM
    NamedProcedure("InsertJavaScriptItemGroup400", &InsertJavaScriptItemGroup400),
    NamedProcedure("InsertJavaScriptItemGroup401", &InsertJavaScriptItemGroup401),
};

} // namespace

CommandProcedureList JavaScriptProcedures()
{
    return kProcedures;
}

} // namespace tav
