/*
 * Passes addresses to the desktop's handler and starts programs that run on independently; an
 * invalid address or an empty program name gives false without asking Qt.
 */
#include "platform/impl/QtDesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tav {

bool QtDesktopShell::OpenUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool QtDesktopShell::StartDetached(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace tav
