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

} // namespace tav
