#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tav {

// The icons of the files that the program's lists show, kept once for the whole run: a small
// (16 x 16) and a large (32 x 32) image under the same key. Files of one type share one pair,
// keyed by the type's name; files that are their own icon (pictures, icons, programs,
// launchers) get a pair each, keyed by their path. "dummy", the placeholder, is always there.
class FileIconStore
{
public:
    FileIconStore();

    // Back to the placeholder alone.
    void Reset();
    // The key of the file's images: its path, or the name of its type.
    QString KeyOf(const QString &path) const;
    // The file's icon (small and large), fetched from the desktop the first time its key is
    // needed; an empty icon when the desktop has none.
    QIcon IconFor(const QString &path);
    QIcon Placeholder() const;
    bool Contains(const QString &key) const { return DocumentImages.contains(key); }
    qsizetype Count() const { return DocumentImages.size(); }

    QHash<QString, QPixmap> DocumentImages;
    QHash<QString, QPixmap> BigFiles;
};

FileIconStore &TheFileIconStore();

// Readies the store for the lists of one window (1 the main window, which first resets the
// store; 2 to 7 the file lists of the tools). True when done, false when the store cannot serve
// the lists (a placeholder missing, the two sizes not under the same keys); any other number
// does nothing and gives true.
bool AttachFileIconLists(qint16 which);

} // namespace tav
