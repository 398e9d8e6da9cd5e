#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// The quick-connect tree's nodes carry their key in Qt::UserRole: "root" for the root, the
// keyword for a keyword node, "u" and the bookmark's number for a site node, and nothing for
// the URL node under each site, whose text is the address.
QString QuickConnectKey(const QTreeWidgetItem &node);
bool IsQuickConnectUrlNode(const QTreeWidgetItem &node);

// The link a URL node inserts: its address (a double quote in it written as &quot;) and the
// selected text as anchor, or the site's name, made safe as text, when nothing is selected.
QString QuickConnectLink(const QString &address, const QString &selectedText,
                         const QString &siteName);

// The double-click of the quick-connect tree on its selected node: a URL node puts its link in
// place of the active page's selection, as one undoable change (code 6) that Repeat does not
// run. Nothing without a document; a locked page beeps whatever the node.
void UrlListDblClick(const QTreeWidget &tree);

// What mnuNode offers for the node under a right click.
struct QuickConnectMenuState
{
    bool collapse = false;
    bool expand = false;
    bool insert = false;
    bool goTo = false;
    int byDefault = -1; // the bold item: 3, 4 or none
};
QuickConnectMenuState QuickConnectMenuFor(const QTreeWidgetItem &node, bool isRoot);

// The schemes Go To opens without asking.
bool IsQuickConnectSchemeOpenedDirectly(const QString &address);
// Go To: opens the address with the desktop; any other kind of address than a web, FTP, mail,
// news or telnet one is opened only when the user says so.
void GoToQuickConnectUrl(const QString &address);

} // namespace tav
