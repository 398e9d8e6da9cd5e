#pragma once

#include "core/EditorWindow.h"

#include <QMainWindow>
#include <QProgressBar>

namespace tav::test {

// A main window with nothing in it, for tests of code that asks the editor for one or two of
// its parts: a test overrides those and leaves the rest to these answers.
class StubEditor : public EditorWindow
{
public:
    QMainWindow frame;
    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return nullptr; }
    QList<QWidget *> DocumentWindows() const override { return {}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
};

// The stub with the main window's progress bar, for code that shows its work there.
class BarEditor final : public StubEditor
{
public:
    QProgressBar bar;
    QProgressBar *ProgressBarControl() override { return &bar; }
};

} // namespace tav::test
