#pragma once

#include "mainwindow/frmTavEditor.h"

namespace tav {

// The handlers of the markup insertion items, looked up as the other command handlers are.
CommandHandler FindMarkupHandler(const QString &array, int index);
int MarkupHandlerCount();
CommandKey MarkupHandlerKey(int at);

} // namespace tav
