/*
 * Checks the tag and maths commands on a page from MarkupFixture: a test sets the text and
 * selection, arranges how the coming dialog is answered, calls the command and compares the text,
 * the operation reported, the start folder and the focus. The answer has to be arranged before the
 * call, because the command does not return until its modal dialog is closed. A table covers the
 * commands that need nothing more than their engine operation. Separate tests cover the table,
 * image and meta dialogs, and the commands whose arguments choose the tag. The spy keeps signals
 * across steps, so it is cleared before a step that counts on it being empty.
 */
#include "tests/commands/markup/MarkupFixture.h"

#include "commands/markup/MarkupEngine.h"
#include "commands/markup/ModHtmlMath.h"
#include "commands/markup/ModHtmlTags.h"
#include "platform/HtmlEngine.h"
#include "platform/frmHtmlImage.h"
#include "platform/frmHtmlMeta.h"
#include "platform/frmHtmlTable.h"
#include "tests/support/HtmlDialogDriver.h"
#include "tests/support/ModalDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tav::test {
namespace {

// One command without arguments, with the operation it must cause and the setting it must take its
// start folder from. Commands that take a kind or a level do not fit this signature and have their
// own tests.
struct PlainCommand
{
    // Used twice: to say which dialog is to be accepted and to compare with the operation the
    // engine reports.
    const char *operation;
    void (*command)();
    // Points to a member of GeneralSettings, so the folder is read from the settings at the time
    // of the check; nullptr means that the command must leave the engine's folder as it was.
    FolderSetting folder;
};

// The commands that only drive their engine operation, with their start folder.
const PlainCommand kPlainCommands[] = {
    {"TagAbbreviation", &InsertTagAbbreviation, nullptr},
    {"TagAcronym", &InsertTagAcronym, nullptr},
    {"TagObject", &InsertTagObject, &GeneralSettings::gOtherFiles},
    {"TagObjectParam", &InsertTagObjectParam, nullptr},
    {"TagAddress", &InsertTagAddress, nullptr},
    {"TagAnchorName", &InsertTagAnchorName, nullptr},
    {"TagApplet", &InsertTagApplet, &GeneralSettings::gAppletFiles},
    {"TagAppletParam", &InsertTagAppletParam, nullptr},
    {"TagArgument", &InsertTagArgument, nullptr},
    {"TagAuthor", &InsertTagAuthor, nullptr},
    {"TagBanner", &InsertTagBanner, nullptr},
    {"TagBaseFont", &InsertTagBaseFont, nullptr},
    {"TagBdo", &InsertTagBdo, nullptr},
    {"TagBgSound", &InsertTagBgSound, &GeneralSettings::gSoundFiles},
    {"TagBig", &InsertTagBig, nullptr},
    {"TagBlink", &InsertTagBlink, nullptr},
    {"TagBlockQuote", &InsertTagBlockQuote, &GeneralSettings::gHtmlFiles},
    {"TagBold", &InsertTagBold, nullptr},
    {"TagBulletedList", &InsertTagBulletedList, nullptr},
    {"TagButton", &InsertTagButton, nullptr},
    {"TagByLine", &InsertTagByLine, nullptr},
    {"TagCenter", &InsertTagCenter, nullptr},
    {"TagCitation", &InsertTagCitation, nullptr},
    {"TagCode", &InsertTagCode, nullptr},
    {"TagComment", &InsertTagComment, nullptr},
    {"TagCredit", &InsertTagCredit, nullptr},
    {"TagDefinition", &InsertTagDefinition, nullptr},
    {"TagDefinitionData", &InsertTagDefinitionData, nullptr},
    {"TagDefinitionList", &InsertTagDefinitionList, nullptr},
    {"TagDefinitionTerm", &InsertTagDefinitionTerm, nullptr},
    {"TagDeleted", &InsertTagDeleted, &GeneralSettings::gHtmlFiles},
    {"TagDirectoryList", &InsertTagDirectoryList, nullptr},
    {"TagDiv", &InsertTagDiv, nullptr},
    {"TagEmbed", &InsertTagEmbed, &GeneralSettings::gOtherFiles},
    {"TagEmphasis", &InsertTagEmphasis, nullptr},
    {"TagExample", &InsertTagExample, nullptr},
    {"TagFieldSet", &InsertTagFieldSet, nullptr},
    {"TagFig", &InsertTagFig, &GeneralSettings::gPictureFiles},
    {"TagFigCaption", &InsertTagFigCaption, nullptr},
    {"TagFont", &InsertTagFont, nullptr},
    {"TagOption", &InsertTagOption, nullptr},
    {"TagSelect", &InsertTagSelect, nullptr},
    {"TagTextArea", &InsertTagTextArea, nullptr},
    {"TagFootnote", &InsertTagFootnote, nullptr},
    {"TagFrameSet", &InsertTagFrameSet, nullptr},
    {"TagHorizontalRule", &InsertTagHorizontalRule, &GeneralSettings::gPictureFiles},
    {"TagImage", &InsertTagImage, &GeneralSettings::gPictureFiles},
    {"TagInlineQuote", &InsertTagInlineQuote, &GeneralSettings::gHtmlFiles},
    {"TagInserted", &InsertTagInserted, &GeneralSettings::gHtmlFiles},
    {"TagItalic", &InsertTagItalic, nullptr},
    {"TagKeyboard", &InsertTagKeyboard, nullptr},
    {"TagLabel", &InsertTagLabel, nullptr},
    {"TagLegend", &InsertTagLegend, nullptr},
    {"TagLineBreak", &InsertTagLineBreak, nullptr},
    {"TagListing", &InsertTagListing, nullptr},
    {"TagListItem", &InsertTagListItem, &GeneralSettings::gPictureFiles},
    {"TagLiteral", &InsertTagLiteral, nullptr},
    {"TagArea", &InsertTagArea, &GeneralSettings::gHtmlFiles},
    {"TagMap", &InsertTagMap, nullptr},
    {"TagMarquee", &InsertTagMarquee, nullptr},
    {"TagMenuList", &InsertTagMenuList, nullptr},
    {"TagAviVideo", &InsertTagAviVideo, &GeneralSettings::gMovieFiles},
    {"TagMultiCol", &InsertTagMultiCol, nullptr},
    {"TagNextId", &InsertTagNextId, nullptr},
    {"TagNoBr", &InsertTagNoBr, nullptr},
    {"TagNoEmbed", &InsertTagNoEmbed, nullptr},
    {"TagCmd131", &InsertTagCmd131, nullptr},
    {"TagNote", &InsertTagNote, nullptr},
    {"TagOrderedList", &InsertTagOrderedList, nullptr},
    {"TagOverlay", &InsertTagOverlay, &GeneralSettings::gPictureFiles},
    {"TagParagraph", &InsertTagParagraph, nullptr},
    {"TagPerson", &InsertTagPerson, nullptr},
    {"TagPlainText", &InsertTagPlainText, nullptr},
    {"TagPreformatted", &InsertTagPreformatted, nullptr},
    {"TagRange", &InsertTagRange, nullptr},
    {"TagSample", &InsertTagSample, nullptr},
    {"TagCmd143", &InsertTagCmd143, nullptr},
    {"TagSmall", &InsertTagSmall, nullptr},
    {"TagSpacer", &InsertTagSpacer, nullptr},
    {"TagSpan", &InsertTagSpan, nullptr},
    {"TagSpot", &InsertTagSpot, nullptr},
    {"TagStrike", &InsertTagStrike, nullptr},
    {"TagStrong", &InsertTagStrong, nullptr},
    {"TagSubscript", &InsertTagSubscript, nullptr},
    {"TagSuperscript", &InsertTagSuperscript, nullptr},
    {"TagTab", &InsertTagTab, nullptr},
    {"TagTable", &InsertTagTable, &GeneralSettings::gPictureFiles},
    {"TagTableCaption", &InsertTagTableCaption, nullptr},
    {"TagTableData", &InsertTagTableData, &GeneralSettings::gPictureFiles},
    {"TagTableHeader", &InsertTagTableHeader, &GeneralSettings::gPictureFiles},
    {"TagTableRow", &InsertTagTableRow, &GeneralSettings::gPictureFiles},
    {"TagColGroup", &InsertTagColGroup, nullptr},
    {"TagColumn", &InsertTagColumn, nullptr},
    {"TagTableHead", &InsertTagTableHead, nullptr},
    {"TagTableBody", &InsertTagTableBody, nullptr},
    {"TagTableFoot", &InsertTagTableFoot, nullptr},
    {"TagTypewriter", &InsertTagTypewriter, nullptr},
    {"TagUnderline", &InsertTagUnderline, nullptr},
    {"TagVariable", &InsertTagVariable, nullptr},
    {"TagWordBreak", &InsertTagWordBreak, nullptr},
    {"MathAbove", &InsertMathAbove, nullptr},
    {"MathArray", &InsertMathArray, nullptr},
    {"MathAtop", &InsertMathAtop, nullptr},
    {"MathBar", &InsertMathBar, nullptr},
    {"MathBelow", &InsertMathBelow, nullptr},
    {"MathBox", &InsertMathBox, nullptr},
    {"MathChoose", &InsertMathChoose, nullptr},
    {"MathDot", &InsertMathDot, nullptr},
    {"MathDdot", &InsertMathDdot, nullptr},
    {"MathHat", &InsertMathHat, nullptr},
    {"MathItem", &InsertMathItem, nullptr},
    {"MathOver", &InsertMathOver, nullptr},
    {"MathElement", &InsertMathElement, nullptr},
    {"MathBold", &InsertMathBold, nullptr},
    {"MathSubscript", &InsertMathSubscript, nullptr},
    {"MathSuperscript", &InsertMathSuperscript, nullptr},
    {"MathSymbolsSet", &InsertMathSymbolsSet, nullptr},
    {"MathRootOf", &InsertMathRootOf, nullptr},
    {"MathLeft", &InsertMathLeft, nullptr},
    {"MathRight", &InsertMathRight, nullptr},
    {"MathRoot", &InsertMathRoot, nullptr},
    {"MathRow", &InsertMathRow, nullptr},
    {"MathSquareRoot", &InsertMathSquareRoot, nullptr},
    {"MathTilde", &InsertMathTilde, nullptr},
    {"MathUprightBold", &InsertMathUprightBold, nullptr},
    {"MathUpright", &InsertMathUpright, nullptr},
    {"MathVec", &InsertMathVec, nullptr},
};

// Runs each row of the table on the same small text and checks its operation, folder and focus.
// The exact markup is not compared here, just that the text changed.
TEST_F(MarkupFixture, EachCommandDrivesItsOwnOperationWithItsFolderAndGivesTheFocusBack)
{
    GeneralSettings &settings = App().settings;
    // Each setting gets a folder of its own, so a command that reads the wrong setting cannot pass
    // by chance.
    settings.gHtmlFiles = QStringLiteral("/pages/");
    settings.gPictureFiles = QStringLiteral("/pictures/");
    settings.gSoundFiles = QStringLiteral("/sounds/");
    settings.gMovieFiles = QStringLiteral("/movies/");
    settings.gOtherFiles = QStringLiteral("/others/");
    settings.gAppletFiles = QStringLiteral("/applets/");
    // Guards against a row being lost from the table; adding a command means raising this number.
    ASSERT_EQ(std::size(kPlainCommands), 127u);
    for (const PlainCommand &c : kPlainCommands) {
        SCOPED_TRACE(c.operation);
        // Set anew for each command, so a folder left by the one before cannot be taken for this
        // one's. TagBold must leave "/before/", TagBgSound must change it to "/sounds/".
        editor.engine.setDefaultFolder(QStringLiteral("/before/"));
        SetPage(QStringLiteral("ab"), 1, 1);
        QApplication::setActiveWindow(page.get()); // a dialog before may have taken it
        // The focus starts outside the text box, so that the last check proves the command
        // returned it.
        page->StatusDocBar->setFocus();
        // Has to come before the command, which waits inside its dialog until something accepts
        // it.
        AcceptNextHtmlDialog(QLatin1String(c.operation));
        c.command();
        EXPECT_EQ(LastOperation(), QLatin1String(c.operation));
        EXPECT_EQ(editor.engine.DefaultFolder(),
                  c.folder ? settings.*c.folder : QStringLiteral("/before/"));
        EXPECT_NE(Text(), u"ab");
        // the page's text box has the focus, or gets it as its window comes back after a dialog
        EXPECT_EQ(page->focusWidget(), page->Texte);
    }
}

// Builds a table through its dialog with two rows, three columns and a width full of special
// characters, then cancels a second one. Covers the indentation, the escaping, the caret and the
// history of widths.
TEST_F(MarkupFixture, TheTableDialogBuildsTheTableAndKeepsTheWidthAndCancelInsertsNothing)
{
    // Stands for the stored history of widths: the reader returns it and the writer replaces it.
    QStringList widths = {QStringLiteral("80%")};
    QStringList saved;
    editor.engine.setHistoryListPath(HtmlHistoryList::TableData, QStringLiteral("/lists/t.Tav"));
    // The first function reads a list and the second writes it. Both capture locals of this test
    // by reference, so they must not be called after it has returned.
    editor.engine.setHistoryAccess({[&](const QString &) { return widths; },
                                    [&](const QString &path, const QStringList &entries) {
                                        saved << path;
                                        widths = entries;
                                        return true;
                                    }});
    // The caret follows two spaces, and the markup must take them up: the later lines of the table
    // start with that indent, and rows and cells go two spaces deeper at each level.
    SetPage(QStringLiteral("  x"), 2, 2);
    OnNextModal<frmHtmlTable>([](frmHtmlTable &d) {
        // The one entry is the "80%" put into the history above.
        EXPECT_EQ(d.TableWidth->count(), 1); // the widths used before
        d.Rows->setValue(2);
        d.Columns->setValue(3);
        // Zero is a value and not an omission: border="0" must appear in the tag.
        d.TableBorder->setValue(0);
        // The quote would end the attribute and the b would open a tag if they went in as they
        // are, so this shows whether the width is escaped.
        d.TableWidth->setCurrentText(QStringLiteral("50%\"><b>&"));
        d.cmdOk->click();
    });
    InsertTagTable();
    EXPECT_EQ(Text(),
              QStringLiteral("  <table border=\"0\" width=\"50%&quot;&gt;&lt;b&gt;&amp;\">\n"
                             "    <tr>\n      <td></td>\n      <td></td>\n      <td></td>\n"
                             "    </tr>\n    <tr>\n      <td></td>\n      <td></td>\n"
                             "      <td></td>\n    </tr>\n  </table>x"));
    // The 4 is the length of the td tag, which puts the caret between the opening and closing tags
    // of the first cell.
    EXPECT_EQ(page->Texte->SelStart(), Text().indexOf(u"<td>") + 4); // in the first cell
    // The history keeps the text as typed, not as escaped for the page, and the newest entry comes
    // first. An escaped entry would be escaped again on its next use.
    EXPECT_EQ(widths.value(0), u"50%\"><b>&");
    // The list is written once, to the path registered for the table widths.
    EXPECT_EQ(saved, QStringList{QStringLiteral("/lists/t.Tav")});

    // The signal of the first table has to go, or the check for no insertion after the cancel
    // would fail.
    spy->clear();
    SetPage(QStringLiteral("x"), 0, 0);
    OnNextModal<frmHtmlTable>([](frmHtmlTable &d) { d.cmdCancel->click(); });
    InsertTagTable();
    EXPECT_EQ(Text(), u"x");
    EXPECT_TRUE(spy->isEmpty());
}

// Picks a picture through the browse button and fills in the other fields, then checks the
// relative address, the escaped text and the order of the attributes. A cancelled dialog must
// insert nothing.
TEST_F(MarkupFixture, TheImageDialogBrowsesFromThePicturesFolderAndEscapesItsValues)
{
    App().settings.gPictureFiles = QStringLiteral("/site/img/");
    page->CompletePath = QStringLiteral("/site/index.htm");
    // The engine holds the document path for itself, so it is given the page's path here. From
    // /site/index.htm the file /site/img/logo.png becomes img/logo.png.
    editor.engine.setDocumentPath(page->CompletePath);
    // Queued ahead because the browse button is clicked inside the modal dialog, where the file
    // dialog needs its answer at once.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open, QStringLiteral("/site/img/logo.png"));
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlImage>([](frmHtmlImage &d) {
        d.cmdBrowse->click();
        d.AltText->setText(QStringLiteral("\"Logo\" & <b>"));
        d.ImageWidth->setValue(120);
        d.ImageBorder->setValue(0);
        // Entry 1 of the alignment box is the one that gives align="left".
        d.ImageAlign->setCurrentIndex(1);
        d.cmdOk->click();
    });
    InsertTagImage();
    // Ends the test if the browse button asked for no file, since the next line reads the first
    // request.
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, u"/site/img/");
    EXPECT_EQ(Text(), QStringLiteral("<img src=\"img/logo.png\" alt=\"&quot;Logo&quot; &amp; "
                                     "&lt;b&gt;\" width=\"120\" border=\"0\" align=\"left\">"));

