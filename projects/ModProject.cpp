/*
 * Opens, creates and closes projects and manages the single explorer window that shows them.
 * gAllProjects holds the stored projects, while App().project holds the values of the current one;
 * opening or creating fills those values and closing writes them back, then clears them. The order
 * matters: the values and gProjectOpen are set before BindEngines runs, because the engines read
 * them at that moment. The explorer may not be loaded, so each road that touches it tests
 * TheProjectExplorer first.
 */
#include "projects/ModProject.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DateTimeFormats.h"
#include "core/EditorWindow.h"
#include "core/FileIconStore.h"
#include "core/HourglassPointer.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "documents/TextBox.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"
#include "projects/PublishingTools.h"
#include "projects/Projects.h"
#include "projects/frmWpjNewProject.h"
#include "projects/frmWpjProjectManager.h"
#include "projects/frmWpjProjectsList.h"
#include "projects/frmWpjProjectsManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTreeWidget>

namespace tav {

static QPointer<frmWpjProjectManager> &ExplorerInstance()
{
    // A QPointer turns null by itself when the window is deleted, so TheProjectExplorer cannot
    // return a pointer to a deleted explorer.
    static QPointer<frmWpjProjectManager> explorer;
    return explorer;
}

frmWpjProjectManager *TheProjectExplorer()
{
    return ExplorerInstance().data();
}

void ProjectExplorerClosed(frmWpjProjectManager *explorer)
{
    // Compared first, so that a late call from an old window does not forget an explorer loaded
    // since.
    if (ExplorerInstance() == explorer)
        ExplorerInstance() = nullptr;
    App().project.gProjectExplorerOpen = false;
}

static void BindEngines()
{
    if (EditorWindow *editor = TheEditor())
        editor->BindEnginesToActiveDocument();
}

// A project just opened or created has its files' line ends checked against its server.
static void VerifyFilesFormatWhenConverterInstalled()
{
    if (!App().settings.gHasFilesConverter)
        return;
    HourglassPointer hourglass;
    VerifyProjectFilesFormat(true);
}

static void ShowNoProjectWarning()
{
    Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjNoProjectText"), vbExclamation);
}

static frmWpjProjectManager *LoadProjectExplorer()
{
    // The window has no parent; WA_DeleteOnClose is what frees it. It is registered at once, so
    // TheProjectExplorer already finds it during the steps below.
    auto *explorer = new frmWpjProjectManager;
    explorer->setAttribute(Qt::WA_DeleteOnClose);
    ExplorerInstance() = explorer;
    Utility().ApplyFont(*explorer, App().settings.gFontName);
    App().project.gProjectExplorerOpen = true;
    AttachFileIconLists(2);
    explorer->pmTraductMenu();
    RefreshExplorerCommands();
    // The store is read only while the list is empty, so loading the explorer again does not add
    // the same projects twice.
    if (gAllProjects().Count() == 0)
        LoadProjects();
    ClearCurrentProject();
    explorer->ApplyWindowSettings();
    explorer->SetFilesListView(App().project.gExplorerListViewStyle);
    explorer->pmToolbar();
    explorer->pmStatusBar();
    return explorer;
}

void ShowProjectExplorer()
{
    HourglassPointer hourglass;
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (!explorer)
        explorer = LoadProjectExplorer();
    if (explorer->xWindowState == 2)
        explorer->showMaximized();
    else
        explorer->show();
    explorer->raise();
    explorer->activateWindow();
}

void CloseProjectExplorer()
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (!explorer)
        return;
    // The placement is recorded before the window is minimised, so that it is the user's placement
    // and not the minimised one.
    explorer->RecordPlacement();
    explorer->showMinimized();
    // The project closes while the explorer still exists, because CloseProject clears its lists
    // and resets its caption.
    if (!App().project.gProjectName.isEmpty())
        CloseProject();
    explorer->SaveWindowSettings();
    // Set before close, so that it already holds while the window handles its closing.
    // WA_DeleteOnClose lets the window go afterwards, so explorer must not be used beyond close.
    explorer->ClosingFromExit = true;
    explorer->close();
    App().project.gProjectExplorerOpen = false;
    if (App().gDocCount > 0 && TheEditor()) {
        if (auto *document = qobject_cast<frmTavDocument *>(TheEditor()->ActiveForm()))
            document->Texte->setFocus();
    }
}

void RetranslateProjectExplorer()
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (!explorer)
        return;
    explorer->pmTraductMenu();
    if (App().project.gProjectOpen)
        explorer->pmRefreshDir();
}

