/*
 * Keeps a small and a big pixmap per key in two parallel hashes and turns a file's path into such
 * a key. IconFor is the main path: it computes the key, asks QueryShellFileInfo for drawings when
 * they are needed, stores them through one of the Add methods and builds the icon from both
 * hashes. The Add methods all end in Insert, which keeps the hashes and the key list in step.
 * ExeTypeOf reads program headers so that KeyOf can tell Windows programs from those that share
 * one icon. Everything here works on QPixmap, so the QGuiApplication must exist before the store
 * is first used.
 */
#include "core/FileIconStore.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace tav {

static const QString kDummy = QStringLiteral("dummy");
static const QString kDosExeIcon = QStringLiteral("DOSExeIcon");

// A picture file larger than this, or a picture wider or higher than this, is not read: an icon
// is drawn from it at 32 pixels, and a corrupt or hostile file must not make the list allocate.
static constexpr qint64 kMaxPictureFileBytes = 4 * 1024 * 1024;
static constexpr int kMaxPictureSide = 1024;

// Proportions follow the size. At 32 the margin is 4, the sheet starts at (6, 4) and is 20 by 24,
// the pen is 2 wide, and the text lines fall at y = 10, 16 and 22.
static QPixmap DrawPlaceholder(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = size / 8.0;
    const QRectF sheet(margin * 1.5, margin, size - margin * 3, size - margin * 2);
    painter.setPen(QPen(QColor(96, 96, 96), size / 16.0));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    for (int line = 1; line <= 3; ++line) {
        const qreal y = sheet.top() + sheet.height() * line / 4.0;
        painter.drawLine(QPointF(sheet.left() + margin, y), QPointF(sheet.right() - margin, y));
    }
    return pixmap;
}

// The files that are their own picture.
static bool IsOwnIconExtension(const QString &extension)
{
    // The comparison is case-sensitive; callers pass the suffix already in lower case.
    static const QStringList own = {QStringLiteral("bmp"), QStringLiteral("ico"),
                                    QStringLiteral("scr"), QStringLiteral("mcc")};
    return own.contains(extension);
}

// Files that show their own icon, drawn at every listing and stored once by path: Windows
// programs, shortcuts and launchers, and this system's own programs.
static bool IsProgramOrShortcut(const QFileInfo &info, const QString &extension, qint32 exeType)
{
    // For "exe" the header alone decides: an MS-DOS, console or unreadable file answers false here
    // even when its execute permission is set.
    if (extension == u"exe")
        return ExeTypeHighWord(exeType) > 0;
    if (extension == u"lnk" || extension == u"desktop")
        return true;
    // Folders usually carry the execute permission too, hence the isFile test.
    return info.isFile() && info.isExecutable();
}

// The name the desktop gives the file's type, at most 80 characters.
static QString TypeNameOf(const QFileInfo &info)
{
    // MatchExtension goes by the name and does not read the file's contents, which keeps long
    // listings quick.
    QString type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    if (type.isEmpty())
        type = info.suffix().isEmpty() ? QStringLiteral("file") : info.suffix().toLower();
    return type.left(80);
}

FileIconStore::FileIconStore()
{
    Reset();
}

// The placeholder goes in after the clearing, because Insert ignores a key it already holds and
// the Add methods fall back on "dummy".
void FileIconStore::Reset()
{
    DocumentImages.clear();
    BigFiles.clear();
    m_keys.clear();
    DOSExeIconLoaded = false;
    Insert(kDummy, DrawPlaceholder(16), DrawPlaceholder(32));
}

// The first pair stored under a key stays until Reset. Testing one hash is enough as long as both
// are filled together here.
void FileIconStore::Insert(const QString &key, const QPixmap &small, const QPixmap &big)
{
    if (DocumentImages.contains(key))
        return;
    DocumentImages.insert(key, small);
    BigFiles.insert(key, big);
    m_keys << key;
}

