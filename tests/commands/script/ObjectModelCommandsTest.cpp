// The command procedures of the two object-model engines, run as the Tags tree and Repeat run
// them: each drives its own item, sets the start folder its row names (and no other), and
// gives the focus back to the page.

#include "ScriptFixture.h"

#include "commands/markup/MarkupEngine.h"
#include "commands/script/ModNetscape.h"
#include "commands/script/ModObjectModel.h"
#include "commands/script/ScriptCommands.h"

#include <QSet>

namespace tav::test {
namespace {

// The commands that set the engine's start folder first, and which folder.
FolderSetting ExpectedFolder(int code)
{
    // The result is a pointer to a member of GeneralSettings, not a path, so the caller reads the
    // setting's value at the moment it compares. Both engines use this one table: 839 and 851
    // belong to the object-model run, 1079 to the Netscape run. A null result means that the
    // command has to leave the engine's folder as it found it.
    switch (code) {
    case 839:
    case 868:
    case 961:
    case 972:
    case 979:
    case 1008:
    case 1019:
    case 1029:
    case 1079:
        return &GeneralSettings::gHtmlFiles;
    case 851:
        return &GeneralSettings::gCgiImageMap;
    case 914:
    case 918:
        return &GeneralSettings::gPictureFiles;
    default:
        return nullptr;
    }
}

// Holds the run that both engines' catalogues go through, so the two engines are held to the same
// rules.
class ScriptCommands : public ScriptFixture
{
protected:
    // The three folders differ from each other and from the "/before/" that RunEveryCommand uses
    // as its marker, so a command that reads the wrong setting, or none, cannot pass by chance.
    void SetFolders()
    {
        GeneralSettings &settings = App().settings;
        settings.gHtmlFiles = QStringLiteral("/pages/");
        settings.gPictureFiles = QStringLiteral("/pictures/");
        settings.gCgiImageMap = QStringLiteral("/maps/");
    }

