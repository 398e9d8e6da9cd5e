/*
 * Loads the French and English text tables under :/texts when a TextProvider is built, and answers
 * look-ups by entry name from memory afterwards. Both Text overloads end in TextIn, which reads
 * the language at the time of the call, so a text handed out earlier does not follow a later
 * setLanguage. FillTagsTree works from a separate node list, made once from the command code table
 * and shared by all providers. Its first call on a tree builds the items; a later call on the same
 * tree only swaps their texts.
 */
#include "platform/TextProvider.h"

#include "platform/CommandCodeTable.h"
#include "platform/TextTables.h"

#include <QDir>
#include <QIcon>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>

namespace tav {

// Rows come back in file order, duplicates included; the caller decides what a repeated name
// means. A table that cannot be read gives the same empty list as a table without rows, and only
// the warning tells them apart.
QList<BilingualRow> ReadBilingualTable(const QString &resourcePath)
{
    QList<BilingualRow> rows;
    const bool read = ForEachTableRow(resourcePath, [&](QStringView line,
                                                         const QList<QStringView> &fields) {
        // Empty columns count as fields, so a row with an empty English text passes, while one
        // with its last tab missing is dropped. Fields after the third are ignored.
        if (fields.size() < 3) {
            qWarning("text table %s: malformed line %s", qPrintable(resourcePath),
                     qPrintable(line.toString()));
            return;
        }
        // The fields are views into a buffer that ForEachTableRow frees on return, so they are
        // copied here. The name is taken as written, without undoing escapes.
        rows.append({fields[0].toString(), UnescapeTableField(fields[1]),
                     UnescapeTableField(fields[2])});
    });
    if (!read)
        qWarning("cannot read the text table %s", qPrintable(resourcePath));
    return rows;
}

TextProvider::TextProvider()
{
    // Each area of the program keeps its texts in a table of its own: TextProvider*.tsv.
    const QStringList tables = QDir(QStringLiteral(":/texts"))
                                   .entryList({QStringLiteral("TextProvider*.tsv")}, QDir::Files,
                                              QDir::Name);
    // The tables come sorted by name, which settles which of two tables wins when both give the
    // same entry.
    for (const QString &table : tables) {
        for (BilingualRow &row : ReadBilingualTable(QStringLiteral(":/texts/") + table)) {
            // The first definition stays in force; later ones are only recorded in m_duplicates.
            if (m_entries.contains(row.name)) {
                qWarning("TextProvider: entry %s is given twice", qPrintable(row.name));
                m_duplicates.append(row.name);
                continue;
            }
            m_order.append(row.name);
            m_entries.insert(row.name, Pair{std::move(row.french), std::move(row.english)});
        }
    }
}

QString TextProvider::BuildVersion() const
{
    return Text(u"BuildVersion");
}

void TextProvider::setSiteAddresses(const QString &homeSite, const QString &newsPage)
{
    m_homeSiteUrl = homeSite;
    m_newsPageUrl = newsPage;
}

// An unknown entry gives an empty text, not its name, so a caller that must tell it from an entry
// that is really empty has to ask HasEntry.
QString TextProvider::TextIn(QStringView entry, int language) const
{
    const auto it = m_entries.constFind(entry.toString());
    if (it == m_entries.cend()) {
        qWarning("TextProvider: no entry %s", qPrintable(entry.toString()));
        return {};
    }
    return language == 1 ? it->french : it->english;
}

QString TextProvider::Text(QStringView entry) const
{
    return TextIn(entry, m_language);
}

QString TextProvider::Text(QStringView entry, const QStringList &args) const
{
    QString text = Text(entry);
    // Replace %1..%9 in one pass so that an argument holding "%2" is never expanded again.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only one digit belongs to a marker: "%12" is argument 1 followed by the character "2".
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            // Markers count from 1. With two arguments, "%2 / %1 / %3" gives the second, the
            // first, and then "%3" unchanged; "%0" stays as well.
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                // This steps onto the digit and the loop's own increment steps past it.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// One node of the Tags tree, in the order the tree shows them (depth first).
struct TagsNode
{
    int depth = 0;
    // Both texts point at the command table's own strings, so those must stay in place as long as
    // the node list is in use.
    const QString *french = nullptr;
    const QString *english = nullptr;
    QString code; // empty for a group
    QString picture;
};

// The tree's nodes, grouped once: the program's table never changes while it runs.
const QList<TagsNode> &TagsNodes()
{
    static const QList<TagsNode> nodes = [] {
        const CommandCodeTable &table = CommandCodeTable::Program();
        // the pictures that mark the commands of a group rather than the group itself
        const QStringList itemPictures = {QStringLiteral("Script"), QStringLiteral("ScriptObject"),
                                          QStringLiteral("ScriptProperty"),
                                          QStringLiteral("ScriptMethod")};
        QHash<QString, QList<const CommandCodeRow *>> commandsOf;
        // Commands without a group, or whose tags do not run, get no node.
        for (const CommandCodeRow *row : table.RowsInFileOrder()) {
            if (!row->group.isEmpty() && row->tags.runs())
                commandsOf[row->group].append(row);
        }
        QHash<QString, QList<const TagsGroup *>> childrenOf;
        for (const TagsGroup &group : table.Groups())
            childrenOf[group.parent].append(&group);
        // The sort is stable, so groups with the same order value keep their order in the table.
        for (QList<const TagsGroup *> &children : childrenOf)
            std::stable_sort(
                children.begin(), children.end(),
                [](const TagsGroup *a, const TagsGroup *b) { return a->order < b->order; });

        // a group shows only when it holds a command, itself or below
        std::function<bool(const QString &)> holdsCommands = [&](const QString &key) {
            if (!commandsOf.value(key).isEmpty())
                return true;
            for (const TagsGroup *child : childrenOf.value(key)) {
                if (holdsCommands(child->key))
                    return true;
            }
            return false;
        };
        QList<TagsNode> out;
        std::function<void(const TagsGroup &, int)> addGroup = [&](const TagsGroup &group,
                                                                   int depth) {
            // The test comes before the append, so an empty group leaves no node and its subgroups
            // are not visited.
            if (!holdsCommands(group.key))
                return;
            // A group with the picture "ScriptMethod" shows "Ferme" itself and passes
            // "ScriptMethod" to its commands. A group with a picture outside the list keeps it,
            // and its commands show "Script".
            const bool marksItems = itemPictures.contains(group.picture);
            out.append(
                {depth, &group.french, &group.english, QString(),
                 group.picture.isEmpty() || marksItems ? QStringLiteral("Ferme") : group.picture});
            // Subgroups come before the group's own commands, both one level deeper than the
            // group.
            for (const TagsGroup *child : childrenOf.value(group.key))
                addGroup(*child, depth + 1);
            const QString itemPicture = marksItems ? group.picture : QStringLiteral("Script");
            for (const CommandCodeRow *row : commandsOf.value(group.key))
                out.append({depth + 1, &row->french, &row->english, QString::number(row->code),
                            itemPicture});
        };
        // The walk starts at the groups with an empty parent. A group whose chain of parents does
        // not lead there is never reached, and its commands do not show.
        for (const TagsGroup *top : childrenOf.value(QString()))
            addGroup(*top, 0);
        return out;
    }();
    return nodes;
}

// The tree's items in the order of TagsNodes, or empty when the tree holds something else.
QList<QTreeWidgetItem *> ItemsMatching(QTreeWidget &tree, const QList<TagsNode> &nodes)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(nodes.size());
    QTreeWidgetItemIterator it(&tree);
    for (const TagsNode &node : nodes) {
        // Past the last item the iterator gives null, so a tree with too few items fails here.
        QTreeWidgetItem *item = *it;
        if (!item || item->data(0, Qt::UserRole).toString() != node.code)
            return {};
        // Every group has the same empty code, so the depth is compared too. Texts are not
        // compared, because they differ after a change of language.
        int depth = 0;
        for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
            ++depth;
        if (depth != node.depth)
            return {};
        items.append(item);
        ++it;
    }
    // An item left over means that the tree holds more than the nodes, which counts as no match.
    return *it ? QList<QTreeWidgetItem *>() : items;
}

} // namespace

