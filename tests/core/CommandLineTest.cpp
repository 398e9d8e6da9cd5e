/*
 * Follows a command line through its stages: a text is cut into arguments, the arguments become a
 * plan of steps with a file name, and the plan is run through callbacks. Cutting and planning are
 * tested with tables of cases, the planning against a made-up list of existing files. The last
 * test runs plans whose callbacks mostly just record their calls, and it also reads the shared
 * AppState, which it resets first because running a plan changes it.
 */
#include "core/AppState.h"
#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <QDir>

namespace tav {
namespace {

// Counting and fetching are separate functions that must agree, so every line is checked with
// both.
TEST(CommandLine, CuttingATextIntoArgumentsTable)
{
    struct Case
    {
        const char *line;
        int count;
        QStringList arguments;
    };
    // Runs of spaces count as one separator, and spaces at the ends add nothing. Quotes hold "my
    // page.htm" together and stay on the argument, so they must be stripped later. A slash inside
    // a word starts no new argument: "a/b" stays whole.
    const Case cases[] = {
        {"", 0, {}},
        {"   ", 0, {}},
        {"page.htm", 1, {QStringLiteral("page.htm")}},
        {"  page.htm /print  ", 2, {QStringLiteral("page.htm"), QStringLiteral("/print")}},
        {"\"my page.htm\" /print /edit",
         3,
         {QStringLiteral("\"my page.htm\""), QStringLiteral("/print"), QStringLiteral("/edit")}},
        {"/config", 1, {QStringLiteral("/config")}},
        {"a/b /x  /y", 3, {QStringLiteral("a/b"), QStringLiteral("/x"), QStringLiteral("/y")}},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(CountCommandArguments(line), c.count) << c.line;
        for (int n = 0; n < c.count; ++n)
            EXPECT_EQ(GetCommandArgument(line, n), c.arguments.value(n)) << c.line << " " << n;
        // Arguments are numbered from 0, so the count itself is the first index past the end. It
        // must give an empty text and not fail.
        EXPECT_TRUE(GetCommandArgument(line, c.count).isEmpty()) << c.line;
    }
    // At most one quote goes from each end, and a quote at only one end goes as well. Doubled
    // quotes therefore keep their inner pair.
    EXPECT_EQ(StripQuotes(QStringLiteral("\"a b\"")), QStringLiteral("a b"));
    EXPECT_EQ(StripQuotes(QStringLiteral("\"a")), QStringLiteral("a"));
    EXPECT_EQ(StripQuotes(QStringLiteral("\"\"x\"\"")), QStringLiteral("\"x\""));
}

using S = CommandLineStep;

// Each case gives the arguments, the setting for a new document at start, and the exact steps in
// order with the file name. The order matters because the steps are run one after another.
TEST(CommandLine, DecisionTable)
{
    const QString existing = QStringLiteral("/srv/site/index.htm");
    const QStringList files{existing, QStringLiteral("/top.htm"), QStringLiteral("/config")};
    // Replaces the disk: only the paths listed above exist, so the results do not depend on the
    // machine. "/config" is listed on purpose, to show that a known switch wins over a file of the
    // same name.
    const auto exists = [files](const QString &path) { return files.contains(path); };
    struct Case
    {
        QStringList arguments;
        bool newDocOnStartUp;
        QList<S> steps;
        QString fileName;
    };
    // The expected name is built from the current directory, because the test may be started from
    // anywhere.
    const QString rel =
        QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("page.htm")));
    // The two ways a plan without a file begins: with a new document if the setting asks for one,
    // otherwise with just an update of the document count states.
    const QList<S> start{S::NewDocument, S::ShowUserTagsAtStart};
    const QList<S> none{S::UpdateDocumentCountStates};
    // The first argument decides between switch and file. A file brings a new document even when
    // the setting is off, while "/config" leaves that to the setting. The second argument says
    // what to do with the file: "/new" and "/refresh" replace the normal load, others such as
    // "/print" add a step after it. Later ones are not used, so "/edit" followed by "/print" only
    // loads. Without a file, a second argument such as "/print" has no effect.
    const Case cases[] = {
        {{}, true, start, {}},
        {{}, false, none, {}},
        {{QStringLiteral("")}, false, none, {}},
        {{QStringLiteral("/basic")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::NewPageFromWizard},
         {}},
        {{QStringLiteral("/config")},
         false,
         {S::UpdateDocumentCountStates, S::ShowOptionsDialog},
         {}},
        {{QStringLiteral("/config"), QStringLiteral("/print")},
         true,
         {S::NewDocument, S::ShowUserTagsAtStart, S::ShowOptionsDialog},
         {}},
        {{QStringLiteral("/CONFIG")}, true, start, {}}, // switches are case-sensitive
        {{QStringLiteral("/hpwiz")},
         false,
         {S::UpdateDocumentCountStates, S::RunHomePageWizard},
         {}},
        {{QStringLiteral("/ftp")},
         false,
         {S::UpdateDocumentCountStates, S::OpenFileFromFtpServer},
         {}},
        {{QStringLiteral("/project")},
         false,
         {S::UpdateDocumentCountStates, S::ShowProjectExplorer},
         {}},
        {{QStringLiteral("/other")}, false, none, {}},
        // an absolute path is a file even when it does not exist (its load says so)
        {{QStringLiteral("/srv/site/missing.htm"), QStringLiteral("/print")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, S::PrintDocumentText},
         QStringLiteral("/srv/site/missing.htm")},
        {{QStringLiteral("/srv/site/")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         QStringLiteral("/srv/site")},
        // a single word is a switch unless a file of that name exists at the root
        {{QStringLiteral("/missing.htm")}, false, none, {}},
        {{QStringLiteral("/top.htm")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         QStringLiteral("/top.htm")},
        // a known switch stays a switch whatever the disk holds
        {{QStringLiteral("/config")},
         true,
         {S::NewDocument, S::ShowUserTagsAtStart, S::ShowOptionsDialog},
         {}},
        // a name no file can have is still the name the load reports
        {{QStringLiteral("/srv/a") + QChar(0) + QStringLiteral(".htm")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         QStringLiteral("/srv/a") + QChar(0) + QStringLiteral(".htm")},
        {{QString(QChar(0))},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         QDir::current().path() + u'/' + QChar(0)},
        // nothing but quotes names no file
        {{QStringLiteral("\"")}, false, none, {}},
        {{QStringLiteral("\"\""), QStringLiteral("/print")}, true, start, {}},
        {{QStringLiteral("\" \"")}, false, none, {}},
        {{existing},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         existing},
        {{existing, QStringLiteral("/print")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, S::PrintDocumentText},
         existing},
        {{existing, QStringLiteral("/url")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, S::ImportUrls},
         existing},
        {{existing, QStringLiteral("/edit"), QStringLiteral("/print")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         existing},
        {{existing, QStringLiteral("/new")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadTemplateIntoDocument},
         existing},
        {{existing, QStringLiteral("/convert")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, S::StripAllTags},
         existing},
        {{existing, QStringLiteral("/refresh")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::RefreshTablePage},
         existing},
        {{existing, QStringLiteral("/Print")},
         false,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile},
         existing},
        // a relative name is a file, made absolute; its double quotes go
        {{QStringLiteral("\"page.htm\""), QStringLiteral(" /print ")},
         true,
         {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, S::PrintDocumentText},
         rel},
    };
    for (const Case &c : cases) {
        // The lookup is passed in as a function, which is what lets the table decide which files
        // exist.
        const CommandLinePlan plan = PlanCommandLine(c.arguments, c.newDocOnStartUp, exists);
        EXPECT_EQ(plan.steps, c.steps) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(plan.fileName, c.fileName) << c.arguments.join(u' ').toStdString();
    }
}

// A failed load must end the plan, or the steps after it would print or strip a document that was
// never filled.
TEST(CommandLine, StepsAfterTheLoadRunOnlyWhenTheFileWasRead)
{
    for (const bool readable : {true, false}) {
        // Clears what the earlier pass left behind; otherwise a pending URL import from the
        // readable pass would still be set in the unreadable one.
        App() = AppState{};
        QStringList calls;
        CommandLineActions actions;
        actions.NewDocument = [&] { calls << QStringLiteral("new"); };
        // The returned value is what tells the runner whether to go on with the remaining steps.
        actions.LoadCommandLineFile = [&](const QString &name) {
            calls << QStringLiteral("load ") + name;
            return readable;
        };
        actions.PrintDocumentText = [&] { calls << QStringLiteral("print"); };
        actions.ShowUrlManager = [&] { calls << QStringLiteral("urls"); };
        actions.StripAllTags = [&] { calls << QStringLiteral("strip"); };
        // Three separate plans share one call list, so even in the unreadable pass "new" and
        // "load" must appear three times: a failure ends its own plan and not the next one.
        for (const S verb : {S::PrintDocumentText, S::ImportUrls, S::StripAllTags}) {
            CommandLinePlan plan;
            plan.fileName = QStringLiteral("/f.htm");
            plan.steps = {S::NewDocument, S::ShowUserTagsAtStart, S::LoadCommandLineFile, verb};
            RunCommandLine(plan, actions); // ShowUserTagsAtStart has no procedure: skipped
        }
        const QStringList loaded{QStringLiteral("new"), QStringLiteral("load /f.htm")};
        if (readable) {
            EXPECT_EQ(calls, loaded + QStringList{QStringLiteral("print")} + loaded +
                                 QStringList{QStringLiteral("urls")} + loaded +
                                 QStringList{QStringLiteral("strip")});
        } else {
            EXPECT_EQ(calls, loaded + loaded + loaded);
        }
        // The import step leaves this flag set, and the strip plan that runs after it does not
        // clear it. When the load fails the step is not reached, so the flag stays false.
        EXPECT_EQ(App().commandLine.gUrlImportPending, readable);
    }

    App() = AppState{};
    CommandLinePlan refresh;
    refresh.fileName = QStringLiteral("/db/table.tdc");
    // This plan holds the refresh step alone, since the point here is the state it prepares and
    // not the steps before it.
    refresh.steps = {S::RefreshTablePage};
    bool opened = false;
    CommandLineActions actions;
    // The state is read inside the callback because the mode and the file name must already be in
    // place when the database is opened. Checking them after the run would not prove that order.
    actions.OpenDatabaseForTablePages = [&] {
        opened = App().commandLine.gDefinitionMode &&
                 App().commandLine.gDefinitionFile == QStringLiteral("/db/table.tdc");
    };
    RunCommandLine(refresh, actions);
    // The flag starts as false, so this also fails if the callback is never called.
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace tav
