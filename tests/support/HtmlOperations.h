/*
 * Turns an operation's name, held as text, into a call of the HtmlEngine method of that name, so
 * that tests can go through operations as data. A static table maps names to small functions that
 * take the engine as an argument, so one table serves every engine passed in. A name without an
 * entry fails the test and calls nothing.
 */
#pragma once

#include "platform/HtmlEngine.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>

#include <functional>

namespace tav::test {

// Runs the engine's operation of that name as a command calls it.
inline void RunHtmlOperation(HtmlEngine &engine, const QString &operation)
{
// Makes the key and the call from one word, so the two cannot drift apart: RUN(TagBold) becomes
// the pair "TagBold" and a lambda calling e.TagBold(). It fits only methods that can be called
// without arguments, and a misspelt name does not compile.
#define RUN(name)                                                                                  \
    {                                                                                              \
        QStringLiteral(#name), [](HtmlEngine &e) { e.name(); }                                     \
    }
    // Filled on the first call and kept for the run. The last four entries are written out because
    // their methods are called with an argument, false in each case. Operations such as TagTable
    // or TagImage, which HtmlDialogDriver.h answers, have no entry here.
    static const QHash<QString, std::function<void(HtmlEngine &)>> operations = {
        RUN(TagDocType),
        RUN(TagHtml),
        RUN(TagNextId),
        RUN(EditStyleSheet),
        RUN(TagTitle),
        RUN(TagBanner),
        RUN(TagDiv),
        RUN(TagSpan),
        RUN(TagRange),
        RUN(TagSpot),
        RUN(TagNoFrames),
        RUN(TagAddress),
        RUN(TagBdo),
        RUN(TagBlockQuote),
        RUN(TagCenter),
        RUN(TagHorizontalRule),
        RUN(TagInlineQuote),
        RUN(TagLineBreak),
        RUN(TagListing),
        RUN(TagMultiCol),
        RUN(TagNoBr),
        RUN(TagParagraph),
        RUN(TagPlainText),
        RUN(TagPreformatted),
        RUN(TagSpacer),
        RUN(TagTab),
        RUN(TagHeading1),
        RUN(TagHeading2),
        RUN(TagHeading3),
        RUN(TagHeading4),
        RUN(TagHeading5),
        RUN(TagHeading6),
        RUN(TagBold),
        RUN(TagItalic),
        RUN(TagUnderline),
        RUN(TagStrike),
        RUN(TagBig),
        RUN(TagEmphasis),
        RUN(TagKeyboard),
        RUN(TagSmall),
        RUN(TagStrong),
        RUN(TagSubscript),
        RUN(TagSuperscript),
        RUN(TagTypewriter),
        RUN(TagAbbreviation),
        RUN(TagAcronym),
        RUN(TagArgument),
        RUN(TagAuthor),
        RUN(TagCitation),
        RUN(TagCode),
        RUN(TagComment),
        RUN(TagDefinition),
        RUN(TagDeleted),
        RUN(TagExample),
        RUN(TagFootnote),
        RUN(TagInserted),
        RUN(TagNote),
        RUN(TagPerson),
        RUN(TagSample),
        RUN(TagVariable),
        RUN(TagFieldSet),
        RUN(TagButton),
        RUN(TagLabel),
        RUN(TagLegend),
        RUN(TagOption),
        RUN(TagSelect),
        RUN(TagTextArea),
        RUN(TagOrderedList),
        RUN(TagBulletedList),
        RUN(TagDirectoryList),
        RUN(TagMenuList),
        RUN(TagListItem),
        RUN(TagDefinitionList),
        RUN(TagDefinitionTerm),
        RUN(TagDefinitionData),
        RUN(TagTableCaption),
        RUN(TagColGroup),
        RUN(TagColumn),
        RUN(TagTableHead),
        RUN(TagTableBody),
        RUN(TagTableFoot),
        RUN(TagTableHeader),
        RUN(TagTableData),
        RUN(TagTableRow),
        RUN(TagMap),
        RUN(TagArea),
        RUN(TagFig),
        RUN(TagFigCaption),
        RUN(TagCredit),
        RUN(TagOverlay),
        RUN(MathElement),
        RUN(MathSymbolsSet),
        RUN(MathBold),
        RUN(TagInputFile),
        RUN(TagInputImage),
        RUN(TagInputRange),
        RUN(TagInputScribble),
        RUN(TagInputUrl),
        {QStringLiteral("TagInputText"), [](HtmlEngine &e) { e.TagInputText(false); }},
        {QStringLiteral("TagInputCheckBox"), [](HtmlEngine &e) { e.TagInputCheckBox(false); }},
        {QStringLiteral("TagInputAudio"), [](HtmlEngine &e) { e.TagInputAudio(false); }},
        {QStringLiteral("TagInputReset"), [](HtmlEngine &e) { e.TagInputReset(false); }},
    };
#undef RUN
    const auto it = operations.constFind(operation);
    // A fatal assertion returns from this function, which keeps the end iterator from being
    // dereferenced below. It does not stop the calling test, which goes on with the failure
    // recorded. The macro needs a function returning void, so this one cannot give back a result.
    ASSERT_NE(it, operations.constEnd()) << "no way to run " << operation.toStdString();
    (*it)(engine);
}

} // namespace tav::test
