#pragma once

#include "mainwindow/frmTavEditor.h"

#include <span>

namespace tav {

// A handler of the command table: the item it runs for (AnyIndex: every item of its array).
struct HandlerRow
{
    CommandKey key;
    CommandHandler run;
};

// The handlers of the markup insertion items.
std::span<const HandlerRow> MarkupHandlerRows();

} // namespace tav
