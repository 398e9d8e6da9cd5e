#pragma once

#include "platform/EngineCatalogue.h"
#include "platform/JavaScriptEngine.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/TextPrinter.h"

#include <QSignalSpy>

#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the JavaScript commands see it: its JavaScript engine, bound to one page.
class JavaScriptEditor final : public OnePageEditor
{
public:
    JavaScriptEngine engine;

    JavaScriptEngine *JavaScriptControl() override { return &engine; }
};

class JavaScriptFixture : public OnePageFixture<JavaScriptEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        editor.engine.setTargetTextBox(page->Texte);
        spy = std::make_unique<QSignalSpy>(&editor.engine, &JavaScriptEngine::jscTagInsert);
    }
    void TearDown() override
    {
        spy.reset();
        OnePageFixture::TearDown();
    }
    const EngineCatalogue &Catalogue() const { return editor.engine.Catalogue(); }
    // The item of that English name; fails the test when there is none.
    const EngineItem &Named(const char *english) const
    {
        for (const EngineItem &item : Catalogue().items())
            if (item.english == QLatin1String(english))
                return item;
        ADD_FAILURE() << "no item named " << english;
        static const EngineItem none;
        return none;
    }

    std::unique_ptr<QSignalSpy> spy;
};

} // namespace tav::test
