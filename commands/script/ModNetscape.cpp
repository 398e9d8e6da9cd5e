/*
 * Defines the Netscape insert commands, along with some JavaScript ones that the Netscape engine
 * serves, and publishes them by name. The operations list is included twice under different
 * macros, once for the functions and once for the table rows. Several codes can share one engine
 * operation: a second code passes the flag 1 where the first passes 0, and a group code passes its
 * index. Those second and group codes are written out by hand, both as functions and as rows. All
 * calls go through RunNetscape to RunScriptCommand.
 */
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
    // Only the plain commands ask this function; the flag, JavaScript, second and group commands
    // pass null themselves. The test for 1079 therefore works only while that code is a plain
    // entry in the operations list.
    return code == 1079 ? &GeneralSettings::gHtmlFiles : nullptr;
}

// Args is deduced both from the operation's parameters and from the values passed, and the two
// must agree exactly. The literals 0 and 1 give int, so an operation taking bool or a different
// number of arguments does not compile. The folder is not deduced, which is why a bare nullptr is
// accepted for it.
template <typename... Args>
void RunNetscape(void (NetscapeEngine::*operation)(Args...), FolderSetting folder, Args... args)
{
    RunScriptCommand(&EditorWindow::NetscapeControl, operation, folder, args...);
}

} // namespace

// The code is used twice: pasted into the names, and as an ordinary number for NetscapeFolder, so
// 1079 gets the HTML documents setting and other codes get null.
#define TAV_NAV_PLAIN(code)                                                                        \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItem##code, NetscapeFolder(code));                    \
    }
// Passes the flag 0, the first of the two forms of a shared operation. The argument named other is
// accepted because the list entries have two arguments, but it produces nothing here; the function
// for the second code comes from TAV_NAV_SECOND.
#define TAV_NAV_FLAG(code, other)                                                                  \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItem##code, nullptr, 0);                              \
    }
// As the flag form, for operations that take the form's number as well, which is also passed as 0.
#define TAV_NAV_FLAG_FORM(code, other)                                                             \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItem##code, nullptr, 0, 0);                           \
    }
// These functions have the same name pattern and namespace as those in ModJavaScript.cpp, so a
// code may be in only one of the two lists; in both, the function would be defined twice and the
// program would not link.
#define TAV_NAV_JAVASCRIPT(code)                                                                   \
    void InsertJavaScriptItem##code()                                                              \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::JavaScriptItem##code, nullptr);                               \
    }
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT

// The second code of a shared operation passes the flag 1 (then 0 for the form's number).
#define TAV_NAV_SECOND(code, first)                                                                \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItem##first, nullptr, 1);                             \
    }
// For example, 1152 with 1111 becomes InsertNetscapeItem1152, which calls NetscapeItem1111 with 1
// and 0.
#define TAV_NAV_SECOND_FORM(code, first)                                                           \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItem##first, nullptr, 1, 0);                          \
    }
// The second number names the operation that is run. The two numbers lie 41 apart for codes 1129
// to 1156 (1129 and 1088) and 19 apart for 1192 to 1194 (1193 and 1174), a useful check because a
// wrong but existing operation with the same parameters still compiles.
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
#define TAV_NAV_GROUP(code, group, index)                                                          \
    void InsertNetscapeItem##code()                                                                \
    {                                                                                              \
        RunNetscape(&NetscapeEngine::NetscapeItemGroup##group, nullptr, index);                    \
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
    // Here the list macros produce rows instead of functions. The two flag macros reuse the plain
    // one, since a row needs just the code and not the arguments. The list yields no rows for the
    // second and group codes, so they follow by hand, and a new one needs both its macro use above
    // and a row here. The table is static so that its rows remain after the return.
    static constexpr CommandProcedure procedures[] = {
#define TAV_NAV_PLAIN(code) NamedProcedure("InsertNetscapeItem" #code, &InsertNetscapeItem##code),
#define TAV_NAV_FLAG(code, other) TAV_NAV_PLAIN(code)
#define TAV_NAV_FLAG_FORM(code, other) TAV_NAV_PLAIN(code)
#define TAV_NAV_JAVASCRIPT(code)                                                                   \
    NamedProcedure("InsertJavaScriptItem" #code, &InsertJavaScriptItem##code),
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT
        NamedProcedure("InsertNetscapeItem1129", &InsertNetscapeItem1129),
        NamedProcedure("InsertNetscapeItem1130", &InsertNetscapeItem1130),
        NamedProcedure("InsertNetscapeItem1131", &InsertNetscapeItem1131),
        NamedProcedure("InsertNetscapeItem1132", &InsertNetscapeItem1132),
        NamedProcedure("InsertNetscapeItem1133", &InsertNetscapeItem1133),
        NamedProcedure("InsertNetscapeItem1134", &InsertNetscapeItem1134),
        NamedProcedure("InsertNetscapeItem1135", &InsertNetscapeItem1135),
        NamedProcedure("InsertNetscapeItem1136", &InsertNetscapeItem1136),
        NamedProcedure("InsertNetscapeItem1147", &InsertNetscapeItem1147),
        NamedProcedure("InsertNetscapeItem1148", &InsertNetscapeItem1148),
        NamedProcedure("InsertNetscapeItem1149", &InsertNetscapeItem1149),
        NamedProcedure("InsertNetscapeItem1150", &InsertNetscapeItem1150),
        NamedProcedure("InsertNetscapeItem1156", &InsertNetscapeItem1156),
        NamedProcedure("InsertNetscapeItem1152", &InsertNetscapeItem1152),
        NamedProcedure("InsertNetscapeItem1153", &InsertNetscapeItem1153),
        NamedProcedure("InsertNetscapeItem1154", &InsertNetscapeItem1154),
        NamedProcedure("InsertNetscapeItem1155", &InsertNetscapeItem1155),
        NamedProcedure("InsertNetscapeItem1193", &InsertNetscapeItem1193),
        NamedProcedure("InsertNetscapeItem1194", &InsertNetscapeItem1194),
        NamedProcedure("InsertNetscapeItem1192", &InsertNetscapeItem1192),
        NamedProcedure("InsertNetscapeItem1119", &InsertNetscapeItem1119),
        NamedProcedure("InsertNetscapeItem1172", &InsertNetscapeItem1172),
        NamedProcedure("InsertNetscapeItem1191", &InsertNetscapeItem1191),
        NamedProcedure("InsertNetscapeItem1198", &InsertNetscapeItem1198),
        NamedProcedure("InsertNetscapeItem1218", &InsertNetscapeItem1218),
        NamedProcedure("InsertNetscapeItem1081", &InsertNetscapeItem1081),
        NamedProcedure("InsertNetscapeItem1105", &InsertNetscapeItem1105),
        NamedProcedure("InsertNetscapeItem1110", &InsertNetscapeItem1110),
        NamedProcedure("InsertNetscapeItem1118", &InsertNetscapeItem1118),
        NamedProcedure("InsertNetscapeItem1123", &InsertNetscapeItem1123),
        NamedProcedure("InsertNetscapeItem1146", &InsertNetscapeItem1146),
        NamedProcedure("InsertNetscapeItem1151", &InsertNetscapeItem1151),
        NamedProcedure("InsertNetscapeItem1087", &InsertNetscapeItem1087),
        NamedProcedure("InsertNetscapeItem1128", &InsertNetscapeItem1128),
        NamedProcedure("InsertNetscapeItem1197", &InsertNetscapeItem1197),
        NamedProcedure("InsertNetscapeItem1217", &InsertNetscapeItem1217),
    };
    return procedures;
}

} // namespace tav
