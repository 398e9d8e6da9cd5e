/*
 * Turns the VBScript command codes 640 to 807 into procedures that have the VBScript engine run
 * the matching item, and lists those procedures by name. Control passes from a procedure through
 * RunVbScript to RunScriptCommand, which receives the window's control, a pointer to the engine
 * operation and, for a few items, a folder setting. Group procedures first go through
 * RunVbScriptGroup, which picks the operation by suffix. The functions keep no state of their own
 * between calls. The name table near the end is kept in step with the definitions by hand.
 */
#include "commands/script/ModVbScript.h"

#include "commands/script/ScriptCommand.h"
#include "commands/script/ScriptCommands.h"
#include "platform/VbScriptEngine.h"

#include <initializer_list>

namespace tav {

namespace {

using VbScriptOperation = void (VbScriptEngine::*)();

// Single route from the VBScript procedures to RunScriptCommand, so the control to use is named in
// one place. The operation must be a VbScriptEngine member that takes no arguments and returns
// nothing. Leaving out the folder passes null, so the call names no start folder; the items that
// need one pass a GeneralSettings member.
void RunVbScript(VbScriptOperation operation, FolderSetting folder = nullptr)
{
    // The control and the operation travel as addresses of members, so this function needs no
    // window or engine object of its own.
    RunScriptCommand(&EditorWindow::VbScriptControl, operation, folder);
}

// One choice of a group procedure: the suffix that selects it and the engine operation it leads
// to. It has no constructors, which lets the groups below write their items as plain brace pairs,
// suffix first and operation second.
struct SuffixedItem
{
    // Points at text the struct does not own. The groups below use string literals, which live as
    // long as the program, so the pointer stays good. The text must end in a null character,
    // because the comparison finds its length that way.
    const char16_t *suffix;
    // Held as a member pointer, so building a list of items runs nothing; only the item that
    // matches is carried out.
    VbScriptOperation operation;
};

// The first item whose suffix equals the whole suffix given, case and all; none: only the
// focus goes back to the page.
void RunVbScriptGroup(const QString &suffix, std::initializer_list<SuffixedItem> items)
{
    // Items are tried in the order written and the search stops at the first match, so a suffix
    // listed twice in one group would only ever reach its first operation. The suffixes within
    // each group below are distinct, so there the order does not change the outcome.
    for (const SuffixedItem &item : items) {
        // The view wraps the item's text without copying it into a QString. Equality covers length
        // as well as characters: against an item "Rev", the suffix "Re" fails on length and "rev"
        // fails on case.
        if (suffix == QStringView(item.suffix)) {
            // No folder is passed, so a group item runs with a null folder, like the commands made
            // by the macro below. An item that needs a start folder would need a procedure of its
            // own or a further field in SuffixedItem.
            RunVbScript(item.operation);
            return;
        }
    }
    // Reached only when the loop ends without a match. No engine operation runs on this path, and
    // since nothing is returned the caller is not told that the suffix was unknown.
    GiveFocusToTexte();
}

} // namespace

// The commands that start in the folder the engine holds.
#define TAV_VBSCRIPT_COMMAND(code)                                                                 \
    void InsertVbScriptItem##code()                                                                \
    {                                                                                              \
        RunVbScript(&VbScriptEngine::VbScriptItem##code);                                          \
    }
// The code is pasted into both names: 641 yields InsertVbScriptItem641, which passes
// &VbScriptEngine::VbScriptItem641. A code without such an engine member does not compile, nor
// does a code defined twice. The macro ends with the function's closing brace, so the semicolon
// here is just an empty declaration.
TAV_VBSCRIPT_COMMAND(641);
TAV_VBSCRIPT_COMMAND(642);
TAV_VBSCRIPT_COMMAND(644);
TAV_VBSCRIPT_COMMAND(646);
// Codes do not run in ascending order: 640 comes after 646. The table below keeps the same order
// as these definitions, which makes the two easy to compare when one of them changes.
TAV_VBSCRIPT_COMMAND(640);
TAV_VBSCRIPT_COMMAND(643);
TAV_VBSCRIPT_COMMAND(645);
TAV_VBSCRIPT_COMMAND(647);
TAV_VBSCRIPT_COMMAND(648);
TAV_VBSCRIPT_COMMAND(649);
TAV_VBSCRIPT_COMMAND(650);
TAV_VBSCRIPT_COMMAND(651);

// Written out in full because it passes a folder, for which the macro's body has no place.
void InsertVbScriptItem652()
{
    // Hands over the address of the setting and not its current text, so no copy of the folder is
    // kept here that could go stale when the setting changes.
    RunVbScript(&VbScriptEngine::VbScriptItem652, &GeneralSettings::gOtherFiles);
}

// Items with a null folder again. They start from whatever folder the engine holds, which may be
// one that an earlier command such as 652 has set.
TAV_VBSCRIPT_COMMAND(653);
TAV_VBSCRIPT_COMMAND(654);
TAV_VBSCRIPT_COMMAND(655);

// 656, 657 and 658 share one shape: the same folder setting with three different engine
// operations. Each remains a separate procedure because the item is chosen by the name called, not
// by an argument.
void InsertVbScriptItem656()
{
    RunVbScript(&VbScriptEngine::VbScriptItem656, &GeneralSettings::gOtherFiles);
}

void InsertVbScriptItem657()
{
    RunVbScript(&VbScriptEngine::VbScriptItem657, &GeneralSettings::gOtherFiles);
}

void InsertVbScriptItem658()
{
    RunVbScript(&VbScriptEngine::VbScriptItem658, &GeneralSettings::gOtherFiles);
}

TAV_VBSCRIPT_COMMAND(659);
TAV_VBSCRIPT_COMMAND(660);
TAV_VBSCRIPT_COMMAND(662);
TAV_VBSCRIPT_COMMAND(663);
TAV_VBSCRIPT_COMMAND(661);
TAV_VBSCRIPT_COMMAND(664);
TAV_VBSCRIPT_COMMAND(665);
TAV_VBSCRIPT_COMMAND(666);
TAV_VBSCRIPT_COMMAND(667);
TAV_VBSCRIPT_COMMAND(668);
TAV_VBSCRIPT_COMMAND(670);
TAV_VBSCRIPT_COMMAND(669);
TAV_VBSCRIPT_COMMAND(672);
TAV_VBSCRIPT_COMMAND(703);
TAV_VBSCRIPT_COMMAND(735);
TAV_VBSCRIPT_COMMAND(782);
TAV_VBSCRIPT_COMMAND(751);
TAV_VBSCRIPT_COMMAND(702);
TAV_VBSCRIPT_COMMAND(743);
TAV_VBSCRIPT_COMMAND(745);
TAV_VBSCRIPT_COMMAND(780);
TAV_VBSCRIPT_COMMAND(705);
TAV_VBSCRIPT_COMMAND(671);

// Serves the codes 673, 674 and 675 with one procedure, the suffix telling them apart: "B" leads
// to VbScriptItem674 and "W" to VbScriptItem675. A lower-case "b" equals none of the items, so the
// engine is not called.
void InsertVbScriptItemGroup673(const QString &suffix)
{
    // The braces build a temporary list whose array lives until the call returns. That is long
    // enough, because RunVbScriptGroup reads the items during the call and stores none of them.
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem673},
                                 {u"B", &VbScriptEngine::VbScriptItem674},
                                 {u"W", &VbScriptEngine::VbScriptItem675},
                             });
}

