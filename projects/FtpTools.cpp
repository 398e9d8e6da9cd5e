/*
 * Gives a host two FTP tools by ProgID: one moves a single file to or from a site, the other opens
 * the publishing window. A download and a send take the same path: the last error is cleared, the
 * address is parsed, the password is taken or asked, a browser window picks folder and name over a
 * new client, and that same client then does the transfer. Failures are left in ErrorNumber and
 * ErrorDescription through Raise. An empty or false result with number 0 means that the user
 * backed out or was already told why in a message.
 */
#include "projects/FtpTools.h"

#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "projects/FtpClient.h"
#include "projects/frmFtpDialogs.h"
#include "projects/frmFtpPublish.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

namespace tav {

namespace {

void Raise(FtpToolError &tool, int number, const QString &description)
{
    tool.ErrorNumber = number;
    tool.ErrorDescription = description;
}

// Copies the client's last error, so it belongs right after the failed call, before another call
// on the client can change it.
void Raise(FtpToolError &tool, const FtpClient &client)
{
    Raise(tool, client.ErrorNumber(), client.ErrorDescription());
}

// Ends with "/" when the site has no folder, which SaveFileOnFTP relies on when it builds SentTo.
// The port is left out.
QString SiteCaption(const FtpSite &site)
{
    return QStringLiteral("ftp://") + site.host + u'/' + site.folder;
}

// An empty folder stands for the site's folder, so the name goes alone, without a leading "/".
QString Joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

// The password given, or the one the user types; nothing when the user cancelled.
std::optional<QString> Password(const QString &given, const QString &login, const FtpSite &site)
{
    if (!given.isEmpty())
        return given;
    return AskFtpPassword(login, site.host, QApplication::activeWindow());
}

} // namespace

QString FtpSingleClient::OpenFileFromFTP()
{
    // Callers tell a cancel from a failure by the number, so one left from an earlier call must
    // not survive.
    Raise(*this, 0, {});
    const FtpSite site = ParseFtpAddress(FTPRoot, FTPPort);
    if (site.host.isEmpty()) {
        Raise(*this, 3, FtpErrorText(3, {}));
        return {};
    }
    std::optional<QString> password = Password(FTPPassword, FtpLogin, site);
    if (!password)
        return {};
    FtpClient client(site, FtpLogin, *password);
    password->fill(u'\0');
    frmFtpBrowser browser(client, SiteCaption(site), frmFtpBrowser::Mode::Open,
                          QApplication::activeWindow());
    // The first listing runs before the window is shown: if it fails, the caller gets the client's
    // error and no browser appears.
    if (!browser.ListFolder(QString())) {
        Raise(*this, client);
        return {};
    }
    browser.exec();
    if (browser.ErrorNumber != 0) {
        Raise(*this, browser.ErrorNumber, browser.ErrorDescription);
        return {};
    }
    if (!browser.HitOk)
        return {};

    // whatever name the server gave, the file lands in the download folder itself
    const QString folder = QDir(DownloadPath).absolutePath();
    // The safe name is for the local file only; Download below still asks for browser.FileName,
    // the name the server knows.
    const QString name = SafeDownloadName(browser.FileName);
    const QString local = folder + u'/' + name;
    // The parent of the final path must be the download folder: a name that still held a folder,
    // such as "a/b.txt", would give folder/a here and be refused.
    if (!QDir().mkpath(folder) || QFileInfo(local).absolutePath() != folder) {
        Raise(*this, FtpClient::ErrorLocalFile, FtpErrorText(FtpClient::ErrorLocalFile, local));
        return {};
    }
    if (QFileInfo::exists(local) && IsOpenInEditor && IsOpenInEditor(local)) {
        // replacing it would leave the document showing text that is no longer the file's
        Utility().ShowMessage(ApplicationTitle(),
                              local + QStringLiteral(".\n") + Texts().Text(u"FtpAlreadyOpen"),
                              vbExclamation);
        return {};
    }
    if (QFileInfo::exists(local)) {
        const QString question = name + QStringLiteral(".\n") + Texts().Text(u"FtpReplaceDownload");
        if (Utility().ShowMessage(ApplicationTitle(), question, vbYesNo + vbQuestion) != vbYes)
            return {};
    }
    HourglassPointer hourglass;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a broken
    // transfer leaves an earlier download as it was.
    QSaveFile file(local);
    if (!file.open(QIODevice::WriteOnly)) {
        Raise(*this, FtpClient::ErrorLocalFile,
              FtpErrorText(FtpClient::ErrorLocalFile, file.errorString()));
        return {};
    }
    if (!client.Download(Joined(browser.Folder, browser.FileName), file)) {
        file.cancelWriting();
        Raise(*this, client);
        return {};
    }
    if (!file.commit()) {
        Raise(*this, FtpClient::ErrorLocalFile,
              FtpErrorText(FtpClient::ErrorLocalFile, file.errorString()));
        return {};
    }
    return local;
}

bool FtpSingleClient::SaveFileOnFTP(QString &File, QString &FtpAddress, QString &Login,
                                    QString &Password)
{
    Raise(*this, 0, {});
    // Emptied first, so that after a cancel or a failure it does not show the address of an
    // earlier send.
    SentTo.clear();
    QFile file(File);
    if (File.isEmpty() || !QFileInfo(File).isFile()) {
        Raise(*this, 53, File + QStringLiteral(".\n") + Texts().Text(u"FtpLocalFileMissing"));
        return false;
    }
    const FtpSite site = ParseFtpAddress(FtpAddress, FTPPort);
    if (site.host.isEmpty()) {
        Raise(*this, 3, FtpErrorText(3, {}));
        return false;
    }
    // The parameter Password hides the function of the same name, hence the tav:: in front.
    std::optional<QString> password = tav::Password(Password, Login, site);
    if (!password)
        return false;
    FtpClient client(site, Login, *password);
    password->fill(u'\0');
    frmFtpBrowser browser(client, SiteCaption(site), frmFtpBrowser::Mode::Save,
                          QApplication::activeWindow());
    browser.CFileName->setText(QFileInfo(File).fileName());
    if (!browser.ListFolder(QString())) {
        Raise(*this, client);
        return false;
    }
    browser.CFileName->setFocus();
    browser.CFileName->selectAll();
    browser.exec();
    if (browser.ErrorNumber != 0) {
        Raise(*this, browser.ErrorNumber, browser.ErrorDescription);
        return false;
    }
    if (!browser.HitOk)
        return false;
    HourglassPointer hourglass;
    // Opened only after the dialogs, so the file is not held while the user browses; it can have
    // vanished since the check above, so failure is handled again.
    if (!file.open(QIODevice::ReadOnly)) {
        Raise(*this, FtpClient::ErrorLocalFile,
              FtpErrorText(FtpClient::ErrorLocalFile, file.errorString()));
        return false;
    }
    const QString remote = Joined(browser.Folder, browser.FileName);
    if (!client.Upload(remote, file)) {
        Raise(*this, client);
        return false;
    }
    // With folder "www" and remote "a/b.htm" this gives host/www/a/b.htm after the scheme; without
    // a folder the caption already ends with "/" and none is added.
    SentTo = SiteCaption(site) + (site.folder.isEmpty() ? QString() : QStringLiteral("/")) + remote;
    return true;
}

bool FtpSiteManager::ConnectToFTP()
{
    Raise(*this, 0, {});
    frmFtpPublish window(BasePath, FTPRoot, FtpLogin, QApplication::activeWindow());
    window.exec();
    // Judged from the window's last summary once it is closed: a stop, a cancel or a single failed
    // file is enough for false.
    const FtpPublishSummary &summary = window.LastSummary();
    return summary.stopNumber == 0 && summary.failed.isEmpty() && !summary.cancelled;
}

void ProvideFtpTools()
{
    // What is registered is a factory, so no tool exists until one is asked for, and two requests
    // share no settings or errors.
    OptionalTools().Register(QString::fromUtf16(ProgIdFtpClient),
                             [] { return std::make_unique<FtpSingleClient>(); });
    OptionalTools().Register(QString::fromUtf16(ProgIdSiteManager),
                             [] { return std::make_unique<FtpSiteManager>(); });
}

} // namespace tav
