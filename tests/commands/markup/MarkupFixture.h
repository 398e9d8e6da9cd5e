#pragma once

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/AttributeEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>

#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tav::test {

// The main window as the markup commands see it: its HTML engine, bound to one page.
class MarkupEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    HtmlEngine engine;
    AttributeEngine attributes;
    QWidget *active = nullptr;

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return active; }
    QList<QWidget *> DocumentWindows() const override { return {active}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
    HtmlEngine *HtmlEngineControl() override { return &engine; }
    AttributeEngine *AttributeEngineControl() override { return &attributes; }
};

class MarkupFixture : public PlatformFixture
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
        editor.engine.setTargetTextBox(page->Texte);
        editor.attributes.setTargetTextBox(page->Texte);
        spy = std::make_unique<QSignalSpy>(&editor.engine, &HtmlEngine::htmTagInsert);
    }
    void TearDown() override
    {
        spy.reset();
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
    // The operation of the item the engine inserted last; empty when it inserted none.
    QString LastOperation() const
    {
        if (spy->isEmpty())
            return {};
        const EngineItem *item = editor.engine.Catalogue().find(spy->last()[0].toInt());
        return item ? item->operation : QStringLiteral("?");
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto &message : utility->messages)
            texts << message.text;
        return texts;
    }

    MarkupEditor editor;
    std::unique_ptr<frmTavDocument> page;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace tav::test
