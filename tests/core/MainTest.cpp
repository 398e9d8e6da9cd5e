/*
 * Tests how the program starts through Main() and ends through QuitApplication(). Both work on
 * process-wide state, namely the App() record, the registered editor and the instance lock, so the
 * fixtures reset it around the tests. A start needs an installed version equal to the built one,
 * which is why most start tests write it first. The exit tests register an editor of their own
 * that records what the exit asks of it. One of them gathers reports from the editor, the utility
 * library, event filters and callbacks into a single list, to check the order of the exit's steps.
 */
#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "core/Main.h"
#include "core/SettingsStore.h"
#include "core/SingleInstance.h"
#include "core/frmComPresentation.h"
#include "platform/Platform.h"
#include "platform/OptionalTools.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "tests/support/PlatformFixture.h"

#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tav::test {
namespace {

using namespace Qt::StringLiterals;

// The state reset here outlives the fixture object. A lock or presentation window left behind
// would change what the next Main() in the same process does.
class StartAndExit : public PlatformFixture
{
protected:
    void SetUp() override
    {
        // The base goes up first and comes down last, so the resets below run while its platform
        // is in place.
        PlatformFixture::SetUp();
        App() = AppState{};
        SetTheEditor(nullptr);
    }
    void TearDown() override
    {
        UnloadPresentation();
        ReleaseInstanceLock();
        // The exit tests register the address of an editor on their own stack. It is gone by now,
        // so the pointer is dropped before the base fixture comes down.
        SetTheEditor(nullptr);
        PlatformFixture::TearDown();
    }
    void Install(const QString &version)
    {
        // Writes the file Main() compares with Texts().BuildVersion(). Calling it again with
        // another version lets one test try several.
        WriteFile(QStringLiteral("system/Tavelo.ini"),
                  "[Version]\nTavelo=" + version.toUtf8() + "\n");
    }
    void StoreLanguage(const QString &langue)
    {
        // A failed ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(
            WriteSetting(QStringLiteral("Configuration"), QStringLiteral("Langue"), langue));
    }
};

TEST_F(StartAndExit, AFreshUserStartsInFrenchWithTheSplash)
{
    Install(Texts().BuildVersion());
    ASSERT_TRUE(Main());
    // Nothing was stored before this start, so 1 is the default. It has to reach the state, the
    // texts and the utility library alike. The text set is a number of its own and is 2 here.
    EXPECT_EQ(App().gLangue, 1);
    EXPECT_EQ(Texts().Language(), 1);
    EXPECT_EQ(Texts().TextSet(), 2);
    EXPECT_EQ(Utility().Language(), 1);
    EXPECT_TRUE(utility->messages.isEmpty());
    ASSERT_NE(ThePresentation(), nullptr);
    EXPECT_TRUE(ThePresentation()->isVisible());
}

TEST_F(StartAndExit, OnlyLangueOneGivesFrench)
{
    Install(Texts().BuildVersion());
    struct Case
    {
        const char *stored;
        int langue;
    };
    // Blanks around the number are tolerated, so " 1 " counts as 1. Other numbers and text that is
    // no number, such as "3" or "abc", give 2.
    for (const Case c : {Case{"1", 1}, Case{"2", 2}, Case{"0", 2}, Case{"3", 2}, Case{"abc", 2},
                         Case{" 1 ", 1}, Case{"", 2}}) {
        StoreLanguage(QString::fromLatin1(c.stored));
        ASSERT_TRUE(Main()) << c.stored;
        EXPECT_EQ(App().gLangue, c.langue) << c.stored;
        // Main() runs again in the same process. The lock has to go before the next round, since a
        // held lock makes Main() refuse.
        UnloadPresentation();
        ReleaseInstanceLock();
    }
}

TEST_F(StartAndExit, ASecondInstanceIsRefusedWithOneWarningAndNoWindow)
{
    Install(Texts().BuildVersion());
    SingleInstance other; // the lock the running editor holds
    ASSERT_TRUE(other.Acquire());
    EXPECT_FALSE(Main());
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].style, 48);
    EXPECT_EQ(utility->messages[0].text, Texts().Text(u"AlreadyRunningText"));
    EXPECT_EQ(ThePresentation(), nullptr);
    // The refusal comes before the user's settings file is written.
    EXPECT_FALSE(QFile::exists(SettingsStore::UserFilePath()));
}

