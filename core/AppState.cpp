/*
 * Holds the one shared AppState, built when App() is first called.
 */
#include "core/AppState.h"

namespace tav {

AppState &App()
{
    static AppState state;
    return state;
}

} // namespace tav
