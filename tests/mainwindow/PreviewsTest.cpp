// Previews of the active page: which path each viewer is given (query strings of server pages,
// the test server of the open project, untitled and modified pages) and how the viewers toolbar
// and the View menu hand it over.

#include "core/AppState.h"
#include "core/frmComSingleText.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/Previews.h"
#include "platform/OptionalTools.h"
#include "tests/mainwindow/CommandsFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace tav::test {
namespace {

// A built-in viewer that records what it was asked to show.
class RecordingViewer final : public OptionalTool
{
    Q_OBJECT
public:
    // Both records are static because the viewer is built by a registered factory and held by
    // App(), so a test has no RecordingViewer of its own to ask. They outlive the instance, which
    // is why SetUp resets them before each test.
    static inline int created = 0;
    static inline QStringList shown;
    RecordingViewer() { ++created; }
    // Q_INVOKABLE lets the method be called by name through the meta-object, which is also why the
    // class needs Q_OBJECT and the .moc include at the end of the file.
    Q_INVOKABLE void ViewDocument(const QString &pathOrUrl) { shown << pathOrUrl; }
};

// Answers every query-string prompt while it lives: with the text, or by cancelling when there
// is none; counts the prompts. A prompt is never left waiting.
class PromptAnswerer
{
public:
    // No value and an empty string are different answers: without a value the prompt is cancelled,
    // while an empty string is entered and confirmed with OK.
    std::optional<QString> answer;
    int prompts = 0;

    PromptAnswerer()
    {
        // The code under test blocks inside the modal prompt, but the prompt's own event loop
        // still delivers timer ticks. Polling every 5 ms therefore reaches a prompt that the test
        // itself could not touch until the call returned.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *prompt = qobject_cast<frmComSingleText *>(QApplication::activeModalWidget());
            // Ticks that find another window, or a prompt not yet on screen, do nothing. The click
            // below closes the prompt, so a later tick does not count it twice.
            if (!prompt || !prompt->isVisible())
                return;
            ++prompts;
            EXPECT_TRUE(prompt->CText->text().isEmpty()) << "the prompt opens empty";
            if (answer) {
                prompt->CText->setText(*answer);
                prompt->CmdOk->click();
            } else {
                prompt->cmdCancel->click();
            }
        });
        m_timer.start();
    }

private:
    // The timer is the sender of the connection, so destroying it with this object ends the ticks
    // and the lambda never runs with a dangling this.
    QTimer m_timer;
};

// Gives each test fresh viewer records and afterwards clears what the tests put into App() and the
// tool registry: the viewer instance, its factory and the open project. Without that, a registered
// viewer would hide the missing-viewer case and a project left open could send later paths to its
// test server.
class Previews : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        RecordingViewer::created = 0;
        RecordingViewer::shown.clear();
    }
    void TearDown() override
    {
        // The viewer is destroyed first, then its factory is removed, and the base class tears
        // down last, while App() no longer holds anything made by the test.
        App().mainWindow.gWebBrowser.reset();
        OptionalTools().Unregister(QString::fromUtf16(ProgIdWebBrowser));
        App().project = CurrentProject{};
        CommandsFixture::TearDown();
    }

    // A saved page of that name below the home folder, open and active.
    frmTavDocument &OpenSavedPage(const QString &relative, const QByteArray &text = "<p>saved</p>")
    {
        // The same bytes go to the disk and into the editor, so the page starts out equal to its
        // file. Giving the document the path of that file is what makes it a saved page.
        const QString path = WriteFile(relative, text);
        frmTavDocument &doc = OpenDocument(QString::fromUtf8(text));
        doc.CompletePath = path;
        return doc;
    }
};

