#pragma once

#include "urlmanager/ModUrl.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

// Builds the quick-connect tree: the root "Pax.Quick Connect", a node per keyword, and under its
// keyword a site node per bookmark with the bookmark's URL under it. Node keys are in
// Qt::UserRole ("root", the keyword, "u" and the bookmark's number; none for a URL node),
// picture keys in UrlRowIconKeyRole.
class QuickConnectBuilder
{
public:
    explicit QuickConnectBuilder(QTreeWidget &tree) : m_tree(tree) {}
    ~QuickConnectBuilder();
    QuickConnectBuilder(const QuickConnectBuilder &) = delete;
    QuickConnectBuilder &operator=(const QuickConnectBuilder &) = delete;
    // Clears the tree and adds the root and the keyword nodes (trimmed); the root is expanded
    // when the keyword count was above 0.
    void FillKeywords(const QStringList &keywords, bool expandRoot);
    // The bookmark's nodes under its keyword's node; nothing when its URL, site name or keyword
    // is empty or its keyword has no node.
    void AddBookmark(int number, const BookmarkEntry &entry);
    // Sorts every level by text and puts the bookmarks' nodes into the tree; call once at the end.
    void Finish();

private:
    QTreeWidget &m_tree;
    QTreeWidgetItem *m_root = nullptr;
    QHash<QString, QTreeWidgetItem *> m_keywords; // folded keyword -> its node
    // A keyword node's site nodes until Finish: added there in one insertion a keyword, which
    // spares the tree's model an insertion a bookmark.
    QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> m_sites;
};

// The tree from the files: "Keywords.Tmn" and the three bookmark files, with the main window's
// progress bar. The one without a tree argument fills the main window's tree.
void LoadQuickConnectTree(QTreeWidget &tree);
void LoadQuickConnectTree();
// The main window's tree again from the bookmarks being saved (their numbers are their
// positions), with the keywords of "Keywords.Tmn".
void RebuildQuickConnectTree(const QList<BookmarkEntry> &rows);
void RebuildQuickConnectTree(QTreeWidget &tree, const QList<BookmarkEntry> &rows);

} // namespace tav
