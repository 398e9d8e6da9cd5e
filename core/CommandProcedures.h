#pragma once

#include <QString>

#include <optional>
#include <span>

namespace tav {

class frmTavDocument;

// A command procedure as the command table names it: the dispatchers look a row's procedure up
// by name among the lists the command libraries publish, and call it with the row's argument.
struct CommandProcedure
{
    enum class Takes {
        Nothing,        // InsertTagBold()
        Index,          // InsertJavaScriptItemGroup400(index)
        Text,           // InsertVbScriptItemGroup673(suffix)
        KindAndSubKind, // InsertTagInput(kind, sub-kind or nothing)
        Document,       // PasteFromClipboard(document): the document Repeat was given
    };

    const char *name = nullptr;
    Takes takes = Takes::Nothing;
    void (*nothing)() = nullptr;
    void (*index)(int) = nullptr;
    void (*text)(const QString &) = nullptr;
    void (*kindAndSubKind)(int, std::optional<int>) = nullptr;
    void (*document)(frmTavDocument &) = nullptr;
};

constexpr CommandProcedure NamedProcedure(const char *name, void (*run)())
{
    return {name, CommandProcedure::Takes::Nothing, run, nullptr, nullptr, nullptr, nullptr};
}

constexpr CommandProcedure NamedProcedure(const char *name, void (*run)(int))
{
    return {name, CommandProcedure::Takes::Index, nullptr, run, nullptr, nullptr, nullptr};
}

constexpr CommandProcedure NamedProcedure(const char *name, void (*run)(const QString &))
{
    return {name, CommandProcedure::Takes::Text, nullptr, nullptr, run, nullptr, nullptr};
}

constexpr CommandProcedure NamedProcedure(const char *name, void (*run)(int, std::optional<int>))
{
    return {name, CommandProcedure::Takes::KindAndSubKind, nullptr, nullptr, nullptr, run, nullptr};
}

constexpr CommandProcedure NamedProcedure(const char *name, void (*run)(frmTavDocument &))
{
    return {name, CommandProcedure::Takes::Document, nullptr, nullptr, nullptr, nullptr, run};
}

using CommandProcedureList = std::span<const CommandProcedure>;

} // namespace tav
