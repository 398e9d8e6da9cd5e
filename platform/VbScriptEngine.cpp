#include "platform/VbScriptEngine.h"

#include "platform/EngineCatalogue.h"

namespace tav {

QString VbScriptEngine::FileFilter(const EngineItem &item) const
{
    const bool french = Language() == 1;
    switch (item.code) {
    case 652: // a script of its own file
        return french ? QStringLiteral("Scripts VBScript (*.vbs)|*.vbs")
                      : QStringLiteral("VBScript files (*.vbs)|*.vbs");
    case 736: // LoadPicture
        return french
                   ? QStringLiteral("Images (*.bmp;*.gif;*.jpg;*.ico)|*.bmp;*.gif;*.jpg;*.ico")
                   : QStringLiteral("Pictures (*.bmp;*.gif;*.jpg;*.ico)|*.bmp;*.gif;*.jpg;*.ico");
    case 742: // Window.Navigate
        return french ? QStringLiteral("Pages (*.htm;*.html;*.asp)|*.htm;*.html;*.asp")
                      : QStringLiteral("Pages (*.htm;*.html;*.asp)|*.htm;*.html;*.asp");
    default: // the files a server-side script reads and writes
        return french ? QStringLiteral("Fichiers texte (*.txt;*.csv;*.log)|*.txt;*.csv;*.log")
                      : QStringLiteral("Text files (*.txt;*.csv;*.log)|*.txt;*.csv;*.log");
    }
}

QString VbScriptEngine::FileReference(const EngineItem &item, const QString &file)
{
    // the browser fetches these: URLs; the rest are files the server opens
    return PageReference(file, item.code == 652 || item.code == 742 ? ReferenceForm::Url
                                                                    : ReferenceForm::Path);
}

} // namespace tav