TEST_F(StartAndExit, AnInstalledVersionThatDiffersEndsTheStartWithACriticalMessage)
{
    // These versions must differ from Texts().BuildVersion(). If a new build version equals one of
    // them, Main() succeeds for it and the list has to change.
    for (const QString &installed : {QStringLiteral("3.2.0"), QStringLiteral(""),
                                     QStringLiteral("3.3"), QStringLiteral("3.3.0.1")}) {
        // The fake library keeps adding to this list, so it is emptied for the count below to
        // cover this start alone.
        utility->messages.clear();
        Install(installed);
        EXPECT_FALSE(Main()) << installed.toStdString();
        ASSERT_EQ(utility->messages.size(), 1);
        EXPECT_EQ(utility->messages[0].style, 16);
        EXPECT_EQ(utility->messages[0].text, Texts().Text(u"VersionMismatchText"));
        EXPECT_EQ(ThePresentation(), nullptr);
    }
    // The refused start let the lock go: the next start is not taken for a second instance.
    Install(Texts().BuildVersion());
    EXPECT_TRUE(Main());
}

// A main window as the exit sees it: documents that close or refuse to.
class ExitEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    // In the order of opening, so the last one is the active document. The pointers own the
    // widgets, which have no parent.
    QList<QWidget *> documents;
    QStringList closed;
    QStringList minimisedWhenClosed;
    QString refuse; // the document whose save fails

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    // With no document the index is -1, and QList::value() then returns a null pointer instead of
    // failing.
    QWidget *ActiveForm() const override { return documents.value(documents.size() - 1); }
    // Returned by value, so a caller can walk through its copy while CloseDocumentAtExit()
    // shortens the list.
    QList<QWidget *> DocumentWindows() const override { return documents; }
    bool CloseDocumentAtExit(QWidget *document) override
    {
        // A refusal leaves before anything changes: the document stays in the list and in
        // gDocCount.
        if (document->objectName() == refuse)
            return false;
        closed << document->objectName();
        if (document->isMinimized())
            minimisedWhenClosed << document->objectName();
        // Taken out of the list before it is deleted, so the list holds no dangling pointer. The
        // name was read earlier for the same reason.
        documents.removeOne(document);
        delete document;
        --App().gDocCount;
        return true;
    }
    int ListWidth() const override { return 3000; }
};

class Exit : public StartAndExit
{
protected:
    void OpenDocuments(ExitEditor &editor, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *document = new QWidget;
            document->setObjectName(name);
            document->show();
            editor.documents << document;
            // gDocCount has to match the list, because the exit treats a count of zero differently
            // and CloseDocumentAtExit() takes one off per document.
            ++App().gDocCount;
        }
    }
};

TEST_F(Exit, ClosesTheDocumentsFromTheLastOpenedAndWritesTheSettings)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    editor.frame.setGeometry(100, 120, 640, 480);
    editor.frame.show();
    OpenDocuments(editor, {QStringLiteral("WebPage1"), QStringLiteral("WebPage2"),
                           QStringLiteral("WebPage3")});
    ASSERT_TRUE(QuitApplication(0));
    EXPECT_EQ(editor.closed, (QStringList{QStringLiteral("WebPage3"), QStringLiteral("WebPage2"),
                                          QStringLiteral("WebPage1")}));
    // Equal lists mean that each closed document was already minimised when its turn came.
    EXPECT_EQ(editor.minimisedWhenClosed, editor.closed);
    EXPECT_TRUE(App().gQuitting);
    EXPECT_TRUE(editor.CanUnload);
    EXPECT_EQ(editor.xWindowState, 0);
    // Placement is stored in twips, 15 to a pixel, so a width of 640 becomes 9600. The frame is
    // read back because the platform may size or place it differently from the request.
    EXPECT_EQ(editor.xWindowWidth, editor.frame.width() * 15);
    EXPECT_EQ(editor.xWindowLeft, editor.frame.pos().x() * 15);
    EXPECT_TRUE(QFile::exists(SettingsStore::UserFilePath()));
}

