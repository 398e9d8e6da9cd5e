/*
 * Maps a menu item, given by control array and index, to the function that runs its command. The
 * static table holds one row per item, or a single AnyIndex row where the index is an argument of
 * the command. Small templates and captureless lambdas give commands of different shapes the one
 * signature that CommandHandler asks for. FindMarkupHandler scans the table for a click, while
 * MarkupHandlerCount and MarkupHandlerKey let a caller walk its keys without seeing the handlers.
 */
#include "mainwindow/MarkupHandlers.h"

#include "commands/markup/ModHtmlMath.h"
#include "commands/markup/ModHtmlTags.h"
#include "core/EditorWindow.h"
#include "documents/EditCommands.h"
#include "documents/frmTavDocument.h"

#include <iterator>

namespace tav {

namespace {

// Both members are plain values and the table is const, so rows can be read in any order and
// nothing has to be registered before the first lookup.
struct MarkupHandlerRow
{
    // Indexes are the items' places in their array and may have gaps, which must not be closed up.
    // "mnuDocuments" has no 2, 7, 11, 13 or 14, so a lookup of those finds no handler; renumbering
    // the rows would tie items to the wrong commands.
    CommandKey key;
    // Receives the editor and the clicked index. The AnyIndex rows turn that index from 0-based to
    // 1-based: index 0 of "mnuHeaders" calls InsertTagHeading(1), and index 2 of "mnuFormInput"
    // calls InsertTagInput(3).
    CommandHandler run;
};

// Adapts a command without parameters. The command is a template argument, so each one gets its
// own function whose address fits the table, with no object to hold it. Twin items share an
// instance: "mnuStylesItem" 1 and "mnuStylesPhPopupItem" 5 both point to Markup<InsertTagBold>.
template <void (*Command)()> void Markup(frmTavEditor &, int)
{
    // Neither editor nor index reaches the command, so a command that depends on either needs
    // OnActive or a lambda in its row.
    Command();
}

// Adapts a command that works on a document. The document is looked up at the click and not when
// the table is built, so the command acts on whichever one is active then. The cut, copy, paste
// and delete rows of "mnuStylesPhPopupItem", 0 to 3, go this way.
template <void (*Command)(frmTavDocument &)> void OnActive(frmTavEditor &editor, int)
{
    // qobject_cast gives null both for no active form and for a form of another class; in either
    // case the click does nothing.
    if (auto *document = qobject_cast<frmTavDocument *>(editor.ActiveForm()))
        Command(*document);
}

// The items of the Html and Math menus, of their pop-up twins (which run what their twin
// runs) and of the styles pop-up of the page.
const MarkupHandlerRow kMarkupHandlers[] = {
    {{"mnuDocuments", 0}, &Markup<InsertTagDocType>},
    {{"mnuDocuments", 1}, &Markup<InsertTagHtml>},
    {{"mnuDocuments", 3}, &Markup<InsertTagHead>},
    {{"mnuDocuments", 4}, &Markup<InsertTagBase>},
    {{"mnuDocuments", 5}, &Markup<InsertTagIsIndex>},
    {{"mnuDocuments", 6}, &Markup<InsertTagLink>},
    {{"mnuDocuments", 8}, &Markup<InsertTagNextId>},
    {{"mnuDocuments", 9}, &Markup<InsertTagStyleSheet>},
    {{"mnuDocuments", 10}, &Markup<InsertTagTitle>},
    {{"mnuDocuments", 12}, &Markup<InsertTagBody>},
    {{"mnuDocuments", 15}, &Markup<InsertTagBanner>},
    {{"mnuDocuments", 16}, &Markup<InsertTagDiv>},
    {{"mnuDocuments", 17}, &Markup<InsertTagSpan>},
    {{"mnuDocuments", 18}, &Markup<InsertTagRange>},
    {{"mnuDocuments", 19}, &Markup<InsertTagSpot>},
    {{"mnuMeta", 0}, &Markup<InsertTagMeta>},
    {{"mnuFrames", 0}, &Markup<InsertTagFrameSet>},
    {{"mnuFrames", 1}, &Markup<InsertTagFrame>},
    {{"mnuFrames", 2}, &Markup<InsertTagNoFrames>},
    {{"mnuFrames", 4}, &Markup<InsertTagFloatingFrame>},
    {{"mnuParagraphes", 0}, &Markup<InsertTagAddress>},
    {{"mnuParagraphes", 1}, &Markup<InsertTagBdo>},
    {{"mnuParagraphes", 2}, &Markup<InsertTagBlockQuote>},
    {{"mnuParagraphes", 3}, &Markup<InsertTagByLine>},
    {{"mnuParagraphes", 4}, &Markup<InsertTagCenter>},
    {{"mnuParagraphes", 5}, &Markup<InsertTagHorizontalRule>},
    {{"mnuParagraphes", 6}, &Markup<InsertTagInlineQuote>},
    {{"mnuParagraphes", 7}, &Markup<InsertTagLineBreak>},
    {{"mnuParagraphes", 8}, &Markup<InsertTagListing>},
    {{"mnuParagraphes", 9}, &Markup<InsertTagLiteral>},
    {{"mnuParagraphes", 10}, &Markup<InsertTagMultiCol>},
    {{"mnuParagraphes", 11}, &Markup<InsertTagNoBr>},
    {{"mnuParagraphes", 12}, &Markup<InsertTagParagraph>},
    {{"mnuParagraphes", 13}, &Markup<InsertTagPlainText>},
    {{"mnuParagraphes", 14}, &Markup<InsertTagPreformatted>},
    {{"mnuParagraphes", 15}, &Markup<InsertTagSpacer>},
    {{"mnuParagraphes", 16}, &Markup<InsertTagTab>},
    {{"mnuParagraphes", 17}, &Markup<InsertTagWordBreak>},
    {{"mnuParagraphes", 19}, &Markup<InsertTagBaseFont>},
    {{"mnuParagraphes", 20}, &Markup<InsertTagFont>},
    {{"mnuHeaders", AnyIndex}, [](frmTavEditor &, int index) { InsertTagHeading(index + 1); }},
    {{"mnuStylesItem", 1}, &Markup<InsertTagBold>},
    {{"mnuStylesItem", 2}, &Markup<InsertTagItalic>},
    {{"mnuStylesItem", 3}, &Markup<InsertTagUnderline>},
    {{"mnuStylesItem", 4}, &Markup<InsertTagStrike>},
    {{"mnuStylesItem", 6}, &Markup<InsertTagBig>},
    {{"mnuStylesItem", 7}, &Markup<InsertTagBlink>},
    {{"mnuStylesItem", 8}, &Markup<InsertTagEmphasis>},
    {{"mnuStylesItem", 9}, &Markup<InsertTagKeyboard>},
    {{"mnuStylesItem", 10}, &Markup<InsertTagSmall>},
    {{"mnuStylesItem", 11}, &Markup<InsertTagStrong>},
    {{"mnuStylesItem", 12}, &Markup<InsertTagSubscript>},
    {{"mnuStylesItem", 13}, &Markup<InsertTagSuperscript>},
    {{"mnuStylesItem", 14}, &Markup<InsertTagTypewriter>},
    {{"mnuAutres", 0}, &Markup<InsertTagAbbreviation>},
    {{"mnuAutres", 1}, &Markup<InsertTagAcronym>},
    {{"mnuAutres", 2}, &Markup<InsertTagArgument>},
    {{"mnuAutres", 3}, &Markup<InsertTagAuthor>},
    {{"mnuAutres", 4}, &Markup<InsertTagCitation>},
    {{"mnuAutres", 5}, &Markup<InsertTagCode>},
    {{"mnuAutres", 6}, &Markup<InsertTagComment>},
    {{"mnuAutres", 7}, &Markup<InsertTagDefinition>},
    {{"mnuAutres", 8}, &Markup<InsertTagDeleted>},
    {{"mnuAutres", 9}, &Markup<InsertTagExample>},
    {{"mnuAutres", 10}, &Markup<InsertTagFootnote>},
    {{"mnuAutres", 11}, &Markup<InsertTagInserted>},
    {{"mnuAutres", 12}, &Markup<InsertTagNote>},
    {{"mnuAutres", 13}, &Markup<InsertTagPerson>},
    {{"mnuAutres", 14}, &Markup<InsertTagSample>},
    {{"mnuAutres", 15}, &Markup<InsertTagVariable>},
    {{"mnuFormulaires", 0}, &Markup<InsertTagForm>},
    {{"mnuFormPopupItem", 0}, &Markup<InsertTagForm>},
    {{"mnuFormulaires", 1}, &Markup<InsertTagFieldSet>},
    {{"mnuFormPopupItem", 1}, &Markup<InsertTagFieldSet>},
    {{"mnuFormulaires", 2}, &Markup<InsertTagButton>},
    {{"mnuFormPopupItem", 2}, &Markup<InsertTagButton>},
    {{"mnuFormulaires", 3}, &Markup<InsertTagLabel>},
    {{"mnuFormPopupItem", 3}, &Markup<InsertTagLabel>},
    {{"mnuFormulaires", 4}, &Markup<InsertTagLegend>},
    {{"mnuFormPopupItem", 4}, &Markup<InsertTagLegend>},
    {{"mnuFormulaires", 6}, &Markup<InsertTagOption>},
    {{"mnuFormPopupItem", 6}, &Markup<InsertTagOption>},
    {{"mnuFormulaires", 7}, &Markup<InsertTagSelect>},
    {{"mnuFormPopupItem", 7}, &Markup<InsertTagSelect>},
    {{"mnuFormulaires", 8}, &Markup<InsertTagTextArea>},
    {{"mnuFormPopupItem", 8}, &Markup<InsertTagTextArea>},
    {{"mnuFormInput", AnyIndex}, [](frmTavEditor &, int index) { InsertTagInput(index + 1); }},
    {{"mnuFormInputPopup", AnyIndex}, [](frmTavEditor &, int index) { InsertTagInput(index + 1); }},
    {{"mnuListes", 0}, &Markup<InsertTagOrderedList>},
    {{"mnuListPopupItem", 0}, &Markup<InsertTagOrderedList>},
    {{"mnuListes", 1}, &Markup<InsertTagBulletedList>},
    {{"mnuListPopupItem", 1}, &Markup<InsertTagBulletedList>},
    {{"mnuListes", 2}, &Markup<InsertTagDirectoryList>},
    {{"mnuListPopupItem", 2}, &Markup<InsertTagDirectoryList>},
    {{"mnuListes", 3}, &Markup<InsertTagMenuList>},
    {{"mnuListPopupItem", 3}, &Markup<InsertTagMenuList>},
    {{"mnuListes", 4}, &Markup<InsertTagListItem>},
    {{"mnuListPopupItem", 4}, &Markup<InsertTagListItem>},
    {{"mnuListes", 6}, &Markup<InsertTagDefinitionList>},
    {{"mnuListPopupItem", 6}, &Markup<InsertTagDefinitionList>},
    {{"mnuListes", 7}, &Markup<InsertTagDefinitionTerm>},
    {{"mnuListPopupItem", 7}, &Markup<InsertTagDefinitionTerm>},
    {{"mnuListes", 8}, &Markup<InsertTagDefinitionData>},
    {{"mnuListPopupItem", 8}, &Markup<InsertTagDefinitionData>},
    {{"mnuTableaux", 0}, &Markup<InsertTagTable>},
    {{"mnuTablePopupItem", 0}, &Markup<InsertTagTable>},
    {{"mnuTableaux", 1}, &Markup<InsertTagTableCaption>},
    {{"mnuTablePopupItem", 1}, &Markup<InsertTagTableCaption>},
    {{"mnuTableaux", 2}, &Markup<InsertTagColGroup>},
    {{"mnuTablePopupItem", 2}, &Markup<InsertTagColGroup>},
    {{"mnuTableaux", 3}, &Markup<InsertTagColumn>},
    {{"mnuTablePopupItem", 3}, &Markup<InsertTagColumn>},
    {{"mnuTableaux", 4}, &Markup<InsertTagTableHead>},
    {{"mnuTablePopupItem", 4}, &Markup<InsertTagTableHead>},
    {{"mnuTableaux", 5}, &Markup<InsertTagTableBody>},
    {{"mnuTablePopupItem", 5}, &Markup<InsertTagTableBody>},
    {{"mnuTableaux", 6}, &Markup<InsertTagTableFoot>},
    {{"mnuTablePopupItem", 6}, &Markup<InsertTagTableFoot>},
    {{"mnuTableaux", 7}, &Markup<InsertTagTableHeader>},
    {{"mnuTablePopupItem", 7}, &Markup<InsertTagTableHeader>},
    {{"mnuTableaux", 8}, &Markup<InsertTagTableData>},
    {{"mnuTablePopupItem", 8}, &Markup<InsertTagTableData>},
    {{"mnuTableaux", 9}, &Markup<InsertTagTableRow>},
    {{"mnuTablePopupItem", 9}, &Markup<InsertTagTableRow>},
    {{"mnuInsertionItem", 0}, &Markup<InsertTagAnchorName>},
    {{"mnuInsertionItem", 1}, &Markup<InsertTagHyperlink>},
    {{"mnuInsertionItem", 2}, &Markup<InsertTagMailTo>},
    {{"mnuInsertionItem", 4}, &Markup<InsertTagImage>},
    {{"mnuInsertionItem", 8}, &Markup<InsertTagAviVideo>},
    {{"mnuInsertionItem", 9}, &Markup<InsertTagMarquee>},
    {{"mnuInsertionItem", 10}, &Markup<InsertTagBgSound>},
    {{"mnuClientSideItem", 0}, &Markup<InsertTagMap>},
    {{"mnuClientSideItem", 1}, &Markup<InsertTagArea>},
    {{"mnuFigure", 0}, &Markup<InsertTagFig>},
    {{"mnuFigure", 2}, &Markup<InsertTagFigCaption>},
    {{"mnuFigure", 3}, &Markup<InsertTagCredit>},
    {{"mnuFigure", 4}, &Markup<InsertTagOverlay>},
    {{"mnuObjetOLE", 0}, &Markup<InsertTagEmbed>},
    {{"mnuObjetOLE", 1}, &Markup<InsertTagNoEmbed>},
    {{"mnuHotJava", 0}, &Markup<InsertTagApplet>},
    {{"mnuHotJava", 1}, &Markup<InsertTagAppletParam>},
    {{"mnuActiveX", 0}, &Markup<InsertTagObject>},
    {{"mnuActiveX", 1}, &Markup<InsertTagObjectParam>},
    {{"mnuMath", 0}, &Markup<InsertMathElement>},
    {{"mnuMath", 2}, &Markup<InsertMathAbove>},
    {{"mnuMath", 4}, &Markup<InsertMathBelow>},
    {{"mnuMath", 7}, &Markup<InsertMathSubscript>},
    {{"mnuMath", 8}, &Markup<InsertMathSuperscript>},
    {{"mnuMath", 13}, &Markup<InsertMathSymbolsSet>},
    {{"mnuArray", 0}, &Markup<InsertMathArray>},
    {{"mnuArray", 2}, &Markup<InsertMathItem>},
    {{"mnuArray", 3}, &Markup<InsertMathRow>},
    {{"mnuBox", 0}, &Markup<InsertMathBox>},
    {{"mnuBox", 2}, &Markup<InsertMathAtop>},
    {{"mnuBox", 3}, &Markup<InsertMathChoose>},
    {{"mnuBox", 4}, &Markup<InsertMathLeft>},
    {{"mnuBox", 5}, &Markup<InsertMathOver>},
    {{"mnuBox", 6}, &Markup<InsertMathRight>},
    {{"mnuRoot", 0}, &Markup<InsertMathRoot>},
    {{"mnuRoot", 1}, &Markup<InsertMathRootOf>},
    {{"mnuRoot", 2}, &Markup<InsertMathSquareRoot>},
    {{"mnuSymbols", 0}, &Markup<InsertMathBar>},
    {{"mnuSymbols", 1}, &Markup<InsertMathDot>},
    {{"mnuSymbols", 2}, &Markup<InsertMathDdot>},
    {{"mnuSymbols", 3}, &Markup<InsertMathHat>},
    {{"mnuSymbols", 4}, &Markup<InsertMathTilde>},
    {{"mnuSymbols", 5}, &Markup<InsertMathVec>},
    {{"mnuMathFont", 0}, &Markup<InsertMathBold>},
    {{"mnuMathFont", 1}, &Markup<InsertMathUpright>},
    {{"mnuMathFont", 2}, &Markup<InsertMathUprightBold>},
    {{"mnuStylesPhPopupItem", 0}, &OnActive<CutToClipboard>},
    {{"mnuStylesPhPopupItem", 1}, &OnActive<CopyToClipboard>},
    {{"mnuStylesPhPopupItem", 2}, &OnActive<PasteFromClipboard>},
    {{"mnuStylesPhPopupItem", 3}, &OnActive<DeleteSelection>},
    {{"mnuStylesPhPopupItem", 5}, &Markup<InsertTagBold>},
    {{"mnuStylesPhPopupItem", 6}, &Markup<InsertTagItalic>},
    {{"mnuStylesPhPopupItem", 7}, &Markup<InsertTagUnderline>},
    {{"mnuStylesPhPopupItem", 8}, &Markup<InsertTagStrike>},
    {{"mnuStylesPhPopupItem", 10}, &Markup<InsertTagBig>},
    {{"mnuStylesPhPopupItem", 11}, &Markup<InsertTagBlink>},
    {{"mnuStylesPhPopupItem", 12}, &Markup<InsertTagEmphasis>},
    {{"mnuStylesPhPopupItem", 13}, &Markup<InsertTagKeyboard>},
    {{"mnuStylesPhPopupItem", 14}, &Markup<InsertTagSmall>},
    {{"mnuStylesPhPopupItem", 15}, &Markup<InsertTagStrong>},
    {{"mnuStylesPhPopupItem", 16}, &Markup<InsertTagSubscript>},
    {{"mnuStylesPhPopupItem", 17}, &Markup<InsertTagSuperscript>},
    {{"mnuStylesPhPopupItem", 18}, &Markup<InsertTagTypewriter>},
};

} // namespace

// Looks for an exact index first and falls back on the array's AnyIndex row. ("mnuMeta", 0)
// returns its own row's handler; ("mnuHeaders", 2) matches no exact row and returns the lambda,
// which called with 2 inserts heading 3; ("mnuDocuments", 2) has neither and returns null. The
// handler does not remember the index, so the caller has to pass the same one again when it runs
// it.
CommandHandler FindMarkupHandler(const QString &array, int index)
{
    // Remembers an AnyIndex row until the scan ends, so that an exact row wins wherever it stands
    // in the table. This lets one item of a family be given its own command by adding a row.
    CommandHandler family = nullptr;
    for (const MarkupHandlerRow &row : kMarkupHandlers) {
        // The whole name is compared, case included, so "mnuFormInput" does not catch the items of
        // "mnuFormInputPopup".
        if (array != QLatin1String(row.key.array))
            continue;
        // Returns at the first exact match; a second row with the same key further down would
        // never be reached.
        if (row.key.index == index)
            return row.run;
        // No return here, since an exact row may still follow. Of two AnyIndex rows for one array,
        // the later would win, unlike with exact rows.
        if (row.key.index == AnyIndex)
            family = row.run;
    }
    // Still null when the array is unknown or the index falls in a gap, so the result has to be
    // tested before it is called.
    return family;
}

// Gives the upper bound for MarkupHandlerKey: positions run from 0 to this count less one. It
// counts rows and not menu items, as an AnyIndex row stands for several.
int MarkupHandlerCount()
{
    // Taken from the array's type at compile time, so it follows the table when rows are added or
    // removed.
    return int(std::size(kMarkupHandlers));
}

// The position must lie from 0 up to MarkupHandlerCount() less one; it is not checked here. Keys
// come in table order, which is not sorted: menu and pop-up twins alternate in places.
CommandKey MarkupHandlerKey(int at)
{
    // The index in the key may be AnyIndex, which a caller has to treat as a whole array and not
    // as one item.
    return kMarkupHandlers[at].key;
}

} // namespace tav
