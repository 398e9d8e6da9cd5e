#pragma once

namespace tav {

// The program's entry after the platform is installed: settles the language, refuses a second
// instance and a mismatching installation, and shows the splash window. True when the editor
// goes on in the event loop; false when it refused to start (the message was shown).
bool Main();

// The orderly exit: closes the documents, records the main window's placement, deletes the
// empty data files, writes every general setting, unloads the main window and ends the event
// loop. unloadMode is the close reason; it changes nothing. False when a document refused to
// close (its save failed or was cancelled): then nothing else is done and the editor stays.
bool QuitApplication(int unloadMode);

// Releases the single-instance lock (the process is ending, or a test is done with it).
void ReleaseInstanceLock();

} // namespace tav