QString FileIconStore::KeyOf(const QString &path) const
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    if (IsOwnIconExtension(extension))
        return path;
    // ExeTypeOf opens the file, so it is called for this extension only.
    const qint32 exeType = extension == u"exe" ? ExeTypeOf(path) : 0;
    if (IsProgramOrShortcut(info, extension, exeType))
        return path;
    if (extension == u"exe")
        return kDosExeIcon;
    return TypeNameOf(info);
}

QIcon FileIconStore::Placeholder() const
{
    return Icon(kDummy);
}

QIcon FileIconStore::Icon(const QString &key) const
{
    if (!Contains(key))
        return {};
    QIcon icon(DocumentImages.value(key));
    icon.addPixmap(BigFiles.value(key));
    return icon;
}

void FileIconStore::AddFileIcons(const QPixmap &small, const QPixmap &big, const QString &pathKey,
                                 const QString &typeKey, const QString &fileName)
{
    // One missing drawing drops both. The key then stays absent, IconFor returns an empty icon,
    // and the next call asks the desktop again.
    if (small.isNull() || big.isNull())
        return;
    const QString extension = QFileInfo(fileName).suffix().toLower();
    Insert(IsOwnIconExtension(extension) ? pathKey : typeKey, small, big);
}

void FileIconStore::AddKeyedIcons(const QPixmap &small, const QPixmap &big, const QString &folder,
                                  const QString &fileName)
{
    // Each size falls back on its own, so the key is stored even when nothing was drawn.
    Insert(folder + fileName, small.isNull() ? DocumentImages.value(kDummy) : small,
           big.isNull() ? BigFiles.value(kDummy) : big);
}

void FileIconStore::AddDosProgramIcon(const QPixmap &small, const QPixmap &big, const QString &key)
{
    if (DOSExeIconLoaded)
        return;
    Insert(key, small.isNull() ? DocumentImages.value(kDummy) : small,
           big.isNull() ? BigFiles.value(kDummy) : big);
    DOSExeIconLoaded = true;
}

QIcon FileIconStore::IconFor(const QString &path)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    const QString fileName = info.fileName();
    const QString key = KeyOf(path);
    // Pictures are keyed by path as well, so they are ruled out here; what remains is what
    // IsProgramOrShortcut accepted.
    const bool programOrShortcut = key == path && !IsOwnIconExtension(extension);
    // a new key needs the desktop's drawings; so does every listing of a program or shortcut
    if (!Contains(key) || programOrShortcut) {
        const ShellFileInfo shell = QueryShellFileInfo(path);
        if (programOrShortcut) {
            // The folder keeps its trailing slash: "/usr/bin/ls" splits into "/usr/bin/" and "ls",
            // which AddKeyedIcons joins back into exactly the key that KeyOf gave.
            QString folder = path.left(path.size() - fileName.size());
            AddKeyedIcons(shell.small, shell.big, folder, fileName);
        } else if (key == kDosExeIcon) {
            AddDosProgramIcon(shell.small, shell.big, kDosExeIcon);
        }
        // Programs have their key by now, so this serves pictures and typed files. For the latter
        // shell.typeName equals key, since both come from TypeNameOf.
        if (!Contains(key))
            AddFileIcons(shell.small, shell.big, key, shell.typeName, fileName);
    }
    return Icon(key);
}

FileIconStore &TheFileIconStore()
{
    static FileIconStore store;
    return store;
}

// A list can take its icons from the store only when both sizes hold the placeholder and the
// same keys.
static bool CanServeLists(const FileIconStore &store)
{
    // Equal sizes plus every small key being found among the big ones means that both hashes hold
    // the same keys.
    return !store.DocumentImages.value(kDummy).isNull() && !store.BigFiles.value(kDummy).isNull() &&
           store.DocumentImages.size() == store.BigFiles.size() &&
           std::all_of(store.DocumentImages.keyBegin(), store.DocumentImages.keyEnd(),
                       [&store](const QString &key) { return store.BigFiles.contains(key); });
}

