#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tav::test {

// A real Apache httpd on loopback for the tests that need a server to read what the program
// writes. It runs in the foreground (-X) from a configuration of its own, with the modules the
// test names, serving a folder of its own that the server's user can read; it stops when the
// object goes.
class ApacheServer
{
public:
    ApacheServer();
    ~ApacheServer();
    ApacheServer(const ApacheServer &) = delete;
    ApacheServer &operator=(const ApacheServer &) = delete;

    // Whether apache2 is installed (scripts/setup installs it).
    static bool Installed();

    // The folder served as the site's root; ends with "/". Readable by the server's user.
    QString Root() const;
    // Writes a file below Root (folders made as needed), readable by the server's user;
    // executable when asked (a CGI script).
    bool WriteFile(const QString &relative, const QByteArray &content, bool executable = false);

    // Starts the server with the modules (by their names in /usr/lib/apache2/modules, without
    // "mod_" and ".so") and the configuration lines given, added to the base: the user www-data,
    // prefork, authz_core, mime with the system's types, ServerName localhost, a free port on
    // 127.0.0.1, Root as the document root. False, with the reason in error, when it does not
    // answer.
    bool Start(const QStringList &modules, const QString &configuration, QString *error);
    // The body of GET path (path starts with "/"), or a null array when the server does not
    // answer. status receives the status code, location the Location header (a redirect's).
    QByteArray Get(const QString &path, int *status = nullptr, QString *location = nullptr) const;
    // The server's error log, for a failure message.
    QByteArray ErrorLog() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace tav::test
