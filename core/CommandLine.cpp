/*
 * Turns the program's arguments into an ordered list of steps and runs them. PlanCommandLine
 * decides from the arguments, the start-up setting, the current folder and the file test, and
 * starts nothing itself; RunCommandLine then carries the steps out through the caller's callbacks.
 * GetCmdLine joins the two. The cutting functions work on one unsplit text, while the plan takes a
 * ready list.
 */
#include "core/CommandLine.h"

#include "core/AppState.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

// The blank belongs to the separator, so the slashes inside "/srv/site" don't cut a path.
static const QString kSeparator = QStringLiteral(" /");

qint32 CountCommandArguments(const QString &commandLine)
{
    const QString text = commandLine.trimmed();
    if (text.isEmpty())
        return 0;
    return qint32(text.count(kSeparator)) + 1;
}

QString GetCommandArgument(const QString &commandLine, qint32 n)
{
    const QString text = commandLine.trimmed();
    // The range test guarantees that the loop below finds all n separators. For "a.htm /new /x"
    // and n = 1, the separator is at 5, start is 6 and end is 10, which gives "/new".
    if (n < 0 || n >= CountCommandArguments(text))
        return {};
    // argument n starts on the slash of the n-th " /" (the first one at the start)
    qsizetype separator = -1;
    for (qint32 i = 0; i < n; ++i)
        separator = text.indexOf(kSeparator, separator + 1);
    const qsizetype start = n == 0 ? 0 : separator + 1;
    const qsizetype end = text.indexOf(kSeparator, start);
    return (end < 0 ? text.mid(start) : text.mid(start, end - start)).trimmed();
}

// Each end is tested alone, so an unpaired quote goes too, and a text of one quote becomes empty.
QString StripQuotes(const QString &text)
{
    QString result = text;
    if (result.startsWith(u'"'))
        result.remove(0, 1);
    if (result.endsWith(u'"'))
        result.chop(1);
    return result;
}

// A word listed here is a switch even when a file of that name exists; what it does is decided in
// PlanCommandLine.
static bool IsFirstPositionSwitch(const QString &argument)
{
    static const QStringList switches{QStringLiteral("/basic"), QStringLiteral("/config"),
                                      QStringLiteral("/hpwiz"), QStringLiteral("/ftp"),
                                      QStringLiteral("/project")};
    return switches.contains(argument);
}

CommandLinePlan PlanCommandLine(const QStringList &arguments, bool newDocOnStartUp,
                                const std::function<bool(const QString &)> &fileExists)
{
    using S = CommandLineStep;
    CommandLinePlan plan;
    const QList<S> startAction = newDocOnStartUp ? QList<S>{S::NewDocument, S::ShowUserTagsAtStart}
                                                 : QList<S>{S::UpdateDocumentCountStates};
    const QList<S> newDocument{S::NewDocument, S::ShowUserTagsAtStart};

    // value(0) gives an empty text when there are no arguments, which leads to the start action
    // below.
    const QString first = arguments.value(0).trimmed();
    // Every absolute path starts with "/" too. The switches are single words, so a first
    // argument that starts with "/" names a file when it is no known switch and either goes on
    // into a folder ("/srv/site/page.htm") or names an existing file; any other one ("/CONFIG")
    // is an unknown switch.
    const bool isSwitch =
        first.startsWith(u'/') &&
        (IsFirstPositionSwitch(first) ||
         (first.indexOf(u'/', 1) < 0 && !(fileExists && fileExists(first))));
    // Quotes also turn a switch into a name: "/config" still wrapped in its quotes doesn't start
    // with a slash, so it is taken as the file /config.
    const QString name = first.startsWith(u'/') ? first : StripQuotes(first);
    // nothing but quotes (or blanks inside them) names no file
    if (!isSwitch && name.trimmed().isEmpty()) {
        plan.steps = startAction;
        return plan;
    }
    if (isSwitch) {
        // "/basic" opens a new document whatever the setting says; the other switches do the start
        // action first, then their tool.
        plan.steps = first == u"/basic" ? newDocument : startAction;
        if (first == u"/basic")
            plan.steps << S::NewPageFromWizard;
        else if (first == u"/config")
            plan.steps << S::ShowOptionsDialog;
        else if (first == u"/hpwiz")
            plan.steps << S::RunHomePageWizard;
        else if (first == u"/ftp")
            plan.steps << S::OpenFileFromFtpServer;
        else if (first == u"/project")
            plan.steps << S::ShowProjectExplorer;
        return plan;
    }

    // spelt out from the text alone: the file system's view of a name it cannot hold (one with
    // a NUL) is empty, and the load must name what it could not read
    plan.fileName = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    // A missing second argument reads as empty and falls through to a plain load.
    const QString verb = arguments.value(1).trimmed();
    plan.steps = newDocument;
    if (verb == u"/new")
        plan.steps << S::LoadTemplateIntoDocument;
    else if (verb == u"/refresh")
        plan.steps << S::RefreshTablePage;
    else
        plan.steps << S::LoadCommandLineFile;
    // These follow-ups are added after the load, as they work on its result: "/print" gives
    // NewDocument, ShowUserTagsAtStart, LoadCommandLineFile, PrintDocumentText.
    if (verb == u"/print")
        plan.steps << S::PrintDocumentText;
    else if (verb == u"/url")
        plan.steps << S::ImportUrls;
    else if (verb == u"/convert")
        plan.steps << S::StripAllTags;
    return plan;
}

