#pragma once

#include "platform/AttributeEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/TextPrinter.h"

#include <QSignalSpy>

#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the markup commands see it: its HTML engine, bound to one page.
class MarkupEditor final : public OnePageEditor
{
public:
    HtmlEngine engine;
    AttributeEngine attributes;

    HtmlEngine *HtmlEngineControl() override { return &engine; }
    AttributeEngine *AttributeEngineControl() override { return &attributes; }
};

class MarkupFixture : public OnePageFixture<MarkupEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        editor.engine.setTargetTextBox(page->Texte);
        editor.attributes.setTargetTextBox(page->Texte);
        spy = std::make_unique<QSignalSpy>(&editor.engine, &HtmlEngine::htmTagInsert);
    }
    void TearDown() override
    {
        spy.reset();
        OnePageFixture::TearDown();
    }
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

    std::unique_ptr<QSignalSpy> spy;
};

} // namespace tav::test
