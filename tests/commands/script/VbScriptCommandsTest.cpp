/*
 * Checks the VBScript catalogue first as data, then by running its commands on an empty or
 * prepared page. The data tests tie an item's code to its procedure, argument, group and event
 * index; the fixture tests lean on these ties, going from an item through its procedure to the
 * text on the page and the index caught by vbsSpy. Dialog answers are queued before a command
 * runs, because the command waits inside the dialog. The engine keeps its folder, language and
 * document path between commands, so a test that depends on one of these sets it first.
 */
#include "tests/commands/script/VbAspFixture.h"

#include "commands/script/ModVbScript.h"
#include "commands/script/ScriptCommands.h"
#include "mainwindow/EngineIndexMaps.h"
#include "tests/commands/script/CatalogueRows.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QSet>

#include <map>

namespace tav::test {
namespace {

const EngineCatalogue &VbScriptCatalogue()
{
    return EngineCatalogue::Named(QStringLiteral("vbscript.tsv"));
}

// The group keys of the VBScript and ASP part of the Tags tree.
QHash<QString, QStringList> VbAspGroups()
{
    QHash<QString, QStringList> groups;
    ForEachTableRow(QStringLiteral(":/commands/groups-vbasp.tsv"),
                    [&](QStringView, const QList<QStringView> &fields) {
                        // The fields are views that own no text, so each is copied into a string
                        // the hash can keep. The first field is the key; a key met twice keeps its
                        // later row.
                        QStringList row;
                        for (QStringView field : fields)
                            row << field.toString();
                        groups.insert(row.value(0), row);
                    });
    return groups;
}

// The group procedures and the suffixes of their codes, in the order they are tried.
const std::map<int, QStringList> kSuffixGroups = {
    {673, {"", "B", "W"}}, {683, {"", "B", "W"}}, {720, {"", "B", "Rev"}}, {733, {"", "B"}},
    {753, {"", "B"}},      {731, {"", "B"}},      {777, {"", "L", "R"}},   {739, {"", "B"}},
};

// The codes whose command starts the engine's file choice in another folder.
const std::map<int, FolderSetting> kFolderRows = {
    {652, &GeneralSettings::gOtherFiles}, {656, &GeneralSettings::gOtherFiles},
    {657, &GeneralSettings::gOtherFiles}, {658, &GeneralSettings::gOtherFiles},
    {719, &GeneralSettings::gOtherFiles}, {736, &GeneralSettings::gPictureFiles},
    {742, &GeneralSettings::gOtherFiles}, {715, &GeneralSettings::gOtherFiles},
};

TEST(VbScriptCatalogue, EveryCodeHasOneNamedItemWhoseEventIndexRecordsIt)
{
    const auto groups = VbAspGroups();
    ExpectEveryRowNamedOwnAndMappedBack(VbScriptCatalogue().items(), EngineEvent::VbScriptTag);
    QSet<int> codes;
    for (const EngineItem &item : VbScriptCatalogue().items()) {
        SCOPED_TRACE(item.code);
        EXPECT_GE(item.code, 640);
        EXPECT_LE(item.code, 808);
        codes.insert(item.code);
        EXPECT_EQ(item.operation, QStringLiteral("VbScriptItem%1").arg(item.code));

        // the command row
        if (item.code == 808) {
            // Code 808 has an item but no command, so its command fields stay empty. The test that
            // runs the commands skips it by its empty procedure.
            EXPECT_TRUE(item.procedure.isEmpty());
            EXPECT_TRUE(item.repeat.isEmpty());
            EXPECT_TRUE(item.group.isEmpty());
            continue;
        }
        EXPECT_EQ(item.repeat, u"=");
        EXPECT_TRUE(item.group.startsWith(u"vbs.")) << item.group.toStdString();
        EXPECT_TRUE(groups.contains(item.group)) << item.group.toStdString();
        // upper_bound finds the first group that starts above the code, and one step back gives
        // the group that starts at or below it. Code 674 finds 683, steps back to 673 and has
        // offset 1, suffix B. Code 676 has offset 3, past the three suffixes, so it has a
        // procedure of its own. Code 640 lies below the first group: there is no step back, and
        // the negative offset leads to its own procedure too.
        auto group = kSuffixGroups.upper_bound(item.code);
        if (group != kSuffixGroups.begin())
            --group;
        const int offset = item.code - group->first;
        if (offset >= 0 && offset < group->second.size()) {
            EXPECT_EQ(item.procedure,
                      QStringLiteral("InsertVbScriptItemGroup%1").arg(group->first));
            // The argument keeps its quotes in the table, so the empty suffix is a pair of quotes
            // and not an empty field. RunProcedureOfRow relies on that to tell a group call from a
            // call without argument.
            EXPECT_EQ(item.argument, u'"' + group->second[offset] + u'"');
        } else {
            EXPECT_EQ(item.procedure, QStringLiteral("InsertVbScriptItem%1").arg(item.code));
            EXPECT_TRUE(item.argument.isEmpty());
        }
    }
    // The codes are held to 640 through 808, which is 808 - 640 + 1 = 169 values, so a set of 169
    // means that none of them is missing.
    EXPECT_EQ(codes.size(), 169);
}

TEST(VbScriptCatalogue, TheSuffixGroupsHoldTheVariantsOfOneFunction)
{
    // each variant is its group's function with the suffix: Asc, AscB, AscW; Trim, LTrim ...
    const QHash<QString, QString> expected = {
        {"673", "Asc"},      {"674", "AscB"}, {"675", "AscW"},  {"683", "Chr"},
        {"684", "ChrB"},     {"685", "ChrW"}, {"720", "InStr"}, {"721", "InStrB"},
        {"722", "InStrRev"}, {"731", "Left"}, {"732", "LeftB"}, {"733", "Len"},
        {"734", "LenB"},     {"739", "Mid"},  {"740", "MidB"},  {"753", "Right"},
        {"754", "RightB"},   {"777", "Trim"}, {"778", "LTrim"}, {"779", "RTrim"},
    };
    for (const EngineItem &item : VbScriptCatalogue().items()) {
        // value() gives an empty string for a code outside the table above, and the loop passes
        // over that item.
        const QString name = expected.value(QString::number(item.code));
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(item.code);
        EXPECT_EQ(item.english, name);
        // The parenthesis is part of the comparison because Asc is also the beginning of AscB and
        // AscW; with it, a row holding the wrong variant fails.
        EXPECT_TRUE(item.markup.startsWith(name + u'(')) << item.markup.toStdString();
    }
}

TEST(VbScriptCatalogue, TheTreeGroupsAreTheFamilysOwn)
{
    const auto groups = VbAspGroups();
    ASSERT_TRUE(groups.contains(QStringLiteral("vbs")));
    ASSERT_TRUE(groups.contains(QStringLiteral("asp")));
    EXPECT_EQ(groups[QStringLiteral("vbs")].value(2), u"50");
    EXPECT_EQ(groups[QStringLiteral("asp")].value(2), u"60");
    for (const QStringList &row : groups) {
        SCOPED_TRACE(row.value(0).toStdString());
        // Fatal, because the checks below index the row up to field 5 without a bounds check of
        // their own.
        ASSERT_EQ(row.size(), 6);
        EXPECT_TRUE(row[0].startsWith(u"vbs") || row[0].startsWith(u"asp"));
        // The second field is a dash or the key of another row of the same table, so a renamed key
        // must be changed in the rows that refer to it as well.
        EXPECT_TRUE(row[1] == u"-" || groups.contains(row[1]));
        EXPECT_FALSE(row[4].isEmpty());
        EXPECT_FALSE(row[5].isEmpty());
    }
}

TEST(VbScriptStrings, WhatIsTypedStaysOneStringThatEndsNoBlock)
{
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        {"say \"hi\"", "say \"\"hi\"\""},
        // a string holds no line break: the lines are joined with the line-break constant
        {"one\ntwo\r\nthree\rfour",
         "one\" & vbCrLf & \"two\" & vbCrLf & \"three\" & vbCrLf & \"four"},
        // the end of the script block, a comment opener, another script, the end of the server
        // block: each cut in two strings
        {"a</script>b", "a<\" & \"/script>b"},
        {"<!-- x", "<\" & \"!-- x"},
        {"<SCRIPT>", "<\" & \"SCRIPT>"},
        {"50%> done", "50%\" & \"> done"},
        {"a < b, c:\\d", "a < b, c:\\d"},
    };
    // The written text is the inside of a string literal, without its outer quotes. That is why a
    // cut reads as quote, ampersand, quote: between the outer quotes it closes one string and
    // opens the next. A carriage return with its line feed counts as one break, so the four words
    // are joined by three constants.
    for (const auto &c : cases)
        EXPECT_EQ(ScriptItemEngine::VbScriptStringText(QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.written))
            << c.typed;
}

TEST_F(VbAspFixture, EveryVbScriptCommandInsertsItsItemAndGivesTheFocusBack)
{
    int run = 0;
    QSet<QString> named;
    for (const EngineItem &item : VbScriptCatalogue().items()) {
        if (item.procedure.isEmpty())
            continue;
        SCOPED_TRACE(item.code);
        named.insert(item.procedure);
        // The file name has no space or quote, so it reads the same in a URL and in a script
        // string, and one expected text serves both kinds of row. A fatal failure inside the
        // helper ends the helper alone; the loop goes on with the next row.
        ExpectRowInsertsAndGivesTheFocusBack(item, VbScriptProcedures(), *vbsSpy,
                                             QStringLiteral("data/list.txt"));
        ++run;
    }
    // The 169 items less code 808, which has no command. The eight groups cover 20 of these codes,
    // which leaves the 148 procedures with one code each.
    EXPECT_EQ(run, 168);
    // 148 one-code procedures and the 8 group procedures, each named by the table
    EXPECT_EQ(VbScriptProcedures().size(), 156u);
    // The other direction: the rows found their procedures above, and here each procedure must be
    // named by a row, so one added without a table row fails.
    for (const CommandProcedure &procedure : VbScriptProcedures())
        EXPECT_TRUE(named.contains(QLatin1String(procedure.name))) << procedure.name;
}

// The item of that English name.
const EngineItem *VbScriptItemNamed(const char *english)
{
    // The first item with the name is taken. The result is null when there is none, which the
    // caller asserts before using it.
    for (const EngineItem &item : VbScriptCatalogue().items())
        if (item.english == QLatin1String(english))
            return &item;
    return nullptr;
}

TEST_F(VbAspFixture, AnItemWrapsTheSelectionAndLeavesTheCaretWhereTheUserTypesNext)
{
    // Characters 4 to 8 are the word name, which ends up between the parentheses of the inserted
    // call.
    SetPage(QStringLiteral("x = name"), 4, 8);
    InsertVbScriptItemGroup777(QStringLiteral("L"));
    EXPECT_EQ(Text(), u"x = LTrim(name)");
    // a block of several lines keeps the indentation of its line, the caret at the condition
    const QString before = QStringLiteral("\tIf x Then\n\t");
    SetPage(before, before.size(), before.size());
    const EngineItem *forNext = VbScriptItemNamed("For...Next");
    ASSERT_TRUE(forNext);
    ASSERT_TRUE(RunProcedureOfRow(VbScriptProcedures(), *forNext));
    // The caret's line starts with one tab. That tab is repeated on the lines that follow: the
    // body has it plus its own, and Next has it alone.
    EXPECT_EQ(Text(), before + QStringLiteral("For i = 1 To \n\t\t\n\tNext"));
    // For i = 1 To with its closing space is 13 characters, so the caret stands where the upper
    // limit is typed and not at the end of the block.
    EXPECT_EQ(page->Texte->textCursor().position(), before.size() + 13);
}

// One call of a group procedure and the code its event must lead back to.
struct SuffixCase
{
    int group;
    const char *suffix;
    int code; // 0: the suffix chooses nothing
};

TEST_F(VbAspFixture, AGroupRunsTheItemOfTheExactSuffixOnly)
{
    const SuffixCase cases[] = {
        {673, "", 673},
        {673, "B", 674},
        {673, "W", 675},
        {683, "W", 685},
        {720, "B", 721},
        {720, "Rev", 722},
        {733, "B", 734},
        {753, "B", 754},
        {731, "", 731},
        {777, "L", 778},
        {777, "R", 779},
        {739, "B", 740},
        // case and whole text count; a suffix of another group is none of this one's
        {673, "b", 0},
        {673, "w", 0},
        {720, "rev", 0},
        {720, "REV", 0},
        {777, "l", 0},
        {777, "r", 0},
        {777, "B", 0},
        {733, "W", 0},
        {673, " B", 0},
        {673, "BW", 0},
        {739, "Rev", 0},
    };
    for (const SuffixCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " \"" << c.suffix << '"');
        SetPage(QStringLiteral("s"), 0, 1);
        // The spy collects signals over the whole test, so it is emptied for each case; otherwise
        // an earlier insertion would count for a suffix that chooses nothing.
        vbsSpy->clear();
        FocusElsewhere();
        const CommandProcedure *procedure = FindProcedure(
            VbScriptProcedures(), QStringLiteral("InsertVbScriptItemGroup%1").arg(c.group));
        ASSERT_NE(procedure, nullptr);
        ASSERT_EQ(procedure->takes, CommandProcedure::Takes::Text);
        procedure->text(QLatin1String(c.suffix));
        // Checked before the cases part: the page gets the focus back even when the suffix chose
        // nothing and no text went in.
        EXPECT_TRUE(PageHasFocus());
        if (c.code == 0) {
            EXPECT_TRUE(vbsSpy->isEmpty());
            EXPECT_EQ(Text(), u"s");
            continue;
        }
        ASSERT_EQ(vbsSpy->size(), 1);
        // The signal carries the item's index, not its code. The index is mapped to its undo
        // record, whose code is compared, as 674 for group 673 with B.
        const auto record = RecordOfEngineItem(EngineEvent::VbScriptTag, vbsSpy->last()[0].toInt());
        ASSERT_TRUE(record);
        EXPECT_EQ(int(record->code), c.code);
    }
}

