/*
 * Checks how the leading characters of an address decide its class and how a list row carries the
 * outcome. GetUrlSchemeClass turns the address into a number, UrlSchemeIconKey turns the number
 * into an icon name, and the two row builders store that name in a data role next to the visible
 * texts. The tests use no fixture, as they touch neither files nor settings, but the tree widgets
 * need a QApplication to exist.
 */
#include "urlmanager/UrlSchemes.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

namespace tav::test {
namespace {

TEST(UrlSchemesTest, AUrlsClassComesFromItsLeadingCharactersWithoutCase)
{
    const struct
    {
        const char *url;
        int schemeClass;
        const char *icon;
    } cases[] = {
        {"http://www.example.org/", 1, "Http"},
        {"HTTP://EXAMPLE.ORG", 1, "Http"},
        {"https://example.org", 1, "Http"},
        {"ftp://files.example.org", 1, "Http"},
        {"afs://cell/", 1, "Http"},
        {"gopher://g/", 1, "Http"},
        {"prospero://p/", 1, "Http"},
        {"rlogin://host", 1, "Http"},
        {"wais://w/", 1, "Http"},
        {"mms://stream", 1, "Http"},
        {"jdbc://db", 1, "Http"},
        {"file://localhost/c/page.htm", 2, "File"},
        {"FILE:///home/ann/page.htm", 2, "File"},
        {"mailto:", 3, "Mail"},
        {"MailTo:ann@example.org", 3, "Mail"},
        {"news://news.example.org", 4, "News"},
        {"newsrc://n", 4, "News"},
        {"nntp://n", 4, "News"},
        {"telnet://host", 5, "Telnet"},
        {"tn3270://host", 5, "Telnet"},
        {"callto:ann", 6, "Phone"},
        {"CallTo:", 6, "Phone"},
        {"C:\\pages\\index.htm", 0, "File"},
        {" http://example.org", 0, "File"},
        {"", 0, "File"},
        {"http:/", 0, "File"},
        {"callto", 0, "File"},
        {"httpx://a", 0, "File"},
    };
    for (const auto &c : cases) {
        const QString url = QString::fromLatin1(c.url);
        // The number is checked besides the icon because classes 0 and 2 share the icon File: the
        // icon alone could not tell a plain path from a file: address.
        EXPECT_EQ(GetUrlSchemeClass(url), c.schemeClass) << c.url;
        EXPECT_EQ(UrlSchemeIconKey(GetUrlSchemeClass(url)), QLatin1String(c.icon)) << c.url;
    }
}

TEST(UrlSchemesTest, RowsCarryTheirColumnsIconAndTag)
{
    QTreeWidget list;
    list.setColumnCount(4);
    // Without the optional texts the row still gets its icon from the address, and the other
    // columns stay empty.
    AddUrlListItem(QStringLiteral("mailto:ann@example.org"), list);
    QTreeWidgetItem *row = AddUrlListItem(QStringLiteral("news://n/"), list, QStringLiteral("Site"),
                                          QStringLiteral("Key"), QStringLiteral("tag"));
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->data(0, UrlRowIconKeyRole).toString(), u"Mail");
    EXPECT_TRUE(list.topLevelItem(0)->text(1).isEmpty());
    // The builder appends at the end and returns the row it made, so a caller can go on with it.
    EXPECT_EQ(row, list.topLevelItem(1));
    EXPECT_EQ(row->text(0), u"news://n/");
    EXPECT_EQ(row->text(1), u"Site");
    EXPECT_EQ(row->text(2), u"Key");
    EXPECT_EQ(row->data(0, UrlRowTagRole).toString(), u"tag");
    EXPECT_EQ(row->data(0, UrlRowIconKeyRole).toString(), u"News");

    QTreeWidget files;
    // Here the address is not shown. It only picks the icon, while the first column has the name
    // and the tag keeps the path of the file, which is needed to find it again.
    QTreeWidgetItem *shortcut = AddShortcutFileItem(QStringLiteral("/home/ann/Mail Ann.url"),
                                                    QStringLiteral("mailto:ann@example.org"),
                                                    QStringLiteral("Mail Ann"), files);
    EXPECT_EQ(shortcut->text(0), u"Mail Ann");
    EXPECT_EQ(shortcut->data(0, UrlRowIconKeyRole).toString(), u"Mail");
    EXPECT_EQ(shortcut->data(0, UrlRowTagRole).toString(), u"/home/ann/Mail Ann.url");
}

} // namespace
} // namespace tav::test
