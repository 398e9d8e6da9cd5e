#include "platform/ObjectModelEngine.h"

#include "platform/ScriptObjectItems.h"

namespace tav {

namespace {

// The items that refer to a file, and what kind of file.
const QHash<QString, AddressKind> &Addresses()
{
    static const QHash<QString, AddressKind> addresses = {
        {QStringLiteral("HomCommand839"), AddressKind::Page},     // window.open
        {QStringLiteral("HomCommand1019"), AddressKind::Page},    // showModalDialog
        {QStringLiteral("HomCommand1008"), AddressKind::Page},    // window.navigate
        {QStringLiteral("HomCommand1029"), AddressKind::Page},    // location.href
        {QStringLiteral("HomCommand979"), AddressKind::Page},     // location.replace
        {QStringLiteral("HomCommand851"), AddressKind::ImageMap}, // link to a server-side map
        {QStringLiteral("HomCommand868"), AddressKind::Page},     // an area's link
        {QStringLiteral("HomCommand914"), AddressKind::Picture},  // an image's source
        {QStringLiteral("HomCommand918"), AddressKind::Picture},  // preloaded image
        {QStringLiteral("HomCommand972"), AddressKind::Page},     // a form's action
        {QStringLiteral("HomCommand961"), AddressKind::Page},     // a floating frame's page
        {QStringLiteral("HomCommand1009"), AddressKind::Page},    // a page in another frame
        {QStringLiteral("HomCommand893"), AddressKind::Channel},  // external.AddChannel
        {QStringLiteral("HomCommand906"), AddressKind::Channel},  // external.IsSubscribed
    };
    return addresses;
}

} // namespace

void ObjectModelEngine::insertItem(const QString &operation)
{
    InsertObjectModelItem(*this, Addresses(), operation);
}

#define TAV_HOM_OPERATION(code)                                                                    \
    void ObjectModelEngine::HomCommand##code()                                                     \
    {                                                                                              \
        insertItem(QStringLiteral("HomCommand" #code));                                            \
    }
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION

} // namespace tav
