#pragma once

namespace tav {

// The script object-model commands: RunHomCommand827() ... RunHomCommand1065(), each running
// the object-model engine's operation of the same number on the active page.
#define TAV_HOM_OPERATION(code) void RunHomCommand##code();
#include "platform/ObjectModelOperations.inc"
#undef TAV_HOM_OPERATION

} // namespace tav
