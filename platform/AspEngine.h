/*
 * Gives each ASP item its own callable method and leaves the insertion to ScriptItemEngine. A
 * method does no more than pass its own name as text to InsertScriptItem. The two file overrides
 * decide which files are offered and how a chosen one is written into the page, and raiseInserted
 * passes its arguments on unchanged as the engine's own signal.
 */
#pragma once

#include "platform/ScriptItemEngine.h"

namespace tav {

// The ASP engine: one operation per item of its catalogue (asp.tsv), named after the
// command code the item serves (AspItem809 serves 809); the insertion signal carries
// the item's index.
class AspEngine final : public ScriptItemEngine
{
    Q_OBJECT
public:
    explicit AspEngine(QObject *parent = nullptr)
        : ScriptItemEngine(QStringLiteral("asp.tsv"), parent)
    {
    }

// The method name and the string come from one token, so they cannot drift apart:
// TAV_ASP_ITEM(813) defines AspItem813(), which passes "AspItem813".
#define TAV_ASP_ITEM(code)                                                                         \
    void AspItem##code()                                                                           \
    {                                                                                              \
        InsertScriptItem(QStringLiteral("AspItem" #code));                                         \
    }
    TAV_ASP_ITEM(809);
    TAV_ASP_ITEM(810);
    TAV_ASP_ITEM(813);
    TAV_ASP_ITEM(814);
    TAV_ASP_ITEM(815);
    TAV_ASP_ITEM(816);
    TAV_ASP_ITEM(817);
    TAV_ASP_ITEM(818);
    TAV_ASP_ITEM(819);
    TAV_ASP_ITEM(820);
    TAV_ASP_ITEM(821);
    TAV_ASP_ITEM(822);
    TAV_ASP_ITEM(824);
    TAV_ASP_ITEM(825);
    TAV_ASP_ITEM(1276);
    TAV_ASP_ITEM(1277);
    TAV_ASP_ITEM(1278);
    TAV_ASP_ITEM(1279);
    TAV_ASP_ITEM(1280);
    TAV_ASP_ITEM(1281);
    TAV_ASP_ITEM(1282);
    TAV_ASP_ITEM(1283);
    TAV_ASP_ITEM(1284);
    TAV_ASP_ITEM(1285);
    TAV_ASP_ITEM(1286);
    TAV_ASP_ITEM(1287);
    TAV_ASP_ITEM(1288);
    TAV_ASP_ITEM(1289);
    TAV_ASP_ITEM(1290);
    TAV_ASP_ITEM(1291);
    TAV_ASP_ITEM(1292);
    TAV_ASP_ITEM(1293);
    TAV_ASP_ITEM(1294);
    TAV_ASP_ITEM(1295);
    TAV_ASP_ITEM(1296);
    TAV_ASP_ITEM(1297);
    TAV_ASP_ITEM(1298);
    TAV_ASP_ITEM(1299);
    TAV_ASP_ITEM(1300);
    TAV_ASP_ITEM(1301);
    TAV_ASP_ITEM(1302);
    TAV_ASP_ITEM(1303);
    TAV_ASP_ITEM(1304);
    TAV_ASP_ITEM(1305);
    TAV_ASP_ITEM(1306);
    TAV_ASP_ITEM(1307);
    TAV_ASP_ITEM(1308);
    TAV_ASP_ITEM(1309);
    TAV_ASP_ITEM(1310);
    TAV_ASP_ITEM(1311);
    TAV_ASP_ITEM(1312);
    TAV_ASP_ITEM(1313);
    TAV_ASP_ITEM(1314);
#undef TAV_ASP_ITEM

signals:
    void aspTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit aspTagInsert(item, oldText, oldSelStart, oldSelLength);
    }
    QString FileFilter(const EngineItem &item) const override;
    // Only item 824 with an open project gets a name from the root: with the project in /site,
    // /site/inc/a.inc becomes "/inc/a.inc". A file outside that folder, or another item, goes
    // through PageReference, as a URL for 1306 and as a path otherwise.
    QString FileReference(const EngineItem &item, const QString &file) override;
};

} // namespace tav
