#pragma once

#include <cstdint>

namespace tav {

// Names one insertion command or undoable operation: the tag of a node of the Tags tree, the
// value a change leaves in a document's UndoValue, the key of the two dispatchers and of the
// operation names shown after "Undo" and "Repeat". Codes without a name here (the HTML tags,
// maths, attributes and script items) are used by their number.
enum class CommandCode : std::int32_t {
    Nothing = 0,
    Cut = 1,
    DateStamp = 2,
    Delete = 3,
    InsertTextFile = 5,
    QuickConnectLink = 6,
    Paste = 7,
    StripTags = 8,
    Replace = 9,
    TypedKey = 10,
    BulletedListWizard = 11,
    DataForm = 12,
    DefinitionListWizard = 13,
    DirectoryListWizard = 14,
    FramesWizard = 15,
    ColorValue = 16,
    ImageMap = 17,
    MenuListWizard = 18,
    MetaWizard = 19,
    DatabaseTable = 20,
    NumberedListWizard = 21,
    TableWizard = 22,
    UserTag = 23,
    ScriptWizard = 1322,
};

constexpr std::int32_t LastCommandCode = 1322;

constexpr std::int32_t CodeValue(CommandCode code)
{
    return static_cast<std::int32_t>(code);
}

constexpr CommandCode CodeFromValue(std::int32_t value)
{
    return static_cast<CommandCode>(value);
}

} // namespace tav
