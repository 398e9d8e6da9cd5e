#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tav {

// ---- Cutting one command-line text ----------------------------------------------------------
// The text is cut before every " /"; each argument is trimmed. 0 for an empty text, else the
// number of " /" in the trimmed text plus 1.
qint32 CountCommandArguments(const QString &commandLine);
// Argument n (from 0); empty when n is not below the count.
QString GetCommandArgument(const QString &commandLine, qint32 n);
// One leading, then one trailing double quote removed, each only when present.
QString StripQuotes(const QString &text);

// ---- What the command line does -------------------------------------------------------------
enum class CommandLineStep {
    NewDocument,
    ShowUserTagsAtStart,
    UpdateDocumentCountStates,
    LoadCommandLineFile,
    LoadTemplateIntoDocument,
    // the three run only when the file was loaded
    PrintDocumentText,
    ImportUrls, // gUrlImportPending, then the URL manager
    StripAllTags,
    RefreshTablePage, // gDefinitionMode and gDefinitionFile, then the table-page generator
    ShowOptionsDialog,
    NewPageFromWizard,
    RunHomePageWizard,
    OpenFileFromFtpServer,
    ShowProjectExplorer,
};

struct CommandLinePlan
{
    QString fileName; // absolute; empty when the command line names no file
    QList<CommandLineStep> steps;
};

// The decision table over the program's arguments (its name left out). The switches of the
// first position are compared exactly: "/basic", "/config", "/hpwiz", "/ftp" and "/project"
// start a tool. Any other first argument is a file when it does not start with "/" (its double
// quotes removed; nothing but quotes names no file and does the start action), or when it is
// an absolute path: one that goes on into a folder, or names an existing file, even when the
// file cannot be read (the load then says so). What is left ("/CONFIG") is an unknown switch,
// which does the start action alone. After a file only the second argument is read: "/print",
// "/url", "/edit", "/new", "/convert", "/refresh"; any other, or none, edits the file. The
// start action opens a new document when newDocOnStartUp is set.
CommandLinePlan PlanCommandLine(const QStringList &arguments, bool newDocOnStartUp,
                                const std::function<bool(const QString &)> &fileExists);

// What the steps call. A step whose procedure is missing is skipped.
struct CommandLineActions
{
    std::function<void()> NewDocument;
    std::function<void()> ShowUserTagsAtStart;
    std::function<void()> UpdateDocumentCountStates;
    // True when the file was read into the active document (a failure is already reported).
    std::function<bool(const QString &fileName)> LoadCommandLineFile;
    std::function<void(const QString &fileName)> LoadTemplateIntoDocument;
    std::function<void()> PrintDocumentText; // the active document, without the print dialog
    std::function<void()> ShowUrlManager;
    std::function<void()> StripAllTags; // the active document, without asking
    std::function<void()> OpenDatabaseForTablePages;
    std::function<void()> ShowOptionsDialog;
    std::function<void()> NewPageFromWizard;
    std::function<void()> RunHomePageWizard;
    std::function<void()> OpenFileFromFtpServer;
    std::function<void()> ShowProjectExplorer;
};

// Runs the plan's steps in order.
void RunCommandLine(const CommandLinePlan &plan, const CommandLineActions &actions);

// Reads the program's arguments and performs them: called once, last in the main window's load.
void GetCmdLine(const QStringList &arguments, const CommandLineActions &actions);

// The arguments the program was started with (its name left out), as main() hands them over;
// empty until then, which is the start without arguments.
void SetProgramArguments(const QStringList &arguments);
QStringList ProgramArguments();

} // namespace tav
