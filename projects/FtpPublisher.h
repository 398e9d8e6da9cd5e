#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tav {

class FtpClient;

// What one publish did.
struct FtpPublishSummary
{
    QStringList sent;        // files, relative to the local folder
    QStringList foldersMade; // folders, relative to the local folder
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
// one, missing folders are made and the files that are new, of another size or newer than the
// server's copy are sent; the rest is left alone. A file that fails is noted and the next one
// goes on; a lost connection stops the publish.
class FtpPublisher
{
public:
    struct Callbacks
    {
        // Before each file is looked at: done of total files so far, and the file.
        std::function<void(int done, int total, const QString &path)> progress;
        // Asked between transfers and during them; false stops the publish cleanly.
        std::function<bool()> keepGoing;
    };

    FtpPublisher(FtpClient &client, const QString &localFolder, Callbacks callbacks);
    FtpPublishSummary Publish();

private:
    void PublishFolder(const QString &relative, bool existsRemotely);
    bool KeepGoing();
    bool ConnectionLost(int number) const;
    // Notes the client's last error for path; true when the publish stops there (cancelled, no
    // connection, or stops asked).
    bool NoteFailure(const QString &path, bool stops);

    FtpClient &m_client;
    QString m_local; // ends with "/"
    Callbacks m_callbacks;
    FtpPublishSummary m_summary;
    int m_total = 0;
    int m_done = 0;
    bool m_stopped = false;
};

} // namespace tav
