/*
 * Answers questions about character sets, colours, entities and content types from four resource
 * tables, and recognises URLs by a fixed list of scheme prefixes. The tables are read together the
 * first time Data() is called, then shared unchanged by all UZRfc objects. Colours travel as
 * numbers, with hexadecimal text turned into them by ParseHex, which serves both the colour table
 * and ColorFromHtml.
 */
#include "platform/UZRfc.h"

#include "platform/Colors.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <optional>

namespace tav {

namespace {

// The rows of a tab-separated data table of the resources, comments and blank lines left out.
QList<QStringList> ReadTable(const QString &resourcePath)
{
    QList<QStringList> rows;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read the data table %s", qPrintable(resourcePath));
        return rows;
    }
    const QString all = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(all).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList fields;
        // Empty fields are dropped, so later ones move left: "a", an empty column and "b" read as
        // two fields. A table read here cannot leave a middle column empty.
        for (QStringView field : line.split(u'\t', Qt::SkipEmptyParts))
            fields << field.trimmed().toString();
        rows << fields;
    }
    return rows;
}

std::optional<qint32> ParseHex(QStringView hex)
{
    if (hex.size() != 6)
        return std::nullopt;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        // The digits are checked one by one because toUInt with base 16 also takes a sign or a
        // "0x" prefix, so "0x12ab" would pass as six characters.
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return std::nullopt;
    }
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // "FF8000" splits into red 255, green 128 and blue 0, which makes the colour number 33023, as
    // red sits in the low byte.
    return ColorNumberFromQColor(QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
}

struct HtmlData
{
    QStringList charSets;
    QStringList colorNames; // in the table's (alphabetical) order
    QHash<QString, qint32> colorByName;
    QHash<int, QString> entities;
    QHash<QString, QString> contentTypes;

    HtmlData()
    {
        for (const QStringList &row : ReadTable(QStringLiteral(":/texts/UZRfc-CharSets.tsv")))
            charSets << row.value(0);
        for (const QStringList &row : ReadTable(QStringLiteral(":/texts/UZRfc-Colors.tsv"))) {
            // The second column starts with "#", which mid(1) drops. A missing column gives an
            // empty text that ParseHex refuses, so the row is skipped.
            const std::optional<qint32> number = ParseHex(QStringView(row.value(1)).mid(1));
            if (row.size() < 2 || !number)
                continue;
            colorNames << row[0];
            // Keys are stored in lower case because the look-ups lower their text first;
            // colorNames keeps the table's spelling.
            colorByName.insert(row[0].toLower(), *number);
        }
        for (const QStringList &row : ReadTable(QStringLiteral(":/texts/UZRfc-Entities.tsv"))) {
            bool ok = false;
            // The first column is the character code in decimal; a row where it is not a number is
            // left out.
            const int code = row.value(0).toInt(&ok);
            if (ok && row.size() >= 2)
                entities.insert(code, row[1]);
        }
        for (const QStringList &row : ReadTable(QStringLiteral(":/texts/UZRfc-ContentTypes.tsv"))) {
            if (row.size() >= 2)
                contentTypes.insert(row[0].toLower(), row[1]);
        }
    }
};

const HtmlData &Data()
{
    // Built on the first call and kept until the program ends, so a table that could not be read
    // then stays empty.
    static const HtmlData data;
    return data;
}

} // namespace

UZRfc::UZRfc(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("UZRfc1"));
}

const QStringList &UZRfc::Protocols()
{
    // The URL manager's edit dialog indexes its prefix list by this order: keep it.
    static const QStringList protocols = {
        QStringLiteral(" "),
        QStringLiteral("http://"),
        QStringLiteral("https://"),
        QStringLiteral("afs://"),
        QStringLiteral("callto:"),
        QStringLiteral("file://"),
        QStringLiteral("file://localhost/"),
        QStringLiteral("ftp://"),
        QStringLiteral("gopher://"),
        QStringLiteral("jdbc://"),
        QStringLiteral("mailto:"),
        QStringLiteral("mms://"),
        QStringLiteral("news://"),
        QStringLiteral("newsrc://"),
        QStringLiteral("nntp://"),
        QStringLiteral("prospero://"),
        QStringLiteral("rlogin://"),
        QStringLiteral("telnet://"),
        QStringLiteral("tn3270://"),
        QStringLiteral("wais://"),
    };
    return protocols;
}

void UZRfc::ListCharSets()
{
    for (const QString &name : Data().charSets)
        emit NextCharSet(name);
}

void UZRfc::ListProtocols()
{
    for (const QString &prefix : Protocols())
        emit NextProtocol(prefix);
}

