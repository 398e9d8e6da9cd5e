/*
 * Maps the Navigator operations to text keys and hands each key, with the table of file-related
 * items, to InsertObjectModelItem. Plain items use their method name as the key, while variants go
 * through insertVariant, which adds a colon and a number. Both ways meet in insertItem, so the
 * keys built here must agree with those in Addresses.
 */
#include "platform/NetscapeEngine.h"

#include "platform/ScriptObjectItems.h"

namespace tav {

namespace {

// The items that refer to a file, and what kind of file.
const QHash<QString, AddressKind> &Addresses()
{
    // A key is the complete operation text, including any variant number. An entry for
    // "NetscapeItem1089" alone would not match the "NetscapeItem1089:0" that insertVariant builds,
    // so each variant that refers to a file needs its own entry. The table is built at the first
    // call and shared afterwards.
    static const QHash<QString, AddressKind> addresses = {
        {QStringLiteral("NetscapeItem1070"), AddressKind::Page},      // window.open
        {QStringLiteral("NetscapeItem1079"), AddressKind::Page},      // location.href
        {QStringLiteral("NetscapeItem1067"), AddressKind::Page},      // location.replace
        {QStringLiteral("NetscapeItem1089:0"), AddressKind::Picture}, // an image's source
        {QStringLiteral("NetscapeItem1089:1"), AddressKind::Picture}, // the same in a layer
        {QStringLiteral("NetscapeItem1166"), AddressKind::Page},      // layer.load
        {QStringLiteral("NetscapeItem1178"), AddressKind::Page},      // layer.src
        {QStringLiteral("NetscapeItem1171"), AddressKind::Picture},   // layer.background.src
        {QStringLiteral("JavaScriptItem399"), AddressKind::Script},   // <script src>
    };
    return addresses;
}

} // namespace

void NetscapeEngine::insertItem(const QString &operation, const QStringList &values)
{
    InsertObjectModelItem(*this, Addresses(), operation, values);
}

void NetscapeEngine::insertVariant(const QString &operation, int variant, const QStringList &values)
{
    // Variant 1 of "NetscapeItem1089" becomes "NetscapeItem1089:1". The number is not
    // range-checked here.
    insertItem(operation + u':' + QString::number(variant), values);
}

// The four macros give the entries of the operations list their bodies; the header expands the
// same list into declarations, so the signatures in both places must change together.
#define TAV_NAV_PLAIN(code)                                                                        \
    void NetscapeEngine::NetscapeItem##code()                                                      \
    {                                                                                              \
        insertItem(QStringLiteral("NetscapeItem" #code));                                          \
    }
// The second argument is not used in this expansion, but the list supplies it, so the parameter
// has to stay.
#define TAV_NAV_FLAG(code, other)                                                                  \
    void NetscapeEngine::NetscapeItem##code(int flag)                                              \
    {                                                                                              \
        insertVariant(QStringLiteral("NetscapeItem" #code), flag);                                 \
    }
// The two numbers take different routes: flag selects the variant and becomes part of the key,
// while form travels as the first value. Flag 1 with form 2 gives a key ending in ":1" and the
// values {"2"}.
#define TAV_NAV_FLAG_FORM(code, other)                                                             \
    void NetscapeEngine::NetscapeItem##code(int flag, int form)                                    \
    {                                                                                              \
        insertVariant(QStringLiteral("NetscapeItem" #code), flag, {QString::number(form)});        \
    }
// These methods keep the JavaScriptItem prefix in their key, which is how JavaScriptItem399 finds
// its Script entry in Addresses.
#define TAV_NAV_JAVASCRIPT(code)                                                                   \
    void NetscapeEngine::JavaScriptItem##code()                                                    \
    {                                                                                              \
        insertItem(QStringLiteral("JavaScriptItem" #code));                                        \
    }
#include "platform/NetscapeOperations.inc"
#undef TAV_NAV_PLAIN
#undef TAV_NAV_FLAG
#undef TAV_NAV_FLAG_FORM
#undef TAV_NAV_JAVASCRIPT

void NetscapeEngine::JavaScriptItem448()
{
    insertItem(QStringLiteral("JavaScriptItem448"));
}

void NetscapeEngine::NetscapeItemGroup1119(int index)
{
    // Index 2 gives "NetscapeItemGroup1119:2"; with no entry in Addresses, it is passed on as an
    // item that refers to no file.
    insertVariant(QStringLiteral("NetscapeItemGroup1119"), index);
}

void NetscapeEngine::NetscapeItemGroup1081(int index)
{
    insertVariant(QStringLiteral("NetscapeItemGroup1081"), index);
}

} // namespace tav
