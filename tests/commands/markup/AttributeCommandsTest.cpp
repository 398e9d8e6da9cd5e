/*
 * Checks the attribute commands from key to page: a key's text is looked up, the command found
 * runs the attribute engine at the caret, and the page text, the emitted signal, the dialogs asked
 * and the focus are compared with what is expected. The table kKeys feeds the lookup test, the
 * insertion test and the tree test, so a key added to the program needs its row here.
 * AttributeFixture adds to MarkupFixture a spy on the engine's insertion signal and a value dialog
 * answered by code. Both record what passes through them and are shared by all the turns of a
 * loop, so a test that looks at one key at a time clears them first.
 */
#include "tests/commands/markup/MarkupFixture.h"

#include "commands/markup/AttributeCommands.h"
#include "platform/AttributeEngine.h"

#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>

namespace tav::test {
namespace {

// One expected row: the key looked up, the command it must lead to and the kind handed to that
// command. The tests derive the rest from these three, for instance the engine's operation from
// the procedure name.
struct KeyCase
{
    // Case and hyphens count: "Alt" is a key while "ALT" and "alt" must find nothing.
    const char *key;
    // Not unique: "Dir" and "Id" share InsertAttrDirOrId, and "Value" and "ParamValue" share
    // InsertAttrValue. The text after "Insert" is the operation name the engine reports.
    const char *procedure;
    // 0 is a real kind, as "Cols" shows, so the mark for none has to be negative, and the tests
    // split the rows on kind >= 0.
    int kind; // -1: the command takes none
};

// Every attribute key with its command and kind, spellings as the tree carries them.
const KeyCase kKeys[] = {
        {"Above", "InsertAttrAbove", -1},
        {"Accept", "InsertAttrAccept", -1},
        {"AcceptCharset", "InsertAttrAcceptCharset", -1},
        {"AccessKey", "InsertAttrAccessKey", -1},
        {"ALinkColor", "InsertAttrALinkColor", -1},
        {"Alt", "InsertAttrAlt", -1},
        {"Archive", "InsertAttrArchive", -1},
        {"AutoPlay", "InsertAttrAutoPlay", -1},
        {"AutoStart", "InsertAttrAutoStart", -1},
        {"Axes", "InsertAttrAxes", -1},
        {"Axis", "InsertAttrAxis", -1},
        {"Background", "InsertAttrBackground", -1},
        {"Behavior", "InsertAttrBehavior", -1},
        {"Below", "InsertAttrBelow", -1},
        {"BgColor", "InsertAttrBgColor", -1},
        {"Border", "InsertAttrBorder", -1},
        {"BorderColor", "InsertAttrBorderColor", -1},
        {"BorderColorDark", "InsertAttrBorderColorDark", -1},
        {"BorderColorLight", "InsertAttrBorderColorLight", -1},
        {"Cellpadding", "InsertAttrCellpadding", -1},
        {"Cellspacing", "InsertAttrCellspacing", -1},
        {"Challenge", "InsertAttrChallenge", -1},
        {"Char", "InsertAttrChar", -1},
        {"CharOff", "InsertAttrCharOff", -1},
        {"Charset", "InsertAttrCharset", -1},
        {"Checked", "InsertAttrChecked", -1},
        {"Cite", "InsertAttrCite", -1},
        {"ClassID", "InsertAttrClassID", -1},
        {"Clip", "InsertAttrClip", -1},
        {"Color", "InsertAttrColor", -1},
        {"Colspan", "InsertAttrColspan", -1},
        {"Colspec", "InsertAttrColspec", -1},
        {"Compact", "InsertAttrCompact", -1},
        {"Continue", "InsertAttrContinue", -1},
        {"Coords", "InsertAttrCoords", -1},
        {"DateTime", "InsertAttrDateTime", -1},
        {"Declare", "InsertAttrDeclare", -1},
        {"Defer", "InsertAttrDefer", -1},
        {"DingBat", "InsertAttrDingBat", -1},
        {"Dir", "InsertAttrDirOrId", -1},
        {"Disabled", "InsertAttrDisabled", -1},
        {"Dp", "InsertAttrDp", -1},
        {"DynSrc", "InsertAttrDynSrc", -1},
        {"EncType", "InsertAttrEncType", -1},
        {"Face", "InsertAttrFace", -1},
        {"For", "InsertAttrFor", -1},
        {"FormError", "InsertAttrFormError", -1},
        {"FormMethod", "InsertAttrFormMethod", -1},
        {"FrameBorder", "InsertAttrFrameBorder", -1},
        {"FrameSpacing", "InsertAttrFrameSpacing", -1},
        {"Frames", "InsertAttrFrames", -1},
        {"From", "InsertAttrFrom", -1},
        {"Gutter", "InsertAttrGutter", -1},
        {"Height", "InsertAttrHeight", -1},
        {"Hidden", "InsertAttrHidden", -1},
        {"HSpace", "InsertAttrHSpace", -1},
        {"Http-Equiv", "InsertAttrHttpEquiv", -1},
        {"Id", "InsertAttrDirOrId", -1},
        {"ImageMap", "InsertAttrImageMap", -1},
        {"Indent", "InsertAttrIndent", -1},
        {"IsMap", "InsertAttrIsMap", -1},
        {"Lang", "InsertAttrLang", -1},
        {"Left", "InsertAttrLeft", -1},
        {"LeftMargin", "InsertAttrLeftMargin", -1},
        {"LinkColor", "InsertAttrLinkColor", -1},
        {"LowSrc", "InsertAttrLowSrc", -1},
        {"MarginHeight", "InsertAttrMarginHeight", -1},
        {"MarginWidth", "InsertAttrMarginWidth", -1},
        {"MarqueeDirection", "InsertAttrMarqueeDirection", -1},
        {"Max", "InsertAttrMax", -1},
        {"MaxLength", "InsertAttrMaxLength", -1},
        {"Mayscript", "InsertAttrMayscript", -1},
        {"MetaContent", "InsertAttrMetaContent", -1},
        {"Methods", "InsertAttrMethods", -1},
        {"Min", "InsertAttrMin", -1},
        {"Multiple", "InsertAttrMultiple", -1},
        {"NoFlow", "InsertAttrNoFlow", -1},
        {"NoResize", "InsertAttrNoResize", -1},
        {"NoShade", "InsertAttrNoShade", -1},
        {"NoWrap", "InsertAttrNoWrap", -1},
        {"ObjectData", "InsertAttrObjectData", -1},
        {"PageX", "InsertAttrPageX", -1},
        {"PageY", "InsertAttrPageY", -1},
        {"Palette", "InsertAttrPalette", -1},
        {"ParamValue", "InsertAttrValue", -1},
        {"Plain", "InsertAttrPlain", -1},
        {"PlugInsPage", "InsertAttrPlugInsPage", -1},
        {"PlugInUrl", "InsertAttrPlugInUrl", -1},
        {"Profile", "InsertAttrProfile", -1},
        {"Prompt", "InsertAttrPrompt", -1},
        {"ReadOnly", "InsertAttrReadOnly", -1},
        {"Rel", "InsertAttrRel", -1},
        {"Rev", "InsertAttrRev", -1},
        {"Rowspan", "InsertAttrRowspan", -1},
        {"Rules", "InsertAttrRules", -1},
        {"Scheme", "InsertAttrScheme", -1},
        {"ScrollAmount", "InsertAttrScrollAmount", -1},
        {"ScrollDelay", "InsertAttrScrollDelay", -1},
        {"Scrolling", "InsertAttrScrolling", -1},
        {"Selected", "InsertAttrSelected", -1},
        {"SeqNum", "InsertAttrSeqNum", -1},
        {"Size", "InsertAttrSize", -1},
        {"Skip", "InsertAttrSkip", -1},
        {"Span", "InsertAttrSpan", -1},
        {"StandBy", "InsertAttrStandBy", -1},
        {"TableCellVAlign", "InsertAttrTableCellVAlign", -1},
        {"TabIndex", "InsertAttrTabIndex", -1},
        {"Target", "InsertAttrTarget", -1},
        {"TextColor", "InsertAttrTextColor", -1},
        {"Title", "InsertAttrTitle", -1},
        {"To", "InsertAttrTo", -1},
        {"Top", "InsertAttrTop", -1},
        {"TopMargin", "InsertAttrTopMargin", -1},
        {"Until", "InsertAttrUntil", -1},
        {"Urn", "InsertAttrUrn", -1},
        {"UseMap", "InsertAttrUseMap", -1},
        {"Value", "InsertAttrValue", -1},
        {"Visibility", "InsertAttrVisibility", -1},
        {"VLinkColor", "InsertAttrVLinkColor", -1},
        {"Vrml", "InsertAttrVrml", -1},
        {"VSpace", "InsertAttrVSpace", -1},
        {"Watermark", "InsertAttrWatermark", -1},
        {"X", "InsertAttrX", -1},
        {"Y", "InsertAttrY", -1},
        {"Z-Index", "InsertAttrZIndex", -1},
        {"onAbort", "InsertAttrOnAbort", -1},
        {"onAfterUpdate", "InsertAttrOnAfterUpdate", -1},
        {"onBeforeUpdate", "InsertAttrOnBeforeUpdate", -1},
        {"onBlur", "InsertAttrOnBlur", -1},
        {"onBounce", "InsertAttrOnBounce", -1},
        {"onChange", "InsertAttrOnChange", -1},
        {"onClick", "InsertAttrOnClick", -1},
        {"onDblClick", "InsertAttrOnDblClick", -1},
        {"onError", "InsertAttrOnError", -1},
        {"onFinish", "InsertAttrOnFinish", -1},
        {"onFocus", "InsertAttrOnFocus", -1},
        {"onHelp", "InsertAttrOnHelp", -1},
        {"onKeyDown", "InsertAttrOnKeyDown", -1},
        {"onKeyPress", "InsertAttrOnKeyPress", -1},
        {"onKeyUp", "InsertAttrOnKeyUp", -1},
        {"onLoad", "InsertAttrOnLoad", -1},
        {"onMouseDown", "InsertAttrOnMouseDown", -1},
        {"onMouseMove", "InsertAttrOnMouseMove", -1},
        {"onMouseOut", "InsertAttrOnMouseOut", -1},
        {"onMouseOver", "InsertAttrOnMouseOver", -1},
        {"onMouseUp", "InsertAttrOnMouseUp", -1},
        {"onReadyStateChange", "InsertAttrOnReadyStateChange", -1},
        {"onReset", "InsertAttrOnReset", -1},
        {"onRowEnter", "InsertAttrOnRowEnter", -1},
        {"onRowExit", "InsertAttrOnRowExit", -1},
        {"onSelect", "InsertAttrOnSelect", -1},
        {"onStart", "InsertAttrOnStart", -1},
        {"onSubmit", "InsertAttrOnSubmit", -1},
        {"onUnload", "InsertAttrOnUnload", -1},
        {"Cols", "InsertAttrCols", 0},
        {"FrameSetCols", "InsertAttrCols", 1},
        {"Rows", "InsertAttrRows", 0},
        {"FrameSetRows", "InsertAttrRows", 1},
        {"Units", "InsertAttrUnits", 0},
        {"TableUnits", "InsertAttrUnits", 1},
        {"BrClear", "InsertAttrClear", 1},
        {"Clear", "InsertAttrClear", 0},
        {"ImgStart", "InsertAttrStart", 0},
        {"OlStart", "InsertAttrStart", 1},
        {"EmbedControls", "InsertAttrControls", 0},
        {"ImgControls", "InsertAttrControls", 1},
        {"PreWidth", "InsertAttrWidth", 1},
        {"Width", "InsertAttrWidth", 0},
        {"TableWidth", "InsertAttrWidth", 2},
        {"AppletAlign", "InsertAttrAlign", 0},
        {"DivAlign", "InsertAttrAlign", 2},
        {"FigAlign", "InsertAttrAlign", 4},
        {"FormAlign", "InsertAttrAlign", 9},
        {"HeadingAlign", "InsertAttrAlign", 6},
        {"HrAlign", "InsertAttrAlign", 7},
        {"ImgAlign", "InsertAttrAlign", 8},
        {"MarqueeAlign", "InsertAttrAlign", 10},
        {"PAlign", "InsertAttrAlign", 12},
        {"ObjectAlign", "InsertAttrAlign", 11},
        {"SpacerAlign", "InsertAttrAlign", 13},
        {"TabAlign", "InsertAttrAlign", 14},
        {"TableAlign", "InsertAttrAlign", 15},
        {"TableCellAlign", "InsertAttrAlign", 16},
        {"AppletCode", "InsertAttrCode", 0},
        {"ObjectCode", "InsertAttrCode", 1},
        {"AppletCodeBase", "InsertAttrCodeBase", 0},
        {"ObjectCodeBase", "InsertAttrCodeBase", 1},
        {"Name", "InsertAttrName", 0},
        {"FormName", "InsertAttrName", 1},
        {"MetaName", "InsertAttrName", 2},
        {"ButtonType", "InsertAttrType", 0},
        {"InputType", "InsertAttrType", 2},
        {"LinkType", "InsertAttrType", 7},
        {"ObjectType", "InsertAttrType", 7},
        {"OlType", "InsertAttrType", 4},
        {"SpacerType", "InsertAttrType", 5},
        {"UlType", "InsertAttrType", 6},
        {"AHRef", "InsertAttrHRef", 0},
        {"AreaHRef", "InsertAttrHRef", 1},
        {"BaseHRef", "InsertAttrHRef", 2},
        {"IsIndexHRef", "InsertAttrHRef", 3},
        {"LinkHRef", "InsertAttrHRef", 4},
        {"BgSoundLoop", "InsertAttrLoop", 0},
        {"EmbedLoop", "InsertAttrLoop", 1},
        {"ImgLoop", "InsertAttrLoop", 2},
        {"MarqueeLoop", "InsertAttrLoop", 3},
        {"BgSoundSrc", "InsertAttrSrc", 0},
        {"ImgSrc", "InsertAttrSrc", 6},
        {"OverlaySrc", "InsertAttrSrc", 6},
        {"EmbedSrc", "InsertAttrSrc", 1},
        {"FigSrc", "InsertAttrSrc", 8},
        {"FrameSrc", "InsertAttrSrc", 2},
        {"HeadingSrc", "InsertAttrSrc", 3},
        {"HrSrc", "InsertAttrSrc", 4},
        {"IFrameSrc", "InsertAttrSrc", 5},
        {"LiSrc", "InsertAttrSrc", 9},
        {"Class", "InsertAttrClass", 0},
        {"NoteClass", "InsertAttrClass", 1},
        {"FormAction", "InsertAttrAction", 0},
        {"IsIndexAction", "InsertAttrAction", 1},
        {"AreaShape", "InsertAttrShape", 0},
        {"OptionShape", "InsertAttrShape", 1},
        {"TexAreaWrap", "InsertAttrWrap", 0},
        {"UlWrap", "InsertAttrWrap", 1},
        {"AStyle", "InsertAttrStyle", 0},
        {"AcronymStyle", "InsertAttrStyle", 2},
        {"ArgStyle", "InsertAttrStyle", 3},
        {"BStyle", "InsertAttrStyle", 8},
        {"BigStyle", "InsertAttrStyle", 5},
        {"BlockQuoteStyle", "InsertAttrStyle", 6},
        {"BodyStyle", "InsertAttrStyle", 7},
        {"BrStyle", "InsertAttrStyle", 9},
        {"CaptionStyle", "InsertAttrStyle", 10},
        {"CenterStyle", "InsertAttrStyle", 11},
        {"CiteStyle", "InsertAttrStyle", 12},
        {"CodeStyle", "InsertAttrStyle", 13},
        {"ColStyle", "InsertAttrStyle", 14},
        {"ColGroupStyle", "InsertAttrStyle", 15},
        {"DdStyle", "InsertAttrStyle", 16},
        {"DelStyle", "InsertAttrStyle", 17},
        {"DfnStyle", "InsertAttrStyle", 18},
        {"DivStyle", "InsertAttrStyle", 20},
        {"DlStyle", "InsertAttrStyle", 21},
        {"DtStyle", "InsertAttrStyle", 22},
        {"EmStyle", "InsertAttrStyle", 23},
        {"FieldSetStyle", "InsertAttrStyle", 24},
        {"FormStyle", "InsertAttrStyle", 26},
        {"HnStyle", "InsertAttrStyle", 27},
        {"HrStyle", "InsertAttrStyle", 28},
        {"IStyle", "InsertAttrStyle", 31},
        {"InputStyle", "InsertAttrStyle", 29},
        {"InsStyle", "InsertAttrStyle", 30},
        {"KbdStyle", "InsertAttrStyle", 32},
        {"LabelStyle", "InsertAttrStyle", 33},
        {"LegendStyle", "InsertAttrStyle", 34},
        {"LiStyle", "InsertAttrStyle", 35},
        {"NoteStyle", "InsertAttrStyle", 38},
        {"OlStyle", "InsertAttrStyle", 39},
        {"OptionStyle", "InsertAttrStyle", 40},
        {"PStyle", "InsertAttrStyle", 41},
        {"PlainTextStyle", "InsertAttrStyle", 43},
        {"PreStyle", "InsertAttrStyle", 44},
        {"QStyle", "InsertAttrStyle", 45},
        {"SStyle", "InsertAttrStyle", 50},
        {"SampStyle", "InsertAttrStyle", 46},
        {"SelectStyle", "InsertAttrStyle", 47},
        {"SmallStyle", "InsertAttrStyle", 48},
        {"SpanStyle", "InsertAttrStyle", 49},
        {"StrongStyle", "InsertAttrStyle", 51},
        {"TableStyle", "InsertAttrStyle", 54},
        {"TBodyStyle", "InsertAttrStyle", 55},
        {"TdStyle", "InsertAttrStyle", 56},
        {"TextAreaStyle", "InsertAttrStyle", 57},
        {"TFootStyle", "InsertAttrStyle", 58},
        {"ThStyle", "InsertAttrStyle", 59},
        {"THeadStyle", "InsertAttrStyle", 60},
        {"TrStyle", "InsertAttrStyle", 61},
        {"TtStyle", "InsertAttrStyle", 62},
        {"UStyle", "InsertAttrStyle", 64},
        {"UlStyle", "InsertAttrStyle", 63},
        {"VarStyle", "InsertAttrStyle", 65},
};

// Fixture for the attribute tests. It catches both ends of a command: the question put to the user
// before the insertion and the signal sent for it. A test that needs another answer changes the
// answer member or installs a dialog of its own.
class AttributeFixture : public MarkupFixture
{
protected:
    // Attaches the spy and the dialog after the base has set itself up; TearDown drops the spy
    // before the base goes, in the reverse order.
    void SetUp() override
    {
        MarkupFixture::SetUp();
        // The first argument of this signal is the number of the catalogue item, from which
        // LastAttributeOperation gets the operation name.
        attributeSpy =
            std::make_unique<QSignalSpy>(&editor.attributes, &AttributeEngine::htmAttrInsert);
        // The callback reads answer when it is called, so a value assigned later in a test still
        // takes effect. It captures this and so must not be called once the fixture is gone. An
        // empty optional would mean that the user cancelled.
        editor.attributes.setValueDialog([this](const AttributeQuestion &question) {
            // The question is kept before the answer goes back, so a test can look at the
            // attribute name, the choices and whether free text was allowed.
            questions.append(question);
            return std::optional<QString>(answer);
        });
    }
    void TearDown() override
    {
        // The spy is released while the base fixture is still set up, before its own TearDown
        // runs.
        attributeSpy.reset();
        MarkupFixture::TearDown();
    }
    // Names the operation of the latest insertion by looking up the item number from the last
    // recorded signal in the engine's catalogue. Without any signal the result is a null string,
    // so a test must clear the spy first if an older insertion could stand in for a missing one.
    QString LastAttributeOperation() const
    {
        if (attributeSpy->isEmpty())
            return {};
        // Row last() is the newest signal and [0] its item number; find gives a null pointer for a
        // number the catalogue does not hold.
        const EngineItem *item =
            editor.attributes.Catalogue().find(attributeSpy->last()[0].toInt());
        // A signal with an unknown number gives "?", which keeps that failure apart from no signal
        // at all.
        return item ? item->operation : QStringLiteral("?");
    }

