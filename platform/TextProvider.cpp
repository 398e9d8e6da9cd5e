#include "platform/TextProvider.h"

#include "platform/CommandCodeTable.h"
#include "platform/TextTables.h"

#include <QDir>
#include <QIcon>
#include <QTreeWidget>

#include <algorithm>

namespace tav {

QList<BilingualRow> ReadBilingualTable(const QString &resourcePath)
{
    QList<BilingualRow> rows;
    const bool read = ForEachTableRow(resourcePath, [&](QStringView line,
                                                         const QList<QStringView> &fields) {
        if (fields.size() < 3) {
            qWarning("text table %s: malformed line %s", qPrintable(resourcePath),
                     qPrintable(line.toString()));
            return;
        }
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
    for (const QString &table : tables) {
        for (BilingualRow &row : ReadBilingualTable(QStringLiteral(":/texts/") + table)) {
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
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void TextProvider::FillTagsTree(QTreeWidget &tree, const PictureLookup &picture) const
{
    tree.clear();
    const CommandCodeTable &table = CommandCodeTable::Program();
    const bool french = m_language == 1;

    // the pictures that mark the commands of a group rather than the group itself
    static const QStringList itemPictures = {QStringLiteral("Script"), QStringLiteral("ScriptObject"),
                                             QStringLiteral("ScriptProperty"),
                                             QStringLiteral("ScriptMethod")};
    auto iconOf = [&](const QString &key) { return picture ? picture(key) : QIcon(); };

    QHash<QString, QList<const CommandCodeRow *>> commandsOf;
    for (const CommandCodeRow *row : table.RowsInFileOrder()) {
        if (!row->group.isEmpty() && row->tags.runs())
            commandsOf[row->group].append(row);
    }
    QHash<QString, QList<const TagsGroup *>> childrenOf;
    for (const TagsGroup &group : table.Groups())
        childrenOf[group.parent].append(&group);
    for (QList<const TagsGroup *> &children : childrenOf)
        std::stable_sort(children.begin(), children.end(),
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
    std::function<void(const TagsGroup &, QTreeWidgetItem *)> addGroup =
        [&](const TagsGroup &group, QTreeWidgetItem *parent) {
            if (!holdsCommands(group.key))
                return;
            const bool marksItems = itemPictures.contains(group.picture);
            auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
            node->setText(0, french ? group.french : group.english);
            node->setData(0, Qt::UserRole, QString());
            node->setIcon(0, iconOf(group.picture.isEmpty() || marksItems ? QStringLiteral("Ferme")
                                                                          : group.picture));
            for (const TagsGroup *child : childrenOf.value(group.key))
                addGroup(*child, node);
            const QString itemPicture = marksItems ? group.picture : QStringLiteral("Script");
            for (const CommandCodeRow *row : commandsOf.value(group.key)) {
                auto *command = new QTreeWidgetItem(node);
                command->setText(0, french ? row->french : row->english);
                command->setData(0, Qt::UserRole, QString::number(row->code));
                command->setIcon(0, iconOf(itemPicture));
            }
        };
    for (const TagsGroup *top : childrenOf.value(QString()))
        addGroup(*top, nullptr);
}

bool TextProvider::HasEntry(QStringView entry) const
{
    return m_entries.contains(entry.toString());
}

QStringList TextProvider::EntryNames() const
{
    return m_order;
}

} // namespace tav