TEST_F(Previews, ServerPagesAskForAQueryStringAndOtherPagesDoNot)
{
    struct Case
    {
        const char *path;
        std::optional<QString> typed; // none: the user cancels
        const char *expected;         // "" when nothing is shown
        int prompts;
    };
    // The extension decides, in any letter case, and only that of the last path part:
    // "/site.asp/page" does not ask. Typed text loses its outer blanks and a leading "?", so
    // "?a=1" gives "page.ASP?a=1" with one mark. Three blanks still leave a bare "?", while truly
    // empty text leaves the path alone. Inner blanks, quotes and accented letters are
    // percent-encoded as UTF-8, so "é" becomes "%C3%A9".
    const Case cases[] = {
        {"/site/page.asp", u"a=1"_qs, "/site/page.asp?a=1", 1},
        {"/site/page.ASP", u"?a=1"_qs, "/site/page.ASP?a=1", 1},
        {"/site/page.Shtml", u""_qs, "/site/page.Shtml", 1},
        {"/site/page.cfm", u"   "_qs, "/site/page.cfm?", 1},
        {"/site/page.cfml", u"  a=1&b=2 "_qs, "/site/page.cfml?a=1&b=2", 1},
        {"/site/page.stm", u"a=1&b=x y"_qs, "/site/page.stm?a=1&b=x%20y", 1},
        {"/site/page.idc", u"q=\"été\""_qs, "/site/page.idc?q=%22%C3%A9t%C3%A9%22", 1},
        {"/site/page.shtm", std::nullopt, "", 1},
        {"http://test/page.asp", u"a=1"_qs, "http://test/page.asp?a=1", 1},
        {"/site/page.htm", u"a=1"_qs, "/site/page.htm", 0},
        {"/site/page.HTML", u"a=1"_qs, "/site/page.HTML", 0},
        {"/site/asp", u"a=1"_qs, "/site/asp", 0},
        {"/site.asp/page", u"a=1"_qs, "/site.asp/page", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // A new answerer for each case starts the prompt count at zero. Pages that must not ask
        // get an answer as well, so an unwanted prompt would be closed and counted instead of
        // hanging the test.
        PromptAnswerer answerer;
        answerer.answer = c.typed;
        EXPECT_EQ(AppendQueryStringForServerPage(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.expected));
        EXPECT_EQ(answerer.prompts, c.prompts);
    }
}

TEST_F(Previews, OnlyPathsInsideTheProjectGoThroughItsTestServer)
{
    struct Case
    {
        bool open;
        const char *server;
        int use;
        const char *folder;
        const char *path;
        const char *expected;
    };
    const Case cases[] = {
        {true, "localhost:8080/", 1, "/site/", "/site/a/page.htm",
         "http://localhost:8080/a/page.htm"},
        {true, "http://test.local/", 1, "/site/", "/site/page.asp", "http://test.local/page.asp"},
        {true, "localhost", 1, "/site", "/site/page.htm", "http://localhost/page.htm"},
        {true, "localhost", 1, "/site", "/site2/page.htm", "/site2/page.htm"},
        {true, "localhost", 1, "/site/", "/elsewhere/page.htm", "/elsewhere/page.htm"},
        {true, "localhost", 0, "/site/", "/site/page.htm", "/site/page.htm"},
        {true, "", 1, "/site/", "/site/page.htm", "/site/page.htm"},
        {false, "localhost", 1, "/site/", "/site/page.htm", "/site/page.htm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + c.path + " " + c.server);
        CurrentProject &project = App().project;
        project.gProjectOpen = c.open;
        project.gProjectServerTest = QString::fromUtf8(c.server);
        project.gProjectUseServerTest = c.use;
        project.gProjectLocalFolder = QString::fromUtf8(c.folder);
        EXPECT_EQ(MapToTestServer(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected));
    }
}

TEST_F(Previews, TheQueryFollowsTheTestServerAddress)
{
    frmTavDocument &doc = OpenSavedPage(QStringLiteral("site/shop.asp"));
    CurrentProject &project = App().project;
    project.gProjectOpen = true;
    project.gProjectServerTest = QStringLiteral("localhost:8080/");
    project.gProjectUseServerTest = 1;
    // The page lies directly in this folder, so its local path shrinks to "shop.asp" behind the
    // server address, and the typed "id=7" must end up after that address and not after the local
    // path.
    project.gProjectLocalFolder = HomePath(QStringLiteral("site/"));
    PromptAnswerer answerer;
    answerer.answer = QStringLiteral("id=7");
    ViewInExternalBrowser(QStringLiteral("/opt/viewer"), doc);
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].arguments,
              QStringList{QStringLiteral("http://localhost:8080/shop.asp?id=7")});
}

