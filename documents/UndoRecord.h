#pragma once

#include "core/CommandCode.h"

#include <QString>

class QPlainTextEdit;

namespace tav {

class frmTavDocument;

// One level of undo per document, held in its members UndoValue, UndoText, UndoStart, SelLong,
// HInitUndo and HInitRedo. Every change takes the snapshot first, changes the text through the
// selection, stores its code and the two flags, and refreshes the Undo and Repeat commands.

// Keeps the text, selection start and length as they are now; Undo becomes unavailable until
// the change sets its flags.
void TakeUndoSnapshot(frmTavDocument &document);
// Sets the two flags. Repeat is offered only when the Repeat dispatcher can run UndoValue, so
// the code is stored first.
void SetUndoRedoFlags(frmTavDocument &document, bool undo, bool redo);
// Show the document's Undo or Repeat state on the main window's Edit menu and toolbar.
void RefreshUndoCommand(const frmTavDocument &document);
void RefreshRedoCommand(const frmTavDocument &document);
void RefreshUndoRedoCommands(const frmTavDocument &document);
// The Undo and Repeat commands after the last document window closed.
void ShowUndoRedoUnavailable();
// Puts the snapshot back and clears both flags; the document counts as modified.
void UndoLastChange(frmTavDocument &document);
// Edit > Repeat: runs the command of the active document's last change again.
void RepeatCommandOnActiveDocument();
// Keeps the selected text of the box for the next InsertTextWithUndo.
void CaptureSelectedText(const QPlainTextEdit &textBox);
// Replaces the selection by the captured selection followed by text, as one undoable change
// recorded under code; the capture is used up.
void InsertTextWithUndo(frmTavDocument &document, const QString &text, CommandCode code,
                        bool captureNow, bool undo, bool redo);

} // namespace tav
