// The map texts of any shapes, URLs and comments read as a web server's image map handler reads
// them: CR LF lines, "#" comment lines, and one line per shape (and per default) whose URL is
// one token, in its place, free of control characters; the client-side map has one area per
// shape with its quotes paired.
// Input: the first byte of each piece picks the shape (rectangle, circle, polygon) and its
// coordinates; the texts of a piece, cut at the bytes 0xFF, are its URL and its comment. The
// first text is the default URL.
#include "fuzz/FuzzSupport.h"
#include "imagemap/MapTexts.h"

using namespace tav;
using namespace tav::fuzz;

namespace {

bool IsBlank(QChar c)
{
    // what the handler takes for white space between tokens
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

QStringList Tokens(const QString &line)
{
    QStringList tokens;
    QString token;
    for (const QChar c : line) {
        if (IsBlank(c)) {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.isEmpty())
        tokens << token;
    return tokens;
}

struct Shape
{
    int kind; // 0 rectangle, 1 circle, 2 polygon
    int edges;
    bool hasUrl;
};

// The lines the handler acts on, after the checks every line must pass.
QStringList DirectiveLines(const QString &text, const char *syntax)
{
    if (!text.endsWith(QStringLiteral("\r\n")))
        Broken("a map file does not end with a line end", text);
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    QStringList directives;
    for (const QString &line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            Broken("a map file line holds a lone line break", QString::fromLatin1(syntax) + line);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        directives << line;
    }
    return directives;
}

void CheckUrl(const QString &url, const QString &line)
{
    for (const QChar c : url) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            Broken("a map file URL holds a control character", line);
    }
}

void CheckMapFile(const QString &text, bool withDefault, const QList<Shape> &shapes, int syntax)
{
    const QStringList lines = DirectiveLines(text, syntax == SyntaxCern ? "CERN: " : "NCSA: ");
    if (lines.size() != shapes.size() + (withDefault ? 1 : 0))
        Broken("a map file has other directives than its shapes", text);
    qsizetype i = 0;
    if (withDefault) {
        const QStringList t = Tokens(lines[0]);
        if (t.size() != 2 || t[0].compare(QLatin1String("default"), Qt::CaseInsensitive) != 0)
            Broken("the default line does not read as one", lines[0]);
        CheckUrl(t[1], lines[0]);
        ++i;
    }
    static const char *const names[] = {"rect", "circle", "poly"};
    for (const Shape &shape : shapes) {
        const QString &line = lines[i++];
        const QStringList t = Tokens(line);
        if (t.isEmpty() || t[0] != QLatin1String(names[shape.kind]))
            Broken("a shape line names another shape", line);
        if (!shape.hasUrl)
            continue;
        // CERN: the URL after the points; NCSA: the URL before them
        const int points = shape.kind == 2 ? 2 * shape.edges : 2;
        if (t.size() != 2 + points)
            Broken("a shape line does not read as its points and one URL", line);
        CheckUrl(syntax == SyntaxCern ? t.back() : t[1], line);
    }
}

// The areas as a browser reads them: after the header, each "<area" with its attributes, a bare
// name or a name and a value in double quotes, up to ">" and the line end.
void CheckHtml(const QString &text, const QList<Shape> &shapes)
{
    const qsizetype headerEnd = text.indexOf(QStringLiteral("-->\r\n"));
    if (headerEnd < 0)
        Broken("the client-side map has no header", text);
    qsizetype at = headerEnd + 5;
    const auto fail = [&](const char *what) { Broken(what, text.mid(at, 200)); };
    for (qsizetype s = 0; s < shapes.size(); ++s) {
        if (!QStringView(text).sliced(at).startsWith(QLatin1String("<area")))
            fail("an area does not start where it should");
        at += 5;
        while (true) {
            while (at < text.size() && text[at] == u' ')
                ++at;
            if (at >= text.size())
                fail("an area does not end");
            if (text[at] == u'>')
                break;
            const qsizetype nameStart = at;
            while (at < text.size() && text[at].isLetter())
                ++at;
            if (at == nameStart)
                fail("an area holds something that is no attribute");
            if (at < text.size() && text[at] == u'=') {
                if (++at >= text.size() || text[at] != u'"')
                    fail("an attribute value is not quoted");
                const qsizetype close = text.indexOf(u'"', at + 1);
                if (close < 0)
                    fail("an attribute value does not end");
                at = close + 1;
            }
        }
        if (!QStringView(text).sliced(at).startsWith(QLatin1String(">\r\n")))
            fail("an area does not end its line");
        at += 3;
    }
    if (at != text.size())
        fail("the client-side map holds more than its areas");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> pieces = Bytes(data, size).split(char(0xFE));
    if (pieces.isEmpty())
        return 0;
    const QStringList head = Texts(pieces[0]);
    const QString defaultUrl = head.value(0);
    if (!QStringView(defaultUrl).isValidUtf16())
        return 0;
    MapTexts map;
    map.Start(defaultUrl, {2, QStringLiteral("1.0"), QStringLiteral("today")});
    QList<Shape> shapes;
    for (qsizetype p = 1; p < pieces.size(); ++p) {
        const QByteArray &piece = pieces[p];
        if (piece.size() < 5)
            continue;
        const QStringList texts = Texts(piece.mid(5));
        const QString url = texts.value(0), comment = texts.value(1);
        if (!QStringView(url).isValidUtf16() || !QStringView(comment).isValidUtf16())
            return 0;
        const auto n = [&](int i) { return int(quint8(piece[i])) * 7 - 200; };
        const int kind = quint8(piece[0]) % 3;
        int edges = 0;
        if (kind == 0) {
            map.AddRectangle(n(1), n(2), n(3), n(4), url, comment);
        } else if (kind == 1) {
            map.AddCircle(n(1), n(2), quint8(piece[3]), n(3), n(4), url, comment);
        } else {
            map.StartPolygon();
            edges = 1 + quint8(piece[0]) % 4;
            for (int e = 0; e < edges; ++e)
                map.AddPolygonEdge(n(1) + e, n(2), n(3), n(4) - e);
            map.AddPolygon(url, comment);
        }
        shapes.push_back({kind, edges, !url.isEmpty()});
    }
    CheckMapFile(map.Text(SyntaxCern), !defaultUrl.isEmpty(), shapes, SyntaxCern);
    CheckMapFile(map.Text(SyntaxNcsa), !defaultUrl.isEmpty(), shapes, SyntaxNcsa);
    CheckHtml(map.Text(SyntaxHtml), shapes);
    return 0;
}
