#include "projects/ModFtp.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentFilesState.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "projects/FtpClient.h"
#include "projects/FtpTools.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <optional>

namespace tav {

namespace {

// The tool of that ProgID as the class the caller needs; null when it cannot be created.
template <typename Tool>
std::unique_ptr<OptionalTool> CreateTool(const char16_t *progId, Tool *&tool)
{
    std::unique_ptr<OptionalTool> created = OptionalTools().Create(QString::fromUtf16(progId));
    tool = qobject_cast<Tool *>(created.get());
    if (!tool)
        created.reset();
    return created;
}

void ShowToolMissing()
{
    ShowFtpError(429, FtpErrorText(429, {}));
}

} // namespace

QString FtpErrorMessage(int number, const QString &description)
{
    return QStringLiteral("Err %1 : ").arg(number) + description;
}

void ShowFtpError(int number, const QString &description)
{
    Utility().ShowMessage(ApplicationTitle(), FtpErrorMessage(number, description), vbOKOnly);
}

void OpenFileFromFtpServer()
{
    std::optional<HourglassPointer> hourglass(std::in_place);
    if (!PrepareEmptyDocument())
        return;
    FtpSingleClient *client = nullptr;
    std::unique_ptr<OptionalTool> tool = CreateTool(ProgIdFtpClient, client);
    if (!client) {
        hourglass.reset();
        ShowToolMissing();
        return;
    }
    const GeneralSettings &s = App().settings;
    tool->setProperty("Language", App().gLangue);
    tool->setProperty("DownloadPath", s.gDownload);
    tool->setProperty("FTPRoot", s.gFTPUrl);
    tool->setProperty("FTPPort", s.gFTPPort);
    tool->setProperty("FtpLogin", s.gFTPLogin);
    tool->setProperty("FTPPassword", QString());
    tool->setProperty("FontName", s.gFontName);
    const QString path = client->OpenFileFromFTP();
    const FtpToolError error = *client;
    tool.reset();
    hourglass.reset();
    if (error.ErrorNumber != 0) {
        ShowFtpError(error.ErrorNumber, error.ErrorDescription);
        return;
    }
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
    std::optional<HourglassPointer> hourglass(std::in_place);
    FtpSingleClient *client = nullptr;
    std::unique_ptr<OptionalTool> tool = CreateTool(ProgIdFtpClient, client);
    if (!client) {
        hourglass.reset();
        ShowToolMissing();
        return;
    }
    const GeneralSettings &s = App().settings;
    tool->setProperty("Language", App().gLangue);
    tool->setProperty("FontName", s.gFontName);
    tool->setProperty("FTPPort", s.gFTPPort);
    QString file = Path, address = s.gFTPUrl, login = s.gFTPLogin, password;
    client->SaveFileOnFTP(file, address, login, password);
    const FtpToolError error = *client;
    tool.reset();
    hourglass.reset();
    if (error.ErrorNumber != 0) {
        ShowFtpError(error.ErrorNumber, error.ErrorDescription);
        return;
    }
    if (frmTavDocument *active = ActiveDocument())
        active->Texte->setFocus();
}

void ConnectProjectToFtp()
{
    std::optional<HourglassPointer> hourglass(std::in_place);
    FtpSiteManager *manager = nullptr;
    std::unique_ptr<OptionalTool> tool = CreateTool(ProgIdSiteManager, manager);
    if (!manager) {
        hourglass.reset();
        ShowToolMissing();
        return;
    }
    const CurrentProject &c = App().project;
    tool->setProperty("Language", App().gLangue);
    tool->setProperty("FontName", App().settings.gFontName);
    tool->setProperty("BasePath", c.gProjectLocalFolder);
    tool->setProperty("FTPRoot", c.gProjectFtpAddress);
    tool->setProperty("FtpLogin", c.gProjectFtpLogin);
    tool->setProperty("FTPPassword", c.gProjectFtpPassword);
    manager->ConnectToFTP();
    const FtpToolError error = *manager;
    tool.reset();
    hourglass.reset();
    if (error.ErrorNumber != 0)
        ShowFtpError(error.ErrorNumber, error.ErrorDescription);
}

} // namespace tav
