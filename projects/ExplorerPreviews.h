#pragma once

#include <QString>

namespace tav {

// Starts an external viewer on a file or address, handed over as one argument. False when the
// viewer could not be started.
bool StartViewerProgram(const QString &viewer, const QString &address);

} // namespace tav
