#include "documents/RepeatableCodes.h"

#include <array>

namespace tav {

static RepeatableCodeTest g_test = nullptr;

bool IsInRepeatList(CommandCode code)
{
    const std::int32_t value = CodeValue(code);
    if (value < 1 || value > LastCommandCode)
        return false;
    if (value <= 4 || (value >= 197 && value <= 373))
        return false;
    static constexpr std::array<std::int32_t, 31> noRow = {
        6,   8,   10,  12,  17,  20,  23,  35,  42,  59,  91,  99,  104, 106, 109, 111,
        126, 129, 130, 133, 134, 165, 448, 457, 458, 614, 808, 811, 812, 823, 826};
    for (std::int32_t c : noRow) {
        if (c == value)
            return false;
    }
    return true;
}

bool CanRepeatCode(CommandCode code)
{
    return g_test ? g_test(code) : IsInRepeatList(code);
}

void SetRepeatableCodeTest(RepeatableCodeTest test)
{
    g_test = test;
}

} // namespace tav
