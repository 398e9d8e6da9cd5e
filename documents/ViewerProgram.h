#pragma once

#include <QString>

namespace tav {

// An external viewer as the settings hold it: a program file, started as it stands (blanks
// and all), or a command whose first word is the program and whose other words are arguments
// the user configured.

// True when the viewer names a program file that exists, by itself or as its command's first
// word.
bool ViewerProgramExists(const QString &viewer);

// Starts the viewer on a file or address, handed over as one argument after the configured
// ones; no shell reads either. False when the viewer could not be started.
bool StartViewerProgram(const QString &viewer, const QString &address);

} // namespace tav
