/*
 * Runs a foreground web server out of a temporary folder and talks to it over plain sockets. The
 * constructor makes www for the served files and run for the configuration, process id and error
 * log. WriteFile fills www, Start writes the configuration and waits until the port accepts a
 * connection, and Get then sends its requests to that port. Start must come before Get, since the
 * port is 0 until then. WriteFile touches only the disk, so it can come before or after Start.
 */
#include "tests/support/ApacheServer.h"

#include "tests/support/LoopbackPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <unistd.h>

namespace tav::test {

namespace {

constexpr const char *Program = "/usr/sbin/apache2";
constexpr const char *Modules = "/usr/lib/apache2/modules/";

// A socket to 127.0.0.1:port, or -1; a server that stops answering fails the test, not hangs it.
int Connect(int port)
{
    return ConnectToLoopback(port, 10);
}

// Folders the server's user passes through and reads.
void OpenToAll(const QString &path, bool executable)
{
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // A folder needs the execute bits to be passed through and a script needs them to be run: 0755
    // with them, 0644 without.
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
    // This runs before the members are destroyed, so the server stops while its folder still
    // exists; m_dir, declared first, goes last.
    StopServer(m_process, 10000);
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
    // Walks up from the file's folder. For a/b/c.html it opens www/a/b, then www/a, and ends at
    // www, which lacks the final slash of Root() and was opened by the constructor.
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
    // The base lines below depend on these: Require comes from authz_core and TypesConfig from
    // mime, so both are loaded before their directives appear.
    QStringList all = {QStringLiteral("mpm_prefork"), QStringLiteral("authz_core"),
                       QStringLiteral("mime")};
    all += modules;
    // The module name fills both places of %1: "cgi" gives "LoadModule cgi_module
    // /usr/lib/apache2/modules/mod_cgi.so".
    for (const QString &module : all)
        conf += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                    .arg(module, QString::fromLatin1(Modules));
    conf += QStringLiteral("User www-data\nGroup www-data\nServerName localhost\n"
                           "TypesConfig /etc/mime.types\nDocumentRoot %1\n"
                           "<Directory %1>\n  Require all granted\n</Directory>\n")
                .arg(Root());
    // The caller's lines come last, so they can use directives of any module loaded above.
    conf += configuration + u'\n';
    QFile file(run + QStringLiteral("httpd.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0) {
        *error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();

    // With the channels merged, readAll() below also gives what the server prints to its standard
    // error, such as a complaint about the configuration.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QString::fromLatin1(Program),
                    {QStringLiteral("-X"), QStringLiteral("-f"), file.fileName()});
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("apache2 did not start: ") + m_process.errorString();
        return false;
    }
    // it listens once it has read its configuration
    const auto listens = [this] {
        // The probe sends no request; a connection that opens is enough, and it is closed at once.
        const int fd = Connect(m_port);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    };
    if (WaitUntilServing(m_process, listens))
        return true;
    *error = QStringLiteral("apache2 does not answer: ") +
             QString::fromUtf8(m_process.readAll() + ErrorLog());
    return false;
}

QByteArray ApacheServer::Get(const QString &path, int *status, QString *location) const
{
    const int fd = Connect(m_port);
    if (fd < 0)
        return {};
    // HTTP/1.0 with "Connection: close" makes the server close the socket after the body, so the
    // loop below can read to the end without working out a length.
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
    // The blank line ends the headers. Without one the answer is null, and status and location
    // keep the values they had.
    const qsizetype end = response.indexOf("\r\n\r\n");
    if (end < 0)
        return {};
    if (status)
        *status = response.mid(9, 3).toInt(); // "HTTP/1.1 200 OK"
    if (location) {
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes. Header names ignore case, hence toLower(); "location:" is nine characters,
        // hence mid(9).
        for (const QByteArray &line : response.left(end).split('\n')) {
            if (line.toLower().startsWith("location:"))
                *location = QString::fromLatin1(line.mid(9).trimmed());
        }
    }
    return response.mid(end + 4);
}

QByteArray ApacheServer::ErrorLog() const
{
    // A log that does not exist yet reads as empty, so Start can add it to its message in any
    // case.
    QFile log(m_dir.path() + QStringLiteral("/run/error.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace tav::test
