#pragma once

#include <QString>

namespace tav {

// Shared values of the documents subsystem.
struct DocumentsState
{
    // The selection taken by CaptureSelectedText, put in front of the text that the next
    // InsertTextWithUndo inserts; one for all documents, emptied by that insertion.
    QString gCapturedSelection;
    // The tag opening that DocumentContainsTag looks for ("<html"), and its last answer.
    QString gTagToCheck;
    bool gTagFound = false;
};

} // namespace tav
