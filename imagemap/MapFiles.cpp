/*
 * Names map files and writes them. Saving converts the line ends in a copy of the text, encodes it
 * and replaces the target only at the commit.
 */
#include "imagemap/MapFiles.h"

#include "documents/FileProgress.h"
#include "documents/LineEnds.h"
#include "imagemap/MapTexts.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace tav {

QString ProjectMapFileName(const QString &typedName, int syntax)
{
    if (typedName.endsWith(u".imp", Qt::CaseInsensitive) ||
        typedName.endsWith(u".map", Qt::CaseInsensitive))
        return typedName;
    // Every syntax but NCSA gets ".imp", and other extensions stay: "plan.txt" becomes
    // "plan.txt.imp".
    return typedName + (syntax == SyntaxNcsa ? QStringLiteral(".map") : QStringLiteral(".imp"));
}

bool SaveMapFile(const QString &mapFileText, const QString &mapFileName, bool projectOpen,
                 int serverPlatform)
{
    QString text = mapFileText;
    if (projectOpen && serverPlatform == 2)
        ConvertToUnixLineEnds(text);
    else if (projectOpen && serverPlatform == 3)
        ConvertToMacLineEnds(text);
    // the conversions fill the main window's bar: it empties once their work is done
    ResetProgress();
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(text);
    QSaveFile file(mapFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write needs no check here: QSaveFile remembers it, and commit then returns false.
    file.write(bytes);
    return file.commit();
}

} // namespace tav
