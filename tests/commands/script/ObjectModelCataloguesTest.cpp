// The catalogues of the object-model and Netscape engines, row by row: every command code of
// their blocks once, at the item index whose map entry records it, with names, a snippet of
// its own that parses as JavaScript where it is code, and its command row.

#include "ScriptFixture.h"

#include "platform/TextTables.h"
#include "tests/support/JavaScriptSyntax.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace tav::test {
namespace {

const EngineCatalogue &ObjectModelCatalogue()
{
    return EngineCatalogue::Named(QStringLiteral("objectmodel.tsv"));
}

const EngineCatalogue &NetscapeCatalogue()
{
    return EngineCatalogue::Named(QStringLiteral("netscape.tsv"));
}

// The JavaScript codes whose items the Netscape engine inserts, 448 (no command) among them.
const QList<int> kNetscapeJavaScriptCodes = {398, 399, 415, 420, 446, 448, 453, 457,
                                             458, 500, 501, 517, 518, 519, 559};

// The codes of the engines' operations in their interface order.
const std::vector<int> kObjectModelOrder = {
#define TAV_HOM_OPERATION(code) code,
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION
};

// What the table tests need to know of one engine, so that the same four tests run for both
// catalogues.
struct CatalogueCase
{
    const char *name;
    // A function and not a reference, so that the table is fetched when a test body asks for it
    // and not while the parameter list is built.
    const EngineCatalogue &(*catalogue)();
    EngineEvent event;
    QList<int> codes;
};

// Both ends are included: Range(827, 1065) gives 239 codes. It is empty when first is greater than
// last.
QList<int> Range(int first, int last)
{
    QList<int> codes;
    for (int c = first; c <= last; ++c)
        codes << c;
    return codes;
}

// The procedure the Tags tree runs for a code, as the command table names it.
QString ExpectedProcedure(int code)
{
    if (code >= 827 && code <= 1065)
        return QStringLiteral("RunHomCommand%1").arg(code);
    // Has to come before the test for codes below 827, which would give 448 a procedure name.
    if (code == 448)
        return {};
    if (code < 827)
        return QStringLiteral("InsertJavaScriptItem%1").arg(code);
    // These two codes are second tree nodes of procedures that already exist: 1100 runs
    // InsertNetscapeItem1098 and 1101 runs InsertNetscapeItem1099.
    if (code == 1100 || code == 1101)
        return QStringLiteral("InsertNetscapeItem%1").arg(code - 2);
    return QStringLiteral("InsertNetscapeItem%1").arg(code);
}

// GoogleTest finds this by its name and argument type and prints the table's name for a failing
// case; without it the parameter would show up as raw bytes.
void PrintTo(const CatalogueCase &c, std::ostream *out)
{
    *out << c.name;
}

class CatalogueTable : public ::testing::TestWithParam<CatalogueCase>
{
};

TEST_P(CatalogueTable, EveryCodeOfTheBlockHasOneRowAtTheIndexThatRecordsIt)
{
    const CatalogueCase &c = GetParam();
    QStringList errors;
    // The table is read once more from its resource just to collect the reading errors; the rows
    // checked below come from the shared catalogue.
    const EngineCatalogue read =
        EngineCatalogue::FromFile(QStringLiteral(":/engines/") + QLatin1String(c.name), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    QHash<int, int> rowsOfCode;
    for (const EngineItem &item : c.catalogue().items()) {
        SCOPED_TRACE(item.operation.toStdString());
        ++rowsOfCode[item.code];
        EXPECT_EQ(EngineItemOfCode(c.event, CommandCode(item.code)), item.item)
            << "item " << item.item << " does not record code " << item.code;
    }
    // The equal count rules out codes from another block, and the loop then requires one row for
    // each expected code. The object model has 239 codes, Netscape 166 of its own and 15
    // JavaScript ones, 181 in all.
    EXPECT_EQ(rowsOfCode.size(), c.codes.size());
    for (int code : c.codes)
        EXPECT_EQ(rowsOfCode.value(code), 1) << "code " << code;
}

TEST_P(CatalogueTable, EveryItemHasBothNamesAndASnippetOfItsOwn)
{
    const CatalogueCase &c = GetParam();
    // Keeps the operation with each snippet, so that a duplicate can be reported with the name of
    // its first owner.
    QHash<QString, QString> operationOfSnippet;
    for (const EngineItem &item : c.catalogue().items()) {
        SCOPED_TRACE(item.operation.toStdString());
        EXPECT_FALSE(item.french.trimmed().isEmpty());
        EXPECT_FALSE(item.english.trimmed().isEmpty());
        EXPECT_FALSE(item.markup.trimmed().isEmpty());
        // The second tree node of a shared procedure inserts what its first one does.
        if (item.code == 1100 || item.code == 1101)
            continue;
        // value() gives an empty string for a snippet not met before, so any other result means a
        // duplicate.
        const QString before = operationOfSnippet.value(item.markup);
        EXPECT_TRUE(before.isEmpty()) << "same snippet as " << before.toStdString();
        operationOfSnippet.insert(item.markup, item.operation);
    }
}

TEST_P(CatalogueTable, EveryRowNamesItsProcedureRepeatAndGroup)
{
    const CatalogueCase &c = GetParam();
    for (const EngineItem &item : c.catalogue().items()) {
        SCOPED_TRACE(item.operation.toStdString());
        EXPECT_EQ(item.procedure, ExpectedProcedure(item.code));
        EXPECT_TRUE(item.argument.isEmpty());
        // 457 and 458 do have a procedure and a group; of the three, only 448 is without them.
        const bool neverRepeated = item.code == 448 || item.code == 457 || item.code == 458;
        EXPECT_EQ(item.repeat, neverRepeated ? QString() : QStringLiteral("="));
        // 448 has no command, so no node either
        EXPECT_EQ(item.group.isEmpty(), item.code == 448);
    }
}

TEST_P(CatalogueTable, CodeSnippetsParseAsJavaScript)
{
    // the check itself tells a broken fragment, and one that would leave its function
    ASSERT_NE(JavaScriptSyntaxError(QStringLiteral("window.status = ;")), QString());
    ASSERT_NE(JavaScriptSyntaxError(QStringLiteral("if (a) {")), QString());
    ASSERT_NE(JavaScriptSyntaxError(QStringLiteral("})(); (function () {")), QString());
    const CatalogueCase &c = GetParam();
    int parsed = 0;
    for (const EngineItem &item : c.catalogue().items()) {
        // markup around scripts (script blocks, entities, links) is HTML
        if (item.markup.startsWith(u'<') || item.markup.startsWith(u'&'))
            continue;
        SCOPED_TRACE(item.operation.toStdString());
        // The text is parsed as it is made with a sample value, not as the raw markup of the row.
        const QString snippet = InsertedText(item, QStringLiteral("pages/page.htm"));
        EXPECT_EQ(JavaScriptSyntaxError(snippet), QString()) << snippet.toStdString();
        ++parsed;
    }
    // Guards against the skip above swallowing the table. With 239 rows the integer division gives
    // 215, so at least 216 must have been parsed; with 181 rows it is 163.
    EXPECT_GT(parsed, c.catalogue().items().size() * 9 / 10);
}

// The name function relies on the order of the two cases. The file names cannot serve as test
// names because of their dot, which GoogleTest does not allow there.
INSTANTIATE_TEST_SUITE_P(
    Engines, CatalogueTable,
    ::testing::Values(CatalogueCase{"objectmodel.tsv", &ObjectModelCatalogue,
                                    EngineEvent::ObjectModelTag, Range(827, 1065)},
                      CatalogueCase{"netscape.tsv", &NetscapeCatalogue, EngineEvent::NetscapeTag,
                                    Range(1066, 1231) + kNetscapeJavaScriptCodes}),
    [](const auto &info) { return info.index == 0 ? "ObjectModel" : "Netscape"; });

TEST(ObjectModelCatalogue, RowsStandInTheEngineOrderWithOneOperationPerCode)
{
    std::vector<int> codes;
    for (const EngineItem &item : ObjectModelCatalogue().items()) {
        codes.push_back(item.code);
        EXPECT_EQ(item.operation, QStringLiteral("HomCommand%1").arg(item.code));
    }
    // The vectors are compared element by element, so a row in the wrong place fails here, which
    // the counting by code above does not notice.
    EXPECT_EQ(codes, kObjectModelOrder);
}

// The number after the colon picks the variant, and each variant has a code of its own:
// NetscapeItem1088:0 stands for 1088 and NetscapeItem1088:1 for 1129. Codes of one group need not
// be neighbours, as indices 7 and 9 of NetscapeItemGroup1081 are 1087 and 1197.
TEST(NetscapeCatalogue, SharedOperationsHaveOneVariantPerFlagOrIndex)
{
    struct Variant
    {
        int code;
        const char *operation;
    };
    const Variant variants[] = {
        {1088, "NetscapeItem1088:0"},      {1129, "NetscapeItem1088:1"},
        {1111, "NetscapeItem1111:0"},      {1152, "NetscapeItem1111:1"},
        {1173, "NetscapeItem1173:0"},      {1192, "NetscapeItem1173:1"},
        {1124, "NetscapeItem1124:0"},      {1157, "NetscapeItem1157:0"},
        {1119, "NetscapeItemGroup1119:0"}, {1218, "NetscapeItemGroup1119:4"},
        {1081, "NetscapeItemGroup1081:0"}, {1087, "NetscapeItemGroup1081:7"},
        {1197, "NetscapeItemGroup1081:9"}, {1217, "NetscapeItemGroup1081:10"},
        {1070, "NetscapeItem1070"},        {398, "JavaScriptItem398"},
    };
    for (const Variant &v : variants) {
        const EngineItem *item = NetscapeCatalogue().findOperation(QLatin1String(v.operation));
        ASSERT_NE(item, nullptr) << v.operation;
        EXPECT_EQ(item->code, v.code) << v.operation;
    }
    // the flag 1 of a shared operation works on a layer's document
    EXPECT_TRUE(NetscapeCatalogue()
                    .findOperation(QStringLiteral("NetscapeItem1088:1"))
                    ->markup.startsWith(u"document.layers[\"layerName\"].document."));
    // the flag 1 of the always-0 operations is no item
    EXPECT_EQ(NetscapeCatalogue().findOperation(QStringLiteral("NetscapeItem1124:1")), nullptr);
}

struct GroupRow
{
    QString key;
    QString parent;
    int order = 0;
};

// Returns a list in file order and not a hash, so that a key given twice is still there for the
// caller to find.
QList<GroupRow> Groups()
{
    QList<GroupRow> rows;
    ForEachTableRow(QStringLiteral(":/commands/groups-objectmodel.tsv"),
                    [&](QStringView, const QList<QStringView> &f) {
                        EXPECT_EQ(f.size(), 6);
                        // The width is checked before any field is read. The fields are views that
                        // own no text, so they are copied into strings that outlive the callback.
                        if (f.size() == 6)
                            rows.append({f[0].toString(), f[1].toString(), f[2].toInt()});
                    });
    return rows;
}

TEST(ObjectModelGroups, EveryRowStandsInAGroupOfTheTreeUnderTheTwoTopGroups)
{
    const QList<GroupRow> groups = Groups();
    // With no groups the loop over them would pass without checking anything.
    ASSERT_FALSE(groups.isEmpty());
    QHash<QString, GroupRow> byKey;
    for (const GroupRow &g : groups) {
        EXPECT_FALSE(byKey.contains(g.key)) << g.key.toStdString();
        byKey.insert(g.key, g);
    }
    // A missing key gives a default row with order 0 and no parent, so an absent top group fails
    // these comparisons instead of crashing.
    EXPECT_EQ(byKey.value(QStringLiteral("hom")).order, 30);
    EXPECT_EQ(byKey.value(QStringLiteral("hom")).parent, u"-");
    EXPECT_EQ(byKey.value(QStringLiteral("nav")).order, 40);
    EXPECT_EQ(byKey.value(QStringLiteral("nav")).parent, u"-");
    for (const GroupRow &g : groups) {
        SCOPED_TRACE(g.key.toStdString());
        // The part before the first dot, so "js.string" belongs to the family "js"; a key without
        // a dot is its own family.
        const QString family = g.key.section(u'.', 0, 0);
        EXPECT_TRUE(family == u"hom" || family == u"nav" || family == u"js");
        if (g.parent == u"-")
            continue;
        // the JavaScript family's own top group stands in its file
        EXPECT_TRUE(byKey.contains(g.parent) || g.parent == u"js") << g.parent.toStdString();
        // A key must continue its parent's key after a dot, so the tree can be read from the keys
        // alone and a group cannot hang under another family.
        EXPECT_TRUE(g.key.startsWith(g.parent + u'.'));
    }
    // Both catalogues are held against this one table, so the groups of the JavaScript items that
    // the Netscape engine inserts must be listed in it too.
    for (const auto *catalogue : {&ObjectModelCatalogue(), &NetscapeCatalogue()}) {
        for (const EngineItem &item : catalogue->items()) {
            if (!item.group.isEmpty()) {
                EXPECT_TRUE(byKey.contains(item.group)) << item.group.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tav::test
