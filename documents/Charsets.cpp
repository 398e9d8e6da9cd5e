/*
 * Finds the charset name in a page's META tag, in the page's own spelling, and maps such a name in
 * any letter case to an encoding that can be compared and named for messages.
 */
#include "documents/Charsets.h"

#include <QRegularExpression>

namespace tav {

static constexpr qsizetype kHeadLength = 64 * 1024;

std::optional<CharsetDeclaration> FindCharsetDeclaration(QStringView text)
{
    // The class that excludes angle brackets keeps a match inside one tag, whichever attributes
    // come before charset.
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^<>]*?\bcharset\s*=\s*["']?\s*([A-Za-z0-9_.:\-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(text.left(kHeadLength).toString());
    if (!match.hasMatch())
        return std::nullopt;
    // The searched head starts at the text's first character, so this offset is valid in the whole
    // text as well.
    return CharsetDeclaration{match.capturedStart(1), match.captured(1)};
}

std::optional<TextEncoding> EncodingOfCharset(QStringView name)
{
    const QString lower = name.toString().toLower();
    static const QStringList latin1 = {QStringLiteral("iso-8859-1"), QStringLiteral("iso8859-1"),
                                       QStringLiteral("iso_8859-1"), QStringLiteral("latin1"),
                                       QStringLiteral("l1"),         QStringLiteral("windows-1252"),
                                       QStringLiteral("cp1252")};
    if (latin1.contains(lower))
        return TextEncoding::Windows1252;
    if (lower == u"utf-8" || lower == u"utf8")
        return TextEncoding::Utf8;
    return std::nullopt;
}

bool SameCharset(TextEncoding a, TextEncoding b)
{
    // Encodings other than Windows1252 form one group: two of them agree even when they differ.
    return (a == TextEncoding::Windows1252) == (b == TextEncoding::Windows1252);
}

QString EncodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Windows1252 ? QStringLiteral("ISO-8859-1 (Windows-1252)")
                                                 : QStringLiteral("UTF-8");
}

} // namespace tav
