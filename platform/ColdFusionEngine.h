#pragma once

#include "platform/InsertionEngine.h"
#include "platform/ItemQuestions.h"

namespace tav {

// ColdFusion's tags, with their required attributes and their closing tags, and its
// functions. Tags that name a template, a page or a file ask for it (the file chooser starts
// in DefaultFolder) and write it relative to the page; a file the template opens goes
// through ExpandPath, so the page stays movable.
class ColdFusionEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit ColdFusionEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("coldfusion.tsv"), parent)
    {
    }

    // The items, in the engine's order; each asks what it needs, inserts, and raises
    // cfnTagInsert. A cancelled dialog inserts nothing.
    void ColdFusionItem1232();
    void ColdFusionItem1233();
    void ColdFusionItem1234();
    void ColdFusionItem1235();
    void ColdFusionItem1236();
    void ColdFusionItem1237();
    void ColdFusionItem1238();
    void ColdFusionItem1239();
    void ColdFusionItem1240();
    void ColdFusionItem1241();
    void ColdFusionItem1242();
    void ColdFusionItem1243();
    void ColdFusionItem1244();
    void ColdFusionItem1245();
    void ColdFusionItem1246();
    void ColdFusionItem1247();
    void ColdFusionItem1248();
    void ColdFusionItem1249();
    void ColdFusionItem1250();
    void ColdFusionItem1251();
    void ColdFusionItem1252();
    void ColdFusionItem1253();
    void ColdFusionItem1254();
    void ColdFusionItem1255();
    void ColdFusionItem1256();
    void ColdFusionItem1257();
    void ColdFusionItem1258();
    void ColdFusionItem1259();
    void ColdFusionItem1260();
    void ColdFusionItem1261();
    void ColdFusionItem1262();
    void ColdFusionItem1263();
    void ColdFusionItem1264();
    void ColdFusionItem1265();
    void ColdFusionItem1266();
    void ColdFusionItem1267();
    void ColdFusionItem1268();
    void ColdFusionItem1269();
    void ColdFusionItem1270();
    void ColdFusionItem1271();
    void ColdFusionItem1272();
    void ColdFusionItem1273();
    void ColdFusionItem1274();
    void ColdFusionItem1275();
    void ColdFusionItem1315();
    void ColdFusionItem1316();
    void ColdFusionItem1317();
    void ColdFusionItem1318();
    void ColdFusionItem1319();
    void ColdFusionItem1320();
    void ColdFusionItem1321();

    // A typed value as it goes into the tag: inside an attribute a double quote is doubled
    // (a file the template opens also doubles its apostrophes, and a "#" in a file name is
    // doubled); a variable name keeps only letters, digits, "_" and "."; a condition written
    // bare in the tag gets CFML's comparison operators (GT, LTE, NEQ ...) for the signs that
    // would end the tag, its strings closed.
    static QString TagValue(QuestionKind kind, const QString &value);

signals:
    void cfnTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit cfnTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    void Insert(const QString &operation);
};

} // namespace tav
