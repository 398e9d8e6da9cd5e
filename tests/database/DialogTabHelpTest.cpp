/*
 * Checks that F1 in the two tabbed database dialogs asks for the help topic of the tab in front.
 * The test walks the tabs, sends the key to the focused widget, reads the call recorded by the
 * fixture's utility object and then opens the topic's page from the resources in French and
 * English.
 */
#include "tests/support/PlatformFixture.h"

#include "core/AppState.h"
#include "database/frmDbcDataBase.h"
#include "database/frmDisDataBase.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTest>

namespace tav::test {
namespace {

using DialogTabHelp = PlatformFixture;

// F1 opens the help of the tab shown, and each of those topics has its page in both languages.
TEST_F(DialogTabHelp, FOneOpensTheTopicOfTheTabShown)
{
    App() = AppState{};
    frmDbcDataBase tablePages;
    frmDisDataBase idcPages;
    const struct
    {
        QDialog *dialog;
        QTabWidget *tabs;
        // Topics stand in tab order: entry 0 belongs to the first tab, so the second tab of
        // tablePages must give 177.
        QList<int> topics;
    } dialogs[] = {{&tablePages, tablePages.TabStrip1, {176, 177, 178}},
                   {&idcPages, idcPages.TabStrip1, {133, 134}}};
    for (const auto &d : dialogs) {
        d.dialog->show();
        d.dialog->activateWindow();
        // Key presses go to the focus widget, which is only dependable once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog));
        for (int tab = 0; tab < d.topics.size(); ++tab) {
            SCOPED_TRACE(d.topics[tab]);
            d.tabs->setCurrentIndex(tab);
            // Cleared for each tab, so the comparison below also fails when one key press asks for
            // help twice.
            utility->helpCalls.clear();
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : d.dialog, Qt::Key_F1);
            EXPECT_EQ(utility->helpCalls,
                      QStringList{QStringLiteral("topic %1").arg(d.topics[tab])});
            for (const char *language : {"fr", "en"}) {
                QFile page(QStringLiteral(":/help/%1/%2.html")
                               .arg(QLatin1String(language))
                               .arg(d.topics[tab]));
                EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << language;
            }
        }
        d.dialog->hide();
    }
}

} // namespace
} // namespace tav::test
