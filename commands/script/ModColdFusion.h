#pragma once

namespace tav {

// The ColdFusion commands of the Tags tree: each sets the engine's start folder where it
// needs one (the HTML documents, the applets for CFAPPLET), then has the ColdFusion engine
// insert its tag into the page. 1317 to 1321 browse from whichever folder was set last.

void InsertColdFusionItem1232();
void InsertColdFusionItem1233();
void InsertColdFusionItem1234();
void InsertColdFusionItem1235();
void InsertColdFusionItem1236();
void InsertColdFusionItem1237();
void InsertColdFusionItem1238();
void InsertColdFusionItem1239();
void InsertColdFusionItem1240();
void InsertColdFusionItem1241();
void InsertColdFusionItem1242();
void InsertColdFusionItem1243();
void InsertColdFusionItem1244();
void InsertColdFusionItem1245();
void InsertColdFusionItem1246();
void InsertColdFusionItem1247();
void InsertColdFusionItem1248();
void InsertColdFusionItem1249();
void InsertColdFusionItem1250();
void InsertColdFusionItem1251();
void InsertColdFusionItem1252();
void InsertColdFusionItem1253();
void InsertColdFusionItem1254();
void InsertColdFusionItem1255();
void InsertColdFusionItem1256();
void InsertColdFusionItem1257();
void InsertColdFusionItem1258();
void InsertColdFusionItem1259();
void InsertColdFusionItem1260();
void InsertColdFusionItem1261();
void InsertColdFusionItem1262();
void InsertColdFusionItem1263();
void InsertColdFusionItem1264();
void InsertColdFusionItem1265();
void InsertColdFusionItem1266();
void InsertColdFusionItem1267();
void InsertColdFusionItem1268();
void InsertColdFusionItem1269();
void InsertColdFusionItem1270();
void InsertColdFusionItem1271();
void InsertColdFusionItem1272();
void InsertColdFusionItem1273();
void InsertColdFusionItem1274();
void InsertColdFusionItem1275();
void InsertColdFusionItem1315();
void InsertColdFusionItem1316();
void InsertColdFusionItem1317();
void InsertColdFusionItem1318();
void InsertColdFusionItem1319();
void InsertColdFusionItem1320();
void InsertColdFusionItem1321();

} // namespace tav
