#pragma once

#include "commands/script/ScriptCommand.h"
#include "core/CommandProcedures.h"
#include "platform/AspEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/TextTables.h"
#include "platform/VbScriptEngine.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/PublishedProcedures.h"
#include "tests/support/TextPrinter.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the VBScript and ASP commands see it: its two engines, bound to one page.
class VbAspEditor final : public OnePageEditor
{
public:
    VbScriptEngine vbscript;
    AspEngine asp;

    VbScriptEngine *VbScriptControl() override { return &vbscript; }
    AspEngine *AspControl() override { return &asp; }
};

// The command a row names, run with the row's argument (a quoted suffix or nothing).
inline bool RunProcedureOfRow(CommandProcedureList procedures, const EngineItem &row)
{
    const CommandProcedure *procedure = FindProcedure(procedures, row.procedure);
    if (!procedure)
        return false;
    if (row.argument.isEmpty() && procedure->takes == CommandProcedure::Takes::Nothing) {
        procedure->nothing();
        return true;
    }
    if (row.argument.startsWith(u'"') && procedure->takes == CommandProcedure::Takes::Text) {
        procedure->text(row.argument.mid(1, row.argument.size() - 2));
        return true;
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

class VbAspFixture : public OnePageFixture<VbAspEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        editor.vbscript.setTargetTextBox(page->Texte);
        editor.asp.setTargetTextBox(page->Texte);
        vbsSpy = std::make_unique<QSignalSpy>(&editor.vbscript, &VbScriptEngine::vbsTagInsert);
        aspSpy = std::make_unique<QSignalSpy>(&editor.asp, &AspEngine::aspTagInsert);
    }
    void TearDown() override
    {
        vbsSpy.reset();
        aspSpy.reset();
        OnePageFixture::TearDown();
    }

    // Runs the row's command on an empty page with the focus elsewhere, a file question
    // answered with file: it inserts the row's markup once, under the row's index, and gives
    // the focus back to the page.
    void ExpectRowInsertsAndGivesTheFocusBack(const EngineItem &item,
                                              CommandProcedureList procedures, QSignalSpy &spy,
                                              const QString &file)
    {
        SetPage(QString(), 0, 0);
        spy.clear();
        if (ScriptItemEngine::AsksForFile(item))
            AnswerNextFileQuestion(file);
        FocusElsewhere();
        ASSERT_TRUE(RunProcedureOfRow(procedures, item)) << item.procedure.toStdString();
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.last()[0].toInt(), item.item);
        EXPECT_EQ(Text(), InsertedMarkup(item, file));
        EXPECT_TRUE(PageHasFocus());
    }

    std::unique_ptr<QSignalSpy> vbsSpy;
    std::unique_ptr<QSignalSpy> aspSpy;
};

} // namespace tav::test
