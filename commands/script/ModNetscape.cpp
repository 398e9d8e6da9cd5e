#include "commands/script/ModNetscape.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/NetscapeEngine.h"

namespace tav {

namespace {

// Only "go to a page" (location.href) starts its file chooser in the pages folder; the other
// items that choose a file start where the folder was set last.
constexpr FolderSetting NetscapeFolder(int code)
{
    return code == 1079 ? &GeneralSettings::gHtmlFiles : nullptr;
}

template <typename... Args> void RunNetscape(void (NetscapeEngine::*operation)(Args...),
                                             FolderSetting folder, Args... args)
{
    RunScriptCommand(&EditorWindow::NetscapeControl, operation, folder, args...);
}

} // namespace

#define TAV_NAV_PLAIN(code)                                                                       \
    void InsertNetscapeItem##code()                                                               \
    {                                                                                             \
        RunNetscape(&NetscapeEngine::NetscapeItem##code, NetscapeFolder(code));                   \
    }
#define TAV_NAV_FLAG(code, other)                                                                 \
    void InsertNetscapeItem##code() { RunNetscape(&NetscapeEngine::NetscapeItem##code, nullptr, 0); }
#define TAV_NAV_FLAG_FORM(code, other)                                                            \
    void InsertNetscapeItem##code()                                                               \
    {                                                                                             \
        RunNetscape(&NetscapeEngine::NetscapeItem##code, nullptr, 0, 0);                          \
    }
#define TAV_NAV_JAVASCRIPT(code)                                                                  \
    void InsertJavaScriptItem##code()                                                             \
    {                                                                                             \
        RunNetscape(&NetscapeEngine::JavaScriptItem##code, nullptr);                              \
    }
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT

// The second code of a shared operation passes the flag 1 (then 0 for the form's number).
#define TAV_NAV_SECOND(code, first)                                                               \
    void InsertNetscapeItem##code() { RunNetscape(&NetscapeEngine::NetscapeItem##first, nullptr, 1); }
#define TAV_NAV_SECOND_FORM(code, first)                                                          \
    void InsertNetscapeItem##code()                                                               \
    {                                                                                             \
        RunNetscape(&NetscapeEngine::NetscapeItem##first, nullptr, 1, 0);                         \
    }
TAV_NAV_SECOND(1129, 1088)
TAV_NAV_SECOND(1130, 1089)
TAV_NAV_SECOND(1131, 1090)
TAV_NAV_SECOND(1132, 1091)
TAV_NAV_SECOND(1133, 1092)
TAV_NAV_SECOND(1134, 1093)
TAV_NAV_SECOND(1135, 1094)
TAV_NAV_SECOND(1136, 1095)
TAV_NAV_SECOND(1147, 1106)
TAV_NAV_SECOND(1148, 1107)
TAV_NAV_SECOND(1149, 1108)
TAV_NAV_SECOND(1150, 1109)
TAV_NAV_SECOND(1156, 1115)
TAV_NAV_SECOND_FORM(1152, 1111)
TAV_NAV_SECOND_FORM(1153, 1112)
TAV_NAV_SECOND_FORM(1154, 1113)
TAV_NAV_SECOND_FORM(1155, 1114)
TAV_NAV_SECOND(1193, 1174)
TAV_NAV_SECOND(1194, 1175)
TAV_NAV_SECOND(1192, 1173)
#undef TAV_NAV_SECOND
#undef TAV_NAV_SECOND_FORM

// The codes of an operation by index pass their place in its group.
#define TAV_NAV_GROUP(code, group, index)                                                         \
    void InsertNetscapeItem##code()                                                               \
    {                                                                                             \
        RunNetscape(&NetscapeEngine::NetscapeItemGroup##group, nullptr, index);                   \
    }
TAV_NAV_GROUP(1119, 1119, 0)
TAV_NAV_GROUP(1172, 1119, 1)
TAV_NAV_GROUP(1191, 1119, 2)
TAV_NAV_GROUP(1198, 1119, 3)
TAV_NAV_GROUP(1218, 1119, 4)
TAV_NAV_GROUP(1081, 1081, 0)
TAV_NAV_GROUP(1105, 1081, 1)
TAV_NAV_GROUP(1110, 1081, 2)
TAV_NAV_GROUP(1118, 1081, 3)
TAV_NAV_GROUP(1123, 1081, 4)
TAV_NAV_GROUP(1146, 1081, 5)
TAV_NAV_GROUP(1151, 1081, 6)
TAV_NAV_GROUP(1087, 1081, 7)
TAV_NAV_GROUP(1128, 1081, 8)
TAV_NAV_GROUP(1197, 1081, 9)
TAV_NAV_GROUP(1217, 1081, 10)
#undef TAV_NAV_GROUP

CommandProcedureList NetscapeProcedures()
{
    static constexpr CommandProcedure procedures[] = {
#define TAV_NAV_PLAIN(code) NamedProcedure("InsertNetscapeItem" #code, &InsertNetscapeItem##code),
#define TAV_NAV_FLAG(code, other) TAV_NAV_PLAIN(code)
#define TAV_NAV_FLAG_FORM(code, other) TAV_NAV_PLAIN(code)
#define TAV_NAV_JAVASCRIPT(code)                                                                  \
    NamedProcedure("InsertJavaScriptItem" #code, &InsertJavaScriptItem##code),
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT
#define TAV_NAV_NAMED(code) NamedProcedure("InsertNetscapeItem" #code, &InsertNetscapeItem##code),
        TAV_NAV_NAMED(1129) TAV_NAV_NAMED(1130) TAV_NAV_NAMED(1131) TAV_NAV_NAMED(1132)
        TAV_NAV_NAMED(1133) TAV_NAV_NAMED(1134) TAV_NAV_NAMED(1135) TAV_NAV_NAMED(1136)
        TAV_NAV_NAMED(1147) TAV_NAV_NAMED(1148) TAV_NAV_NAMED(1149) TAV_NAV_NAMED(1150)
        TAV_NAV_NAMED(1156) TAV_NAV_NAMED(1152) TAV_NAV_NAMED(1153) TAV_NAV_NAMED(1154)
        TAV_NAV_NAMED(1155) TAV_NAV_NAMED(1193) TAV_NAV_NAMED(1194) TAV_NAV_NAMED(1192)
        TAV_NAV_NAMED(1119) TAV_NAV_NAMED(1172) TAV_NAV_NAMED(1191) TAV_NAV_NAMED(1198)
        TAV_NAV_NAMED(1218) TAV_NAV_NAMED(1081) TAV_NAV_NAMED(1105) TAV_NAV_NAMED(1110)
        TAV_NAV_NAMED(1118) TAV_NAV_NAMED(1123) TAV_NAV_NAMED(1146) TAV_NAV_NAMED(1151)
        TAV_NAV_NAMED(1087) TAV_NAV_NAMED(1128) TAV_NAV_NAMED(1197) TAV_NAV_NAMED(1217)
#undef TAV_NAV_NAMED
    };
    return procedures;
}

} // namespace tav
