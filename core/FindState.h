#pragma once

#include <QString>
#include <QtGlobal>

namespace tav {

// The one search state of the program, shared by the Find and Replace dialogs, Find Next and
// the long text loops. Nothing of it is saved: every run starts from these values.
struct FindState
{
    QString gFindText;         // the text to find
    QString gReplaceText;      // the replacement of the replace-all operations
    int gFindMatchCase = 0;    // 1: letters must match in case
    int gFindWholeWord = 0;    // 1: whole-word matching
    int gFindDirection = 0;    // 1 down (towards the end); any other value up
    bool gFindRestart = false; // the search text was changed in a dialog
    qint32 gLastFoundPos = 0;  // the selection start left by the last search
    qint32 gReplaceActive = 0; // 1 while the Replace dialog is loaded
    qint32 gReplaceCount = 0;  // replacements of the running replace-all
    // True while a long text loop runs (stripping the tags, replacing all).
    bool gLoopRunning = false;
};

} // namespace tav
