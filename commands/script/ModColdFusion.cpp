/*
 * Defines the ColdFusion insert commands and publishes them by name. One macro writes every
 * function: it passes the editor window's ColdFusion control, the engine operation with the same
 * code and a start folder to RunScriptCommand. The folder is the one thing that differs in kind
 * between commands: the HTML documents setting, the applets setting for 1315, or null for 1317 to
 * 1321. Those last five depend on what ran before them, because the folder stays in the engine
 * between commands. ColdFusionProcedures() then returns the table of names and functions.
 */
#include "commands/script/ModColdFusion.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/ColdFusionEngine.h"

namespace tav {

// Pastes the code into the function's name and the operation's name, and drops the folder argument
// into the call unchanged. For example, 1315 with the applets setting becomes
// InsertColdFusionItem1315, which runs ColdFusionItem1315 with that setting. The folder is the
// address of a setting, not its text, so no path is fixed when the command is defined. Null is a
// real choice here and not a missing value: it leaves the engine's folder untouched. Since the
// argument has no default, each new command has to state which case it wants. The expansion is a
// whole function, so its uses need no semicolon.
#define TAV_CF_COMMAND(code, folder)                                                               \
    void InsertColdFusionItem##code()                                                              \
    {                                                                                              \
        RunScriptCommand(&EditorWindow::ColdFusionControl,                                         \
                         &ColdFusionEngine::ColdFusionItem##code, folder);                         \
    }

// Templates, pages and files start in the HTML documents folder.
TAV_CF_COMMAND(1232, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1233, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1234, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1235, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1236, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1237, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1238, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1239, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1240, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1241, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1242, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1243, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1244, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1245, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1246, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1247, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1248, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1249, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1250, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1251, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1252, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1253, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1254, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1255, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1256, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1257, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1258, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1259, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1260, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1261, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1262, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1263, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1264, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1265, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1266, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1267, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1268, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1269, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1270, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1271, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1272, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1273, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1274, &GeneralSettings::gHtmlFiles)
TAV_CF_COMMAND(1275, &GeneralSettings::gHtmlFiles)

// CFAPPLET picks its applet from the applets folder.
TAV_CF_COMMAND(1315, &GeneralSettings::gAppletFiles)

TAV_CF_COMMAND(1316, &GeneralSettings::gHtmlFiles)

// The file tags keep whatever folder the engine was given last.
TAV_CF_COMMAND(1317, nullptr)
TAV_CF_COMMAND(1318, nullptr)
TAV_CF_COMMAND(1319, nullptr)
TAV_CF_COMMAND(1320, nullptr)
TAV_CF_COMMAND(1321, nullptr)

#undef TAV_CF_COMMAND

CommandProcedureList ColdFusionProcedures()
{
    // The table must stay static: it is local to the function, and without that word its rows
    // would be gone on return, leaving a list that merely refers to them with nothing behind it.
    // Being constexpr, it is complete before the program runs, so the function can be called
    // early, even while other objects are still being set up. The rows are written by hand,
    // separately from the macro uses above, so a new command needs both. The text of a row is not
    // checked against its function. The jump from 1275 to 1315 is no omission: codes 1276 to 1314
    // belong to the ASP commands.
    static constexpr CommandProcedure procedures[] = {
        NamedProcedure("InsertColdFusionItem1232", &InsertColdFusionItem1232),
        NamedProcedure("InsertColdFusionItem1233", &InsertColdFusionItem1233),
        NamedProcedure("InsertColdFusionItem1234", &InsertColdFusionItem1234),
        NamedProcedure("InsertColdFusionItem1235", &InsertColdFusionItem1235),
        NamedProcedure("InsertColdFusionItem1236", &InsertColdFusionItem1236),
        NamedProcedure("InsertColdFusionItem1237", &InsertColdFusionItem1237),
        NamedProcedure("InsertColdFusionItem1238", &InsertColdFusionItem1238),
        NamedProcedure("InsertColdFusionItem1239", &InsertColdFusionItem1239),
        NamedProcedure("InsertColdFusionItem1240", &InsertColdFusionItem1240),
        NamedProcedure("InsertColdFusionItem1241", &InsertColdFusionItem1241),
        NamedProcedure("InsertColdFusionItem1242", &InsertColdFusionItem1242),
        NamedProcedure("InsertColdFusionItem1243", &InsertColdFusionItem1243),
        NamedProcedure("InsertColdFusionItem1244", &InsertColdFusionItem1244),
        NamedProcedure("InsertColdFusionItem1245", &InsertColdFusionItem1245),
        NamedProcedure("InsertColdFusionItem1246", &InsertColdFusionItem1246),
        NamedProcedure("InsertColdFusionItem1247", &InsertColdFusionItem1247),
        NamedProcedure("InsertColdFusionItem1248", &InsertColdFusionItem1248),
        NamedProcedure("InsertColdFusionItem1249", &InsertColdFusionItem1249),
        NamedProcedure("InsertColdFusionItem1250", &InsertColdFusionItem1250),
        NamedProcedure("InsertColdFusionItem1251", &InsertColdFusionItem1251),
        NamedProcedure("InsertColdFusionItem1252", &InsertColdFusionItem1252),
        NamedProcedure("InsertColdFusionItem1253", &InsertColdFusionItem1253),
        NamedProcedure("InsertColdFusionItem1254", &InsertColdFusionItem1254),
        NamedProcedure("InsertColdFusionItem1255", &InsertColdFusionItem1255),
        NamedProcedure("InsertColdFusionItem1256", &InsertColdFusionItem1256),
        NamedProcedure("InsertColdFusionItem1257", &InsertColdFusionItem1257),
        NamedProcedure("InsertColdFusionItem1258", &InsertColdFusionItem1258),
        NamedProcedure("InsertColdFusionItem1259", &InsertColdFusionItem1259),
        NamedProcedure("InsertColdFusionItem1260", &InsertColdFusionItem1260),
        NamedProcedure("InsertColdFusionItem1261", &InsertColdFusionItem1261),
        NamedProcedure("InsertColdFusionItem1262", &InsertColdFusionItem1262),
        NamedProcedure("InsertColdFusionItem1263", &InsertColdFusionItem1263),
        NamedProcedure("InsertColdFusionItem1264", &InsertColdFusionItem1264),
        NamedProcedure("InsertColdFusionItem1265", &InsertColdFusionItem1265),
        NamedProcedure("InsertColdFusionItem1266", &InsertColdFusionItem1266),
        NamedProcedure("InsertColdFusionItem1267", &InsertColdFusionItem1267),
        NamedProcedure("InsertColdFusionItem1268", &InsertColdFusionItem1268),
        NamedProcedure("InsertColdFusionItem1269", &InsertColdFusionItem1269),
        NamedProcedure("InsertColdFusionItem1270", &InsertColdFusionItem1270),
        NamedProcedure("InsertColdFusionItem1271", &InsertColdFusionItem1271),
        NamedProcedure("InsertColdFusionItem1272", &InsertColdFusionItem1272),
        NamedProcedure("InsertColdFusionItem1273", &InsertColdFusionItem1273),
        NamedProcedure("InsertColdFusionItem1274", &InsertColdFusionItem1274),
        NamedProcedure("InsertColdFusionItem1275", &InsertColdFusionItem1275),
        NamedProcedure("InsertColdFusionItem1315", &InsertColdFusionItem1315),
        NamedProcedure("InsertColdFusionItem1316", &InsertColdFusionItem1316),
        NamedProcedure("InsertColdFusionItem1317", &InsertColdFusionItem1317),
        NamedProcedure("InsertColdFusionItem1318", &InsertColdFusionItem1318),
        NamedProcedure("InsertColdFusionItem1319", &InsertColdFusionItem1319),
        NamedProcedure("InsertColdFusionItem1320", &InsertColdFusionItem1320),
        NamedProcedure("InsertColdFusionItem1321", &InsertColdFusionItem1321),
    };
    // The array converts to the list type on return. No length is passed and the table has no end
    // marker, so the size comes from the array itself and a new row needs no count to be changed.
    // At present that gives 51 rows: 44 for codes 1232 to 1275 and 7 for codes 1315 to 1321.
    return procedures;
}

} // namespace tav
