/*
 * Turns plain input structs into HTML text: lists, tables, framesets, META tags, script blocks and
 * whole pages. The builders append to a QString in document order and return it, and blank
 * optional values drop out in small helpers such as Attribute and Meta. Framesets take a longer
 * path: ReadShape parses the shape text into a tree of FrameSet nodes, and CountFrames and
 * WriteSet then walk that tree in reading order. FramesLayouts loads its catalogue once and uses
 * FramesInShape to drop shapes that do not parse. Otherwise calls share no state, so the builders
 * can be called in any order.
 */
#include "platform/WizardMarkup.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace tav {

QString WizardAttribute(const QString &value)
{
    QString out = value.toHtmlEscaped(); // &, <, > and "
    // The pair goes first so that a Windows line end becomes one blank: "a\r\nb" gives "a b".
    // Replacing the single characters first would leave two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\n', u' ');
    out.replace(u'\r', u' ');
    return out;
}

// Double quotes stay as they are, so the result suits text between tags but not an attribute
// value.
QString WizardText(const QString &text)
{
    QString out = text;
    // '&' has to be replaced before the others. Done last, it would hit the entities just written
    // and turn "&lt;" into "&amp;lt;".
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out;
}

// ` name="value"`, or nothing for an empty value.
static QString Attribute(const char *name, const QString &value)
{
    // A value of blanks alone counts as empty, so callers can append optional attributes without
    // testing them first.
    if (value.trimmed().isEmpty())
        return {};
    // The leading blank lets results be chained straight after a tag name or another attribute.
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + WizardAttribute(value.trimmed()) +
           u'"';
}

// Unlike Attribute this has no "leave out" case: zero is written too, as in border="0". A caller
// that wants a default omitted must test for it.
static QString NumberAttribute(const char *name, int value)
{
    return u' ' + QLatin1String(name) + QStringLiteral("=\"%1\"").arg(value);
}

// ---- Lists ----------------------------------------------------------------------------------

QString ListMarkup(const ListInput &input)
{
    // The order follows WizardListKind less one: listType 5 reads index 4, "dl". A new kind needs
    // its tag at the matching place and a wider range check below.
    static const char *const tags[] = {"ol", "ul", "menu", "dir", "dl"};
    // Must come before the table lookup and the cast, which both rely on a number from 1 to 5.
    if (input.listType < 1 || input.listType > 5)
        return {};
    const QLatin1String tag(tags[input.listType - 1]);
    const auto kind = WizardListKind(input.listType);
    QString open = u'<' + tag;
    if (kind == WizardListKind::Numbered) {
        // "1" is what browsers use when OL has no type, so it is not written; the same goes for a
        // start of 1 below. Other starts, zero and negative ones included, are written.
        if (!input.numbering.isEmpty() && input.numbering != u"1")
            open += Attribute("type", input.numbering);
        if (input.start != 1)
            open += NumberAttribute("start", input.start);
    } else if (kind == WizardListKind::Bulleted) {
        open += Attribute("type", input.numbering);
    }
    if (input.compact)
        open += QStringLiteral(" compact");
    QString out = open + QStringLiteral(">\n");
    int written = 0;
    // The items drive the loop. Menu and directory lists take the same LI branch as numbered and
    // bulleted ones.
    for (qsizetype i = 0; i < input.items.size(); ++i) {
        const QString item = input.items.at(i).trimmed();
        if (kind == WizardListKind::Definitions) {
            // value(i) yields an empty string past the end, so the definitions may be fewer than
            // the terms. A pair is dropped only when both halves are blank; a term alone still
            // gets an empty DD.
            const QString definition = input.definitions.value(i).trimmed();
            if (item.isEmpty() && definition.isEmpty())
                continue;
            out += QStringLiteral("  <dt>") + WizardText(item) + QStringLiteral("</dt>\n");
            out += QStringLiteral("  <dd>") + WizardText(definition) + QStringLiteral("</dd>\n");
        } else {
            if (item.isEmpty())
                continue;
            out += QStringLiteral("  <li>") + WizardText(item) + QStringLiteral("</li>\n");
        }
        ++written;
    }
    // a list needs one item to be valid: an empty one is left for the author to fill
    if (written == 0)
        out += kind == WizardListKind::Definitions ? QStringLiteral("  <dt></dt>\n  <dd></dd>\n")
                                                   : QStringLiteral("  <li></li>\n");
    return out + QStringLiteral("</") + tag + QStringLiteral(">\n");
}

// ---- Tables ---------------------------------------------------------------------------------

