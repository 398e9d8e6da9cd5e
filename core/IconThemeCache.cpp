#include "core/IconThemeCache.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace tav {

namespace {

const QString kCacheName = QStringLiteral("icon-theme.cache");

// what the index records of each picture's file name
enum : quint16 { HasPng = 1u << 2, HasSvg = 1u << 1, HasXpm = 1u << 0 };

quint16 SuffixFlag(const QString &file)
{
    if (file.endsWith(QLatin1String(".png")))
        return HasPng;
    if (file.endsWith(QLatin1String(".svg")))
        return HasSvg;
    if (file.endsWith(QLatin1String(".xpm")))
        return HasXpm;
    return 0;
}

// the hash the readers of the index use for an icon name
quint32 NameHash(const QByteArray &name)
{
    const char *p = name.constData();
    quint32 h = quint32(static_cast<signed char>(*p));
    if (h) {
        for (p += 1; *p != '\0'; ++p)
            h = (h << 5) - h + quint32(static_cast<signed char>(*p));
    }
    return h;
}

class Writer
{
public:
    quint32 Size() const { return quint32(m_bytes.size()); }
    void Put16(quint16 value)
    {
        char be[2];
        qToBigEndian(value, be);
        m_bytes.append(be, 2);
    }
    void Put32(quint32 value)
    {
        char be[4];
        qToBigEndian(value, be);
        m_bytes.append(be, 4);
    }
    void Set32(quint32 at, quint32 value) { qToBigEndian(value, m_bytes.data() + at); }
    // A string ended by a nul and padded to the next multiple of four.
    quint32 PutString(const QByteArray &text)
    {
        const quint32 at = Size();
        m_bytes.append(text);
        m_bytes.append('\0');
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
        return at;
    }
    QByteArray Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QByteArray IconThemeCacheBytes(const QList<IconFolder> &folders)
{
    struct Image
    {
        quint16 folder;
        quint16 flags;
    };
    // icon name -> its pictures, one per folder that holds it
    QMap<QByteArray, QList<Image>> icons;
    for (qsizetype f = 0; f < folders.size(); ++f) {
        for (const QString &file : folders[f].files) {
            const quint16 flag = SuffixFlag(file);
            if (!flag)
                continue;
            const QByteArray name = file.left(file.lastIndexOf(u'.')).toUtf8();
            QList<Image> &images = icons[name];
            auto same = std::find_if(images.begin(), images.end(),
                                     [f](const Image &i) { return i.folder == quint16(f); });
            if (same != images.end())
                same->flags |= flag;
            else
                images.append({quint16(f), flag});
        }
    }

    Writer w;
    w.Put16(1); // major version
    w.Put16(0); // minor version
    const quint32 hashAt = w.Size();
    w.Put32(0);
    const quint32 foldersAt = w.Size();
    w.Put32(0);

    // the folder list
    w.Set32(foldersAt, w.Size());
    const quint32 folderTable = w.Size();
    w.Put32(quint32(folders.size()));
    for (qsizetype f = 0; f < folders.size(); ++f)
        w.Put32(0);

    // the hash table: each bucket holds the offset of its first icon, the icons chain on
    const quint32 buckets = std::max<quint32>(1, quint32(icons.size()) / 2 + 1);
    w.Set32(hashAt, w.Size());
    const quint32 bucketTable = w.Size();
    w.Put32(buckets);
    for (quint32 b = 0; b < buckets; ++b)
        w.Put32(0);

    QList<quint32> lastInBucket(buckets, 0);
    for (auto icon = icons.cbegin(); icon != icons.cend(); ++icon) {
        const quint32 at = w.Size();
        w.Put32(0); // the next icon of the bucket
        w.Put32(0); // the name
        w.Put32(0); // the picture list
        const quint32 bucket = NameHash(icon.key()) % buckets;
        if (lastInBucket[bucket])
            w.Set32(lastInBucket[bucket], at);
        else
            w.Set32(bucketTable + 4 + 4 * bucket, at);
        lastInBucket[bucket] = at;

        w.Set32(at + 8, w.Size());
        w.Put32(quint32(icon->size()));
        for (const Image &image : *icon) {
            w.Put16(image.folder);
            w.Put16(image.flags);
            w.Put32(0); // no picture data kept in the index
        }
        w.Set32(at + 4, w.PutString(icon.key()));
    }
    for (qsizetype f = 0; f < folders.size(); ++f)
        w.Set32(folderTable + 4 + 4 * quint32(f), w.PutString(folders[f].path.toUtf8()));
    return w.Bytes();
}

QList<IconFolder> IconFoldersOf(const QString &themeFolder)
{
    QList<IconFolder> folders;
    const QDir theme(themeFolder);
    QDirIterator it(themeFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << theme.relativeFilePath(it.next());
    paths.sort();
    for (const QString &path : paths) {
        QStringList files = QDir(theme.filePath(path))
                                .entryList({QStringLiteral("*.png"), QStringLiteral("*.svg"),
                                            QStringLiteral("*.xpm")},
                                           QDir::Files, QDir::Name);
        if (!files.isEmpty())
            folders.append({path, files});
    }
    return folders;
}

static QDateTime Modified(const QString &path)
{
    return QFileInfo(path).lastModified().toUTC();
}

bool UpdateIconThemeCache(const QString &themeFolder)
{
    const QList<IconFolder> folders = IconFoldersOf(themeFolder);
    const QByteArray bytes = IconThemeCacheBytes(folders);
    const QString path = QDir(themeFolder).filePath(kCacheName);

    QFile current(path);
    const bool same = current.open(QIODevice::ReadOnly) && current.readAll() == bytes;
    current.close();
    if (!same) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
    }
    // the readers take the index only while it is no older than the theme folder and every
    // folder it names; writing it has just dated the theme folder itself
    QDateTime newest = Modified(themeFolder);
    for (const IconFolder &folder : folders)
        newest = std::max(newest, Modified(QDir(themeFolder).filePath(folder.path)));
    if (Modified(path) >= newest)
        return true;
    QFile dated(path);
    return dated.open(QIODevice::ReadWrite) &&
           dated.setFileTime(std::max(newest, QDateTime::currentDateTimeUtc()),
                             QFileDevice::FileModificationTime);
}

} // namespace tav