    spy->clear();
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlImage>([](frmHtmlImage &d) { d.cmdCancel->click(); });
    InsertTagImage();
    EXPECT_EQ(Text(), QString());
    EXPECT_TRUE(spy->isEmpty());
}

// Checks that the meta dialog offers the stored names, that new entries go to the front of their
// lists, and that the content is escaped in the page but not in the history.
TEST_F(MarkupFixture, TheMetaDialogOffersTheNamesUsedBeforeAndKeepsTheNewOnes)
{
    // Keyed by path. "/c" has no entry at first, so reading it gives an empty list, as for a
    // history never used.
    QHash<QString, QStringList> lists = {{QStringLiteral("/n"), {QStringLiteral("author")}}};
    editor.engine.setHistoryListPath(HtmlHistoryList::MetaName, QStringLiteral("/n"));
    editor.engine.setHistoryListPath(HtmlHistoryList::MetaContent, QStringLiteral("/c"));
    editor.engine.setHistoryAccess({[&](const QString &path) { return lists.value(path); },
                                    [&](const QString &path, const QStringList &entries) {
                                        lists[path] = entries;
                                        return true;
                                    }});
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlMeta>([](frmHtmlMeta &d) {
        EXPECT_EQ(d.MetaName->itemText(0), u"author");
        // Entry 1 makes the tag use http-equiv in place of name.
        d.MetaKind->setCurrentIndex(1);
        d.MetaName->setCurrentText(QStringLiteral("refresh"));
        // The ampersand tells the two forms apart: &amp; in the tag, a bare ampersand in the
        // stored list.
        d.MetaContent->setCurrentText(QStringLiteral("5; url=a.htm?x=1&y=2"));
        d.cmdOk->click();
    });
    InsertTagMeta();
    EXPECT_EQ(Text(), u"<meta http-equiv=\"refresh\" content=\"5; url=a.htm?x=1&amp;y=2\">");
    // The new name goes in front and the old one stays behind it.
    EXPECT_EQ(lists.value(QStringLiteral("/n")),
              (QStringList{QStringLiteral("refresh"), QStringLiteral("author")}));
    EXPECT_EQ(lists.value(QStringLiteral("/c")),
              QStringList{QStringLiteral("5; url=a.htm?x=1&y=2")});

    spy->clear();
    SetPage(QString(), 0, 0);
    OnNextModal<frmHtmlMeta>([](frmHtmlMeta &d) { d.cmdCancel->click(); });
    InsertTagMeta();
    EXPECT_EQ(Text(), QString());
    EXPECT_TRUE(spy->isEmpty());
}

