// Walks every command code through the command table and the two dispatchers built from it,
// family by family, against the commands the program is meant to run for each code.

#include "tests/support/PlatformFixture.h"

#include "mainwindow/CommandDispatch.h"
#include "platform/CommandCodeTable.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <limits>
#include <optional>

namespace tav::test {
namespace {

// The families whose rows are not written yet: their checks are skipped until their rows land.
// Remove a family here when its command file or engine catalogue rows come in.
const QStringList kFamiliesStillToCome = {};

// Both ends are included: Range(24, 196) gives 173 codes. A first above last gives an empty list.
QList<int> Range(int first, int last)
{
    QList<int> codes;
    for (int code = first; code <= last; ++code)
        codes.append(code);
    return codes;
}

// The JavaScript codes whose commands drive the Netscape engine: its catalogue holds their rows.
const QList<int> kNetscapeJavaScript = {398, 399, 415, 420, 446, 448, 453, 457,
                                        458, 500, 501, 517, 518, 519, 559};

// A named share of the command codes. The name labels failures and becomes the suffix of the
// parameterised tests.
struct Family
{
    QString name;
    QList<int> codes;
};

// The list is built once and lives until the program ends, so FamilyWalk can keep a pointer to one
// of its elements. Its order sets the indices that the parameterised tests run over.
const QList<Family> &Families()
{
    static const QList<Family> families = [] {
        QList<Family> all;
        all.append({QStringLiteral("program"), {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12, 20, 23}});
        all.append({QStringLiteral("wizards"),
                     {2, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22, 1322}});
        all.append({QStringLiteral("html"), Range(24, 196)});
        all.append({QStringLiteral("attributes"), Range(197, 373)});
        all.append({QStringLiteral("ssi"), Range(374, 397)});
        // The codes in kNetscapeJavaScript are left out here and added to the netscape family
        // below, so that no code is in two families. The range holds 242 codes, and 15 of them
        // move, which leaves 227.
        QList<int> javascript;
        for (int code : Range(398, 639)) {
            if (!kNetscapeJavaScript.contains(code))
                javascript.append(code);
        }
        all.append({QStringLiteral("javascript"), javascript});
        all.append({QStringLiteral("vbscript"), Range(640, 808)});
        // Two separate ranges make up this family: 18 codes from 809 and 39 codes from 1276.
        all.append({QStringLiteral("asp"), Range(809, 826) + Range(1276, 1314)});
        all.append({QStringLiteral("objectmodel"), Range(827, 1065)});
        all.append({QStringLiteral("netscape"), Range(1066, 1231) + kNetscapeJavaScript});
        all.append({QStringLiteral("coldfusion"), Range(1232, 1275) + Range(1315, 1321)});
        return all;
    }();
    return families;
}

// ---- What each code is meant to run ------------------------------------------------------------

CommandArgument None()
{
    return {};
}
// Builds an argument that carries a number alone; the sub-kind stays unset, which is how the INPUT
// commands of the tree differ from those of Repeat.
CommandArgument Number(int n)
{
    CommandArgument argument;
    argument.kind = CommandArgument::Kind::Index;
    argument.number = n;
    return argument;
}
CommandArgument KindAndSub(int kind, int sub)
{
    CommandArgument argument;
    argument.kind = CommandArgument::Kind::KindAndSubKind;
    argument.number = kind;
    argument.subKind = sub;
    return argument;
}
// The kind is set to Text even when the suffix is empty, so the first member of a suffix group
// still expects a text argument and not None().
CommandArgument Suffix(const char *text)
{
    CommandArgument argument;
    argument.kind = CommandArgument::Kind::Text;
    argument.text = QLatin1String(text);
    return argument;
}

// The tag and maths commands by code.
const QHash<int, QString> &TagCommands()
{
    // The pairs are parsed once from the text below, on the first call. Codes that ExpectedTags
    // settles before it looks here, such as 69 to 84 for INPUT and 92 to 97 for headings, have no
    // entry.
    static const QHash<int, QString> commands = [] {
        const QString list = QStringLiteral(R"(
24 InsertTagAbbreviation; 25 InsertTagAcronym; 26 InsertTagObject; 27 InsertTagObjectParam;
28 InsertTagAddress; 29 InsertTagAnchorName; 30 InsertTagApplet; 31 InsertTagAppletParam;
32 InsertTagArgument; 33 InsertTagAuthor; 34 InsertTagBanner; 35 InsertTagBase;
36 InsertTagBaseFont; 37 InsertTagBdo; 38 InsertTagBgSound; 39 InsertTagBig;
40 InsertTagBlink; 41 InsertTagBlockQuote; 42 InsertTagBody; 43 InsertTagBold;
44 InsertTagBulletedList; 45 InsertTagButton; 46 InsertTagByLine; 47 InsertTagCenter;
48 InsertTagCitation; 49 InsertTagCode; 50 InsertTagComment; 51 InsertTagCredit;
52 InsertTagDefinition; 53 InsertTagDefinitionData; 54 InsertTagDefinitionList;
55 InsertTagDefinitionTerm; 56 InsertTagDeleted; 57 InsertTagDirectoryList;
58 InsertTagDiv; 59 InsertTagDocType; 60 InsertTagEmbed; 61 InsertTagEmphasis;
62 InsertTagExample; 63 InsertTagFieldSet; 64 InsertTagFig; 65 InsertTagFigCaption;
66 InsertTagFloatingFrame; 67 InsertTagFont; 68 InsertTagForm; 85 InsertTagOption;
86 InsertTagSelect; 87 InsertTagTextArea; 88 InsertTagFootnote; 89 InsertTagFrame;
90 InsertTagFrameSet; 91 InsertTagHead; 98 InsertTagHorizontalRule; 99 InsertTagHtml;
101 InsertTagHyperlink; 102 InsertTagImage; 103 InsertTagInlineQuote;
105 InsertTagInserted; 106 InsertTagIsIndex; 107 InsertTagItalic; 108 InsertTagKeyboard;
110 InsertTagLabel; 112 InsertTagLegend; 113 InsertTagLineBreak; 114 InsertTagLink;
116 InsertTagListItem; 117 InsertTagLiteral; 118 InsertTagMailTo; 119 InsertTagArea;
120 InsertTagMap; 121 InsertTagMarquee; 122 InsertTagMenuList; 123 InsertTagMeta;
124 InsertTagAviVideo; 125 InsertTagMultiCol; 126 InsertTagNextId; 127 InsertTagNoBr;
128 InsertTagNoEmbed; 129 InsertTagNoFrames; 131 InsertTagCmd131; 132 InsertTagNote;
135 InsertTagOrderedList; 136 InsertTagOverlay; 137 InsertTagParagraph;
138 InsertTagPerson; 139 InsertTagPlainText; 140 InsertTagPreformatted; 141 InsertTagRange;
142 InsertTagSample; 143 InsertTagCmd143; 144 OpenScriptPad; 145 InsertTagSmall;
146 InsertTagSpacer; 147 InsertTagSpan; 148 InsertTagSpot; 149 InsertTagStrike;
150 InsertTagStrong; 151 InsertTagStyleSheet; 152 InsertTagSubscript;
153 InsertTagSuperscript; 154 InsertTagTab; 155 InsertTagTable; 156 InsertTagTableCaption;
157 InsertTagTableData; 158 InsertTagTableHeader; 159 InsertTagTableRow;
160 InsertTagColGroup; 161 InsertTagColumn; 162 InsertTagTableHead; 163 InsertTagTableBody;
164 InsertTagTableFoot; 165 InsertTagTitle; 166 InsertTagTypewriter;
167 InsertTagUnderline; 168 InsertTagVariable; 169 InsertTagWordBreak; 170 InsertMathAbove;
171 InsertMathArray; 172 InsertMathAtop; 173 InsertMathBar; 174 InsertMathBelow;
175 InsertMathBox; 176 InsertMathChoose; 177 InsertMathDot; 178 InsertMathDdot;
179 InsertMathHat; 180 InsertMathItem; 181 InsertMathOver; 182 InsertMathElement;
183 InsertMathBold; 184 InsertMathSubscript; 185 InsertMathSuperscript;
186 InsertMathSymbolsSet; 187 InsertMathRootOf; 188 InsertMathLeft; 189 InsertMathRight;
190 InsertMathRoot; 191 InsertMathRow; 192 InsertMathSquareRoot; 193 InsertMathTilde;
194 InsertMathUprightBold; 195 InsertMathUpright; 196 InsertMathVec)");
        QHash<int, QString> byCode;
        for (const QString &pair : list.split(u';', Qt::SkipEmptyParts)) {
            // simplified() also turns the line breaks of the raw string into single spaces, so an
            // entry at the start of a line still splits into code and name. Each entry needs both
            // parts, because parts[1] is read without a check.
            const QStringList parts = pair.simplified().split(u' ');
            byCode.insert(parts[0].toInt(), parts[1]);
        }
        return byCode;
    }();
    return commands;
}

// The codes from 11 up for which the tree must stay silent: 18 single ones and the 177 attribute
// codes from 197 to 373, 195 in all.
const QSet<int> &TagsTreeRunsNothing()
{
    static const QSet<int> codes = [] {
        QSet<int> set = {12, 20, 23, 100, 104, 109, 111, 115, 130, 133, 134,
                         448, 614, 808, 811, 812, 823, 826};
        for (int code : Range(197, 373))
            set.insert(code);
        return set;
    }();
    return codes;
}

// An expected command: the name of the published procedure and the argument it must be bound with.
struct Call
{
    QString procedure;
    CommandArgument argument;
};

// The Tags tree's command of a code; nothing when it runs none.
std::optional<Call> ExpectedTags(int code)
{
    // The range check comes first because the prefix choice at the end has no upper limit: 1323
    // would otherwise come out as InsertColdFusionItem1323.
    if (code < 11 || code > 1322 || TagsTreeRunsNothing().contains(code))
        return std::nullopt;
    // These codes lie below 197 but have no entry in TagCommands, so they must be answered before
    // that lookup, which would give an empty procedure name. 1322 would otherwise fall through to
    // the last prefix.
    static const QHash<int, QString> wizards = {
        {11, QStringLiteral("RunBulletedListWizard")}, {13, QStringLiteral("RunDefinitionListWizard")},
        {14, QStringLiteral("RunDirectoryListWizard")}, {15, QStringLiteral("RunFramesWizard")},
        {16, QStringLiteral("InsertColorValue")},       {17, QStringLiteral("ShowImageMapEditor")},
        {18, QStringLiteral("RunMenuListWizard")},      {19, QStringLiteral("RunMetaWizard")},
        {21, QStringLiteral("RunNumberedListWizard")},  {22, QStringLiteral("RunTableWizard")},
        {1322, QStringLiteral("RunScriptWizard")}};
    if (wizards.contains(code))
        return Call{wizards.value(code), None()};
    // One kind for each code from 69 to 84, in order. Several codes can share a kind: 73 to 77 all
    // give 3, while 78 gives 4.
    static const int inputKinds[] = {1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 9};
    if (code >= 69 && code <= 84)
        return Call{QStringLiteral("InsertTagInput"), Number(inputKinds[code - 69])};
    // The heading level is the offset from 91, so 92 gives 1 and 97 gives 6.
    if (code >= 92 && code <= 97)
        return Call{QStringLiteral("InsertTagHeading"), Number(code - 91)};
    if (code <= 196)
        return Call{TagCommands().value(code), None()};
    // the shared procedures of the script families
    static const QHash<int, std::pair<const char *, CommandArgument>> shared = [] {
        QHash<int, std::pair<const char *, CommandArgument>> rows;
        // The argument is the position in the list, not the code: 400 passes 0, 416 passes 1 and
        // 521 passes 5. Reordering the list would change the expected numbers.
        const int group400[] = {400, 416, 424, 489, 502, 521};
        for (int i = 0; i < 6; ++i)
            rows.insert(group400[i], {"InsertJavaScriptItemGroup400", Number(i)});
        const int group401[] = {401, 417, 425, 495, 523};
        for (int i = 0; i < 5; ++i)
            rows.insert(group401[i], {"InsertJavaScriptItemGroup401", Number(i)});
        // The codes of a group follow on from first, one for each suffix: 720 passes an empty
        // text, 721 passes B and 722 passes Rev. A nullptr ends a group of two, so 731 covers 731
        // and 732 only.
        struct Group { const char *name; int first; const char *suffixes[3]; };
        const Group groups[] = {
            {"InsertVbScriptItemGroup673", 673, {"", "B", "W"}},
            {"InsertVbScriptItemGroup683", 683, {"", "B", "W"}},
            {"InsertVbScriptItemGroup720", 720, {"", "B", "Rev"}},
            {"InsertVbScriptItemGroup731", 731, {"", "B", nullptr}},
            {"InsertVbScriptItemGroup733", 733, {"", "B", nullptr}},
            {"InsertVbScriptItemGroup739", 739, {"", "B", nullptr}},
            {"InsertVbScriptItemGroup753", 753, {"", "B", nullptr}},
            {"InsertVbScriptItemGroup777", 777, {"", "L", "R"}},
        };
        for (const Group &group : groups) {
            for (int i = 0; i < 3 && group.suffixes[i]; ++i)
                rows.insert(group.first + i, {group.name, Suffix(group.suffixes[i])});
        }
        // These two codes run the procedure named after another code, so the number in the name
        // cannot be taken from the code itself.
        rows.insert(1100, {"InsertNetscapeItem1098", None()});
        rows.insert(1101, {"InsertNetscapeItem1099", None()});
        return rows;
    }();
    // The shared procedures have to be looked up before the prefix rule, which would name code 416
    // InsertJavaScriptItem416 in place of its group procedure.
    if (const auto it = shared.constFind(code); it != shared.cend())
        return Call{QLatin1String(it->first), it->second};
    // The limits are tested in rising order, so each prefix covers the codes above the limit
    // before it. Code 374 gives InsertSsiItem374 and 1276 gives InsertAspItem1276. The codes of
    // kNetscapeJavaScript keep the JavaScript prefix, although they are walked with the netscape
    // family.
    const char *prefix = code <= 397   ? "InsertSsiItem"
                         : code <= 639 ? "InsertJavaScriptItem"
                         : code <= 808 ? "InsertVbScriptItem"
                         : code <= 826 ? "InsertAspItem"
                         : code <= 1065 ? "RunHomCommand"
                         : code <= 1231 ? "InsertNetscapeItem"
                         : code <= 1275 ? "InsertColdFusionItem"
                         : code <= 1314 ? "InsertAspItem"
                                        : "InsertColdFusionItem";
    return Call{QLatin1String(prefix) + QString::number(code), None()};
}

// Repeat's command of a code; nothing when it runs none.
std::optional<Call> ExpectedRepeat(int code)
{
    // The switch holds the differences from the tree. The five codes that return a command here
    // run nothing in ExpectedTags: 5, 7 and 9 lie below its range, and 100 and 115 are in its
    // silent set.
    switch (code) {
    case 5:
        return Call{QStringLiteral("InsertTextFile"), None()};
    case 7:
        return Call{QStringLiteral("PasteFromClipboard"), None()};
    case 9:
        return Call{QStringLiteral("ShowReplaceDialog"), None()};
    case 100:
        return Call{QStringLiteral("InsertHtmlCharacters"), None()};
    case 115:
        return Call{QStringLiteral("InsertTagListing"), None()};
    // These twelve codes run from the tree but not from Repeat, so they must return before the
    // fallback to ExpectedTags.
    case 17: case 35: case 42: case 59: case 91: case 99: case 106: case 126: case 129:
    case 165: case 457: case 458:
        return std::nullopt;
    default:
        break;
    }
    // Sub-kinds for codes 69 to 84, in step with inputKinds. A 0 means that Repeat keeps the plain
    // argument of the tree, which is the case for 78 to 82.
    static const int subKinds[] = {1, 2, 1, 2, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 1, 2};
    std::optional<Call> call = ExpectedTags(code);
    // The kind already chosen for the tree is kept and the sub-kind added: 75 becomes kind 3 with
    // sub-kind 3, and 84 becomes kind 9 with sub-kind 2.
    if (call && code >= 69 && code <= 84 && subKinds[code - 69] != 0)
        call->argument = KindAndSub(call->argument.number, subKinds[code - 69]);
    return call;
}

// ---- The walk ----------------------------------------------------------------------------------

class CommandTableWalk : public PlatformFixture
{
protected:
    // The family's codes, or a skip while its rows are still to come.
    static bool Present(const Family &family)
    {
        return !kFamiliesStillToCome.contains(family.name);
    }
    static const CommandCodeTable &Table() { return CommandCodeTable::Program(); }
    static const DispatchTables &Tables() { return ProgramDispatchTables(); }
};

std::string Text(const QString &text)
{
    return text.toStdString();
}

TEST_F(CommandTableWalk, TheTableReadsWithoutErrorAndEveryProcedureIsPublishedOnce)
{
    EXPECT_TRUE(Table().Errors().isEmpty()) << Text(Table().Errors().join(u'\n'));
    // Expected calls are compared by procedure name, so two published procedures with one name
    // could not be told apart.
    QSet<QString> names;
    for (CommandProcedureList list : PublishedProcedures()) {
        for (const CommandProcedure &procedure : list) {
            const QString name = QLatin1String(procedure.name);
            EXPECT_FALSE(names.contains(name)) << procedure.name << " is published twice";
            names.insert(name);
        }
    }
}

TEST_F(CommandTableWalk, TheFamiliesShareOutEveryCodeOnce)
{
    QSet<int> seen;
    for (const Family &family : Families()) {
        for (int code : family.codes) {
            EXPECT_FALSE(seen.contains(code)) << code << " is in two families";
            seen.insert(code);
        }
    }
    // Codes start at 0, so full cover takes one more than LastCode. A code missing from the
    // families leaves the set short.
    EXPECT_EQ(seen.size(), CommandCodeTable::LastCode + 1) << "the families cover 0 to 1322";
}

// Checks one code on both levels: the row as read from the table and the command bound from it.
// When nothing is expected, the row must not run, and the bound command may be either null or
// empty. Otherwise name and argument must match on both levels.
void ExpectCall(const CommandCall &row, const BoundCommand *bound, const std::optional<Call> &expected)
{
    if (!expected) {
        EXPECT_FALSE(row.runs()) << Text(row.procedure);
        EXPECT_TRUE(!bound || !*bound);
        return;
    }
    EXPECT_EQ(Text(row.procedure), Text(expected->procedure));
    EXPECT_TRUE(row.argument == expected->argument)
        << "kind " << int(row.argument.kind) << " number " << row.argument.number;
    // These two are assertions because the lines after them read through bound and
    // bound->procedure. A failure leaves this function only, and the caller goes on.
    ASSERT_NE(bound, nullptr);
    ASSERT_TRUE(*bound) << "not bound to a published procedure with the right kind of argument";
    EXPECT_EQ(Text(QLatin1String(bound->procedure->name)), Text(expected->procedure));
    EXPECT_TRUE(bound->argument == expected->argument);
}

// One family's codes; a family whose rows are still to come is skipped.
class FamilyWalk : public CommandTableWalk, public ::testing::WithParamInterface<int>
{
protected:
    // The test parameter is an index into Families(). The base set-up runs before the possible
    // skip, and a skip made here also keeps the test body from running.
    void SetUp() override
    {
        CommandTableWalk::SetUp();
        family = &Families()[GetParam()];
        if (!Present(*family))
            GTEST_SKIP() << "the rows of " << Text(family->name) << " are still to come";
    }
    // Calls check for each code of the family, with the family and code added to any failure
    // message. An ASSERT inside check leaves that one call, so the codes after it are still
    // walked.
    template <typename Check> void Walk(Check check)
    {
        for (int code : family->codes) {
            SCOPED_TRACE(family->name.toStdString() + " " + std::to_string(code));
            check(code);
        }
    }
    const Family *family = nullptr;
};

TEST_P(FamilyWalk, EveryCodeHasExactlyOneRow)
{
    // a code given twice is reported when the table is read
    for (const QString &error : Table().Errors())
        EXPECT_FALSE(error.contains(QLatin1String("given twice"))) << Text(error);
    Walk([](int code) { EXPECT_NE(Table().Row(code), nullptr); });
}

TEST_P(FamilyWalk, TheTagsTreeRunsForEachCodeItsCommandWithItsArgument)
{
    Walk([](int code) {
        // The row must be known to exist before ExpectCall gets a reference to one of its members.
        const CommandCodeRow *row = Table().Row(code);
        ASSERT_NE(row, nullptr);
        ExpectCall(row->tags, Tables().Tags(code), ExpectedTags(code));
    });
}

TEST_P(FamilyWalk, RepeatRunsForEachCodeItsCommandWithItsArgument)
{
    Walk([](int code) {
        const CommandCodeRow *row = Table().Row(code);
        ASSERT_NE(row, nullptr);
        // Uses the same check as for the tree, but with the repeat half of the row and the
        // expectations of ExpectedRepeat.
        ExpectCall(row->repeat, Tables().Repeat(code), ExpectedRepeat(code));
    });
}

TEST_P(FamilyWalk, BothDispatchersCallTheSameProcedureWithTheSameArgumentWhereBothRun)
{
    Walk([](int code) {
        const BoundCommand *tags = Tables().Tags(code);
        const BoundCommand *repeat = Tables().Repeat(code);
        // A code that one side does not run has nothing to compare here; whether it should run is
        // settled by the two tests above.
        if (!tags || !*tags || !repeat || !*repeat)
            return;
        // The pointers are compared, so both dispatchers must be bound to the same published entry
        // and not just to equal names.
        EXPECT_EQ(tags->procedure, repeat->procedure);
        // only the INPUT rows differ: Repeat gives the exact field the tree leaves to its kind
        if (code >= 69 && code <= 84 && repeat->argument.subKind) {
            EXPECT_EQ(repeat->argument.number, tags->argument.number);
            EXPECT_FALSE(tags->argument.subKind.has_value());
        } else {
            EXPECT_TRUE(tags->argument == repeat->argument);
        }
    });
}

TEST_P(FamilyWalk, TheTreeOffersExactlyTheCodesItRuns)
{
    Walk([](int code) {
        const CommandCodeRow *row = Table().Row(code);
        ASSERT_NE(row, nullptr);
        // A row has a group exactly when the tree runs its code, so a group on a silent code fails
        // just as a missing group on a running one does.
        EXPECT_EQ(!row->group.isEmpty(), ExpectedTags(code).has_value()) << Text(row->group);
        if (!row->group.isEmpty()) {
            // A group named by a row must also be defined in the table.
            EXPECT_NE(Table().Group(row->group), nullptr) << Text(row->group);
        }
    });
}

TEST_P(FamilyWalk, EveryCodeHasANameInBothLanguages)
{
    Walk([](int code) {
        // Trimming makes a name of nothing but spaces count as missing.
        EXPECT_FALSE(Operations().NameOf(code, 1).trimmed().isEmpty());
        EXPECT_FALSE(Operations().NameOf(code, 2).trimmed().isEmpty());
    });
}

// The end of the range is excluded, so the indices run from 0 to the last family, and a family
// added to the list is walked without a change here.
INSTANTIATE_TEST_SUITE_P(Families, FamilyWalk, ::testing::Range(0, int(Families().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // The name becomes part of the test name, so family names must be
                             // unique and hold only letters, digits or underscores, as GoogleTest
                             // requires.
                             return Families()[info.param].name.toStdString();
                         });

TEST_F(CommandTableWalk, TheDispatchersSetNoCodeOutsideTheirRange)
{
    // 10 and 1323 are the neighbours of the first and last code the tree covers. The far values
    // check that the lookup itself copes with an index outside its table. Null and an empty
    // command both count as no command.
    for (int code : {std::numeric_limits<int>::min(), -1, 0, 10, 1323, 100000}) {
        const BoundCommand *tags = Tables().Tags(code);
        EXPECT_TRUE(!tags || !*tags) << code;
    }
    // For Repeat, a code just outside the table must give null, not merely an empty command.
    for (int code : {-1, 1323}) {
        EXPECT_EQ(Tables().Repeat(code), nullptr) << code;
    }
    // codes 0 to 4 never repeat, nor do the attributes
    for (int code : Range(0, 4) + Range(197, 373)) {
        const BoundCommand *repeat = Tables().Repeat(code);
        EXPECT_TRUE(!repeat || !*repeat) << code;
    }
}

// Counts the commands over the whole table, which catches a row added or lost in a way that the
// walks by family would accept if their expectations were changed along with it.
TEST_F(CommandTableWalk, TheTotalsOfTheWholeTable)
{
    if (!kFamiliesStillToCome.isEmpty())
        GTEST_SKIP() << "the totals hold once every family is in: "
                     << Text(kFamiliesStillToCome.join(u", "));
    for (int code = 0; code <= CommandCodeTable::LastCode; ++code)
        EXPECT_NE(Table().Row(code), nullptr) << code << " has no row";
    int tags = 0, repeat = 0, both = 0, either = 0, entries = 0;
    QSet<const CommandProcedure *> procedures;
    for (int code = 0; code <= CommandCodeTable::LastCode; ++code) {
        const BoundCommand *t = Tables().Tags(code);
        const BoundCommand *r = Tables().Repeat(code);
        // The pointer is tested before the command, since a code may have no command object at
        // all; an object that is bound to nothing counts as not running.
        const bool runsTags = t && *t;
        const bool runsRepeat = r && *r;
        tags += runsTags;
        repeat += runsRepeat;
        both += runsTags && runsRepeat;
        either += runsTags || runsRepeat;
        // Pointers to the published entries are collected, so codes that share a procedure count
        // once.
        if (runsTags)
            procedures.insert(t->procedure);
        if (const CommandCodeRow *row = Table().Row(code); row && !row->group.isEmpty())
            ++entries;
    }
    // Codes 11 to 1322 are 1312, and taking off the 195 silent ones leaves 1117.
    EXPECT_EQ(tags, 1117);
    EXPECT_EQ(entries, 1117);
    // Sharing saves 43 procedures: 15 for INPUT, 5 for headings, 9 for the two JavaScript groups,
    // 12 for the VBScript groups and 2 for codes 1100 and 1101. 1117 less 43 is 1074.
    EXPECT_EQ(procedures.size(), 1074);
    // Repeat drops 12 of the tree's 1117 codes, which leaves 1105 that both run. Its own five, 5,
    // 7, 9, 100 and 115, bring it to 1110, and added to the tree's they make 1122 that either
    // runs.
    EXPECT_EQ(repeat, 1110);
    EXPECT_EQ(both, 1105);
    EXPECT_EQ(either, 1122);
}

} // namespace
} // namespace tav::test
