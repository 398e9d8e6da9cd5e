/*
 * Lets the user pick a program file, and asks again until the choice is not one of the editor's
 * own programs or the dialog is cancelled.
 */
#include "core/ProgramFileChoice.h"

#include "platform/CommonDialogs.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tav {

bool IsOwnProgram(const QString &path)
{
    static const QStringList ownNames = {QStringLiteral("tavelo"), QStringLiteral("tavelo.exe"),
                                         QStringLiteral("tavclean"),
                                         QStringLiteral("tavclean.exe")};
    const QFileInfo chosen(path);
    if (ownNames.contains(chosen.fileName().toLower()))
        return true;
    const QString running = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString canonical = chosen.canonicalFilePath();
    // The canonical path has its links resolved, so a link to the running program is recognised
    // too. It is empty for a file that does not exist, and an empty path must not count as a
    // match.
    return !canonical.isEmpty() && canonical == running;
}

bool ChooseProgramFile(CommonDialog &dialog, QWidget *owner, QString &path)
{
    for (;;) {
        // Every pass starts again from the caller's path, so a refused choice does not come back
        // as the proposal.
        dialog.FileName = path;
        dialog.InitDir = path.isEmpty() ? QCoreApplication::applicationDirPath() : QString();
        dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNPathMustExist | cdl::OFNFileMustExist;
        dialog.Filter = Texts().Text(u"ProgramFilesFilter");
        dialog.DialogTitle = Texts().Text(u"ChooseProgramTitle");
        dialog.FilterIndex = 1;
        if (!Dialogs().ShowOpen(dialog, owner))
            return false;
        if (dialog.FileName.isEmpty())
            return false;
        if (!IsOwnProgram(dialog.FileName))
            break;
    }
    path = dialog.FileName;
    dialog.FileName.clear();
    return true;
}

} // namespace tav
