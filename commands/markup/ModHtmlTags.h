#pragma once

#include <optional>

namespace tav {

// The HTML tag commands. Each drives one operation of the main window's HTML engine on the
// active document: the engine's start folder first where the command has one, then the
// operation (with the selected text where the element holds text), then the focus back to
// the page. The engine's insertion event makes the change undoable.

void InsertTagAbbreviation();
void InsertTagAcronym();
void InsertTagAddress();
void InsertTagAnchorName();
void InsertTagApplet();
void InsertTagAppletParam();
void InsertTagArea();
void InsertTagArgument();
void InsertTagAuthor();
void InsertTagAviVideo();
void InsertTagBanner();
void InsertTagBase();
void InsertTagBaseFont();
void InsertTagBdo();
void InsertTagBgSound();
void InsertTagBig();
void InsertTagBlink();
void InsertTagBlockQuote();
void InsertTagBody();
void InsertTagBold();
void InsertTagBulletedList();
void InsertTagButton();
void InsertTagByLine();
void InsertTagCenter();
void InsertTagCitation();
void InsertTagCmd131();
void InsertTagCmd143();
void InsertTagCode();
void InsertTagColGroup();
void InsertTagColumn();
void InsertTagComment();
void InsertTagCredit();
void InsertTagDefinition();
void InsertTagDefinitionData();
void InsertTagDefinitionList();
void InsertTagDefinitionTerm();
void InsertTagDeleted();
void InsertTagDirectoryList();
void InsertTagDiv();
void InsertTagDocType();
void InsertTagEmbed();
void InsertTagEmphasis();
void InsertTagExample();
void InsertTagFieldSet();
void InsertTagFig();
void InsertTagFigCaption();
void InsertTagFloatingFrame();
void InsertTagFont();
void InsertTagFootnote();
void InsertTagForm();
void InsertTagFrame();
void InsertTagFrameSet();
void InsertTagHead();
void InsertTagHorizontalRule();
void InsertTagHtml();
void InsertTagHyperlink();
void InsertTagImage();
void InsertTagInlineQuote();
void InsertTagInserted();
void InsertTagIsIndex();
void InsertTagItalic();
void InsertTagKeyboard();
void InsertTagLabel();
void InsertTagLegend();
void InsertTagLineBreak();
void InsertTagLink();
void InsertTagListItem();
void InsertTagListing();
void InsertTagLiteral();
void InsertTagMailTo();
void InsertTagMap();
void InsertTagMarquee();
void InsertTagMenuList();
void InsertTagMeta();
void InsertTagMultiCol();
void InsertTagNextId();
void InsertTagNoBr();
void InsertTagNoEmbed();
void InsertTagNoFrames();
void InsertTagNote();
void InsertTagObject();
void InsertTagObjectParam();
void InsertTagOption();
void InsertTagOrderedList();
void InsertTagOverlay();
void InsertTagParagraph();
void InsertTagPerson();
void InsertTagPlainText();
void InsertTagPreformatted();
void InsertTagRange();
void InsertTagSample();
void InsertTagSelect();
void InsertTagSmall();
void InsertTagSpacer();
void InsertTagSpan();
void InsertTagSpot();
void InsertTagStrike();
void InsertTagStrong();
void InsertTagStyleSheet();
void InsertTagSubscript();
void InsertTagSuperscript();
void InsertTagTab();
void InsertTagTable();
void InsertTagTableBody();
void InsertTagTableCaption();
void InsertTagTableData();
void InsertTagTableFoot();
void InsertTagTableHead();
void InsertTagTableHeader();
void InsertTagTableRow();
void InsertTagTextArea();
void InsertTagTitle();
void InsertTagTypewriter();
void InsertTagUnderline();
void InsertTagVariable();
void InsertTagWordBreak();

// INPUT: kind 1 to 9 as the Input submenu numbers them; subKind 1 to 5 names the exact
// field inside the kind. Another kind or sub-kind inserts nothing.
void InsertTagInput(int kind, std::optional<int> subKind = std::nullopt);
// H1 to H6; another level inserts nothing.
void InsertTagHeading(int level);

} // namespace tav
