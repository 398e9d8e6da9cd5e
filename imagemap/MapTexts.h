#pragma once

#include <QString>

namespace tav {

// The map syntaxes of the image map editor, numbered as the editor's Syntax member.
enum MapSyntax : int {
    SyntaxCern = 1,
    SyntaxNcsa = 2,
    SyntaxHtml = 3,
};

// What the header of a map names: the program's version and the day, in the interface language.
struct MapHeaderInfo
{
    int language = 2; // 1 French, 2 English
    QString version;  // the program's version text
    QString date;     // today, in the system's long date form
};

// The map of one picture in the three syntaxes at once: a CERN map file, an NCSA map file and a
// client-side HTML map. Every text has CR LF line ends. Map files mark their comments with "#",
// the only comment mark a web server's image map handler takes, every line of a comment included;
// a URL with blanks is written percent-encoded there. The HTML text writes a double quote of a
// URL or comment as &quot;.
class MapTexts
{
public:
    // Starts the three texts anew with their headers; the map files get the default line when
    // defaultUrl is not empty (a "Default" line without a URL is refused by the servers).
    void Start(const QString &defaultUrl, const MapHeaderInfo &info);
    // Empties the three texts and the polygon in progress.
    void Clear();
    const QString &Text(int syntax) const;

    // Shapes, in picture pixels; comment is the typed text without any mark (empty: none).
    void AddRectangle(int x1, int y1, int x2, int y2, const QString &url, const QString &comment);
    // The CERN line takes the radius, the NCSA line the point that fixed it.
    void AddCircle(int cx, int cy, int radius, int ex, int ey, const QString &url,
                   const QString &comment);

    // Forgets any polygon in progress (a new shape starts).
    void StartPolygon();
    // The polygon in progress, edge by edge: each edge carries both of its end points.
    void AddPolygonEdge(int xa, int ya, int xb, int yb);
    bool PolygonHasEdges() const { return !m_polyHtml.isEmpty(); }
    const QString &PolygonText(int syntax) const;
    // Appends the polygon in progress and empties it.
    void AddPolygon(const QString &url, const QString &comment);

private:
    void AddShape(const QString &cern, const QString &ncsa, const QString &area,
                  const QString &comment);

    QString m_texts[3];
    QString m_polyCern, m_polyNcsa, m_polyHtml;
};

// The URL as a map file writes it: blanks and control characters percent-encoded.
QString MapFileUrl(const QString &url);
// The comment as the lines of a map file: every line starts with "#"; an empty comment gives an
// empty line. Ends with CR LF.
QString MapFileComment(const QString &comment);
// A text as an HTML attribute value, with its double quotes written &quot;, in double quotes.
QString HtmlAttributeValue(const QString &text);

} // namespace tav
