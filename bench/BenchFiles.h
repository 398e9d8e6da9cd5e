#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tav::bench {

// A folder of 10,000 one-byte files of six kinds (pages, style sheets, pictures, scripts, text,
// server pages), made once for the run.
inline QTemporaryDir &ManyFiles()
{
    static QTemporaryDir folder;
    static bool made = false;
    if (!made) {
        made = true;
        const char *const extensions[] = {".htm", ".css", ".gif", ".js", ".txt", ".asp"};
        for (int i = 0; i < 10000; ++i) {
            QFile file(folder.path() + QStringLiteral("/file%1").arg(i) +
                       QString::fromLatin1(extensions[i % 6]));
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
    }
    return folder;
}

} // namespace tav::bench