// Calling an empty std::function would throw, so a missing procedure is passed over.
static void Call(const std::function<void()> &procedure)
{
    if (procedure)
        procedure();
}

void RunCommandLine(const CommandLinePlan &plan, const CommandLineActions &actions)
{
    using S = CommandLineStep;
    // Stays false until a load succeeds, so a failed load, or a missing load procedure, makes the
    // print, URL and strip steps do nothing.
    bool loaded = false;
    for (const S step : plan.steps) {
        switch (step) {
        case S::NewDocument:
            Call(actions.NewDocument);
            break;
        case S::ShowUserTagsAtStart:
            Call(actions.ShowUserTagsAtStart);
            break;
        case S::UpdateDocumentCountStates:
            Call(actions.UpdateDocumentCountStates);
            break;
        case S::LoadCommandLineFile:
            loaded = actions.LoadCommandLineFile && actions.LoadCommandLineFile(plan.fileName);
            break;
        case S::LoadTemplateIntoDocument:
            if (actions.LoadTemplateIntoDocument)
                actions.LoadTemplateIntoDocument(plan.fileName);
            break;
        case S::PrintDocumentText:
            if (loaded)
                Call(actions.PrintDocumentText);
            break;
        case S::ImportUrls:
            if (loaded) {
                // Set before the manager is shown, so the flag is already there when it opens.
                App().commandLine.gUrlImportPending = true;
                Call(actions.ShowUrlManager);
            }
            break;
        case S::StripAllTags:
            if (loaded)
                Call(actions.StripAllTags);
            break;
        case S::RefreshTablePage:
            // Mode and file name are both stored before the call, which passes no arguments.
            App().commandLine.gDefinitionMode = true;
            App().commandLine.gDefinitionFile = plan.fileName;
            Call(actions.OpenDatabaseForTablePages);
            break;
        case S::ShowOptionsDialog:
            Call(actions.ShowOptionsDialog);
            break;
        case S::NewPageFromWizard:
            Call(actions.NewPageFromWizard);
            break;
        case S::RunHomePageWizard:
            Call(actions.RunHomePageWizard);
            break;
        case S::OpenFileFromFtpServer:
            Call(actions.OpenFileFromFtpServer);
            break;
        case S::ShowProjectExplorer:
            Call(actions.ShowProjectExplorer);
            break;
        }
    }
}

void GetCmdLine(const QStringList &arguments, const CommandLineActions &actions)
{
    const CommandLinePlan plan =
        PlanCommandLine(arguments, App().settings.gNewDocOnStartUp, [](const QString &path) {
            // A folder doesn't count as a file, so "/srv" naming a folder is an unknown switch and
            // does the start action.
            const QFileInfo info(path);
            return info.exists() && !info.isDir();
        });
    RunCommandLine(plan, actions);
}

// Built on first use, so reading it before SetProgramArguments gives an empty list.
static QStringList &Arguments()
{
    static QStringList arguments;
    return arguments;
}

void SetProgramArguments(const QStringList &arguments)
{
    Arguments() = arguments;
}

QStringList ProgramArguments()
{
    return Arguments();
}

} // namespace tav
