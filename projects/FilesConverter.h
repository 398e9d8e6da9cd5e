#pragma once

#include "projects/PublishingTool.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tav {

// The format converter: finds the site's text files whose line ends are not the server's and,
// once the user agrees, rewrites those files, and only those, with the server's line ends.
class FilesConverter final : public PublishingTool
{
    Q_OBJECT
    Q_PROPERTY(bool QuietWhenNothing MEMBER QuietWhenNothing)
public:
    using PublishingTool::PublishingTool;

    // No message when every file already has the server's line ends.
    bool QuietWhenNothing = false;

    // Platform: 1 Windows (CR LF), 2 Unix (LF), 3 Macintosh (CR); another value counts as 1.
    Q_INVOKABLE void VerifyFormat(const QString &LocalFolder, qint16 Platform);
};

// The line breaks a file holds.
enum class LineBreaks { None, CrLf, Lf, Cr, Mixed };
LineBreaks LineBreaksOf(const QByteArray &bytes);
// The breaks of a save format (1 CR LF, 2 LF, 3 CR; another value CR LF).
LineBreaks LineBreaksOfFormat(int saveFormat);

// A file of the site whose line breaks differ from the server's.
struct FileToConvert
{
    QString path; // relative to the site
    LineBreaks breaks;
};
// The site's text files (the types the editor opens as text, without a NUL byte, not a link)
// whose line breaks are not the format's; a file without any line break is never one of them.
QList<FileToConvert> FilesToConvert(const QString &siteFolder, int saveFormat);

// The converter's question: the files that differ, with their line ends.
class frmFilesFormat final : public QDialog
{
    Q_OBJECT
public:
    explicit frmFilesFormat(int language, QWidget *parent = nullptr);

    QLabel *const lblFiles;
    QTreeWidget *const FileList; // file, its line ends
    QPushButton *const cmdConvert;
    QPushButton *const cmdCancel;
    bool HitOk = false;
};

} // namespace tav
