#include "tests/commands/script/WizardFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"

#include <QAction>
#include <QLineEdit>

namespace tav::test {
namespace {

using WizardMenus = WizardFixture;

// Which wizard dialog a click opens, on a writable page and on a read-only one.
TEST_F(WizardMenus, EveryItemButTheHomePageIsRefusedOnAReadOnlyPage)
{
    struct Case
    {
        const char *array;
        int index;
        const char *shortcut; // empty: none
        std::function<void(bool *)> expect;
        bool runsWhenLocked;
    };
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
    const Case cases[] = {
        {"mnuWizards", 0, "F2", expect((frmWizHomePage *)nullptr), true},
        {"mnuWizards", 2, "F4", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 3, "F5", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 4, "F6", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 5, "F7", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 6, "F8", expect((frmWizList *)nullptr), false},
        {"mnuWizards", 8, "F9", expect((frmWizTable *)nullptr), false},
        {"mnuWizards", 14, "", expect((frmWizFrames *)nullptr), false},
        {"mnuMeta", 1, "", expect((frmWizMeta *)nullptr), false},
    };
    for (const bool locked : {false, true}) {
        for (const Case &c : cases) {
            frmTavDocument &doc = OpenDocument(QStringLiteral("<p>x</p>"));
            if (locked)
                Lock(doc);
            QAction *item = editor->ControlArrays().value(QLatin1String(c.array)).value(c.index);
            ASSERT_NE(item, nullptr) << c.array << c.index;
            EXPECT_EQ(item->shortcut().toString(), QLatin1String(c.shortcut)) << c.array << c.index;
            bool shown = false;
            const bool expected = !locked || c.runsWhenLocked;
            if (expected)
                c.expect(&shown);
            editor->RunCommand(QLatin1String(c.array), c.index);
            EXPECT_EQ(shown, expected) << c.array << c.index << (locked ? " locked" : "");
            EXPECT_EQ(doc.Texte->Text(), QStringLiteral("<p>x</p>"));
        }
    }
    EXPECT_EQ(utility->beeps, 0) << "the refusal is silent";
}

TEST_F(WizardMenus, TheMinimalPageButtonAndTheBasicSwitchFillAnEmptyUntitledDocument)
{
    LoadWithNoPage();
    ASSERT_EQ(App().gDocCount, 0);
    auto answer = [] {
        OnNextModal<frmWizMinimalPage>([](frmWizMinimalPage &d) {
            d.Title->setText(QStringLiteral("Q&A"));
            d.cmdOk->click();
        });
    };
    answer();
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
    editor->StandardToolbarButtonClick(3);
    EXPECT_EQ(App().gDocCount, 2) << "a page with text is kept";
}

} // namespace
} // namespace tav::test
