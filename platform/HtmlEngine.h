#pragma once

#include "platform/InsertionEngine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tav {

class frmHtmlAttributes;

// The history lists whose files the HTML engine's attribute forms offer in their combo
// boxes, in the order the settings push them.
enum class HtmlHistoryList : int {
    ActiveXCodeBase,
    AppletsCodeBase,
    BackGroundImage,
    BaseHRef,
    BackGroundSound,
    OleObject,
    Figure,
    FloatingFrames,
    FormAction,
    FormError,
    FormName,
    Frames,
    HyperLink,
    Image,
    IsIndex,
    IsIndexAction,
    LowSrc,
    Maps,
    MetaContent,
    MetaName,
    DynSrc,
    TableData,
    Targets,
    Vrml,
};
constexpr int HtmlHistoryListCount = 24;

// File name of each list in the data-files folder, indexed by HtmlHistoryList.
extern const std::array<const char *, HtmlHistoryListCount> HtmlHistoryListFiles;

// How the engine reads and writes the history lists of its dialogs (the program's list
// files); without it the dialogs offer nothing and keep nothing.
struct HistoryAccess
{
    std::function<QStringList(const QString &path)> load;
    std::function<bool(const QString &path, const QStringList &entries)> save;
};

class HtmlEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit HtmlEngine(QObject *parent = nullptr);

    // Full path of one history list.
    QString HistoryListPath(HtmlHistoryList list) const
    {
        return m_historyLists[static_cast<int>(list)];
    }
    void setHistoryListPath(HtmlHistoryList list, const QString &path)
    {
        m_historyLists[static_cast<int>(list)] = path;
    }
    void setHistoryAccess(HistoryAccess access) { m_history = std::move(access); }
    // The entries of a history list; empty without access.
    QStringList HistoryEntries(HtmlHistoryList list) const;
    // Puts a typed value first in its list, once.
    void AddToHistory(HtmlHistoryList list, const QString &value);

    // Line ends of the markup the engine writes: 1 CR LF, 2 LF, 3 CR.
    int TargetPlatform() const { return m_targetPlatform; }
    void setTargetPlatform(int platform) { m_targetPlatform = platform; }

    // A text argument that the caller may leave out.
    using OptionalText = std::optional<QString>;

    // ---- One operation per item; each inserts at the target's selection. ----
    // Most first ask for their element's text and attributes in a dialog whose rows are the
    // table html-dialogs.tsv; Cancel there inserts nothing and raises nothing.
    // Items that hold text: a given text is put in place of the selection; missing, the
    // selection (if any) is wrapped as it stands.
    void TagAbbreviation(const OptionalText &text = std::nullopt);
    void TagAcronym(const OptionalText &text = std::nullopt);
    void TagObjectParam(const OptionalText &text = std::nullopt);
    void TagAddress(const OptionalText &text = std::nullopt);
    void TagAnchorName(const OptionalText &text = std::nullopt);
    void TagAppletParam(const OptionalText &text = std::nullopt);
    void TagArgument(const OptionalText &text = std::nullopt);
    void TagAuthor(const OptionalText &text = std::nullopt);
    void TagBanner(const OptionalText &text = std::nullopt);
    void TagBig(const OptionalText &text = std::nullopt);
    void TagBlockQuote(const OptionalText &text = std::nullopt);
    void TagBold(const OptionalText &text = std::nullopt);
    void TagCenter(const OptionalText &text = std::nullopt);
    void TagCitation(const OptionalText &text = std::nullopt);
    void TagCode(const OptionalText &text = std::nullopt);
    void TagComment(const OptionalText &text = std::nullopt);
    void TagDefinition(const OptionalText &text = std::nullopt);
    void TagDefinitionData(const OptionalText &text = std::nullopt);
    void TagDefinitionTerm(const OptionalText &text = std::nullopt);
    void TagDeleted(const OptionalText &text = std::nullopt);
    void TagEmphasis(const OptionalText &text = std::nullopt);
    void TagExample(const OptionalText &text = std::nullopt);
    void TagFig(const OptionalText &text = std::nullopt);
    void TagFigCaption(const OptionalText &text = std::nullopt);
    void TagOption(const OptionalText &text = std::nullopt);
    void TagFootnote(const OptionalText &text = std::nullopt);
    void TagHeading1(const OptionalText &text = std::nullopt);
    void TagHeading2(const OptionalText &text = std::nullopt);
    void TagHeading3(const OptionalText &text = std::nullopt);
    void TagHeading4(const OptionalText &text = std::nullopt);
    void TagHeading5(const OptionalText &text = std::nullopt);
    void TagHeading6(const OptionalText &text = std::nullopt);
    void TagInlineQuote(const OptionalText &text = std::nullopt);
    void TagInserted(const OptionalText &text = std::nullopt);
    void TagItalic(const OptionalText &text = std::nullopt);
    void TagKeyboard(const OptionalText &text = std::nullopt);
    void TagLineBreak(const OptionalText &text = std::nullopt);
    void TagListing(const OptionalText &text = std::nullopt);
    void TagListItem(const OptionalText &text = std::nullopt);
    void TagMarquee(const OptionalText &text = std::nullopt);
    void TagNote(const OptionalText &text = std::nullopt);
    void TagPerson(const OptionalText &text = std::nullopt);
    void TagPlainText(const OptionalText &text = std::nullopt);
    void TagSample(const OptionalText &text = std::nullopt);
    void TagSmall(const OptionalText &text = std::nullopt);
    void TagStrike(const OptionalText &text = std::nullopt);
    void TagStrong(const OptionalText &text = std::nullopt);
    void TagSubscript(const OptionalText &text = std::nullopt);
    void TagSuperscript(const OptionalText &text = std::nullopt);
    void TagTableCaption(const OptionalText &text = std::nullopt);
    void TagTableData(const OptionalText &text = std::nullopt);
    void TagTableHeader(const OptionalText &text = std::nullopt);
    void TagTypewriter(const OptionalText &text = std::nullopt);
    void TagUnderline(const OptionalText &text = std::nullopt);
    void TagVariable(const OptionalText &text = std::nullopt);
    // Items without a text of their own.
    void TagObject();
    void TagApplet();
    void TagBaseFont();
    void TagBdo();
    void TagBgSound();
    void TagBlink();
    void TagBulletedList();
    void TagButton();
    void TagByLine();
    void TagCredit();
    void TagDefinitionList();
    void TagDirectoryList();
    void TagDiv();
    void TagDocType();
    void TagEmbed();
    void TagFieldSet();
    void TagFloatingFrame();
    void TagFont();
    void TagInputFile();
    void TagInputImage();
    void TagInputRange();
    void TagInputScribble();
    void TagInputUrl();
    void TagSelect();
    void TagTextArea();
    void TagFrame();
    void TagFrameSet();
    void TagHead();
    void TagHorizontalRule();
    void TagHtml();
    // Asks for the picture (browsing starts in DefaultFolder), its alternative text, size,
    // border and alignment; Cancel inserts nothing.
    void TagImage();
    void TagLabel();
    void TagLegend();
    void TagLiteral();
    void TagArea();
    void TagMap();
    void TagMenuList();
    void TagAviVideo();
    void TagMultiCol();
    void TagNextId();
    void TagNoBr();
    void TagNoEmbed();
    void TagNoFrames();
    void TagCmd131();
    void TagOrderedList();
    void TagOverlay();
    void TagParagraph();
    void TagPreformatted();
    void TagRange();
    void TagCmd143();
    void TagSpacer();
    void TagSpan();
    void TagSpot();
    void TagTab();
    // Asks for the rows, columns, border and width; Cancel inserts nothing.
    void TagTable();
    void TagTableRow();
    void TagColGroup();
    void TagColumn();
    void TagTableHead();
    void TagTableBody();
    void TagTableFoot();
    void TagTitle();
    void TagWordBreak();
    void MathAbove();
    void MathArray();
    void MathAtop();
    void MathBar();
    void MathBelow();
    void MathBox();
    void MathChoose();
    void MathDot();
    void MathDdot();
    void MathHat();
    void MathItem();
    void MathOver();
    void MathElement();
    void MathSubscript();
    void MathSuperscript();
    void MathSymbolsSet();
    void MathRootOf();
    void MathLeft();
    void MathRight();
    void MathRoot();
    void MathRow();
    void MathSquareRoot();
    void MathTilde();
    void MathUprightBold();
    void MathUpright();
    void MathVec();
    // INPUT fields: variant true inserts exactly this kind, false the first kind of its menu
    // item (text, check box, audio, reset).
    void TagInputText(bool variant);
    void TagInputPassword(bool variant);
    void TagInputCheckBox(bool variant);
    void TagInputRadio(bool variant);
    void TagInputAudio(bool variant);
    void TagInputDate(bool variant);
    void TagInputFloat(bool variant);
    void TagInputHidden(bool variant);
    void TagInputInt(bool variant);
    void TagInputReset(bool variant);
    void TagInputSubmit(bool variant);

    // ---- Items with values of their own; a value left out gives an empty place. ----
    void TagBase(const OptionalText &address = std::nullopt);
    void TagIsIndex(const OptionalText &address = std::nullopt);
    // A given address that is the selection takes the selection's place.
    void TagLink(const OptionalText &address = std::nullopt);
    // A link text that is the selection wraps it.
    void TagHyperlink(const OptionalText &address = std::nullopt,
                      const OptionalText &linkText = std::nullopt);
    void TagMailTo(const OptionalText &linkText = std::nullopt,
                   const OptionalText &address = std::nullopt);
    // methodOption 1 sends by POST, else GET; encodingOption 2 sends plain text (a mailbox
    // action).
    void TagForm(const OptionalText &action = std::nullopt, int methodOption = 0,
                 int encodingOption = 0);
    // Asks for a name or HTTP header and its content, offered as given; Cancel inserts nothing.
    void TagMeta(const OptionalText &name = std::nullopt,
                 const OptionalText &content = std::nullopt);
    // The page colours and background of the current project; watermark " 1" keeps the
    // background still while the page scrolls. The last three places are not used.
    void TagBody(const OptionalText &backColor = std::nullopt,
                 const OptionalText &textColor = std::nullopt,
                 const OptionalText &linkColor = std::nullopt,
                 const OptionalText &activeLinkColor = std::nullopt,
                 const OptionalText &visitedLinkColor = std::nullopt,
                 const OptionalText &background = std::nullopt,
                 const OptionalText &watermark = std::nullopt,
                 const OptionalText &unused8 = std::nullopt,
                 const OptionalText &unused9 = std::nullopt,
                 const OptionalText &unused10 = std::nullopt);
    // A STYLE element at the caret, its media and title asked in a dialog. The page keeps its
    // lines as '\n' while edited; TargetPlatform's line ends are the saved file's.
    void EditStyleSheet();
    // Asks for a character in the picker of the HTML characters and inserts its entity after
    // the selection; Cancel inserts nothing.
    void HtmlCharacters();
    void MathBold(const OptionalText &text = std::nullopt);

    // An attribute value as it goes between double quotes: no input can end the attribute
    // or open a tag.
    static QString AttributeValue(const QString &value);
    // A text as it goes between tags.
    static QString ContentText(const QString &text);

signals:
    void htmTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit htmTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    // Inserts the item of the operation; a given text takes the place of the selection.
    void InsertWithText(const QString &operation, const OptionalText &text,
                        const QStringList &values = {});
    // An attribute dialog over the page, titled in the page's language; null without a page.
    std::unique_ptr<frmHtmlAttributes> AttributeDialog(const char *english,
                                                       const char *french) const;
    // ABOVE or BELOW, asked in a dialog.
    void InsertStretched(const QString &operation, const char *english, const char *french);
    // A PARAM of an object or an applet, asked in a dialog.
    void InsertParam(const QString &operation, const OptionalText &t);
    // Inserts the operation's item through its dialog of fields when it has one (Cancel
    // inserts nothing), else at once with the text given. A dialog that lets the user choose
    // the item offers only `only` when given.
    void InsertAsked(const QString &operation, const OptionalText &text = std::nullopt,
                     const QString &only = {});
    // The first kind of an INPUT menu item, or the exact kind.
    void InsertInput(const QString &exact, const QString &first, bool variant);

    std::array<QString, HtmlHistoryListCount> m_historyLists;
    HistoryAccess m_history;
    int m_targetPlatform = 1;
};

} // namespace tav