void OpenProject()
{
    if (gAllProjects().Count() == 0) {
        ShowNoProjectWarning();
        return;
    }
    frmWpjProjectsList dialog(TheProjectExplorer());
    {
        HourglassPointer hourglass;
        // Each row carries the project's key; SelectedProject gives it back and is looked up with
        // Item below.
        for (const Project *p : gAllProjects().Items())
            dialog.AddProjectRow(p->Name, p->LocalFolder, p->HttpRoot, p->Key);
    }
    dialog.exec();
    if (dialog.SelectedProject.isEmpty()) {
        ClearCurrentProject();
        return;
    }
    // The documents close only once a project is picked, so leaving the dialog without a choice
    // keeps them open.
    CloseAllDocuments();
    const Project *p = gAllProjects().Item(dialog.SelectedProject);
    if (!p)
        return;
    CurrentProject &c = App().project;
    CopyProjectToCurrent(*p);
    frmWpjProjectManager *explorer = TheProjectExplorer();
    // The name is added to the caption as it stands, so "Explorer" would become "Explorer - Shop";
    // CloseProject puts the plain caption back.
    if (explorer)
        explorer->setWindowTitle(explorer->windowTitle() + QStringLiteral(" - ") + c.gProjectName);
    // Done before the engines are bound and the folder is listed, so that both work from the
    // normalised values.
    NormalizeProjectAddresses();
    c.gProjectOpen = true;
    BindEngines();
    if (explorer) {
        explorer->ClearLists();
        explorer->pmGetLocalDir(c.gProjectLocalFolder, -1);
    }
    UpdateDocumentCountStates();
    VerifyFilesFormatWhenConverterInstalled();
}

void CloseProject()
{
    // Saving comes first, so that closing the documents finds no saved change to ask about.
    SaveAllDocuments();
    CloseAllDocuments();
    if (frmWpjProjectManager *explorer = TheProjectExplorer()) {
        explorer->ClearLists();
        explorer->setWindowTitle(frmWpjProjectManager::PlainCaption());
    }
    // The values must be written before ClearCurrentProject empties them. A failed write is only
    // reported; the project closes all the same.
    if (!SaveCurrentProject())
        ShowStoreWriteFailed();
    ClearCurrentProject();
    RefreshExplorerCommands();
    // The flag falls before BindEngines, so the engines are bound again with no project open.
    App().project.gProjectOpen = false;
    BindEngines();
    UpdateDocumentCountStates();
}

void CreateNewProject()
{
    CurrentProject &c = App().project;
    {
        frmWpjNewProject dialog(TheProjectExplorer());
        dialog.exec();
        if (dialog.HitOk) {
            ClearCurrentProject();
            // The number is the count plus one: with 4 stored projects the key is made from 5.
            // WriteNewProject below gets the same 5, because the list grows only after the write
            // succeeds.
            c.gProjectKey = ProjectSectionName(gAllProjects().Count() + 1);
            c.gProjectName = dialog.CName->text();
            c.gProjectLocalFolder = dialog.CLocalDirectory->text();
            // The date is kept as text in the short format of the default locale, so its form
            // varies with the user's locale.
            c.gProjectDateCreated = QLocale().toString(CurrentDateTime(), QLocale::ShortFormat);
            c.gProjectFtpAddress = dialog.CFTPAddress->text();
            c.gProjectHttpRoot = dialog.CHTTPRoot->text();
            c.gProjectServerPlatform = qint16(dialog.CPlatform->currentData().toInt());
            c.gProjectFtpLogin = dialog.CUserID->text();
            c.gProjectBackgroundWatermark = 0;
            c.gProjectServerTest = dialog.CServerTest->text();
            c.gProjectUseServerTest = dialog.chkUseServer->isChecked() ? 1 : 0;
            NormalizeProjectAddresses();
            // no project is open: the page defaults are empty, as a new project's are
            Project p;
            p.Key = c.gProjectKey;
            p.DateCreated = c.gProjectDateCreated;
            CopyCurrentToProject(p);
            // a project the store could not take is neither listed nor opened: its section
            // would later land beyond the stored count, and the next run would never see it
            if (WriteNewProject(p, gAllProjects().Count() + 1)) {
                gAllProjects().Add(p, p.Key);
                c.gProjectsCount = gAllProjects().Count();
            } else {
                ShowStoreWriteFailed();
                ClearCurrentProject();
            }
        }
        dialog.CanUnload = true;
    }
    // A project that could not be stored has had its values cleared above, so its empty name ends
    // the road here, before any document is closed.
    if (c.gProjectName.isEmpty()) {
        ClearCurrentProject();
        return;
    }
    CloseAllDocuments();
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (explorer) {
        explorer->setWindowTitle(explorer->windowTitle() + QStringLiteral(" - ") + c.gProjectName);
        explorer->ClearLists();
        explorer->pmGetLocalDir(c.gProjectLocalFolder, -1);
    }
    c.gProjectOpen = true;
    // the engines take the project's flag and folder at once
    BindEngines();
    UpdateDocumentCountStates();
    VerifyFilesFormatWhenConverterInstalled();
}

void ShowProjectsManager()
{
    if (gAllProjects().Count() == 0) {
        ShowNoProjectWarning();
        return;
    }
    frmWpjProjectsManager dialog(TheProjectExplorer());
    dialog.FillProjectsList();
    dialog.exec();
}

void ReleaseProjects()
{
    // The explorer goes first, since closing it may still save an open project; the list is
    // emptied only after that.
    CloseProjectExplorer();
    gAllProjects().Clear();
}

} // namespace tav
