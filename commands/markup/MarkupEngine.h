#pragma once

#include "core/GeneralSettings.h"
#include "platform/HtmlEngine.h"

#include <QString>

#include <functional>
#include <optional>

namespace tav {

class TextBox;

// What every markup command shares: the main window's HTML engine, the active page and the
// folder settings that start the engine's file dialogs.

// A folder setting (gHtmlFiles, gPictureFiles ...); null: the command sets none.
using FolderSetting = QString GeneralSettings::*;

// The main window's HTML engine; null before the load and after the unload.
HtmlEngine *TheHtmlEngine();
// The active document's text box; null while no document window is active.
TextBox *ActiveTexte();
// The selected text of the active page when there is one: an element that holds text gets it.
std::optional<QString> SelectionArgument();
// The focus goes back to the page, whatever the engine did.
void GiveFocusToTexte();
// Sets the engine's start folder to the setting, when the command has one.
void SetDefaultFolder(HtmlEngine &engine, FolderSetting folder);

// Start folder, one engine operation, focus: the whole of most commands. With no page to work
// on the command does nothing.
template <typename Operation> void RunMarkup(Operation operation, FolderSetting folder = nullptr)
{
    HtmlEngine *engine = TheHtmlEngine();
    if (!engine || !ActiveTexte())
        return;
    SetDefaultFolder(*engine, folder);
    std::invoke(operation, *engine);
    GiveFocusToTexte();
}

// The same for an element that holds text: the selection is passed, or nothing when the page
// has none.
void RunMarkupOnSelection(void (HtmlEngine::*operation)(const HtmlEngine::OptionalText &),
                          FolderSetting folder = nullptr);

} // namespace tav
