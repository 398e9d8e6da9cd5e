/*
 * Keeps the one set of installed components for the whole process and hands each out by reference.
 * The shortcuts read the current pointer on every call, so a component replaced in ThePlatform()
 * is seen by the next call, while a reference kept from before the replacement dangles.
 */
#include "platform/Platform.h"

#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/DesktopShell.h"
#include "platform/OperationNames.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QtGlobal>

namespace tav {

// Defined here, where the component headers are included, because unique_ptr needs the complete
// type to delete what it holds.
Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform &&) noexcept = default;
Platform &Platform::operator=(Platform &&) noexcept = default;

Platform &ThePlatform()
{
    static Platform platform;
    return platform;
}

template <typename T>
static T &Installed(const std::unique_ptr<T> &component, const char *name)
{
    // qFatal ends the program, so a null pointer never reaches the dereference; name tells which
    // component was missing.
    if (!component)
        qFatal("platform component %s used before it was installed", name);
    return *component;
}

TextProvider &Texts() { return Installed(ThePlatform().textProvider, "TextProvider"); }
UtilityLibrary &Utility() { return Installed(ThePlatform().utility, "UtilityLibrary"); }
OperationNames &Operations() { return Installed(ThePlatform().operationNames, "OperationNames"); }
ShellFolders &Folders() { return Installed(ThePlatform().shellFolders, "ShellFolders"); }
CommonDialogs &Dialogs() { return Installed(ThePlatform().dialogs, "CommonDialogs"); }
Clipboard &TheClipboard() { return Installed(ThePlatform().clipboard, "Clipboard"); }
DesktopShell &Shell() { return Installed(ThePlatform().shell, "DesktopShell"); }

} // namespace tav
