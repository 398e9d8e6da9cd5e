/*
 * Declares the ASP insert commands so that they can be called directly as well as through the
 * named list built in ModAsp.cpp. They take no arguments and return nothing, so a caller gets no
 * result to test.
 */
#pragma once

namespace tav {

// The ASP commands, one per code, in the engine's order of operations.
void InsertAspItem809();
void InsertAspItem820();
void InsertAspItem821();
void InsertAspItem822();
// This command, 813 and 1306 set the HTML documents folder first; the others declared here start
// from the folder the engine already holds.
void InsertAspItem824();
void InsertAspItem818();
void InsertAspItem815();
void InsertAspItem816();
void InsertAspItem817();
void InsertAspItem819();
void InsertAspItem825();
void InsertAspItem810();
void InsertAspItem814();
void InsertAspItem813();
void InsertAspItem1283();
void InsertAspItem1284();
void InsertAspItem1285();
void InsertAspItem1286();
void InsertAspItem1288();
// The codes are not in numeric order here: 1288 comes before 1287, as it does in the table in
// ModAsp.cpp.
void InsertAspItem1287();
void InsertAspItem1289();
void InsertAspItem1294();
void InsertAspItem1290();
void InsertAspItem1293();
void InsertAspItem1295();
void InsertAspItem1296();
void InsertAspItem1299();
void InsertAspItem1300();
void InsertAspItem1301();
void InsertAspItem1302();
void InsertAspItem1303();
void InsertAspItem1304();
void InsertAspItem1305();
void InsertAspItem1306();
void InsertAspItem1307();
void InsertAspItem1310();
void InsertAspItem1312();
void InsertAspItem1313();
void InsertAspItem1314();
void InsertAspItem1276();
void InsertAspItem1278();
void InsertAspItem1281();
void InsertAspItem1282();
void InsertAspItem1291();
void InsertAspItem1292();
void InsertAspItem1297();
void InsertAspItem1298();
void InsertAspItem1308();
void InsertAspItem1311();
void InsertAspItem1309();
void InsertAspItem1277();
void InsertAspItem1279();
void InsertAspItem1280();

} // namespace tav
