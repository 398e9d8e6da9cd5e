#pragma once

namespace tav {

// The shared windows' flags that other subsystems read.
struct SmallWindowsState
{
    bool gSupTechOpen = false; // the technical-support form is loaded
};

} // namespace tav