    // Runs every command of the catalogue on an empty page and checks what it did.
    void RunEveryCommand(const QString &catalogueName, CommandProcedureList procedures,
                         EngineEvent event, ProjectInsertionEngine &engine, QSignalSpy &spy)
    {
        SetFolders();
        const EngineCatalogue &catalogue = EngineCatalogue::Named(catalogueName);
        int run = 0;
        for (const EngineItem &item : catalogue.items()) {
            // A row that names no procedure cannot be looked up; it is skipped here and so stays
            // out of the count compared at the end.
            if (item.procedure.isEmpty())
                continue;
            SCOPED_TRACE(
                QStringLiteral("%1 (%2)").arg(item.code).arg(item.procedure).toStdString());
            const CommandProcedure *procedure = FindProcedure(procedures, item.procedure);
            // A failed ASSERT leaves this helper at once, so a missing procedure is not
            // dereferenced on the next line, and one that takes arguments is not called through
            // nothing().
            ASSERT_NE(procedure, nullptr);
            ASSERT_EQ(procedure->takes, CommandProcedure::Takes::Nothing);
            // Put back before each command: after 839 has left "/pages/", 868 would otherwise pass
            // without having set anything.
            engine.setDefaultFolder(QStringLiteral("/before/"));
            // The page is emptied so that its whole text can be compared with the item, and the
            // focus is moved off the text box so that finding it there later shows the command
            // gave it back.
            SetPage(QString(), 0, 0);
            FocusElsewhere();
            spy.clear();
            // The answer has to be queued before the call, because the command asks for the
            // address while it runs. For the other items the guard object lives to the end of its
            // block and so covers just that one call.
            if (AsksForScriptAddress(item)) {
                AnswerNextScriptAddress(QStringLiteral("pages/next.htm"));
                procedure->nothing();
            } else {
                RefuseUnexpectedDialogs refuse;
                procedure->nothing();
            }
            // InsertedText fills the item's first value mark with the address when the item asks
            // for one and with "0" when it does not, so one comparison serves both kinds of row.
            EXPECT_EQ(Text(), InsertedText(item, QStringLiteral("pages/next.htm")));
            // the second node of a shared procedure records the code of the first
            const int recorded = item.code == 1100 || item.code == 1101 ? item.code - 2 : item.code;
            // LastCode turns the index carried by the signal into the recorded code. It gives -1
            // when no signal came and -2 when the index has no record, so neither case can match a
            // row. Row 1100 expects 1098 and row 1101 expects 1099.
            EXPECT_EQ(LastCode(spy, event), recorded);
            EXPECT_EQ(spy.size(), 1);
            const FolderSetting folder = ExpectedFolder(item.code);
            // Read from the settings now, through the member pointer; a code without a folder must
            // still show the marker set before the call.
            EXPECT_EQ(engine.DefaultFolder(),
                      folder ? App().settings.*folder : QStringLiteral("/before/"));
            EXPECT_EQ(page->focusWidget(), page->Texte);
            ++run;
        }
        // Compares rows run with procedures published, so a procedure that no row names makes the
        // count fall short. In the Netscape table two rows share the procedures of 1098 and 1099:
        // 178 procedures make 180 rows.
        EXPECT_EQ(run, int(procedures.size()) + (catalogueName == u"netscape.tsv" ? 2 : 0));
    }
};

// The size is checked first, so a list that lost both a row and its procedure is noticed even
// though the helper's count would still agree.
TEST_F(ScriptCommands, EveryObjectModelCommandInsertsItsItemRecordsItsCodeAndSetsOnlyItsFolder)
{
    EXPECT_EQ(ObjectModelProcedures().size(), 239u);
    RunEveryCommand(QStringLiteral("objectmodel.tsv"), ObjectModelProcedures(),
                    EngineEvent::ObjectModelTag, editor.objectModel, *homSpy);
    // The helper clears only the spy it is given. This one gathers signals over the whole run, so
    // a single command that reached the other engine would show here.
    EXPECT_TRUE(navSpy->isEmpty());
}

TEST_F(ScriptCommands, EveryNetscapeCommandInsertsItsItemRecordsItsCodeAndSetsOnlyItsFolder)
{
    // 164 Netscape procedures (1100 and 1101 have none of their own) and 14 JavaScript ones
    EXPECT_EQ(NetscapeProcedures().size(), 178u);
    // The JavaScript procedures run in this pass too, on the Netscape engine and with its event,
    // because they are published in the same list.
    RunEveryCommand(QStringLiteral("netscape.tsv"), NetscapeProcedures(), EngineEvent::NetscapeTag,
                    editor.netscape, *navSpy);
    EXPECT_TRUE(homSpy->isEmpty());
}

// One set collects the names of both lists, so a name used once in each list fails just as one
// used twice in the same list does.
TEST_F(ScriptCommands, PublishedNamesAreUniqueAndFollowTheCodes)
{
    QSet<QString> names;
    for (CommandProcedureList list : {ObjectModelProcedures(), NetscapeProcedures()}) {
        for (const CommandProcedure &p : list) {
            EXPECT_FALSE(names.contains(QLatin1String(p.name))) << p.name;
            names.insert(QLatin1String(p.name));
        }
    }
    // These names lie just outside the ranges or in their gaps. Codes 827 to 1065 are 239, the
    // number of object-model procedures; 1066 to 1231 are 166, and without 1100 and 1101 that
    // leaves 164.
    for (const char *absent : {"InsertNetscapeItem1100", "InsertNetscapeItem1101",
                               "InsertJavaScriptItem448", "RunHomCommand826", "RunHomCommand1066"})
        EXPECT_FALSE(names.contains(QLatin1String(absent))) << absent;
    for (const char *present :
         {"RunHomCommand827", "RunHomCommand1065", "InsertNetscapeItem1066",
          "InsertNetscapeItem1231", "InsertJavaScriptItem457", "InsertJavaScriptItem559"})
        EXPECT_TRUE(names.contains(QLatin1String(present))) << present;
}

// The steps build on each other: each expectation depends on the folder the command before it left
// in the engine, so their order matters.
TEST_F(ScriptCommands, TheFolderLastWrittenStaysForTheCommandsThatSetNone)
{
    SetFolders();
    editor.objectModel.setDefaultFolder(QStringLiteral("/pages/"));
    AnswerNextScriptAddress(QStringLiteral("a.map"));
    RunHomCommand851();
    EXPECT_EQ(editor.objectModel.DefaultFolder(), u"/maps/");
    // 827 has no folder in ExpectedFolder, so the "/maps/" written by 851 has to survive it.
    RunHomCommand827();
    EXPECT_EQ(editor.objectModel.DefaultFolder(), u"/maps/");
    AnswerNextScriptAddress(QStringLiteral("a.htm"));
    RunHomCommand839();
    EXPECT_EQ(editor.objectModel.DefaultFolder(), u"/pages/");
    // a setting changed since passes its new value, even onto the same folder
    App().settings.gPictureFiles = QStringLiteral("/pictures/new/");
    AnswerNextScriptAddress(QStringLiteral("a.gif"));
    RunHomCommand914();
    EXPECT_EQ(editor.objectModel.DefaultFolder(), u"/pictures/new/");
    // The folder is moved away behind the command's back while the setting stays the same. 914 has
    // to write the folder again, and not skip it because its setting has not changed since the
    // last run.
    editor.objectModel.setDefaultFolder(QStringLiteral("/elsewhere/"));
    AnswerNextScriptAddress(QStringLiteral("a.gif"));
    RunHomCommand914();
    EXPECT_EQ(editor.objectModel.DefaultFolder(), u"/pictures/new/");
    // the Netscape engine's folder is its own
    EXPECT_EQ(editor.netscape.DefaultFolder(), QString());
    // A value the object-model engine never received, so finding it in the Netscape engine can
    // only come from the command run here.
    App().settings.gHtmlFiles = QStringLiteral("/pages/new/");
    AnswerNextScriptAddress(QStringLiteral("a.htm"));
    InsertNetscapeItem1079();
    EXPECT_EQ(editor.netscape.DefaultFolder(), u"/pages/new/");
}

TEST_F(ScriptCommands, AFileBrowsedForStartsInTheFolderAndGoesInRelativeToThePage)
{
    SetFolders();
    App().settings.gPictureFiles = HomePath(QStringLiteral("site/images/"));
    // The base for the relative address is the folder of this path: from site/pages/ to
    // site/images/logo.gif is one step up, which gives ../images/logo.gif.
    editor.objectModel.setDocumentPath(HomePath(QStringLiteral("site/pages/index.htm")));
    // The chooser's file and the handler for the address dialog are both set up before the
    // command, since the two dialogs open and close inside the one call to RunHomCommand914.
    dialogs->queueFile(FakeCommonDialogs::Kind::Open,
                       HomePath(QStringLiteral("site/images/logo.gif")));
    OnNextModal<frmScriptAddress>([](frmScriptAddress &d) {
        EXPECT_FALSE(d.cmdOk->isEnabled()); // nothing to insert yet
        d.cmdBrowse->click();
        EXPECT_TRUE(d.cmdOk->isEnabled());
        d.cmdOk->click();
    });
    RunHomCommand914();
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].dialog.InitDir, HomePath(QStringLiteral("site/images/")));
    EXPECT_TRUE(dialogs->requests[0].dialog.Filter.contains(u"*.gif"));
    EXPECT_EQ(Text(), u"document.images[\"imageName\"].src = \"../images/logo.gif\";");
    // outside a project, from the file the page is saved in
    SetPage(QString(), 0, 0);
    // With no document path the engine has to ask the saved-page source set next. That page lies
    // in site/images/ beside the picture, so only the file name is left.
    editor.objectModel.setDocumentPath(QString());
    editor.objectModel.setSavedPageSource(
        [this](const QPlainTextEdit *) { return HomePath(QStringLiteral("site/images/x.htm")); });
    // The full path is given as the address itself here, without the chooser, and is still made
    // relative to the page.
    AnswerNextScriptAddress(HomePath(QStringLiteral("site/images/logo.gif")));
    RunHomCommand914();
    EXPECT_EQ(Text(), u"document.images[\"imageName\"].src = \"logo.gif\";");

