#include "documents/ViewerProgram.h"

#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QFileInfo>
#include <QProcess>

namespace tav {

namespace {

// The program and the configured arguments of a viewer value; no program for an empty one.
std::pair<QString, QStringList> ViewerCommand(const QString &viewer)
{
    if (viewer.isEmpty() || QFileInfo(viewer).isFile())
        return {viewer, {}};
    QStringList words = QProcess::splitCommand(viewer);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words};
}

} // namespace

bool ViewerProgramExists(const QString &viewer)
{
    const QString program = ViewerCommand(viewer).first;
    return !program.isEmpty() && Utility().FileExists(program);
}

bool StartViewerProgram(const QString &viewer, const QString &address)
{
    auto [program, arguments] = ViewerCommand(viewer);
    if (program.isEmpty())
        return false;
    // the file or address is one argument whatever it holds, and no shell reads it
    arguments << address;
    return Shell().StartDetached(program, arguments, Utility().FolderOf(program));
}

} // namespace tav
