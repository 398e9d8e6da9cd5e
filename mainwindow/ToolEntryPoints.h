#pragma once

#include <QString>

class QWidget;

namespace tav {

// The entry points of the tools that the main window's commands open but that this version of
// the program does not have yet. Each tells the user in a message box that its tool is not
// available and changes nothing; the version that brings a tool puts the tool behind its entry
// point.

// The tools, each named by its own text in the message.
enum class UnavailableTool {
    Ftp,
    Projects,
    UrlManager,
    ImageMapEditor,
};

// The message of an unavailable tool, in the interface language.
QString ToolNotAvailableText(UnavailableTool tool);
void ShowToolNotAvailable(UnavailableTool tool);

// Projects and FTP.
void ShowProjectExplorer();
void OpenProject();
void OpenFileFromFtpServer();
void SaveDocumentToFtp(const QString &completePath);

// URL manager and image maps.
void ShowUrlManager();
void ShowImageMapEditor();

// The command line's rebuild of a table page from its definition file (gDefinitionFile): nothing
// without one; whatever it does, it consumes the definition file and mode that the command line
// left for it.
void OpenDatabaseForTablePages(bool fromCommandLine);

} // namespace tav
