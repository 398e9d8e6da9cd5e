#pragma once

#include "platform/OptionalTools.h"

#include <QString>

#include <functional>

namespace tav {

// What a call of an FTP tool raised: its number (0 when the call went through) and its text.
struct FtpToolError
{
    int ErrorNumber = 0;
    QString ErrorDescription;
};

// The FTP client of File > Open and Save As: its own dialogs ask the password, browse the
// site's folders, and download into DownloadPath or send a file.
class FtpSingleClient final : public OptionalTool, public FtpToolError
{
    Q_OBJECT
    Q_PROPERTY(QString DownloadPath MEMBER DownloadPath)
    Q_PROPERTY(QString FTPRoot MEMBER FTPRoot)
    Q_PROPERTY(int FTPPort MEMBER FTPPort)
    Q_PROPERTY(QString FtpLogin MEMBER FtpLogin)
    Q_PROPERTY(QString FTPPassword MEMBER FTPPassword)
public:
    using OptionalTool::OptionalTool;

    QString DownloadPath;
    QString FTPRoot;
    int FTPPort = 21; // used when FTPRoot names no port of its own
    QString FtpLogin;
    QString FTPPassword; // asked in the client's own field when empty
    // Whether a local file is open in the editor: a download never replaces such a file.
    std::function<bool(const QString &path)> IsOpenInEditor;
    // After a send: the address the file went to.
    QString SentTo;

    // The local path of the downloaded file; empty when nothing was downloaded (cancelled, or
    // failed with ErrorNumber set).
    QString OpenFileFromFTP();
    // Sends File to the site; false when it was not sent (cancelled, or failed with
    // ErrorNumber set).
    bool SaveFileOnFTP(QString &File, QString &FtpAddress, QString &Login, QString &Password);
};

// The site manager: publishes the folder BasePath to the site FTPRoot in its own window.
class FtpSiteManager final : public OptionalTool, public FtpToolError
{
    Q_OBJECT
    Q_PROPERTY(QString BasePath MEMBER BasePath)
    Q_PROPERTY(QString FTPRoot MEMBER FTPRoot)
    Q_PROPERTY(QString FtpLogin MEMBER FtpLogin)
    Q_PROPERTY(QString FTPPassword MEMBER FTPPassword)
public:
    using OptionalTool::OptionalTool;

    QString BasePath;
    QString FTPRoot;
    QString FtpLogin;
    QString FTPPassword;

    // Shows the window until the user closes it; true when at least one publish ended with
    // nothing failed.
    bool ConnectToFTP();
};

// Registers both tools under their ProgIDs.
void ProvideFtpTools();

} // namespace tav
