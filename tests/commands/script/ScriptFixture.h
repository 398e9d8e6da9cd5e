#pragma once

#include "core/CommandProcedures.h"
#include "mainwindow/EngineIndexMaps.h"
#include "platform/EngineCatalogue.h"
#include "platform/NetscapeEngine.h"
#include "platform/ObjectModelEngine.h"
#include "platform/ScriptObjectItems.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/OnePageFixture.h"
#include "tests/support/PublishedProcedures.h"
#include "tests/support/ScriptDialogDriver.h"
#include "tests/support/TextPrinter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <ostream>

namespace tav::test {

// The main window as the object-model commands see it: the two engines, bound to one page.
class ScriptEditor final : public OnePageEditor
{
public:
    ObjectModelEngine objectModel;
    NetscapeEngine netscape;

    ObjectModelEngine *ObjectModelControl() override { return &objectModel; }
    NetscapeEngine *NetscapeControl() override { return &netscape; }
};

// The text an engine row's item inserts into an empty page, given the address typed.
inline QString InsertedText(const EngineItem &item, const QString &address,
                            const QString &otherValue = QStringLiteral("0"))
{
    QString text = item.markup;
    text.replace(QChar(FirstValueMark), AsksForScriptAddress(item) ? address : otherValue);
    return text;
}

class ScriptFixture : public OnePageFixture<ScriptEditor>
{
protected:
    void SetUp() override
    {
        OnePageFixture::SetUp();
        editor.objectModel.setTargetTextBox(page->Texte);
        editor.netscape.setTargetTextBox(page->Texte);
        homSpy =
            std::make_unique<QSignalSpy>(&editor.objectModel, &ObjectModelEngine::homTagInsert);
        navSpy = std::make_unique<QSignalSpy>(&editor.netscape, &NetscapeEngine::navTagInsert);
    }
    void TearDown() override
    {
        homSpy.reset();
        navSpy.reset();
        OnePageFixture::TearDown();
    }
    // The code the main window records for the last insertion of that spy's engine; -1 for
    // none.
    static int LastCode(const QSignalSpy &spy, EngineEvent event)
    {
        if (spy.isEmpty())
            return -1;
        const auto record = RecordOfEngineItem(event, spy.last()[0].toInt());
        return record ? int(CodeValue(record->code)) : -2;
    }

    std::unique_ptr<QSignalSpy> homSpy;
    std::unique_ptr<QSignalSpy> navSpy;
};

} // namespace tav::test