// With no active page the commands must return quietly: no insertion, no message and no dialog,
// for which no answer is arranged here. The calls cover plain tags, a dialog, a maths tag and
// commands with arguments.
TEST_F(MarkupFixture, WithoutAPageOrAnEngineNothingHappens)
{
    editor.active = nullptr;
    InsertTagBold();
    InsertTagTable();
    InsertMathBox();
    InsertTagInput(1);
    InsertTagHeading(1);
    InsertTagBody();
    InsertTagHyperlink();
    EXPECT_TRUE(spy->isEmpty());
    EXPECT_TRUE(utility->messages.isEmpty());
}

// Wraps three awkward selections in bold and checks that their text comes through unchanged:
// spaces alone must not count as nothing, a line break must stay, and markup already there must
// not be escaped.
TEST_F(MarkupFixture, ASelectionIsWrappedAsItIsEvenWhenItIsOnlySpace)
{
    for (const QString &selected :
         {QStringLiteral("  "), QStringLiteral("a\nb"), QStringLiteral("<i>x</i>")}) {
        // The brackets stand outside the selection and show that nothing beyond it is touched. For
        // "a\nb" the selection runs from 1 to 4.
        SetPage(u'[' + selected + u']', 1, 1 + int(selected.size()));
        AcceptNextHtmlDialog(QStringLiteral("TagBold")); // its text row left as it shows
        InsertTagBold();
        EXPECT_EQ(Text(), QStringLiteral("[<b>") + selected + QStringLiteral("</b>]"));
        ASSERT_FALSE(spy->isEmpty());
        // The signal's fourth argument carries the length of the selection, 3 for "a\nb".
        EXPECT_EQ(spy->last()[3].toInt(), selected.size());
    }
}

