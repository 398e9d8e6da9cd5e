/*
 * Opens the folder chooser through the installed CommonDialogs and returns the choice with a
 * closing slash.
 */
#include "platform/ShellFolders.h"

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"

namespace tav {

static QString WithSlash(QString folder)
{
    // An empty result means cancelled and has to stay empty, since a lone slash would name the
    // root. C:/a becomes C:/a/, while C:/ is kept.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ShellFolders::BrowseForFolder(QWidget *owner, const QString &title)
{
    return WithSlash(Dialogs().ShowFolder(owner, title, {}, {}));
}

QString ShellFolders::BrowseForFolderFrom(QWidget *owner, const QString &rootFolder,
                                          const QString &startFolder, const QString &title)
{
    return WithSlash(Dialogs().ShowFolder(owner, title, rootFolder, startFolder));
}

} // namespace tav