// The exit's steps as the user's program sees them happen, each taken from what it does.
class ObservedExitEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    QList<QWidget *> documents;
    // Must be set before the editor is used: calling an empty std::function throws.
    std::function<void(const QString &)> observe;

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    QWidget *ActiveForm() const override { return documents.value(documents.size() - 1); }
    QList<QWidget *> DocumentWindows() const override { return documents; }
    bool CloseDocumentAtExit(QWidget *document) override
    {
        // Reported before the deletion, since the step's text is built from the document's name.
        observe(QStringLiteral("close ") + document->objectName());
        documents.removeOne(document);
        delete document;
        --App().gDocCount;
        return true;
    }
    // Read by the settings while they are written.
    int ListWidth() const override
    {
        // Serves as the probe for writing the settings. It may be reached more than once; the
        // observer ignores a repeated step.
        observe(QStringLiteral("write the settings"));
        return 3000;
    }
    void TakePlacement() override
    {
        observe(QStringLiteral("record the placement"));
        // The base still does its work, so the exit goes on as with an ordinary editor.
        EditorWindow::TakePlacement();
    }
};

// The help window's closing, told apart from the other calls of the utility library.
class ObservedUtility final : public UtilityLibrary
{
public:
    std::function<void(const QString &)> observe;
    void CloseHelp(const QString &) override { observe(QStringLiteral("close the help window")); }
    int ShowMessage(const QString &, const QString &text, int) override
    {
        // A message during the exit would enter the list as an extra step and make the comparison
        // fail.
        observe(QStringLiteral("message: ") + text);
        return 1;
    }
    int ConfirmReplace(const QString &, bool, const QString &) override { return 0; }
    void Beep() override {}
    void HelpContents(const QString &) override {}
    void HelpSearch(const QString &) override {}
    void HelpOnHelp(const QString &) override {}
    void HelpTopic(const QString &, int) override {}
};

class WindowEvents final : public QObject
{
public:
    std::function<void(const QString &)> observe;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is installed on the frame, a widget, and on nothing
        // else.
        auto *frame = static_cast<QWidget *>(watched);
        // The event arrives after the state has changed, so isMinimized() gives the new state and
        // a restore is not reported.
        if (event->type() == QEvent::WindowStateChange && frame->isMinimized())
            observe(QStringLiteral("minimise the main window"));
        if (event->type() == QEvent::Close)
            observe(QStringLiteral("unload the main window"));
        // False passes the event on, so the window still minimises and closes.
        return false;
    }
};

