/*
 * Checks how the main window loads and unloads: the order of the load steps, the state they leave,
 * the tab it opens on and the release of its engines. Load takes its input from the stored
 * settings, the program arguments and the shared AppState, so a test prepares these before it
 * calls Load. Tests that need several starts create windows of their own, register each with
 * SetTheEditor, and hand the registration back to the fixture's window afterwards.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/AppState.h"
#include "core/CommandLine.h"
#include "documents/DocumentCommands.h"
#include "documents/frmTavDocument.h"
#include "platform/AttributeEngine.h"
#include "platform/HtmlEngine.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace tav::test {
namespace {

using MainWindowLoad = EditorFixture;

TEST_F(MainWindowLoad, RunsEveryStepInOrder)
{
    editor->Load();
    // The list is complete and ordered, so a step that is added, dropped or moved has to be
    // changed here too. Later steps build on earlier ones: the engines exist before settings are
    // applied to them, and the settings are read before the tab and the language that depend on
    // them.
    const QStringList expected = {
        QStringLiteral("ApplyFont"),
        QStringLiteral("CanUnload"),
        QStringLiteral("AttachFileIconLists"),
        QStringLiteral("StatusBar"),
        QStringLiteral("CreateEngines"),
        QStringLiteral("LayOutLeftPanel"),
        QStringLiteral("FlattenToolbar"),
        QStringLiteral("PlaceProgressBar"),
        QStringLiteral("LoadSettings"),
        QStringLiteral("ShowBuiltInViewerCommands"),
        QStringLiteral("SelectListTab"),
        QStringLiteral("ApplyPanelFonts"),
        QStringLiteral("EnsureDataFolders"),
        QStringLiteral("ApplyLanguage"),
        QStringLiteral("ApplySettingsToEngines"),
        QStringLiteral("FillAttributeTree"),
        QStringLiteral("BindEnginesToActiveDocument"),
        QStringLiteral("UnloadPresentation"),
        QStringLiteral("Show"),
        QStringLiteral("LoadQuickConnectTree"),
        QStringLiteral("GetCmdLine"),
    };
    EXPECT_EQ(editor->LoadSteps(), expected);
    EXPECT_TRUE(editor->SkippedLoadSteps().isEmpty());
    // the quick-connect tree of an empty store: its root alone
    ASSERT_EQ(editor->UrlList->topLevelItemCount(), 1);
    EXPECT_EQ(editor->UrlList->topLevelItem(0)->text(0), u"Pax.Quick Connect");

    // Load leaves this false, which is why tests that delete a window of their own set it to true
    // first.
    EXPECT_FALSE(editor->CanUnload);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->StatusBarPanel1->text().startsWith(
        QStringLiteral("Uvo.Z Tavelo Html Editor Version 3.3.0 - Copyright")))
        << editor->StatusBarPanel1->text().toStdString();
    ASSERT_TRUE(editor->HtmlCtl);
    ASSERT_TRUE(editor->AttrsCtl);
    EXPECT_TRUE(editor->AspCtl && editor->HomCtl && editor->JsCtl && editor->NetNavCtl &&
                editor->SsiCtl && editor->ScrCtl && editor->VbsCtl && editor->CfmCtl);
    EXPECT_FALSE(editor->TaveloWizard);
    // with an empty store the start action opens a new page, and the engines write into it
    ASSERT_EQ(App().gDocCount, 1);
    // The cast gives null when the active form is not a document window, and the check after it
    // stops the test before the page is used.
    auto *page = qobject_cast<frmTavDocument *>(editor->ActiveForm());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CompletePath, QStringLiteral("WebPage1"));
    EXPECT_EQ(editor->HtmlCtl->TargetTextBox(), editor->TexteOf(page));
    ASSERT_EQ(editor->ListOpenDoc->topLevelItemCount(), 1);
    EXPECT_EQ(editor->ListOpenDoc->topLevelItem(0)->text(1), QStringLiteral("WebPage1"));
    EXPECT_GT(editor->AttrList->topLevelItemCount(), 0);
    // without the built-in viewer its two View items and its button stay hidden
    EXPECT_FALSE(editor->mnuViewItem[0]->isVisible());
    EXPECT_FALSE(editor->mnuViewItem[1]->isVisible());
    EXPECT_FALSE(
        editor->ButtonByKey(editor->ViewersButtons, QStringLiteral("TaveloViewer"))->isVisible());
    // the first document window starts the clipboard timer
    EXPECT_TRUE(editor->CClipboard->isActive());
    EXPECT_EQ(editor->CClipboard->interval(), 1000);
}

TEST_F(MainWindowLoad, UndoAndRepeatButtonsShareTheStateOfTheirMenuItems)
{
    // Checks each menu item together with its toolbar button: item 0 with button 16 for undo, item
    // 1 with button 17 for repeat. The label tells which moment failed.
    const auto expectShared = [this](bool undo, bool repeat, const char *when) {
        EXPECT_EQ(editor->mnuEditionItem[0]->isEnabled(), undo) << when;
        EXPECT_EQ(editor->StandardButtons[16]->isEnabled(), undo) << when;
        EXPECT_EQ(editor->mnuEditionItem[1]->isEnabled(), repeat) << when;
        EXPECT_EQ(editor->StandardButtons[17]->isEnabled(), repeat) << when;
    };
    editor->Load();
    ASSERT_EQ(App().gDocCount, 1);
    expectShared(false, false, "fresh start with a new page");

    auto *page = qobject_cast<frmTavDocument *>(editor->ActiveForm());
    ASSERT_NE(page, nullptr);
    // Typing goes through the real text box, so the state has to follow from the edit itself. It
    // enables undo but not repeat.
    QTest::keyClicks(page->Texte, QStringLiteral("a"));
    expectShared(true, false, "after a typed key");

    // a second page recounts the documents: the new page has nothing to undo
    ASSERT_NE(NewDocument(), nullptr);
    // Lets events that the new window has queued run before the buttons are read.
    QApplication::processEvents();
    expectShared(false, false, "a second, new page");
}

TEST_F(MainWindowLoad, OpensOnTheStoredTab)
{
    struct Case
    {
        const char *stored;
        int tab;
    };
    // Tabs count from 1 to 4. A stored 3 opens tab 3, while 5 and 0 lie outside the range and both
    // fall back to tab 1.
    for (const Case c : {Case{"3", 3}, Case{"2", 2}, Case{"4", 4}, Case{"5", 1}, Case{"0", 1}}) {
        WriteSettings(QByteArray("[Configuration]\nLastListTab=") + c.stored + "\n");
        App() = AppState{};
        auto *window = new frmTavEditor;
        SetTheEditor(window);
        window->Load();
        EXPECT_EQ(window->SelectedListTab(), c.tab) << c.stored;
        // The fallback is written back to the settings as well, so a stored 5 becomes 1 and does
        // not stay behind as an invalid value.
        EXPECT_EQ(App().settings.gLastListTab, c.tab) << c.stored;
        QTreeWidget *const views[] = {window->ListOpenDoc, window->UrlList, window->TagsList,
                                      window->AttrList};
        // The array counts from 0 and the tabs from 1: tab 3 is views[2], the tags list.
        EXPECT_EQ(window->PanelViews->currentWidget(), views[c.tab - 1]) << c.stored;
        window->CanUnload = true;
        delete window;
        // The registered window has just been deleted, so the fixture's own is registered again
        // before anything asks for the editor.
        SetTheEditor(editor);
    }
}

TEST_F(MainWindowLoad, ClickingATabKeepsItForTheNextRun)
{
    editor->Load();
    // The tab bar's index starts at 0 and the stored number at 1, so index 3 is kept as 4.
    editor->TabStrip1->setCurrentIndex(3);
    EXPECT_EQ(App().settings.gLastListTab, 4);
    EXPECT_EQ(editor->PanelViews->currentWidget(), editor->AttrList);
    editor->TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(App().settings.gLastListTab, 1);
    EXPECT_EQ(editor->PanelViews->currentWidget(), editor->ListOpenDoc);
}

TEST_F(MainWindowLoad, UnloadReleasesTheEnginesAndForgetsTheWindow)
{
    editor->Load();
    ASSERT_TRUE(editor->HtmlCtl);
    editor->Unload();
    // Joined with "or", so a single engine that is still held makes the check fail.
    EXPECT_FALSE(editor->AspCtl || editor->HtmlCtl || editor->HomCtl || editor->JsCtl ||
                 editor->NetNavCtl || editor->SsiCtl || editor->ScrCtl || editor->VbsCtl ||
                 editor->CfmCtl || editor->AttrsCtl);
    EXPECT_EQ(TheEditor(), nullptr);
    // what uses an engine afterwards passes over it
    editor->BindEnginesToActiveDocument();
}

TEST_F(MainWindowLoad, AStartWithTheUserTagsSettingShowsNoMessage)
{
    const QString page = WriteFile(QStringLiteral("page.htm"), "<p>\n");
    // the start action, and a start that opens a named page
    for (const QStringList &arguments : {QStringList{}, QStringList{page}}) {
        WriteSettings("[Configuration]\nShowUserTags=1\nNewDocOnStartUp=1\n");
        // Set before Load, whose last step reads the command line.
        SetProgramArguments(arguments);
        App() = AppState{};
        auto *window = new frmTavEditor;
        SetTheEditor(window);
        window->Load();
        EXPECT_TRUE(App().settings.gShowUserTags);
        // One document in both rounds: a page named on the command line opens in place of the new
        // page that the setting asks for, not beside it.
        EXPECT_EQ(App().gDocCount, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(utility->messages.isEmpty()) << arguments.join(u' ').toStdString();
        window->CanUnload = true;
        delete window;
        SetTheEditor(editor);
        // The recorded messages outlive the window, so they are emptied to let the next round
        // start from nothing.
        utility->messages.clear();
    }
    // The arguments are shared by the whole program; left in place, they would make a later Load
    // open this test's page.
    SetProgramArguments({});
}

} // namespace
} // namespace tav::test
