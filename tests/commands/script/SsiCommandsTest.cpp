/*
 * Checks the SSI items from their catalogue row to the directive in the page. A test queues an
 * answer for the item's dialog, runs the published procedure by name, and then reads the page's
 * text and the signal caught by ssiSpy. Several tests walk the catalogue and the question table
 * instead of a fixed list, so new rows are covered as well. A small directive reader in this file
 * judges the inserted text and has a test of its own. Folders, document path, project state,
 * language and label lists are set directly on the engine.
 */
#include "commands/script/ScriptCommands.h"
#include "mainwindow/EngineIndexMaps.h"
#include "platform/TextTables.h"
#include "tests/commands/script/CatalogueRows.h"
#include "tests/commands/script/ServerScriptFixture.h"

#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

namespace tav::test {
namespace {

using SsiCommands = ServerFamilyFixture<SsiFamily>;

// The groups of the Tags tree that the server-side families stand in.
QSet<QString> GroupKeys()
{
    QSet<QString> keys;
    ForEachTableRow(QStringLiteral(":/commands/groups-ssicf.tsv"),
                    [&](QStringView, const QList<QStringView> &fields) {
                        // The fields are views into the table's text, so the key is copied into a
                        // string of its own before it goes into the set. A row without fields
                        // would give an empty key.
                        keys.insert(fields.value(0).toString());
                    });
    return keys;
}

// Ties the tables together: catalogue row, command, signal index, recorded code, group and
// questions have to agree for each item.
TEST_F(SsiCommands, EveryItemIsTheCommandOfItsCodeAndRecordsIt)
{
    const QList<EngineItem> &items = Catalogue().items();
    ASSERT_EQ(items.size(), 24);
    const QSet<QString> groups = GroupKeys();
    ExpectEveryRowNamedOwnAndMappedBack(items, EngineEvent::SsiTag);
    for (const EngineItem &item : items) {
        SCOPED_TRACE(item.operation.toStdString());
        // 374 to 397 are 24 codes, as many as there are items, so the range has no room to spare.
        EXPECT_TRUE(item.code >= 374 && item.code <= 397);
        ExpectOwnCommandRow(item, "Ssi", "ssi");
        EXPECT_TRUE(groups.contains(item.group)) << item.group.toStdString();

        Clear();
        // ExpectInsertedOnceUnderItsCode reads the first signal and wants exactly one, so those of
        // earlier items have to go first.
        ssiSpy->clear();
        // The answer is queued only for items that ask something; for the others RunItem drops it
        // and runs the command directly.
        RunItem(item, TypeEverywhere(QStringLiteral("x")));
        ExpectInsertedOnceUnderItsCode(item, *ssiSpy, EngineEvent::SsiTag);
    }
    EXPECT_TRUE(groups.contains(QStringLiteral("ssi")));

    // Every question fills a place of its item, and every place is asked.
    for (auto it = Questions().all().constBegin(); it != Questions().all().constEnd(); ++it) {
        // The questions are keyed by operation. A key that no item has would be a question nobody
        // is ever asked, and the ASSERT stops before the null pointer is used.
        const EngineItem *item = Catalogue().findOperation(it.key());
        ASSERT_NE(item, nullptr) << it.key().toStdString();
        // Places count from 1 and marks from FirstValueMark, so place 1 is the mark itself and
        // place 3 is the mark plus 2.
        for (const ItemQuestion &question : *it)
            EXPECT_TRUE(item->markup.contains(QChar(char16_t(FirstValueMark + question.place - 1))))
                << it.key().toStdString() << " place " << question.place;
    }
    for (const EngineItem &item : items) {
        const QList<ItemQuestion> asked = Questions().of(item.operation);
        // The other direction: each mark present in the markup must have a question, or it would
        // stay in the page unfilled. Here place counts from 0, hence the plus 1 in the comparison.
        for (int place = 0; place < ValueMarkCount; ++place) {
            if (!item.markup.contains(QChar(char16_t(FirstValueMark + place))))
                continue;
            EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                                    [&](const ItemQuestion &q) { return q.place == place + 1; }))
                << item.operation.toStdString() << " leaves place " << place + 1 << " unasked";
        }
    }
}

