#pragma once

namespace tav {

// The one search state of the program.
struct FindState
{
    // True while a long text loop runs (stripping the tags, replacing all).
    bool gLoopRunning = false;
    // Direction of Find Next: 1 down.
    int gFindDirection = 0;
};

} // namespace tav
