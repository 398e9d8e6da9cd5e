#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/impl/HelpWindow.h"
#include "platform/impl/QtUtilityLibrary.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <QListWidget>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace tav::test {
namespace {

using Help = PlatformFixture;

static HelpWindow *ShownHelpWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(top); help && help->isVisible())
            return help;
    }
    return nullptr;
}

TEST_F(Help, EveryTopicShowsItsPageInBothLanguagesAndAMissingOneTheContents)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Texts().setLanguage(language);
        QtUtilityLibrary real;
        real.HelpContents(QStringLiteral("Tavelo.hlp"));
        HelpWindow *help = ShownHelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_GT(help->Contents->count(), 0);
        // the contents page names every topic of the list
        const QString contents = help->Page->toPlainText();
        for (int row = 0; row < help->Contents->count(); ++row)
            EXPECT_TRUE(contents.contains(help->Contents->item(row)->text()))
                << help->Contents->item(row)->text().toStdString();

        for (int row = 0; row < help->Contents->count(); ++row) {
            const int topic = help->Contents->item(row)->data(Qt::UserRole).toInt();
            real.HelpTopic(QStringLiteral("Tavelo.hlp"), topic);
            EXPECT_EQ(help->CurrentTopic(), topic);
            // the page is the one of its language: its title is the list's
            EXPECT_TRUE(help->Page->toPlainText().startsWith(help->Contents->item(row)->text()))
                << topic;
        }

        // a topic without a page shows the contents, never an empty window
        real.HelpTopic(QStringLiteral("Tavelo.hlp"), 9999);
        EXPECT_EQ(help->CurrentTopic(), 0);
        EXPECT_EQ(help->Page->toPlainText(), contents);
        real.HelpOnHelp(QStringLiteral("Tavelo.hlp"));
        EXPECT_TRUE(
            help->Page->toPlainText().contains(Texts().TextIn(u"HelpOnHelpText", language)));
        real.CloseHelp(QStringLiteral("Tavelo.hlp"));
        EXPECT_FALSE(help->isVisible());
    }
    EXPECT_TRUE(utility->messages.isEmpty());
}

TEST_F(Help, HelpAskedFromAModalDialogStandsAboveItAndTakesTheKeyboard)
{
    QtUtilityLibrary real;
    QDialog options;
    options.setWindowTitle(QStringLiteral("Options"));
    bool typed = false;
    OnNextModal<QDialog>([&](QDialog &dialog) {
        real.HelpTopic(QStringLiteral("Tavelo.hlp"), 14);
        HelpWindow *help = ShownHelpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->windowHandle(), nullptr);
        // kept above the dialog by the desktop, as the dialog's own window
        EXPECT_EQ(help->windowHandle()->transientParent(), dialog.windowHandle());
        // typed keys reach it as the desktop delivers them, through its window
        help->SearchText->setFocus();
        for (const char c : {'v', 'i', 'e', 'w', 'e', 'r'})
            QTest::keyClick(help->windowHandle(), c);
        typed = help->SearchText->text() == u"viewer";
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        dialog.reject();
    });
    options.exec();
    EXPECT_TRUE(typed) << "the help window was blocked behind the dialog";
    // the dialog closed, the help stays open on its own
    ASSERT_NE(ShownHelpWindow(), nullptr);
    EXPECT_EQ(ShownHelpWindow()->windowHandle()->transientParent(), nullptr);

    // asked for again from the main window, it is a window of its own
    real.HelpContents(QStringLiteral("Tavelo.hlp"));
    HelpWindow *help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowHandle()->transientParent(), nullptr);
    real.CloseHelp(QStringLiteral("Tavelo.hlp"));
}

TEST_F(Help, AContentsLinkOpensItsTopic)
{
    Texts().setLanguage(2);
    HelpWindow help;
    help.ShowContents();
    emit help.Page->anchorClicked(QUrl(QStringLiteral("topic:15")));
    EXPECT_EQ(help.CurrentTopic(), 15);
    EXPECT_TRUE(help.Page->toPlainText().contains(u"Html Viewers"));
}

TEST_F(Help, TheWindowOpensInsideTheScreen)
{
    // the window's outer rectangle in a work area of 1024 x 600 (a small screen) at 0, 0
    const QRect area(0, 0, 1024, 600);
    const struct
    {
        QRect wanted, placed;
        const char *what;
    } cases[] = {
        {{100, 50, 800, 560}, {100, 40, 800, 560}, "too low: lifted to the bottom edge"},
        {{100, 0, 800, 700}, {100, 0, 800, 600}, "too tall: as tall as the area"},
        {{600, 20, 800, 400}, {224, 20, 800, 400}, "too far right: pushed left"},
        {{-30, -10, 300, 200}, {0, 0, 300, 200}, "above and left of the area"},
        {{50, 50, 300, 200}, {50, 50, 300, 200}, "inside: left where it is"},
        {{0, 0, 2000, 1500}, {0, 0, 1024, 600}, "larger than the area"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpWindow::PlaceInside(c.wanted, area), c.placed) << c.what;
    const QRect offset(1600, 200, 1280, 800); // a second screen
    EXPECT_EQ(HelpWindow::PlaceInside({1700, 700, 800, 560}, offset), QRect(1700, 440, 800, 560));

    QtUtilityLibrary real;
    real.HelpContents(QStringLiteral("Tavelo.hlp"));
    HelpWindow *help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->frameGeometry())) << "the first opening";
    // moved half off the screen and closed, it opens inside again
    help->move(screen.left(), screen.bottom() - 100);
    real.CloseHelp(QStringLiteral("Tavelo.hlp"));
    real.HelpContents(QStringLiteral("Tavelo.hlp"));
    EXPECT_TRUE(screen.contains(help->frameGeometry()));
    real.CloseHelp(QStringLiteral("Tavelo.hlp"));
}

} // namespace
} // namespace tav::test
