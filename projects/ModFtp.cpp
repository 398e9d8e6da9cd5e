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

#include <QVariant>

#include <optional>

namespace tav {

namespace {

// One use of an FTP tool: made by its ProgID under the hourglass, then released, with its error
// shown once the default pointer is back. A tool that cannot be made says so at once.
template <typename Tool> class ToolCall
{
public:
    explicit ToolCall(const char16_t *progId) : m_hourglass(std::in_place)
    {
        m_object = OptionalTools().Create(QString::fromUtf16(progId));
        m_tool = qobject_cast<Tool *>(m_object.get());
        if (!m_tool) {
            m_object.reset();
            m_hourglass.reset();
            ShowFtpError(429, FtpErrorText(429, {}));
        }
    }
    explicit operator bool() const { return m_tool != nullptr; }
    Tool *operator->() const { return m_tool; }
    void Set(const char *name, const QVariant &value) { m_object->setProperty(name, value); }
    // Releases the tool and restores the pointer; false, after the message, when the call
    // raised an error.
    bool End()
    {
        const FtpToolError error = *m_tool;
        m_tool = nullptr;
        m_object.reset();
        m_hourglass.reset();
        if (error.ErrorNumber == 0)
            return true;
        ShowFtpError(error.ErrorNumber, error.ErrorDescription);
        return false;
    }

private:
    std::optional<HourglassPointer> m_hourglass;
    std::unique_ptr<OptionalTool> m_object;
    Tool *m_tool = nullptr;
};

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
    {
        HourglassPointer hourglass;
        if (!PrepareEmptyDocument())
            return;
    }
    ToolCall<FtpSingleClient> client(ProgIdFtpClient);
    if (!client)
        return;
    const GeneralSettings &s = App().settings;
    client.Set("Language", App().gLangue);
    client.Set("DownloadPath", s.gDownload);
    client.Set("FTPRoot", s.gFTPUrl);
    client.Set("FTPPort", s.gFTPPort);
    client.Set("FtpLogin", s.gFTPLogin);
    client.Set("FTPPassword", QString());
    client.Set("FontName", s.gFontName);
    const QString path = client->OpenFileFromFTP();
    if (!client.End())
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
    ToolCall<FtpSingleClient> client(ProgIdFtpClient);
    if (!client)
        return;
    const GeneralSettings &s = App().settings;
    client.Set("Language", App().gLangue);
    client.Set("FontName", s.gFontName);
    client.Set("FTPPort", s.gFTPPort);
    QString file = Path, address = s.gFTPUrl, login = s.gFTPLogin, password;
    client->SaveFileOnFTP(file, address, login, password);
    if (!client.End())
        return;
    if (frmTavDocument *active = ActiveDocument())
        active->Texte->setFocus();
}

void ConnectProjectToFtp()
{
    ToolCall<FtpSiteManager> manager(ProgIdSiteManager);
    if (!manager)
        return;
    const CurrentProject &c = App().project;
    manager.Set("Language", App().gLangue);
    manager.Set("FontName", App().settings.gFontName);
    manager.Set("BasePath", c.gProjectLocalFolder);
    manager.Set("FTPRoot", c.gProjectFtpAddress);
    manager.Set("FtpLogin", c.gProjectFtpLogin);
    manager.Set("FTPPassword", c.gProjectFtpPassword);
    manager->ConnectToFTP();
    manager.End();
}

} // namespace tav
