#pragma once

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

namespace tav::test {

// The main window as an engine's commands see it: a frame and one active page. Each family's
// stand-in adds its engines and hands them out.
class OnePageEditor : public EditorWindow
{
public:
    QMainWindow frame;
    QWidget *active = nullptr;

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return active; }
    QList<QWidget *> DocumentWindows() const override
    {
        return active ? QList<QWidget *>{active} : QList<QWidget *>{};
    }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
};

// A shown page, active in that stand-in, which core knows as the running main window; the
// shared values are reset before and after. The family's fixture binds its engines to
// page->Texte after this SetUp, and lets its spies go before this TearDown.
template <class Editor>
class OnePageFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        SetTheEditor(&editor);
        page = std::make_unique<frmTavDocument>();
        editor.active = page.get();
        page->show();
        QApplication::setActiveWindow(page.get());
    }
    void TearDown() override
    {
        editor.active = nullptr;
        page.reset();
        SetTheEditor(nullptr);
        App() = AppState{};
        PlatformFixture::TearDown();
    }

    // The page's text with the selection start..end.
    void SetPage(const QString &text, int start, int end)
    {
        page->Texte->LoadText(text);
        page->Texte->setSelStart(start);
        page->Texte->setSelLength(end - start);
    }
    QString Text() const { return page->Texte->Text(); }
    // Takes the focus away from the page's text box, as another control would, so that a
    // command must give it back.
    void FocusElsewhere()
    {
        QApplication::setActiveWindow(page.get());
        page->StatusDocBar->setFocus();
    }
    bool PageHasFocus() const { return page->focusWidget() == page->Texte; }

    Editor editor;
    std::unique_ptr<frmTavDocument> page;
};

} // namespace tav::test
