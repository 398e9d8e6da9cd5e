#pragma once

#include <QString>

namespace tav {

// File > Open > FTP server and the "/ftp" switch: downloads a file of the default FTP site of
// the settings into the download folder and opens it in an empty document window.
void OpenFileFromFtpServer();
// Opens the downloaded file in the active (empty) document window.
void OpenDownloadedFtpFile(const QString &Path);
// File > Save As > FTP server: sends the active document's file to the default FTP site.
void SaveDocumentToFtp(const QString &Path);
// The explorer's Connect to FTP: publishes the open project's folder to its FTP address.
void ConnectProjectToFtp();

} // namespace tav