void TextProvider::FillTagsTree(QTreeWidget &tree, const PictureLookup &picture) const
{
    const bool french = m_language == 1;
    const QList<TagsNode> &nodes = TagsNodes();

    // filled before: the same nodes take the texts of the language
    if (const QList<QTreeWidgetItem *> items = ItemsMatching(tree, nodes); !items.isEmpty()) {
        // one change of the whole tree for its views, not one per node
        QAbstractItemModel *model = tree.model();
        emit model->layoutAboutToBeChanged();
        {
            // Each setText would otherwise make the model notify its views. The inner block ends
            // the blocking before layoutChanged is emitted; without it that signal would be lost
            // and the views would not refresh.
            const QSignalBlocker quiet(model);
            for (qsizetype i = 0; i < nodes.size(); ++i)
                items[i]->setText(0, french ? *nodes[i].french : *nodes[i].english);
        }
        emit model->layoutChanged();
        return;
    }

    tree.clear();
    auto iconOf = [&](const QString &key) { return picture ? picture(key) : QIcon(); };
    // Each picture key is looked up once and its icon shared by all nodes that use it.
    QHash<QString, QIcon> icons;
    QList<QTreeWidgetItem *> parents; // the open group at each depth
    for (const TagsNode &node : nodes) {
        // Nodes come depth first, so the parent of a node at depth 2 is the latest item at depth
        // 1, parents[1].
        QTreeWidgetItem *parent = node.depth > 0 ? parents.value(node.depth - 1) : nullptr;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, french ? *node.french : *node.english);
        item->setData(0, Qt::UserRole, node.code);
        auto icon = icons.constFind(node.picture);
        if (icon == icons.cend())
            icon = icons.insert(node.picture, iconOf(node.picture));
        item->setIcon(0, *icon);
        // Going back up cuts off the deeper entries: after a node at depth 3, one at depth 1
        // leaves two slots and takes the second.
        parents.resize(node.depth + 1);
        parents[node.depth] = item;
    }
}

bool TextProvider::HasEntry(QStringView entry) const
{
    return m_entries.contains(entry.toString());
}

QStringList TextProvider::EntryNames() const
{
    // The hash has no order of its own, so names come from m_order, in the order they were first
    // read.
    return m_order;
}

} // namespace tav
