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
    // "127.0.0.1:port", the address as the settings hold it.
    QString Address() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace tav::test
