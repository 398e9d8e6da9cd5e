#include "platform/TextProvider.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tav {

static QString Unescape(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u'\\' && i + 1 < field.size()) {
            const QChar n = field[++i];
            if (n == u'n')
                out += u'\n';
            else if (n == u't')
                out += u'\t';
            else
                out += n;
        } else {
            out += c;
        }
    }
    return out;
}

QList<BilingualRow> ReadBilingualTable(const QString &resourcePath)
{
    QList<BilingualRow> rows;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read the text table %s", qPrintable(resourcePath));
        return rows;
    }
    const QString all = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(all).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        if (fields.size() < 3) {
            qWarning("text table %s: malformed line %s", qPrintable(resourcePath),
                     qPrintable(line.toString()));
            continue;
        }
        rows.append({fields[0].toString(), Unescape(fields[1]), Unescape(fields[2])});
    }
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

bool TextProvider::HasEntry(QStringView entry) const
{
    return m_entries.contains(entry.toString());
}

QStringList TextProvider::EntryNames() const
{
    return m_order;
}

} // namespace tav