QString TableMarkup(const TableInput &input)
{
    // Raising the counts to one guarantees at least one row with one cell, even for zero or
    // negative input.
    const int rows = std::max(1, input.rows);
    const int columns = std::max(1, input.columns);
    QString out = QStringLiteral("<table") + NumberAttribute("border", std::max(0, input.border)) +
                  NumberAttribute("cellpadding", std::max(0, input.padding)) +
                  NumberAttribute("cellspacing", std::max(0, input.spacing)) +
                  Attribute("width", input.width) + QStringLiteral(">\n");
    if (!input.caption.trimmed().isEmpty())
        out += QStringLiteral("  <caption>") + WizardText(input.caption.trimmed()) +
               QStringLiteral("</caption>\n");
    for (int r = 0; r < rows; ++r) {
        // The header row is part of the row count: rows = 3 with headerRow set gives one row of TH
        // and two of TD.
        const bool header = input.headerRow && r == 0;
        const QLatin1String cell(header ? "th" : "td");
        out += QStringLiteral("  <tr>\n");
        for (int c = 0; c < columns; ++c) {
            // Both lookups fall back to an empty value, so the cell lists may be short or of
            // uneven length. Cells beyond the row and column counts are not read.
            const QString content = input.cells.value(r).value(c).trimmed();
            // an empty cell keeps its border in every browser with a non-breaking space
            out += QStringLiteral("    <") + cell + u'>' +
                   (content.isEmpty() ? QStringLiteral("&nbsp;") : WizardText(content)) +
                   QStringLiteral("</") + cell + QStringLiteral(">\n");
        }
        out += QStringLiteral("  </tr>\n");
    }
    return out + QStringLiteral("</table>\n");
}

// ---- Frames ---------------------------------------------------------------------------------

