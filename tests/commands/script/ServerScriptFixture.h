#pragma once

#include "commands/script/ScriptCommands.h"
#include "core/CommandProcedures.h"
#include "mainwindow/EngineIndexMaps.h"
#include "platform/ColdFusionEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/ItemQuestions.h"
#include "platform/SsiEngine.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/PublishedProcedures.h"
#include "tests/support/TextPrinter.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the server-side script commands see it: its SSI and ColdFusion engines,
// bound to one page.
class ServerScriptEditor final : public OnePageEditor
{
public:
    SsiEngine ssi;
    ColdFusionEngine cfml;

    SsiEngine *SsiControl() override { return &ssi; }
    ColdFusionEngine *ColdFusionControl() override { return &cfml; }
};

// How a test answers an item's dialog.
using DialogAnswer = std::function<void(frmHtmlAttributes &)>;

class ServerScriptFixture : public OnePageFixture<ServerScriptEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        editor.ssi.setTargetTextBox(page->Texte);
        editor.cfml.setTargetTextBox(page->Texte);
        ssiSpy = std::make_unique<QSignalSpy>(&editor.ssi, &SsiEngine::ssiTagInsert);
        cfmlSpy = std::make_unique<QSignalSpy>(&editor.cfml, &ColdFusionEngine::cfnTagInsert);
    }
    void TearDown() override
    {
        ssiSpy.reset();
        cfmlSpy.reset();
        OnePageFixture::TearDown();
    }

    void Clear() { page->Texte->LoadText(QString()); }

    // Runs the published procedure of that name (taking nothing); false when there is none.
    static bool Run(CommandProcedureList procedures, const QString &name)
    {
        const CommandProcedure *procedure = FindProcedure(procedures, name);
        if (!procedure || procedure->takes != CommandProcedure::Takes::Nothing)
            return false;
        procedure->nothing();
        return true;
    }

    // After one command on an empty page: the engine inserted once, at the item's own index,
    // which records the item's code for Undo and Repeat, and the page holds the markup.
    void ExpectInsertedOnceUnderItsCode(const EngineItem &item, const QSignalSpy &spy,
                                        EngineEvent event)
    {
        ASSERT_EQ(spy.size(), 1);
        const int index = spy.first()[0].toInt();
        EXPECT_EQ(index, item.item);
        const auto record = RecordOfEngineItem(event, index);
        ASSERT_TRUE(record);
        EXPECT_EQ(int(record->code), item.code);
        EXPECT_TRUE(record->repeat);
        EXPECT_FALSE(Text().isEmpty());
    }

    // The next item dialog gets this answer.
    static void Answer(DialogAnswer answer) { OnNextModal<frmHtmlAttributes>(std::move(answer)); }
    // The row of value place n.
    static QComboBox *Row(frmHtmlAttributes &dialog, int place)
    {
        return dialog.field(("value" + QByteArray::number(place)).constData());
    }
    // Types text in every typed row (choices keep their first entry), then OK.
    static DialogAnswer TypeEverywhere(const QString &text)
    {
        return [text](frmHtmlAttributes &dialog) {
            for (int place = 1; place <= 9; ++place)
                if (QComboBox *row = Row(dialog, place); row && row->isEditable())
                    row->setCurrentText(text);
            dialog.cmdOk->click();
        };
    }
    // Picks the file with the row's Browse button (the chooser answers with path), then OK.
    DialogAnswer PickFile(int place, const QString &path)
    {
        return [this, place, path](frmHtmlAttributes &dialog) {
            dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
            dialog.findChild<QPushButton *>(QStringLiteral("value%1Browse").arg(place))->click();
            dialog.cmdOk->click();
        };
    }
    static DialogAnswer Cancel()
    {
        return [](frmHtmlAttributes &dialog) { dialog.cmdCancel->click(); };
    }

    std::unique_ptr<QSignalSpy> ssiSpy;
    std::unique_ptr<QSignalSpy> cfmlSpy;
};

// One family's commands as its tests reach them: its catalogue, the questions its items ask,
// and its published procedures. Family names catalogue, questions and Procedures().
template <typename Family> class ServerFamilyFixture : public ServerScriptFixture
{
protected:
    static const EngineCatalogue &Catalogue()
    {
        return EngineCatalogue::Named(QLatin1String(Family::catalogue));
    }
    static const ItemQuestions &Questions()
    {
        return ItemQuestions::Named(QLatin1String(Family::questions));
    }
    static bool Asks(const EngineItem &item) { return !Questions().of(item.operation).isEmpty(); }
    // Runs the item's command, answering its dialog (if it has one) with answer.
    void RunItem(const EngineItem &item, DialogAnswer answer)
    {
        if (Asks(item))
            Answer(std::move(answer));
        ASSERT_TRUE(Run(Family::Procedures(), item.procedure)) << item.procedure.toStdString();
    }
};

struct SsiFamily
{
    static constexpr const char *catalogue = "ssi.tsv";
    static constexpr const char *questions = "questions/ssi.tsv";
    static CommandProcedureList Procedures() { return SsiProcedures(); }
};

struct ColdFusionFamily
{
    static constexpr const char *catalogue = "coldfusion.tsv";
    static constexpr const char *questions = "questions/coldfusion.tsv";
    static CommandProcedureList Procedures() { return ColdFusionProcedures(); }
};

} // namespace tav::test
