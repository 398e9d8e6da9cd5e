#pragma once

#include "commands/markup/MarkupEngine.h"
#include "core/EditorWindow.h"
#include "core/AppState.h"

#include <functional>

namespace tav {

// What every script command does: start folder (where its row names one), the engine's one
// operation, then the focus back on the page. Without a page, or before the engines exist,
// it does nothing.
template <typename Engine, typename Operation, typename... Args>
void RunScriptCommand(Engine *(EditorWindow::*control)(), Operation operation,
                      FolderSetting folder, Args &&...args)
{
    EditorWindow *editor = TheEditor();
    Engine *engine = editor ? (editor->*control)() : nullptr;
    if (!engine || !ActiveTexte())
        return;
    if constexpr (requires { engine->setDefaultFolder(QString()); }) {
        if (folder)
            engine->setDefaultFolder(App().settings.*folder);
    }
    std::invoke(operation, *engine, std::forward<Args>(args)...);
    GiveFocusToTexte();
}

} // namespace tav