TEST_F(VbAspFixture, TheFolderRowsSetTheirFolderEveryTimeAndTheOthersKeepTheLastOne)
{
    GeneralSettings &settings = App().settings;
    settings.gHtmlFiles = QStringLiteral("/pages/");
    settings.gPictureFiles = QStringLiteral("/pictures/");
    settings.gOtherFiles = QStringLiteral("/others/");
    VbScriptEngine &engine = editor.vbscript;
    for (const auto &[code, folder] : kFolderRows) {
        SCOPED_TRACE(code);
        // No folder in the table of expected ones equals this value, so a command that fails to
        // set its folder cannot pass on what the case before left.
        engine.setDefaultFolder(QStringLiteral("/pages/")); // as the settings leave it
        SetPage(QString(), 0, 0);
        QString startFolder;
        OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
            // The cancel must be queued before the click, because the click opens the file choice
            // and returns after it has been answered. The request can then be read for the folder
            // it started in.
            dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
            d.findChild<QPushButton *>(QStringLiteral("fileBrowse"))->click();
            startFolder = dialogs->requests.last().dialog.InitDir;
            d.cmdCancel->click();
        });
        const EngineItem *item =
            VbScriptCatalogue().findOperation(QStringLiteral("VbScriptItem%1").arg(code));
        ASSERT_TRUE(item);
        ASSERT_TRUE(RunProcedureOfRow(VbScriptProcedures(), *item));
        EXPECT_EQ(startFolder, settings.*folder); // the file choice starts there
        EXPECT_EQ(engine.DefaultFolder(), settings.*folder);
        EXPECT_EQ(Text(), QString()); // cancelled: nothing inserted
        EXPECT_TRUE(vbsSpy->isEmpty());
    }
    // the folder written last stays for the commands without one
    AnswerNextFileQuestion(QString());
    // The question is cancelled, and the folder is changed all the same: the command sets it
    // whether or not a file is chosen.
    InsertVbScriptItem736();
    EXPECT_EQ(engine.DefaultFolder(), u"/pictures/");
    InsertVbScriptItem640();
    InsertVbScriptItemGroup673(QStringLiteral("B"));
    EXPECT_EQ(engine.DefaultFolder(), u"/pictures/");
    AnswerNextFileQuestion(QString());
    InsertVbScriptItem652();
    EXPECT_EQ(engine.DefaultFolder(), u"/others/");
    // written again each time, even over a folder changed in between
    engine.setDefaultFolder(QStringLiteral("/elsewhere/"));
    // The setting is changed as well, so the result shows that the command reads it at the time of
    // the call and does not reuse the value of its last run.
    settings.gOtherFiles = QStringLiteral("/others2/");
    AnswerNextFileQuestion(QString());
    InsertVbScriptItem652();
    EXPECT_EQ(engine.DefaultFolder(), u"/others2/");
}

