/*
 * Gives names to the item numbers of the program's menus and toolbars. Each enum belongs to one
 * control array, and the Key() overload for its type joins the value with that array's name into a
 * CommandKey. The type of the item thus selects the array, so a caller cannot pair an item with
 * the wrong one. Everything is constexpr, so keys can stand in tables built at compile time.
 */
#pragma once

// The indexes of the control arrays whose items the program's handlers run, by name. The rows of
// resources/menus/ carry the same names; a table test holds the two together.

namespace tav {

// An item of a control array (or a toolbar button, numbered from 1): the key of its handler.
// AnyIndex stands for every item of a family array (recent files, external applications).
struct CommandKey
{
    // Key() sets this to a string literal. Keys must be compared by the text, since equal literals
    // need not share an address.
    const char *array;
    int index;
};
// No enum below has a negative value, so -1 cannot be mistaken for an item.
inline constexpr int AnyIndex = -1;

// The values are the array's own indexes, gaps included (5 and 10 here). Closing a gap would make
// later items answer to the wrong index.
enum class FichierItem {
    New = 0,
    Open = 1,
    InsertText = 2,
    Close = 3,
    CloseAll = 4,
    Save = 6,
    SaveAsTemplate = 7,
    SaveAs = 8,
    SaveAll = 9,
    Print = 11,
    PrinterSetup = 12,
};
enum class OpenItem { Document = 0, Folder = 1, Template = 2, Project = 3, FtpServer = 5 };
// FtpServer is 1 here and 5 in OpenItem; scoped enums keep such equal names apart.
enum class SaveAsItem { LocalDisk = 0, FtpServer = 1 };
// The one named item has index 1, not 0.
enum class QuitterItem { Quit = 1 };
enum class EditionItem {
    Undo = 0,
    Repeat = 1,
    Cut = 3,
    Copy = 4,
    Paste = 5,
    Delete = 6,
    SelectAll = 7,
    Find = 9,
    FindNext = 10,
    Replace = 11,
    ReplaceOnDisk = 12,
};
enum class ViewItem {
    BuiltInViewer = 0,
    Netscape = 2,
    Microsoft = 3,
    Ncsa = 4,
    Oracle = 5,
    Quaterdeck = 6,
    NetManage = 7,
    Sun = 8,
    Cello = 9,
    Other = 10,
};
enum class ToolsItem {
    Options = 0,
    SelectFont = 1,
    FilesManager = 3,
    StripTags = 5,
    UrlManager = 6,
    RegisterActiveX = 7,
};
enum class FenetreItem { TileVertically = 0, TileHorizontally = 1, Cascade = 2, ArrangeIcons = 3 };
enum class AideItem {
    Contents = 0,
    Search = 1,
    HelpOnHelp = 2,
    About = 4,
    TechnicalSupport = 8,
    Shortcuts = 10,
    Internet = 12,
};
enum class GoUrlItem {
    MakerSite = 0,
    NewsAndUpdates = 1,
    JavaSoft = 3,
    Microsoft = 4,
    Ncsa = 5,
    Netscape = 6,
    Questar = 7,
    Sun = 8,
    ActiveGroup = 9,
    W3c = 10,
    HtmlStandards = 12,
    StyleGuide = 14,
    BeginnersGuide = 15,
};
// The buttons have numbers unrelated to the menu's: Undo is 16 here and 0 in EditionItem, so the
// two give different keys.
enum class StandardButton {
    New = 2,
    MinimalPage = 3,
    Open = 5,
    InsertText = 6,
    Save = 7,
    Print = 9,
    Cut = 11,
    Copy = 12,
    Paste = 13,
    Delete = 14,
    Undo = 16,
    Repeat = 17,
    Find = 19,
    Replace = 20,
    SelectFont = 22,
    Options = 24,
    FilesManager = 25,
    Help = 26,
    About = 27,
    TechnicalSupport = 28,
};
enum class HtmlTagsButton {
    Wizards = 2,
    Html = 4,
    Head = 5,
    Title = 6,
    Body = 7,
    FrameSet = 8,
    Frame = 9,
    FloatingFrame = 10,
    Address = 12,
    Comment = 13,
    Anchor = 14,
    Link = 15,
    MailTo = 16,
    Bold = 18,
    Italic = 19,
    Underline = 20,
    Strike = 21,
    Center = 22,
    BaseFont = 24,
    Font = 25,
    TablePopup = 27,
    FormPopup = 28,
    ListPopup = 29,
};
// The second toolbar counts afresh: 2 is Image here and Wizards in HtmlTagsButton.
enum class HtmlTagsButton2 {
    Image = 2,
    AviVideo = 4,
    BgSound = 5,
    Marquee = 6,
    StyleSheet = 8,
    Applet = 10,
    ActiveXObject = 11,
    ActiveXParameter = 12,
    ScriptPad = 13,
    HtmlCharacters = 16,
    MathPopup = 17,
    DateTimePopup = 18,
    UserTags = 19,
    StripTags = 21,
    UrlManager = 23,
    ImageMapEditor = 24,
    DatabasePagesPopup = 25,
    DataFormPopup = 26,
    ProjectManager = 27,
    RegisterActiveX = 29,
};

// Key(FichierItem::Save) gives {"mnuFichierItem", 6}. The cast is needed because a scoped enum
// does not convert to int by itself; a new enum needs its own overload before Key() accepts it.
constexpr CommandKey Key(FichierItem i)
{
    return {"mnuFichierItem", int(i)};
}
constexpr CommandKey Key(OpenItem i)
{
    return {"mnuOpen", int(i)};
}
constexpr CommandKey Key(SaveAsItem i)
{
    return {"mnuSaveAs", int(i)};
}
constexpr CommandKey Key(QuitterItem i)
{
    return {"mnuQuitter", int(i)};
}
constexpr CommandKey Key(EditionItem i)
{
    return {"mnuEditionItem", int(i)};
}
constexpr CommandKey Key(ViewItem i)
{
    return {"mnuViewItem", int(i)};
}
constexpr CommandKey Key(ToolsItem i)
{
    return {"mnuToolsItem", int(i)};
}
constexpr CommandKey Key(FenetreItem i)
{
    return {"mnuFenetreItem", int(i)};
}
constexpr CommandKey Key(AideItem i)
{
    return {"mnuAideItem", int(i)};
}
constexpr CommandKey Key(GoUrlItem i)
{
    return {"mnuGoUrl", int(i)};
}
constexpr CommandKey Key(StandardButton i)
{
    return {"StandardToolbar", int(i)};
}
constexpr CommandKey Key(HtmlTagsButton i)
{
    return {"HtmlTagsToolbar", int(i)};
}
// The array name ends in 2 like the enum: Key(HtmlTagsButton2::StripTags) gives
// {"HtmlTagsToolbar2", 21}, while the same action in ToolsItem gives {"mnuToolsItem", 5}.
constexpr CommandKey Key(HtmlTagsButton2 i)
{
    return {"HtmlTagsToolbar2", int(i)};
}

} // namespace tav
