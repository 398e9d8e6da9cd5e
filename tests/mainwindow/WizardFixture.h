#pragma once

#include "documents/RepeatableCodes.h"
#include "tests/mainwindow/CommandsFixture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>

namespace tav::test {

// A shown main window whose page wizards run on real documents. Repeat is offered after the
// codes that the Repeat dispatcher's list names, whatever table is installed.
class WizardFixture : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        SetRepeatableCodeTest(&IsInRepeatList);
    }
    void TearDown() override
    {
        SetRepeatableCodeTest(nullptr);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        CommandsFixture::TearDown();
    }

    static void Cancel(QDialog &dialog)
    {
        if (auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel")))
            cancel->click();
    }
};

} // namespace tav::test
