#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

class QMainWindow;
class QWidget;

namespace tav {

// What the layers below the main window reach of it. frmTavEditor implements it; core and the
// documents never include the main window's own headers.
class EditorWindow
{
public:
    virtual ~EditorWindow() = default;

    // The frame itself.
    virtual QMainWindow &Frame() = 0;
    // The main window's load: builds what it holds, reads the settings, shows itself and
    // processes the command line, each step skipped when it fails.
    virtual void Load() = 0;
    // The active document window, or null.
    virtual QWidget *ActiveForm() const = 0;
    // The open document windows, in the order they were loaded (oldest first).
    virtual QList<QWidget *> DocumentWindows() const = 0;
    // Closes one document window at exit (it asks its own save question). False when the
    // window stayed open: its save failed or the user cancelled, and the exit must stop.
    virtual bool CloseDocumentAtExit(QWidget *document) = 0;
    // Current width of the left panel, in twips.
    virtual int ListWidth() const = 0;

    // True lets the next close of the main window pass without the exit question.
    bool CanUnload = false;
    // Placement at exit, in twips: state 0 normal, 1 minimised, 2 maximised.
    int xWindowState = 0;
    qint16 xWindowTop = 0;
    qint16 xWindowLeft = 0;
    qint16 xWindowHeight = 0;
    qint16 xWindowWidth = 0;
};

// The running main window, or null (before the splash loads it, and in tests without one).
EditorWindow *TheEditor();
void SetTheEditor(EditorWindow *editor);

// main() tells core how to make the main window, since core cannot see it.
using EditorFactory = std::function<EditorWindow *()>;
void SetEditorFactory(EditorFactory factory);
// Makes the main window (owned by Qt: it deletes itself when unloaded); null without a factory.
EditorWindow *CreateEditor();

} // namespace tav