// Checks how a kind and an optional sub-kind choose the input field. Without a sub-kind the first
// field of the kind is taken. Kinds with a single field ignore the sub-kind, as 4 with 3 gives the
// file field, while a sub-kind beyond the list, as 3 with 6, inserts nothing.
TEST_F(MarkupFixture, InputKindsAndSubKindsChooseTheirField)
{
    struct Case
    {
        int kind;
        // No value is passed on as such, which tests the command's own default instead of an
        // explicit 1.
        std::optional<int> subKind;
        const char *operation; // "" nothing inserted
    };
    const Case cases[] = {
        {1, std::nullopt, "TagInputText"},
        {1, 1, "TagInputText"},
        {1, 2, "TagInputPassword"},
        {2, std::nullopt, "TagInputCheckBox"},
        {2, 2, "TagInputRadio"},
        {3, std::nullopt, "TagInputAudio"},
        {3, 2, "TagInputDate"},
        {3, 3, "TagInputFloat"},
        {3, 4, "TagInputHidden"},
        {3, 5, "TagInputInt"},
        {3, 6, ""},
        {4, 3, "TagInputFile"},
        {5, std::nullopt, "TagInputImage"},
        {6, 1, "TagInputRange"},
        {7, std::nullopt, "TagInputScribble"},
        {8, 5, "TagInputUrl"},
        {9, std::nullopt, "TagInputReset"},
        {9, 2, "TagInputSubmit"},
        {9, 3, ""},
        {10, std::nullopt, ""},
        {0, 1, ""},
    };
    App().settings.gPictureFiles = QStringLiteral("/pictures/");
    for (const Case &c : cases) {
        // Builds one number for the failure message: kind 3 with sub-kind 2 shows as 32, kind 9
        // without one as 90.
        SCOPED_TRACE(c.kind * 10 + c.subKind.value_or(0));
        spy->clear();
        // Emptied for each case, so the pictures folder found afterwards was set by this very
        // call.
        editor.engine.setDefaultFolder(QString());
        SetPage(QString(), 0, 0);
        // A case that inserts nothing opens no dialog, so no acceptance is arranged that could be
        // left over for the next case.
        if (*c.operation)
            AcceptNextHtmlDialog(QLatin1String(c.operation));
        InsertTagInput(c.kind, c.subKind);
        // The spy was cleared above, so a case that inserts nothing compares an empty name with an
        // empty name.
        EXPECT_EQ(LastOperation(), QLatin1String(c.operation));
        EXPECT_EQ(editor.engine.DefaultFolder(), u"/pictures/"); // set for every kind
    }
}

