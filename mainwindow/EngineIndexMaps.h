#pragma once

#include "core/CommandCode.h"

#include <optional>

namespace tav {

// The insertion events whose item index the main window translates into a CommandCode. The
// script pad's event carries no index and always records the script pad command.
enum class EngineEvent {
    HtmlTag,       // htmTagInsert
    Attribute,     // htmAttrInsert
    JavaScriptTag, // jscTagInsert
    VbScriptTag,   // vbsTagInsert
    AspTag,        // aspTagInsert
    SsiTag,        // ssiTagInsert
    ColdFusionTag, // cfnTagInsert
    NetscapeTag,   // navTagInsert
    ObjectModelTag // homTagInsert
};

// What an engine's item index records: the command's code and whether Repeat may run it.
struct EngineRecord
{
    CommandCode code = CommandCode::Nothing;
    bool repeat = false;
};

// The record of the item `index` of that event; nothing for an index the event's map leaves
// out (negative, beyond its last index, or a gap).
std::optional<EngineRecord> RecordOfEngineItem(EngineEvent event, int index);
// The repeat flag of an index without a record: the HTML and attribute engines offer no
// Repeat then, the others let Repeat run the change recorded before.
bool RepeatOfUnmappedItem(EngineEvent event);
// The item index that records `code` in that event's map; -1 when none does.
int EngineItemOfCode(EngineEvent event, CommandCode code);

// The script pad's one code.
constexpr CommandCode ScriptPadCode = CommandCode(144);

} // namespace tav
