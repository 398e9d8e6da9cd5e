/*
 * Declares the stateless Qt shell service; both calls report by their result whether the launch
 * succeeded.
 */
#pragma once

#include "platform/DesktopShell.h"

namespace tav {

class QtDesktopShell final : public DesktopShell
{
public:
    bool OpenUrl(const QUrl &url) override;
    bool StartDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override;
};

} // namespace tav
