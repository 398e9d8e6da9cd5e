#pragma once

#include <QString>

namespace tav {

// The publishing tools run on the open project. Each creates its tool by its ProgID for the one
// call, gives it the interface language and font and the project's values, calls it and
// releases it; the two writers list the explorer's folder again when they wrote their file. Any
// failure, a tool that cannot be created among them, shows "Err <number> : <description>".

// Writes "robots.txt" at the site's root from the folders the user excludes.
void MakeProjectRobotsFile();
// Writes a channel definition file of the site's pages at its web address.
void MakeProjectChannel();
// Checks the line ends of the site's text files against the server and, after asking, rewrites
// those that differ. The check that follows opening a project (quietWhenNothing) says nothing
// when no file differs.
void VerifyProjectFilesFormat(bool quietWhenNothing = false);
// Lists each local link of the site's pages whose target does not exist.
void ValidateProjectLinks();

// Makes the robots writer, the channel writer, the format converter and the link validator the
// tools of their ProgIDs.
void RegisterPublishingTools();

} // namespace tav
