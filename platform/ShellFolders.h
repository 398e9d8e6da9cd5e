#pragma once

#include <QString>

class QWidget;

namespace tav {

// The favourites folder and folder browsing.
class ShellFolders
{
public:
    virtual ~ShellFolders() = default;
    // This desktop has no favourites folder for Internet shortcuts: empty, and callers
    // fall back to their own default.
    virtual QString FavoritesFolder() const { return {}; }
    // The chosen folder ending with "/", or empty when cancelled.
    QString BrowseForFolder(QWidget *owner, const QString &title);
    QString BrowseForFolderFrom(QWidget *owner, const QString &rootFolder,
                                const QString &startFolder, const QString &title);
};

} // namespace tav
