/*
 * Checks the links between the pages of a local site folder and lists those whose target is not on
 * disk. FindBrokenLinks reads the pages one by one, LinksInPage picks the raw href and src values
 * out of the markup, LocalTarget turns a value into a path relative to the site or sets it aside
 * as not checkable, and TargetFinder looks that path up. GetAllLinks runs this search to its end
 * first and only then fills and shows the window. Paths are joined by plain appending, so the site
 * folder must end with "/".
 */
#include "projects/LinksValidator.h"

#include "core/HourglassPointer.h"
#include "documents/FileForm.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "projects/ProjectDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tav {

namespace {

// Counts the lines up to a position, going forward only: CR LF, LF and a lone CR each end one.
class LineCounter
{
public:
    // Only a view is kept, so the text must outlive the counter.
    explicit LineCounter(QStringView text) : m_text(text) {}
    int LineAt(qsizetype position)
    {
        for (; m_position < position && m_position < m_text.size(); ++m_position) {
            const QChar c = m_text[m_position];
            if (c == u'\n' || (c == u'\r' && (m_position + 1 >= m_text.size() ||
                                              m_text[m_position + 1] != u'\n')))
                ++m_line;
        }
        return m_line;
    }

private:
    QStringView m_text;
    qsizetype m_position = 0;
    int m_line = 1;
};

// Near the end of the text mid gives a shorter piece, which then compares unequal, so callers need
// no length check.
bool StartsAt(QStringView text, qsizetype at, QStringView what)
{
    return text.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// Where the block that starts at `at` with `open` ends, past its `close`; the text's end when
// it is not closed.
qsizetype PastBlock(QStringView text, qsizetype at, QStringView open, QStringView close)
{
    // The search starts behind the opening mark so that the two cannot overlap: in "<%>" the "%"
    // is not taken for the start of "%>". The result is thus past `at`, which keeps the scan
    // moving.
    const qsizetype end = text.indexOf(close, at + open.size(), Qt::CaseInsensitive);
    return end < 0 ? text.size() : end + close.size();
}

// With "-" among the name characters, a tag such as "script-x" is read whole and not mistaken for
// "script".
bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// The five named entities of markup and the numbered ones; others stay as written.
QString DecodeEntities(const QString &value)
{
    if (!value.contains(u'&'))
        return value;
    // Matches are replaced in one pass and the result is not read again, so "&amp;lt;" becomes
    // "&lt;" and not "<".
    static const QRegularExpression entity(
        QStringLiteral("&(amp|lt|gt|quot|apos|#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6});"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(value); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(value).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        if (name == QStringLiteral("amp"))
            out += u'&';
        else if (name == QStringLiteral("lt"))
            out += u'<';
        else if (name == QStringLiteral("gt"))
            out += u'>';
        else if (name == QStringLiteral("quot"))
            out += u'"';
        else if (name == QStringLiteral("apos"))
            out += u'\'';
        else {
            // "#x41" is read from its third character in base 16 and "#65" from its second in base
            // 10; both give 65, the letter A.
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
            // Zero, surrogates and codes above 0x10FFFF are no characters; such an entity is
            // dropped from the text, since `last` moves past it all the same.
            if (code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code))
                out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        }
        last = m.capturedEnd();
    }
    out += QStringView(value).mid(last);
    return out;
}

// The site's address without its scheme and its trailing "/".
QString BareRoot(const QString &httpRoot)
{
    // Without the scheme, http and https links to the site match alike; "host/site//" becomes
    // "host/site", which LocalTarget can compare up to a name's end.
    QString root = httpRoot.trimmed();
    const qsizetype scheme = root.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        root = root.mid(scheme + 3);
    while (root.endsWith(u'/'))
        root.chop(1);
    return root;
}

// Whether the target, relative to the site, exists. Names compare without case unless the
// server tells them apart; a target ending with "/" must be a folder.
class TargetFinder
{
public:
    TargetFinder(const QString &site, bool caseSensitive)
        : m_site(site), m_caseSensitive(caseSensitive)
    {
    }
    bool Exists(const QString &target)
    {
        // A target that climbs out of the site counts as missing, even if a file happens to lie
        // there.
        if (target.startsWith(QStringLiteral("../")) || target == QStringLiteral(".."))
            return false;
        // An empty target is the site's folder itself.
        const bool folder = target.isEmpty() || target.endsWith(u'/');
        QString path = m_site;
        const QStringList names = target.split(u'/', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < names.size(); ++i) {
            // The path is built from the names as they are on disk: "Docs/Index.htm" can lead to
            // "docs/index.htm", and the next folder is then listed under its real name.
            const QString found = Entry(path, names[i]);
            if (found.isEmpty())
                return false;
            path += found;
            if (i + 1 < names.size() || folder)
                path += u'/';
        }
        const QFileInfo info(path);
        // Without a trailing "/" a folder is accepted as well as a file.
        return folder ? info.isDir() : info.exists();
    }

private:
    // The entry of the folder that the name stands for, or an empty text.
    QString Entry(const QString &folder, const QString &name)
    {
        // The exact name is tried first, so a folder is listed only when the case differs or the
        // entry is missing.
        if (QFileInfo::exists(folder + name))
            return name;
        if (m_caseSensitive)
            return {};
        // Listings are kept for the finder's lifetime, so many links into one folder read it once;
        // files added meanwhile are not seen here.
        auto it = m_listings.find(folder);
        if (it == m_listings.end())
            it = m_listings.insert(folder,
                                   QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot));
        for (const QString &entry : *it)
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return entry;
        return {};
    }

    QString m_site;
    bool m_caseSensitive;
    QHash<QString, QStringList> m_listings;
};

// The list's rows sort by the column's text, lines by their number; equal rows keep the page
// and line order.
class LinkRow final : public QTreeWidgetItem
{
public:
    // Giving the list as parent adds the row to it and makes the list its owner.
    LinkRow(QTreeWidget *list, const BrokenLink &link)
        : QTreeWidgetItem(list, {link.page, QString::number(link.line), link.link}), m_link(link)
    {
        setTextAlignment(frmLinksValidator::ColLine, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Rows of the same list are compared, and the cast needs all of them to be LinkRow. Comparing
    // the line as a number puts 9 before 10, which text order would reverse.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const BrokenLink &b = static_cast<const LinkRow &>(other).m_link;
        const BrokenLink &a = m_link;
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == frmLinksValidator::ColLine && a.line != b.line)
            return a.line < b.line;
        if (column == frmLinksValidator::ColLink) {
            if (const int c = a.link.localeAwareCompare(b.link))
                return c < 0;
        }
        if (const int c = a.page.localeAwareCompare(b.page))
            return c < 0;
        return a.line < b.line;
    }

private:
    BrokenLink m_link;
};

} // namespace

