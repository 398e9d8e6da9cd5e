/*
 * Turns a key of the Attributes tree into an operation of the editor's attribute engine. A key is
 * looked up in a constant table whose row holds the command function and, for commands shared by
 * several elements, a kind number; the command then passes through one common runner that sets a
 * start folder where the attribute names a file, runs the engine operation and hands the focus
 * back. The command functions are stamped out by macros from the same name lists that declare them
 * in the header, so function, engine method and folder choice hang on one spelling. The engine and
 * the settings are fetched anew on each run, and the one state kept here is a hash index over the
 * table, built at the first lookup.
 */
#include "commands/markup/AttributeCommands.h"

#include "commands/markup/MarkupEngine.h"
#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "platform/AttributeEngine.h"

#include <QHash>

#include <cstring>

namespace tav {

namespace {

// Finds the engine through the editor window at the moment of the call and keeps no copy, so a
// command sees the window and the control as they are now. The caller must test the result before
// using it.
AttributeEngine *TheAttributeEngine()
{
    // The window may be missing, so it is tested before its control is asked for.
    EditorWindow *editor = TheEditor();
    // A missing window comes out as null too, which lets RunAttribute cover both cases, no window
    // and no control, with a single test.
    return editor ? editor->AttributeEngineControl() : nullptr;
}

// The folder the engine's file dialog starts in for this command and kind; null: the folder
// stays as it is.
FolderSetting StartFolder(const char *command, int kind)
{
    // Compares the text and not the pointers, since equal string literals need not share an
    // address. The comparison is whole and case-sensitive: "Src" matches neither "LowSrc" nor
    // "DynSrc", so the order of the tests below does not matter. The command must not be null; the
    // callers here pass a literal made from the operation's name.
    const auto is = [command](const char *name) { return std::strcmp(command, name) == 0; };
    // These take one folder whatever the kind: the keys AHRef (kind 0) and LinkHRef (kind 4) both
    // arrive here as "HRef", and the many element styles, from AStyle (0) to VarStyle (65), all
    // arrive as "Style".
    if (is("Action") || is("HRef") || is("Profile") || is("Style"))
        return &GeneralSettings::gHtmlFiles;
    // Both are plain commands, so the kind is 0 here and plays no part in the choice.
    if (is("Background") || is("LowSrc"))
        return &GeneralSettings::gPictureFiles;
    // DynSrc has a movie folder of its own, apart from the general "Src" command, where the kind
    // decides.
    if (is("DynSrc"))
        return &GeneralSettings::gMovieFiles;
    // The setting named here holds the folder for image maps; it is read later, by RunAttribute,
    // through the member pointer returned.
    if (is("ImageMap"))
        return &GeneralSettings::gCgiImageMap;
    // Shares its folder with the embedded sources (Src, kind 1) and the object code base
    // (CodeBase, kind 1).
    if (is("Vrml"))
        return &GeneralSettings::gOtherFiles;
    // One operation serves the sources of many elements, so the name alone does not tell what sort
    // of file is wanted and the kind has to. The numbers must agree with the Src rows of kKeys: a
    // row given another kind opens in another folder without any error.
    if (is("Src")) {
        // Worked through: the key FigSrc has kind 8, runs InsertAttrSrc(8), comes here as "Src"
        // with 8 and gets the picture folder.
        switch (kind) {
        // Kind 0 is what the key BgSoundSrc passes.
        case 0:
            return &GeneralSettings::gSoundFiles;
        // Kind 1 comes from EmbedSrc; an embedded file has no folder by type, so it takes the
        // general one.
        case 1:
            return &GeneralSettings::gOtherFiles;
        // Kinds 2 and 5 come from FrameSrc and IFrameSrc: a frame shows a page, so these start
        // among the HTML files and not among the pictures like their neighbours.
        case 2:
        case 5:
            return &GeneralSettings::gHtmlFiles;
        // The picture kinds are 3, 4 and 6 to 11, broken by the frame kind 5 above. HeadingSrc
        // passes 3, HrSrc 4, ImgSrc and OverlaySrc both 6, FigSrc 8 and LiSrc 9.
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            return &GeneralSettings::gPictureFiles;
        // A kind outside 0 to 11 still runs its operation; it just does not change the start
        // folder. A new Src kind that needs a folder must therefore get a case above.
        default:
            return nullptr;
        }
    }
    // The key AppletCodeBase passes 0 and gets the applet folder, ObjectCodeBase passes 1 and gets
    // the general one; another number leaves the folder alone.
    if (is("CodeBase"))
        return kind == 0 ? &GeneralSettings::gAppletFiles
                         : kind == 1 ? &GeneralSettings::gOtherFiles : nullptr;
    // The ordinary result for attributes that name no file: TableWidth, for instance, arrives as
    // "Width" with kind 2, matches none of the tests and ends here.
    return nullptr;
}

// Start folder, the engine's operation, focus.
template <typename Operation> void RunAttribute(const char *command, int kind, Operation operation)
{
    // Shared by every generated command. The operation is a template parameter because each macro
    // expansion hands over a lambda of its own type, and the ones for kinded commands carry the
    // kind with them. The engine is passed to the lambda by reference, so the lambda itself needs
    // no null test.
    AttributeEngine *engine = TheAttributeEngine();
    // Without an engine or an active text the command ends before it has touched anything: no
    // folder is set, no operation runs and the focus stays where it is.
    if (!engine || !ActiveTexte())
        return;
    // StartFolder returns a pointer to a member of GeneralSettings, not a folder. The value is
    // read from the settings on the next line, at each run, so a folder changed in the settings
    // counts from the next command on. A null member pointer tests false and skips the call.
    if (const FolderSetting folder = StartFolder(command, kind))
        engine->setDefaultFolder(App().settings.*folder);
    // Must come after the folder has been set, because a file dialog opened by the operation
    // starts from it.
    operation(*engine);
    // Comes last, so that the focus returns to the text after whatever the operation has shown. It
    // is done even where no folder was set.
    GiveFocusToTexte();
}

} // namespace

// Makes a command without a kind. #name turns the list entry into the string StartFolder compares,
// and ## joins the same entry into the function and engine method names: Background gives
// InsertAttrBackground, the string "Background" and the call AttrBackground. The kind is passed as
// 0, which the folder choice does not look at for plain commands. A respelled entry must be
// respelled in StartFolder too; the compiler cannot notice a string that no longer matches, and
// the folder would silently stay unset.
#define TAV_DEFINE_PLAIN(name)                                                                   \
    void InsertAttr##name()                                                                      \
    {                                                                                            \
        RunAttribute(#name, 0, [](AttributeEngine &engine) { engine.Attr##name(); });            \
    }
// Makes a command with a kind, which is used twice: StartFolder gets it to choose the folder, and
// the lambda captures it by value for the engine call. InsertAttrSrc(0) thus chooses the sound
// folder and then calls AttrSrc(0). The string is the operation's name and not the tree's key:
// BgSoundSrc and ImgSrc both become "Src".
#define TAV_DEFINE_KINDED(name)                                                                  \
    void InsertAttr##name(int kind)                                                              \
    {                                                                                            \
        RunAttribute(#name, kind, [kind](AttributeEngine &engine) { engine.Attr##name(kind); }); \
    }
// Expands to one definition for each name in the two lists, matching the declarations the header
// makes from the same lists. A name added to a list therefore needs an engine method Attr plus
// that name, taking an int in the kinded list, or this does not compile. It also needs a row in
// kKeys before a key can reach it. The helper macros are dropped right afterwards, as they have no
// use beyond this point.
TAV_PLAIN_ATTRIBUTES(TAV_DEFINE_PLAIN)
TAV_KINDED_ATTRIBUTES(TAV_DEFINE_KINDED)
#undef TAV_DEFINE_PLAIN
#undef TAV_DEFINE_KINDED

namespace {

// The keys as the Attributes tree carries them, spellings and all.
constexpr AttributeKey kKeys[] = {
    {"Above", "InsertAttrAbove", &InsertAttrAbove, nullptr, 0},
    {"Accept", "InsertAttrAccept", &InsertAttrAccept, nullptr, 0},
    {"AcceptCharset", "InsertAttrAcceptCharset", &InsertAttrAcceptCharset, nullptr, 0},
    {"AccessKey", "InsertAttrAccessKey", &InsertAttrAccessKey, nullptr, 0},
    {"ALinkColor", "InsertAttrALinkColor", &InsertAttrALinkColor, nullptr, 0},
    {"Alt", "InsertAttrAlt", &InsertAttrAlt, nullptr, 0},
    {"Archive", "InsertAttrArchive", &InsertAttrArchive, nullptr, 0},
    {"AutoPlay", "InsertAttrAutoPlay", &InsertAttrAutoPlay, nullptr, 0},
    {"AutoStart", "InsertAttrAutoStart", &InsertAttrAutoStart, nullptr, 0},
    {"Axes", "InsertAttrAxes", &InsertAttrAxes, nullptr, 0},
    {"Axis", "InsertAttrAxis", &InsertAttrAxis, nullptr, 0},
    {"Background", "InsertAttrBackground", &InsertAttrBackground, nullptr, 0},
    {"Behavior", "InsertAttrBehavior", &InsertAttrBehavior, nullptr, 0},
    {"Below", "InsertAttrBelow", &InsertAttrBelow, nullptr, 0},
    {"BgColor", "InsertAttrBgColor", &InsertAttrBgColor, nullptr, 0},
    {"Border", "InsertAttrBorder", &InsertAttrBorder, nullptr, 0},
    {"BorderColor", "InsertAttrBorderColor", &InsertAttrBorderColor, nullptr, 0},
    {"BorderColorDark", "InsertAttrBorderColorDark", &InsertAttrBorderColorDark, nullptr, 0},
    {"BorderColorLight", "InsertAttrBorderColorLight", &InsertAttrBorderColorLight, nullptr, 0},
    {"Cellpadding", "InsertAttrCellpadding", &InsertAttrCellpadding, nullptr, 0},
    {"Cellspacing", "InsertAttrCellspacing", &InsertAttrCellspacing, nullptr, 0},
    {"Challenge", "InsertAttrChallenge", &InsertAttrChallenge, nullptr, 0},
    {"Char", "InsertAttrChar", &InsertAttrChar, nullptr, 0},
    {"CharOff", "InsertAttrCharOff", &InsertAttrCharOff, nullptr, 0},
    {"Charset", "InsertAttrCharset", &InsertAttrCharset, nullptr, 0},
    {"Checked", "InsertAttrChecked", &InsertAttrChecked, nullptr, 0},
    {"Cite", "InsertAttrCite", &InsertAttrCite, nullptr, 0},
    {"ClassID", "InsertAttrClassID", &InsertAttrClassID, nullptr, 0},
    {"Clip", "InsertAttrClip", &InsertAttrClip, nullptr, 0},
    {"Color", "InsertAttrColor", &InsertAttrColor, nullptr, 0},
    {"Colspan", "InsertAttrColspan", &InsertAttrColspan, nullptr, 0},
    {"Colspec", "InsertAttrColspec", &InsertAttrColspec, nullptr, 0},
    {"Compact", "InsertAttrCompact", &InsertAttrCompact, nullptr, 0},
    {"Continue", "InsertAttrContinue", &InsertAttrContinue, nullptr, 0},
    {"Coords", "InsertAttrCoords", &InsertAttrCoords, nullptr, 0},
    {"DateTime", "InsertAttrDateTime", &InsertAttrDateTime, nullptr, 0},
    {"Declare", "InsertAttrDeclare", &InsertAttrDeclare, nullptr, 0},
    {"Defer", "InsertAttrDefer", &InsertAttrDefer, nullptr, 0},
    {"DingBat", "InsertAttrDingBat", &InsertAttrDingBat, nullptr, 0},
    {"Dir", "InsertAttrDirOrId", &InsertAttrDirOrId, nullptr, 0},
    {"Disabled", "InsertAttrDisabled", &InsertAttrDisabled, nullptr, 0},
    {"Dp", "InsertAttrDp", &InsertAttrDp, nullptr, 0},
    {"DynSrc", "InsertAttrDynSrc", &InsertAttrDynSrc, nullptr, 0},
    {"EncType", "InsertAttrEncType", &InsertAttrEncType, nullptr, 0},
    {"Face", "InsertAttrFace", &InsertAttrFace, nullptr, 0},
    {"For", "InsertAttrFor", &InsertAttrFor, nullptr, 0},
    {"FormError", "InsertAttrFormError", &InsertAttrFormError, nullptr, 0},
    {"FormMethod", "InsertAttrFormMethod", &InsertAttrFormMethod, nullptr, 0},
    {"FrameBorder", "InsertAttrFrameBorder", &InsertAttrFrameBorder, nullptr, 0},
    {"FrameSpacing", "InsertAttrFrameSpacing", &InsertAttrFrameSpacing, nullptr, 0},
    {"Frames", "InsertAttrFrames", &InsertAttrFrames, nullptr, 0},
    {"From", "InsertAttrFrom", &InsertAttrFrom, nullptr, 0},
    {"Gutter", "InsertAttrGutter", &InsertAttrGutter, nullptr, 0},
    {"Height", "InsertAttrHeight", &InsertAttrHeight, nullptr, 0},
    {"Hidden", "InsertAttrHidden", &InsertAttrHidden, nullptr, 0},
    {"HSpace", "InsertAttrHSpace", &InsertAttrHSpace, nullptr, 0},
    {"Http-Equiv", "InsertAttrHttpEquiv", &InsertAttrHttpEquiv, nullptr, 0},
    {"Id", "InsertAttrDirOrId", &InsertAttrDirOrId, nullptr, 0},
    {"ImageMap", "InsertAttrImageMap", &InsertAttrImageMap, nullptr, 0},
    {"Indent", "InsertAttrIndent", &InsertAttrIndent, nullptr, 0},
    {"IsMap", "InsertAttrIsMap", &InsertAttrIsMap, nullptr, 0},
    {"Lang", "InsertAttrLang", &InsertAttrLang, nullptr, 0},
    {"Left", "InsertAttrLeft", &InsertAttrLeft, nullptr, 0},
    {"LeftMargin", "InsertAttrLeftMargin", &InsertAttrLeftMargin, nullptr, 0},
    {"LinkColor", "InsertAttrLinkColor", &InsertAttrLinkColor, nullptr, 0},
    {"LowSrc", "InsertAttrLowSrc", &InsertAttrLowSrc, nullptr, 0},
    {"MarginHeight", "InsertAttrMarginHeight", &InsertAttrMarginHeight, nullptr, 0},
    {"MarginWidth", "InsertAttrMarginWidth", &InsertAttrMarginWidth, nullptr, 0},
    {"MarqueeDirection", "InsertAttrMarqueeDirection", &InsertAttrMarqueeDirection, nullptr, 0},
    {"Max", "InsertAttrMax", &InsertAttrMax, nullptr, 0},
    {"MaxLength", "InsertAttrMaxLength", &InsertAttrMaxLength, nullptr, 0},
    {"Mayscript", "InsertAttrMayscript", &InsertAttrMayscript, nullptr, 0},
    {"MetaContent", "InsertAttrMetaContent", &InsertAttrMetaContent, nullptr, 0},
    {"Methods", "InsertAttrMethods", &InsertAttrMethods, nullptr, 0},
    {"Min", "InsertAttrMin", &InsertAttrMin, nullptr, 0},
    {"Multiple", "InsertAttrMultiple", &InsertAttrMultiple, nullptr, 0},
    {"NoFlow", "InsertAttrNoFlow", &InsertAttrNoFlow, nullptr, 0},
    {"NoResize", "InsertAttrNoResize", &InsertAttrNoResize, nullptr, 0},
    {"NoShade", "InsertAttrNoShade", &InsertAttrNoShade, nullptr, 0},
    {"NoWrap", "InsertAttrNoWrap", &InsertAttrNoWrap, nullptr, 0},
    {"ObjectData", "InsertAttrObjectData", &InsertAttrObjectData, nullptr, 0},
    {"PageX", "InsertAttrPageX", &InsertAttrPageX, nullptr, 0},
    {"PageY", "InsertAttrPageY", &InsertAttrPageY, nullptr, 0},
    {"Palette", "InsertAttrPalette", &InsertAttrPalette, nullptr, 0},
    {"ParamValue", "InsertAttrValue", &InsertAttrValue, nullptr, 0},
    {"Plain", "InsertAttrPlain", &InsertAttrPlain, nullptr, 0},
    {"PlugInsPage", "InsertAttrPlugInsPage", &InsertAttrPlugInsPage, nullptr, 0},
    {"PlugInUrl", "InsertAttrPlugInUrl", &InsertAttrPlugInUrl, nullptr, 0},
    {"Profile", "InsertAttrProfile", &InsertAttrProfile, nullptr, 0},
    {"Prompt", "InsertAttrPrompt", &InsertAttrPrompt, nullptr, 0},
    {"ReadOnly", "InsertAttrReadOnly", &InsertAttrReadOnly, nullptr, 0},
    {"Rel", "InsertAttrRel", &InsertAttrRel, nullptr, 0},
    {"Rev", "InsertAttrRev", &InsertAttrRev, nullptr, 0},
    {"Rowspan", "InsertAttrRowspan", &InsertAttrRowspan, nullptr, 0},
    {"Rules", "InsertAttrRules", &InsertAttrRules, nullptr, 0},
    {"Scheme", "InsertAttrScheme", &InsertAttrScheme, nullptr, 0},
    {"ScrollAmount", "InsertAttrScrollAmount", &InsertAttrScrollAmount, nullptr, 0},
    {"ScrollDelay", "InsertAttrScrollDelay", &InsertAttrScrollDelay, nullptr, 0},
    {"Scrolling", "InsertAttrScrolling", &InsertAttrScrolling, nullptr, 0},
    {"Selected", "InsertAttrSelected", &InsertAttrSelected, nullptr, 0},
    {"SeqNum", "InsertAttrSeqNum", &InsertAttrSeqNum, nullptr, 0},
    {"Size", "InsertAttrSize", &InsertAttrSize, nullptr, 0},
    {"Skip", "InsertAttrSkip", &InsertAttrSkip, nullptr, 0},
    {"Span", "InsertAttrSpan", &InsertAttrSpan, nullptr, 0},
    {"StandBy", "InsertAttrStandBy", &InsertAttrStandBy, nullptr, 0},
    {"TableCellVAlign", "InsertAttrTableCellVAlign", &InsertAttrTableCellVAlign, nullptr, 0},
    {"TabIndex", "InsertAttrTabIndex", &InsertAttrTabIndex, nullptr, 0},
    {"Target", "InsertAttrTarget", &InsertAttrTarget, nullptr, 0},
    {"TextColor", "InsertAttrTextColor", &InsertAttrTextColor, nullptr, 0},
    {"Title", "InsertAttrTitle", &InsertAttrTitle, nullptr, 0},
    {"To", "InsertAttrTo", &InsertAttrTo, nullptr, 0},
    {"Top", "InsertAttrTop", &InsertAttrTop, nullptr, 0},
    {"TopMargin", "InsertAttrTopMargin", &InsertAttrTopMargin, nullptr, 0},
    {"Until", "InsertAttrUntil", &InsertAttrUntil, nullptr, 0},
    {"Urn", "InsertAttrUrn", &InsertAttrUrn, nullptr, 0},
    {"UseMap", "InsertAttrUseMap", &InsertAttrUseMap, nullptr, 0},
    {"Value", "InsertAttrValue", &InsertAttrValue, nullptr, 0},
    {"Visibility", "InsertAttrVisibility", &InsertAttrVisibility, nullptr, 0},
    {"VLinkColor", "InsertAttrVLinkColor", &InsertAttrVLinkColor, nullptr, 0},
    {"Vrml", "InsertAttrVrml", &InsertAttrVrml, nullptr, 0},
    {"VSpace", "InsertAttrVSpace", &InsertAttrVSpace, nullptr, 0},
    {"Watermark", "InsertAttrWatermark", &InsertAttrWatermark, nullptr, 0},
    {"X", "InsertAttrX", &InsertAttrX, nullptr, 0},
    {"Y", "InsertAttrY", &InsertAttrY, nullptr, 0},
    {"Z-Index", "InsertAttrZIndex", &InsertAttrZIndex, nullptr, 0},
    {"Cols", "InsertAttrCols", nullptr, &InsertAttrCols, 0},
    {"FrameSetCols", "InsertAttrCols", nullptr, &InsertAttrCols, 1},
    {"Rows", "InsertAttrRows", nullptr, &InsertAttrRows, 0},
    {"FrameSetRows", "InsertAttrRows", nullptr, &InsertAttrRows, 1},
    {"Units", "InsertAttrUnits", nullptr, &InsertAttrUnits, 0},
    {"TableUnits", "InsertAttrUnits", nullptr, &InsertAttrUnits, 1},
    {"BrClear", "InsertAttrClear", nullptr, &InsertAttrClear, 1},
    {"Clear", "InsertAttrClear", nullptr, &InsertAttrClear, 0},
    {"ImgStart", "InsertAttrStart", nullptr, &InsertAttrStart, 0},
    {"OlStart", "InsertAttrStart", nullptr, &InsertAttrStart, 1},
    {"EmbedControls", "InsertAttrControls", nullptr, &InsertAttrControls, 0},
    {"ImgControls", "InsertAttrControls", nullptr, &InsertAttrControls, 1},
    {"PreWidth", "InsertAttrWidth", nullptr, &InsertAttrWidth, 1},
    {"Width", "InsertAttrWidth", nullptr, &InsertAttrWidth, 0},
    {"TableWidth", "InsertAttrWidth", nullptr, &InsertAttrWidth, 2},
    {"AppletAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 0},
    {"DivAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 2},
    {"FigAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 4},
    {"FormAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 9},
    {"HeadingAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 6},
    {"HrAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 7},
    {"ImgAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 8},
    {"MarqueeAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 10},
    {"PAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 12},
    {"ObjectAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 11},
    {"SpacerAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 13},
    {"TabAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 14},
    {"TableAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 15},
    {"TableCellAlign", "InsertAttrAlign", nullptr, &InsertAttrAlign, 16},
    {"AppletCode", "InsertAttrCode", nullptr, &InsertAttrCode, 0},
    {"ObjectCode", "InsertAttrCode", nullptr, &InsertAttrCode, 1},
    {"AppletCodeBase", "InsertAttrCodeBase", nullptr, &InsertAttrCodeBase, 0},
    {"ObjectCodeBase", "InsertAttrCodeBase", nullptr, &InsertAttrCodeBase, 1},
    {"Name", "InsertAttrName", nullptr, &InsertAttrName, 0},
    {"FormName", "InsertAttrName", nullptr, &InsertAttrName, 1},
    {"MetaName", "InsertAttrName", nullptr, &InsertAttrName, 2},
    {"ButtonType", "InsertAttrType", nullptr, &InsertAttrType, 0},
    {"InputType", "InsertAttrType", nullptr, &InsertAttrType, 2},
    {"LinkType", "InsertAttrType", nullptr, &InsertAttrType, 7},
    {"ObjectType", "InsertAttrType", nullptr, &InsertAttrType, 7},
    {"OlType", "InsertAttrType", nullptr, &InsertAttrType, 4},
    {"SpacerType", "InsertAttrType", nullptr, &InsertAttrType, 5},
    {"UlType", "InsertAttrType", nullptr, &InsertAttrType, 6},
    {"AHRef", "InsertAttrHRef", nullptr, &InsertAttrHRef, 0},
    {"AreaHRef", "InsertAttrHRef", nullptr, &InsertAttrHRef, 1},
    {"BaseHRef", "InsertAttrHRef", nullptr, &InsertAttrHRef, 2},
    {"IsIndexHRef", "InsertAttrHRef", nullptr, &InsertAttrHRef, 3},
    {"LinkHRef", "InsertAttrHRef", nullptr, &InsertAttrHRef, 4},
    {"BgSoundLoop", "InsertAttrLoop", nullptr, &InsertAttrLoop, 0},
    {"EmbedLoop", "InsertAttrLoop", nullptr, &InsertAttrLoop, 1},
    {"ImgLoop", "InsertAttrLoop", nullptr, &InsertAttrLoop, 2},
    {"MarqueeLoop", "InsertAttrLoop", nullptr, &InsertAttrLoop, 3},
    {"BgSoundSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 0},
    {"ImgSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 6},
    {"OverlaySrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 6},
    {"EmbedSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 1},
    {"FigSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 8},
    {"FrameSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 2},
    {"HeadingSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 3},
    {"HrSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 4},
    {"IFrameSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 5},
    {"LiSrc", "InsertAttrSrc", nullptr, &InsertAttrSrc, 9},
    {"Class", "InsertAttrClass", nullptr, &InsertAttrClass, 0},
    {"NoteClass", "InsertAttrClass", nullptr, &InsertAttrClass, 1},
    {"FormAction", "InsertAttrAction", nullptr, &InsertAttrAction, 0},
    {"IsIndexAction", "InsertAttrAction", nullptr, &InsertAttrAction, 1},
    {"AreaShape", "InsertAttrShape", nullptr, &InsertAttrShape, 0},
    {"OptionShape", "InsertAttrShape", nullptr, &InsertAttrShape, 1},
    {"TexAreaWrap", "InsertAttrWrap", nullptr, &InsertAttrWrap, 0},
    {"UlWrap", "InsertAttrWrap", nullptr, &InsertAttrWrap, 1},
    {"AStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 0},
    {"AcronymStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 2},
    {"ArgStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 3},
    {"BStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 8},
    {"BigStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 5},
    {"BlockQuoteStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 6},
    {"BodyStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 7},
    {"BrStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 9},
    {"CaptionStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 10},
    {"CenterStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 11},
    {"CiteStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 12},
    {"CodeStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 13},
    {"ColStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 14},
    {"ColGroupStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 15},
    {"DdStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 16},
    {"DelStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 17},
    {"DfnStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 18},
    {"DivStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 20},
    {"DlStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 21},
    {"DtStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 22},
    {"EmStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 23},
    {"FieldSetStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 24},
    {"FormStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 26},
    {"HnStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 27},
    {"HrStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 28},
    {"IStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 31},
    {"InputStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 29},
    {"InsStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 30},
    {"KbdStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 32},
    {"LabelStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 33},
    {"LegendStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 34},
    {"LiStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 35},
    {"NoteStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 38},
    {"OlStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 39},
    {"OptionStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 40},
    {"PStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 41},
    {"PlainTextStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 43},
    {"PreStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 44},
    {"QStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 45},
    {"SStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 50},
    {"SampStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 46},
    {"SelectStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 47},
    {"SmallStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 48},
    {"SpanStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 49},
    {"StrongStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 51},
    {"TableStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 54},
    {"TBodyStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 55},
    {"TdStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 56},
    {"TextAreaStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 57},
    {"TFootStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 58},
    {"ThStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 59},
    {"THeadStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 60},
    {"TrStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 61},
    {"TtStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 62},
    {"UStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 64},
    {"UlStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 63},
    {"VarStyle", "InsertAttrStyle", nullptr, &InsertAttrStyle, 65},
    {"onAbort", "InsertAttrOnAbort", &InsertAttrOnAbort, nullptr, 0},
    {"onAfterUpdate", "InsertAttrOnAfterUpdate", &InsertAttrOnAfterUpdate, nullptr, 0},
    {"onBeforeUpdate", "InsertAttrOnBeforeUpdate", &InsertAttrOnBeforeUpdate, nullptr, 0},
    {"onBlur", "InsertAttrOnBlur", &InsertAttrOnBlur, nullptr, 0},
    {"onBounce", "InsertAttrOnBounce", &InsertAttrOnBounce, nullptr, 0},
    {"onChange", "InsertAttrOnChange", &InsertAttrOnChange, nullptr, 0},
    {"onClick", "InsertAttrOnClick", &InsertAttrOnClick, nullptr, 0},
    {"onDblClick", "InsertAttrOnDblClick", &InsertAttrOnDblClick, nullptr, 0},
    {"onError", "InsertAttrOnError", &InsertAttrOnError, nullptr, 0},
    {"onFinish", "InsertAttrOnFinish", &InsertAttrOnFinish, nullptr, 0},
    {"onFocus", "InsertAttrOnFocus", &InsertAttrOnFocus, nullptr, 0},
    {"onHelp", "InsertAttrOnHelp", &InsertAttrOnHelp, nullptr, 0},
    {"onKeyDown", "InsertAttrOnKeyDown", &InsertAttrOnKeyDown, nullptr, 0},
    {"onKeyPress", "InsertAttrOnKeyPress", &InsertAttrOnKeyPress, nullptr, 0},
    {"onKeyUp", "InsertAttrOnKeyUp", &InsertAttrOnKeyUp, nullptr, 0},
    {"onLoad", "InsertAttrOnLoad", &InsertAttrOnLoad, nullptr, 0},
    {"onMouseDown", "InsertAttrOnMouseDown", &InsertAttrOnMouseDown, nullptr, 0},
    {"onMouseMove", "InsertAttrOnMouseMove", &InsertAttrOnMouseMove, nullptr, 0},
    {"onMouseOut", "InsertAttrOnMouseOut", &InsertAttrOnMouseOut, nullptr, 0},
    {"onMouseOver", "InsertAttrOnMouseOver", &InsertAttrOnMouseOver, nullptr, 0},
    {"onMouseUp", "InsertAttrOnMouseUp", &InsertAttrOnMouseUp, nullptr, 0},
    {"onReadyStateChange", "InsertAttrOnReadyStateChange", &InsertAttrOnReadyStateChange, nullptr, 0},
    {"onReset", "InsertAttrOnReset", &InsertAttrOnReset, nullptr, 0},
    {"onRowEnter", "InsertAttrOnRowEnter", &InsertAttrOnRowEnter, nullptr, 0},
    {"onRowExit", "InsertAttrOnRowExit", &InsertAttrOnRowExit, nullptr, 0},
    {"onSelect", "InsertAttrOnSelect", &InsertAttrOnSelect, nullptr, 0},
    {"onStart", "InsertAttrOnStart", &InsertAttrOnStart, nullptr, 0},
    {"onSubmit", "InsertAttrOnSubmit", &InsertAttrOnSubmit, nullptr, 0},
    {"onUnload", "InsertAttrOnUnload", &InsertAttrOnUnload, nullptr, 0},
};

} // namespace

// The span is a view of the constant table and copies nothing; it and the pointers into it stay
// valid for the whole run of the program. Rows come in table order, which the hash index used for
// lookups does not keep.
std::span<const AttributeKey> AttributeKeys()
{
    // The array converts to a span that takes its length from the type, so rows can be added or
    // removed without a count to update.
    return kKeys;
}

// Looks the key up in a hash instead of walking the table. The pointer returned leads into the
// constant table: the caller must not delete it and may keep it. Spelling counts, hyphens and case
// included: "Z-Index" and "onClick" are found, "ZIndex" and "OnClick" are not.
const AttributeKey *FindAttributeKey(const QString &key)
{
    // Built by the lambda at the first call and kept from then on. The language makes this
    // initialisation run once even if several threads arrive together, and the index is const
    // afterwards, so later calls just read it.
    static const QHash<QString, const AttributeKey *> byKey = [] {
        // Holds pointers to the rows and not copies, which is sound because kKeys has static
        // storage and never moves.
        QHash<QString, const AttributeKey *> keys;
        // The loop variable has to be a reference: its address is stored, and the address of a
        // by-value copy would dangle after each round. Keys are expected to be unique, since
        // insert replaces the value of an equal key and the later row would win over the earlier
        // one.
        for (const AttributeKey &entry : kKeys)
            keys.insert(QLatin1String(entry.key), &entry);
        // From here on the hash is fixed; a row added to kKeys is picked up without any change to
        // this function.
        return keys;
    }();
    // value() gives the null default for a missing key and adds no entry.
    return byKey.value(key, nullptr);
}

// Joins the lookup to the commands. The key FrameSetCols, for example, finds the row with
// InsertAttrCols and kind 1 and so runs InsertAttrCols(1), while Cols runs the same function with
// 0. Several keys may also share a plain command: Dir and Id both run InsertAttrDirOrId.
void InsertAttributeByKey(const QString &key)
{
    // The row points to constant data, so it stays valid while the command runs, however long a
    // dialog keeps it open.
    const AttributeKey *entry = FindAttributeKey(key);
    // Returns before RunAttribute is reached, so an unknown key does not move the focus either.
    if (!entry)
        return;
    // The function pointer decides and not the kind, because 0 is a real kind (Width is
    // InsertAttrWidth with 0) as well as the filler in plain rows. Each row must set exactly one
    // of the two pointers: with both set the kinded one would win, and with neither the else
    // branch would call through a null pointer.
    if (entry->kinded)
        entry->kinded(entry->kind);
    else
        entry->plain();
}

} // namespace tav
