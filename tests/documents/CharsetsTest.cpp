/*
 * Runs a table of small pages through FindCharsetDeclaration and hands each name it finds to
 * EncodingOfCharset. A charset counts when it stands inside a meta tag; the same words in body
 * text or after the tag has closed give no declaration.
 */
#include "documents/Charsets.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(Charsets, TheDeclarationIsTheCharsetOfAMetaTagTable)
{
    struct Case
    {
        const char *page;
        const char *name; // nullptr: no declaration
        // Empty in two different cases: the page declares nothing, or it declares a name without a
        // supported encoding, such as shift_jis. The name field tells them apart.
        std::optional<TextEncoding> encoding;
    };
    const Case cases[] = {
        {R"(<meta http-equiv="Content-Type" content="text/html;charset=iso-8859-1">)", "iso-8859-1",
         TextEncoding::Windows1252},
        {R"(<META HTTP-EQUIV='content-type' CONTENT='text/html; charset = ISO_8859-1'>)",
         "ISO_8859-1", TextEncoding::Windows1252},
        {"<head>\n<meta charset=\"UTF-8\">", "UTF-8", TextEncoding::Utf8},
        {"<meta\ncharset=utf8>", "utf8", TextEncoding::Utf8},
        {"<meta charset=windows-1252>", "windows-1252", TextEncoding::Windows1252},
        {"<meta charset=\"shift_jis\">", "shift_jis", std::nullopt},
        {"<p>charset=utf-8</p>", nullptr, std::nullopt},
        {"<meta name=x> charset=utf-8", nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        const QString page = QString::fromUtf8(c.page);
        const std::optional<CharsetDeclaration> found = FindCharsetDeclaration(page);
        ASSERT_EQ(found.has_value(), c.name != nullptr) << c.page;
        if (!found)
            continue;
        EXPECT_EQ(found->name, QString::fromUtf8(c.name)) << c.page;
        // The start is an index into the QString. For <meta charset=windows-1252> it is 14, just
        // past the equals sign.
        EXPECT_EQ(page.mid(found->start, found->name.size()), found->name) << c.page;
        EXPECT_EQ(EncodingOfCharset(found->name), c.encoding) << c.page;
    }
}

} // namespace
} // namespace tav::test
