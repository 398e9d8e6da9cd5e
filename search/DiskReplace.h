#pragma once

#include <QString>

namespace tav {

// Replace All in one file on disk. Only the replaced text changes: the file is decoded by its
// encoding alone, so it keeps that encoding and every line keeps its own ending, and it is
// written back through a save file, so a failure mid-write leaves the old file whole. A file
// without an occurrence is written back byte for byte as it was.
struct DiskReplaceResult
{
    enum Outcome {
        Written,    // replaced (count may be 0) and written back
        Binary,     // holds NUL bytes: not a page, left alone
        NotRead,    // could not be read: left alone
        NotWritten, // could not be written (or its encoding cannot hold the new text)
    };
    Outcome outcome = NotRead;
    int count = 0;
    QString reason; // why it was not read or written
};
DiskReplaceResult ReplaceInFileOnDisk(const QString &path, const QString &what,
                                      const QString &with, bool matchCase, bool wholeWord);

// The file is one of the open documents', by its canonical path: a symbolic link to an open page
// or another spelling of its path counts as that page.
bool IsOpenInEditor(const QString &path);

} // namespace tav
