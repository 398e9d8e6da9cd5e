#pragma once

namespace tav {

// The Netscape object-model commands, InsertNetscapeItem1066() ... InsertNetscapeItem1231()
// (1098 also serves 1100, 1099 also 1101), and the JavaScript commands whose items the
// Netscape engine inserts, InsertJavaScriptItem398() ...; each runs one operation of the
// Netscape engine on the active page.
#define TAV_NAV_PLAIN(code) void InsertNetscapeItem##code();
#define TAV_NAV_FLAG(code, other) void InsertNetscapeItem##code();
#define TAV_NAV_FLAG_FORM(code, other) void InsertNetscapeItem##code();
#define TAV_NAV_JAVASCRIPT(code) void InsertJavaScriptItem##code();
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT

// The second codes of the shared operations, which pass the flag 1.
void InsertNetscapeItem1129();
void InsertNetscapeItem1130();
void InsertNetscapeItem1131();
void InsertNetscapeItem1132();
void InsertNetscapeItem1133();
void InsertNetscapeItem1134();
void InsertNetscapeItem1135();
void InsertNetscapeItem1136();
void InsertNetscapeItem1147();
void InsertNetscapeItem1148();
void InsertNetscapeItem1149();
void InsertNetscapeItem1150();
void InsertNetscapeItem1156();
void InsertNetscapeItem1152();
void InsertNetscapeItem1153();
void InsertNetscapeItem1154();
void InsertNetscapeItem1155();
void InsertNetscapeItem1193();
void InsertNetscapeItem1194();
void InsertNetscapeItem1192();

// The codes of the operations by index: each passes its place in the group.
void InsertNetscapeItem1119();
void InsertNetscapeItem1172();
void InsertNetscapeItem1191();
void InsertNetscapeItem1198();
void InsertNetscapeItem1218();
void InsertNetscapeItem1081();
void InsertNetscapeItem1105();
void InsertNetscapeItem1110();
void InsertNetscapeItem1118();
void InsertNetscapeItem1123();
void InsertNetscapeItem1146();
void InsertNetscapeItem1151();
void InsertNetscapeItem1087();
void InsertNetscapeItem1128();
void InsertNetscapeItem1197();
void InsertNetscapeItem1217();

} // namespace tav