TEST_F(Previews, ExternalViewersGetThePageAsLastSavedAndNothingWhenCancelled)
{
    // a modified page is shown as saved, and the preview does not save it
    frmTavDocument &doc = OpenSavedPage(QStringLiteral("my site/page one.htm"), "<p>saved</p>");
    // The editor text now differs from the file, and the flag is set by hand to mark the page as
    // modified. The check of the file and of the flag further down would catch a preview that
    // saved first.
    doc.Texte->LoadText(QStringLiteral("<p>typed</p>"));
    doc.Changed = true;
    // a program file is started as it stands, blanks and all
    const QString viewer = WriteFile(QStringLiteral("My Viewer/view"), "#!/bin/sh\n");
    ViewInExternalBrowser(viewer, doc);
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].program, viewer);
    EXPECT_EQ(shell->started[0].arguments, QStringList{doc.CompletePath});
    // a command keeps the arguments configured before the page
    const QString program = WriteFile(QStringLiteral("bin/viewer"), "#!/bin/sh\n");
    // The list is emptied so that index 0 is the second start. This time the whole string names no
    // file, only its part before the blank does, and the rest has to arrive as a separate
    // argument.
    shell->started.clear();
    ViewInExternalBrowser(program + QStringLiteral(" --new-window"), doc);
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].program, program);
    EXPECT_EQ(shell->started[0].arguments,
              (QStringList{QStringLiteral("--new-window"), doc.CompletePath}));
    QFile saved(doc.CompletePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("<p>saved</p>"));
    EXPECT_TRUE(doc.Changed);

    // cancelling the query string of a server page starts nothing
    frmTavDocument &server = OpenSavedPage(QStringLiteral("page.asp"));
    // No answer is set, so the prompt is cancelled. The one start still listed afterwards is that
    // of the command above.
    PromptAnswerer answerer;
    ViewInExternalBrowser(QStringLiteral("/opt/viewer"), server);
    EXPECT_EQ(answerer.prompts, 1);
    EXPECT_EQ(shell->started.size(), 1);
}

TEST_F(Previews, AnUntitledPageIsShownFromACopyOfItsText)
{
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>never saved</p>"));
    // An untitled page has a CompletePath too, but no file stands behind it, so a viewer given
    // that path would find nothing to show.
    ASSERT_FALSE(QFile::exists(doc.CompletePath));
    const QString first = PreviewPathOf(doc);
    ASSERT_NE(first, doc.CompletePath);
    QFile copy(first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("<p>never saved</p>"));
    copy.close();

    // the copy follows the text at the next preview
    doc.Texte->LoadText(QStringLiteral("<p>more</p>"));
    // The second call must rewrite the same file rather than make another. The QFile was closed
    // above because one that is still open cannot be opened again.
    EXPECT_EQ(PreviewPathOf(doc), first);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("<p>more</p>"));

    ViewInExternalBrowser(QStringLiteral("/opt/viewer"), doc);
    ASSERT_EQ(shell->started.size(), 1);
    EXPECT_EQ(shell->started[0].arguments, QStringList{first});
}

