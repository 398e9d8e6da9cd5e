#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace tav {

class TextBox;

// Find and replace in the open documents, through the one search state (App().find).

// Edit > Find: the Find dialog with the active document's selection as search text.
void ShowFindDialog();
// Edit > Replace, and Repeat of a replacement: the Replace dialog with the active document's
// selection as search text.
void ShowReplaceDialog();
// Edit > Replace (On Disk): the Replace On Disk dialog over the main window.
void ShowReplaceOnDiskDialog();
// File > Open > Folders: the Select Files dialog, which opens the files gathered in it.
void ShowOpenFolderDialog();
// Tools > Data Files Manager and its toolbar button: the editor of the history lists.
void ShowFilesManager();
// Edit > Find Next: searches on with the last search text, or asks for one.
void FindNextOrAsk();
// Finds the next (or, searching up, the previous) occurrence of gFindText from the box's
// selection and selects it, or reports that there is none; the search never wraps around.
void FindTextInDocument(TextBox &textBox);
// Replaces every occurrence of gFindText in the box by gReplaceText, counting them in
// gReplaceCount, while gLoopRunning is set (the caller sets it, the loop clears it). The caret
// ends at its old offset, nothing selected, and the progress bar at its maximum.
void ReplaceAllInText(TextBox &textBox);

// Shows whether Find Next (Edit menu item 10) can run.
void EnableFindNext(bool enabled);
// The message after a search that found nothing.
void ShowNotFound();

// The pieces of the two searches, on plain text.

// What a find compares: the search text, between two spaces in whole-word mode.
QString FindPattern(const QString &findText, bool wholeWord);
// The position of the pattern's hit searched from the caret: downward the first occurrence at
// caret + step or later, upward the last one that begins before the caret; -1 for none.
qsizetype LocateOccurrence(QStringView text, QStringView pattern, qsizetype caret, int step,
                           bool down, Qt::CaseSensitivity cs);

// The occurrences that a replace-all replaces, left to right, each searched behind the
// previous one (so a replacement holding the search text is not searched again). A whole word
// has no letter or digit right before or after it.
struct ReplaceAllChange
{
    int count = 0;
    QList<qsizetype> positions;
};
ReplaceAllChange ReplaceAllOccurrences(QStringView text, QStringView what, bool matchCase,
                                       bool wholeWord);

} // namespace tav
