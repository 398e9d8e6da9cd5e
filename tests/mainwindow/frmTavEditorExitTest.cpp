/*
 * Drives the editor window through several ways of closing, and through saving and restoring its
 * placement. The exit question goes to the fake utility library, whose answers are queued
 * beforehand; QueryUnload leaves cancel at 0 when the exit may go on, and CanUnload is true once
 * it has run. Placement is handled in twips, 15 to the pixel here: ApplyPlacement sets it,
 * TakePlacement copies it into the window's fields, and SaveSettings stores it for the next window
 * to load.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/ApplicationTitle.h"
#include "core/Settings.h"
#include "core/Twips.h"
#include "mainwindow/TerminationSignal.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QScreen>
#include <QTabBar>

namespace tav::test {
namespace {

using MainWindowExit = EditorFixture;

TEST_F(MainWindowExit, NoKeepsTheEditorRunningAndWritesNothing)
{
    struct Case
    {
        int language;
        const char *question;
    };
    editor->Load();
    // A refused close leaves the window open, so the same window serves for both languages.
    for (const Case c : {Case{1, "Voulez-vous réellement quitter l'application ?"},
                         Case{2, "Do you really want to exit the application?"}}) {
        App().gLangue = c.language;
        utility->messages.clear();
        // The answer has to be queued before close(), because the question is asked inside that
        // call.
        utility->queueAnswer(vbNo);
        EXPECT_FALSE(editor->close()) << c.language;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->CanUnload);
        ASSERT_EQ(utility->messages.size(), 1);
        const FakeUtilityLibrary::Message &asked = utility->messages.first();
        EXPECT_EQ(asked.text, QString::fromUtf8(c.question));
        // Yes and No, the question icon, No by default
        EXPECT_EQ(asked.style, 292);
        EXPECT_EQ(asked.title, ApplicationTitle());
    }
    EXPECT_TRUE(editor->HtmlCtl) << "the engines stay";
    // The settings may hold other keys already, so the test looks only for WindowState, one of the
    // keys that an accepted exit writes.
    EXPECT_TRUE(ReadSettings().isEmpty() || !ReadSettings().contains("WindowState"));
}

TEST_F(MainWindowExit, YesRunsTheOrderlyExitAndStoresThePlacementInTwips)
{
    editor->Load();
    editor->ApplyPlacement(0, 1500, 3000, 9000, 6000);
    editor->SetListWidth(4500);
    // Tab indexes count from 0 but the stored LastListTab counts from 1: index 2 comes out as 3.
    editor->TabStrip1->setCurrentIndex(2);
    utility->queueAnswer(vbYes);
    EXPECT_TRUE(editor->close());
    EXPECT_TRUE(editor->CanUnload);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->HtmlCtl) << "the engines are released";

    // the next run starts where this one ended
    EXPECT_EQ(ReadSetting(QStringLiteral("WindowState"), {}, QStringLiteral("Configuration")),
              QStringLiteral("0"));
    EXPECT_EQ(ReadSetting(QStringLiteral("WindowLeft"), {}, QStringLiteral("Configuration")),
              QStringLiteral("1500"));
    EXPECT_EQ(ReadSetting(QStringLiteral("WindowTop"), {}, QStringLiteral("Configuration")),
              QStringLiteral("3000"));
    // Compared as a number, so the way the width is written as text does not matter.
    EXPECT_EQ(
        ReadSetting(QStringLiteral("ListWidth"), {}, QStringLiteral("Configuration")).toDouble(),
        4500);
    EXPECT_EQ(ReadSetting(QStringLiteral("LastListTab"), {}, QStringLiteral("Configuration")),
              QStringLiteral("3"));
}

TEST_F(MainWindowExit, TheNextRunStartsWhereThisOneEnded)
{
    editor->show();
    editor->ApplyPlacement(0, 1500, 3000, 9000, 6000);
    editor->SetListWidth(4500);
    // TakePlacement comes first, so that the settings written next hold the placement just
    // applied.
    editor->TakePlacement();
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(ReadSetting(QStringLiteral("WindowWidth"), {}, QStringLiteral("Configuration")),
              QStringLiteral("9000"));
    EXPECT_EQ(ReadSetting(QStringLiteral("WindowHeight"), {}, QStringLiteral("Configuration")),
              QStringLiteral("6000"));

    // A fresh state keeps the first window's values in App() from reaching the second one; they
    // have to come from the stored settings. 1500 and 3000 twips become position 100, 200 and 9000
    // by 6000 become 600 by 400 pixels.
    App() = AppState{};
    auto *next = new frmTavEditor;
    SetTheEditor(next);
    next->Load();
    EXPECT_EQ(next->pos(), QPoint(100, 200));
    EXPECT_EQ(next->size(), QSize(600, 400));
    EXPECT_EQ(next->ListWidth(), 4500);
    // No close is run on this second window, so the flag is set by hand before it is deleted.
    next->CanUnload = true;
    delete next;
    // The second window is gone, so the program-wide editor is set back to the first one, which is
    // still alive.
    SetTheEditor(editor);
}

TEST_F(MainWindowExit, TheOtherCloseRoadsAskNothing)
{
    struct Case
    {
        const char *road;
        std::function<void(frmTavEditor &)> take;
    };
    // Modes 2 and 3 are passed to QueryUnload directly, while the termination goes through a
    // simulated signal. No answer is queued, and a question asked by mistake would show up in
    // messages.
    const Case cases[] = {
        {"session end",
         [](frmTavEditor &w) {
             int cancel = 0;
             w.QueryUnload(cancel, 2);
             EXPECT_EQ(cancel, 0);
         }},
        {"told to terminate", [](frmTavEditor &) { TerminationSignal::Instance().Simulate(); }},
        {"task list",
         [](frmTavEditor &w) {
             int cancel = 0;
             w.QueryUnload(cancel, 3);
         }},
    };
    for (const Case &c : cases) {
        // one window per road: every window hears the termination
        editor->CanUnload = true;
        delete editor.data();
        // State and window are both rebuilt, so a road cannot pass on a CanUnload or a confirmed
        // exit left by the road before it.
        App() = AppState{};
        editor = new frmTavEditor;
        SetTheEditor(editor);
        editor->Load();
        utility->messages.clear();
        c.take(*editor);
        EXPECT_TRUE(utility->messages.isEmpty()) << c.road;
        EXPECT_TRUE(editor->CanUnload) << c.road << ": the orderly exit ran";
        EXPECT_FALSE(editor->isVisible()) << c.road;
    }
}

TEST_F(MainWindowExit, QuitAsksOnceAndTheCloseThatFollowsDoesNotAskAgain)
{
    editor->Load();
    utility->queueAnswer(vbNo);
    // A No must leave gExitConfirmed false, or the next close would go through without a question.
    editor->QuitFromMenu();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(App().mainWindow.gExitConfirmed);

    utility->messages.clear();
    utility->queueAnswer(vbYes);
    // The menu action asks, records the Yes in gExitConfirmed and closes the window; the close
    // finds the flag set and asks nothing, which makes one message in all.
    editor->mnuQuitter[1]->trigger();
    EXPECT_EQ(utility->messages.size(), 1);
    // The same style as when the window itself is closed: 4 for Yes and No, 32 for the question
    // icon and 256 to make the second button the default.
    EXPECT_EQ(utility->messages.first().style, 292);
    EXPECT_TRUE(App().mainWindow.gExitConfirmed);
    EXPECT_TRUE(editor->CanUnload);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(MainWindowExit, AQuitAlreadyConfirmedIsNotAskedAgain)
{
    editor->Load();
    // Sets the flag as a confirmed quit leaves it, so QueryUnload runs the exit at once although
    // no answer is queued.
    App().mainWindow.gExitConfirmed = true;
    int cancel = 0;
    editor->QueryUnload(cancel, 0);
    EXPECT_TRUE(utility->messages.isEmpty());
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(editor->CanUnload);
}

TEST_F(MainWindowExit, PlacementIsTakenInTwipsAndAValueTooLargeIsLeftAlone)
{
    editor->show();
    editor->ApplyPlacement(0, 1500, 3000, 9000, 6000);
    editor->TakePlacement();
    EXPECT_EQ(editor->xWindowState, 0);
    EXPECT_EQ(editor->xWindowLeft, 1500);
    EXPECT_EQ(editor->xWindowTop, 3000);
    EXPECT_EQ(editor->xWindowWidth, 9000);
    EXPECT_EQ(editor->xWindowHeight, 6000);

    // 2200 pixels are 33000 twips, beyond the stored 16 bits
    editor->resize(2200, 300);
    editor->TakePlacement();
    // Width and height are judged separately: 33000 is above 32767, so the width keeps its earlier
    // 9000, while 300 pixels still give 4500 for the height.
    EXPECT_EQ(editor->xWindowWidth, 9000);
    EXPECT_EQ(editor->xWindowHeight, 4500);

    // State 2 is maximised and 0 is normal. Applying 0 afterwards has to lift the maximised state
    // as well as set the size.
    editor->ApplyPlacement(2, 0, 0, 0, 0);
    EXPECT_TRUE(editor->windowState() & Qt::WindowMaximized);
    editor->TakePlacement();
    EXPECT_EQ(editor->xWindowState, 2);
    editor->ApplyPlacement(0, 1500, 3000, 9000, 6000);
    EXPECT_FALSE(editor->windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowExit, PanelWidthIsKeptInTwips)
{
    editor->show();
    // These are whole pixels (300, 200 and 100), so the way there and back loses nothing to
    // rounding.
    for (int twips : {4500, 3000, 1500}) {
        editor->SetListWidth(twips);
        EXPECT_EQ(editor->ListWidth(), twips);
    }
    // the design width stands for the default, which is never narrower
    editor->SetListWidth(3015);
    EXPECT_GE(editor->ListWidth(), 3015);
    // never narrower than the splitter allows
    editor->SetListWidth(0);
    // 76 twips are not a whole number of pixels, so the expected value goes through both
    // conversions to be rounded to what a width in pixels can give.
    EXPECT_EQ(editor->ListWidth(), PixelsToTwips(TwipsToPixels(76)));
}

} // namespace
} // namespace tav::test
