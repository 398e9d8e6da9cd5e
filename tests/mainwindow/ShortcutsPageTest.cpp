// The help page of the keyboard shortcuts names every key that the menus carry, in both
// languages, each beside the caption its menu item shows in that language, so that the page
// keeps step with the menus' tables.

#include "core/StringTable.h"
#include "mainwindow/CaptionTable.h"
#include "mainwindow/CommandTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tav::test {
namespace {

// The command cell of each key of the page.
QHash<QString, QString> CommandsByKey(const QString &html)
{
    QHash<QString, QString> commands;
    static const QRegularExpression row(
        QStringLiteral("<tr><td>([^<]+)</td><td>([^<]+)</td></tr>"));
    for (auto match = row.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        commands.insert(m.captured(1),
                        QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText());
    }
    return commands;
}

// The caption a menu item shows in a language, without its key mark. Undo and Repeat show
// the caption of an available command, from the rule of the caption table.
QString CaptionOf(const CommandRow &row, int language)
{
    QString caption = language == 1 || row.english.isEmpty() ? row.french : row.english;
    if (row.array == u"mnuEditionItem" && (row.index == 0 || row.index == 1)) {
        for (const CaptionRow &rule : Captions().rows)
            if (rule.property == u"rule")
                caption = ResString(
                    rule.Rule(language).value(row.index == 0 ? UndoCaption : RepeatCaption));
    }
    return caption.remove(u'&');
}

TEST(ShortcutsPage, NamesEveryKeyOfTheShownMenuItemsBesideItsCaption)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        QFile page(QStringLiteral(":/help/%1/149.html").arg(language == 1 ? u"fr" : u"en"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QHash<QString, QString> commands = CommandsByKey(QString::fromUtf8(page.readAll()));
        int keys = 0;
        for (const CommandRow &row : Commands().rows) {
            if (row.shortcut.isEmpty() || row.hidden)
                continue;
            ++keys;
            SCOPED_TRACE(row.array.toStdString() + " " + std::to_string(row.index));
            ASSERT_TRUE(commands.contains(row.shortcut)) << row.shortcut.toStdString();
            EXPECT_EQ(commands.value(row.shortcut).toStdString(),
                      CaptionOf(row, language).toStdString())
                << row.shortcut.toStdString();
        }
        EXPECT_GT(keys, 0);
    }
}

} // namespace
} // namespace tav::test