bool AttachFileIconLists(qint16 which)
{
    if (which < 1 || which > 7)
        return true;
    FileIconStore &store = TheFileIconStore();
    if (which == 1)
        store.Reset();
    return CanServeLists(store);
}

// The file's own picture at both sizes, or two null pixmaps when it is too large or unreadable.
static std::pair<QPixmap, QPixmap> ReadOwnPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxPictureFileBytes)
        return {};
    QImageReader reader(path);
    // The limit is static in QImageReader: it applies to image reading in the whole process, not
    // just to this reader.
    reader.setAllocationLimit(64); // megabytes
    // The size is checked before the pixels are decoded. A format that cannot tell its size
    // beforehand is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    auto scaled = [&image](int side) {
        // The longer side gets the full length: a 100 x 50 picture becomes 32 x 16.
        return QPixmap::fromImage(
            image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    return {scaled(16), scaled(32)};
}

ShellFileInfo QueryShellFileInfo(const QString &path)
{
    ShellFileInfo shell;
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    shell.typeName = TypeNameOf(info);
    if (extension == u"exe")
        shell.exeType = ExeTypeOf(path);
    // These return early, without asking the desktop; a null pair stays null, so AddFileIcons
    // stores nothing.
    if (extension == u"bmp" || extension == u"ico") {
        std::tie(shell.small, shell.big) = ReadOwnPicture(path);
        return shell;
    }
    const QIcon desktop = QFileIconProvider().icon(info);
    shell.small = desktop.pixmap(16, 16);
    shell.big = desktop.pixmap(32, 32);
    return shell;
}

// Each failed check after "MZ" falls back to plain MZ, that is, an MS-DOS program. A windowed PE
// file of version 4.0 gives 0x04004550.
qint32 ExeTypeOf(const QString &path)
{
    constexpr quint16 MZ = 0x5A4D, NE = 0x454E, PE = 0x4550;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray dos = file.read(64);
    if (dos.size() < 2 || qFromLittleEndian<quint16>(dos.constData()) != MZ)
        return 0;
    if (dos.size() < 64)
        return MZ;
    const quint32 offset = qFromLittleEndian<quint32>(dos.constData() + 0x3C);
    // The new header must start after the 64-byte MS-DOS header and leave room for a signature.
    if (offset < 64 || offset > file.size() - 4 || !file.seek(offset))
        return MZ;
    // the new header: signature, file header and the start of the optional header
    const QByteArray header = file.read(4 + 20 + 72);
    if (header.size() >= 2 && qFromLittleEndian<quint16>(header.constData()) == NE) {
        // The version field takes bytes 0x3E and 0x3F, so 0x40 bytes are needed.
        if (header.size() < 0x40)
            return MZ;
        const quint16 expected = qFromLittleEndian<quint16>(header.constData() + 0x3E);
        return qint32(quint32(expected) << 16 | NE);
    }
    // The 94 bytes reach just past the subsystem field, at offset 68 of the optional header.
    if (header.size() < 4 + 20 + 70 || !header.startsWith(QByteArray("PE\0\0", 4)))
        return MZ;
    const char *optional = header.constData() + 24;
    // Only the low byte of each version field is taken, so both fit in one word: 4 and 10 give
    // 0x040A.
    const quint8 major = quint8(optional[48]);
    const quint8 minor = quint8(optional[50]);
    const quint16 subsystem = qFromLittleEndian<quint16>(optional + 68);
    constexpr quint16 WindowsGui = 2;
    if (subsystem != WindowsGui)
        return PE; // a console program runs like an MS-DOS one
    return qint32(quint32(quint16(major << 8 | minor)) << 16 | PE);
}

qint16 ExeTypeHighWord(qint32 exeType)
{
    // The shift is done unsigned; the last cast makes words from 0x8000 up negative, so they do
    // not count as Windows programs.
    return qint16(quint16(quint32(exeType) >> 16));
}

} // namespace tav
