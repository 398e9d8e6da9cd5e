#pragma once

#include <QString>

namespace tav {

// The name of a map file typed in a project: the syntax's extension (".imp" CERN, ".map"
// NCSA) is added unless the name already ends, in any case, with ".imp" or ".map".
QString ProjectMapFileName(const QString &typedName, int syntax);

// Writes the map text to the file, replacing it whole, in the system's encoding. In a project
// whose server platform is 2 the lines end with LF, 3 with CR; otherwise CR LF. False when the
// file could not be written (it is then left as it was).
bool SaveMapFile(const QString &mapFileText, const QString &mapFileName, bool projectOpen,
                 int serverPlatform);

} // namespace tav
