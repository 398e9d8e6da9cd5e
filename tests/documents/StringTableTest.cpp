/*
 * Pins the contents of the numbered string table, where code asks for a caption by its number and
 * gets the French or the English text. One test compares known texts and the answer for unknown
 * numbers, the other compares the full list of numbers in use.
 */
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
    // A number without an entry gives an empty string and no failure, so an empty text can mean
    // only a missing entry, provided that no listed entry is empty. The loop below checks that.
    EXPECT_TRUE(ResString(0).isEmpty());
    EXPECT_TRUE(ResString(99999).isEmpty());
    for (int number : ResStringNumbers())
        EXPECT_FALSE(ResString(number).isEmpty()) << number;
}

TEST(StringTable, HoldsTheNumbersOfTheCaptionsAndNoOthers)
{
    QList<int> expected;
    const auto add = [&expected](int first, int last) {
        for (int number = first; number <= last; ++number)
            expected << number;
    };
    // Both ends of a range are included. The ranges add up to 543 numbers, and since lists compare
    // in order, the table must report them ascending.
    add(15, 195);  // French menus and toolbar tooltips
    add(206, 242); // their English partners; 243 to 247 were never used
    add(248, 366);
    add(376, 383); // the Undo and Repeat buttons' tooltips
    add(386, 583); // the later additions
    EXPECT_EQ(ResStringNumbers(), expected);
}

} // namespace
} // namespace tav::test
