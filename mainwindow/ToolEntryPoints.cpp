/*
 * Opens the program's larger tools by name, or tells the user that a tool is not available.
 * OpenTool asks ProgramToolOpener for the tool's function, and a missing one leads to the message.
 * Opening a database for table pages also uses up the definition given on the command line.
 */
#include "mainwindow/ToolEntryPoints.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/ProgramTools.h"
#include "database/DatabaseOpeners.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

namespace tav {

static QStringView ToolNameEntry(UnavailableTool tool)
{
    switch (tool) {
    case UnavailableTool::Projects:
        return u"ToolNameProjects";
    case UnavailableTool::UrlManager:
        return u"ToolNameUrlManager";
    case UnavailableTool::ImageMapEditor:
        return u"ToolNameImageMapEditor";
    }
    // Reached only by a value outside the enum; the name is then looked up with an empty key.
    return {};
}

QString ToolNotAvailableText(UnavailableTool tool)
{
    return Texts().Text(u"ToolNotAvailableText", {Texts().Text(ToolNameEntry(tool))});
}

void ShowToolNotAvailable(UnavailableTool tool)
{
    Utility().ShowMessage(ApplicationTitle(), ToolNotAvailableText(tool), vbInformation);
}

// The tool's own opener when the program has it, else the message.
static void OpenTool(const char16_t *name, UnavailableTool tool)
{
    // Looked up at each call, so nothing is cached here.
    if (const ToolOpener open = ProgramToolOpener(QString::fromUtf16(name)))
        open();
    else
        ShowToolNotAvailable(tool);
}

void OpenProjectsTool()
{
    OpenTool(ProjectsTool, UnavailableTool::Projects);
}

void ShowImageMapEditor()
{
    OpenTool(ImageMapEditorTool, UnavailableTool::ImageMapEditor);
}

void OpenDatabaseForTablePages(bool fromCommandLine)
{
    CommandLineState &commandLine = App().commandLine;
    // A command-line start without a definition file opens nothing and only leaves definition
    // mode.
    if (fromCommandLine && commandLine.gDefinitionFile.isEmpty()) {
        commandLine.gDefinitionMode = false;
        return;
    }
    // This calls the overload that takes an OpenerCall, not this function again.
    OpenDatabaseForTablePages(OpenerCall{true, true, false});
    // whatever the outcome, the definition is consumed
    commandLine.gDefinitionMode = false;
    // `commandLine` refers to the shared state, so a later call does not find the same definition
    // again.
    commandLine.gDefinitionFile.clear();
}

} // namespace tav
