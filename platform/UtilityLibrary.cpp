#include "platform/UtilityLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QWidget>

namespace tav {

void UtilityLibrary::ApplyFont(QWidget &form, const QString &fontName)
{
    if (fontName.isEmpty())
        return;
    QFont font = form.font();
    font.setFamily(fontName);
    form.setFont(font);
    // Children that set a font of their own keep their size and style but take the family.
    for (QWidget *child : form.findChildren<QWidget *>()) {
        if (!child->testAttribute(Qt::WA_SetFont))
            continue;
        QFont own = child->font();
        own.setFamily(fontName);
        child->setFont(own);
    }
}

bool UtilityLibrary::FileExists(const QString &path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool UtilityLibrary::FolderExists(const QString &path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool UtilityLibrary::IsReadOnly(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A file that carries no write permission is read-only even for a user, such as the
    // administrator, whom the system would let write it anyway.
    // (the mode bits only: WriteUser is what this user may do)
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

bool UtilityLibrary::IsValidName(QString &name) const
{
    name = name.trimmed();
    // the file system counts a name's length in the bytes it stores, not in characters
    if (name.isEmpty() || name == u"." || name == u".." || QFile::encodeName(name).size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == QChar(0) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString UtilityLibrary::SystemFolder() const
{
    return QStringLiteral("/usr/lib/");
}

QString UtilityLibrary::Quoted(const QString &text) const
{
    return u'"' + text + u'"';
}

QString UtilityLibrary::NameWithoutPath(const QString &path) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString UtilityLibrary::DisplayName(const QString &path) const
{
    return NameWithoutPath(path);
}

QString UtilityLibrary::BaseName(const QString &path) const
{
    const QString name = NameWithoutPath(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? name : name.left(dot);
}

QString UtilityLibrary::ExtensionOf(const QString &path) const
{
    const QString name = NameWithoutPath(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot <= 0 ? QString() : name.mid(dot);
}

QString UtilityLibrary::FolderOf(const QString &path) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString UtilityLibrary::WithBackslash(const QString &folder) const
{
    if (folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

bool UtilityLibrary::RenameFile(const QString &oldPath, const QString &newPath) const
{
    if (oldPath.isEmpty() || newPath.isEmpty() || QFileInfo::exists(newPath))
        return false;
    return QDir().rename(oldPath, newPath);
}

QString UtilityLibrary::DigitKey(int keyAscii) const
{
    if (keyAscii >= '0' && keyAscii <= '9')
        return QString(QChar(keyAscii));
    return {};
}

} // namespace tav
