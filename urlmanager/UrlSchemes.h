#pragma once

#include <QString>

#include <optional>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// A row's tag, and the key of its small icon, in the URL manager's lists and the quick-connect
// tree.
constexpr int UrlRowTagRole = 256;     // Qt::UserRole
constexpr int UrlRowIconKeyRole = 257; // Qt::UserRole + 1

// The class of a URL by its leading characters, without regard to case: 1 web and other
// servers, 2 local files, 3 mail, 4 news, 5 telnet, 6 phone, 0 anything else.
int GetUrlSchemeClass(const QString &url);
// "Http", "File", "Mail", "News", "Telnet" or "Phone"; class 0 shows "File".
QString UrlSchemeIconKey(int schemeClass);

// The pictures of the URL manager by key: the main window's when it has one of that key
// ("Http", "Mail", "Dossier", "Link"...), "Recycled" the desktop's trash.
QIcon UrlManagerImage(const QString &key);

// A bookmark row at the end of the list: text the URL as given, the icon of its class, then the
// site name and keyword sub-items and the tag, each when given.
QTreeWidgetItem *AddUrlListItem(const QString &url, QTreeWidget &list,
                                const std::optional<QString> &siteName = {},
                                const std::optional<QString> &keyword = {},
                                const std::optional<QString> &tag = {});
// The same row, not yet in any list, for adding many rows at once with addTopLevelItems (one
// insertion for the whole batch rather than one per row).
QTreeWidgetItem *NewUrlListItem(const QString &url, const QString &siteName,
                                const QString &keyword);
// A shortcut file's row: its display name, the icon of its URL's class, the file's path as tag.
QTreeWidgetItem *AddShortcutFileItem(const QString &shortcutPath, const QString &url,
                                     const QString &displayName, QTreeWidget &list);

} // namespace tav
