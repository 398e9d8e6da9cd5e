/*
 * Runs the FTP tools on behalf of the editor: opening a file from a server, sending the active
 * document's file, and publishing the current project. Each road builds an FtpToolCall, asks it
 * for the tool, sets the tool's properties by name, calls the tool's own member and hands the
 * tool's error to Raised. Only then is End asked, and a false answer ends the road before its
 * result is used. The single-file roads take their address and login from the general settings,
 * the project road from the current project.
 */
#include "projects/ModFtp.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "projects/FtpClient.h"
#include "projects/FtpTools.h"
#include "projects/ToolCall.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QVariant>

namespace tav {

namespace {

// An FTP tool's call; a tool that cannot be created gives the FTP tools' own text for it.
struct FtpToolCall : ToolCall
{
    explicit FtpToolCall(const char16_t *progId)
        : ToolCall(progId, FtpErrorText(CannotCreateObject, {}))
    {
    }
    // Keeps what the call of the tool's own member raised.
    void Raised(const FtpToolError &error)
    {
        // The base class must be named: this one-argument Raised hides the base's, so an
        // unqualified call with number and text would not compile.
        ToolCall::Raised(error.ErrorNumber, error.ErrorDescription);
    }
};

} // namespace

void OpenFileFromFtpServer()
{
    {
        // The empty document is prepared before the tool is created, so a refusal here costs no
        // download. The block ends the hourglass before the tool is asked for.
        HourglassPointer hourglass;
        if (!PrepareEmptyDocument())
            return;
    }
    FtpToolCall call(ProgIdFtpClient);
    QString path;
    if (FtpSingleClient *client = call.As<FtpSingleClient>()) {
        HourglassPointer hourglass;
        const GeneralSettings &s = App().settings;
        call.SetLanguageAndFont()
            .Set("DownloadPath", s.gDownload)
            .Set("FTPRoot", s.gFTPUrl)
            .Set("FTPPort", s.gFTPPort)
            .Set("FtpLogin", s.gFTPLogin)
            .Set("FTPPassword", QString());
        // The lambda captures nothing, so it holds no reference to this function's locals. The
        // count is tested first, so IsDocumentOpen is asked only while there are documents.
        client->IsOpenInEditor = [](const QString &file) {
            return App().gDocCount > 0 && IsDocumentOpen(file);
        };
        path = client->OpenFileFromFTP();
        call.Raised(*client);
    }
    if (!call.End())
        return;
    if (path.isEmpty())
        return;
    if (App().gDocCount > 0 && IsDocumentOpen(path)) {
        Utility().ShowMessage(ApplicationTitle(),
                              path + QStringLiteral(".\n") + Texts().Text(u"FtpAlreadyOpen"),
                              vbExclamation);
        return;
    }
    OpenDownloadedFtpFile(path);
}

void OpenDownloadedFtpFile(const QString &Path)
{
    frmTavDocument *doc = ActiveDocument();
    if (!doc)
        return;
    // A true result is not enough: a gFileError of 1 also keeps FinishOpeningRoad from running.
    // The document gets the focus in both cases.
    if (LoadFileIntoDocument(Path, *doc) && Files().gFileError != 1)
        FinishOpeningRoad(*doc, Path);
    doc->setFocus();
    doc->Texte->setFocus();
}

void SaveDocumentToFtp(const QString &Path)
{
    // a document without a file has nothing to send
    frmTavDocument *doc = ActiveDocument();
    if (!doc || IsUntitled(*doc) || Path.isEmpty()) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"FtpUntitledRefused"),
                              vbExclamation);
        return;
    }
    // The client is handed a path, not the window's text, so the file must be on disk; a folder of
    // that name fails this test too.
    if (!QFileInfo(Path).isFile()) {
        Utility().ShowMessage(ApplicationTitle(),
                              Path + QStringLiteral(".\n") + Texts().Text(u"FtpLocalFileMissing"),
                              vbExclamation);
        return;
    }
    QString sentTo;
    FtpToolCall call(ProgIdFtpClient);
    if (FtpSingleClient *client = call.As<FtpSingleClient>()) {
        HourglassPointer hourglass;
        const GeneralSettings &s = App().settings;
        call.SetLanguageAndFont().Set("FTPPort", s.gFTPPort);
        // These are copies, so nothing the call does to them reaches the settings. The password
        // starts empty.
        QString file = Path, address = s.gFTPUrl, login = s.gFTPLogin, password;
        // sentTo stays empty unless the send succeeds, and an empty sentTo means no status message
        // below.
        if (client->SaveFileOnFTP(file, address, login, password))
            sentTo = client->SentTo;
        call.Raised(*client);
    }
    if (!call.End())
        return;
    // a send that went through is told where the user looks, without a box to close
    if (!sentTo.isEmpty()) {
        if (EditorWindow *editor = TheEditor())
            editor->Frame().statusBar()->showMessage(
                Texts().Text(u"FtpSentStatus", {QFileInfo(Path).fileName(), sentTo}));
    }
    // The active document is asked for again instead of reusing doc, which was fetched before the
    // tool ran.
    if (frmTavDocument *active = ActiveDocument())
        active->Texte->setFocus();
}

void ConnectProjectToFtp()
{
    FtpToolCall call(ProgIdSiteManager);
    if (FtpSiteManager *manager = call.As<FtpSiteManager>()) {
        HourglassPointer hourglass;
        const CurrentProject &c = App().project;
        call.SetLanguageAndFont()
            .Set("BasePath", c.gProjectLocalFolder)
            .Set("FTPRoot", c.gProjectFtpAddress)
            .Set("FtpLogin", c.gProjectFtpLogin)
            .Set("FTPPassword", c.gProjectFtpPassword);
        manager->ConnectToFTP();
        call.Raised(*manager);
    }
    // Nothing here depends on the outcome, so the result of End is not used.
    call.End();
}

} // namespace tav