// Takes the same suffixes as group 673 but leads to other operations: "B" means 684 here and 674
// there. A suffix therefore has a meaning only together with the procedure it is passed to.
void InsertVbScriptItemGroup683(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem683},
                                 {u"B", &VbScriptEngine::VbScriptItem684},
                                 {u"W", &VbScriptEngine::VbScriptItem685},
                             });
}

// The codes between 673 and 678 are handled elsewhere: 673 to 675 belong to a group above, while
// 676 and 677 are defined further down. Look for a code by its number, not by its expected
// position.
TAV_VBSCRIPT_COMMAND(678);
TAV_VBSCRIPT_COMMAND(679);
TAV_VBSCRIPT_COMMAND(680);
TAV_VBSCRIPT_COMMAND(681);
TAV_VBSCRIPT_COMMAND(682);
// The numbers resume at 686 because the group above serves 683 to 685. A macro line for one of
// those three would add a second procedure for the same engine operation.
TAV_VBSCRIPT_COMMAND(686);
TAV_VBSCRIPT_COMMAND(687);
TAV_VBSCRIPT_COMMAND(691);
TAV_VBSCRIPT_COMMAND(692);
TAV_VBSCRIPT_COMMAND(716);
TAV_VBSCRIPT_COMMAND(746);
TAV_VBSCRIPT_COMMAND(707);
TAV_VBSCRIPT_COMMAND(723);
TAV_VBSCRIPT_COMMAND(764);
TAV_VBSCRIPT_COMMAND(693);
TAV_VBSCRIPT_COMMAND(694);
TAV_VBSCRIPT_COMMAND(695);
TAV_VBSCRIPT_COMMAND(696);
TAV_VBSCRIPT_COMMAND(697);
TAV_VBSCRIPT_COMMAND(698);
TAV_VBSCRIPT_COMMAND(699);
TAV_VBSCRIPT_COMMAND(738);
TAV_VBSCRIPT_COMMAND(787);
TAV_VBSCRIPT_COMMAND(784);
TAV_VBSCRIPT_COMMAND(785);
TAV_VBSCRIPT_COMMAND(717);
TAV_VBSCRIPT_COMMAND(741);
TAV_VBSCRIPT_COMMAND(757);
TAV_VBSCRIPT_COMMAND(744);
TAV_VBSCRIPT_COMMAND(774);
TAV_VBSCRIPT_COMMAND(775);
TAV_VBSCRIPT_COMMAND(776);
TAV_VBSCRIPT_COMMAND(710);
TAV_VBSCRIPT_COMMAND(711);
TAV_VBSCRIPT_COMMAND(712);
TAV_VBSCRIPT_COMMAND(713);
TAV_VBSCRIPT_COMMAND(747);

