#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tav::bench {

// The settings and data folders of the measured main windows live in a folder of their own,
// never in the user's home (the one TAVELO_BENCH_HOME names, kept from one process to the next,
// or a new one); the settings open no document at start.
inline void UseOwnHome()
{
    static QTemporaryDir temporary;
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString given = qEnvironmentVariable("TAVELO_BENCH_HOME");
    QDir home(given.isEmpty() ? temporary.path() : given);
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QDir().mkpath(home.path() + QStringLiteral("/.config/Tavelo"));
    QFile settings(home.path() + QStringLiteral("/.config/Tavelo/Tavelo.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Configuration]\nNewDocOnStartUp=0\n");
}

// A generated page: the piece repeated until the text holds at least size characters.
inline QString RepeatedUpTo(const QString &piece, qsizetype size, QString page = QString())
{
    page.reserve(size + piece.size());
    while (page.size() < size)
        page += piece;
    return page;
}

// A line of the process's status in MiB: "VmRSS:" its memory now, "VmHWM:" its peak.
inline double ResidentMiB(const char *field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    }
    return 0;
}

} // namespace tav::bench