// The parameters each directive takes.
const QHash<QString, QSet<QString>> &DirectiveParameters()
{
    // Built on the first call and kept. An empty set has a meaning of its own: the directive takes
    // no parameter, and DirectiveFaults then does not ask for one.
    static const QHash<QString, QSet<QString>> parameters = {
        {QStringLiteral("include"), {QStringLiteral("virtual"), QStringLiteral("file")}},
        {QStringLiteral("echo"), {QStringLiteral("var")}},
        {QStringLiteral("config"),
         {QStringLiteral("errmsg"), QStringLiteral("timefmt"), QStringLiteral("sizefmt")}},
        {QStringLiteral("fsize"), {QStringLiteral("virtual"), QStringLiteral("file")}},
        {QStringLiteral("flastmod"), {QStringLiteral("virtual"), QStringLiteral("file")}},
        {QStringLiteral("exec"), {QStringLiteral("cmd"), QStringLiteral("cgi")}},
        {QStringLiteral("set"),
         {QStringLiteral("var"), QStringLiteral("decoding"), QStringLiteral("value")}},
        {QStringLiteral("if"), {QStringLiteral("expr")}},
        {QStringLiteral("elif"), {QStringLiteral("expr")}},
        {QStringLiteral("printenv"), {}},
        {QStringLiteral("else"), {}},
        {QStringLiteral("endif"), {}},
    };
    return parameters;
}

