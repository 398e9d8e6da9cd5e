#include "database/FormTextarea.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(FormTextarea, IsARealTextareaWithItsValueAsEscapedContent)
{
    struct Case
    {
        const char *name, *cols, *rows, *value, *error;
        TextareaSize order;
        const char *expected;
    };
    const Case cases[] = {
        {"Notes", "70", "10", "", "", TextareaSize::RowsFirst,
         R"(<textarea name="Notes" rows=10 cols=70></textarea>)"},
        {"Notes", "70", "30", "", "", TextareaSize::ColsFirst,
         R"(<textarea name="Notes" cols=70 rows=30></textarea>)"},
        {"Notes", "70", "10", "a < b & \"c\"", "", TextareaSize::RowsFirst,
         R"(<textarea name="Notes" rows=10 cols=70>a &lt; b &amp; "c"</textarea>)"},
        {"Long text", "", "", "x", "", TextareaSize::RowsFirst,
         R"(<textarea name="Long text">x</textarea>)"},
        // names and error texts come from the database: their quotes cannot end the attribute
        {"say \"x\"", "70", "10", "", "must \"be\" set", TextareaSize::RowsFirst,
         R"(<textarea name="say &quot;x&quot;" rows=10 cols=70 error="must &quot;be&quot; set"></textarea>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormTextarea(QString::fromUtf8(c.name), QString::fromUtf8(c.cols),
                               QString::fromUtf8(c.rows), QString::fromUtf8(c.value),
                               QString::fromUtf8(c.error), c.order),
                  QString::fromUtf8(c.expected))
            << c.value;
}

} // namespace
} // namespace tav::test
