#pragma once

#include "commands/script/ScriptCommand.h"
#include "core/AppState.h"
#include "core/CommandProcedures.h"
#include "core/EditorWindow.h"
#include "documents/frmTavDocument.h"
#include "platform/AspEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/TextTables.h"
#include "platform/VbScriptEngine.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <ostream>

// Readable texts in the failure messages. Kept to the files that include this header, where the
// other test files of this folder may print texts in their own way.
static inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tav::test {

// The main window as the VBScript and ASP commands see it: its two engines, bound to one page.
class VbAspEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    VbScriptEngine vbscript;
    AspEngine asp;
    QWidget *active = nullptr;

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return active; }
    QList<QWidget *> DocumentWindows() const override { return {active}; }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
    VbScriptEngine *VbScriptControl() override { return &vbscript; }
    AspEngine *AspControl() override { return &asp; }
};

// The command a row names, run with the row's argument (a quoted suffix or nothing).
inline bool RunProcedureOfRow(CommandProcedureList procedures, const EngineItem &row)
{
    for (const CommandProcedure &procedure : procedures) {
        if (row.procedure != QLatin1String(procedure.name))
            continue;
        if (row.argument.isEmpty() && procedure.takes == CommandProcedure::Takes::Nothing) {
            procedure.nothing();
            return true;
        }
        if (row.argument.startsWith(u'"') && procedure.takes == CommandProcedure::Takes::Text) {
            procedure.text(row.argument.mid(1, row.argument.size() - 2));
            return true;
        }
        return false;
    }
    return false;
}

// The markup as it lands in an empty page with nothing selected: the selection place
// removed, the value places filled.
inline QString InsertedMarkup(const EngineItem &item, const QString &value = {})
{
    QString text = item.markup;
    text.replace(QChar(FirstValueMark), value);
    return text;
}

// Answers the next file question: the file typed in, then OK; an empty file: Cancel.
inline void AnswerNextFileQuestion(const QString &file, QString *title = nullptr)
{
    OnNextModal<frmHtmlAttributes>([file, title](frmHtmlAttributes &d) {
        if (title)
            *title = d.windowTitle();
        if (file.isEmpty()) {
            d.cmdCancel->click();
            return;
        }
        d.field("file")->setCurrentText(file);
        d.cmdOk->click();
    });
}

class VbAspFixture : public PlatformFixture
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
        editor.vbscript.setTargetTextBox(page->Texte);
        editor.asp.setTargetTextBox(page->Texte);
        vbsSpy = std::make_unique<QSignalSpy>(&editor.vbscript, &VbScriptEngine::vbsTagInsert);
        aspSpy = std::make_unique<QSignalSpy>(&editor.asp, &AspEngine::aspTagInsert);
    }
    void TearDown() override
    {
        vbsSpy.reset();
        aspSpy.reset();
        editor.active = nullptr;
        page.reset();
        SetTheEditor(nullptr);
        App() = AppState{};
        PlatformFixture::TearDown();
    }
    void SetPage(const QString &text, int start, int end)
    {
        page->Texte->LoadText(text);
        page->Texte->setSelStart(start);
        page->Texte->setSelLength(end - start);
    }
    QString Text() const { return page->Texte->Text(); }
    // Takes the focus away from the page, so that a command must give it back.
    void FocusElsewhere()
    {
        QApplication::setActiveWindow(page.get());
        page->StatusDocBar->setFocus();
    }
    bool PageHasFocus() const { return page->focusWidget() == page->Texte; }

    VbAspEditor editor;
    std::unique_ptr<frmTavDocument> page;
    std::unique_ptr<QSignalSpy> vbsSpy;
    std::unique_ptr<QSignalSpy> aspSpy;
};

} // namespace tav::test
