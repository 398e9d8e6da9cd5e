/*
 * Fills a tree widget with keyword nodes and, beneath them, site nodes that carry one URL node
 * each. QuickConnectBuilder works in a fixed order: FillKeywords clears the tree and makes the
 * keyword nodes, AddBookmark builds site nodes outside the tree, and Finish sorts them and hands
 * them over. The load functions feed it from the files, the rebuild functions from rows already in
 * memory, and both take their keywords from ReadKeywords. The forms without a tree argument do
 * nothing when there is no main window tree.
 */
#include "urlmanager/QuickConnect.h"

#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "core/IniFile.h"
#include "documents/FileProgress.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "urlmanager/UrlSchemes.h"

#include <QTreeWidget>

#include <algorithm>

namespace tav {

namespace {

// Picture key for the expanded state; a node without it, such as the root, keeps one picture.
constexpr int ExpandedIconKeyRole = UrlRowIconKeyRole + 1;

QTreeWidgetItem *Node(const QString &key, const QString &text, const QString &image)
{
    auto *node = new QTreeWidgetItem;
    node->setText(0, text);
    node->setData(0, Qt::UserRole, key);
    node->setData(0, UrlRowIconKeyRole, image);
    node->setIcon(0, UrlManagerImage(image));
    return node;
}

// A keyword node shows its open picture while it is expanded.
void FollowExpansion(QTreeWidget &tree)
{
    // The same tree can be filled again by a later builder; the property on the tree keeps a
    // second fill from connecting the two handlers twice.
    if (tree.property("quickConnectPictures").toBool())
        return;
    tree.setProperty("quickConnectPictures", true);
    auto picture = [](QTreeWidgetItem *node, bool expanded) {
        const QString open = node->data(0, ExpandedIconKeyRole).toString();
        if (open.isEmpty())
            return;
        node->setIcon(
            0, UrlManagerImage(expanded ? open : node->data(0, UrlRowIconKeyRole).toString()));
    };
    QObject::connect(&tree, &QTreeWidget::itemExpanded, &tree,
                     [picture](QTreeWidgetItem *node) { picture(node, true); });
    QObject::connect(&tree, &QTreeWidget::itemCollapsed, &tree,
                     [picture](QTreeWidgetItem *node) { picture(node, false); });
}

QTreeWidget *MainWindowTree()
{
    EditorWindow *editor = TheEditor();
    return editor ? editor->UrlListControl() : nullptr;
}

} // namespace

void QuickConnectBuilder::FillKeywords(const QStringList &keywords, bool expandRoot)
{
    FollowExpansion(m_tree);
    // Deletes the old nodes, so the pointers in m_keywords have to go with them.
    m_tree.clear();
    m_keywords.clear();
    m_root = Node(QStringLiteral("root"), QStringLiteral("Pax.Quick Connect"),
                  QStringLiteral("Dossier"));
    m_tree.addTopLevelItem(m_root);
    for (const QString &read : keywords) {
        const QString keyword = read.trimmed();
        // Case folding makes "News" and " news" one key: the first spelling read gives the node
        // its text, and bookmarks of either spelling land under it.
        const QString folded = keyword.toCaseFolded();
        // a second keyword of the same key has no node of its own
        if (keyword.isEmpty() || m_keywords.contains(folded))
            continue;
        QTreeWidgetItem *node = Node(keyword, keyword, QStringLiteral("Close"));
        node->setData(0, ExpandedIconKeyRole, QStringLiteral("Ouvert"));
        m_root->addChild(node);
        m_keywords.insert(folded, node);
    }
    if (expandRoot)
        m_root->setExpanded(true);
}

void QuickConnectBuilder::AddBookmark(int number, const BookmarkEntry &entry)
{
    const QString url = entry.Url.trimmed();
    const QString site = entry.Host.trimmed();
    const QString keyword = entry.Key.trimmed();
    if (url.isEmpty() || entry.Host.isEmpty() || keyword.isEmpty())
        return;
    QTreeWidgetItem *parent = m_keywords.value(keyword.toCaseFolded());
    if (!parent)
        return;
    QTreeWidgetItem *siteNode =
        Node(u'u' + QString::number(number), site, UrlSchemeIconKey(GetUrlSchemeClass(url)));
    siteNode->addChild(Node(QString(), url, QStringLiteral("Link")));
    // The node has no parent until Finish, so the builder owns it and the destructor frees it if
    // Finish is not reached.
    m_sites[parent].push_back(siteNode);
}

QuickConnectBuilder::~QuickConnectBuilder()
{
    // Finish takes the lists out of m_sites, so only nodes that did not reach the tree are deleted
    // here; deleting a site node also deletes its URL node.
    for (const QList<QTreeWidgetItem *> &sites : std::as_const(m_sites))
        qDeleteAll(sites);
}

// Children in the order of their texts, without regard to case, as the tree has always
// sorted them; equal texts keep the order they were added in.
static void SortChildren(QTreeWidgetItem &node, QList<QTreeWidgetItem *> added = {})
{
    // Detaches the children without deleting them, so the pointers in m_keywords stay valid.
    // "beta", "Alpha", "alpha" come back as "Alpha", "alpha", "beta".
    QList<QTreeWidgetItem *> children = node.takeChildren();
    children += added;
    std::stable_sort(children.begin(), children.end(),
                     [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
                         return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
                     });
    node.addChildren(children);
}

void QuickConnectBuilder::Finish()
{
    if (!m_root)
        return;
    // Read before the sort empties the root and set again once the children are back, so that
    // sorting leaves the expansion as it was.
    const bool expanded = m_root->isExpanded();
    SortChildren(*m_root);
    for (QTreeWidgetItem *node : std::as_const(m_keywords))
        SortChildren(*node, m_sites.take(node));
    m_root->setExpanded(expanded);
}

void LoadQuickConnectTree(QTreeWidget &tree)
{
    HourglassPointer hourglass;
    QuickConnectBuilder builder(tree);
    builder.FillKeywords(ReadKeywords(), ReadUrlManagerCount(QStringLiteral("KeyCount")) > 0);
    const int count = ReadUrlManagerCount(QStringLiteral("UrlCount"));
    if (count > 0) {
        SetProgressCaption(Texts().Text(u"UrlManagerLoadingBookmarks"));
        // Reads each file once for all its values. Value i of the three lists together makes
        // bookmark i, and the loop below goes up to index count - 1, so each list must hold count
        // values, gaps included.
        const QStringList urls = IniFile::load(UrlManagerFilePath(UrlManagerFile::Url))
                                     .numberedValues(QStringLiteral("Url"), u"Url", count);
        const QStringList hosts = IniFile::load(UrlManagerFilePath(UrlManagerFile::Hosts))
                                      .numberedValues(QStringLiteral("Hosts"), u"Host", count);
        const QStringList keys = IniFile::load(UrlManagerFilePath(UrlManagerFile::Keys))
                                     .numberedValues(QStringLiteral("Keys"), u"Key", count);
        ProgressSteps progress(count);
        for (int i = 1; i <= count; ++i) {
            progress.step(i);
            builder.AddBookmark(i, {urls[i - 1], hosts[i - 1], keys[i - 1]});
        }
        ResetProgress();
    }
    builder.Finish();
}

void LoadQuickConnectTree()
{
    if (QTreeWidget *tree = MainWindowTree())
        LoadQuickConnectTree(*tree);
}

void RebuildQuickConnectTree(QTreeWidget &tree, const QList<BookmarkEntry> &rows)
{
    QuickConnectBuilder builder(tree);
    builder.FillKeywords(ReadKeywords(), ReadUrlManagerCount(QStringLiteral("KeyCount")) > 0);
    // Position 0 becomes bookmark 1 with the key "u1", in line with the numbering from 1 in the
    // files.
    for (int i = 0; i < rows.size(); ++i)
        builder.AddBookmark(i + 1, rows[i]);
    builder.Finish();
}

void RebuildQuickConnectTree(const QList<BookmarkEntry> &rows)
{
    if (QTreeWidget *tree = MainWindowTree())
        RebuildQuickConnectTree(*tree, rows);
}

} // namespace tav
