#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace tav {

// Handing files and addresses to the desktop, and starting configured programs. Programs are
// always started with an argument list, never through a command line built from strings.
class DesktopShell
{
public:
    virtual ~DesktopShell() = default;
    // Opens a document or address with the desktop's preferred application.
    virtual bool OpenUrl(const QUrl &url) = 0;
    virtual bool StartDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder) = 0;
};

} // namespace tav
