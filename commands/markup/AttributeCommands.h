#pragma once

#include "platform/AttributeOperations.h"

#include <QString>

#include <span>

namespace tav {

// One command per attribute operation of the attribute engine: the start folder where the
// attribute names a file, the operation, then the focus back to the page. Reached only through
// InsertAttributeByKey.
#define TAV_DECLARE_PLAIN(name) void InsertAttr##name();
#define TAV_DECLARE_KINDED(name) void InsertAttr##name(int kind);
TAV_PLAIN_ATTRIBUTES(TAV_DECLARE_PLAIN)
TAV_KINDED_ATTRIBUTES(TAV_DECLARE_KINDED)
#undef TAV_DECLARE_PLAIN
#undef TAV_DECLARE_KINDED

// An attribute key of the Attributes tree and the command it runs: with the kind number
// where the command takes one.
struct AttributeKey
{
    const char *key;
    const char *procedure;
    void (*plain)();
    void (*kinded)(int kind);
    int kind;
};

// The key's entry, compared whole and case-sensitively; null for an unknown key.
const AttributeKey *FindAttributeKey(const QString &key);
// Every key, in the order they are compared.
std::span<const AttributeKey> AttributeKeys();

// Runs the command of the key; an unknown key does nothing.
void InsertAttributeByKey(const QString &key);

} // namespace tav