TEST_F(VbAspFixture, AChosenFileGoesInRelativeToThePageAndCancelInsertsNothing)
{
    // Relative names are worked out from this page's folder, site/pages. A file in site/data
    // therefore needs one step up, and a file below site/pages needs none.
    editor.vbscript.setDocumentPath(HomePath(QStringLiteral("site/pages/list.asp")));
    // picked with Browse, from another folder of the site
    SetPage(QString(), 0, 0);
    const QString picked = WriteFile(QStringLiteral("site/data/guests.txt"), "x");
    OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, picked);
        d.findChild<QPushButton *>(QStringLiteral("fileBrowse"))->click();
        d.cmdOk->click();
    });
    InsertVbScriptItem715();
    EXPECT_EQ(Text(), u"fso.FileExists(Server.MapPath(\"../data/guests.txt\"))");
    // the server opens a path, where a space stays a space; the browser fetches a URL; a tab
    // of the markup stays beside the file
    const QString spaced = WriteFile(QStringLiteral("site/data/guest book.txt"), "x");
    SetPage(QString(), 0, 0);
    // A full path typed into the box is made relative just like one picked with Browse.
    AnswerNextFileQuestion(spaced);
    InsertVbScriptItem656();
    EXPECT_TRUE(Text().startsWith(
        u"Set ts = fso.OpenTextFile(Server.MapPath(\"../data/guest book.txt\"), 1)\n"
        u"Do While Not ts.AtEndOfStream\n\tline = ts.ReadLine"))
        << Text().toStdString();
    const QString script = WriteFile(QStringLiteral("site/pages/js/menu bar.vbs"), "x");
    SetPage(QString(), 0, 0);
    AnswerNextFileQuestion(script);
    // This item writes a URL into an attribute, so the space becomes %20, unlike in the
    // OpenTextFile call above.
    InsertVbScriptItem652();
    EXPECT_EQ(Text(), u"<SCRIPT LANGUAGE=\"VBScript\" SRC=\"js/menu%20bar.vbs\"></SCRIPT>");
    // a typed name stays as typed; a quote in it is written as its place reads it: an entity in
    // a tag's attribute, doubled inside the script's string
    SetPage(QString(), 0, 0);
    AnswerNextFileQuestion(QStringLiteral("say \"hi\".vbs"));
    InsertVbScriptItem652();
    EXPECT_EQ(Text(), u"<SCRIPT LANGUAGE=\"VBScript\" SRC=\"say &quot;hi&quot;.vbs\"></SCRIPT>");
    SetPage(QString(), 0, 0);
    AnswerNextFileQuestion(QStringLiteral("say \"hi\".htm"));
    InsertVbScriptItem742();
    EXPECT_EQ(Text(), u"Window.Navigate \"say \"\"hi\"\".htm\"");
    // Cancel, or OK with no file, inserts nothing and records nothing
    vbsSpy->clear();
    SetPage(QStringLiteral("kept"), 4, 4);
    AnswerNextFileQuestion(QString());
    InsertVbScriptItem736();
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdOk->click(); });
    InsertVbScriptItem742();
    EXPECT_EQ(Text(), u"kept");
    EXPECT_TRUE(vbsSpy->isEmpty());
    EXPECT_TRUE(PageHasFocus());
}

