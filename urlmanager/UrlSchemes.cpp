#include "urlmanager/UrlSchemes.h"

#include "core/EditorWindow.h"

#include <QIcon>
#include <QTreeWidget>

namespace tav {

namespace {

struct SchemeClass
{
    int number;
    std::initializer_list<QStringView> prefixes;
};

// Tested in this order: "file://localhost/" must come before "file://".
const SchemeClass kClasses[] = {
    {1,
     {u"http://", u"afs://", u"ftp://", u"gopher://", u"prospero://", u"rlogin://", u"wais://",
      u"mms://", u"jdbc://", u"https://"}},
    {2, {u"file://localhost/", u"file://"}},
    {3, {u"mailto:"}},
    {4, {u"news://", u"newsrc://", u"nntp://"}},
    {5, {u"telnet://", u"tn3270://"}},
    {6, {u"callto:"}},
};

} // namespace

int GetUrlSchemeClass(const QString &url)
{
    for (const SchemeClass &c : kClasses) {
        for (QStringView prefix : c.prefixes) {
            if (url.size() >= prefix.size() &&
                QStringView(url).left(prefix.size()).toString().toLower() == prefix)
                return c.number;
        }
    }
    return 0;
}

QString UrlSchemeIconKey(int schemeClass)
{
    switch (schemeClass) {
    case 1:
        return QStringLiteral("Http");
    case 3:
        return QStringLiteral("Mail");
    case 4:
        return QStringLiteral("News");
    case 5:
        return QStringLiteral("Telnet");
    case 6:
        return QStringLiteral("Phone");
    default:
        return QStringLiteral("File");
    }
}

QIcon UrlManagerImage(const QString &key)
{
    if (key == u"Recycled")
        return QIcon::fromTheme(QStringLiteral("user-trash"));
    if (EditorWindow *editor = TheEditor())
        return editor->GlobalImage(key);
    return {};
}

static QTreeWidgetItem *NewRow(const QString &text, const QString &iconKey)
{
    auto *row = new QTreeWidgetItem;
    row->setText(0, text);
    row->setData(0, UrlRowIconKeyRole, iconKey);
    row->setIcon(0, UrlManagerImage(iconKey));
    return row;
}

static QTreeWidgetItem *AddRow(QTreeWidget &list, const QString &text, const QString &iconKey)
{
    QTreeWidgetItem *row = NewRow(text, iconKey);
    list.addTopLevelItem(row);
    return row;
}

QTreeWidgetItem *NewUrlListItem(const QString &url, const QString &siteName, const QString &keyword)
{
    QTreeWidgetItem *row = NewRow(url, UrlSchemeIconKey(GetUrlSchemeClass(url)));
    row->setText(1, siteName);
    row->setText(2, keyword);
    return row;
}

QTreeWidgetItem *AddUrlListItem(const QString &url, QTreeWidget &list,
                                const std::optional<QString> &siteName,
                                const std::optional<QString> &keyword,
                                const std::optional<QString> &tag)
{
    QTreeWidgetItem *row = AddRow(list, url, UrlSchemeIconKey(GetUrlSchemeClass(url)));
    if (siteName)
        row->setText(1, *siteName);
    if (keyword)
        row->setText(2, *keyword);
    if (tag)
        row->setData(0, UrlRowTagRole, *tag);
    return row;
}

QTreeWidgetItem *AddShortcutFileItem(const QString &shortcutPath, const QString &url,
                                     const QString &displayName, QTreeWidget &list)
{
    QTreeWidgetItem *row = AddRow(list, displayName, UrlSchemeIconKey(GetUrlSchemeClass(url)));
    row->setData(0, UrlRowTagRole, shortcutPath);
    return row;
}

} // namespace tav
