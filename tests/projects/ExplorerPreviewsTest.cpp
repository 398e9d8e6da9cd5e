// The explorer's viewer buttons: which file they preview, what an external viewer is started
// with, and what a cancelled query string or a viewer that cannot start leaves.

#include "tests/projects/ExplorerFixture.h"

#include "core/AppState.h"
#include "core/ProgramTools.h"
#include "core/frmComSingleText.h"
#include "mainwindow/Previews.h"
#include "platform/OptionalTools.h"
#include "documents/ViewerProgram.h"
#include "projects/frmWpjProjectManager.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace tav::test {

namespace {

// A built-in viewer that records what it was asked to show.
class ShownPages final : public OptionalTool
{
    Q_OBJECT
public:
    static inline QStringList shown;
    Q_INVOKABLE void ViewDocument(const QString &pathOrUrl) { shown << pathOrUrl; }
};

} // namespace

class ExplorerPreviews : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        ProvidePreviewsOfPaths();
        ShownPages::shown.clear();
        OptionalTools().Register(QString::fromUtf16(ProgIdWebBrowser),
                                 [] { return std::make_unique<ShownPages>(); });
        App().settings.gHasWebBrowser = true;
    }
    void TearDown() override
    {
        App().mainWindow.gWebBrowser.reset();
        OptionalTools().Unregister(QString::fromUtf16(ProgIdWebBrowser));
        ProvideProgramPreviews({});
        ExplorerFixture::TearDown();
    }
    frmWpjProjectManager &OpenSite()
    {
        site = Folder(QStringLiteral("site"));
        WriteFile(QStringLiteral("site/a.asp"), "<% %>");
        WriteFile(QStringLiteral("site/b.htm"), "<p>b");
        WriteFile(QStringLiteral("site/c.gif"), "GIF89a");
        WriteFile(QStringLiteral("site/d.htm"), "<p>d");
        WriteFile(QStringLiteral("site/it's $(x); a.htm"), "<p>");
        return OpenFolder(site);
    }
    // Selects the rows with the focus on the last of them, as a click there leaves it.
    static void SelectFocused(frmWpjProjectManager &explorer, const QStringList &names)
    {
        for (int i = 0; i < explorer.ProjectFilesList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = explorer.ProjectFilesList->topLevelItem(i);
            if (row->text(0) == names.last())
                explorer.ProjectFilesList->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        }
        Select(explorer, names);
    }
    // Answers the next query-string prompt with the text, or cancels it when it is null.
    static void AnswerQuery(const QString &typed)
    {
        OnNextModal<frmComSingleText>([typed](frmComSingleText &prompt) {
            if (typed.isNull()) {
                prompt.cmdCancel->click();
            } else {
                prompt.CText->setText(typed);
                prompt.CmdOk->click();
            }
        });
    }
    QString site;
};

// The viewers preview the selected row that has the focus; the buttons are on while a page or
// a picture is selected.
TEST_F(ExplorerPreviews, TheViewersPreviewTheSelectedRowThatHasTheFocus)
{
    frmWpjProjectManager &explorer = OpenSite();
    QAction *builtIn = explorer.ViewersToolbarButtons[2];
    struct Case
    {
        QStringList selected; // the focus on the last
        const char *shown;    // "" when the button stays disabled
    };
    const Case cases[] = {
        {{u"b.htm"_qs, u"c.gif"_qs}, "c.gif"},
        {{u"d.htm"_qs, u"b.htm"_qs}, "b.htm"},
        {{u"c.gif"_qs}, "c.gif"},
        {{u"c.gif"_qs, u"d.htm"_qs}, "d.htm"},
        {{u"a.asp"_qs, u"b.htm"_qs}, ""}, // a server page without a test server comes first
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected.join(u' ').toStdString());
        ShownPages::shown.clear();
        SelectFocused(explorer, c.selected);
        const QString expected = *c.shown ? site + u'/' + QString::fromUtf8(c.shown) : QString();
        EXPECT_EQ(builtIn->isEnabled(), !expected.isEmpty());
        builtIn->trigger();
        EXPECT_EQ(ShownPages::shown, expected.isEmpty() ? QStringList{} : QStringList{expected});
    }
    EXPECT_TRUE(utility->messages.isEmpty());
}

// The keys move the selection as the mouse does: the viewer shows the row they left selected
// and focused, and the buttons follow what is selected.
TEST_F(ExplorerPreviews, TheViewersFollowASelectionMovedByTheKeys)
{
    frmWpjProjectManager &explorer = OpenSite();
    QTreeWidget &list = *explorer.ProjectFilesList;
    QWidget *builtIn = explorer.ViewersToolbar->widgetForAction(explorer.ViewersToolbarButtons[2]);
    ASSERT_NE(builtIn, nullptr);
    auto row = [&](const char *name) {
        return list.findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0);
    };
    auto press = [&](QWidget *widget, const QPoint &at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        QCoreApplication::processEvents();
    };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(row("b.htm")).center());
    QCoreApplication::processEvents();
    QTest::keyClick(&list, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(explorer.SelectedPaths(), QStringList{site + QStringLiteral("/c.gif")});
    press(builtIn);
    EXPECT_EQ(ShownPages::shown, QStringList{site + QStringLiteral("/c.gif")});

    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    press(builtIn);
    EXPECT_EQ(ShownPages::shown.value(1), site + QStringLiteral("/d.htm"));

    // up to the server page alone: nothing to preview, and the button says so
    QTest::keyClick(&list, Qt::Key_Home);
    QCoreApplication::processEvents();
    ASSERT_EQ(explorer.SelectedPaths(), QStringList{site + QStringLiteral("/a.asp")});
    EXPECT_FALSE(explorer.ViewersToolbarButtons[2]->isEnabled());
    EXPECT_EQ(ShownPages::shown.size(), 2);
}