// Replacing this with a macro line would still compile but would drop the start folder, leaving
// the item to start from the folder the engine last held.
void InsertVbScriptItem719()
{
    RunVbScript(&VbScriptEngine::VbScriptItem719, &GeneralSettings::gOtherFiles);
}

// The one VBScript item that starts from the pictures folder; the other items with a folder in
// this source use gOtherFiles.
void InsertVbScriptItem736()
{
    RunVbScript(&VbScriptEngine::VbScriptItem736, &GeneralSettings::gPictureFiles);
}

void InsertVbScriptItem742()
{
    RunVbScript(&VbScriptEngine::VbScriptItem742, &GeneralSettings::gOtherFiles);
}

TAV_VBSCRIPT_COMMAND(676);
TAV_VBSCRIPT_COMMAND(689);
TAV_VBSCRIPT_COMMAND(765);
TAV_VBSCRIPT_COMMAND(773);
TAV_VBSCRIPT_COMMAND(704);
TAV_VBSCRIPT_COMMAND(737);
TAV_VBSCRIPT_COMMAND(768);
TAV_VBSCRIPT_COMMAND(749);
TAV_VBSCRIPT_COMMAND(756);
TAV_VBSCRIPT_COMMAND(755);
TAV_VBSCRIPT_COMMAND(690);

// Last of the eight procedures that name a folder. The definitions after it, groups included, pass
// null.
void InsertVbScriptItem715()
{
    RunVbScript(&VbScriptEngine::VbScriptItem715, &GeneralSettings::gOtherFiles);
}