const QList<FramesLayout> &FramesLayouts()
{
    // The lambda runs on the first call only, and later calls return the same list by reference.
    // If the resource cannot be opened, the empty list is kept for the rest of the run.
    static const QList<FramesLayout> layouts = [] {
        QList<FramesLayout> read;
        QFile file(QStringLiteral(":/wizards/frames.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return read;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Trimming also removes the carriage return that splitting on '\n' leaves behind in a
            // file with Windows line ends.
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            const QStringList fields = trimmed.split(u'\t');
            // A line needs key, French name, English name and shape, separated by tabs, and its
            // shape must parse. Other lines are skipped, so a layout in the list always has at
            // least two frames.
            if (fields.size() < 4 || FramesInShape(fields.at(3)) <= 0)
                continue;
            FramesLayout layout{fields.at(0), fields.at(1), fields.at(2), fields.at(3), {}};
            // The fifth column is optional: default frame names separated by commas. Empty ones
            // are dropped, which moves the later names forward.
            if (fields.size() > 4)
                layout.names = fields.at(4).split(u',', Qt::SkipEmptyParts);
            read << layout;
        }
        return read;
    }();
    return layouts;
}

namespace {

// One set of the shape: its kind, and the size and nested set of each place.
struct FrameSet
{
    QString kind; // "rows" or "cols"
    struct Place
    {
        QString size;
        // Null when the place is a single frame. The pointer owns the nested set, so releasing the
        // outermost set frees the whole tree.
        std::unique_ptr<FrameSet> inner;
    };
    // In document order; a set that ReadSet returns has at least two.
    std::vector<Place> places;
};

// Reads "rows(80,*:cols(25%,*))" from pos; null when it is not a set.
std::unique_ptr<FrameSet> ReadSet(const QString &shape, qsizetype &pos)
{
    // \G ties the match to pos. Without it the expression would search ahead and accept a set that
    // starts further on, skipping the text between.
    static const QRegularExpression head(QStringLiteral("\\G(rows|cols)\\("));
    const QRegularExpressionMatch match = head.match(shape, pos);
    if (!match.hasMatch())
        return nullptr;
    auto set = std::make_unique<FrameSet>();
    set->kind = match.captured(1);
    pos = match.capturedEnd();
    // One pass reads one place: its size, an optional ':' with a nested set, then ',' to go on or
    // ')' to finish. In "rows(80,*:cols(25%,*))" the first pass takes "80"; the second takes "*"
    // and calls ReadSet again for the "cols" part.
    while (pos < shape.size()) {
        FrameSet::Place place;
        while (pos < shape.size() && shape[pos] != u',' && shape[pos] != u')' && shape[pos] != u':')
            place.size += shape[pos++];
        // Rejects a missing size, as in "rows(,*)" or "rows(80,)".
        if (place.size.isEmpty())
            return nullptr;
        if (pos < shape.size() && shape[pos] == u':') {
            ++pos;
            // The nested call leaves pos just past its own ')', so the checks below see the outer
            // set's ',' or ')'. A failure inside makes the whole shape unreadable.
            place.inner = ReadSet(shape, pos);
            if (!place.inner)
                return nullptr;
        }
        set->places.push_back(std::move(place));
        if (pos < shape.size() && shape[pos] == u',') {
            ++pos;
            continue;
        }
        if (pos < shape.size() && shape[pos] == u')') {
            ++pos;
            // A set must divide its space, so "rows(*)" with its single place is refused.
            return set->places.size() >= 2 ? std::move(set) : nullptr;
        }
        return nullptr;
    }
    // Reached when the text ends right after a '(' or a comma, as in "rows(80,".
    return nullptr;
}

// Blanks are removed first, so "rows(80, *)" reads like "rows(80,*)". The whole text must be used
// up: anything after the outer ')' gives null.
std::unique_ptr<FrameSet> ReadShape(const QString &shape)
{
    qsizetype pos = 0;
    auto set = ReadSet(shape.simplified().remove(u' '), pos);
    return set && pos == shape.simplified().remove(u' ').size() ? std::move(set) : nullptr;
}

// A place with a nested set counts as the frames inside it, not as one itself:
// "rows(80,*:cols(25%,*))" gives 1 + 2 = 3.
int CountFrames(const FrameSet &set)
{
    int count = 0;
    for (const FrameSet::Place &place : set.places)
        count += place.inner ? CountFrames(*place.inner) : 1;
    return count;
}

// Writes a set and, by recursion, those nested in it. All levels share next, so frames are
// numbered depth first: in "rows(80,*:cols(25%,*))" the place "80" takes input.frames[0], "25%"
// takes [1] and the last "*" takes [2].
void WriteSet(const FrameSet &set, const FramesInput &input, int &next, int depth, QString &out)
{
    const QString indent(depth * 2, u' ');
    QStringList sizes;
    // The opening tag lists the sizes of all places, nested sets included, so they are gathered
    // before any child is written.
    for (const FrameSet::Place &place : set.places)
        sizes << place.size;
    out += indent + QStringLiteral("<frameset ") + set.kind + QStringLiteral("=\"") +
           WizardAttribute(sizes.join(u',')) + QStringLiteral("\">\n");
    for (const FrameSet::Place &place : set.places) {
        if (place.inner) {
            WriteSet(*place.inner, input, next, depth + 1, out);
            continue;
        }
        const int at = next++;
        // A frame missing from the input comes back with default values. The name is settled
        // before the source because the source may be built from it: the first frame becomes
        // "frame1" with "frame1.htm".
        FrameInput frame = input.frames.value(at);
        if (frame.name.trimmed().isEmpty())
            frame.name = QStringLiteral("frame%1").arg(at + 1);
        if (frame.source.trimmed().isEmpty())
            frame.source = frame.name.trimmed() + QStringLiteral(".htm");
        // Case and outer blanks do not matter, and anything other than yes or no becomes "auto".
        QString scrolling = frame.scrolling.trimmed().toLower();
        if (scrolling != u"yes" && scrolling != u"no")
            scrolling = QStringLiteral("auto");
        out += indent + QStringLiteral("  <frame") + Attribute("name", frame.name) +
               Attribute("src", frame.source) + Attribute("scrolling", scrolling) +
               NumberAttribute("frameborder", input.border > 0 ? 1 : 0) +
               (frame.noResize ? QStringLiteral(" noresize") : QString()) + QStringLiteral(">\n");
    }
    out += indent + QStringLiteral("</frameset>\n");
}

} // namespace

int FramesInShape(const QString &shape)
{
    const std::unique_ptr<FrameSet> set = ReadShape(shape);
    return set ? CountFrames(*set) : 0;
}

QString FramesMarkup(const FramesInput &input)
{
    const std::unique_ptr<FrameSet> set = ReadShape(input.shape);
    if (!set)
        return {};
    QString out;
    int next = 0;
    // Depth 0 writes the outer closing tag without indent, and the chop below counts on that exact
    // text as the last line. A change to how WriteSet ends must be matched there.
    WriteSet(*set, input, next, 0, out);
    // the sets' closing tag comes after NOFRAMES, which frames-less browsers show
    out.chop(QStringLiteral("</frameset>\n").size());
    // The text is escaped as plain text, so tags typed in it show up as characters. When it is
    // empty an empty paragraph is still written.
    QString body = input.noFramesText.trimmed();
    out += QStringLiteral("  <noframes>\n  <body>\n  <p>") + WizardText(body) +
           QStringLiteral("</p>\n  </body>\n  </noframes>\n</frameset>\n");
    return out;
}

QString FramesPage(const FramesInput &input, const QString &title)
{
    // An empty result means the shape could not be read. It is passed on as empty, so the caller
    // never gets a page shell without frames.
    const QString frames = FramesMarkup(input);
    if (frames.isEmpty())
        return {};
    return FramesetDocType() + QStringLiteral("<html>\n<head>\n<title>") +
           WizardText(title.trimmed()) + QStringLiteral("</title>\n</head>\n") + frames +
           QStringLiteral("</html>\n");
}

// ---- META -----------------------------------------------------------------------------------

static QString Meta(const char *name, const QString &content)
{
    if (content.trimmed().isEmpty())
        return {};
    return QStringLiteral("<meta name=\"") + QLatin1String(name) + QStringLiteral("\" content=\"") +
           WizardAttribute(content.trimmed()) + QStringLiteral("\">\n");
}

static QString ContentTypeMeta(const QString &characterSet)
{
    if (characterSet.trimmed().isEmpty())
        return {};
    return QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
           WizardAttribute(characterSet.trimmed()) + QStringLiteral("\">\n");
}

QString MetaMarkup(const MetaInput &input)
{
    // The character set comes first because a browser should know it before it meets text that may
    // hold accented letters.
    QString out = ContentTypeMeta(input.characterSet);
    out += Meta("description", input.description);
    out += Meta("keywords", input.keywords);
    out += Meta("author", input.author);
    if (!input.email.trimmed().isEmpty())
        out += QStringLiteral("<link rev=\"made\" href=\"mailto:") +
               WizardAttribute(input.email.trimmed()) + QStringLiteral("\">\n");
    out += Meta("generator", input.generator);
    out += Meta("robots", input.robots);
    // Zero and negative values write no refresh. With 5 and "next.htm" the content is "5;
    // URL=next.htm"; with no address it is just "5", which reloads the same page.
    if (input.refreshSeconds > 0) {
        QString content = QString::number(input.refreshSeconds);
        if (!input.refreshUrl.trimmed().isEmpty())
            content += QStringLiteral("; URL=") + input.refreshUrl.trimmed();
        out += QStringLiteral("<meta http-equiv=\"Refresh\" content=\"") +
               WizardAttribute(content) + QStringLiteral("\">\n");
    }
    return out;
}

// ---- Scripts --------------------------------------------------------------------------------

QString ScriptType(const QString &language)
{
    // Any name other than VBScript, whatever its case, gets the JavaScript type; that covers
    // JScript and an empty name.
    return language.compare(u"VBScript", Qt::CaseInsensitive) == 0
               ? QStringLiteral("text/vbscript")
               : QStringLiteral("text/javascript");
}

QString ScriptMarkup(const ScriptInput &input)
{
    const bool vbscript = ScriptType(input.language) == u"text/vbscript";
    QString out = QStringLiteral("<script type=\"") + ScriptType(input.language) +
                  QStringLiteral("\"") + Attribute("language", input.language);
    if (!input.event.trimmed().isEmpty()) {
        // FOR is written only together with EVENT; a blank object then means the window.
        const QString object =
            input.forObject.trimmed().isEmpty() ? QStringLiteral("window") : input.forObject;
        out += Attribute("for", object) + Attribute("event", input.event);
    }
    // A source file wins over inline code: the block is closed at once and input.code is ignored.
    if (!input.source.trimmed().isEmpty())
        return out + Attribute("src", input.source) + QStringLiteral("></script>\n");
    // "</" would end the block early; the script languages read "<\/" as the same text
    QString code = input.code;
    code.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    code.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    // the code is hidden from browsers that do not know SCRIPT
    const QString close = vbscript ? QStringLiteral("' -->") : QStringLiteral("// -->");
    // Script engines skip the "<!--" line, but the closing "-->" has to sit behind a comment mark
    // of the language itself, hence the two forms of close.
    out += QStringLiteral(">\n<!--\n") + code;
    // Keeps the closing comment on a line of its own when the code does not end with a line break.
    if (!code.endsWith(u'\n'))
        out += u'\n';
    return out + close + QStringLiteral("\n</script>\n");
}

// ---- Pages ----------------------------------------------------------------------------------

QString TransitionalDocType()
{
    // Browsers look at the address as well as the public identifier: with it they lay the page out
    // close to the standard, without it they fall back to quirks mode.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                          "    \"http://www.w3.org/TR/html4/loose.dtd\">\n");
}

QString FramesetDocType()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"\n"
                          "    \"http://www.w3.org/TR/html4/frameset.dtd\">\n");
}

