#pragma once

#include <QString>

namespace tav {

// The program's shared values, grouped by the subsystem that owns them. Test fixtures
// reset them in one line: App() = AppState{};
struct SharedProcedureState {
    // Direction of the next list-view sort: -1 smaller values first, 0 larger first.
    qint16 gSortOrder = -1;
    // The column (sub-item index) the sort callbacks read.
    qint32 gSortColumn = 0;
};

struct AppState {
    int gLangue = 2;   // 1 French, 2 English; any other stored value counts as English
    SharedProcedureState sorting;
};

AppState &App();

} // namespace tav
