#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

// The markup the page wizards write, built from what their dialogs gathered. Every value a
// user typed goes through WizardAttribute or WizardText, so a '"', '<' or '&' in it cannot
// break the page. The pages are HTML 4.01 Transitional, written as the rest of the editor
// writes its tags (lower case), with the line ends of the editor ('\n').

// A value inside an attribute's quotes: '&', '<', '>' and '"' as entities, line breaks as blanks.
QString WizardAttribute(const QString &value);
// Text between tags: '&', '<' and '>' as entities.
QString WizardText(const QString &text);

// ---- Lists ----
// The list kinds, as the list wizard's ListType numbers them.
enum class WizardListKind { Numbered = 1, Bulleted = 2, Menu = 3, Directory = 4, Definitions = 5 };

struct ListInput
{
    int listType = 1;        // WizardListKind; any other value writes nothing
    QStringList items;       // the items (the terms of a definition list), blank ones dropped
    QStringList definitions; // the definition of each term, by position
    QString numbering; // numbered: "1", "A", "a", "I", "i"; bulleted: "disc", "circle", "square"
    int start = 1;     // numbered: the first number
    bool compact = false;
};
QString ListMarkup(const ListInput &input);

// ---- Tables ----
struct TableInput
{
    int rows = 2; // counting the header row
    int columns = 2;
    bool headerRow = false; // the first row as header cells
    int border = 1;
    int padding = 2;
    int spacing = 2;
    QString width;            // "100%" or pixels; empty: none
    QString caption;          // empty: none
    QList<QStringList> cells; // by row, then column; missing or blank cells are left empty
};
QString TableMarkup(const TableInput &input);

// ---- Frames ----
struct FrameInput
{
    QString name;
    QString source;
    QString scrolling = QStringLiteral("auto"); // "auto", "yes", "no"
    bool noResize = false;
};

// A layout of frame sets, written as "rows(80,*:cols(25%,*))": a set of rows or columns with
// the size of each place; a place followed by ':' and a set holds that set instead of a frame.
struct FramesLayout
{
    QString key;
    QString french;
    QString english;
    QString shape;
    QStringList names; // the frames' default names, one for each place of the shape
};
// The layouts offered, from the wizard's catalogue.
const QList<FramesLayout> &FramesLayouts();
// How many frames the shape holds; 0 when it cannot be read.
int FramesInShape(const QString &shape);

struct FramesInput
{
    QString shape;            // a FramesLayout's shape
    QList<FrameInput> frames; // in the order the shape's places are read, left to right
    int border = 1;           // 1: the frames have borders; 0: none
    QString noFramesText;     // the body of NOFRAMES
};
// The frame set document's FRAMESET, to go in place of a BODY; empty for an unreadable shape.
QString FramesMarkup(const FramesInput &input);
// A whole frame set document (its own document type, a head with the title, the FRAMESET), for
// an empty page; empty for an unreadable shape.
QString FramesPage(const FramesInput &input, const QString &title);

// ---- META ----
struct MetaInput
{
    QString description;
    QString keywords;
    QString author;
    QString email;
    QString generator;
    QString characterSet;   // empty: no content type
    int refreshSeconds = 0; // 0: no refresh
    QString refreshUrl;     // empty: the page itself
    QString robots;         // "index,follow" ...; empty: none
};
QString MetaMarkup(const MetaInput &input);

// ---- Scripts ----
struct ScriptInput
{
    QString language = QStringLiteral("JavaScript"); // "JavaScript", "JScript", "VBScript"
    QString source;     // a script file: the block refers to it and holds no code
    QString code;       // the inline script
    QString forObject;  // with event: the object whose event runs the script ("window")
    QString event;      // "onload" ...; empty: none
    bool inHead = true; // placed before </head> when the page has one, else at the caret
};
QString ScriptMarkup(const ScriptInput &input);
// The MIME type of a script language.
QString ScriptType(const QString &language);

// ---- Pages ----
struct PageColorsInput
{
    QString backColor;
    QString textColor;
    QString linkColor;
    QString activeLinkColor;
    QString visitedLinkColor;
};

struct PageLink
{
    QString address;
    QString text; // empty: the address shows
};

struct PageInput
{
    QString title;
    QString generator;
    QString author;
    QString email;
    QString characterSet;
    PageColorsInput colors;
    QString backgroundImage;
    bool watermark = false; // the background stays in place while the page scrolls
    QString internalStyle;  // style rules for a STYLE element
    QString externalStyle;  // a style sheet the page links to
    // the home page's body; the minimal page has none of them
    QString heading;
    QString subheading;
    QString text; // paragraphs separated by blank lines
    QList<PageLink> links;
    bool homePage = false;
};
// The whole page; with `caret` the place where the caret goes (the empty line of a minimal
// page's body, the end of a home page's text).
QString PageMarkup(const PageInput &input, int *caret = nullptr);

// The document type line of every page the wizards write, and of a frame set document.
QString TransitionalDocType();
QString FramesetDocType();

} // namespace tav