TEST_F(VbAspFixture, TheQuestionSpeaksTheEnginesLanguageAndItsKeyReachesTheFile)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        editor.vbscript.setLanguage(language);
        QString title, caption;
        bool buddy = false;
        // The handler runs while the command waits in its dialog, so the locals it fills by
        // reference are still alive and are ready once the command returns.
        OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
            title = d.windowTitle();
            for (QLabel *label : d.findChildren<QLabel *>()) {
                if (label->buddy() == d.field("file")) {
                    buddy = true;
                    caption = label->text();
                }
            }
            d.cmdCancel->click();
        });
        InsertVbScriptItem656();
        EXPECT_EQ(title, language == 1 ? u"OpenTextFile (lecture)" : u"OpenTextFile (reading)");
        EXPECT_TRUE(buddy); // Alt and the underlined letter reach the box
        EXPECT_EQ(caption, language == 1 ? u"&Fichier :" : u"&File:");
    }
}

TEST_F(VbAspFixture, WithoutAPageOrAnEngineTheCommandsDoNothing)
{
    // The engine still has the page's text box as its target from SetUp, so it is the missing
    // active page that must stop the commands, for a valid suffix and a wrong one alike.
    editor.active = nullptr;
    InsertVbScriptItem640();
    InsertVbScriptItemGroup673(QStringLiteral("B"));
    InsertVbScriptItemGroup673(QStringLiteral("b"));
    EXPECT_TRUE(vbsSpy->isEmpty());
    editor.active = page.get();
    // The page is active again here, which leaves the missing editor as the one thing that can
    // stop the command.
    SetTheEditor(nullptr);
    InsertVbScriptItem641();
    EXPECT_TRUE(vbsSpy->isEmpty());
    // Put back by the test itself, so that TearDown runs with the editor in place again.
    SetTheEditor(&editor);
}

} // namespace
} // namespace tav::test
