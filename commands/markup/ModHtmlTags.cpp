/*
 * Binds each simple tag command to its engine operation, and decides for each whether the
 * selection is passed and which start folder is set. RunMarkupOnSelection suits operations that
 * take an optional text; RunMarkup calls the operation with the engine alone. Both end in the same
 * sequence of checks, folder, operation and focus, so a command here holds no state and needs no
 * check of its own. A new command has to choose the helper that matches the parameters of its
 * operation.
 */
#include "commands/markup/ModHtmlTags.h"

#include "commands/markup/MarkupEngine.h"
#include "platform/HtmlEngine.h"

namespace tav {

// The commands that need nothing but their engine operation, their start folder and, for an
// element that holds text, the selection.

void InsertTagAbbreviation()
{
    // With no text selected the operation still runs and receives an empty optional, not an empty
    // string.
    RunMarkupOnSelection(&HtmlEngine::TagAbbreviation);
}

void InsertTagAcronym()
{
    RunMarkupOnSelection(&HtmlEngine::TagAcronym);
}

void InsertTagObject()
{
    // The folder is given as a pointer to a settings member and read when the command runs, so a
    // changed setting counts from the next call on.
    RunMarkup(&HtmlEngine::TagObject, &GeneralSettings::gOtherFiles);
}

void InsertTagObjectParam()
{
    // A lambda makes the call without arguments; the bare member pointer could not supply default
    // arguments or pick an overload. The same form serves InsertTagAppletParam and
    // InsertTagExample.
    RunMarkup([](HtmlEngine &engine) { engine.TagObjectParam(); });
}

void InsertTagAddress()
{
    RunMarkupOnSelection(&HtmlEngine::TagAddress);
}

void InsertTagAnchorName()
{
    RunMarkupOnSelection(&HtmlEngine::TagAnchorName);
}

void InsertTagApplet()
{
    // Applets have a folder setting of their own, apart from the gOtherFiles that objects and
    // embedded files start in.
    RunMarkup(&HtmlEngine::TagApplet, &GeneralSettings::gAppletFiles);
}

void InsertTagAppletParam()
{
    RunMarkup([](HtmlEngine &engine) { engine.TagAppletParam(); });
}

void InsertTagArgument()
{
    RunMarkupOnSelection(&HtmlEngine::TagArgument);
}

void InsertTagAuthor()
{
    RunMarkupOnSelection(&HtmlEngine::TagAuthor);
}

void InsertTagBanner()
{
    RunMarkupOnSelection(&HtmlEngine::TagBanner);
}

void InsertTagBaseFont()
{
    // With no folder named, SetDefaultFolder leaves the engine untouched, so a folder set by an
    // earlier command is not reset here.
    RunMarkup(&HtmlEngine::TagBaseFont);
}

void InsertTagBdo()
{
    RunMarkup(&HtmlEngine::TagBdo);
}

void InsertTagBgSound()
{
    // The folder must be set before the operation, which RunMarkup guarantees; set afterwards, it
    // would come too late for a file dialog opened by the operation.
    RunMarkup(&HtmlEngine::TagBgSound, &GeneralSettings::gSoundFiles);
}

void InsertTagBig()
{
    RunMarkupOnSelection(&HtmlEngine::TagBig);
}

void InsertTagBlink()
{
    // Unlike InsertTagBold or InsertTagBig, this one does not hand over the selection: RunMarkup
    // passes nothing but the engine.
    RunMarkup(&HtmlEngine::TagBlink);
}

void InsertTagBlockQuote()
{
    // Selection and folder are independent choices, and this command uses both. The HTML folder
    // also serves InsertTagInlineQuote, InsertTagDeleted and InsertTagInserted; in HTML 4 all four
    // elements can cite the address of a source.
    RunMarkupOnSelection(&HtmlEngine::TagBlockQuote, &GeneralSettings::gHtmlFiles);
}

void InsertTagBold()
{
    RunMarkupOnSelection(&HtmlEngine::TagBold);
}

void InsertTagBulletedList()
{
    // The list commands pass no selection, while InsertTagListItem does: selected text goes into
    // an item, not into the list around it.
    RunMarkup(&HtmlEngine::TagBulletedList);
}

void InsertTagButton()
{
    RunMarkup(&HtmlEngine::TagButton);
}

void InsertTagByLine()
{
    RunMarkup(&HtmlEngine::TagByLine);
}

void InsertTagCenter()
{
    RunMarkupOnSelection(&HtmlEngine::TagCenter);
}

void InsertTagCitation()
{
    RunMarkupOnSelection(&HtmlEngine::TagCitation);
}

void InsertTagCode()
{
    RunMarkupOnSelection(&HtmlEngine::TagCode);
}

void InsertTagComment()
{
    RunMarkupOnSelection(&HtmlEngine::TagComment);
}

void InsertTagCredit()
{
    RunMarkup(&HtmlEngine::TagCredit);
}

void InsertTagDefinition()
{
    RunMarkupOnSelection(&HtmlEngine::TagDefinition);
}

void InsertTagDefinitionData()
{
    RunMarkupOnSelection(&HtmlEngine::TagDefinitionData);
}

void InsertTagDefinitionList()
{
    // Only the term and data commands of a definition list receive the selection; the list itself
    // gets none.
    RunMarkup(&HtmlEngine::TagDefinitionList);
}

void InsertTagDefinitionTerm()
{
    RunMarkupOnSelection(&HtmlEngine::TagDefinitionTerm);
}

void InsertTagDeleted()
{
    RunMarkupOnSelection(&HtmlEngine::TagDeleted, &GeneralSettings::gHtmlFiles);
}

void InsertTagDirectoryList()
{
    RunMarkup(&HtmlEngine::TagDirectoryList);
}

void InsertTagDiv()
{
    RunMarkup(&HtmlEngine::TagDiv);
}

void InsertTagEmbed()
{
    RunMarkup(&HtmlEngine::TagEmbed, &GeneralSettings::gOtherFiles);
}

void InsertTagEmphasis()
{
    RunMarkupOnSelection(&HtmlEngine::TagEmphasis);
}

void InsertTagExample()
{
    RunMarkup([](HtmlEngine &engine) { engine.TagExample(); });
}

void InsertTagFieldSet()
{
    RunMarkup(&HtmlEngine::TagFieldSet);
}

void InsertTagFig()
{
    // The figure starts in the picture folder, but its caption, which holds text only, sets no
    // folder.
    RunMarkupOnSelection(&HtmlEngine::TagFig, &GeneralSettings::gPictureFiles);
}

void InsertTagFigCaption()
{
    RunMarkupOnSelection(&HtmlEngine::TagFigCaption);
}

void InsertTagFont()
{
    RunMarkup(&HtmlEngine::TagFont);
}

void InsertTagOption()
{
    RunMarkupOnSelection(&HtmlEngine::TagOption);
}

void InsertTagSelect()
{
    RunMarkup(&HtmlEngine::TagSelect);
}

void InsertTagTextArea()
{
    RunMarkup(&HtmlEngine::TagTextArea);
}

void InsertTagFootnote()
{
    RunMarkupOnSelection(&HtmlEngine::TagFootnote);
}

void InsertTagFrameSet()
{
    RunMarkup(&HtmlEngine::TagFrameSet);
}

void InsertTagHorizontalRule()
{
    RunMarkup(&HtmlEngine::TagHorizontalRule, &GeneralSettings::gPictureFiles);
}

void InsertTagImage()
{
    RunMarkup(&HtmlEngine::TagImage, &GeneralSettings::gPictureFiles);
}

void InsertTagInlineQuote()
{
    RunMarkupOnSelection(&HtmlEngine::TagInlineQuote, &GeneralSettings::gHtmlFiles);
}

void InsertTagInserted()
{
    RunMarkupOnSelection(&HtmlEngine::TagInserted, &GeneralSettings::gHtmlFiles);
}

void InsertTagItalic()
{
    RunMarkupOnSelection(&HtmlEngine::TagItalic);
}

void InsertTagKeyboard()
{
    RunMarkupOnSelection(&HtmlEngine::TagKeyboard);
}

void InsertTagLabel()
{
    RunMarkup(&HtmlEngine::TagLabel);
}

void InsertTagLegend()
{
    RunMarkup(&HtmlEngine::TagLegend);
}

void InsertTagLineBreak()
{
    // The selection is passed here too, although a line break holds no text in HTML; what becomes
    // of it is up to the engine operation.
    RunMarkupOnSelection(&HtmlEngine::TagLineBreak);
}

void InsertTagListing()
{
    RunMarkupOnSelection(&HtmlEngine::TagListing);
}

void InsertTagListItem()
{
    RunMarkupOnSelection(&HtmlEngine::TagListItem, &GeneralSettings::gPictureFiles);
}

void InsertTagLiteral()
{
    RunMarkup(&HtmlEngine::TagLiteral);
}

void InsertTagArea()
{
    // An area leads to a page, so the start folder is the one for HTML files and not the one for
    // pictures. The surrounding map sets none.
    RunMarkup(&HtmlEngine::TagArea, &GeneralSettings::gHtmlFiles);
}

void InsertTagMap()
{
    RunMarkup(&HtmlEngine::TagMap);
}

void InsertTagMarquee()
{
    RunMarkupOnSelection(&HtmlEngine::TagMarquee);
}

void InsertTagMenuList()
{
    RunMarkup(&HtmlEngine::TagMenuList);
}

void InsertTagAviVideo()
{
    // Movies have their own setting, gMovieFiles, as sounds have gSoundFiles.
    RunMarkup(&HtmlEngine::TagAviVideo, &GeneralSettings::gMovieFiles);
}

void InsertTagMultiCol()
{
    RunMarkup(&HtmlEngine::TagMultiCol);
}

void InsertTagNextId()
{
    RunMarkup(&HtmlEngine::TagNextId);
}

void InsertTagNoBr()
{
    RunMarkup(&HtmlEngine::TagNoBr);
}

void InsertTagNoEmbed()
{
    RunMarkup(&HtmlEngine::TagNoEmbed);
}

void InsertTagCmd131()
{
    RunMarkup(&HtmlEngine::TagCmd131);
}

void InsertTagNote()
{
    RunMarkupOnSelection(&HtmlEngine::TagNote);
}

void InsertTagOrderedList()
{
    RunMarkup(&HtmlEngine::TagOrderedList);
}

void InsertTagOverlay()
{
    RunMarkup(&HtmlEngine::TagOverlay, &GeneralSettings::gPictureFiles);
}

void InsertTagParagraph()
{
    RunMarkup(&HtmlEngine::TagParagraph);
}

void InsertTagPerson()
{
    RunMarkupOnSelection(&HtmlEngine::TagPerson);
}

void InsertTagPlainText()
{
    RunMarkupOnSelection(&HtmlEngine::TagPlainText);
}

void InsertTagPreformatted()
{
    RunMarkup(&HtmlEngine::TagPreformatted);
}

void InsertTagRange()
{
    RunMarkup(&HtmlEngine::TagRange);
}

void InsertTagSample()
{
    RunMarkupOnSelection(&HtmlEngine::TagSample);
}

void InsertTagCmd143()
{
    RunMarkup(&HtmlEngine::TagCmd143);
}

void InsertTagSmall()
{
    RunMarkupOnSelection(&HtmlEngine::TagSmall);
}

void InsertTagSpacer()
{
    RunMarkup(&HtmlEngine::TagSpacer);
}

void InsertTagSpan()
{
    RunMarkup(&HtmlEngine::TagSpan);
}

void InsertTagSpot()
{
    RunMarkup(&HtmlEngine::TagSpot);
}

void InsertTagStrike()
{
    RunMarkupOnSelection(&HtmlEngine::TagStrike);
}

void InsertTagStrong()
{
    RunMarkupOnSelection(&HtmlEngine::TagStrong);
}

void InsertTagSubscript()
{
    RunMarkupOnSelection(&HtmlEngine::TagSubscript);
}

void InsertTagSuperscript()
{
    RunMarkupOnSelection(&HtmlEngine::TagSuperscript);
}

void InsertTagTab()
{
    RunMarkup(&HtmlEngine::TagTab);
}

void InsertTagTable()
{
    // Table, row, data cell and header cell start in the picture folder; the column, head, body,
    // foot and caption commands set no folder.
    RunMarkup(&HtmlEngine::TagTable, &GeneralSettings::gPictureFiles);
}

void InsertTagTableCaption()
{
    RunMarkupOnSelection(&HtmlEngine::TagTableCaption);
}

void InsertTagTableData()
{
    // Of the table commands, only the data cell, the header cell and the caption receive the
    // selection.
    RunMarkupOnSelection(&HtmlEngine::TagTableData, &GeneralSettings::gPictureFiles);
}

void InsertTagTableHeader()
{
    RunMarkupOnSelection(&HtmlEngine::TagTableHeader, &GeneralSettings::gPictureFiles);
}

void InsertTagTableRow()
{
    RunMarkup(&HtmlEngine::TagTableRow, &GeneralSettings::gPictureFiles);
}

void InsertTagColGroup()
{
    RunMarkup(&HtmlEngine::TagColGroup);
}

void InsertTagColumn()
{
    RunMarkup(&HtmlEngine::TagColumn);
}

void InsertTagTableHead()
{
    // Not to be confused with InsertTagTableHeader: this operation is the group of head rows and
    // takes neither text nor folder, while the other is a single cell and takes both.
    RunMarkup(&HtmlEngine::TagTableHead);
}

void InsertTagTableBody()
{
    RunMarkup(&HtmlEngine::TagTableBody);
}

void InsertTagTableFoot()
{
    RunMarkup(&HtmlEngine::TagTableFoot);
}

void InsertTagTypewriter()
{
    RunMarkupOnSelection(&HtmlEngine::TagTypewriter);
}

void InsertTagUnderline()
{
    RunMarkupOnSelection(&HtmlEngine::TagUnderline);
}

void InsertTagVariable()
{
    RunMarkupOnSelection(&HtmlEngine::TagVariable);
}

void InsertTagWordBreak()
{
    // Like the other plain RunMarkup commands, it does nothing without an active page, and the
    // focus is then left where it was.
    RunMarkup(&HtmlEngine::TagWordBreak);
}

} // namespace tav
