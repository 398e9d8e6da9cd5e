#include "imagemap/MapFiles.h"
#include "imagemap/MapTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace tav::test {
namespace {

const QString kApache = QStringLiteral("/usr/sbin/apache2");

// Apache with its image map handler, on a free loopback port, serving one folder; stopped when
// the test ends. Apache refuses to serve as root, so its workers run as www-data.
class ImageMapServer
{
public:
    explicit ImageMapServer(const QString &root) : m_root(root) {}
    ~ImageMapServer() { Stop(); }

    bool Start()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        m_port = probe.serverPort();
        probe.close();
        const QString conf = m_run.filePath(QStringLiteral("httpd.conf"));
        QFile file(conf);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QString modules = QStringLiteral("/usr/lib/apache2/modules/");
        QString text;
        for (const char *module : {"mpm_prefork", "authz_core", "mime", "imagemap"})
            text += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                        .arg(QString::fromLatin1(module), modules);
        text += QStringLiteral("ServerName localhost\nListen 127.0.0.1:%1\nUser www-data\n"
                               "Group www-data\nServerRoot %2\nPidFile %2/httpd.pid\n"
                               "ErrorLog %2/error.log\nDocumentRoot %3\n"
                               "TypesConfig /etc/mime.types\nAddHandler imap-file map\n"
                               "StartServers 1\nMinSpareServers 1\nMaxSpareServers 2\n"
                               "<Directory %3>\n  Require all granted\n</Directory>\n")
                    .arg(m_port)
                    .arg(m_run.path(), m_root);
        file.write(text.toUtf8());
        file.close();
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // its parent signals its whole process group when it stops: a group of its own
        m_server.setChildProcessModifier([] { ::setsid(); });
        m_server.start(kApache, {QStringLiteral("-f"), conf, QStringLiteral("-DFOREGROUND")});
        if (!m_server.waitForStarted(10000))
            return false;
        for (int i = 0; i < 200; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return true;
            if (m_server.state() != QProcess::Running)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    void Stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }

    // The answer's status line and Location header to a GET of the path.
    QString Get(const QString &path, QString *location)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (!socket.waitForConnected(5000))
            return {};
        socket.write("GET " + path.toLatin1() + " HTTP/1.0\r\nHost: localhost\r\n\r\n");
        QByteArray answer;
        while (socket.waitForReadyRead(5000))
            answer += socket.readAll();
        answer += socket.readAll();
        const QList<QByteArray> lines = answer.split('\n');
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("location:"))
                *location = QString::fromLatin1(line.mid(9).trimmed());
        }
        return lines.isEmpty() ? QString() : QString::fromLatin1(lines.first().trimmed());
    }

    QString Log() const
    {
        QFile log(m_run.filePath(QStringLiteral("error.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    QProcess &Process() { return m_server; }

private:
    QString m_root;
    QTemporaryDir m_run;
    QProcess m_server;
    quint16 m_port = 0;
};

// The NCSA map that the editor writes, with every kind of shape, a comment on two lines and a
// URL with a blank, is served by Apache's image map handler: each hot spot answers with its URL,
// a point outside all of them with the default.
TEST(ApacheImageMap, TheNcsaMapRedirectsEachHotSpotAndTheDefault)
{
    ASSERT_TRUE(QFile::exists(kApache)) << "apache2 is installed by scripts/setup";
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    QFile::setPermissions(site.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    MapTexts map;
    map.Start(QStringLiteral("/home.htm"),
              {2, QStringLiteral("Version 3.3.0"), QStringLiteral("today")});
    map.AddRectangle(10, 20, 110, 70, QStringLiteral("/a.htm"),
                     QStringLiteral("Home\r\ndefault /b.htm"));
    map.AddCircle(200, 200, 5, 203, 204, QStringLiteral("/my circle.htm"), {});
    map.StartPolygon();
    map.AddPolygonEdge(300, 10, 400, 10);
    map.AddPolygonEdge(400, 10, 350, 90);
    map.AddPolygonEdge(350, 90, 300, 10);
    map.AddPolygon(QStringLiteral("/poly.htm"), QStringLiteral("Triangle"));
    const QString path = site.filePath(QStringLiteral("plan.map"));
    ASSERT_TRUE(SaveMapFile(map.Text(SyntaxNcsa), path, false, 1));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);

    ImageMapServer server(site.path());
    ASSERT_TRUE(server.Start()) << server.Process().readAll().toStdString()
                                << server.Log().toStdString();
    const struct
    {
        const char *point;
        const char *url;
    } cases[] = {
        {"50,40", "/a.htm"},
        {"201,202", "/my%20circle.htm"},
        {"350,30", "/poly.htm"},
        {"600,400", "/home.htm"},
    };
    for (const auto &c : cases) {
        QString location;
        const QString status =
            server.Get(QStringLiteral("/plan.map?") + QString::fromLatin1(c.point), &location);
        EXPECT_TRUE(status.contains(u" 302")) << c.point << " " << status.toStdString() << "\n"
                                              << server.Log().toStdString();
        EXPECT_TRUE(location.endsWith(QString::fromLatin1(c.url)))
            << c.point << " " << location.toStdString();
    }
    server.Stop();
}

} // namespace
} // namespace tav::test
