#pragma once

namespace tav {

// Readies, while the splash window shows, what the main window's first load would otherwise
// pay for after it: the pictures (ReadyMainWindowPictures) and the tables of commands, captions
// and command codes that its menus, toolbars and Tags tree are made from. Each is made once for
// the run, so a load that comes first simply makes them itself.
void ReadyMainWindow();

} // namespace tav
