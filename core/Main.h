#pragma once

#include <functional>

namespace tav {

// The program's entry after the platform is installed: settles the language, refuses a second
// instance and a mismatching installation, and shows the splash window. True when the editor
// goes on in the event loop; false when it refused to start (the message was shown).
bool Main();

// The orderly exit: closes the documents, updates the commands that depend on the number of
// documents, records the main window's placement, closes the help window, deletes the empty
// data files, writes every general setting, releases the built-in viewer, unloads the main
// window and ends the event loop. unloadMode is the close reason; it changes nothing. False
// when a document refused to close (its save failed or was cancelled): then nothing else is
// done and the editor stays.
bool QuitApplication(int unloadMode);

// What the exit calls in the layers above core, which core cannot see: main() installs them.
// A procedure that is not installed is skipped.
struct ExitProcedures
{
    // Recomputes the commands enabled by the number of open documents.
    std::function<void()> UpdateDocumentCountStates;
    // Closes the project explorer and the project open in it, and lets the projects go.
    std::function<void()> ReleaseProjects;
};
void SetExitProcedures(ExitProcedures procedures);

// Releases the single-instance lock (the process is ending, or a test is done with it).
void ReleaseInstanceLock();

} // namespace tav
