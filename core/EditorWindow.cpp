/*
 * Holds the pointer to the running main window and the factory that makes it, so lower layers can
 * reach the window without knowing its class.
 */
#include "core/EditorWindow.h"

#include "core/Twips.h"

#include <QMainWindow>

#include <limits>

namespace tav {

static EditorWindow *g_editor = nullptr;

static EditorFactory &Factory()
{
    static EditorFactory factory;
    return factory;
}

static void StoreTwips(qint16 &member, int pixels)
{
    const qint64 twips = qint64(pixels) * TwipsPerPixel;
    // The product is formed in 64 bits and range-checked first, because narrowing an oversized
    // value would store a wrong position.
    if (twips >= std::numeric_limits<qint16>::min() && twips <= std::numeric_limits<qint16>::max())
        member = qint16(twips);
}

void EditorWindow::TakePlacement()
{
    const QMainWindow &frame = Frame();
    xWindowState = frame.isMinimized() ? 1 : (frame.isMaximized() || frame.isFullScreen()) ? 2 : 0;
    StoreTwips(xWindowTop, frame.pos().y());
    StoreTwips(xWindowLeft, frame.pos().x());
    StoreTwips(xWindowHeight, frame.height());
    StoreTwips(xWindowWidth, frame.width());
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
    // The window is registered only once the factory has returned it.
    EditorWindow *editor = Factory()();
    SetTheEditor(editor);
    return editor;
}

} // namespace tav