// Values come back as written, entities included, so the list can show what the author of the page
// will search for. The scan jumps from "<" to "<"; every branch moves i forward, so broken markup
// cannot hold it up.
QList<LinkInPage> LinksInPage(QStringView page)
{
    QList<LinkInPage> links;
    LineCounter lines(page);
    const qsizetype n = page.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype open = page.indexOf(u'<', i);
        if (open < 0)
            break;
        if (StartsAt(page, open, u"<!--")) {
            i = PastBlock(page, open, u"<!--", u"-->");
            continue;
        }
        if (StartsAt(page, open, u"<%")) {
            i = PastBlock(page, open, u"<%", u"%>");
            continue;
        }
        if (StartsAt(page, open, u"<?")) {
            i = PastBlock(page, open, u"<?", u"?>");
            continue;
        }
        qsizetype p = open + 1;
        // End tags, declarations and a bare "<" in text have no letter next and hold no links; the
        // search goes on one character later.
        if (p >= n || !page[p].isLetter()) {
            i = p;
            continue;
        }
        const qsizetype nameStart = p;
        while (p < n && IsNameChar(page[p]))
            ++p;
        const QString tag = page.mid(nameStart, p - nameStart).toString().toLower();
        // the attributes, up to the end of the tag
        while (p < n) {
            while (p < n && page[p].isSpace())
                ++p;
            if (p >= n)
                break;
            if (page[p] == u'>') {
                ++p;
                break;
            }
            // Server code between attributes is skipped whole, or its ">" would end the tag early.
            if (StartsAt(page, p, u"<%")) {
                p = PastBlock(page, p, u"<%", u"%>");
                continue;
            }
            if (page[p] == u'<')
                break; // a tag left open: the next one starts here
            // Stepping over "/" is what keeps this loop going: the name loop below stops at it
            // without moving, so p would stay where it is.
            if (page[p] == u'/' || page[p] == u'=' || page[p] == u'"' || page[p] == u'\'') {
                ++p;
                continue;
            }
            const qsizetype attrStart = p;
            while (p < n && !page[p].isSpace() && page[p] != u'=' && page[p] != u'>' &&
                   page[p] != u'/' && page[p] != u'<')
                ++p;
            const QString attribute = page.mid(attrStart, p - attrStart).toString().toLower();
            // A second index looks ahead for "=", leaving p at the name's end. In "disabled
            // href=x" it finds "h", so "disabled" has no value and the next round reads href.
            qsizetype q = p;
            while (q < n && page[q].isSpace())
                ++q;
            if (q >= n || page[q] != u'=')
                continue;
            p = q + 1;
            while (p < n && page[p].isSpace())
                ++p;
            qsizetype valueStart = p, valueEnd = p;
            // A quoted value runs to the same kind of quote and may hold ">" or spaces; if the
            // quote is never closed, it takes the rest of the page.
            if (p < n && (page[p] == u'"' || page[p] == u'\'')) {
                valueStart = p + 1;
                valueEnd = page.indexOf(page[p], valueStart);
                if (valueEnd < 0)
                    valueEnd = n;
                p = qMin(valueEnd + 1, n);
            } else {
                // An unquoted value keeps its slashes, so "a/b/" stays whole.
                while (p < n && !page[p].isSpace() && page[p] != u'>')
                    ++p;
                valueEnd = p;
            }
            // The line is that of the value, not of the tag, which may have begun lines earlier.
            // Values are met in page order, as LineCounter needs.
            if (attribute == QStringLiteral("href") || attribute == QStringLiteral("src"))
                links.append({lines.LineAt(valueStart),
                              page.mid(valueStart, valueEnd - valueStart).toString()});
        }
        i = p;
        // a script's or a style sheet's text is not markup
        if (tag == QStringLiteral("script") || tag == QStringLiteral("style")) {
            // The tag's own src has been taken by now. The scan resumes at the closing tag, or at
            // the page's end if there is none, so strings like "<a href=" in a script are not
            // reported.
            const qsizetype close =
                page.indexOf(QStringLiteral("</") + tag, i, Qt::CaseInsensitive);
            i = close < 0 ? n : close;
        }
    }
    return links;
}

