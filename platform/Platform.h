#pragma once

#include <memory>

namespace tav {

class Clipboard;
class CommonDialogs;
class DesktopShell;
class OperationNames;
class ShellFolders;
class TextProvider;
class UtilityLibrary;

// The components and system services the program calls, installed once by main() and
// replaced by fakes in test fixtures.
struct Platform {
    std::unique_ptr<TextProvider> textProvider;
    std::unique_ptr<UtilityLibrary> utility;
    std::unique_ptr<OperationNames> operationNames;
    std::unique_ptr<ShellFolders> shellFolders;
    std::unique_ptr<CommonDialogs> dialogs;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<DesktopShell> shell;

    Platform();
    ~Platform();
    Platform(Platform &&) noexcept;
    Platform &operator=(Platform &&) noexcept;
};

Platform &ThePlatform();

// Shortcuts to the installed components; each must have been installed.
TextProvider &Texts();
UtilityLibrary &Utility();
OperationNames &Operations();
ShellFolders &Folders();
CommonDialogs &Dialogs();
Clipboard &TheClipboard();
DesktopShell &Shell();

} // namespace tav