    // Held by pointer so that it can be built in SetUp, once the base is ready, and released
    // before the base is torn down.
    std::unique_ptr<QSignalSpy> attributeSpy;
    // Grows by one with each question asked through the fixture's dialog; nothing empties it but
    // the tests themselves.
    QList<AttributeQuestion> questions;
    // Holds a double quote, a less-than sign and an ampersand, so an insertion that escapes its
    // value must turn it into a&quot;&lt;b&amp; in the page.
    QString answer = QStringLiteral("a\"<b&");
};

// Looks up each row of kKeys and compares the entry found, then tries near misses of real keys,
// which must neither be found nor change the page.
TEST_F(AttributeFixture, EveryKeyRunsItsCommandWithItsKindAndNoOtherKeyRunsAnything)
{
    // Equal counts close the gap that the loop leaves: the loop proves that the rows here are
    // found, and the same number on both sides leaves no room for an extra key, as long as no key
    // stands twice.
    ASSERT_EQ(std::size(kKeys), 281u);
    EXPECT_EQ(AttributeKeys().size(), 281u);
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(c.key);
        const AttributeKey *entry = FindAttributeKey(QLatin1String(c.key));
        // Stops the test on a missing key, since the lines below read through the pointer.
        ASSERT_NE(entry, nullptr);
        // Compares the characters of the two C strings; comparing the pointers would say nothing
        // about the names.
        EXPECT_STREQ(entry->procedure, c.procedure);
        // An entry carries one of two function pointers: kinded for a command that takes a kind,
        // plain for one that does not. "Cols" with kind 0 must have kinded set and plain null,
        // "Alt" with -1 the reverse.
        EXPECT_EQ(entry->kinded != nullptr, c.kind >= 0);
        EXPECT_EQ(entry->plain != nullptr, c.kind < 0);
        // For a plain command the entry's kind has no meaning here, so it is not compared with the
        // -1 of the row.
        if (c.kind >= 0) {
            EXPECT_EQ(entry->kind, c.kind);
        }
    }
    // Near misses of real keys: wrong case as in "OnClick", a lost hyphen as in "ZIndex" for
    // "Z-Index", "TextAreaWrap" where the table spells "TexAreaWrap", and "Style", which exists
    // only with a prefix such as "AStyle".
    for (const char *unknown : {"ALT", "alt", "onclick", "OnClick", "", "Z-index", "ZIndex",
                                "HttpEquiv", "TextAreaWrap", "Style"}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(FindAttributeKey(QLatin1String(unknown)), nullptr);
        // Position 3 lies between the space and the closing bracket, a place where an attribute
        // could go, so an unchanged text is due to the key and not to the caret.
        SetPage(QStringLiteral("<p >"), 3, 3);
        InsertAttributeByKey(QLatin1String(unknown));
        EXPECT_EQ(Text(), u"<p >");
        // Neither the spy nor the questions are cleared in this loop, so these checks also cover
        // the unknown keys tried before.
        EXPECT_TRUE(attributeSpy->isEmpty());
        EXPECT_TRUE(questions.isEmpty());
    }
}

// Runs the command of each key on an img tag with the dialog answer prepared that its kind of
// value calls for, then checks the name, the escaped value, the caret and the focus.
TEST_F(AttributeFixture, EachKeyInsertsItsAttributeEscapedAtTheCaretAfterItsDialog)
{
    GeneralSettings &settings = App().settings;
    settings.gHtmlFiles = QStringLiteral("/pages/");
    settings.gPictureFiles = QStringLiteral("/pictures/");
    settings.gSoundFiles = QStringLiteral("/sounds/");
    settings.gMovieFiles = QStringLiteral("/movies/");
    settings.gOtherFiles = QStringLiteral("/others/");
    settings.gAppletFiles = QStringLiteral("/applets/");
    settings.gCgiImageMap = QStringLiteral("/maps/");
    editor.attributes.setDocumentPath(QStringLiteral("/site/page.htm"));
    // Anchored at both ends, so the tag must hold exactly one attribute. Names may have a hyphen,
    // as http-equiv does, and a value with an unescaped double quote breaks the match.
    const QRegularExpression attribute(QStringLiteral("^<img ([a-z-]+)=\"([^\"]*)\">$"));
    QSet<QString> operations;
    for (const KeyCase &c : kKeys) {
        SCOPED_TRACE(c.key);
        // Leftovers from the key before would hide a command that asked or inserted nothing,
        // because the checks below look at the last signal, the last request and the number of
        // questions.
        questions.clear();
        attributeSpy->clear();
        dialogs->requests.clear();
        // Six characters are cut off: "InsertAttrAlt" gives "AttrAlt".
        const QString operation = QLatin1String(c.procedure).mid(6); // without "Insert"
        QStringList choices;
        // The engine itself is asked which kind of value the operation takes, and that decides
        // which answer to queue and which checks apply. A wrong classification therefore does not
        // show here by itself; the test on kinds below pins some of them with fixed values. Keys
        // without a kind pass -1.
        const ValueKind kind = AttributeEngine::KindOfValue(operation, c.kind, &choices);
        if (kind == ValueKind::Colour)
            dialogs->queueColor(0x3020FF); // red in the low byte
        // An answer is queued only for the dialog that this key will open; one queued in vain
        // would wait for a later key.
        if (kind == ValueKind::File)
            dialogs->queueFile(FakeCommonDialogs::Kind::Open, QStringLiteral("/site/img/a&b.gif"));
        editor.attributes.setDefaultFolder(QStringLiteral("/before/"));
        // Position 5 is just before the closing bracket of the img tag, after the space, so the
        // attribute needs no space of its own.
        SetPage(QStringLiteral("<img >"), 5, 5);
        // Takes the focus away from the text box, so that finding it there afterwards proves that
        // the command gave it back.
        page->StatusDocBar->setFocus();

        InsertAttributeByKey(QLatin1String(c.key));

        operations.insert(operation);
        EXPECT_EQ(LastAttributeOperation(), operation);
        EXPECT_EQ(page->focusWidget(), page->Texte);
        const QRegularExpressionMatch match = attribute.match(Text());
        // Without a match the captured name and value would be empty and the checks below would
        // mislead, so the test stops and shows the text.
        ASSERT_TRUE(match.hasMatch()) << Text().toStdString();
        const QString name = match.captured(1);
        const QString value = match.captured(2);
        switch (kind) {
        // An event attribute is inserted empty and without a question, ready for the script to be
        // typed. For onclick the caret stands at 5 + 7 + 2 = 14, the 2 being the equals sign and
        // the opening quote.
        case ValueKind::Event:
            EXPECT_TRUE(name.startsWith(u"on"));
            EXPECT_EQ(value, u"");
            EXPECT_EQ(page->Texte->SelStart(), 5 + name.size() + 2); // inside the quotes
            break;
        // A flag is written out in full, with its own name as its value.
        case ValueKind::Flag:
            EXPECT_EQ(value, name);
            break;
        case ValueKind::Colour:
            // The dialog's number keeps red lowest: 0x3020FF is red FF, green 20 and blue 30,
            // which HTML writes in the opposite order as #FF2030.
            EXPECT_EQ(value, u"#FF2030");
            break;
        case ValueKind::File:
            // last() may not be called on an empty list, so a missing request has to end the test
            // here.
            ASSERT_FALSE(dialogs->requests.isEmpty());
            // This compares the dialog with the engine's own default folder, whichever that is;
            // which folder belongs to which key is checked in the next test.
            EXPECT_EQ(dialogs->requests.last().dialog.InitDir, editor.attributes.DefaultFolder());
            EXPECT_EQ(value, u"img/a&amp;b.gif");
            break;
        // The remaining kinds, typed or picked from choices, go through the value dialog and must
        // ask exactly once. The fixture's answer is taken even where it is not among the choices.
        default:
            ASSERT_EQ(questions.size(), 1);
            // The "Dir" and "Id" keys share one command, whose question always names dir, so for
            // it the expected name is fixed instead of being read from the inserted text.
            EXPECT_EQ(questions[0].attribute, operation == u"AttrDirOrId" ? QStringLiteral("dir") : name);
            EXPECT_EQ(questions[0].choices, choices);
            EXPECT_EQ(value, u"a&quot;&lt;b&amp;");
            break;
        }
        // Other than for events the caret ends behind the attribute, right before the closing
        // bracket, which is the last character of the text.
        if (kind != ValueKind::Event) {
            EXPECT_EQ(page->Texte->SelStart(), Text().size() - 1);
        }
    }
    // Fewer than the 281 keys, because keys that differ only in kind share an operation, as
    // "ImgAlign" and "TabAlign" share AttrAlign.
    EXPECT_EQ(operations.size(), 172);
}

// Checks with fixed values what the insertion test takes from the engine: the first value offered
// for a key and the folder that its file dialog would start in.
TEST_F(AttributeFixture, TheKindChoosesTheValuesOfferedAndTheStartFolder)
{
    struct Case
    {
        const char *key;
        const char *firstChoice; // nullptr: a typed value
        // "/before/" is the folder set ahead of the command, so it stands for a command that
        // leaves the folder alone.
        const char *folder;      // after the command
    };
    App().settings.gPictureFiles = QStringLiteral("/pictures/");
    App().settings.gSoundFiles = QStringLiteral("/sounds/");
    App().settings.gAppletFiles = QStringLiteral("/applets/");
    App().settings.gOtherFiles = QStringLiteral("/others/");
    // Keys that share an operation must still differ by kind: "AppletCodeBase" leads to the
    // applets folder and "ObjectCodeBase" to that of the other files.
    const Case cases[] = {
        {"ImgAlign", "left", "/before/"},     {"MarqueeAlign", "top", "/before/"},
        {"TabAlign", "left", "/before/"},     {"InputType", "text", "/before/"},
        {"OlType", "1", "/before/"},          {"LinkType", nullptr, "/before/"},
        {"TexAreaWrap", "off", "/before/"},   {"UlWrap", "vert", "/before/"},
        {"BgSoundSrc", nullptr, "/sounds/"},  {"ImgSrc", nullptr, "/pictures/"},
        {"AppletCodeBase", nullptr, "/applets/"}, {"ObjectCodeBase", nullptr, "/others/"},
        {"Background", nullptr, "/pictures/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        questions.clear();
        // A file key is cancelled here, yet its folder must have changed, so the folder does not
        // depend on a file being chosen.
        dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
        // Set again for each key, or the folder of the key before would look like the work of this
        // one.
        editor.attributes.setDefaultFolder(QStringLiteral("/before/"));
        SetPage(QStringLiteral("<x >"), 3, 3);
        InsertAttributeByKey(QLatin1String(c.key));
        EXPECT_EQ(editor.attributes.DefaultFolder(), QLatin1String(c.folder));
        // A row without a first choice has just its folder checked.
        if (c.firstChoice) {
            ASSERT_EQ(questions.size(), 1);
            ASSERT_FALSE(questions[0].choices.isEmpty());
            EXPECT_EQ(questions[0].choices[0], QLatin1String(c.firstChoice));
            // Where choices are offered the value must come from the list; free text is not
            // allowed.
            EXPECT_FALSE(questions[0].editable);
        }
        // Keys that open no file dialog leave the queued cancel unused, and it would otherwise
        // pile up for the keys after them.
        dialogs->answers.clear();
    }
    // "TabAlign" offers decimal, "ImgAlign" does not
    QStringList tab, img;
    // Both kinds offer "left" first, so the table above cannot tell them apart; the presence of
    // "decimal" for 14 and its absence for 8 can.
    AttributeEngine::KindOfValue(QStringLiteral("AttrAlign"), 14, &tab);
    AttributeEngine::KindOfValue(QStringLiteral("AttrAlign"), 8, &img);
    EXPECT_TRUE(tab.contains(u"decimal"));
    EXPECT_FALSE(img.contains(u"decimal"));
}

// Cancels each sort of dialog once: the value dialog with choices and with typed text, the colour
// dialog and the file dialog. The text must stay as it was and the focus must return all the same.
TEST_F(AttributeFixture, ACancelledDialogInsertsNothingAndTheFocusStillReturns)
{
    // Replaces the fixture's dialog for this test; an empty optional is how a cancelled question
    // is told to the engine.
    editor.attributes.setValueDialog([](const AttributeQuestion &) { return std::nullopt; });
    // One cancel for "BgColor" and one for "ImgSrc"; "ImgAlign" and "Title" ask through the value
    // dialog instead.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Color);
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    for (const char *key : {"ImgAlign", "BgColor", "ImgSrc", "Title"}) {
        SCOPED_TRACE(key);
        SetPage(QStringLiteral("<img >"), 5, 5);
        page->StatusDocBar->setFocus();
        InsertAttributeByKey(QLatin1String(key));
        EXPECT_EQ(Text(), u"<img >");
        EXPECT_EQ(page->focusWidget(), page->Texte);
    }
    // Checked once after the loop, as the spy keeps its signals and so answers for all four keys.
    EXPECT_TRUE(attributeSpy->isEmpty());
}

// Fills the attribute tree in both languages and compares the keys its items carry with kKeys, so
// that no key is missing, doubled or unknown to the lookup.
TEST_F(AttributeFixture, TheTreeCarriesEveryKeyOnceAndNoOtherInBothLanguages)
{
    QSet<QString> expected;
    for (const KeyCase &c : kKeys)
        expected.insert(QLatin1String(c.key));
    // The language is set before a new tree is filled, so no item from the other language can
    // remain in it.
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        editor.attributes.setLanguage(language);
        QTreeWidget tree;
        editor.attributes.FillAttributeTree(tree);
        QStringList keys;
        // The tree has two levels that matter: groups at the top and attributes below them, each
        // attribute with its key in the user data of column 0.
        for (int g = 0; g < tree.topLevelItemCount(); ++g) {
            const QTreeWidgetItem *group = tree.topLevelItem(g);
            // A group must carry no key, which is how a heading is told from an attribute.
            EXPECT_TRUE(group->data(0, Qt::UserRole).toString().isEmpty());
            for (int i = 0; i < group->childCount(); ++i) {
                const QString key = group->child(i)->data(0, Qt::UserRole).toString();
                EXPECT_NE(FindAttributeKey(key), nullptr) << key.toStdString();
                // The caption depends on the language, so it need only be present; the key must be
                // the same in both.
                EXPECT_FALSE(group->child(i)->text(0).isEmpty());
                keys.append(key);
            }
        }
        // The list's length catches a key that appears twice, which the set in the next check
        // would swallow; the set catches a missing or foreign key.
        EXPECT_EQ(keys.size(), 281);
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected);
    }
}

} // namespace
} // namespace tav::test
