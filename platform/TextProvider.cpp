#include "platform/TextProvider.h"

#include "platform/TextTables.h"

#include <QDir>
#include <QTreeWidget>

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

void TextProvider::FillTagsTree(QTreeWidget &tree) const
{
    tree.clear();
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
