#pragma once

#include "bench/BenchHome.h"
#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "mainwindow/frmTavEditor.h"

#include <memory>

namespace tav::bench {

// The program's main window as the start leaves it, in a home of its own, with no document
// open; it is the editor that the program's procedures reach.
inline std::unique_ptr<frmTavEditor> LoadedEditor()
{
    UseOwnHome();
    SetProgramArguments({});
    App() = AppState{};
    auto editor = std::make_unique<frmTavEditor>();
    SetTheEditor(editor.get());
    editor->Load();
    return editor;
}

} // namespace tav::bench
