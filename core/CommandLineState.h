#pragma once

#include <QString>

namespace tav {

// What the command line leaves for the tools it starts; each tool clears what it consumed.
struct CommandLineState
{
    // "/url": the URL manager imports the links of the active document.
    bool gUrlImportPending = false;
    // "/refresh": the table-page generator rebuilds the page from this definition file.
    bool gDefinitionMode = false;
    QString gDefinitionFile;
};

} // namespace tav
