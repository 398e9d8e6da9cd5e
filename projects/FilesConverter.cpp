/*
 * Finds the text files of a site whose line ends differ from the chosen server format, shows them
 * in a dialog and rewrites them once the user confirms. VerifyFormat drives the work:
 * FilesToConvert reads the candidates and lets LineBreaksOf classify their bytes, frmFilesFormat
 * shows the resulting list, and its HitOk flag decides whether anything is written. The list holds
 * paths and kinds of breaks but no contents, so the files are read a second time when they are
 * converted.
 */
#include "projects/FilesConverter.h"

#include "core/ApplicationTitle.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"
#include "projects/ExplorerFileTypes.h"
#include "projects/ProjectDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// The name of a kind of line breaks, as the dialog shows it.
const char16_t *BreaksEntry(LineBreaks breaks)
{
    // None has no name of its own and would show as mixed; FilesToConvert keeps such files out of
    // the list, so the dialog does not meet that case.
    switch (breaks) {
    case LineBreaks::CrLf:
        return u"PubBreaksCrLf";
    case LineBreaks::Lf:
        return u"PubBreaksLf";
    case LineBreaks::Cr:
        return u"PubBreaksCr";
    default:
        return u"PubBreaksMixed";
    }
}

bool IsTextFileName(const QString &path)
{
    return OneOf(ExplorerContentType(path), kOpenableTypes);
}

} // namespace

// Notes which of the three kinds occur, then counts the kinds: "a\r\nb\n" sets crLf and lf, two
// kinds, and gives Mixed. Empty input gives None.
LineBreaks LineBreaksOf(const QByteArray &bytes)
{
    bool crLf = false, lf = false, cr = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            // The bounds test comes first, so a CR in the last byte counts as a lone CR.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                crLf = true;
                // Steps over the LF of the pair; otherwise a pure CR LF file would also set lf and
                // come out as Mixed.
                ++i;
            } else {
                cr = true;
            }
        } else if (bytes[i] == '\n') {
            lf = true;
        }
    }
    const int kinds = int(crLf) + int(lf) + int(cr);
    if (kinds == 0)
        return LineBreaks::None;
    if (kinds > 1)
        return LineBreaks::Mixed;
    return crLf ? LineBreaks::CrLf : lf ? LineBreaks::Lf : LineBreaks::Cr;
}

LineBreaks LineBreaksOfFormat(int saveFormat)
{
    return saveFormat == 2 ? LineBreaks::Lf : saveFormat == 3 ? LineBreaks::Cr : LineBreaks::CrLf;
}

QList<FileToConvert> FilesToConvert(const QString &siteFolder, int saveFormat)
{
    const LineBreaks wanted = LineBreaksOfFormat(saveFormat);
    QList<FileToConvert> files;
    // The path is joined to siteFolder as it stands, so one of the two must carry the separator.
    for (const QString &path : SiteFiles(siteFolder, IsTextFileName)) {
        // a link may lead out of the site: rewriting it would change a file outside the site
        if (QFileInfo(siteFolder + path).isSymLink())
            continue;
        // Opened without the text flag, so that Windows does not turn CR LF into LF before the
        // breaks are counted.
        QFile file(siteFolder + path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // a text of another encoding than a byte one (UTF-16...) is not ours to touch
        if (bytes.contains('\0'))
            continue;
        const LineBreaks breaks = LineBreaksOf(bytes);
        // The wanted kind is never Mixed, so a file with mixed breaks is listed even when some of
        // them already fit.
        if (breaks != LineBreaks::None && breaks != wanted)
            files.append({path, breaks});
    }
    return files;
}

frmFilesFormat::frmFilesFormat(int language, QWidget *parent)
    : QDialog(parent), lblFiles(new QLabel(this)), FileList(new QTreeWidget(this)),
      cmdConvert(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    NameControls({{this, "frmFilesFormat"},
                  {lblFiles, "lblFiles"},
                  {FileList, "FileList"},
                  {cmdConvert, "cmdConvert"},
                  {cmdCancel, "cmdCancel"}});
    const auto text = [language](QStringView entry) { return Texts().TextIn(entry, language); };
    setWindowTitle(text(u"PubConverterCaption"));
    lblFiles->setWordWrap(true);
    lblFiles->setBuddy(FileList);
    FileList->setRootIsDecorated(false);
    FileList->setHeaderLabels({text(u"PubConverterFileColumn"), text(u"PubConverterBreaksColumn")});
    FileList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FileList->setAccessibleName(text(u"PubConverterFileColumn"));
    cmdConvert->setText(text(u"PubConvert"));
    cmdCancel->setText(text(u"PubCancel"));
    cmdConvert->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFiles);
    layout->addWidget(FileList, 1);
    AddDialogButtons(*layout, {cmdConvert, cmdCancel});
    resize(480, 340);
    // HitOk becomes true here alone; cancelling or closing the window leaves it false, and
    // VerifyFormat then writes nothing.
    connect(cmdConvert, &QPushButton::clicked, this, [this] {
        HitOk = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FilesConverter::VerifyFormat(const QString &LocalFolder, qint16 Platform)
{
    ClearError();
    const QString site = SiteFolder(LocalFolder);
    if (site.isEmpty())
        return;
    const QString server = Text(BreaksEntry(LineBreaksOfFormat(Platform)));
    QList<FileToConvert> files;
    {
        // The inner block ends this object's life before a message or the dialog opens.
        HourglassPointer hourglass;
        files = FilesToConvert(site, Platform);
    }
    if (files.isEmpty()) {
        if (!QuietWhenNothing)
            ShowMessage(Text(u"PubConverterNothing", {server}), vbInformation);
        return;
    }
    frmFilesFormat dialog(Language(), OwnerWindow());
    PrepareDialog(dialog);
    dialog.lblFiles->setText(
        Text(u"PubConverterQuestion", {QString::number(files.size()), server}));
    for (const FileToConvert &file : files)
        new QTreeWidgetItem(dialog.FileList, {file.path, Text(BreaksEntry(file.breaks))});
    // The early return above guarantees at least one file, so there is a first item to select.
    dialog.FileList->setCurrentItem(dialog.FileList->topLevelItem(0));
    dialog.exec();
    if (!dialog.HitOk)
        return;
    QStringList failed;
    {
        HourglassPointer hourglass;
        // A file that fails is noted with its reason and the loop goes on, so one locked file does
        // not hold up the others.
        for (const FileToConvert &file : files) {
            const QString path = site + file.path;
            QFile in(path);
            QString reason;
            if (!in.open(QIODevice::ReadOnly)) {
                failed << path + QStringLiteral(" (") + in.errorString() + u')';
                continue;
            }
            const QByteArray bytes = in.readAll();
            // Closed before the same path is written, because Windows can refuse to replace a file
            // that is still open.
            in.close();
            if (!WriteFileAtomically(path, WithLineBreaks(bytes, Platform), reason))
                failed << path + QStringLiteral(" (") + reason + u')';
        }
    }
    // Files converted before or after a failed one stay converted; the error lists only those that
    // failed.
    if (!failed.isEmpty()) {
        Raise(PathFileAccessError, Text(u"PubConverterFailed", {failed.join(u'\n')}));
        return;
    }
    ShowMessage(Text(u"PubConverterDone", {QString::number(files.size()), server}), vbInformation);
}

} // namespace tav
