#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QFileInfo;

namespace tav {

class FtpClient;
struct FtpEntry;

// What one publish did.
struct FtpPublishSummary
{
    QStringList sent;        // files, relative to the local folder
    QStringList foldersMade; // folders, relative to the local folder ("" the site's own)
    QStringList skipped;     // files whose newer server copy the user kept
    int unchanged = 0;
    struct Failure
    {
        QString path;
        int number = 0;
        QString description;
    };
    QList<Failure> failed;
    bool cancelled = false;
    // A failure that stopped the whole publish (no connection, login refused): number not 0.
    int stopNumber = 0;
    QString stopDescription;
};

// Publishes a local folder to the site's folder: the remote tree is compared with the local
// one, missing folders are made (the site's own folder too) and the files that are new, of
// another size or newer than the server's copy are sent; the rest is left alone. A file whose
// server copy is newer than it is sent only when the user says so. A file that fails is noted
// and the next one goes on; a lost connection stops the publish, the file it broke counted as
// failed.
class FtpPublisher
{
public:
    enum class NewerCopy { Replace, Skip, SkipAll };
    struct Callbacks
    {
        // Before each file is looked at: done of total files so far, and the file.
        std::function<void(int done, int total, const QString &path)> progress;
        // Asked between transfers and during them; false stops the publish cleanly.
        std::function<bool()> keepGoing;
        // Whether to replace a server copy newer than the local file (path relative to the
        // local folder, the two times). Without it such a copy is kept.
        std::function<NewerCopy(const QString &path, const QDateTime &server,
                                const QDateTime &local)>
            replaceNewer;
    };

    FtpPublisher(FtpClient &client, const QString &localFolder, Callbacks callbacks);
    FtpPublishSummary Publish();

private:
    void PublishFolder(const QString &relative, bool existsRemotely);
    bool KeepGoing();
    bool ConnectionLost(int number) const;
    // Notes the client's last error for path; true when the publish stops there (cancelled, no
    // connection, or stops asked). A file's failure is counted even when it stops the publish.
    bool NoteFailure(const QString &path, bool stops, bool file = false);
    // Whether the local file goes to the server, which holds remote (or nothing).
    bool ShouldSend(const QString &path, const QFileInfo &local, const FtpEntry *remote);

    FtpClient &m_client;
    QString m_local; // ends with "/"
    Callbacks m_callbacks;
    FtpPublishSummary m_summary;
    int m_total = 0;
    int m_done = 0;
    bool m_stopped = false;
    bool m_skipAllNewer = false;
};

} // namespace tav
