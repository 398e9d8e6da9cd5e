#pragma once

#include <QString>

namespace tav {

// Shared values of the document files, one set for the whole program: only one file
// operation runs at a time.
struct DocumentFilesState
{
    // 0 when the last load or write was done; 1 when it failed or was refused.
    int gFileError = 0;
    // The file last read into a document is read-only, or was chosen with the Open dialog's
    // read-only box ticked.
    bool gOpenReadOnly = false;
    // The file being opened was chosen with the read-only box ticked.
    bool gAskedReadOnly = false;
    // A document's CompletePath just before and just after a load or write replaced it; the
    // open-documents list re-keys the document's row from them and empties both.
    QString gPreviousPath;
    QString gNewPath;
    // 1 only while Save As Template writes: the write leaves the document's path alone.
    bool gSaveAsTemplate = false;
};

DocumentFilesState &Files();
// Fresh values (test fixtures), and the file-system seams back to the real ones.
void ResetDocumentFilesState();

} // namespace tav
