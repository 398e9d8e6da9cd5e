#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tav::bench {

// The settings and data folders of the measured main windows live in a folder of their own,
// never in the user's home; the settings open no document at start.
inline void UseOwnHome()
{
    static QTemporaryDir home;
    static bool done = false;
    if (done)
        return;
    done = true;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    QDir().mkpath(home.path() + QStringLiteral("/.config/Tavelo"));
    QFile settings(home.path() + QStringLiteral("/.config/Tavelo/Tavelo.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Configuration]\nNewDocOnStartUp=0\n");
}

} // namespace tav::bench
