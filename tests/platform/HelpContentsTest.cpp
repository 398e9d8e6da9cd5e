// The help's contents: every page the help holds is listed and linked from the contents page,
// in both languages, and the contents stay shown until the user picks a topic.

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/impl/HelpWindow.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

namespace tav::test {
namespace {

using HelpContents = PlatformFixture;

// The topic numbers of the pages of a language's folder.
QSet<int> PagesOf(const char *language)
{
    QSet<int> pages;
    const QDir folder(QStringLiteral(":/help/") + QLatin1String(language));
    for (const QString &name : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        bool ok = false;
        const int topic = QStringView(name).chopped(5).toInt(&ok);
        EXPECT_TRUE(ok) << name.toStdString();
        pages.insert(topic);
    }
    return pages;
}

TEST_F(HelpContents, TheContentsPageLinksEveryPageInBothLanguages)
{
    const QSet<int> french = PagesOf("fr");
    EXPECT_EQ(french, PagesOf("en")) << "every page exists in both languages";
    EXPECT_GE(french.size(), 11);
    static const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        Texts().setLanguage(language);
        HelpWindow help;
        help.ShowContents();
        EXPECT_EQ(help.CurrentTopic(), 0);
        QSet<int> linked;
        for (auto m = link.globalMatch(help.Page->toHtml()); m.hasNext();)
            linked.insert(m.next().captured(1).toInt());
        EXPECT_EQ(linked, french);
        QSet<int> listed;
        for (int row = 0; row < help.Contents->count(); ++row)
            listed.insert(help.Contents->item(row)->data(Qt::UserRole).toInt());
        EXPECT_EQ(listed, french);
        help.close();
    }
}

// The list takes its first row on its own when it gets the focus; that is no choice of the
// user's, and the contents stay shown.
TEST_F(HelpContents, TheContentsStayShownWhenTheListTakesTheFocus)
{
    Texts().setLanguage(2);
    HelpWindow help;
    help.ShowContents();
    const QString contents = help.Page->toPlainText();
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(help.Contents, &focus);
    ASSERT_NE(help.Contents->currentItem(), nullptr);
    EXPECT_EQ(help.CurrentTopic(), 0);
    EXPECT_EQ(help.Page->toPlainText(), contents);

    // a pick of the user's opens the topic
    QListWidgetItem *second = help.Contents->item(1);
    help.Contents->setCurrentItem(second);
    EXPECT_EQ(help.CurrentTopic(), second->data(Qt::UserRole).toInt());
    emit help.Contents->itemClicked(help.Contents->item(0));
    EXPECT_EQ(help.CurrentTopic(), help.Contents->item(0)->data(Qt::UserRole).toInt());
    help.close();
}

} // namespace
} // namespace tav::test