TAV_VBSCRIPT_COMMAND(748);
TAV_VBSCRIPT_COMMAND(758);
TAV_VBSCRIPT_COMMAND(759);
TAV_VBSCRIPT_COMMAND(760);
TAV_VBSCRIPT_COMMAND(761);
TAV_VBSCRIPT_COMMAND(706);

// "B" runs VbScriptItem721 and "Rev" runs VbScriptItem722. The three letters of "Rev" form one
// suffix and are compared as a whole, so "R" alone selects nothing.
void InsertVbScriptItemGroup720(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem720},
                                 {u"B", &VbScriptEngine::VbScriptItem721},
                                 {u"Rev", &VbScriptEngine::VbScriptItem722},
                             });
}

// 730 is a single item although its neighbours 731 to 734 are served in pairs by two of the groups
// below.
TAV_VBSCRIPT_COMMAND(730);

// A group of two, where "B" runs VbScriptItem734. The "W" that groups 673 and 683 accept equals no
// item here, so it would only move the focus.
void InsertVbScriptItemGroup733(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem733},
                                 {u"B", &VbScriptEngine::VbScriptItem734},
                             });
}

// "B" runs VbScriptItem754. As in the other groups, the number in the procedure's name is the code
// of its first item, and the remaining items take the codes that follow.
void InsertVbScriptItemGroup753(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem753},
                                 {u"B", &VbScriptEngine::VbScriptItem754},
                             });
}

// Groups stand out of numeric order too: 731 comes after 733 and 753, both here and in the table.
// "B" runs VbScriptItem732.
void InsertVbScriptItemGroup731(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem731},
                                 {u"B", &VbScriptEngine::VbScriptItem732},
                             });
}

// The one group that takes "L" and "R", which run VbScriptItem778 and VbScriptItem779. The "B"
// found in the other groups has no item here.
void InsertVbScriptItemGroup777(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem777},
                                 {u"L", &VbScriptEngine::VbScriptItem778},
                                 {u"R", &VbScriptEngine::VbScriptItem779},
                             });
}

// "B" runs VbScriptItem740. An item added to a group needs a suffix not yet used in it; the table
// entry stays as it is, because it names the procedure and not its suffixes.
void InsertVbScriptItemGroup739(const QString &suffix)
{
    RunVbScriptGroup(suffix, {
                                 {u"", &VbScriptEngine::VbScriptItem739},
                                 {u"B", &VbScriptEngine::VbScriptItem740},
                             });
}

TAV_VBSCRIPT_COMMAND(752);
TAV_VBSCRIPT_COMMAND(766);
TAV_VBSCRIPT_COMMAND(767);
TAV_VBSCRIPT_COMMAND(769);
TAV_VBSCRIPT_COMMAND(770);
TAV_VBSCRIPT_COMMAND(771);
TAV_VBSCRIPT_COMMAND(724);
TAV_VBSCRIPT_COMMAND(725);
TAV_VBSCRIPT_COMMAND(726);
TAV_VBSCRIPT_COMMAND(727);
TAV_VBSCRIPT_COMMAND(728);
TAV_VBSCRIPT_COMMAND(729);
TAV_VBSCRIPT_COMMAND(781);
TAV_VBSCRIPT_COMMAND(783);
TAV_VBSCRIPT_COMMAND(677);
TAV_VBSCRIPT_COMMAND(688);
TAV_VBSCRIPT_COMMAND(714);
TAV_VBSCRIPT_COMMAND(750);
TAV_VBSCRIPT_COMMAND(772);
TAV_VBSCRIPT_COMMAND(700);
TAV_VBSCRIPT_COMMAND(763);
TAV_VBSCRIPT_COMMAND(701);
TAV_VBSCRIPT_COMMAND(709);
TAV_VBSCRIPT_COMMAND(708);
TAV_VBSCRIPT_COMMAND(718);
TAV_VBSCRIPT_COMMAND(762);
TAV_VBSCRIPT_COMMAND(786);
TAV_VBSCRIPT_COMMAND(788);
TAV_VBSCRIPT_COMMAND(789);
TAV_VBSCRIPT_COMMAND(790);
TAV_VBSCRIPT_COMMAND(805);
TAV_VBSCRIPT_COMMAND(791);
TAV_VBSCRIPT_COMMAND(792);
TAV_VBSCRIPT_COMMAND(793);
TAV_VBSCRIPT_COMMAND(794);
TAV_VBSCRIPT_COMMAND(795);
TAV_VBSCRIPT_COMMAND(796);
TAV_VBSCRIPT_COMMAND(797);
TAV_VBSCRIPT_COMMAND(798);
TAV_VBSCRIPT_COMMAND(799);
TAV_VBSCRIPT_COMMAND(800);
TAV_VBSCRIPT_COMMAND(804);
TAV_VBSCRIPT_COMMAND(801);
TAV_VBSCRIPT_COMMAND(807);
TAV_VBSCRIPT_COMMAND(806);
TAV_VBSCRIPT_COMMAND(802);
// The list ends with 803 although 807 is the highest code, so the last line does not show where
// the range stops. A further macro line has to stand above the #undef that follows.
TAV_VBSCRIPT_COMMAND(803);
#undef TAV_VBSCRIPT_COMMAND

