#pragma once

#include "mainwindow/MarkupHandlers.h"

#include <span>

namespace tav {

// The handlers of the three database tools' kind menus, their version submenus and the two
// pop-up copies (each copy runs its twin's handler with the same index).
std::span<const HandlerRow> DatabaseHandlerRows();

} // namespace tav
