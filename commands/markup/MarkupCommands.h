#pragma once

#include <cstdint>
#include <span>

namespace tav {

// A markup command as Repeat runs it again: the code its insertion records, and the command.
struct MarkupCommand
{
    std::int32_t code;
    void (*run)();
};

// Every HTML tag and maths code with its command, in code order. INPUT codes name the exact
// field, and the maths bold code the HTML bold command.
std::span<const MarkupCommand> MarkupRepeatCommands();

} // namespace tav
