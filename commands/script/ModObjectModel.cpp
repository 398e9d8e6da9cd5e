#include "commands/script/ModObjectModel.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/ObjectModelEngine.h"

namespace tav {

namespace {

// The start folder each command gives the engine's file chooser first; null for the commands
// whose item chooses no file (those leave the folder as the last command set it).
constexpr FolderSetting HomFolder(int code)
{
    switch (code) {
    case 839:  // window.open
    case 868:  // an area's link
    case 961:  // a floating frame's page
    case 972:  // a form's action
    case 979:  // location.replace
    case 1008: // window.navigate
    case 1019: // showModalDialog
    case 1029: // location.href
        return &GeneralSettings::gHtmlFiles;
    case 851: // link to a server-side image map
        return &GeneralSettings::gCgiImageMap;
    case 914: // an image's source
    case 918: // a preloaded image
        return &GeneralSettings::gPictureFiles;
    default:
        return nullptr;
    }
}

} // namespace

#define TAV_HOM_OPERATION(code)                                                                    \
    void RunHomCommand##code()                                                                     \
    {                                                                                              \
        RunScriptCommand(&EditorWindow::ObjectModelControl, &ObjectModelEngine::HomCommand##code,  \
                         HomFolder(code));                                                         \
    }
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION

CommandProcedureList ObjectModelProcedures()
{
    static constexpr CommandProcedure procedures[] = {
#define TAV_HOM_OPERATION(code) NamedProcedure("RunHomCommand" #code, &RunHomCommand##code),
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION
    };
    return procedures;
}

} // namespace tav
