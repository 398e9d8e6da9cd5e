#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace tav {

// Replace All in one file on disk. Only the replaced text changes: the file is decoded by its
// encoding alone, so it keeps that encoding and every line keeps its own ending. A file without
// an occurrence is not touched.
struct DiskReplaceResult
{
    enum Outcome {
        Written,    // replaced (count may be 0: then left untouched)
        Binary,     // holds NUL bytes: not a page, left alone
        NotRead,    // could not be read: left alone
        NotWritten, // could not be written (or its encoding cannot hold the new text)
    };
    Outcome outcome = NotRead;
    int count = 0;
    QString reason; // why it was not read or written
};

// Told after each replacement: the position after it in the new text, and the new text's length
// as it stands then.
using DiskReplaceProgress = std::function<void(qsizetype position, qsizetype length)>;

// Files replaced as one batch, each atomically and durably, without a sync for each file: each
// new file is written beside its original under a hidden temporary name, then Commit makes them
// all durable with one sync of their file system (a few files are synced each on its own),
// renames each over its original (which stays whole until then) and syncs their folders.
// Temporary files never outlive the batch.
class DiskReplaceBatch
{
public:
    DiskReplaceBatch() = default;
    DiskReplaceBatch(const DiskReplaceBatch &) = delete;
    DiskReplaceBatch &operator=(const DiskReplaceBatch &) = delete;
    ~DiskReplaceBatch();

    // Reads the file, replaces, and writes the new text beside it with the file's permissions.
    // Written means staged: the file changes at the next Commit.
    DiskReplaceResult Stage(const QString &path, const QString &what, const QString &with,
                            bool matchCase, bool wholeWord,
                            const DiskReplaceProgress &progress = {});
    // The file (under any spelling of its path) waits in the batch: staging it again would
    // replace in its old text.
    bool Holds(const QString &path) const;
    bool IsEmpty() const { return m_staged.empty(); }
    qint64 StagedBytes() const { return m_bytes; }

    // A staged file that could not be put in place: it is left as it was.
    struct Failure
    {
        QString path;
        int count = 0;
        QString reason;
    };
    // Puts every staged file in place, in the order staged; the batch is empty afterwards.
    QList<Failure> Commit();

private:
    struct Staged
    {
        QString path;      // as the caller named it
        QByteArray target; // the file itself, links resolved
        QByteArray temp;
        int count = 0;
    };
    void Discard();
    std::vector<Staged> m_staged;
    QSet<QByteArray> m_targets;
    qint64 m_bytes = 0;
};

// One file through a batch of its own.
DiskReplaceResult ReplaceInFileOnDisk(const QString &path, const QString &what, const QString &with,
                                      bool matchCase, bool wholeWord);

// The file is one of the open documents', by its canonical path: a symbolic link to an open page
// or another spelling of its path counts as that page.
bool IsOpenInEditor(const QString &path);

} // namespace tav
