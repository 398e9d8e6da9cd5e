#include "platform/AspEngine.h"

#include "platform/EngineCatalogue.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

constexpr int IncludeFileCode = 813;
constexpr int IncludeVirtualCode = 824;
constexpr int MapPathCode = 825;
constexpr int RedirectCode = 1306;

} // namespace

QString AspEngine::FileFilter(const EngineItem &item) const
{
    const bool french = Language() == 1;
    switch (item.code) {
    case IncludeFileCode:
    case IncludeVirtualCode:
        return french ? QStringLiteral("Fichiers inclus (*.inc;*.asp)|*.inc;*.asp")
                      : QStringLiteral("Include files (*.inc;*.asp)|*.inc;*.asp");
    case MapPathCode:
        return french ? QStringLiteral("Fichiers de données (*.mdb;*.txt;*.csv)|*.mdb;*.txt;*.csv")
                      : QStringLiteral("Data files (*.mdb;*.txt;*.csv)|*.mdb;*.txt;*.csv");
    default: // Redirect, Execute, Transfer: another page of the site
        return french ? QStringLiteral("Pages (*.asp;*.htm;*.html)|*.asp;*.htm;*.html")
                      : QStringLiteral("Pages (*.asp;*.htm;*.html)|*.asp;*.htm;*.html");
    }
}

QString AspEngine::FileReference(const EngineItem &item, const QString &file)
{
    // A virtual include names its file from the site's root, which is the project's folder.
    if (item.code == IncludeVirtualCode && ProjectOpen() && !ProjectFolder().isEmpty() &&
        QFileInfo(file).isAbsolute()) {
        const QString inProject =
            QDir(ProjectFolder())
                .relativeFilePath(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
        if (!inProject.startsWith(QStringLiteral("..")) && !QFileInfo(inProject).isAbsolute())
            return u'/' + inProject;
    }
    // a redirection goes to the browser, which wants a URL; the rest are paths on the server
    return PageReference(file,
                         item.code == RedirectCode ? ReferenceForm::Url : ReferenceForm::Path);
}

} // namespace tav
