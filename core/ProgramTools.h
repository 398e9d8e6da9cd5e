#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tav {

// The tools of the program that come in libraries of their own (the projects manager, the
// image map editor). A library that brings one provides its opener when the program starts;
// the commands that open the tool are enabled while it is there, and stay disabled without it.
// The names are the ones the menu tables give the items that wait for the tool.
inline constexpr char16_t ProjectsTool[] = u"Projects";
inline constexpr char16_t ImageMapEditorTool[] = u"ImageMapEditor";

using ToolOpener = std::function<void()>;

void ProvideProgramTool(const QString &name, ToolOpener open);
void WithdrawProgramTool(const QString &name);
// The tool's opener; empty while the program does not have the tool.
ToolOpener ProgramToolOpener(const QString &name);
// The names of the tools the program has now.
QStringList ProgramToolsPresent();

// The main window's previews of a file or address, which the project explorer offers on the
// project's files; main() provides them. Without them the explorer previews nothing.
struct ProgramPreviews
{
    // Shows it in the built-in viewer: through the open project's test server, with a server
    // page's query string asked first. Reports its own failures.
    std::function<void(const QString &path)> ViewInBuiltInBrowser;
    // What an external viewer is handed for it: its test-server address while the open project
    // previews through one, followed by a server page's query string. Empty when the user
    // cancelled the query string.
    std::function<QString(const QString &path)> ExternalViewerAddress;
};
void ProvideProgramPreviews(ProgramPreviews previews);
const ProgramPreviews &TheProgramPreviews();

} // namespace tav