// Both page and result are relative to the site's folder. No value means there is nothing to check
// on disk: a place in the same page, an address filled in by server code, another scheme or
// another site. A result starting with "../" lies outside the site and is left for TargetFinder to
// refuse.
std::optional<QString> LocalTarget(const QString &link, const QString &page,
                                   const QString &httpRoot)
{
    // Entities are decoded before the tests, so that a "#" or ":" written as a number is
    // recognised too.
    QString value = DecodeEntities(link).trimmed();
    if (value.isEmpty() || value.startsWith(u'#') || value.contains(QStringLiteral("<%")) ||
        value.contains(QStringLiteral("<?")))
        return std::nullopt;
    // browsers read a backslash in an address as a slash
    value.replace(u'\\', u'/');
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match = scheme.match(value);
    if (match.hasMatch() || value.startsWith(QStringLiteral("//"))) {
        QString rest = value;
        if (match.hasMatch()) {
            const QString name = match.captured(1).toLower();
            // This drops mail and script addresses, and also a drive path such as "c:/a.htm",
            // whose letter reads as a scheme.
            if (name != QStringLiteral("http") && name != QStringLiteral("https"))
                return std::nullopt;
            rest = value.mid(match.capturedLength());
        }
        if (!rest.startsWith(QStringLiteral("//")))
            return std::nullopt;
        rest = rest.mid(2);
        // an address of the site itself is a local link
        const QString root = BareRoot(httpRoot);
        // The root must end where a name ends: with root "host/site", "host/site/a" is local but
        // "host/site2/a" is not.
        if (root.isEmpty() || !rest.startsWith(root, Qt::CaseInsensitive) ||
            (rest.size() > root.size() && !QStringLiteral("/?#").contains(rest[root.size()])))
            return std::nullopt;
        // The slash in front makes the path start at the site's root. It may double one already
        // there, but empty parts are skipped below; for the bare root it leaves "/", the site's
        // folder.
        value = u'/' + rest.mid(root.size());
    }
    // Cut before percent decoding, so that "%23" or "%3F" in a file name does not end the path.
    const qsizetype cut = value.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0)
        value.truncate(cut);
    if (value.isEmpty())
        return page; // the page itself, with a query
    value = QUrl::fromPercentEncoding(value.toUtf8());
    QStringList names;
    if (!value.startsWith(u'/')) {
        // A relative link starts from the page's folder: "docs/a.htm" leaves "docs", and a page at
        // the root leaves nothing.
        names = page.split(u'/');
        names.removeLast();
    }
    int above = 0; // how far the link climbs above the site's root
    const QStringList parts = value.split(u'/');
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString &part = parts[k];
        if (part.isEmpty() || part == QStringLiteral("."))
            continue;
        // From "docs/a.htm", "../img/b.png" removes "docs" and gives "img/b.png"; "../../x.htm"
        // finds nothing left to remove the second time and gives "../x.htm".
        if (part == QStringLiteral("..")) {
            if (names.isEmpty())
                ++above;
            else
                names.removeLast();
            continue;
        }
        names << part;
    }
    QString target = QStringLiteral("../").repeated(above) + names.join(u'/');
    // Splitting lost the trailing slash, so the value is asked whether it named a folder: ".."
    // from "a/b/c.htm" gives "a/". With no names left nothing is added, as an empty target already
    // means the site's folder.
    const bool folder = value.endsWith(u'/') || value.endsWith(QStringLiteral("/.")) ||
                        value.endsWith(QStringLiteral("/..")) || value == QStringLiteral(".") ||
                        value == QStringLiteral("..");
    if (folder && !names.isEmpty())
        target += u'/';
    return target;
}

