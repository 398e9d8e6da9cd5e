/*
 * Runs the wizard commands of the loaded editor window and looks at which dialog opens and what
 * happens to the document. A modal dialog holds up the command that opened it, so whatever is to
 * answer or close it must be set up before the command runs. The first test tries a table of menu
 * entries on a writable and then on a locked document; the second follows the minimal page wizard
 * from a command line switch and from a toolbar button.
 */
#include "tests/commands/script/WizardFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "core/ProgramTools.h"
#include "platform/ScriptPadEngine.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace tav::test {
namespace {

class WizardMenus : public WizardFixture
{
protected:
    bool *projects = nullptr; // set when the projects manager opens
};

// Which wizard dialog a click opens, on a writable page and on a read-only one.
TEST_F(WizardMenus, EveryItemButTheHomePageIsRefusedOnAReadOnlyPage)
{
    struct Case
    {
        const char *array;
        int index;
        const char *shortcut; // empty: none
        // Called before the command, with the address of the flag that the opened dialog must set.
        std::function<void(bool *)> expect;
        bool runsWhenLocked;
    };
    // The argument is a typed null pointer that only carries the dialog class into the lambda; it
    // is never dereferenced.
    auto expect = [](auto type) {
        using Dialog = std::remove_pointer_t<decltype(type)>;
        return [](bool *shown) {
            OnNextModal<Dialog>(
                [shown](Dialog &d) {
                    *shown = true;
                    Cancel(d);
                },
                300);
        };
    };
    // Entries 2 to 6 share one dialog class, so this table proves that a list dialog opens but not
    // which kind of list it offers.
    const Case cases[] = {
        {"mnuWizards", 0, "F2", expect((frmWizHomePage *)nullptr), true},
        {"mnuWizards", 2, "F4", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 3, "F5", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 4, "F6", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 5, "F7", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 6, "F8", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 8, "F9", expect((frmWizTable *)nullptr), false},
        {"mnuWizards", 14, "", expect((frmWizFrames *)nullptr), false},
        {"mnuWizards", 15, "", expect((frmScriptPad *)nullptr), false},
        {"mnuWizards", 16, "", [this](bool *shown) { projects = shown; }, false},
        {"mnuMeta", 1, "", expect((frmWizMeta *)nullptr), false},
    };
    LoadWithNoPage(); // the script pad is an engine of the loaded window
    // the projects manager, as its library provides it
    ProvideProgramTool(QString::fromUtf16(ProjectsTool), [this] {
        // The pointer is set only by the case that expects this tool. It is cleared after use
        // because it refers to a local variable of one loop pass.
        if (projects)
            *projects = true;
        projects = nullptr;
    });
    for (const bool locked : {false, true}) {
        for (const Case &c : cases) {
            // Each case gets a new document, so neither a lock nor an edit can carry over from the
            // case before.
            frmTavDocument &doc = OpenDocument(QStringLiteral("<p>x</p>"));
            if (locked)
                Lock(doc);
            // A missing menu array or index yields a null action here, and the assertion stops
            // before it is used.
            QAction *item = editor->ControlArrays().value(QLatin1String(c.array)).value(c.index);
            ASSERT_NE(item, nullptr) << c.array << c.index;
            EXPECT_EQ(item->shortcut().toString(), QLatin1String(c.shortcut)) << c.array << c.index;
            bool shown = false;
            const bool expected = !locked || c.runsWhenLocked;
            // a dialog that should not come is caught and closed, so that the test sees it
            QTimer unexpected;
            // The timer fires inside the event loop of the modal dialog. Without it a dialog that
            // opens wrongly would wait for input and the test would hang.
            unexpected.setInterval(20);
            QObject::connect(&unexpected, &QTimer::timeout, [&shown] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    shown = true;
                    dialog->reject();
                }
            });
            if (expected)
                c.expect(&shown);
            else
                unexpected.start();
            editor->RunCommand(QLatin1String(c.array), c.index);
            EXPECT_EQ(shown, expected) << c.array << c.index << (locked ? " locked" : "");
            // Every dialog is cancelled or rejected, so the text must be unchanged in both passes.
            EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>x</p>"));
        }
    }
    EXPECT_EQ(utility->beeps, 0) << "the refusal is silent";
    // The registered function captures this fixture, so it must be withdrawn before the fixture is
    // destroyed.
    WithdrawProgramTool(QString::fromUtf16(ProjectsTool));
}

TEST_F(WizardMenus, TheMinimalPageButtonAndTheBasicSwitchFillAnEmptyUntitledDocument)
{
    LoadWithNoPage();
    ASSERT_EQ(App().gDocCount, 0);
    // Answers one dialog only, so it has to be called again before each command that opens the
    // wizard.
    auto answer = [] {
        OnNextModal<frmWizMinimalPage>([](frmWizMinimalPage &d) {
            d.Title->setText(QStringLiteral("Q&A"));
            d.cmdOk->click();
        });
    };
    answer();
    // The switch first makes an empty document and then runs the wizard, which must fill that
    // document: the count is 1 and not 2.
    GetCmdLine({QStringLiteral("/basic")}, editor->CommandLineActionsOfEditor());
    ASSERT_EQ(App().gDocCount, 1) << "the switch's new document takes the page";
    frmTavDocument *page = ActiveDocument();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Texte->Text().contains(QStringLiteral("<title>Q&amp;A</title>")));
    EXPECT_TRUE(IsUntitled(*page));
    EXPECT_FALSE(page->HInitUndo);
    EXPECT_FALSE(page->HInitRedo);
    EXPECT_EQ(editor->focusWidget(), page->Texte);

    answer();
    // The active document now holds the page made above, so this time the wizard has to open a
    // second document for its result.
    editor->StandardToolbarButtonClick(3);
    EXPECT_EQ(App().gDocCount, 2) << "a page with text is kept";
}

} // namespace
} // namespace tav::test
