/*
 * Drives the Options dialog through the main window and checks what Cancel and OK leave behind.
 * Each test first hands OnNextModal a function that works the dialog, then calls the opener, and
 * the checks on menus, captions and language follow once that call has returned. That order is
 * required, because the dialog is modal and the handed function is what closes it. OK is expected
 * to take effect at once on the Tools menu, the document captions and the interface language.
 */
#include "core/frmTavSettings.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/mainwindow/CommandsFixture.h"
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace tav::test {
namespace {

using OptionsDialogEntry = CommandsFixture;

TEST_F(OptionsDialogEntry, TheToolsItemAndTheButtonOpenTheDialogOnItsGeneralTab)
{
    const std::function<void()> openers[] = {
        [this] { editor->mnuToolsItemClick(0); },
        [this] { editor->StandardToolbarButtonClick(24); },
    };
    for (const auto &open : openers) {
        bool shown = false;
        OnNextModal<frmTavSettings>([&shown](frmTavSettings &dialog) {
            shown = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
            EXPECT_EQ(dialog.TabStrip1->currentIndex(), 0);
            EXPECT_EQ(dialog.HelpTopic(), 14);
            // Cancel is pressed with tab 3 in front; the second pass of the loop then expects
            // index 0 again, which would fail if the dialog reopened on the last tab used.
            dialog.TabStrip1->setCurrentIndex(3); // not remembered
            QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        });
        open();
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(utility->messages.isEmpty()) << "no 'not available' notice any more";
}

TEST_F(OptionsDialogEntry, OkPutsTheApplicationsInTheToolsMenuAndRecaptionsTheDocuments)
{
    const QString program = WriteFile(QStringLiteral("bin/writer"), "#!/bin/sh\n");
    frmTavDocument &untitled = OpenDocument();
    const QString untitledCaption = untitled.windowTitle();
    frmTavDocument &locked = OpenDocument();
    locked.CompletePath = HomePath(QStringLiteral("pages/ro.htm"));
    Lock(locked);
    const QString mark = Texts().Text(u"ReadOnlyMark");

    OnNextModal<frmTavSettings>([&](frmTavSettings &dialog) {
        dialog.vbAddFileItem(HomePath(QStringLiteral("bin/")), QStringLiteral("writer"),
                             QStringLiteral("Writer"), true);
        // One program under two names must give two menu items. The applications start at index 1
        // of mnuExternalApp while their captions count from 0, so "Second" is item 2 with the
        // caption "&1 Second", and item 3 stays hidden.
        dialog.vbAddFileItem(HomePath(QStringLiteral("bin/")), QStringLiteral("writer"),
                             QStringLiteral("Second"), true);
        dialog.CFullPath->setChecked(true);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    editor->mnuToolsItemClick(0);
    EXPECT_EQ(editor->mnuExternalApp[1]->text(), QStringLiteral("&0 Writer"));
    EXPECT_EQ(editor->mnuExternalApp[2]->text(), QStringLiteral("&1 Second"));
    EXPECT_TRUE(editor->mnuExternalApp[0]->isVisible());
    EXPECT_FALSE(editor->mnuExternalApp[3]->isVisible());
    EXPECT_EQ(untitled.windowTitle(), untitled.CompletePath) << "captioned by its key";
    EXPECT_EQ(locked.windowTitle(), locked.CompletePath + u' ' + mark);

    editor->mnuExternalAppClick(1);
    ASSERT_EQ(shell->started.size(), 1) << "the Tools item starts its program";
    EXPECT_EQ(shell->started[0].program, program);

    // The caption is put back by hand since turning full paths off leaves untitled documents
    // alone; without this the caption set by the first OK would still be there.
    untitled.setWindowTitle(untitledCaption);
    OnNextModal<frmTavSettings>([](frmTavSettings &dialog) {
        dialog.CFullPath->setChecked(false);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    editor->mnuToolsItemClick(0);
    EXPECT_EQ(locked.windowTitle(), QStringLiteral("ro.htm ") + mark);
    EXPECT_EQ(untitled.windowTitle(), untitledCaption) << "an untitled document keeps its caption";
    EXPECT_FALSE(App().settings.gShowFullPath);
}

TEST_F(OptionsDialogEntry, OkWithTheOtherLanguageRecaptionsTheMainWindowAtOnce)
{
    // Both language values start at 1, French, so that choosing English in the dialog is a real
    // change to 2.
    App().gLangue = 1;
    App().gNewLangue = 1;
    editor->ApplyLanguage();
    ASSERT_EQ(editor->mnuEditionItem[4]->text(), QStringLiteral("Co&pier"));

    OnNextModal<frmTavSettings>([](frmTavSettings &dialog) {
        dialog.CVersionAnglaise->setChecked(true);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    editor->mnuToolsItemClick(0);
    EXPECT_EQ(App().gLangue, 2);
    EXPECT_EQ(editor->mnuEditionItem[4]->text(), QStringLiteral("C&opy"));
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("Can't &Undo"));
    EXPECT_EQ(Texts().Language(), 2) << "the messages follow too";

    // Going back to French shows that the change works in both directions within one run.
    OnNextModal<frmTavSettings>([](frmTavSettings &dialog) {
        dialog.CVersionFrancaise->setChecked(true);
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    });
    editor->mnuToolsItemClick(0);
    EXPECT_EQ(editor->mnuEditionItem[4]->text(), QStringLiteral("Co&pier"));
}

} // namespace
} // namespace tav::test