TEST_F(Previews, TheBuiltInViewerIsCreatedOnceWithTheLanguageAndFont)
{
    // The factory runs whenever a viewer has to be made, and the constructor counts it, so the
    // later checks for 1 prove that one instance is kept and reused.
    OptionalTools().Register(QString::fromUtf16(ProgIdWebBrowser),
                             [] { return std::make_unique<RecordingViewer>(); });
    App().gLangue = 1;
    App().settings.gFontName = QStringLiteral("DejaVu Serif");
    frmTavDocument &doc = OpenSavedPage(QStringLiteral("page.htm"));
    ViewDocumentInBuiltInBrowser(doc);
    ASSERT_EQ(RecordingViewer::created, 1);
    ASSERT_NE(App().mainWindow.gWebBrowser, nullptr);
    EXPECT_EQ(App().mainWindow.gWebBrowser->Language(), 1);
    EXPECT_EQ(App().mainWindow.gWebBrowser->FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(RecordingViewer::shown, QStringList{doc.CompletePath});

    // cancelled: nothing is shown, and the viewer stays
    frmTavDocument &server = OpenSavedPage(QStringLiteral("page.cfm"));
    {
        // With no answer set, the prompt for the .cfm page is cancelled. The inner block ends the
        // answerer, and its timer, before the next calls.
        PromptAnswerer answerer;
        ViewDocumentInBuiltInBrowser(server);
        EXPECT_EQ(answerer.prompts, 1);
    }
    EXPECT_EQ(RecordingViewer::shown.size(), 1);
    // An address is handed over directly, with no document: the shown list grows to 2 while the
    // created count stays at 1.
    ViewInBuiltInBrowser(QStringLiteral("http://example.test/"));
    EXPECT_EQ(RecordingViewer::created, 1);
    EXPECT_EQ(RecordingViewer::shown.size(), 2);
    EXPECT_TRUE(utility->messages.isEmpty());

    // a font chosen later reaches the viewer
    editor->SetWebBrowserFontName(QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(App().mainWindow.gWebBrowser->FontName(), QStringLiteral("DejaVu Sans Mono"));
}

TEST_F(Previews, AMissingBuiltInViewerIsReportedInAWarning)
{
    frmTavDocument &doc = OpenSavedPage(QStringLiteral("page.htm"));
    // No factory is registered in this test, so the viewer cannot be made: one warning appears and
    // gWebBrowser stays null.
    ViewDocumentInBuiltInBrowser(doc);
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    EXPECT_EQ(App().mainWindow.gWebBrowser, nullptr);
}

TEST_F(Previews, TheViewersToolbarPicksTheViewerByTheButtonsKey)
{
    OptionalTools().Register(QString::fromUtf16(ProgIdWebBrowser),
                             [] { return std::make_unique<RecordingViewer>(); });
    // Three viewers are configured and the Netscape one is left unset. The command states are
    // refreshed after this, with the page open, because the buttons take their enabled state from
    // these settings.
    App().settings.gHasWebBrowser = true;
    App().settings.gViewerMicrosoft = QStringLiteral("/opt/ie/iexplore");
    App().settings.gViewerOther = QStringLiteral("/opt/other/browse");
    frmTavDocument &doc = OpenSavedPage(QStringLiteral("page.htm"));
    UpdateCommandStates();

    const QStringList keys = {u"TaveloViewer"_qs, u"Microsoft"_qs, u"Other"_qs, u"Netscape"_qs};
    for (const QString &key : keys) {
        // The command table gives the control array and index for a key, which lead to the real
        // QAction. Triggering a disabled action does nothing, so the Netscape key passes through
        // here without a start or a beep.
        for (const CommandRow *row : Commands().RowsOf(QStringLiteral("ViewersToolbar"))) {
            if (row->key == key)
                editor->ControlArrays().value(row->array).value(row->index)->trigger();
        }
    }
    EXPECT_EQ(RecordingViewer::shown, QStringList{doc.CompletePath});
    ASSERT_EQ(shell->started.size(), 2);
    // The starts follow the order of the keys: Microsoft, then Other. The TaveloViewer key goes to
    // the recording viewer and so starts no program.
    EXPECT_EQ(shell->started[0].program, QStringLiteral("/opt/ie/iexplore"));
    EXPECT_EQ(shell->started[1].program, QStringLiteral("/opt/other/browse"));
    EXPECT_EQ(shell->started[1].arguments, QStringList{doc.CompletePath});
    EXPECT_EQ(utility->beeps, 0) << "the unset viewer's button stays disabled, it never runs";

    // a key that no viewer has beeps
    PreviewByViewerKey(QStringLiteral("netscape"), doc);
    EXPECT_EQ(utility->beeps, 1);
}

} // namespace
} // namespace tav::test

#include "PreviewsTest.moc"
