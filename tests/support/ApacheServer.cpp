#include "tests/support/ApacheServer.h"

#include "tests/support/LoopbackPort.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace tav::test {

namespace {

constexpr const char *Program = "/usr/sbin/apache2";
constexpr const char *Modules = "/usr/lib/apache2/modules/";

// A socket to 127.0.0.1:port, or -1.
int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    timeval timeout{10, 0}; // a server that stops answering fails the test, not hangs it
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Folders the server's user passes through and reads.
void OpenToAll(const QString &path, bool executable)
{
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(path, permissions);
}

} // namespace

ApacheServer::ApacheServer() : m_dir(QStringLiteral("/tmp/tavelo-apache-XXXXXX"))
{
    OpenToAll(m_dir.path(), true);
    QDir(m_dir.path()).mkpath(QStringLiteral("www"));
    QDir(m_dir.path()).mkpath(QStringLiteral("run"));
    OpenToAll(Root(), true);
}

ApacheServer::~ApacheServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool ApacheServer::Installed()
{
    return QFileInfo(QString::fromLatin1(Program)).isExecutable();
}

QString ApacheServer::Root() const
{
    return m_dir.path() + QStringLiteral("/www/");
}

bool ApacheServer::WriteFile(const QString &relative, const QByteArray &content, bool executable)
{
    const QString path = Root() + relative;
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    for (QString each = folder; each.startsWith(Root()) && each.size() >= Root().size();
         each = QFileInfo(each).absolutePath())
        OpenToAll(each, true);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        return false;
    file.close();
    OpenToAll(path, executable);
    return true;
}

bool ApacheServer::Start(const QStringList &modules, const QString &configuration, QString *error)
{
    m_port = FreeLoopbackPort();
    const QString run = m_dir.path() + QStringLiteral("/run/");
    QString conf = QStringLiteral("ServerRoot %1\n"
                                  "Listen 127.0.0.1:%2\n"
                                  "PidFile %1run/httpd.pid\n"
                                  "ErrorLog %1run/error.log\n"
                                  "LogLevel warn\n")
                       .arg(m_dir.path() + u'/')
                       .arg(m_port);
    QStringList all = {QStringLiteral("mpm_prefork"), QStringLiteral("authz_core"),
                       QStringLiteral("mime")};
    all += modules;
    for (const QString &module : all)
        conf += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                    .arg(module, QString::fromLatin1(Modules));
    conf += QStringLiteral("User www-data\nGroup www-data\nServerName localhost\n"
                           "TypesConfig /etc/mime.types\nDocumentRoot %1\n"
                           "<Directory %1>\n  Require all granted\n</Directory>\n")
                .arg(Root());
    conf += configuration + u'\n';
    QFile file(run + QStringLiteral("httpd.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0) {
        *error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QString::fromLatin1(Program),
                    {QStringLiteral("-X"), QStringLiteral("-f"), file.fileName()});
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("apache2 did not start: ") + m_process.errorString();
        return false;
    }
    // it listens once it has read its configuration
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning)
            break;
        if (const int fd = Connect(m_port); fd >= 0) {
            ::close(fd);
            return true;
        }
        m_process.waitForFinished(50);
    }
    *error = QStringLiteral("apache2 does not answer: ") +
             QString::fromUtf8(m_process.readAll() + ErrorLog());
    return false;
}

QByteArray ApacheServer::Get(const QString &path, int *status, QString *location) const
{
    const int fd = Connect(m_port);
    if (fd < 0)
        return {};
    const QByteArray request =
        "GET " + path.toUtf8() + " HTTP/1.0\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    if (::send(fd, request.constData(), size_t(request.size()), 0) != request.size()) {
        ::close(fd);
        return {};
    }
    QByteArray response;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        response.append(buffer, qsizetype(got));
    }
    ::close(fd);
    const qsizetype end = response.indexOf("\r\n\r\n");
    if (end < 0)
        return {};
    if (status)
        *status = response.mid(9, 3).toInt(); // "HTTP/1.1 200 OK"
    if (location) {
        for (const QByteArray &line : response.left(end).split('\n')) {
            if (line.toLower().startsWith("location:"))
                *location = QString::fromLatin1(line.mid(9).trimmed());
        }
    }
    return response.mid(end + 4);
}

QByteArray ApacheServer::ErrorLog() const
{
    QFile log(m_dir.path() + QStringLiteral("/run/error.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace tav::test
