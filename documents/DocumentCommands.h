#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace tav {

class frmTavDocument;
struct CommonDialog;

// The most document windows that can be open at once.
constexpr int MaxDocumentCount = 32767;

// ---- Finding and preparing document windows ----
// The document windows, the most recently loaded first.
QList<frmTavDocument *> DocumentWindowsNewestFirst();
// The window is a document window.
bool IsDocumentWindow(QWidget *Window);
// A document window holds the file (paths compare exactly, relative ones made absolute).
bool IsDocumentOpen(const QString &Path);
// Untitled: the CompletePath is still the "WebPage" name.
bool IsUntitled(const frmTavDocument &document);
// Empty: no text and never read from or written to a file.
bool IsEmptyDocument(const frmTavDocument &document);
// Makes the window the active document.
void ActivateDocument(frmTavDocument &document);
// Makes an empty document window active, reusing one when there is one; false at the document
// limit with no empty document to reuse.
bool PrepareEmptyDocument();

// ---- The opening road ----
// What follows a load or a write into a document, for every caller: the read-only lock, the
// recent file, the command states, the undo flags, the open-documents list and its modified mark;
// gFileError goes back to 0.
void FinishOpeningRoad(frmTavDocument &Doc, const QString &Path);
// Prepare an empty document, read the file into it and finish the road. False when no document
// could be prepared or the file could not be read (already reported).
bool OpenFileInEmptyDocument(const QString &Path);
// Prepare an empty document, put the page's text into it, write it to the file and finish the
// road (the page just written is not locked). False when no document could be prepared or the
// write failed (already reported; the document stays, modified).
bool WritePageInEmptyDocument(const QString &Path, const QString &text);

// ---- The commands ----
// A new untitled document window, active; null at the document limit (after the warning).
frmTavDocument *NewDocument();
// Opens the file in an empty document window; an empty or blank path asks for one.
void OpenDocumentFile(const QString &Path = {});
// The file chosen in the Open dialog (empty when cancelled); notes its read-only box.
QString AskFileToOpen();
// Locks the active document when the file last read is read-only: the caption shows the mark
// and Paste is disabled.
void LockReadOnlyDocument();
void LockReadOnlyDocument(frmTavDocument &document);
// Each true once the document is written; false when the write failed, was refused or the
// dialog was cancelled.
bool SaveDocument(frmTavDocument &Doc);
bool SaveDocumentAs(frmTavDocument &Doc);
// Saves every changed document, the newest first (Save As for untitled ones).
void SaveAllDocuments();
// Asks about unsaved changes, then closes the window. False when it stays open: the user
// cancelled, or the save failed or was cancelled.
bool CloseDocument(frmTavDocument &Doc);
// Closes every document window; each asks its own question.
void CloseAllDocuments();
void MaximizeActiveDocument();
// 1: the document limit is reached; 2: a list of files is full.
void ShowDocumentWarning(int Kind);
void ShowPrinterSetup(CommonDialog &Dialog);

// Gives the document windows the save commands they call from their closing question (those not
// given yet); NewDocument does it before its first window.
void InstallDocumentCommands();

} // namespace tav
