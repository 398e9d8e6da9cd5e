#pragma once

namespace tav {

// The help topic of the keyboard shortcuts (149); nothing is reported when it cannot show.
void ShowShortcutsHelp();

} // namespace tav
