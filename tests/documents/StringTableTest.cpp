#include "core/StringTable.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(StringTable, HoldsTheEditCommandTextsOfBothLanguages)
{
    const struct
    {
        int number;
        const char16_t *text;
    } cases[] = {
        {29, u"&Annuler"},
        {30, u"Impossible d'&Annuler"},
        {31, u"&Répéter"},
        {32, u"Impossible de &Répéter"},
        {220, u"&Undo"},
        {221, u"Can't &Undo"},
        {222, u"&Redo"},
        {223, u"Can't &Redo"},
        {376, u"Annuler"},
        {377, u"Répéter"},
        {378, u"Impossible d'Annuler"},
        {379, u"Impossible de Répéter"},
        {380, u"Undo"},
        {381, u"Redo"},
        {382, u"Can't Undo"},
        {383, u"Can't Redo"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ResString(c.number), QString::fromUtf16(c.text)) << c.number;
    EXPECT_TRUE(ResString(0).isEmpty());
    EXPECT_TRUE(ResString(99999).isEmpty());
    for (int number : ResStringNumbers())
        EXPECT_FALSE(ResString(number).isEmpty()) << number;
}

} // namespace
} // namespace tav::test
