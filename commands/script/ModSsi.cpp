/*
 * Gives each server-side include item a procedure without arguments and lists those procedures by
 * name. One macro writes the bodies: each hands RunScriptCommand the window's SSI control, the
 * engine operation of the same number and a null folder. SsiProcedures then pairs each procedure's
 * name, as text, with its address, so a new item needs both a macro line and a table entry here.
 */
#include "commands/script/ModSsi.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/SsiEngine.h"

namespace tav {

// No SSI command sets a folder: the engine browses from the SSI documents folder it was given.
#define TAV_SSI_COMMAND(code)                                                                      \
    void InsertSsiItem##code()                                                                     \
    {                                                                                              \
        RunScriptCommand(&EditorWindow::SsiControl, &SsiEngine::SsiItem##code, nullptr);           \
    }

// The number is pasted into both names: 374 yields InsertSsiItem374, which runs
// SsiEngine::SsiItem374. A number without such an engine member does not compile.
TAV_SSI_COMMAND(374)
TAV_SSI_COMMAND(375)
TAV_SSI_COMMAND(376)
TAV_SSI_COMMAND(377)
TAV_SSI_COMMAND(378)
TAV_SSI_COMMAND(379)
TAV_SSI_COMMAND(380)
TAV_SSI_COMMAND(381)
TAV_SSI_COMMAND(382)
TAV_SSI_COMMAND(383)
TAV_SSI_COMMAND(384)
TAV_SSI_COMMAND(385)
TAV_SSI_COMMAND(386)
TAV_SSI_COMMAND(387)
TAV_SSI_COMMAND(388)
TAV_SSI_COMMAND(389)
TAV_SSI_COMMAND(390)
TAV_SSI_COMMAND(391)
TAV_SSI_COMMAND(392)
TAV_SSI_COMMAND(393)
TAV_SSI_COMMAND(394)
TAV_SSI_COMMAND(395)
TAV_SSI_COMMAND(396)
TAV_SSI_COMMAND(397)

#undef TAV_SSI_COMMAND

CommandProcedureList SsiProcedures()
{
    // Static storage lets the array outlive the call, so a list that refers to its elements stays
    // valid. The names are typed by hand: the compiler checks that each procedure exists, but not
    // that the text beside it agrees.
    static constexpr CommandProcedure procedures[] = {
        NamedProcedure("InsertSsiItem374", &InsertSsiItem374),
        NamedProcedure("InsertSsiItem375", &InsertSsiItem375),
        NamedProcedure("InsertSsiItem376", &InsertSsiItem376),
        NamedProcedure("InsertSsiItem377", &InsertSsiItem377),
        NamedProcedure("InsertSsiItem378", &InsertSsiItem378),
        NamedProcedure("InsertSsiItem379", &InsertSsiItem379),
        NamedProcedure("InsertSsiItem380", &InsertSsiItem380),
        NamedProcedure("InsertSsiItem381", &InsertSsiItem381),
        NamedProcedure("InsertSsiItem382", &InsertSsiItem382),
        NamedProcedure("InsertSsiItem383", &InsertSsiItem383),
        NamedProcedure("InsertSsiItem384", &InsertSsiItem384),
        NamedProcedure("InsertSsiItem385", &InsertSsiItem385),
        NamedProcedure("InsertSsiItem386", &InsertSsiItem386),
        NamedProcedure("InsertSsiItem387", &InsertSsiItem387),
        NamedProcedure("InsertSsiItem388", &InsertSsiItem388),
        NamedProcedure("InsertSsiItem389", &InsertSsiItem389),
        NamedProcedure("InsertSsiItem390", &InsertSsiItem390),
        NamedProcedure("InsertSsiItem391", &InsertSsiItem391),
        NamedProcedure("InsertSsiItem392", &InsertSsiItem392),
        NamedProcedure("InsertSsiItem393", &InsertSsiItem393),
        NamedProcedure("InsertSsiItem394", &InsertSsiItem394),
        NamedProcedure("InsertSsiItem395", &InsertSsiItem395),
        NamedProcedure("InsertSsiItem396", &InsertSsiItem396),
        NamedProcedure("InsertSsiItem397", &InsertSsiItem397),
    };
    return procedures;
}

} // namespace tav
