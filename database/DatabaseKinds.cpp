/*
 * Holds the constant table of database kinds and answers lookups in it by id, by connect text and
 * by family. The menus turn a KindId into its connect text, that text travels as the shared
 * current kind, and the openers turn it back into a table row with FindKind. The table has static
 * storage, so the references, pointers and spans handed out stay valid for the whole run.
 */
#include "database/DatabaseKinds.h"

#include "core/Global.h"

namespace tav::db {

namespace {

// Rows must stand in the order of the KindId enumerators, since KindOf uses the id as an index:
// KindId::dBase50 has the value 2 and is the third row. The connect texts must differ from each
// other, because FindKind returns the first match.
constexpr DatabaseKind kKinds[] = {
    {KindId::Access, u"Moteur MDB Jet", u"DbFilterAccess", u"DbKindAccess", false},
    {KindId::Btrieve, u"Btrieve;", u"DbFilterBtrieve", u"DbKindBtrieve", false},
    {KindId::dBase50, u"dBASE 5.0;", u"DbFilterDbase", u"DbKindDbase", true},
    {KindId::dBaseIV, u"dBASE IV;", u"DbFilterDbase", u"DbKindDbase", true},
    {KindId::dBaseIII, u"dBASE III;", u"DbFilterDbase", u"DbKindDbase", true},
    {KindId::Excel80, u"Excel 8.0;", u"DbFilterExcel", u"DbKindExcel", true},
    {KindId::Excel50, u"Excel 5.0;", u"DbFilterExcel", u"DbKindExcel", false},
    {KindId::Excel40, u"Excel 4.0;", u"DbFilterExcel", u"DbKindExcel", true},
    {KindId::Excel30, u"Excel 3.0;", u"DbFilterExcel", u"DbKindExcel", true},
    {KindId::FoxPro30, u"FoxPro 3.0;", u"DbFilterFoxPro", u"DbKindFoxPro", true},
    {KindId::FoxPro26, u"FoxPro 2.6;", u"DbFilterFoxPro", u"DbKindFoxPro", true},
    {KindId::FoxPro25, u"FoxPro 2.5;", u"DbFilterFoxPro", u"DbKindFoxPro", true},
    {KindId::FoxPro20, u"FoxPro 2.0;", u"DbFilterFoxPro", u"DbKindFoxPro", true},
    {KindId::LotusWK4, u"Lotus WK4;", u"DbFilterLotus4", u"DbKindLotus", true},
    {KindId::LotusWK3, u"Lotus WK3;", u"DbFilterLotus3", u"DbKindLotus", true},
    {KindId::LotusWK1, u"Lotus WK1;", u"DbFilterLotus1", u"DbKindLotus", true},
    {KindId::LotusWKS, u"Lotus WKS;", u"DbFilterLotusS", u"DbKindLotus", true},
    {KindId::Paradox5, u"Paradox 5.x;", u"DbFilterParadox", u"DbKindParadox", true},
    {KindId::Paradox4, u"Paradox 4.x;", u"DbFilterParadox", u"DbKindParadox", true},
    {KindId::Paradox3, u"Paradox 3.x;", u"DbFilterParadox", u"DbKindParadox", true},
    {KindId::Text, u"Text;", u"DbFilterText", u"DbKindText", true},
    {KindId::Odbc, u"ODBC;", u"", u"DbKindOdbc", false},
};

constexpr KindId kDbase[] = {KindId::dBase50, KindId::dBaseIV, KindId::dBaseIII};
constexpr KindId kExcel[] = {KindId::Excel80, KindId::Excel50, KindId::Excel40, KindId::Excel30};
constexpr KindId kFoxPro[] = {KindId::FoxPro30, KindId::FoxPro26, KindId::FoxPro25,
                              KindId::FoxPro20};
constexpr KindId kLotus[] = {KindId::LotusWK4, KindId::LotusWK3, KindId::LotusWK1,
                             KindId::LotusWKS};
constexpr KindId kParadox[] = {KindId::Paradox5, KindId::Paradox4, KindId::Paradox3};

} // namespace

std::span<const DatabaseKind> DatabaseKinds()
{
    return kKinds;
}

const DatabaseKind &KindOf(KindId id)
{
    return kKinds[static_cast<int>(id)];
}

const DatabaseKind *FindKind(const QString &text)
{
    for (const DatabaseKind &kind : kKinds) {
        // The comparison is exact, case and final semicolon included: "Text;" finds its row and
        // "Text" finds none. No row has an empty connect text, so an empty argument gives null.
        if (text == QStringView(kind.connect))
            return &kind;
    }
    return nullptr;
}

QString ConnectText(KindId id)
{
    return QString::fromUtf16(KindOf(id).connect);
}

QString NameToOpen(const DatabaseKind &kind, const QString &chosenFile)
{
    // Expects the path of a file: for a folder kind, a path that is already the database folder
    // would be replaced by its parent.
    return kind.opensFolder ? ParentFolderOf(chosenFile) : chosenFile;
}

std::span<const KindId> FamilyKinds(KindFamily family)
{
    switch (family) {
    case KindFamily::dBase:
        return kDbase;
    case KindFamily::Excel:
        return kExcel;
    case KindFamily::FoxPro:
        return kFoxPro;
    case KindFamily::Lotus:
        return kLotus;
    case KindFamily::Paradox:
        return kParadox;
    }
    // Reached only for a value outside the enumerators; the empty span makes any index fail the
    // caller's range check.
    return {};
}

} // namespace tav::db
