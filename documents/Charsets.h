#pragma once

#include "documents/FileForm.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tav {

// The character set a page declares in its head: the charset of a META tag, as in
// <meta http-equiv="Content-Type" content="text/html;charset=iso-8859-1"> or <meta charset=utf-8>.
struct CharsetDeclaration
{
    qsizetype start = -1; // where the name stands in the text
    QString name;
};
// The first declaration in the page's head (its first 64 Ki characters); nothing without one.
std::optional<CharsetDeclaration> FindCharsetDeclaration(QStringView text);

// The encoding a page declared in that character set is written in: ISO-8859-1 (and its other
// names) as Windows-1252, which browsers read for it; UTF-8. Nothing for any other set.
std::optional<TextEncoding> EncodingOfCharset(QStringView name);
// The encodings a declaration and the bytes can agree on.
bool SameCharset(TextEncoding a, TextEncoding b);
// The name of an encoding in messages.
QString EncodingName(TextEncoding encoding);

} // namespace tav
