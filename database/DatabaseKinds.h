#pragma once

#include <QString>

#include <span>

namespace tav::db {

enum class KindId {
    Access,
    Btrieve,
    dBase50,
    dBaseIV,
    dBaseIII,
    Excel80,
    Excel50,
    Excel40,
    Excel30,
    FoxPro30,
    FoxPro26,
    FoxPro25,
    FoxPro20,
    LotusWK4,
    LotusWK3,
    LotusWK1,
    LotusWKS,
    Paradox5,
    Paradox4,
    Paradox3,
    Text,
    Odbc,
};

// One kind of database the tools open.
struct DatabaseKind
{
    KindId id;
    // What the engine receives as the connect argument: the kind's specifier, the same in
    // every language (a definition saved in one language opens in the other). The Access
    // text is a label: the engine receives an empty argument for it.
    const char16_t *connect;
    // The text entry of the open dialog's filter (empty for ODBC, which has no file).
    const char16_t *filterEntry;
    // The name of the kind in messages.
    const char16_t *nameEntry;
    // True when a chosen file stands for its folder, which is the database.
    bool opensFolder;
};

std::span<const DatabaseKind> DatabaseKinds();
const DatabaseKind &KindOf(KindId id);
// The kind whose connect text is exactly text; null for none.
const DatabaseKind *FindKind(const QString &text);
QString ConnectText(KindId id);

// What the engine opens for a file chosen in the open dialog: the file's folder for the kinds
// that read a folder of table files, else the file.
QString NameToOpen(const DatabaseKind &kind, const QString &chosenFile);

// The kinds a family's version submenu offers, in its order.
enum class KindFamily { dBase, Excel, FoxPro, Lotus, Paradox };
std::span<const KindId> FamilyKinds(KindFamily family);

} // namespace tav::db
