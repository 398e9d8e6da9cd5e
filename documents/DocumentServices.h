#pragma once

namespace tav {

class frmTavDocument;

// Procedures of the documents subsystem that the document window calls but that other parts
// of the subsystem provide: they install them at start-up. Until one is installed the window
// goes without it; a save that is not installed counts as not done, so the window that asked
// for it stays open with its text.
struct DocumentServices
{
    // Each returns true once the document is written; false when the write failed, was refused
    // or its Save As dialog was cancelled.
    bool (*SaveDocument)(frmTavDocument &document) = nullptr;
    bool (*SaveDocumentAs)(frmTavDocument &document) = nullptr;
    bool (*SaveDocumentAsTemplate)(frmTavDocument &document) = nullptr;
    // The two passes over the enabled state of the commands.
    void (*UpdateCommandStates)() = nullptr;
    void (*UpdateDocumentCountStates)() = nullptr;
};

DocumentServices &Services();

// Shortcuts that do nothing while the procedure is not installed.
void UpdateCommandStates();
void UpdateDocumentCountStates();

// The document's text and selection events ask for the active-document pass through this: one
// key changes the text and moves the caret, and each would run the whole pass. The requests of
// one turn of the event loop make one pass, run when the text box has handled the event that
// made them, or at the next turn of the loop, whichever comes first; a pass run in between
// answers them.
void RequestCommandStates();
// Runs the pass now when a request waits for it.
void RunRequestedCommandStates();

} // namespace tav
