/*
 * Compares whole strings returned by FormTextarea over a table of name, size, value and expected
 * element.
 */
#include "database/FormTextarea.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(FormTextarea, IsARealTextareaWithItsValueAsEscapedContent)
{
    struct Case
    {
        const char *name, *cols, *rows, *value, *expected;
    };
    // Empty cols and rows drop both attributes, a name keeps its blank inside the quotes, and
    // double quotes in the value stay as they are.
    const Case cases[] = {
        {"Notes", "70", "30", "", R"(<textarea name="Notes" cols=70 rows=30></textarea>)"},
        {"Notes", "70", "10", "a < b & \"c\"",
         R"(<textarea name="Notes" cols=70 rows=10>a &lt; b &amp; "c"</textarea>)"},
        {"Long text", "", "", "x", R"(<textarea name="Long text">x</textarea>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormTextarea(QString::fromUtf8(c.name), QString::fromUtf8(c.cols),
                               QString::fromUtf8(c.rows), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.expected))
            << c.value;
}

} // namespace
} // namespace tav::test
