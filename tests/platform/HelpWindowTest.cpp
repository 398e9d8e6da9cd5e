#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/impl/HelpWindow.h"
#include "platform/impl/QtUtilityLibrary.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTextBrowser>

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

TEST_F(Help, ContentsWithoutPagesShowAnEmptyContentsPageNotAnError)
{
    Texts().setLanguage(1);
    QtUtilityLibrary real;
    real.HelpContents(QStringLiteral("Tavelo.hlp"));
    HelpWindow *help = ShownHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Contents->count(), 0);
    EXPECT_TRUE(help->Page->toPlainText().contains(Texts().TextIn(u"HelpNoPages", 1)));
    // A topic without a page falls back to the contents.
    real.HelpTopic(QStringLiteral("Tavelo.hlp"), 149);
    EXPECT_EQ(help->CurrentTopic(), 0);
    real.HelpOnHelp(QStringLiteral("Tavelo.hlp"));
    EXPECT_TRUE(help->Page->toPlainText().contains(Texts().TextIn(u"HelpOnHelpText", 1)));
    real.CloseHelp(QStringLiteral("Tavelo.hlp"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(utility->messages.isEmpty());
}

} // namespace
} // namespace tav::test
