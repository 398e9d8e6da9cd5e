#pragma once

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/EngineCatalogue.h"
#include "platform/JavaScriptEngine.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QSignalSpy>

#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    // line breaks and tabs shown, so that texts of several lines compare at a glance
    QString shown = text;
    shown.replace(u'\\', QStringLiteral("\\\\"));
    shown.replace(u'\n', QStringLiteral("\\n"));
    shown.replace(u'\t', QStringLiteral("\\t"));
    *out << '"' << shown.toStdString() << '"';
}

namespace tav::test {

// The main window as the JavaScript commands see it: its JavaScript engine, bound to one page.
class JavaScriptEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    JavaScriptEngine engine;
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
    JavaScriptEngine *JavaScriptControl() override { return &engine; }
};

class JavaScriptFixture : public PlatformFixture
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
        spy = std::make_unique<QSignalSpy>(&editor.engine, &JavaScriptEngine::jscTagInsert);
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

    JavaScriptEditor editor;
    std::unique_ptr<frmTavDocument> page;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace tav::test