void UZRfc::ListColors()
{
    for (const QString &name : Data().colorNames)
        emit NextNetscapeColor(name);
}

QString UZRfc::ContentType(const QString &fileName) const
{
    // No file can have a NUL in its name, and the desktop's MIME data is not safe with one (a
    // name of one character, two NULs and ".d" crashes it): such a name has no type.
    if (fileName.trimmed().isEmpty() || fileName.contains(QChar(0)))
        return {};
    // Only the file name counts, so a dot in a folder name, as in "site.old/readme", is not taken
    // for an extension.
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // The text after the last dot decides: "page.tar.GZ" is looked up as "gz". Without a dot, or
    // with an extension the table lacks, the MIME database answers.
    if (dot >= 0) {
        const QString own = Data().contentTypes.value(name.mid(dot + 1).toLower());
        if (!own.isEmpty())
            return own;
    }
    static const QMimeDatabase mimes;
    // MatchExtension goes by the name alone, so the file need not exist. An unknown extension
    // gives Qt's default type, "application/octet-stream", not an empty text.
    return mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
}

// The known prefix at the start of text (longest first, so that "file://localhost/" wins
// over "file://"), or -1.
static qsizetype KnownPrefixLength(QStringView text)
{
    qsizetype best = -1;
    for (const QString &prefix : UZRfc::Protocols()) {
        // The blank entry stands for no prefix; as a prefix it would match any text that starts
        // with a blank.
        if (prefix.trimmed().isEmpty())
            continue;
        if (text.startsWith(prefix, Qt::CaseInsensitive) && prefix.size() > best)
            best = prefix.size();
    }
    return best;
}

bool UZRfc::IsUrl(const QString &text) const
{
    const QString t = text.trimmed();
    const qsizetype prefix = KnownPrefixLength(t);
    if (prefix < 0 || t.size() <= prefix)
        return false;
    for (const QChar c : t) {
        if (c.isSpace())
            return false;
    }
    return true;
}

QString UZRfc::StripProtocol(QString &address) const
{
    // The address is not trimmed here, unlike in IsUrl, so a blank in front of the scheme keeps it
    // from being found.
    qsizetype prefix = KnownPrefixLength(address);
    if (prefix < 0) {
        static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*://"));
        const QRegularExpressionMatch m = scheme.match(address);
        if (m.hasMatch())
            prefix = m.capturedLength();
    }
    // The caller's own string is changed; the return value is a copy of the result.
    if (prefix > 0)
        address.remove(0, prefix);
    return address;
}

QString UZRfc::ColorToHtml(const QString &colorNumber) const
{
    bool ok = false;
    const qlonglong number = colorNumber.trimmed().toLongLong(&ok);
    // The range check also makes the narrowing to qint32 below lossless. 255 gives "#FF0000" and
    // 16711680 gives "#0000FF".
    if (!ok || number < 0 || number > 0xffffff)
        return {};
    return QColorFromColorNumber(qint32(number)).name(QColor::HexRgb).toUpper();
}

qint32 UZRfc::ColorFromName(const QString &name) const
{
    QString key = name.trimmed().toLower();
    // Every "grey" becomes "gray" before the look-up, so the colour table must use the "gray"
    // spelling for a name to be found.
    key.replace(QStringLiteral("grey"), QStringLiteral("gray"));
    // UnknownColor is 0, the number of black, so the result alone does not tell black from an
    // unknown name.
    return Data().colorByName.value(key, UnknownColor);
}

qint32 UZRfc::ColorFromHtml(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return UnknownColor;
    QString key = t.toLower();
    key.replace(QStringLiteral("grey"), QStringLiteral("gray"));
    // Names are tried before hexadecimal digits, so a name in the table wins over the same text
    // read as a number.
    const auto named = Data().colorByName.constFind(key);
    if (named != Data().colorByName.constEnd())
        return *named;
    // The "#" may be missing, but six digits are required: the short form "#F00" gives
    // UnknownColor.
    const QStringView hex = t.startsWith(u'#') ? QStringView(t).mid(1) : QStringView(t);
    return ParseHex(hex).value_or(UnknownColor);
}

QString UZRfc::CharToEntity(int code) const
{
    // Refuses zero, negative codes, codes above the Unicode limit and the surrogates D800 to DFFF,
    // which are not characters by themselves.
    if (code <= 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return {};
    const QString name = Data().entities.value(code);
    if (!name.isEmpty())
        return u'&' + name + u';';
    // The code is written in decimal: 8364, when the table has no name for it, becomes "&#8364;".
    return QStringLiteral("&#%1;").arg(code);
}

} // namespace tav
