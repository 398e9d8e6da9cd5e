#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QIcon;
class QTreeWidget;

namespace tav {

// Every run-time text of the program in the current language. The texts are data
// (resources/texts/TextProvider.tsv), French and English side by side, read once.
class TextProvider
{
public:
    TextProvider();
    virtual ~TextProvider() = default;

    // 1 French; any other value reads English.
    void setLanguage(int language) { m_language = language; }
    int Language() const { return m_language; }
    void setTextSet(int textSet) { m_textSet = textSet; }
    int TextSet() const { return m_textSet; }

    virtual QString BuildVersion() const;
    QString CopyrightText() const { return Text(u"CopyrightText"); }
    QString VersionText() const { return Text(u"VersionText"); }
    // The maker's addresses are settings: empty until configured, and commands that
    // would open an empty address stay disabled.
    QString HomeSiteUrl() const { return m_homeSiteUrl; }
    QString NewsPageUrl() const { return m_newsPageUrl; }
    void setSiteAddresses(const QString &homeSite, const QString &newsPage);

    // The named entry in the current language; "%1", "%2"... are replaced by args.
    // An unknown name gives an empty text (and a warning on the terminal in debug builds).
    QString Text(QStringView entry) const;
    QString Text(QStringView entry, const QStringList &args) const;
    // The same entry in an explicit language (1 French, else English).
    QString TextIn(QStringView entry, int language) const;

    // Fills the Tags tree with the insertion commands of the command table in the current
    // language: groups by family and element, each command node's tag (Qt::UserRole) its
    // command code as decimal text, group nodes an empty tag. The tree is emptied first, so that
    // a change of language rebuilds it. `picture` gives a node's picture by its key (the main
    // window's images); without it the nodes have none.
    using PictureLookup = std::function<QIcon(const QString &key)>;
    void FillTagsTree(QTreeWidget &tree, const PictureLookup &picture = {}) const;

    bool HasEntry(QStringView entry) const;
    QStringList EntryNames() const;
    // Names given more than once across the tables (a table test expects none).
    QStringList DuplicateNames() const { return m_duplicates; }

private:
    struct Pair {
        QString french;
        QString english;
    };
    QHash<QString, Pair> m_entries;
    QStringList m_order;
    QStringList m_duplicates;
    int m_language = 2;
    int m_textSet = 0;
    QString m_homeSiteUrl;
    QString m_newsPageUrl;
};

// Reads a "name<TAB>French<TAB>English" table; "\n", "\t" and "\\" are escapes, lines
// starting with "#" are comments. Used for every bilingual table in resources/.
struct BilingualRow {
    QString name;
    QString french;
    QString english;
};
QList<BilingualRow> ReadBilingualTable(const QString &resourcePath);

} // namespace tav