// Tries the levels 0 to 7, one past each end of the valid range. Levels 1 to 6 wrap the selected
// text in their heading; 0 and 7 must insert nothing.
TEST_F(MarkupFixture, HeadingsOneToSixTakeTheSelection)
{
    App().settings.gPictureFiles = QStringLiteral("/pictures/");
    for (int level = 0; level <= 7; ++level) {
        SCOPED_TRACE(level);
        spy->clear();
        editor.engine.setDefaultFolder(QString());
        // Selects just the t between the brackets, so the result also shows where the tags were
        // put.
        SetPage(QStringLiteral("[t]"), 1, 2);
        if (level >= 1 && level <= 6)
            AcceptNextHtmlDialog(QStringLiteral("TagHeading%1").arg(level));
        InsertTagHeading(level);
        // Holds for 0 and 7 as well: the folder is set before the level is judged or regardless of
        // it.
        EXPECT_EQ(editor.engine.DefaultFolder(), u"/pictures/");
        if (level < 1 || level > 6) {
            EXPECT_TRUE(spy->isEmpty());
            continue;
        }
        // arg replaces both places of %1, so level 3 expects [<h3>t</h3>].
        EXPECT_EQ(Text(), QStringLiteral("[<h%1>t</h%1>]").arg(level));
    }
}

} // namespace
} // namespace tav::test
