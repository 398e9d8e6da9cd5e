/*
 * Turns ASP command codes into parameterless functions and publishes them by name. Each
 * InsertAspItem function hands its matching AspEngine operation to RunAsp, which adds the editor
 * window's ASP control and passes everything on to RunScriptCommand. Most functions come from one
 * macro; those that need a start folder are written out by hand. AspProcedures() returns the table
 * that pairs each name with its function. No state is kept here, so a start folder carries over
 * from one command to the next only through the engine.
 */
#include "commands/script/ModAsp.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/AspEngine.h"

namespace tav {

namespace {

// The operation type has no parameters, so an engine operation that took an index or a flag would
// not convert and the call would fail to compile. The default null folder means the command leaves
// the engine's current folder as it is; a caller names a setting only when the command must start
// somewhere definite.
void RunAsp(void (AspEngine::*operation)(), FolderSetting folder = nullptr)
{
    // Only the addresses of the control, the operation and the setting are passed on; no window,
    // engine or folder is read at this point.
    RunScriptCommand(&EditorWindow::AspControl, operation, folder);
}

} // namespace

// The commands that start in the folder the engine holds.
#define TAV_ASP_COMMAND(code)                                                                      \
    void InsertAspItem##code()                                                                     \
    {                                                                                              \
        RunAsp(&AspEngine::AspItem##code);                                                         \
    }
// The number is pasted into both names, so 809 defines InsertAspItem809, which runs
// AspEngine::AspItem809. A code without an engine operation therefore stops the build. The
// expansion is already a complete function, and the semicolon after each use is just an empty
// declaration.
TAV_ASP_COMMAND(809);
TAV_ASP_COMMAND(820);
TAV_ASP_COMMAND(821);
TAV_ASP_COMMAND(822);

// Written out because the macro has no folder argument. It names the HTML documents setting, so
// the command starts there whatever folder the engine held before.
void InsertAspItem824()
{
    RunAsp(&AspEngine::AspItem824, &GeneralSettings::gHtmlFiles);
}

TAV_ASP_COMMAND(818);
TAV_ASP_COMMAND(815);
TAV_ASP_COMMAND(816);
TAV_ASP_COMMAND(817);
TAV_ASP_COMMAND(819);
TAV_ASP_COMMAND(825);
TAV_ASP_COMMAND(810);
TAV_ASP_COMMAND(814);

// Starts in the HTML documents folder like 824, so it cannot use the macro, which would leave the
// folder alone.
void InsertAspItem813()
{
    RunAsp(&AspEngine::AspItem813, &GeneralSettings::gHtmlFiles);
}

TAV_ASP_COMMAND(1283);
TAV_ASP_COMMAND(1284);
TAV_ASP_COMMAND(1285);
TAV_ASP_COMMAND(1286);
TAV_ASP_COMMAND(1288);
TAV_ASP_COMMAND(1287);
TAV_ASP_COMMAND(1289);
TAV_ASP_COMMAND(1294);
TAV_ASP_COMMAND(1290);
TAV_ASP_COMMAND(1293);
TAV_ASP_COMMAND(1295);
TAV_ASP_COMMAND(1296);
TAV_ASP_COMMAND(1299);
TAV_ASP_COMMAND(1300);
TAV_ASP_COMMAND(1301);
TAV_ASP_COMMAND(1302);
TAV_ASP_COMMAND(1303);
TAV_ASP_COMMAND(1304);
TAV_ASP_COMMAND(1305);

// The last of the three ASP commands with a folder of their own, after 824 and 813.
void InsertAspItem1306()
{
    RunAsp(&AspEngine::AspItem1306, &GeneralSettings::gHtmlFiles);
}

TAV_ASP_COMMAND(1307);
TAV_ASP_COMMAND(1310);
TAV_ASP_COMMAND(1312);
TAV_ASP_COMMAND(1313);
TAV_ASP_COMMAND(1314);
TAV_ASP_COMMAND(1276);
TAV_ASP_COMMAND(1278);
TAV_ASP_COMMAND(1281);
TAV_ASP_COMMAND(1282);
TAV_ASP_COMMAND(1291);
TAV_ASP_COMMAND(1292);
TAV_ASP_COMMAND(1297);
TAV_ASP_COMMAND(1298);
TAV_ASP_COMMAND(1308);
TAV_ASP_COMMAND(1311);
TAV_ASP_COMMAND(1309);
TAV_ASP_COMMAND(1277);
TAV_ASP_COMMAND(1279);
TAV_ASP_COMMAND(1280);
#undef TAV_ASP_COMMAND

namespace {

// Each row states the command twice, as text and as a function address. The compiler checks the
// address but not the text, so a mistyped name still builds and is published wrongly. A new
// command needs its definition, its declaration in the header and a row here; without the row it
// compiles but is missing from the published list.
constexpr CommandProcedure kAspProcedures[] = {
    NamedProcedure("InsertAspItem809", &InsertAspItem809),
    NamedProcedure("InsertAspItem820", &InsertAspItem820),
    NamedProcedure("InsertAspItem821", &InsertAspItem821),
    NamedProcedure("InsertAspItem822", &InsertAspItem822),
    NamedProcedure("InsertAspItem824", &InsertAspItem824),
    NamedProcedure("InsertAspItem818", &InsertAspItem818),
    NamedProcedure("InsertAspItem815", &InsertAspItem815),
    NamedProcedure("InsertAspItem816", &InsertAspItem816),
    NamedProcedure("InsertAspItem817", &InsertAspItem817),
    NamedProcedure("InsertAspItem819", &InsertAspItem819),
    NamedProcedure("InsertAspItem825", &InsertAspItem825),
    NamedProcedure("InsertAspItem810", &InsertAspItem810),
    NamedProcedure("InsertAspItem814", &InsertAspItem814),
    NamedProcedure("InsertAspItem813", &InsertAspItem813),
    NamedProcedure("InsertAspItem1283", &InsertAspItem1283),
    NamedProcedure("InsertAspItem1284", &InsertAspItem1284),
    NamedProcedure("InsertAspItem1285", &InsertAspItem1285),
    NamedProcedure("InsertAspItem1286", &InsertAspItem1286),
    NamedProcedure("InsertAspItem1288", &InsertAspItem1288),
    NamedProcedure("InsertAspItem1287", &InsertAspItem1287),
    NamedProcedure("InsertAspItem1289", &InsertAspItem1289),
    NamedProcedure("InsertAspItem1294", &InsertAspItem1294),
    NamedProcedure("InsertAspItem1290", &InsertAspItem1290),
    NamedProcedure("InsertAspItem1293", &InsertAspItem1293),
    NamedProcedure("InsertAspItem1295", &InsertAspItem1295),
    NamedProcedure("InsertAspItem1296", &InsertAspItem1296),
    NamedProcedure("InsertAspItem1299", &InsertAspItem1299),
    NamedProcedure("InsertAspItem1300", &InsertAspItem1300),
    NamedProcedure("InsertAspItem1301", &InsertAspItem1301),
    NamedProcedure("InsertAspItem1302", &InsertAspItem1302),
    NamedProcedure("InsertAspItem1303", &InsertAspItem1303),
    NamedProcedure("InsertAspItem1304", &InsertAspItem1304),
    NamedProcedure("InsertAspItem1305", &InsertAspItem1305),
    NamedProcedure("InsertAspItem1306", &InsertAspItem1306),
    NamedProcedure("InsertAspItem1307", &InsertAspItem1307),
    NamedProcedure("InsertAspItem1310", &InsertAspItem1310),
    NamedProcedure("InsertAspItem1312", &InsertAspItem1312),
    NamedProcedure("InsertAspItem1313", &InsertAspItem1313),
    NamedProcedure("InsertAspItem1314", &InsertAspItem1314),
    NamedProcedure("InsertAspItem1276", &InsertAspItem1276),
    NamedProcedure("InsertAspItem1278", &InsertAspItem1278),
    NamedProcedure("InsertAspItem1281", &InsertAspItem1281),
    NamedProcedure("InsertAspItem1282", &InsertAspItem1282),
    NamedProcedure("InsertAspItem1291", &InsertAspItem1291),
    NamedProcedure("InsertAspItem1292", &InsertAspItem1292),
    NamedProcedure("InsertAspItem1297", &InsertAspItem1297),
    NamedProcedure("InsertAspItem1298", &InsertAspItem1298),
    NamedProcedure("InsertAspItem1308", &InsertAspItem1308),
    NamedProcedure("InsertAspItem1311", &InsertAspItem1311),
    NamedProcedure("InsertAspItem1309", &InsertAspItem1309),
    NamedProcedure("InsertAspItem1277", &InsertAspItem1277),
    NamedProcedure("InsertAspItem1279", &InsertAspItem1279),
    NamedProcedure("InsertAspItem1280", &InsertAspItem1280),
};

} // namespace

// The table sits at namespace scope, so its rows outlive the call and can be used at any time
// after it.
CommandProcedureList AspProcedures()
{
    return kAspProcedures;
}

} // namespace tav