// The caret is an offset into the returned string. It stays valid because text is only appended
// after it is stored; an insertion further up would shift it.
QString PageMarkup(const PageInput &input, int *caret)
{
    QString out = TransitionalDocType() + QStringLiteral("<html>\n<head>\n");
    out += ContentTypeMeta(input.characterSet);
    out += Meta("generator", input.generator);
    out += Meta("author", input.author);
    if (!input.email.trimmed().isEmpty())
        out += QStringLiteral("<link rev=\"made\" href=\"mailto:") +
               WizardAttribute(input.email.trimmed()) + QStringLiteral("\">\n");
    out += QStringLiteral("<title>") + WizardText(input.title.trimmed()) +
           QStringLiteral("</title>\n");
    if (!input.externalStyle.trimmed().isEmpty())
        out += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
               WizardAttribute(input.externalStyle.trimmed()) + QStringLiteral("\">\n");
    QString rules = input.internalStyle.trimmed();
    // Style rules are not escaped as entities because a browser does not decode them inside STYLE.
    // Only "</" is altered, so that it cannot end the element; CSS reads "\/" as a plain slash.
    rules.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    // The fixed background needs an image to act on. Its rule follows the user's own, so it wins
    // over an earlier body rule of equal weight.
    if (input.watermark && !input.backgroundImage.trimmed().isEmpty())
        rules += (rules.isEmpty() ? QString() : QStringLiteral("\n")) +
                 QStringLiteral("body { background-attachment: fixed }");
    if (!rules.isEmpty())
        out += QStringLiteral("<style type=\"text/css\">\n<!--\n") + rules +
               QStringLiteral("\n-->\n</style>\n");
    // A blank colour or image leaves its attribute out, and the browser's own default applies.
    out += QStringLiteral("</head>\n<body") + Attribute("bgcolor", input.colors.backColor) +
           Attribute("text", input.colors.textColor) + Attribute("link", input.colors.linkColor) +
           Attribute("alink", input.colors.activeLinkColor) +
           Attribute("vlink", input.colors.visitedLinkColor) +
           Attribute("background", input.backgroundImage) + QStringLiteral(">\n");
    if (input.homePage) {
        if (!input.heading.trimmed().isEmpty())
            out += QStringLiteral("<h1>") + WizardText(input.heading.trimmed()) +
                   QStringLiteral("</h1>\n");
        if (!input.subheading.trimmed().isEmpty())
            out += QStringLiteral("<h2>") + WizardText(input.subheading.trimmed()) +
                   QStringLiteral("</h2>\n");
        // The line between two paragraphs may hold blanks: "A\n \nB" splits into "A" and "B",
        // while "A\nB" stays one paragraph.
        static const QRegularExpression blankLines(QStringLiteral("\\n\\s*\\n"));
        QString text = input.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString &paragraph : text.split(blankLines, Qt::SkipEmptyParts)) {
            if (!paragraph.trimmed().isEmpty())
                out += QStringLiteral("<p>") + WizardText(paragraph.trimmed()) +
                       QStringLiteral("</p>\n");
        }
        if (!input.links.isEmpty()) {
            out += QStringLiteral("<ul>\n");
            for (const PageLink &link : input.links) {
                const QString text = link.text.trimmed().isEmpty() ? link.address : link.text;
                out += QStringLiteral("  <li><a href=\"") +
                       WizardAttribute(link.address.trimmed()) + QStringLiteral("\">") +
                       WizardText(text.trimmed()) + QStringLiteral("</a></li>\n");
            }
            out += QStringLiteral("</ul>\n");
        }
        // Taken after the links and before the signature block, so typing there adds to the
        // content above the rule.
        if (caret)
            *caret = int(out.size());
        if (!input.author.trimmed().isEmpty() || !input.email.trimmed().isEmpty()) {
            // The signature shows the author, or the address when there is no author. Only an
            // e-mail address makes it a link; an author alone is plain text.
            const QString name =
                input.author.trimmed().isEmpty() ? input.email.trimmed() : input.author.trimmed();
            out += QStringLiteral("<hr>\n<address>");
            if (input.email.trimmed().isEmpty())
                out += WizardText(name);
            else
                out += QStringLiteral("<a href=\"mailto:") +
                       WizardAttribute(input.email.trimmed()) + QStringLiteral("\">") +
                       WizardText(name) + QStringLiteral("</a>");
            out += QStringLiteral("</address>\n");
        }
    } else {
        // The text so far ends with the BODY tag and its line break, so the caret lands on the
        // empty line added next.
        if (caret)
            *caret = int(out.size());
        out += u'\n';
    }
    return out + QStringLiteral("</body>\n</html>\n");
}

} // namespace tav