    // the server-side map's chooser offers map files
    SetPage(QString(), 0, 0);
    // The chooser is cancelled and the address typed instead. The request is recorded all the
    // same, which is enough to check the start folder and the filter.
    dialogs->queueCancel(FakeCommonDialogs::Kind::Open);
    OnNextModal<frmScriptAddress>([](frmScriptAddress &d) {
        d.cmdBrowse->click();
        d.Address->setText(QStringLiteral("nav.map"));
        d.cmdOk->click();
    });
    RunHomCommand851();
    // The list is not cleared between the steps, so two requests also show that the insertion in
    // the middle opened no chooser.
    ASSERT_EQ(dialogs->requests.size(), 2);
    EXPECT_EQ(dialogs->requests[1].dialog.InitDir, u"/maps/");
    EXPECT_TRUE(dialogs->requests[1].dialog.Filter.contains(u"*.map"));
    EXPECT_EQ(Text(), u"document.all.mapLink.href = \"nav.map\";");
}

// The same kind of input is written in two ways, depending on where the item puts it: inside a
// JavaScript string or inside an HTML attribute.
TEST_F(ScriptCommands, ATypedAddressStaysAsTypedWithItsQuotesEscaped)
{
    editor.netscape.setDocumentPath(HomePath(QStringLiteral("site/index.htm")));
    // The blanks at both ends are dropped and each double quote gets a backslash. Though a
    // document path is set, the rest is not rewritten.
    AnswerNextScriptAddress(QStringLiteral("  say \"hi\".htm "));
    InsertNetscapeItem1079();
    EXPECT_EQ(Text(), u"location.href = \"say \\\"hi\\\".htm\";");
    // nothing in an address ends the script block, as in the JavaScript engine's strings
    SetPage(QString(), 0, 0);
    AnswerNextScriptAddress(QStringLiteral("next.htm?a=</script>&b=<!--"));
    // In a string "</" becomes "<\/" and "<!--" becomes "<\!--", which JavaScript reads as the
    // same characters; the ampersand stays as it is.
    RunHomCommand1029();
    EXPECT_EQ(Text(), u"window.location.href = \"next.htm?a=<\\/script>&b=<\\!--\";");
    // an address in a tag's attribute is written as HTML writes one
    SetPage(QString(), 0, 0);
    AnswerNextScriptAddress(QStringLiteral("menu.js?a=1&b=\"2\""));
    // Called on the engine itself and not through a command. In the attribute the ampersand
    // becomes &amp; and the quotes become &quot;, with no backslashes.
    editor.netscape.JavaScriptItem399();
    EXPECT_EQ(Text(), u"<script language=\"JavaScript\" "
                      u"src=\"menu.js?a=1&amp;b=&quot;2&quot;\"></script>");
}

