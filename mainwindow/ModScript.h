#pragma once

#include <cstdint>

namespace tav {

// The Tags tree's dispatcher: runs the command of the code on the active document, with the
// fixed argument of its row. A code outside 11 to 1322, or one the tree runs nothing for,
// does nothing. It tests nothing itself: its caller refuses a read-only page first.
void RunCommandByCode(std::int32_t code);

} // namespace tav
