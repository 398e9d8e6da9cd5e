/*
 * Checks the ASP insert commands against the catalogue that describes them, first as data and then
 * by running them. The plain tests read table rows alone: codes, names, snippet shapes, and the
 * codes left without an item. The fixture tests run the procedure a row names on a prepared page,
 * then compare the text, the caret or the folder the engine holds afterwards. Dialog answers are
 * queued before a command runs, because the command blocks on its dialog until it is answered.
 */
#include "tests/commands/script/VbAspFixture.h"

#include "commands/script/ModAsp.h"
#include "commands/script/ScriptCommands.h"
#include "mainwindow/EngineIndexMaps.h"
#include "tests/commands/script/CatalogueRows.h"

#include <QSet>

namespace tav::test {
namespace {

const EngineCatalogue &AspCatalogue()
{
    return EngineCatalogue::Named(QStringLiteral("asp.tsv"));
}

// The ASP codes that have a command.
QSet<int> AspCommandCodes()
{
    // The two ranges give 17 and 39 codes; taking out 811, 812 and 823 leaves 14 + 39 = 53, the
    // number of procedures the insertion test expects. A new command has to change both places.
    QSet<int> codes;
    for (int code = 809; code <= 825; ++code)
        codes.insert(code);
    for (int code = 1276; code <= 1314; ++code)
        codes.insert(code);
    codes.remove(811);
    codes.remove(812);
    codes.remove(823);
    return codes;
}

TEST(AspCatalogue, EveryCommandCodeHasOneNamedItemWhoseEventIndexRecordsIt)
{
    ExpectEveryRowNamedOwnAndMappedBack(AspCatalogue().items(), EngineEvent::AspTag);
    // Comparing sets at the end makes a missing code and a stray one both fail. A set hides
    // duplicates, so those are left to the row walk above.
    QSet<int> codes;
    for (const EngineItem &item : AspCatalogue().items()) {
        SCOPED_TRACE(item.code);
        codes.insert(item.code);
        ExpectOwnCommandRow(item, "Asp", "asp");

        // each snippet stands as it is in a page: script between <% and %>, a directive, the
        // server script block of global.asa, or one of its event procedures
        const QString &m = item.markup;
        // Equal counts allow a snippet made of several script blocks, for instance two openings
        // and two closings, and catch one that has an inner block left open.
        const bool script = m.startsWith(u"<%") && m.endsWith(u"%>") &&
                            m.count(QStringLiteral("<%")) == m.count(QStringLiteral("%>"));
        const bool directive = m.startsWith(u"<!-- #include ") && m.endsWith(u" -->");
        const bool block = m.startsWith(u"<SCRIPT LANGUAGE=\"VBScript\" RUNAT=\"Server\">") &&
                           m.endsWith(u"</SCRIPT>");
        const bool event = m.startsWith(u"Sub ") && m.endsWith(u"End Sub");
        EXPECT_TRUE(script || directive || block || event) << m.toStdString();
    }
    EXPECT_EQ(codes, AspCommandCodes());
}

TEST(AspCatalogue, TheCodesWithoutAnItemAreNamedAndRunNothing)
{
    QSet<int> codes;
    ForEachTableRow(QStringLiteral(":/commands/asp.tsv"), [&](QStringView,
                                                              const QList<QStringView> &fields) {
        // Inside the lambda an ASSERT leaves just this call, not the test. It keeps the reads of
        // fields 0 to 6 in range, and the code of a row skipped here is then absent from the set
        // compared at the end.
        ASSERT_EQ(fields.size(), 7);
        codes.insert(fields[0].toInt());
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(fields[i], u"-");
        EXPECT_FALSE(fields[5].isEmpty());
        EXPECT_FALSE(fields[6].isEmpty());
        EXPECT_EQ(AspCatalogue().findOperation(QStringLiteral("AspItem") + fields[0].toString()),
                  nullptr);
    });
    // 811, 812 and 823 are the gaps in AspCommandCodes; 826 lies just past its first range, which
    // ends at 825.
    EXPECT_EQ(codes, (QSet<int>{811, 812, 823, 826}));
}

TEST_F(VbAspFixture, EveryAspCommandInsertsItsItemAndGivesTheFocusBack)
{
    // The rows lead to procedures in the first loop; the names gathered here let the last loop go
    // the other way and find a procedure that no row names.
    QSet<QString> named;
    for (const EngineItem &item : AspCatalogue().items()) {
        SCOPED_TRACE(item.code);
        named.insert(item.procedure);
        ExpectRowInsertsAndGivesTheFocusBack(item, AspProcedures(), *aspSpy,
                                             QStringLiteral("inc/menu.inc"));
    }
    EXPECT_EQ(AspProcedures().size(), 53u);
    for (const CommandProcedure &procedure : AspProcedures())
        EXPECT_TRUE(named.contains(QLatin1String(procedure.name))) << procedure.name;
}

TEST_F(VbAspFixture, ResponseWriteWritesTheSelectionOrWaitsForIt)
{
    SetPage(QStringLiteral("Hello"), 0, 5);
    const EngineItem *write = nullptr;
    // The row is found by its English name, which the catalogue walk requires to be unique. The
    // ASSERT after the loop guards the dereferences below.
    for (const EngineItem &item : AspCatalogue().items())
        if (item.english == u"Response.Write")
            write = &item;
    ASSERT_TRUE(write);
    ASSERT_TRUE(RunProcedureOfRow(AspProcedures(), *write));
    EXPECT_EQ(Text(), u"<% Response.Write(Hello) %>");
    SetPage(QString(), 0, 0);
    ASSERT_TRUE(RunProcedureOfRow(AspProcedures(), *write));
    EXPECT_EQ(Text(), u"<% Response.Write() %>");
    // With nothing selected the caret waits between the parentheses: 3 characters of opening, 14
    // of Response.Write and 1 parenthesis make 18.
    EXPECT_EQ(page->Texte->textCursor().position(), 18);
}

TEST_F(VbAspFixture, ThreeAspCommandsStartInTheHtmlFolderAndTheOthersKeepTheLastOne)
{
    GeneralSettings &settings = App().settings;
    settings.gHtmlFiles = QStringLiteral("/pages/");
    AspEngine &engine = editor.asp;
    for (const EngineItem &item : AspCatalogue().items()) {
        SCOPED_TRACE(item.code);
        // Set again for each item, otherwise the folder left by 813 would still be there for the
        // items after it and hide which command set it.
        engine.setDefaultFolder(QStringLiteral("/before/"));
        SetPage(QString(), 0, 0);
        QString startFolder = QStringLiteral("(not asked)");
        if (ScriptItemEngine::AsksForFile(item)) {
            OnNextModal<frmHtmlAttributes>([&](frmHtmlAttributes &d) {
                // The cancel has to be queued before the click, since the click opens the file
                // chooser at once. The folder is read from the recorded request before the outer
                // dialog is cancelled too.
                dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
                d.findChild<QPushButton *>(QStringLiteral("fileBrowse"))->click();
                startFolder = dialogs->requests.last().dialog.InitDir;
                d.cmdCancel->click();
            });
        }
        ASSERT_TRUE(RunProcedureOfRow(AspProcedures(), item));
        const bool htmlFolder = item.code == 813 || item.code == 824 || item.code == 1306;
        EXPECT_EQ(engine.DefaultFolder(), htmlFolder ? u"/pages/" : u"/before/");
        if (ScriptItemEngine::AsksForFile(item)) {
            // The chooser must already open in the folder the engine reports afterwards, so the
            // folder has to be set before the question is asked.
            EXPECT_EQ(startFolder, engine.DefaultFolder());
        }
    }
}

TEST_F(VbAspFixture, IncludesRedirectsAndPathsReferToTheChosenFileFromThePageOrTheSite)
{
    AspEngine &engine = editor.asp;
    const QString site = HomePath(QStringLiteral("site"));
    engine.setDocumentPath(site + QStringLiteral("/shop/order.asp"));
    const QString header = WriteFile(QStringLiteral("site/inc/header.inc"), "<HR>");
    const QString thanks = WriteFile(QStringLiteral("site/shop/thanks.asp"), "");
    const QString spaced = WriteFile(QStringLiteral("site/inc/top bar.inc"), "");
    const QString research = WriteFile(QStringLiteral("site/inc/R&D.inc"), "");
    struct Case
    {
        void (*command)();
        QString file;
        bool projectOpen;
        QString inserted;
    };
    // The page lies in site/shop, so a file in site/inc is reached by going up one folder:
    // ../inc/header.inc.
    const Case cases[] = {
        {&InsertAspItem813, header, false, "<!-- #include file=\"../inc/header.inc\" -->"},
        // a virtual include names the file from the site's root: the project's folder
        {&InsertAspItem824, header, true, "<!-- #include virtual=\"/inc/header.inc\" -->"},
        // without a project there is no root to name it from
        {&InsertAspItem824, header, false, "<!-- #include virtual=\"../inc/header.inc\" -->"},
        {&InsertAspItem1306, thanks, true, "<% Response.Redirect \"thanks.asp\" %>"},
        // the server reads a path, the browser is sent a URL
        {&InsertAspItem813, spaced, false, "<!-- #include file=\"../inc/top bar.inc\" -->"},
        // the server reads an include's path as it stands, not as HTML
        {&InsertAspItem813, research, false, "<!-- #include file=\"../inc/R&D.inc\" -->"},
        {&InsertAspItem1306, spaced, false, "<% Response.Redirect \"../inc/top%20bar.inc\" %>"},
        {&InsertAspItem825, HomePath(QStringLiteral("site/db/shop.mdb")), false,
         "<%= Server.MapPath(\"../db/shop.mdb\") %>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inserted.toStdString());
        engine.setProjectOpen(c.projectOpen);
        engine.setProjectFolder(c.projectOpen ? site : QString());
        SetPage(QString(), 0, 0);
        AnswerNextFileQuestion(c.file);
        c.command();
        EXPECT_EQ(Text(), c.inserted);
    }
    // a file outside the project's folder is named from the page
    engine.setProjectOpen(true);
    // The project is now the shop folder, so the header in site/inc lies outside it and has no
    // path from that root, even though a project is open.
    engine.setProjectFolder(site + QStringLiteral("/shop"));
    SetPage(QString(), 0, 0);
    AnswerNextFileQuestion(header);
    InsertAspItem824();
    EXPECT_EQ(Text(), u"<!-- #include virtual=\"../inc/header.inc\" -->");
    // Cancel inserts nothing
    aspSpy->clear();
    SetPage(QString(), 0, 0);
    AnswerNextFileQuestion(QString());
    InsertAspItem813();
    EXPECT_EQ(Text(), QString());
    EXPECT_TRUE(aspSpy->isEmpty());
}

} // namespace
} // namespace tav::test