TEST_F(ScriptCommands, CancelInsertsNothingAndTheFocusStillGoesBack)
{
    SetPage(QStringLiteral("x"), 1, 1);
    FocusElsewhere();
    OnNextModal<frmScriptAddress>([](frmScriptAddress &d) {
        // An address is typed before the cancel, so an empty box cannot be the reason that nothing
        // goes in.
        d.Address->setText(QStringLiteral("a.htm"));
        d.cmdCancel->click();
    });
    RunHomCommand1029();
    EXPECT_EQ(Text(), u"x");
    EXPECT_TRUE(homSpy->isEmpty());
    EXPECT_EQ(page->focusWidget(), page->Texte);
}

TEST_F(ScriptCommands, WithoutAPageNothingRunsAndTheFocusStaysWhereItWas)
{
    SetPage(QStringLiteral("x"), 1, 1);
    FocusElsewhere();
    // Only the editor's active page is taken away. The page object still exists and SetUp bound
    // both engines to its text box, so its text and focus can still be checked afterwards.
    editor.active = nullptr;
    RunHomCommand827();
    InsertNetscapeItem1066();
    InsertJavaScriptItem398();
    InsertNetscapeItem1087();
    EXPECT_TRUE(homSpy->isEmpty());
    EXPECT_TRUE(navSpy->isEmpty());
    EXPECT_EQ(Text(), u"x");
    // StatusDocBar is where FocusElsewhere left the focus; with no page to return to, the commands
    // must not move it.
    EXPECT_EQ(page->focusWidget(), page->StatusDocBar);
}

} // namespace
} // namespace tav::test

namespace tav::test {
namespace {

// The page's line begins with two blanks, and these are repeated in front of the new lines. The
// caret belongs after the body's tab: 3 characters of old text, 29 of the first line, a line
// break, two blanks and the tab make position 36.
TEST_F(ScriptCommands, ASkeletonKeepsTheTabsOfItsBodyAndLeavesTheCaretInIt)
{
    SetPage(QStringLiteral("  x"), 3, 3);
    RunHomCommand1061(); // window.onload
    EXPECT_EQ(Text(), u"  xwindow.onload = function () {\n  \t\n  };");
    EXPECT_EQ(page->Texte->SelStart(),
              int(QStringLiteral("  xwindow.onload = function () {\n  \t").size()));
    // a selection goes into the body
    SetPage(QStringLiteral("go();"), 0, 5);
    // The five selected characters are moved behind the tab and not overwritten; the line has no
    // indent, so none is added.
    RunHomCommand1061();
    EXPECT_EQ(Text(), u"window.onload = function () {\n\tgo();\n};");
}

} // namespace
} // namespace tav::test
