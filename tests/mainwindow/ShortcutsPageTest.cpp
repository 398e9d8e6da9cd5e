// The help page of the keyboard shortcuts names every key that the menus carry, in both
// languages, so that the page keeps step with the menus' tables.

#include "mainwindow/CommandTable.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tav::test {
namespace {

TEST(ShortcutsPage, NamesEveryKeyOfTheShownMenuItems)
{
    for (const char *language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        QFile page(QStringLiteral(":/help/%1/149.html").arg(QLatin1String(language)));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        int keys = 0;
        for (const CommandRow &row : Commands().rows) {
            if (row.shortcut.isEmpty() || row.hidden)
                continue;
            ++keys;
            EXPECT_TRUE(
                html.contains(QStringLiteral("<td>") + row.shortcut + QStringLiteral("</td>")))
                << row.array.toStdString() << " " << row.index << ": "
                << row.shortcut.toStdString();
        }
        EXPECT_GT(keys, 0);
    }
}

} // namespace
} // namespace tav::test