QList<BrokenLink> FindBrokenLinks(const QString &siteFolder, const QString &httpRoot, int platform,
                                  int *pagesRead)
{
    QList<BrokenLink> broken;
    // One finder serves all pages, so they share its folder listings. Platform 2 is the value that
    // makes case count.
    TargetFinder finder(siteFolder, platform == 2);
    const QStringList pages = SiteFiles(siteFolder, IsSitePage);
    int read = 0;
    for (const QString &page : pages) {
        QFile file(siteFolder + page);
        // A page that cannot be opened is passed over and not counted in pagesRead.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++read;
        TextEncoding encoding = TextEncoding::Utf8;
        const QString text = DecodeTextBytes(file.readAll(), encoding);
        for (const LinkInPage &link : LinksInPage(text)) {
            const std::optional<QString> target = LocalTarget(link.link, page, httpRoot);
            // A link that occurs twice is listed twice, each with its line.
            if (target && !finder.Exists(*target))
                broken.append({page, link.line, link.link});
        }
    }
    if (pagesRead)
        *pagesRead = read;
    return broken;
}

frmLinksValidator::frmLinksValidator(int language, QWidget *parent)
    : QDialog(parent), lblSummary(new QLabel(this)), LinksList(new QTreeWidget(this)),
      cmdClose(new QPushButton(this))
{
    NameControls({{this, "frmLinksValidator"},
                  {lblSummary, "lblSummary"},
                  {LinksList, "LinksList"},
                  {cmdClose, "cmdClose"}});
    // Takes the wording in the language passed to the window.
    const auto text = [language](QStringView entry) { return Texts().TextIn(entry, language); };
    setWindowTitle(text(u"PubLinksCaption"));
    lblSummary->setWordWrap(true);
    LinksList->setRootIsDecorated(false);
    LinksList->setHeaderLabels(
        {text(u"PubLinksPageColumn"), text(u"PubLinksLineColumn"), text(u"PubLinksLinkColumn")});
    LinksList->setAccessibleName(text(u"PubLinksCaption"));
    LinksList->setSortingEnabled(true);
    // Opens in page order, and LinkRow sorts rows of one page by line.
    LinksList->sortByColumn(ColPage, Qt::AscendingOrder);
    LinksList->header()->setSectionResizeMode(ColPage, QHeaderView::ResizeToContents);
    LinksList->header()->setSectionResizeMode(ColLine, QHeaderView::ResizeToContents);
    cmdClose->setText(text(u"PubClose"));
    cmdClose->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(LinksList, 1);
    AddDialogButtons(*layout, {cmdClose});
    resize(600, 380);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmLinksValidator::AddLink(const BrokenLink &link)
{
    // The pointer is not kept, because the list owns the row and deletes it.
    new LinkRow(LinksList, link);
}

void LinksValidator::GetAllLinks(const QString &LocalFolder, const QString &HttpRoot,
                                 qint16 Platform)
{
    ClearError();
    const QString site = SiteFolder(LocalFolder);
    if (site.isEmpty())
        return;
    QList<BrokenLink> broken;
    int pages = 0;
    {
        // The inner block ends the hourglass before the window opens; otherwise it would last
        // until the user closed it.
        HourglassPointer hourglass;
        broken = FindBrokenLinks(site, HttpRoot, Platform, &pages);
    }
    frmLinksValidator window(Language(), OwnerWindow());
    PrepareDialog(window);
    for (const BrokenLink &link : broken)
        window.AddLink(link);
    window.lblSummary->setText(
        broken.isEmpty()
            ? Text(u"PubLinksNone", {QString::number(pages)})
            : Text(u"PubLinksSummary", {QString::number(broken.size()), QString::number(pages)}));
    // Selects the first row, if there is one, so that the keyboard has a place to start from.
    if (window.LinksList->topLevelItemCount() > 0)
        window.LinksList->setCurrentItem(window.LinksList->topLevelItem(0));
    window.exec();
}

} // namespace tav
