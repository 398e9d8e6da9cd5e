#pragma once

class QWidget;

namespace tav {

class frmWpjProjectManager;

// The project explorer window while it is loaded, else null.
frmWpjProjectManager *TheProjectExplorer();
// The explorer window tells that it is closing: it is no longer the loaded one (it is deleted
// once its events are done).
void ProjectExplorerClosed(frmWpjProjectManager *explorer);
// Shows the explorer, loading it first when it is not loaded.
void ShowProjectExplorer();
// Closes the explorer and the project open in it, keeping its window settings.
void CloseProjectExplorer();
// The explorer's captions in the interface language, and its listing again while a project is
// open (after a change of language).
void RetranslateProjectExplorer();

// Lets the user pick a stored project and opens it: every document closes (a changed one asks),
// the current-project values take the project's, the engines are bound again and the explorer
// shows its folder.
void OpenProject();
// Saves every changed document without a question, closes them, writes the project back with
// the time of the close and empties the current-project values.
void CloseProject();
// The New Project dialog; a confirmed project is stored under the next number and opened.
void CreateNewProject();
// The projects manager; it rewrites the store when it closes.
void ShowProjectsManager();
// At exit: the explorer and the project close, and the projects are let go.
void ReleaseProjects();

} // namespace tav