TEST_F(ExplorerPreviews, AnExternalViewerGetsTheFileOrAddressAsOneArgument)
{
    const QString program = WriteFile(QStringLiteral("my viewers/view it"), "#!/bin/sh\n");
    GeneralSettings &s = App().settings;
    s.gViewerNetscape = program;
    s.gViewerOther = QStringLiteral("navigate --new-window \"profile one\"");
    frmWpjProjectManager &explorer = OpenSite();
    const QString odd = site + QStringLiteral("/it's $(x); a.htm");

    Select(explorer, {QStringLiteral("it's $(x); a.htm")});
    explorer.ViewersToolbarButtons[3]->trigger();
    explorer.ViewersToolbarButtons[11]->trigger();
    ASSERT_EQ(shell->started.size(), 2);
    EXPECT_EQ(shell->started[0].program, program);
    EXPECT_EQ(shell->started[0].arguments, QStringList{odd});
    EXPECT_EQ(shell->started[1].program, QStringLiteral("navigate"));
    EXPECT_EQ(shell->started[1].arguments,
              (QStringList{QStringLiteral("--new-window"), QStringLiteral("profile one"), odd}));

    // a server page through the test server, with the query string typed
    App().project.gProjectServerTest = QStringLiteral("localhost:8080");
    App().project.gProjectUseServerTest = 1;
    Select(explorer, {QStringLiteral("a.asp")});
    ASSERT_TRUE(explorer.ViewersToolbarButtons[3]->isEnabled());
    AnswerQuery(QStringLiteral("id=7; rm x"));
    explorer.ViewersToolbarButtons[3]->trigger();
    ASSERT_EQ(shell->started.size(), 3);
    EXPECT_EQ(shell->started[2].arguments,
              QStringList{QStringLiteral("http://localhost:8080/a.asp?id=7;%20rm%20x")});
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(ExplorerPreviews, ACancelledQueryStartsNothingAndAViewerThatCannotStartIsReported)
{
    App().settings.gViewerNetscape = QStringLiteral("/opt/navigator");
    frmWpjProjectManager &explorer = OpenSite();
    App().project.gProjectServerTest = QStringLiteral("localhost");
    App().project.gProjectUseServerTest = 1;
    Select(explorer, {QStringLiteral("a.asp")});
    ASSERT_TRUE(explorer.ViewersToolbarButtons[3]->isEnabled());
    AnswerQuery(QString());
    explorer.ViewersToolbarButtons[3]->trigger();
    EXPECT_TRUE(shell->started.isEmpty());
    EXPECT_TRUE(utility->messages.isEmpty());

    shell->succeed = false;
    Select(explorer, {QStringLiteral("b.htm")});
    explorer.ViewersToolbarButtons[3]->trigger();
    ASSERT_EQ(utility->messages.size(), 1);
    EXPECT_TRUE(utility->messages[0].text.startsWith(QStringLiteral("/opt/navigator.\n")));
    EXPECT_EQ(utility->messages[0].icon(), vbExclamation);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is restored";

    // an unset viewer's button beeps when it is run at all
    explorer.PreviewSelectedFile(4);
    EXPECT_EQ(utility->beeps, 1);
    EXPECT_EQ(shell->started.size(), 1);
}

TEST_F(ExplorerPreviews, AViewerValueThatIsNotAProgramFileIsSplitIntoItsWords)
{
    const QString program = WriteFile(QStringLiteral("bin/viewer with blanks"), "");
    const struct
    {
        QString viewer;
        QString program;
        QStringList arguments; // before the file
    } cases[] = {
        {program, program, {}},
        {u"firefox"_qs, u"firefox"_qs, {}},
        {u"\"/opt/my viewer/run\" -p a"_qs, u"/opt/my viewer/run"_qs, {u"-p"_qs, u"a"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.viewer.toStdString());
        shell->started.clear();
        EXPECT_TRUE(StartViewerProgram(c.viewer, u"/site/a b.htm"_qs));
        ASSERT_EQ(shell->started.size(), 1);
        EXPECT_EQ(shell->started[0].program, c.program);
        EXPECT_EQ(shell->started[0].arguments, c.arguments + QStringList{u"/site/a b.htm"_qs});
    }
    shell->started.clear();
    EXPECT_FALSE(StartViewerProgram(u"  "_qs, u"/site/a.htm"_qs));
    EXPECT_TRUE(shell->started.isEmpty());
}

} // namespace tav::test

#include "ExplorerPreviewsTest.moc"
