#pragma once

#include "projects/ModFtp.h"
#include "projects/ModProject.h"

#include <QString>

class QWidget;

namespace tav {

// The entry points of the tools that the main window's commands open but that this version of
// the program may not have. Without its tool, each tells the user in a message box that the tool
// is not available and changes nothing. The projects manager and the image map editor open
// through the opener their library provides (core/ProgramTools.h), which also enables their
// menu items; the version that brings another tool puts it behind its entry point.

// The tools, each named by its own text in the message.
enum class UnavailableTool {
    Projects,
    UrlManager,
    ImageMapEditor,
};

// The message of an unavailable tool, in the interface language.
QString ToolNotAvailableText(UnavailableTool tool);
void ShowToolNotAvailable(UnavailableTool tool);

// Projects (ShowProjectExplorer, OpenProject) come from the projects; the Wizards menu reaches
// them through the opener the projects provide. FTP open and save (OpenFileFromFtpServer,
// SaveDocumentToFtp) come from the projects too.
void OpenProjectsTool();

// URL manager (built in urlmanager/) and image maps.
void ShowUrlManager();
void ShowImageMapEditor();

// The command line's rebuild of a table page from its definition file (gDefinitionFile): nothing
// without one; whatever it does, it consumes the definition file and mode that the command line
// left for it.
void OpenDatabaseForTablePages(bool fromCommandLine);

} // namespace tav
