// Every help topic that the program's windows point to has its page in both languages and a
// title in the help's contents.

#include "core/ShortcutsHelp.h"
#include "core/frmTavSettings.h"
#include "platform/TextProvider.h"
#include "platform/WizardDialogs.h"
#include "platform/frmHtmlAttributes.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTest>

namespace tav::test {
namespace {

using HelpTopics = PlatformFixture;

TEST_F(HelpTopics, EveryTopicTheWindowsNameHasAPageInBothLanguages)
{
    // Topic numbers are collected from the settings tabs and from recorded help calls, then
    // checked together below.
    QList<int> named;
    for (int tab = 0; tab < frmTavSettings::TabCount; ++tab)
        named << frmTavSettings::HelpTopicOfTab(tab);
    // Opens no real help: the fixture's utility records the call, and its number is read from
    // helpCalls further down.
    ShowShortcutsHelp();
    // F1 in the markup dialogs and in the wizards
    frmHtmlAttributes item(nullptr, 2, QStringLiteral("Title"));
    item.addText("title", QStringLiteral("&Title:"), QStringLiteral("&Titre :"));
    item.finish();
    frmWizMinimalPage wizard(nullptr, 1);
    for (QWidget *dialog : {static_cast<QWidget *>(&item), static_cast<QWidget *>(&wizard)}) {
        dialog->show();
        dialog->activateWindow();
        // Without an active window there may be no focus widget for F1 to go to, so the test stops
        // here rather than send the key to null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        dialog->hide();
    }
    for (const QString &call : utility->helpCalls) {
        ASSERT_TRUE(call.startsWith(u"topic ")) << call.toStdString();
        // Skips the six characters of "topic " to reach the number.
        named << call.mid(6).toInt();
    }
    // One topic per tab, one from the shortcuts help and one from each of the two dialogs. An F1
    // that opened nothing would otherwise go unnoticed.
    ASSERT_EQ(named.size(), frmTavSettings::TabCount + 3);

    QSet<int> listed;
    for (const BilingualRow &row : ReadBilingualTable(QStringLiteral(":/help/topics.tsv"))) {
        listed.insert(row.name.toInt());
        EXPECT_FALSE(row.french.isEmpty() || row.english.isEmpty()) << row.name.toStdString();
    }
    for (const int topic : named) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(listed.contains(topic)) << "the contents list the topic";
        for (const char *language : {"fr", "en"}) {
            // The arguments fill the path in order: language "fr" and topic 12 give
            // ":/help/fr/12.html".
            QFile page(QStringLiteral(":/help/%1/%2.html").arg(QLatin1String(language)).arg(topic));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << language;
            const QByteArray html = page.readAll();
            EXPECT_TRUE(html.contains("<html lang=\"" + QByteArray(language) + "\">")) << language;
            EXPECT_TRUE(html.contains("<h1>")) << language;
        }
    }
}

} // namespace
} // namespace tav::test
