#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tav::test {

// A real FTP server (Python's pyftpdlib) on loopback for the tests of the FTP transfers. It
// serves a temporary folder of its own to one user with a password, and stops when the object
// goes.
class FtpServer
{
public:
    FtpServer();
    ~FtpServer();
    FtpServer(const FtpServer &) = delete;
    FtpServer &operator=(const FtpServer &) = delete;

    // Whether the server's library is installed (scripts/setup installs it).
    static bool Installed();

    static constexpr const char *User = "ann";
    static constexpr const char *Password = "s3cret pass";

    // The served folder; ends with "/".
    QString Root() const;
    bool WriteFile(const QString &relative, const QByteArray &content);
    // The bytes of a file below Root; a null array when there is none.
    QByteArray ReadFile(const QString &relative) const;

    // A self-signed certificate for 127.0.0.1 with its key, in one file (openssl); empty when
    // it could not be made.
    QString MakeCertificate();
    // Starts the server on a free port of 127.0.0.1; a read-only one refuses every upload and
    // folder; with a certificate it offers TLS. False, with the reason in error, when it does
    // not answer.
    bool Start(bool writable, QString *error, const QString &certificate = {});
    int Port() const { return m_port; }
    // Before Start: uploads are read at most this fast (bytes a second; 0 no limit), so that a
    // test can stop the server in the middle of one.
    void SetUploadLimit(int bytesPerSecond) { m_uploadLimit = bytesPerSecond; }
    // Before Start: the user's rights, in pyftpdlib's letters, for a writable server.
    void SetPermissions(const QString &permissions) { m_permissions = permissions; }
    // Serves a disk of its own of this size: a tmpfs mounted on Root (as root), unmounted when
    // the server goes. Before anything is written into Root; false when it cannot be mounted.
    bool MountSmallDisk(int kilobytes);
    // Stops the server at once, as a crash or a pulled cable does.
    void Kill();
    // "127.0.0.1:port", the address as the settings hold it.
    QString Address() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    int m_uploadLimit = 0;
    QString m_permissions = QStringLiteral("elradfmwMT");
    bool m_mounted = false;
};

} // namespace tav::test
