#include "urlmanager/UrlSchemes.h"

#include "core/EditorWindow.h"

#include <QIcon>
#include <QStringList>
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

// The URL's first characters, turned to lower case, equal the prefix; a character whose lower
// case is two (a dotted capital I) makes the lowered text longer, so it never matches.
static bool StartsWithLowered(const QString &url, QStringView prefix)
{
    if (url.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        const QChar c = url[i];
        if (c.unicode() < 128) {
            if (c.toLower() != prefix[i])
                return false;
            continue;
        }
        const QString lowered = QString(c).toLower();
        if (lowered.size() != 1 || lowered[0] != prefix[i])
            return false;
    }
    return true;
}

int GetUrlSchemeClass(const QString &url)
{
    for (const SchemeClass &c : kClasses) {
        for (QStringView prefix : c.prefixes) {
            if (StartsWithLowered(url, prefix))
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

namespace {

// A row of the URL lists. Its picture and the picture's key are members rather than item data:
// that spares each of tens of thousands of rows two lists of its own.
class UrlRow final : public QTreeWidgetItem
{
public:
    explicit UrlRow(const QStringList &texts, const QString &iconKey)
        : QTreeWidgetItem(texts, UserType), m_iconKey(iconKey), m_icon(UrlManagerImage(iconKey))
    {
    }
    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::DecorationRole)
            return m_icon;
        if (column == 0 && role == UrlRowIconKeyRole)
            return m_iconKey;
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant &value) override
    {
        if (column == 0 && role == Qt::DecorationRole)
            m_icon = value.value<QIcon>();
        else if (column == 0 && role == UrlRowIconKeyRole)
            m_iconKey = value.toString();
        else
            return QTreeWidgetItem::setData(column, role, value);
        emitDataChanged();
    }

private:
    QString m_iconKey;
    QIcon m_icon;
};

} // namespace

static QTreeWidgetItem *NewRow(const QString &text, const QString &iconKey)
{
    return new UrlRow({text}, iconKey);
}

static QTreeWidgetItem *AddRow(QTreeWidget &list, const QString &text, const QString &iconKey)
{
    QTreeWidgetItem *row = NewRow(text, iconKey);
    list.addTopLevelItem(row);
    return row;
}

QTreeWidgetItem *NewUrlListItem(const QString &url, const QString &siteName, const QString &keyword)
{
    // the three texts at once: a list of tens of thousands of rows is made in one go
    return new UrlRow({url, siteName, keyword}, UrlSchemeIconKey(GetUrlSchemeClass(url)));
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
