/*
 * Gives the publishing tools their shared ground: recording a failure for the caller to read,
 * showing messages and dialogs, and handling site files and addresses. The methods of the class
 * depend on the tool's language, font and error state; the free functions keep no state and work
 * on their arguments and the file system. The walks return paths relative to the site folder, the
 * form that AddressPath encodes.
 */
#include "projects/PublishingTool.h"

#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerFileTypes.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectManager.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>

namespace tav {

// Only records the failure, and a later call overwrites an earlier one; the calling method still
// has to return by itself.
void PublishingTool::Raise(int number, const QString &description)
{
    m_errorNumber = number;
    m_errorDescription = description;
}

void PublishingTool::ClearError()
{
    m_errorNumber = 0;
    m_errorDescription.clear();
}

QString PublishingTool::Text(QStringView entry, const QStringList &args) const
{
    QString text = Texts().TextIn(entry, Language());
    // Each arg call fills the lowest-numbered marker left, so args must be in the order of the
    // markers.
    for (const QString &arg : args)
        text = text.arg(arg);
    return text;
}

int PublishingTool::ShowMessage(const QString &text, int style) const
{
    const bool hourglass = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack: the arrow goes on top only when one is already set, and the
    // restore below takes off just that arrow, which brings the caller's pointer back. The two
    // conditions must stay the same.
    if (hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int answer = Utility().ShowMessage(ApplicationTitle(), text, style);
    if (hourglass)
        QGuiApplication::restoreOverrideCursor();
    return answer;
}

QWidget *PublishingTool::OwnerWindow()
{
    if (frmWpjProjectManager *explorer = TheProjectExplorer())
        return explorer;
    return QApplication::activeWindow();
}

void PublishingTool::PrepareDialog(QDialog &dialog) const
{
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!FontName().isEmpty())
        Utility().ApplyFont(dialog, FontName());
    new DefaultPointerWhileShown(dialog);
}

QString PublishingTool::SiteFolder(const QString &folder)
{
    // An empty text, a missing path and a path to a file all fail alike. Since success never gives
    // an empty text, callers can test the result for that.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Raise(PathNotFound, Text(u"PubFolderNotFound", {folder}));
        return {};
    }
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

void AddDialogButtons(QBoxLayout &layout, std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    layout.addLayout(row);
}

QByteArray LineBreakOf(int saveFormat)
{
    switch (saveFormat) {
    case 2:
        return QByteArrayLiteral("\n");
    case 3:
        return QByteArrayLiteral("\r");
    default:
        return QByteArrayLiteral("\r\n");
    }
}

QByteArray WithLineBreaks(const QByteArray &bytes, int saveFormat)
{
    const QByteArray lineBreak = LineBreakOf(saveFormat);
    QByteArray out;
    // Room for the growth when LF becomes CR LF; it is an estimate, and the array still grows if
    // there are more breaks.
    out.reserve(bytes.size() + bytes.size() / 16);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            // Skipping the LF makes CR LF one break instead of two: for save format 2, "a\r\n\rb"
            // becomes "a\n\nb".
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            out += lineBreak;
        } else if (c == '\n') {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &reason)
{
    const QFileInfo existing(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // Set before commit, so that the temporary file already has the old file's permissions when it
    // takes its name.
    if (existing.exists())
        file.setPermissions(existing.permissions());
    if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Only here is the old file replaced; every earlier return leaves it alone, and QSaveFile
    // discards its temporary file.
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// The root stays fixed while relative grows from "" to "img/" to "img/old/". The two are simply
// joined, so root must end with "/". An empty keep accepts every file.
static void WalkSite(const QString &root, const QString &relative, bool files,
                     const std::function<bool(const QString &)> &keep, QStringList &found)
{
    const QDir dir(root + relative);
    if (files) {
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
            const QString path = relative + file.fileName();
            if (!keep || keep(path))
                found << path;
        }
    }
    for (const QFileInfo &sub :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QString path = relative + sub.fileName() + u'/';
        if (!files)
            found << relative + sub.fileName();
        WalkSite(root, path, files, keep, found);
    }
}

QStringList SiteFiles(const QString &folder, const std::function<bool(const QString &)> &keep)
{
    QStringList found;
    WalkSite(folder, QString(), true, keep, found);
    return found;
}

QStringList SiteFolders(const QString &folder)
{
    QStringList found;
    WalkSite(folder, QString(), false, {}, found);
    return found;
}

bool IsSitePage(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(u'.');
    // A "/" after the last dot means that the dot belongs to a folder: "v1.2/readme" has no
    // extension and is no page.
    if (dot < 0 || fileName.indexOf(u'/', dot) >= 0)
        return false;
    const QString extension = fileName.mid(dot).toLower();
    return OneOf(extension, kPageExtensions) || OneOf(extension, kServerPageExtensions);
}

QString SiteAddress(const QString &httpRoot)
{
    QString address = httpRoot.trimmed();
    if (!address.contains(QStringLiteral("://")))
        address.prepend(QStringLiteral("http://"));
    if (!address.endsWith(u'/'))
        address += u'/';
    return address;
}

QString AddressPath(const QString &relativePath)
{
    // The encoded text is plain ASCII, so fromLatin1 loses nothing: "a b/c*.htm" gives
    // "a%20b/c%2A.htm".
    return QString::fromLatin1(QUrl::toPercentEncoding(relativePath, "/"));
}

} // namespace tav