TEST_F(Exit, TheStepsComeInTheirOrder)
{
    // The exit's steps in the order they are designed: the documents from the last opened, the
    // document-count states, the project explorer and its project, the placement, minimising,
    // the help window, the empty data files, the settings, the viewer, the unload.
    const QStringList designed = {
        QStringLiteral("close WebPage2"),
        QStringLiteral("close WebPage1"),
        QStringLiteral("update the document-count states"),
        QStringLiteral("close the project explorer"),
        QStringLiteral("record the placement"),
        QStringLiteral("minimise the main window"),
        QStringLiteral("close the help window"),
        QStringLiteral("delete the empty data files"),
        QStringLiteral("write the settings"),
        QStringLiteral("release the built-in viewer"),
        QStringLiteral("unload the main window"),
    };

    App().settings.gDataFiles = HomePath(QStringLiteral("Data Files/"));
    const QString emptyList = WriteFile(QStringLiteral("Data Files/Find.Tav"), QByteArray());
    QStringList seen;
    bool listThere = true;
    // The empty list has no call to be seen by: its deletion is seen as it happens between two.
    const auto observe = [&](const QString &step) {
        // The file is checked on each report, before the step itself is added. If it vanished
        // after the help window closed, the next report, writing the settings, first adds the
        // deletion and then itself.
        if (listThere && !QFile::exists(emptyList)) {
            listThere = false;
            seen << QStringLiteral("delete the empty data files");
        }
        // The first report fixes a step's place; later repeats are dropped.
        if (!seen.contains(step))
            seen << step;
    };

    auto observed = std::make_unique<ObservedUtility>();
    observed->observe = observe;
    // The platform takes ownership of the new library and lets the former one go. The fixture's
    // pointer to the former one is therefore cleared just after.
    ThePlatform().utility = std::move(observed);
    utility = nullptr;
    // These callbacks hold references to locals of this test, so they are replaced by empty ones
    // after the exit.
    SetExitProcedures(
        {.UpdateDocumentCountStates = [&] { observe(u"update the document-count states"_s); },
         .ReleaseProjects = [&] { observe(u"close the project explorer"_s); }});
    ObservedExitEditor editor;
    editor.observe = observe;
    WindowEvents events;
    events.observe = observe;
    editor.frame.installEventFilter(&events);
    SetTheEditor(&editor);
    editor.frame.show();
    for (const QString &name : {QStringLiteral("WebPage1"), QStringLiteral("WebPage2")}) {
        auto *document = new QWidget;
        document->setObjectName(name);
        editor.documents << document;
        ++App().gDocCount;
    }
    auto *viewer = new OptionalTool;
    // The viewer reports its own destruction, which shows the release without a hook in the exit
    // code.
    QObject::connect(viewer, &QObject::destroyed, &events,
                     [&] { observe(QStringLiteral("release the built-in viewer")); });
    // Ownership passes to the application state here, so the test does not delete the viewer.
    App().mainWindow.gWebBrowser.reset(viewer);

    ASSERT_TRUE(QuitApplication(0));
    SetExitProcedures({});
    EXPECT_EQ(seen, designed);
    EXPECT_EQ(App().mainWindow.gWebBrowser, nullptr);
    EXPECT_TRUE(QFile::exists(SettingsStore::UserFilePath()));
}

TEST_F(Exit, WithNoDocumentTheQuittingFlagStaysDown)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    ASSERT_TRUE(QuitApplication(0));
    // The exit succeeds without raising the flag, unlike the exit with three documents above.
    EXPECT_FALSE(App().gQuitting);
    EXPECT_TRUE(editor.closed.isEmpty());
}

TEST_F(Exit, ADocumentThatCannotBeSavedStopsTheExitAndNothingIsWritten)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    OpenDocuments(editor, {QStringLiteral("WebPage1"), QStringLiteral("WebPage2"),
                           QStringLiteral("WebPage3")});
    editor.refuse = QStringLiteral("WebPage2");
    EXPECT_FALSE(QuitApplication(0));
    // WebPage3 was closed before the refusal and stays closed. WebPage1 is not asked any more, as
    // the exit stops at WebPage2.
    EXPECT_EQ(editor.closed, QStringList{QStringLiteral("WebPage3")});
    EXPECT_FALSE(App().gQuitting);
    EXPECT_FALSE(editor.CanUnload);
    EXPECT_FALSE(QFile::exists(SettingsStore::UserFilePath()));
    // WebPage1 and WebPage2 are still open and have no parent, so the test deletes them.
    qDeleteAll(editor.documents);
}

TEST_F(Exit, APlacementBeyondSixteenBitsLeavesTheMemberAsItWas)
{
    ExitEditor editor;
    SetTheEditor(&editor);
    // A known value to recognise afterwards: a width that does not fit has to leave it untouched.
    editor.xWindowWidth = 9000;
    editor.frame.setGeometry(0, 0, 2600, 400); // 39,000 twips do not fit
    ASSERT_TRUE(QuitApplication(0));
    // The check depends on the width the frame really got. At 2184 pixels the result is 32,760 and
    // still fits; from 2185 on it is 32,775 or more and does not.
    if (editor.frame.width() * 15 > 32767) {
        EXPECT_EQ(editor.xWindowWidth, 9000);
    }
}

} // namespace
} // namespace tav::test
