#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace tav {

// Where an FTP site is: the host, its port, and the folder the site starts in on the server
// (relative to the login's own folder; empty: that folder itself).
struct FtpSite
{
    QString host;
    int port = 21;
    QString folder; // no leading or trailing "/"
};

// An address as the settings and projects keep it: "host", "host/folder/sub" or "host:port/..",
// with or without "ftp://" in front. A port in the address wins over defaultPort.
FtpSite ParseFtpAddress(const QString &address, int defaultPort);

// One row of a remote folder's listing.
struct FtpEntry
{
    QString name;
    bool folder = false;
    qint64 size = -1;   // -1: the server did not say
    QDateTime modified; // UTC; invalid when the server did not say
};

// Reads a listing in the machine form (MLSD) or, failing that, the usual "ls -l" form; "." and
// ".." are left out.
QList<FtpEntry> ParseMlsdListing(const QByteArray &listing);
QList<FtpEntry> ParseListListing(const QByteArray &listing);

// The file name a downloaded file takes in the download folder: one path component, whatever the
// server sent (no "/" or "\", no "..", no leading "."); never empty.
QString SafeDownloadName(const QString &remoteName);

// A connection to one FTP site over libcurl, kept open from one call to the next (one handle,
// one control connection). The password lives only in this object and is wiped when it goes.
// TLS is used whenever the server offers it; the server's certificate is checked then.
// Each call returns false on failure, with ErrorNumber and ErrorDescription set.
class FtpClient
{
public:
    FtpClient(const FtpSite &site, const QString &login, const QString &password);
    ~FtpClient();
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    // Paths below are relative to the site's folder, "/"-separated, without a leading "/".
    bool List(const QString &folder, QList<FtpEntry> &entries);
    bool Download(const QString &path, QIODevice &into);
    // Sends the file under a temporary name beside the target ("name.part") and renames it over
    // the target once the server has all of it, so that a transfer that breaks off leaves the
    // server's copy as it was (the partial file is deleted when the server still answers). A
    // server that refuses the rename gets the file under its own name. A failure's description
    // names the file and says what became of the server's copy.
    bool Upload(const QString &path, QIODevice &from);
    bool MakeFolder(const QString &folder);
    // Makes the site's own folder, each missing level of it; false when its last level could
    // not be made.
    bool MakeSiteFolder();

    // The name an upload travels under until it is complete.
    static QString TemporaryName(const QString &path) { return path + QStringLiteral(".part"); }

    // Called now and then during a transfer; returning false stops it (error 42, aborted).
    void SetKeepGoing(std::function<bool()> keepGoing) { m_keepGoing = std::move(keepGoing); }

    int ErrorNumber() const { return m_errorNumber; }
    QString ErrorDescription() const { return m_errorDescription; }
    // Error numbers of ours, beside libcurl's.
    static constexpr int ErrorAborted = 42;   // CURLE_ABORTED_BY_CALLBACK
    static constexpr int ErrorLocalFile = 75; // the local file could not be read or written

    struct Handle;

private:
    QByteArray UrlOf(const QString &path, bool folder) const;
    // The path as the commands on the control connection take it (from the login's folder).
    QByteArray CommandPath(const QString &path) const;
    bool Perform(const QByteArray &url);
    // Sends the file to the path, with the commands run once it is there.
    bool Send(const QString &path, QIODevice &from, const QList<QByteArray> &after);
    // One command on the control connection.
    bool Command(const QByteArray &command);
    void Fail(int number);

    FtpSite m_site;
    QByteArray m_login;
    QByteArray m_password;
    Handle *m_handle = nullptr;
    std::function<bool()> m_keepGoing;
    int m_errorNumber = 0;
    QString m_errorDescription;
    bool m_mlsdFailed = false;
};

// The text of an FTP error in the interface language; the server's last reply is added when the
// error has no text of its own.
QString FtpErrorText(int number, const QString &detail);

} // namespace tav