// What is wrong with a text that should hold directives only; empty when nothing is. A value
// ends, as the server reads it, at the first double quote without a backslash just before it.
QString DirectiveFaults(const QString &text)
{
    // Group 1 is the directive's name and group 2 its whole run of parameters. Inside a value a
    // backslash with a quote after it is taken as a pair, and a lone backslash matches only when
    // no quote follows. So "b\" has no closing quote and the directive does not match.
    static const QRegularExpression directive(
        QStringLiteral(R"(<!--#([a-z]+)((?:\s+[a-z]+="(?:[^"\\]|\\"|\\(?!"))*")*)\s+-->)"));
    // Reads single parameters out of group 2. Its value part has to stay the same as in the
    // pattern above, or parameters accepted there would be split differently here.
    static const QRegularExpression parameter(
        QStringLiteral(R"(([a-z]+)="(?:[^"\\]|\\"|\\(?!"))*")"));
    QString faults;
    // Recognised directives are cut out of this copy while the matching goes on over the unchanged
    // text; what is left at the end lies outside the directives.
    QString rest = text;
    auto matches = directive.globalMatch(text);
    int count = 0;
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Counted before the name is looked up, so an unknown directive is not reported as no
        // directive at all.
        ++count;
        const QString name = match.captured(1);
        if (!DirectiveParameters().contains(name)) {
            faults += QStringLiteral("unknown directive ") + name + u';';
            // Leaves the directive in rest, so an unknown one is reported a second time as text
            // outside the directives.
            continue;
        }
        const QSet<QString> allowed = DirectiveParameters().value(name);
        int given = 0;
        auto params = parameter.globalMatch(match.captured(2));
        while (params.hasNext()) {
            ++given;
            const QString param = params.next().captured(1);
            if (!allowed.contains(param))
                faults += name + QStringLiteral(" takes no ") + param + u';';
        }
        // Only a complete lack of parameters is caught here; a directive that gives some but not
        // all of those it could take passes.
        if (!allowed.isEmpty() && given == 0)
            faults += name + QStringLiteral(" without its parameter;");
        // Removes each equal occurrence at once. When the same directive comes again later, there
        // is simply nothing left to remove.
        rest.replace(match.captured(0), QString());
    }
    // An empty text is a fault too, so a command that inserted nothing cannot pass for a
    // well-formed one.
    if (count == 0)
        faults += QStringLiteral("no directive; ");
    // Blank lines between directives, such as those between #if and #endif, are trimmed away and
    // are no fault.
    if (!rest.trimmed().isEmpty())
        faults += QStringLiteral("text outside the directives: ") + rest;
    return faults;
}

// Tests the checker itself, because the test after it relies on an empty result to mean a
// well-formed directive.
TEST(SsiDirectiveCheck, TellsWellFormedDirectivesFromOthers)
{
    EXPECT_EQ(DirectiveFaults(QStringLiteral("<!--#include virtual=\"a.inc\" -->")), QString());
    EXPECT_EQ(DirectiveFaults(QStringLiteral("<!--#if expr=\"a\" -->\n\n<!--#endif -->")),
              QString());
    EXPECT_EQ(DirectiveFaults(QStringLiteral("<!--#set var=\"a\" value=\"say \\\"b\\\"\" -->")),
              QString());
    // Five of these do not match the directive pattern at all. The bare #include matches but has
    // no parameter, and #echo with a value matches but is refused by the parameter table.
    for (const char *bad :
         {"<!--#include virtual=\"a\" -- >", "<!--#echo var=a -->",
          "<!--#set var=\"a\" value=\"b\\\" -->", "<!--#include virtual=\"a\" \" -->x",
          "<!--#include -->", "<!--#echo var=\"a\" value=\"b\" -->", "<!-- #echo var=\"a\" -->"})
        EXPECT_NE(DirectiveFaults(QString::fromUtf8(bad)), QString()) << bad;
}

// The first text tries to close the value and the comment early and adds a tag, an ampersand, an
// apostrophe and a line break. Whatever the item, the page must still hold nothing but directives.
TEST_F(SsiCommands, EveryItemIsAWellFormedDirectiveWhateverIsTyped)
{
    // a last backslash would escape the closing quote
    for (const QString &typed : {QStringLiteral("x\" --><b>&'\n--"), QStringLiteral("a\\")}) {
        for (const EngineItem &item : Catalogue().items()) {
            SCOPED_TRACE(item.operation.toStdString());
            Clear();
            // Only typed rows receive the text; rows with fixed choices keep their first entry, so
            // those items are checked with a valid choice.
            RunItem(item, TypeEverywhere(typed));
            EXPECT_EQ(DirectiveFaults(Text()), QString()) << Text().toStdString();
        }
    }
}

TEST(SsiValues, EachIsWrittenAsTheServerReadsItsDirective)
{
    // the server decodes entities in these, and reads a backslash before a quote in the others
    EXPECT_TRUE(SsiEngine::DecodesEntities(QStringLiteral("<!--#include virtual=\"x\" -->")));
    EXPECT_TRUE(SsiEngine::DecodesEntities(QStringLiteral("<!--#fsize file=\"x\" -->")));
    EXPECT_TRUE(SsiEngine::DecodesEntities(QStringLiteral("<!--#exec cmd=\"x\" -->")));
    EXPECT_FALSE(SsiEngine::DecodesEntities(QStringLiteral("<!--#if expr=\"x\" -->")));
    EXPECT_FALSE(SsiEngine::DecodesEntities(QStringLiteral("<!--#config errmsg=\"x\" -->")));
    // The decoded flag decides how quotes are written: &quot; when the server decodes entities, a
    // backslash when it does not. In plain Text "a & <b>" then stays as typed, since nothing would
    // turn &amp; back. An ending backslash gets a blank after it in an expression and becomes
    // &#92; in Text and File values.
    const struct
    {
        QuestionKind kind;
        const char *typed;
        bool decoded;
        const char *written;
    } cases[] = {
        {QuestionKind::Expression, "v('a') = 'say \"hi\"'", false, "v('a') = 'say \\\"hi\\\"'"},
        {QuestionKind::Expression, "%{QUERY_STRING} = 'it\\'s'", false,
         "%{QUERY_STRING} = 'it\\'s'"},
        {QuestionKind::Expression, "'a' = 'a' \\", false, "'a' = 'a' \\ "},
        {QuestionKind::Text, "a & <b>", false, "a & <b>"},
        {QuestionKind::Text, "one\ntwo", false, "one two"},
        {QuestionKind::Text, "C:\\", false, "C:&#92;"},
        {QuestionKind::Text, "say \"hi\" & bye", true, "say &quot;hi&quot; &amp; bye"},
        {QuestionKind::File, "dir\\", true, "dir&#92;"},
        {QuestionKind::Label, "page title!", false, "pagetitle"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SsiEngine::DirectiveValue(c.kind, QString::fromUtf8(c.typed), c.decoded),
                  QString::fromUtf8(c.written))
            << c.typed;
    // The result starts with a blank because it is appended to the var parameter. An ordinary
    // value only has its quotes escaped.
    EXPECT_EQ(SsiEngine::SetValueParameter(QStringLiteral("say \"hi\"")),
              u" value=\"say \\\"hi\\\"\"");
    EXPECT_EQ(SsiEngine::SetValueParameter(QStringLiteral("a&b\\")),
              u" decoding=\"entity\" value=\"a&amp;b&#92;\"");
}

TEST_F(SsiCommands, AFileIsAskedFromTheSsiFolderAndGoesInRelativeToThePage)
{
    App().settings.gSsiFiles = HomePath(QStringLiteral("Ssi Documents/"));
    App().settings.gHtmlFiles = HomePath(QStringLiteral("Html/"));
    // The SSI and HTML folders differ, so the checks at the end can tell which of the two an
    // engine holds.
    editor.ssi.setDefaultFolder(App().settings.gSsiFiles);
    editor.ssi.setDocumentPath(HomePath(QStringLiteral("site/news/today.shtml")));
    struct Case
    {
        const char *operation;
        QString picked;
        QString inserted;
    };
    // References start from site/news/, so site/inc/header.inc becomes ../inc/header.inc. In a
    // virtual value the blank is first written as %20 for the URL, and the ampersand then as &amp;
    // for the directive; a file value gets only the second step.
    const Case cases[] = {
        {"SsiItem374", HomePath(QStringLiteral("site/inc/header.inc")),
         QStringLiteral("<!--#include virtual=\"../inc/header.inc\" -->")},
        {"SsiItem375", HomePath(QStringLiteral("site/news/footer.inc")),
         QStringLiteral("<!--#include file=\"footer.inc\" -->")},
        {"SsiItem389", HomePath(QStringLiteral("site/files/report & notes.zip")),
         QStringLiteral("<!--#fsize virtual=\"../files/report%20&amp;%20notes.zip\" -->")},
        // file= is a path on the server's disk, not a URL
        {"SsiItem390", HomePath(QStringLiteral("site/news/report & notes.zip")),
         QStringLiteral("<!--#fsize file=\"report &amp; notes.zip\" -->")},
        {"SsiItem392", HomePath(QStringLiteral("site/news/archive/may.html")),
         QStringLiteral("<!--#flastmod file=\"archive/may.html\" -->")},
        {"SsiItem393", HomePath(QStringLiteral("site/cgi-bin/counter.pl")),
         QStringLiteral("<!--#exec cgi=\"../cgi-bin/counter.pl\" -->")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        Clear();
        // Each case looks at request 0, so the choosers of earlier cases have to be cleared away.
        dialogs->requests.clear();
        Answer(PickFile(1, c.picked));
        const EngineItem *item = Catalogue().findOperation(QLatin1String(c.operation));
        ASSERT_TRUE(Run(SsiProcedures(), item->procedure));
        EXPECT_EQ(Text(), c.inserted);
        ASSERT_EQ(dialogs->requests.size(), 1);
        EXPECT_EQ(dialogs->requests[0].dialog.InitDir, App().settings.gSsiFiles);
        // no SSI command moves the folder
        EXPECT_EQ(editor.ssi.DefaultFolder(), App().settings.gSsiFiles);
    }
    // nor does a ColdFusion command, which sets its own engine's
    Answer(TypeEverywhere(QStringLiteral("menu.cfm")));
    // Nothing in this test gives the ColdFusion engine a folder beforehand, so the HTML folder
    // found there was written by this command.
    ASSERT_TRUE(Run(ColdFusionProcedures(), QStringLiteral("InsertColdFusionItem1256")));
    EXPECT_EQ(editor.cfml.DefaultFolder(), App().settings.gHtmlFiles);
    EXPECT_EQ(editor.ssi.DefaultFolder(), App().settings.gSsiFiles);
}

TEST_F(SsiCommands, TheDialogIsInTheEnginesLanguageAndItsKeysReachTheirBoxes)
{
    editor.ssi.setLanguage(1);
    QString title, label;
    bool buddied = false;
    // The dialog is read while it is open, and the findings are copied into locals for the checks
    // after the command has returned.
    Answer([&](frmHtmlAttributes &dialog) {
        title = dialog.windowTitle();
        for (QLabel *each : dialog.findChildren<QLabel *>()) {
            // A label's access key moves the focus to its buddy, so the buddy must be the combo
            // box itself and not something around it that also holds the Browse button.
            if (each->buddy() == Row(dialog, 1)) {
                buddied = true;
                label = each->text();
            }
        }
        dialog.cmdCancel->click();
    });
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem374")));
    EXPECT_EQ(title, Catalogue().findOperation(QStringLiteral("SsiItem374"))->french);
    EXPECT_TRUE(buddied) << "the row with a Browse button keeps its access key";
    EXPECT_EQ(label, u"&Fichier ou URL :");
}

// The base of the reference changes with the state of the page: its own folder when it has a file,
// the project folder when it has none but a project is open, and otherwise nothing, which leaves
// the full path.
TEST_F(SsiCommands, APickedFileIsReferredFromThePagesFileOrItsProjectFolder)
{
    struct Case
    {
        const char *what;
        bool projectOpen;
        QString documentPath; // what the binding tells the engine
        QString savedPage;    // the file the page is saved in
        QString inserted;
        bool noted; // the status bar says the full path went in
    };
    const QString picked = HomePath(QStringLiteral("site/inc/header.inc"));
    // With site as the project folder, an untitled page counts as lying in site itself and gets
    // inc/header.inc. A page in site/a/ has to go up one step first and gets ../inc/header.inc.
    const Case cases[] = {
        {"an untitled page of a project", true, QStringLiteral("WebPage1"), QString(),
         QStringLiteral("<!--#include virtual=\"inc/header.inc\" -->"), false},
        {"a saved page of a project", true, HomePath(QStringLiteral("site/a/b.shtml")),
         HomePath(QStringLiteral("site/a/b.shtml")),
         QStringLiteral("<!--#include virtual=\"../inc/header.inc\" -->"), false},
        // outside a project the engine is told no path: the page's own file is the base
        {"a saved page, no project", false, QString(), HomePath(QStringLiteral("site/a/b.shtml")),
         QStringLiteral("<!--#include virtual=\"../inc/header.inc\" -->"), false},
        {"a saved page beside the file, no project", false, QString(),
         HomePath(QStringLiteral("site/inc/index.shtml")),
         QStringLiteral("<!--#include virtual=\"header.inc\" -->"), false},
        {"an untitled page, no project", false, QString(), QString(),
         QStringLiteral("<!--#include virtual=\"") + picked + QStringLiteral("\" -->"), true},
    };
    QSignalSpy notes(&editor.ssi, &ProjectInsertionEngine::statusNote);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        notes.clear();
        // All three values are set again for every case, so no case inherits a project or a path
        // from the one before.
        editor.ssi.setProjectOpen(c.projectOpen);
        editor.ssi.setProjectFolder(c.projectOpen ? HomePath(QStringLiteral("site")) : QString());
        editor.ssi.setDocumentPath(c.documentPath);
        // Null again for each case, so a text box noted in an earlier case cannot satisfy the
        // check below.
        QPlainTextEdit *asked = nullptr;
        editor.ssi.setSavedPageSource([&](const QPlainTextEdit *box) {
            asked = const_cast<QPlainTextEdit *>(box);
            return c.savedPage;
        });
        Answer(PickFile(1, picked));
        ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem374")));
        EXPECT_EQ(Text(), c.inserted);
        EXPECT_EQ(!notes.isEmpty(), c.noted);
        // Checked only without a project; with one open, the test does not say whether the source
        // is asked.
        if (!c.projectOpen) {
            EXPECT_EQ(asked, page->Texte) << "the saved file of the page the item goes into";
        }
    }
    // The notes are cleared at the start of each case, so the last one belongs to the untitled
    // page without a project, the only case that expects one.
    EXPECT_TRUE(notes.last().value(0).toString().startsWith(u"Page not saved"))
        << notes.last().value(0).toString().toStdString();
    editor.ssi.setLanguage(1);
    EXPECT_EQ(editor.ssi.PageReference(picked), picked);
    EXPECT_TRUE(notes.last().value(0).toString().startsWith(u"Page sans fichier"));
    editor.ssi.setLanguage(2);
    // a path too
    Clear();
    editor.ssi.setProjectOpen(true);
    editor.ssi.setProjectFolder(HomePath(QStringLiteral("site")));
    // This name is no full path, so the project folder is the base again, this time for the item
    // that writes file= and not virtual=.
    editor.ssi.setDocumentPath(QStringLiteral("WebPage2"));
    Answer(PickFile(1, picked));
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem375")));
    EXPECT_EQ(Text(), u"<!--#include file=\"inc/header.inc\" -->");
}

// The picked path is rewritten when the chooser closes, not on OK, so the user sees the reference
// before accepting it.
TEST_F(SsiCommands, APickedFileShowsAsThePageWillReferToIt)
{
    editor.ssi.setDocumentPath(HomePath(QStringLiteral("site/news/today.shtml")));
    QString shown;
    Answer([&](frmHtmlAttributes &dialog) {
        dialogs->queueFile(FakeCommonDialogs::Kind::Open,
                           HomePath(QStringLiteral("site/inc/header.inc")));
        dialog.findChild<QPushButton *>(QStringLiteral("value1Browse"))->click();
        shown = Row(dialog, 1)->currentText();
        // Cancelled after the row has been read: showing the reference must not put anything into
        // the page.
        dialog.cmdCancel->click();
    });
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem374")));
    EXPECT_EQ(shown, u"../inc/header.inc");
    EXPECT_EQ(Text(), QString());
}

// The typed text is a shell command line, and it must end up as text in the page. The fake shell
// records what is started or opened, and both lists have to be empty after the two items.
TEST_F(SsiCommands, TheExecItemsOnlyWriteTheDirective)
{
    for (const char *name : {"InsertSsiItem393", "InsertSsiItem394"}) {
        Clear();
        Answer(TypeEverywhere(QStringLiteral("rm -rf / ; echo \"done\"")));
        ASSERT_TRUE(Run(SsiProcedures(), QLatin1String(name)));
        EXPECT_TRUE(Text().startsWith(u"<!--#exec ")) << Text().toStdString();
        // The quotes are written as entities and not with backslashes, because #exec is among the
        // directives whose entities the server decodes.
        EXPECT_TRUE(Text().contains(u"&quot;done&quot;"));
    }
    EXPECT_TRUE(shell->started.isEmpty());
    EXPECT_TRUE(shell->opened.isEmpty());
}

// The steps depend on each other: the name stored by #set is the one #echo offers, and both kept
// names then appear in the condition's list.
TEST_F(SsiCommands, PageVariablesAreKeptAsLabelsAndOfferedAgain)
{
    QHash<QString, QStringList> lists;
    // The label lists live in a hash keyed by path instead of on disk. A path without a list reads
    // as empty, and the writer replaces the whole list.
    editor.ssi.setHistoryAccess({[&](const QString &path) { return lists.value(path); },
                                 [&](const QString &path, const QStringList &entries) {
                                     lists[path] = entries;
                                     return true;
                                 }});
    const QString labels = HomePath(QStringLiteral("Data/Label.Tav"));
    editor.ssi.setLabelsFile(labels);
    // One name is there from the start, so the order can be checked: the new name has to go in
    // front of it.
    lists[labels] = {QStringLiteral("section")};

    // #set: a new name joins the list, first; what the name cannot hold is left out
    Answer([](frmHtmlAttributes &dialog) {
        // The blank and the exclamation mark are dropped, and the cleaned name "pagetitle" is the
        // one both written to the page and kept in the list.
        Row(dialog, 1)->setCurrentText(QStringLiteral("page title!"));
        Row(dialog, 2)->setCurrentText(QStringLiteral("News of \"May\""));
        dialog.cmdOk->click();
    });
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem383")));
    EXPECT_EQ(Text(), u"<!--#set var=\"pagetitle\" value=\"News of \\\"May\\\"\" -->");
    EXPECT_EQ(lists[labels], (QStringList{QStringLiteral("pagetitle"), QStringLiteral("section")}));

    // #echo offers the kept names
    Clear();
    QStringList offered;
    Answer([&](frmHtmlAttributes &dialog) {
        QComboBox *row = Row(dialog, 1);
        for (int i = 0; i < row->count(); ++i)
            offered << row->itemText(i);
        // Chosen by its text and not by a fixed position, so this step does not depend on the
        // order of the list.
        row->setCurrentIndex(row->findText(QStringLiteral("pagetitle")));
        dialog.cmdOk->click();
    });
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem384")));
    EXPECT_EQ(offered, lists[labels]);

    // a condition offers to test them
    QStringList tests;
    Answer([&](frmHtmlAttributes &dialog) {
        for (int i = 0; i < Row(dialog, 1)->count(); ++i)
            tests << Row(dialog, 1)->itemText(i);
        dialog.cmdCancel->click();
    });
    ASSERT_TRUE(Run(SsiProcedures(), QStringLiteral("InsertSsiItem396")));
    // Each kept name is offered as a ready comparison with the empty string, in the order of the
    // list.
    EXPECT_EQ(tests, (QStringList{QStringLiteral("v('pagetitle') = ''"),
                                  QStringLiteral("v('section') = ''")}));
    // The page is not cleared before the condition, so the #echo still standing alone shows that
    // the cancel inserted nothing.
    EXPECT_EQ(Text(), u"<!--#echo var=\"pagetitle\" -->");
    EXPECT_EQ(lists[labels].size(), 2) << "a name already kept is not added twice";
}

TEST_F(SsiCommands, CancelInsertsNothingAndKeepsNoLabel)
{
    QHash<QString, QStringList> lists;
    editor.ssi.setHistoryAccess({[&](const QString &path) { return lists.value(path); },
                                 [&](const QString &path, const QStringList &entries) {
                                     lists[path] = entries;
                                     return true;
                                 }});
    editor.ssi.setLabelsFile(HomePath(QStringLiteral("Label.Tav")));
    int asking = 0;
    for (const EngineItem &item : Catalogue().items()) {
        // An item without questions inserts at once and has no dialog to cancel.
        if (!Asks(item))
            continue;
        SCOPED_TRACE(item.operation.toStdString());
        ++asking;
        // The page holds text, so a cancel that inserts something and one that removes something
        // would both show.
        page->Texte->LoadText(QStringLiteral("<p>kept</p>"));
        ssiSpy->clear();
        RunItem(item, [](frmHtmlAttributes &dialog) {
            // A value is typed before the cancel, so an item that stored its label while the
            // dialog was still open would be caught.
            Row(dialog, 1)->setCurrentText(QStringLiteral("typed"));
            dialog.cmdCancel->click();
        });
        EXPECT_EQ(Text(), u"<p>kept</p>");
        EXPECT_TRUE(ssiSpy->isEmpty());
    }
    // Without this the test would pass with nothing checked if no item were found to ask anything.
    EXPECT_GE(asking, 10);
    // Reading through value() adds no entry to the hash, while the writer would create one even
    // for an empty list. An empty hash therefore means that the writer was never called.
    EXPECT_TRUE(lists.isEmpty());
}

} // namespace
} // namespace tav::test