namespace {

// Pairs each procedure with its own name as text: 148 single items and 8 groups, 156 entries in
// all. The text is typed by hand, so a misspelt name compiles and puts the procedure under a wrong
// name; an entry left out compiles too and leaves that procedure off the list. NamedProcedure is
// given both shapes here, procedures without arguments and group procedures that take a suffix.
constexpr CommandProcedure kVbScriptProcedures[] = {
    NamedProcedure("InsertVbScriptItem641", &InsertVbScriptItem641),
    NamedProcedure("InsertVbScriptItem642", &InsertVbScriptItem642),
    NamedProcedure("InsertVbScriptItem644", &InsertVbScriptItem644),
    NamedProcedure("InsertVbScriptItem646", &InsertVbScriptItem646),
    NamedProcedure("InsertVbScriptItem640", &InsertVbScriptItem640),
    NamedProcedure("InsertVbScriptItem643", &InsertVbScriptItem643),
    NamedProcedure("InsertVbScriptItem645", &InsertVbScriptItem645),
    NamedProcedure("InsertVbScriptItem647", &InsertVbScriptItem647),
    NamedProcedure("InsertVbScriptItem648", &InsertVbScriptItem648),
    NamedProcedure("InsertVbScriptItem649", &InsertVbScriptItem649),
    NamedProcedure("InsertVbScriptItem650", &InsertVbScriptItem650),
    NamedProcedure("InsertVbScriptItem651", &InsertVbScriptItem651),
    NamedProcedure("InsertVbScriptItem652", &InsertVbScriptItem652),
    NamedProcedure("InsertVbScriptItem653", &InsertVbScriptItem653),
    NamedProcedure("InsertVbScriptItem654", &InsertVbScriptItem654),
    NamedProcedure("InsertVbScriptItem655", &InsertVbScriptItem655),
    NamedProcedure("InsertVbScriptItem656", &InsertVbScriptItem656),
    NamedProcedure("InsertVbScriptItem657", &InsertVbScriptItem657),
    NamedProcedure("InsertVbScriptItem658", &InsertVbScriptItem658),
    NamedProcedure("InsertVbScriptItem659", &InsertVbScriptItem659),
    NamedProcedure("InsertVbScriptItem660", &InsertVbScriptItem660),
    NamedProcedure("InsertVbScriptItem662", &InsertVbScriptItem662),
    NamedProcedure("InsertVbScriptItem663", &InsertVbScriptItem663),
    NamedProcedure("InsertVbScriptItem661", &InsertVbScriptItem661),
    NamedProcedure("InsertVbScriptItem664", &InsertVbScriptItem664),
    NamedProcedure("InsertVbScriptItem665", &InsertVbScriptItem665),
    NamedProcedure("InsertVbScriptItem666", &InsertVbScriptItem666),
    NamedProcedure("InsertVbScriptItem667", &InsertVbScriptItem667),
    NamedProcedure("InsertVbScriptItem668", &InsertVbScriptItem668),
    NamedProcedure("InsertVbScriptItem670", &InsertVbScriptItem670),
    NamedProcedure("InsertVbScriptItem669", &InsertVbScriptItem669),
    NamedProcedure("InsertVbScriptItem672", &InsertVbScriptItem672),
    NamedProcedure("InsertVbScriptItem703", &InsertVbScriptItem703),
    NamedProcedure("InsertVbScriptItem735", &InsertVbScriptItem735),
    NamedProcedure("InsertVbScriptItem782", &InsertVbScriptItem782),
    NamedProcedure("InsertVbScriptItem751", &InsertVbScriptItem751),
    NamedProcedure("InsertVbScriptItem702", &InsertVbScriptItem702),
    NamedProcedure("InsertVbScriptItem743", &InsertVbScriptItem743),
    NamedProcedure("InsertVbScriptItem745", &InsertVbScriptItem745),
    NamedProcedure("InsertVbScriptItem780", &InsertVbScriptItem780),
    NamedProcedure("InsertVbScriptItem705", &InsertVbScriptItem705),
    NamedProcedure("InsertVbScriptItem671", &InsertVbScriptItem671),
    NamedProcedure("InsertVbScriptItemGroup673", &InsertVbScriptItemGroup673),
    NamedProcedure("InsertVbScriptItemGroup683", &InsertVbScriptItemGroup683),
    NamedProcedure("InsertVbScriptItem678", &InsertVbScriptItem678),
    NamedProcedure("InsertVbScriptItem679", &InsertVbScriptItem679),
    NamedProcedure("InsertVbScriptItem680", &InsertVbScriptItem680),
    NamedProcedure("InsertVbScriptItem681", &InsertVbScriptItem681),
    NamedProcedure("InsertVbScriptItem682", &InsertVbScriptItem682),
    NamedProcedure("InsertVbScriptItem686", &InsertVbScriptItem686),
    NamedProcedure("InsertVbScriptItem687", &InsertVbScriptItem687),
    NamedProcedure("InsertVbScriptItem691", &InsertVbScriptItem691),
    NamedProcedure("InsertVbScriptItem692", &InsertVbScriptItem692),
    NamedProcedure("InsertVbScriptItem716", &InsertVbScriptItem716),
    NamedProcedure("InsertVbScriptItem746", &InsertVbScriptItem746),
    NamedProcedure("InsertVbScriptItem707", &InsertVbScriptItem707),
    NamedProcedure("InsertVbScriptItem723", &InsertVbScriptItem723),
    NamedProcedure("InsertVbScriptItem764", &InsertVbScriptItem764),
    NamedProcedure("InsertVbScriptItem693", &InsertVbScriptItem693),
    NamedProcedure("InsertVbScriptItem694", &InsertVbScriptItem694),
    NamedProcedure("InsertVbScriptItem695", &InsertVbScriptItem695),
    NamedProcedure("InsertVbScriptItem696", &InsertVbScriptItem696),
    NamedProcedure("InsertVbScriptItem697", &InsertVbScriptItem697),
    NamedProcedure("InsertVbScriptItem698", &InsertVbScriptItem698),
    NamedProcedure("InsertVbScriptItem699", &InsertVbScriptItem699),
    NamedProcedure("InsertVbScriptItem738", &InsertVbScriptItem738),
    NamedProcedure("InsertVbScriptItem787", &InsertVbScriptItem787),
    NamedProcedure("InsertVbScriptItem784", &InsertVbScriptItem784),
    NamedProcedure("InsertVbScriptItem785", &InsertVbScriptItem785),
    NamedProcedure("InsertVbScriptItem717", &InsertVbScriptItem717),
    NamedProcedure("InsertVbScriptItem741", &InsertVbScriptItem741),
    NamedProcedure("InsertVbScriptItem757", &InsertVbScriptItem757),
    NamedProcedure("InsertVbScriptItem744", &InsertVbScriptItem744),
    NamedProcedure("InsertVbScriptItem774", &InsertVbScriptItem774),
    NamedProcedure("InsertVbScriptItem775", &InsertVbScriptItem775),
    NamedProcedure("InsertVbScriptItem776", &InsertVbScriptItem776),
    NamedProcedure("InsertVbScriptItem710", &InsertVbScriptItem710),
    NamedProcedure("InsertVbScriptItem711", &InsertVbScriptItem711),
    NamedProcedure("InsertVbScriptItem712", &InsertVbScriptItem712),
    NamedProcedure("InsertVbScriptItem713", &InsertVbScriptItem713),
    NamedProcedure("InsertVbScriptItem747", &InsertVbScriptItem747),
    NamedProcedure("InsertVbScriptItem719", &InsertVbScriptItem719),
    NamedProcedure("InsertVbScriptItem736", &InsertVbScriptItem736),
    NamedProcedure("InsertVbScriptItem742", &InsertVbScriptItem742),
    NamedProcedure("InsertVbScriptItem676", &InsertVbScriptItem676),
    NamedProcedure("InsertVbScriptItem689", &InsertVbScriptItem689),
    NamedProcedure("InsertVbScriptItem765", &InsertVbScriptItem765),
    NamedProcedure("InsertVbScriptItem773", &InsertVbScriptItem773),
    NamedProcedure("InsertVbScriptItem704", &InsertVbScriptItem704),
    NamedProcedure("InsertVbScriptItem737", &InsertVbScriptItem737),
    NamedProcedure("InsertVbScriptItem768", &InsertVbScriptItem768),
    NamedProcedure("InsertVbScriptItem749", &InsertVbScriptItem749),
    NamedProcedure("InsertVbScriptItem756", &InsertVbScriptItem756),
    NamedProcedure("InsertVbScriptItem755", &InsertVbScriptItem755),
    NamedProcedure("InsertVbScriptItem690", &InsertVbScriptItem690),
    NamedProcedure("InsertVbScriptItem715", &InsertVbScriptItem715),
    NamedProcedure("InsertVbScriptItem748", &InsertVbScriptItem748),
    NamedProcedure("InsertVbScriptItem758", &InsertVbScriptItem758),
    NamedProcedure("InsertVbScriptItem759", &InsertVbScriptItem759),
    NamedProcedure("InsertVbScriptItem760", &InsertVbScriptItem760),
    NamedProcedure("InsertVbScriptItem761", &InsertVbScriptItem761),
    NamedProcedure("InsertVbScriptItem706", &InsertVbScriptItem706),
    NamedProcedure("InsertVbScriptItemGroup720", &InsertVbScriptItemGroup720),
    NamedProcedure("InsertVbScriptItem730", &InsertVbScriptItem730),
    NamedProcedure("InsertVbScriptItemGroup733", &InsertVbScriptItemGroup733),
    NamedProcedure("InsertVbScriptItemGroup753", &InsertVbScriptItemGroup753),
    NamedProcedure("InsertVbScriptItemGroup731", &InsertVbScriptItemGroup731),
    NamedProcedure("InsertVbScriptItemGroup777", &InsertVbScriptItemGroup777),
    NamedProcedure("InsertVbScriptItemGroup739", &InsertVbScriptItemGroup739),
    NamedProcedure("InsertVbScriptItem752", &InsertVbScriptItem752),
    NamedProcedure("InsertVbScriptItem766", &InsertVbScriptItem766),
    NamedProcedure("InsertVbScriptItem767", &InsertVbScriptItem767),
    NamedProcedure("InsertVbScriptItem769", &InsertVbScriptItem769),
    NamedProcedure("InsertVbScriptItem770", &InsertVbScriptItem770),
    NamedProcedure("InsertVbScriptItem771", &InsertVbScriptItem771),
    NamedProcedure("InsertVbScriptItem724", &InsertVbScriptItem724),
    NamedProcedure("InsertVbScriptItem725", &InsertVbScriptItem725),
    NamedProcedure("InsertVbScriptItem726", &InsertVbScriptItem726),
    NamedProcedure("InsertVbScriptItem727", &InsertVbScriptItem727),
    NamedProcedure("InsertVbScriptItem728", &InsertVbScriptItem728),
    NamedProcedure("InsertVbScriptItem729", &InsertVbScriptItem729),
    NamedProcedure("InsertVbScriptItem781", &InsertVbScriptItem781),
    NamedProcedure("InsertVbScriptItem783", &InsertVbScriptItem783),
    NamedProcedure("InsertVbScriptItem677", &InsertVbScriptItem677),
    NamedProcedure("InsertVbScriptItem688", &InsertVbScriptItem688),
    NamedProcedure("InsertVbScriptItem714", &InsertVbScriptItem714),
    NamedProcedure("InsertVbScriptItem750", &InsertVbScriptItem750),
    NamedProcedure("InsertVbScriptItem772", &InsertVbScriptItem772),
    NamedProcedure("InsertVbScriptItem700", &InsertVbScriptItem700),
    NamedProcedure("InsertVbScriptItem763", &InsertVbScriptItem763),
    NamedProcedure("InsertVbScriptItem701", &InsertVbScriptItem701),
    NamedProcedure("InsertVbScriptItem709", &InsertVbScriptItem709),
    NamedProcedure("InsertVbScriptItem708", &InsertVbScriptItem708),
    NamedProcedure("InsertVbScriptItem718", &InsertVbScriptItem718),
    NamedProcedure("InsertVbScriptItem762", &InsertVbScriptItem762),
    NamedProcedure("InsertVbScriptItem786", &InsertVbScriptItem786),
    NamedProcedure("InsertVbScriptItem788", &InsertVbScriptItem788),
    NamedProcedure("InsertVbScriptItem789", &InsertVbScriptItem789),
    NamedProcedure("InsertVbScriptItem790", &InsertVbScriptItem790),
    NamedProcedure("InsertVbScriptItem805", &InsertVbScriptItem805),
    NamedProcedure("InsertVbScriptItem791", &InsertVbScriptItem791),
    NamedProcedure("InsertVbScriptItem792", &InsertVbScriptItem792),
    NamedProcedure("InsertVbScriptItem793", &InsertVbScriptItem793),
    NamedProcedure("InsertVbScriptItem794", &InsertVbScriptItem794),
    NamedProcedure("InsertVbScriptItem795", &InsertVbScriptItem795),
    NamedProcedure("InsertVbScriptItem796", &InsertVbScriptItem796),
    NamedProcedure("InsertVbScriptItem797", &InsertVbScriptItem797),
    NamedProcedure("InsertVbScriptItem798", &InsertVbScriptItem798),
    NamedProcedure("InsertVbScriptItem799", &InsertVbScriptItem799),
    NamedProcedure("InsertVbScriptItem800", &InsertVbScriptItem800),
    NamedProcedure("InsertVbScriptItem804", &InsertVbScriptItem804),
    NamedProcedure("InsertVbScriptItem801", &InsertVbScriptItem801),
    NamedProcedure("InsertVbScriptItem807", &InsertVbScriptItem807),
    NamedProcedure("InsertVbScriptItem806", &InsertVbScriptItem806),
    NamedProcedure("InsertVbScriptItem802", &InsertVbScriptItem802),
    NamedProcedure("InsertVbScriptItem803", &InsertVbScriptItem803),
};

} // namespace

// Hands out the whole table in the order written. Nothing is built or registered on a call, since
// the entries are constants fixed at compile time.
CommandProcedureList VbScriptProcedures()
{
    // The array stands at namespace scope and so has static storage: a list that refers to its
    // elements stays valid after the return, which a plain local array would not allow.
    return kVbScriptProcedures;
}

} // namespace tav
