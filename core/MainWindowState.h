#pragma once

#include "platform/OptionalTools.h"

#include <memory>

namespace tav {

// The main window's own shared values.
struct MainWindowState
{
    // File > Quit has asked the exit question and the user said Yes: the close request that
    // follows does not ask it again.
    bool gExitConfirmed = false;
    // The built-in viewer's object: made by the first built-in preview, kept until exit.
    std::shared_ptr<OptionalTool> gWebBrowser;
};

} // namespace tav
