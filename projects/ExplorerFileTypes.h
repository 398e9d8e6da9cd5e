#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace tav {

// The content types that open as text in the editor, and that mark a selection editable.
inline const char16_t *const kEditableTypes[] = {
    u"text/css",      u"text/html", u"text/plain",        u"text/asp",          u"text/javascript",
    u"text/vbscript", u"text/tcl",  u"application/x-cdf", u"application/x-perl"};
// What the file command Edit opens: the editable types and style sheets of transforms.
inline const char16_t *const kOpenableTypes[] = {
    u"text/css",      u"text/html", u"text/plain", u"text/asp",          u"text/javascript",
    u"text/vbscript", u"text/tcl",  u"text/xsl",   u"application/x-cdf", u"application/x-perl"};
inline const char16_t *const kImageTypes[] = {u"image/gif", u"image/jpeg"};
inline const char16_t *const kPageExtensions[] = {u".htm", u".html", u".ht3"};
// Pages that only a server can show.
inline const char16_t *const kServerPageExtensions[] = {
    u".asp", u".shtm", u".stm", u".shtml", u".sht", u".sht3", u".cfm", u".cfml", u".hts"};

template <std::size_t N> bool OneOf(const QString &text, const char16_t *const (&list)[N])
{
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char16_t *item) { return text == QStringView(item); });
}

// The content type of a file name or path.
QString ExplorerContentType(const QString &fileName);

} // namespace tav
