#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace tav {

// What the desktop tells about one file before its icons are stored: the pictures drawn for it
// at both sizes (null when none could be drawn), the name of its type and, for a program file,
// its executable type.
struct ShellFileInfo
{
    QPixmap small; // 16 x 16
    QPixmap big;   // 32 x 32
    QString typeName;
    qint32 exeType = 0;
};

// The icons of the files that the program's lists show, kept once for the whole run: a small
// (16 x 16) and a large (32 x 32) image under the same key. Files of one type share one pair,
// keyed by the type's name; files that are their own icon (pictures, icons, programs,
// launchers) get a pair each, keyed by their path; every MS-DOS program shows "DOSExeIcon".
// "dummy", the placeholder, is always the first image.
class FileIconStore
{
public:
    FileIconStore();

    // Back to the placeholder alone.
    void Reset();
    // The key of the file's images: its path, "DOSExeIcon", or the name of its type.
    QString KeyOf(const QString &path) const;
    // The file's icon (small and large), stored the first time its key is needed; an empty
    // icon when none could be drawn (the row then goes without one).
    QIcon IconFor(const QString &path);
    QIcon Placeholder() const;
    // The stored pair under the key; an empty icon when the key is not in the store.
    QIcon Icon(const QString &key) const;
    bool Contains(const QString &key) const { return DocumentImages.contains(key); }
    qsizetype Count() const { return DocumentImages.size(); }
    // The keys in the order their images were added, "dummy" first.
    const QStringList &Keys() const { return m_keys; }

    // Adds both drawings under one key (the path key for a file that is its own icon, else the
    // type key), only when both were drawn; a key already stored adds nothing.
    void AddFileIcons(const QPixmap &small, const QPixmap &big, const QString &pathKey,
                      const QString &typeKey, const QString &fileName);
    // Adds what was drawn under folder + fileName (a failed drawing keeps the placeholder's
    // place, so both lists keep the same keys); a key already stored adds nothing.
    void AddKeyedIcons(const QPixmap &small, const QPixmap &big, const QString &folder,
                       const QString &fileName);
    // The shared MS-DOS program pair, added once per run under key.
    void AddDosProgramIcon(const QPixmap &small, const QPixmap &big, const QString &key);

    QHash<QString, QPixmap> DocumentImages;
    QHash<QString, QPixmap> BigFiles;
    // True once the "DOSExeIcon" pair is stored; the reset clears it with the images.
    bool DOSExeIconLoaded = false;

private:
    void Insert(const QString &key, const QPixmap &small, const QPixmap &big);
    QStringList m_keys;
};

FileIconStore &TheFileIconStore();

// Readies the store for the lists of one window (1 the main window, which first resets the
// store; 2 to 7 the file lists of the tools). True when done, false when the store cannot serve
// the lists (a placeholder missing, the two sizes not under the same keys); any other number
// does nothing and gives true.
bool AttachFileIconLists(qint16 which);

// What the desktop gives for the file: its pictures, its type name (at most 80 characters) and
// its executable type. Files that are their own icon (".bmp", ".ico", ".scr", ".mcc") are drawn
// from their own picture, which is read only when the file and the picture are of a sane size;
// a picture that cannot be read draws nothing.
ShellFileInfo QueryShellFileInfo(const QString &path);

// The executable type of a program file, from its header: "MZ" (0x5A4D) alone for an MS-DOS
// program, "PE" (0x4550) with the subsystem version in the high word for a Windows program and
// with 0 for a console program, "NE" (0x454E) with its expected Windows version; 0 for a file
// that is not a program of these kinds or cannot be read.
qint32 ExeTypeOf(const QString &path);
// The high word of an executable type, signed: above zero a Windows program, zero an MS-DOS (or
// console) program.
qint16 ExeTypeHighWord(qint32 exeType);

} // namespace tav
