/*
 * Puts the Qt services into the shared Platform object, then registers the built-in viewer and
 * switches labels to plain text. The application object has to exist first, because the label
 * filter is installed on qApp and that step does nothing without it.
 */
#include "platform/impl/InstallQtPlatform.h"

#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/impl/BuiltInViewer.h"
#include "platform/impl/PlainTextLabels.h"
#include "platform/impl/QtClipboard.h"
#include "platform/impl/QtCommonDialogs.h"
#include "platform/impl/QtDesktopShell.h"
#include "platform/impl/QtUtilityLibrary.h"

namespace tav {

void InstallQtPlatform()
{
    Platform &p = ThePlatform();
    p.textProvider = std::make_unique<TextProvider>();
    p.utility = std::make_unique<QtUtilityLibrary>();
    p.operationNames = std::make_unique<OperationNames>();
    p.shellFolders = std::make_unique<ShellFolders>();
    p.dialogs = std::make_unique<QtCommonDialogs>();
    p.clipboard = std::make_unique<QtClipboard>();
    p.shell = std::make_unique<QtDesktopShell>();
    RegisterBuiltInViewer();
    ShowLabelsAsPlainText();
}

} // namespace tav
