#pragma once

#include "documents/FileForm.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace tav {

class frmTavDocument;

// What the file operations ask of the file system. Tests replace a part to act out what they
// cannot arrange for real (a read-only file while running as root, a disk that fills up part-way
// through a save); ResetDocumentFilesState puts the real ones back.
struct DocumentFileSystem
{
    // The file carries the read-only attribute; empty: the utility library's test.
    std::function<bool(const QString &path)> IsReadOnly;
    // Writes the bytes of a save; empty: the file's own write. Returns the bytes written, -1 on
    // failure.
    std::function<qint64(QIODevice &file, const QByteArray &bytes)> Write;
};
DocumentFileSystem &FileSystemSeam();

// The largest file that is opened as a page.
constexpr qint64 MaxDocumentFileSize = qint64(64) * 1024 * 1024;

// A file's bytes, read whole. Only a regular file is ever opened: a folder, a device or a pipe
// is refused before it is touched, since opening one could hang or act on a device.
struct FileRead
{
    bool ok = false;
    QByteArray bytes;
    QString reason; // why it failed, for the second line of the message
};
FileRead ReadFileBytes(const QString &path);

// Writes the bytes through a save file: the previous file is replaced, its permissions kept, only
// once every byte is on disk, so a failure leaves it whole. A folder, a device or a pipe is never
// replaced. False with the reason on failure.
bool SaveFileBytes(const QString &path, const QByteArray &bytes, QString &reason);

// The path made absolute (against the current folder) and without "." and ".." steps; an empty
// path stays empty. Paths compare exactly once in this form.
QString AbsoluteFilePath(const QString &path);

// The encoding the document's file was read in (a new document: UTF-8).
TextEncoding DocumentEncoding(const frmTavDocument &document);
void SetDocumentEncoding(frmTavDocument &document, TextEncoding encoding);
// True once bytes beyond ASCII (or a byte-order mark) read or written tie the page to its
// encoding; until then a save follows the charset the page declares.
bool EncodingDecided(const frmTavDocument &document);
void SetEncodingDecided(frmTavDocument &document, bool decided);
// Puts a file's text into the page, with the ending of each line (the text box keeps them) and
// the encoding. The page's record of its last change is lost: the caller resets the undo members.
void PutFileText(frmTavDocument &document, const FileText &file);
// The page's text with the endings its lines remember, in the document's encoding.
FileText DocumentFileText(const frmTavDocument &document);

// The size and modification time of the document's own file as the program last read or wrote
// it. ChangedOnDisk: the file is there and either differs, so another program wrote it since.
void RememberDiskStamp(frmTavDocument &document, const QString &path);
bool ChangedOnDisk(const frmTavDocument &document, const QString &path);

// Reads the file into the document, which becomes that file's window (path, caption, flags,
// undo record cleared). Files().gFileError is 1 after a failure (reported with the path) and when
// the document already holds that path (nothing said). True when done.
bool LoadFileIntoDocument(const QString &Path, frmTavDocument &Doc);
// The same for a file named on the command line, followed by the rest of the opening road; a
// read-only file opens locked. Only ever sets gFileError to 1.
bool LoadCommandLineFile(const QString &Path, frmTavDocument &Doc);
// Writes the page to the file in the save format (the project's while a project is open) and the
// document's encoding, or for a page without a file the encoding its META declares; a
// declaration that disagrees with it, or a character it cannot hold, offers UTF-8 with the
// declaration changed to match (refused: nothing is written when a character would be lost).
// Unless gSaveAsTemplate, the file becomes the document's. A read-only target is refused. The
// previous file stays as it was when the write fails. True when done.
bool WriteDocumentFile(const QString &Path, frmTavDocument &Doc);
// Told of each file WriteDocumentFile has written whole, by its full path: the project explorer
// keeps its row of the file up to date. One listener; an empty one tells no one.
void SetDocumentWrittenListener(std::function<void(const QString &path)> listener);

// File > Insert Text: asks for a text file and inserts it at the active document's caret.
void InsertTextFile();
// Inserts the file's text, without its leading and trailing spaces, in place of the selection as
// one undoable change (code 5).
void InsertFileAtCaret(const QString &Path, frmTavDocument &Doc);

} // namespace tav
