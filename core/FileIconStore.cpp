#include "core/FileIconStore.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPainter>

#include <algorithm>

namespace tav {

static QPixmap DrawPlaceholder(int size)
{
    QPixmap pixmap(size, size);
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

FileIconStore::FileIconStore()
{
    Reset();
}

void FileIconStore::Reset()
{
    DocumentImages.clear();
    BigFiles.clear();
    DocumentImages.insert(QStringLiteral("dummy"), DrawPlaceholder(16));
    BigFiles.insert(QStringLiteral("dummy"), DrawPlaceholder(32));
}

QString FileIconStore::KeyOf(const QString &path) const
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    static const QStringList ownIcon = {QStringLiteral("bmp"), QStringLiteral("ico"),
                                        QStringLiteral("scr"), QStringLiteral("mcc"),
                                        QStringLiteral("lnk"), QStringLiteral("desktop")};
    if (ownIcon.contains(extension))
        return path;
    // Programs show their own icon.
    if (info.isFile() && info.isExecutable())
        return path;
    QString type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    if (type.isEmpty())
        type = extension.isEmpty() ? QStringLiteral("file") : extension;
    return type.left(80);
}

QIcon FileIconStore::Placeholder() const
{
    QIcon icon(DocumentImages.value(QStringLiteral("dummy")));
    icon.addPixmap(BigFiles.value(QStringLiteral("dummy")));
    return icon;
}

QIcon FileIconStore::IconFor(const QString &path)
{
    const QString key = KeyOf(path);
    if (!DocumentImages.contains(key)) {
        const QIcon desktop = QFileIconProvider().icon(QFileInfo(path));
        const QPixmap small = desktop.pixmap(16, 16);
        const QPixmap big = desktop.pixmap(32, 32);
        // Both sizes or none, so the two lists keep the same keys.
        if (small.isNull() || big.isNull())
            return {};
        DocumentImages.insert(key, small);
        BigFiles.insert(key, big);
    }
    QIcon icon(DocumentImages.value(key));
    icon.addPixmap(BigFiles.value(key));
    return icon;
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
    const QString placeholder = QStringLiteral("dummy");
    return !store.DocumentImages.value(placeholder).isNull() &&
           !store.BigFiles.value(placeholder).isNull() &&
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

} // namespace tav
