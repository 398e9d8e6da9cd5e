/*
 * Shows one selected file in the built-in browser or in one of the external viewer programs set by
 * the user, using the preview functions the program provides and doing nothing when the needed one
 * is not set.
 */
#include "projects/frmWpjProjectManager.h"

#include "core/ApplicationTitle.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "core/ProgramTools.h"
#include "core/frmTavSettings.h"
#include "platform/DesktopShell.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "documents/ViewerProgram.h"
#include "projects/ProjectDialogs.h"

#include <QFileInfo>
#include <QProcess>
#include <QTreeWidget>

namespace tav {

QString frmWpjProjectManager::PreviewPath() const
{
    // the row the keys or the mouse left the focus on, as long as it is selected
    const QTreeWidgetItem *focused = ProjectFilesList->currentItem();
    if (focused && focused->isSelected())
        return RowPath(focused);
    // Otherwise the topmost selected row is taken, or an empty path when there is none.
    const QStringList selected = SelectedPaths();
    return selected.isEmpty() ? QString() : selected.first();
}

void frmWpjProjectManager::PreviewSelectedFile(int button)
{
    const ProgramPreviews &previews = TheProgramPreviews();
    const QString path = PreviewPath();
    if (button == 2) {
        if (!path.isEmpty() && previews.ViewInBuiltInBrowser)
            previews.ViewInBuiltInBrowser(path);
        return;
    }
    const QList<QString *> viewers = frmTavSettings::ViewerValues();
    // The buttons from 3 on stand for the viewers in settings order, so button 5 starts the viewer
    // at place 2.
    const int viewer = button - 3;
    if (viewer < 0 || viewer >= viewers.size())
        return;
    const QString program = *viewers[viewer];
    // A viewer without a program only beeps, even when no file is selected, because this is tested
    // before the path.
    if (program.isEmpty()) {
        Utility().Beep();
        return;
    }
    if (path.isEmpty() || !previews.ExternalViewerAddress)
        return;
    const QString address = previews.ExternalViewerAddress(path);
    if (address.isEmpty())
        return; // the query string was cancelled
    bool started = false;
    {
        // The block ends the hourglass before the failure message appears.
        HourglassPointer hourglass;
        started = StartViewerProgram(program, address);
    }
    if (!started)
        Utility().ShowMessage(ApplicationTitle(),
                              program + QStringLiteral(".\n") + ProjectText(u"PjViewerNotStarted"),
                              vbExclamation);
}

} // namespace tav
