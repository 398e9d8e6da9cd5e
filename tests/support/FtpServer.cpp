/*
 * Runs a Python FTP server as a child process for the tests, with its files in a temporary folder.
 * Start picks a free port, passes the settings as arguments to a small inline script, and returns
 * true once a connection is greeted; until then it polls through WaitUntilServing. The certificate
 * and the log lie beside the served folder, not in it, so clients do not see them. Mounting a
 * small disk, making a certificate and setting limits or rights come before Start; the destructor
 * stops the server and then unmounts.
 */
#include "tests/support/FtpServer.h"

#include "tests/support/LoopbackPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tav::test {

namespace {

// The system's Python, which has Debian's pyftpdlib (another python3 may come first in PATH).
constexpr const char *Python = "/usr/bin/python3";

// The server greets with "220" once it listens.
bool Greets(int port)
{
    // The two seconds bound each wait on the socket, so one silent attempt cannot use up the whole
    // wait in Start.
    const int fd = ConnectToLoopback(port, 2);
    if (fd < 0)
        return false;
    char reply[4] = {};
    // A timeout, a closed connection or fewer than three bytes counts as no greeting, and the
    // caller tries again.
    const bool greeted = ::recv(fd, reply, 3, 0) == 3 && QByteArray(reply, 3) == "220";
    ::send(fd, "QUIT\r\n", 6, 0);
    ::close(fd);
    return greeted;
}

} // namespace

FtpServer::FtpServer() : m_dir(QDir::tempPath() + QStringLiteral("/tavelo-ftp-XXXXXX"))
{
    // The served folder is one level down, which leaves the level above for server.pem and
    // server.log.
    QDir(m_dir.path()).mkpath(QStringLiteral("root"));
}

FtpServer::~FtpServer()
{
    // The server goes first, since a mount still in use by a process refuses to be unmounted. Both
    // steps come before m_dir is destroyed and removes the folder, as members are destroyed after
    // this body.
    StopServer(m_process, 5000);
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {Root()});
}

bool FtpServer::MountSmallDisk(int kilobytes)
{
    // execute gives the exit code, or a negative number when mount cannot be started or crashes,
    // so only 0 sets m_mounted and leads to an unmount later. With 64 kilobytes the option reads
    // "size=64k".
    m_mounted = QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                   QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kilobytes),
                                   QStringLiteral("tmpfs"), Root()}) == 0;
    return m_mounted;
}

void FtpServer::Kill()
{
    // Without a running process processId() is 0, and kill with 0 would signal the whole process
    // group of the test itself.
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGKILL);
    // Waiting collects the ended process and brings state() to NotRunning, so that StopServer in
    // the destructor returns at once.
    m_process.waitForFinished(5000);
}

bool FtpServer::Installed()
{
    QProcess probe;
    probe.start(QString::fromLatin1(Python),
                {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    // Python exits with 1 when the import fails; a missing interpreter makes waitForFinished
    // return false.
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

QString FtpServer::Root() const
{
    return m_dir.path() + QStringLiteral("/root/");
}

QString FtpServer::Address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

bool FtpServer::WriteFile(const QString &relative, const QByteArray &content)
{
    const QString path = Root() + relative;
    // Creates the folders on the way: "a/b.txt" makes "a" below Root first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) >= 0;
}

QString FtpServer::MakeCertificate()
{
    const QString path = m_dir.path() + QStringLiteral("/server.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // With -nodes the key is written without a passphrase, which the server would otherwise have
    // to ask for. The key goes to server.pem and the certificate to server.pem.crt.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), path, QStringLiteral("-out"),
                   path + QStringLiteral(".crt")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    QFile key(path), certificate(path + QStringLiteral(".crt"));
    // Append keeps the key already in server.pem and puts the certificate after it, so one path
    // serves as certfile for both.
    if (!key.open(QIODevice::Append) || !certificate.open(QIODevice::ReadOnly))
        return {};
    key.write(certificate.readAll());
    return path;
}

QByteArray FtpServer::ReadFile(const QString &relative) const
{
    QFile file(Root() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FtpServer::Start(bool writable, QString *error, const QString &certificate)
{
    m_port = FreeLoopbackPort();
    // the server of "python3 -m pyftpdlib", with a read-only user when asked, and TLS offered
    // with a certificate
    static const char *const script =
        "import sys\n"
        "from pyftpdlib.authorizers import DummyAuthorizer\n"
        "from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler\n"
        "from pyftpdlib.servers import FTPServer\n"
        "port, root, user, password, perm, certificate, limit = sys.argv[1:]\n"
        "authorizer = DummyAuthorizer()\n"
        "authorizer.add_user(user, password, root, perm=perm)\n"
        "handler = FTPHandler\n"
        "if certificate:\n"
        "    handler = TLS_FTPHandler\n"
        "    handler.certfile = certificate\n"
        "handler.authorizer = authorizer\n"
        "if int(limit):\n"
        "    from pyftpdlib.handlers import ThrottledDTPHandler\n"
        "    ThrottledDTPHandler.read_limit = int(limit)\n"
        "    handler.dtp_handler = ThrottledDTPHandler\n"
        "FTPServer(('127.0.0.1', int(port)), handler).serve_forever()\n";
    // The order must match the unpacking of sys.argv[1:] in the script, which takes exactly seven
    // values; an argument added here needs a name there too. The rights "elr" allow changing
    // folder, listing and reading, nothing that writes.
    const QStringList arguments = {QStringLiteral("-c"),
                                   QString::fromLatin1(script),
                                   QString::number(m_port),
                                   Root(),
                                   QString::fromLatin1(User),
                                   QString::fromLatin1(Password),
                                   writable ? m_permissions : QStringLiteral("elr"),
                                   certificate,
                                   QString::number(m_uploadLimit)};
    // the server logs every command: into a file, since a pipe nobody reads would fill up and
    // stop the server in the middle of a long run
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    // With the channels merged, Python's error output lands in this file too, where the failure
    // path below finds it.
    m_process.setStandardOutputFile(m_dir.path() + QStringLiteral("/server.log"));
    m_process.start(QString::fromLatin1(Python), arguments);
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("pyftpdlib did not start: ") + m_process.errorString();
        return false;
    }
    // A started process is not listening yet, so the greeting is polled; a script that dies early
    // ends the wait without using up the time.
    if (WaitUntilServing(m_process, [this] { return Greets(m_port); }))
        return true;
    QFile log(m_dir.path() + QStringLiteral("/server.log"));
    *error = QStringLiteral("pyftpdlib does not answer: ") +
             QString::fromUtf8(log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
    return false;
}

} // namespace tav::test
