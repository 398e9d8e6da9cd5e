#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tav {

// The HTML-data control that windows hold (one instance each, UZRfc1): character sets,
// URL scheme prefixes, named colours, content types and character entities. The List
// methods raise one signal per item before they return.
//
// Colour numbers follow the program's one convention (platform/Colors.h): red in the
// low byte.
class UZRfc : public QObject
{
    Q_OBJECT
public:
    explicit UZRfc(QObject *parent = nullptr);

    // Raises NextCharSet once per character-set name a page's META may declare.
    void ListCharSets();
    // Raises NextProtocol once per scheme prefix, always in the order of Protocols().
    void ListProtocols();
    // Raises NextNetscapeColor once per named colour (lower case, alphabetical).
    void ListColors();

    // The scheme prefixes in the order ListProtocols raises them: a single blank first
    // (no prefix), then "http://", "https://", ... "wais://".
    static const QStringList &Protocols();

    // The MIME content type of a file by its name or path: the program's own table of web
    // files first (extension compared without case), then the desktop's MIME data. Empty
    // for an empty name and for one that holds a NUL (no file has such a name).
    QString ContentType(const QString &fileName) const;

    // True when the text (blanks around it aside) starts with one of the scheme prefixes,
    // has something after it and holds no blank.
    bool IsUrl(const QString &text) const;
    // Removes a leading scheme prefix ("http://", "ftp://", "mailto:", any "scheme://")
    // from address and returns the result; an address without one is left as it is.
    QString StripProtocol(QString &address) const;

    // "#RRGGBB" for a colour number written as decimal text (blanks around it allowed, as
    // the sign place of a positive number); empty when the text is not a colour number.
    QString ColorToHtml(const QString &colorNumber) const;
    // The number of a named colour, case and blanks ignored ("grey" spellings too).
    // UnknownColor for a name that is not a colour.
    qint32 ColorFromName(const QString &name) const;
    // The number of "#RRGGBB", "RRGGBB" or a colour name; UnknownColor for any other text
    // (an empty box included), so that a sample shows plain black text.
    qint32 ColorFromHtml(const QString &text) const;
    static constexpr qint32 UnknownColor = 0;

    // The HTML entity of a character code: "&eacute;" for the named ones (the markup
    // characters, Latin-1, the typographic specials), "&#NNN;" for any other character,
    // empty for a code that is no character.
    QString CharToEntity(int code) const;

signals:
    void NextCharSet(const QString &charSet);
    void NextProtocol(const QString &protocol);
    void NextNetscapeColor(const QString &colorName);
};

} // namespace tav
