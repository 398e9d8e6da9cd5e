#include "core/EditorWindow.h"

namespace tav {

static EditorWindow *g_editor = nullptr;

static EditorFactory &Factory()
{
    static EditorFactory factory;
    return factory;
}

EditorWindow *TheEditor()
{
    return g_editor;
}

void SetTheEditor(EditorWindow *editor)
{
    g_editor = editor;
}

void SetEditorFactory(EditorFactory factory)
{
    Factory() = std::move(factory);
}

EditorWindow *CreateEditor()
{
    if (!Factory())
        return nullptr;
    EditorWindow *editor = Factory()();
    SetTheEditor(editor);
    return editor;
}

} // namespace tav
