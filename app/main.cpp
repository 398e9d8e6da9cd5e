#include "core/CommandLine.h"
#include "core/EditorWindow.h"
#include "core/Keyring.h"
#include "core/Main.h"
#include "core/ProgramTools.h"
#include "core/ProgramImages.h"
#include "database/DatabaseOpeners.h"
#include "database/WorkbookReader.h"
#include "documents/DocumentServices.h"
#include "imagemap/ImageMapEditor.h"
#include "mainwindow/MainWindowReadying.h"
#include "mainwindow/Previews.h"
#include "mainwindow/ToolbarPictures.h"
#include "mainwindow/frmTavEditor.h"
#include "platform/impl/BuiltInViewer.h"
#include "platform/impl/InstallQtPlatform.h"
#include "projects/FtpTools.h"
#include "projects/ModProject.h"
#include "projects/PublishingTools.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    // The program started again to read a workbook apart from the editor: it answers and ends
    // before anything else runs, and its switch never reaches the command line's rules.
    if (const int code = tav::db::RunWorkbookReaderSwitch(argc, argv); code >= 0)
        return code;
    tav::KeepSessionBusFromStarting();
    // the built-in viewer's engine draws with contexts shared with the program's, made when
    // it shows its first page
    tav::DeferViewerGraphics();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelo"));
    QApplication::setOrganizationName(QStringLiteral("UvoSoft"));
    tav::SetUpIconTheme();
    QApplication::setWindowIcon(tav::ToolIcon(QStringLiteral("Tavelo")));
    // The editor ends through its own orderly exit, not when a last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    tav::InstallQtPlatform();
    tav::ProvideImageMapEditor();
    tav::ProvideTablePageBuilder();
    tav::RegisterPublishingTools();
    tav::ProvideFtpTools();
    tav::SetProgramArguments(QApplication::arguments().mid(1));
    tav::SetExitProcedures({.UpdateDocumentCountStates = [] { tav::UpdateDocumentCountStates(); },
                            .ReleaseProjects = [] { tav::ReleaseProjects(); }});
    tav::ProvideProgramTool(QString::fromUtf16(tav::ProjectsTool),
                            [] { tav::ShowProjectExplorer(); });
    tav::ProvidePreviewsOfPaths();
    tav::SetEditorFactory([] {
        auto *editor = new tav::frmTavEditor;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        return editor;
    });
    if (!tav::Main())
        return 1;
    // once the splash window has been drawn, its wait readies the main window's load
    QTimer::singleShot(250, &app, [] {
        if (!tav::TheEditor())
            tav::ReadyMainWindow();
    });
    const int code = QApplication::exec();
    tav::ReleaseInstanceLock();
    return code;
}
