/*
 * Calls each accessor for its side effect of building the shared data, and drops what it returns.
 */
#include "mainwindow/MainWindowReadying.h"

#include "mainwindow/CaptionTable.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/CommandCodeTable.h"

namespace tav {

void ReadyMainWindow()
{
    ReadyMainWindowPictures();
    Commands();
    Captions();
    CommandCodeTable::Program();
}

} // namespace tav
