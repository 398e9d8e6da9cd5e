/*
 * Inserts INPUT fields and headings through the main window's HTML engine. Both commands turn
 * numbers from the caller into a pointer to an engine operation by table lookup, and both need an
 * engine and an active page before they touch anything. The picture folder is set before the
 * operation runs, and the focus returns to the page afterwards, even when the numbers name no
 * operation.
 */
#include "commands/markup/MarkupEngine.h"
#include "commands/markup/ModHtmlTags.h"

#include <array>

namespace tav {

namespace {

using VariantOperation = void (HtmlEngine::*)(bool);

// The operation of a kind and sub-kind; null when the pair names none.
struct InputChoice
{
    // At most one of the two pointers is set.
    VariantOperation variant = nullptr; // takes the variant flag
    void (HtmlEngine::*plain)() = nullptr;
};

// Kinds 4 to 8 have a single operation each and ignore subKind. The others pick a row by kind and
// a column by subKind: kind 3 with subKind 2 reads row 2, column 1, which is TagInputDate.
InputChoice ChooseInput(int kind, std::optional<int> subKind)
{
    // Rows shorter than five are filled up with null, so kind 1 with subKind 3 passes the range
    // checks below and still yields no operation.
    static const std::array<std::array<VariantOperation, 5>, 4> variants = {{
        {&HtmlEngine::TagInputText, &HtmlEngine::TagInputPassword},
        {&HtmlEngine::TagInputCheckBox, &HtmlEngine::TagInputRadio},
        {&HtmlEngine::TagInputAudio, &HtmlEngine::TagInputDate, &HtmlEngine::TagInputFloat,
         &HtmlEngine::TagInputHidden, &HtmlEngine::TagInputInt},
        {&HtmlEngine::TagInputReset, &HtmlEngine::TagInputSubmit},
    }};
    switch (kind) {
    case 4:
        return {nullptr, &HtmlEngine::TagInputFile};
    case 5:
        return {nullptr, &HtmlEngine::TagInputImage};
    case 6:
        return {nullptr, &HtmlEngine::TagInputRange};
    case 7:
        return {nullptr, &HtmlEngine::TagInputScribble};
    case 8:
        return {nullptr, &HtmlEngine::TagInputUrl};
    default:
        break;
    }
    // Kind 9 takes the last row; kind 4, which would also give 3, has already returned in the
    // switch.
    const int row = kind == 9 ? 3 : kind - 1;
    if (row < 0 || row > 3)
        return {};
    // Without a sub-kind the first operation of the row stands for the whole kind, and
    // InsertTagInput then passes false as its flag.
    if (!subKind)
        return {variants[std::size_t(row)][0], nullptr};
    if (*subKind < 1 || *subKind > 5)
        return {};
    return {variants[std::size_t(row)][std::size_t(*subKind - 1)], nullptr};
}

} // namespace

void InsertTagInput(int kind, std::optional<int> subKind)
{
    HtmlEngine *engine = TheHtmlEngine();
    if (!engine || !ActiveTexte())
        return;
    SetDefaultFolder(*engine, &GeneralSettings::gPictureFiles);
    const InputChoice choice = ChooseInput(kind, subKind);
    if (choice.variant)
        (engine->*choice.variant)(subKind.has_value());
    else if (choice.plain)
        (engine->*choice.plain)();
    GiveFocusToTexte();
}

void InsertTagHeading(int level)
{
    // Index 0 holds level 1, hence the range check and the subtraction before the lookup.
    static constexpr std::array<void (HtmlEngine::*)(const HtmlEngine::OptionalText &), 6>
        headings = {&HtmlEngine::TagHeading1, &HtmlEngine::TagHeading2, &HtmlEngine::TagHeading3,
                    &HtmlEngine::TagHeading4, &HtmlEngine::TagHeading5, &HtmlEngine::TagHeading6};
    HtmlEngine *engine = TheHtmlEngine();
    if (!engine || !ActiveTexte())
        return;
    SetDefaultFolder(*engine, &GeneralSettings::gPictureFiles);
    if (level >= 1 && level <= 6)
        (engine->*headings[std::size_t(level - 1)])(SelectionArgument());
    GiveFocusToTexte();
}

} // namespace tav
