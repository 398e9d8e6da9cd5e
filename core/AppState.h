#pragma once

#include "core/CommandLineState.h"
#include "core/CurrentProject.h"
#include "core/DocumentsState.h"
#include "core/FindState.h"
#include "core/GeneralSettings.h"
#include "core/MainWindowState.h"
#include "core/SmallWindowsState.h"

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
    int gLangue = 2;       // 1 French, 2 English; any other stored value counts as English
    int gNewLangue = 2;    // the language chosen in the Options dialog
    int gDocCount = 0;     // open document windows, the guard of every document command
    bool gQuitting = false; // set while the orderly exit closes the documents
    SharedProcedureState sorting;
    GeneralSettings settings;
    CurrentProject project;
    MainWindowState mainWindow;
    SmallWindowsState windows;
    DocumentsState documents;
    CommandLineState commandLine;
    FindState find;
};

AppState &App();

} // namespace tav
