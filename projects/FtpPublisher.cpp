#include "projects/FtpPublisher.h"

#include "projects/FtpClient.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace tav {

namespace {

constexpr QDir::Filters kEntries =
    QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString Joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + u'/' + name;
}

enum class Comparison { UpToDate, Send, ServerNewer };

// The server's copy is the local file as it stands when it has the same size and is not older
// than the file. A copy of another size that is newer than the file was changed on the server
// (or sent from elsewhere) since: replacing it would lose that change.
Comparison Compare(const QFileInfo &local, const FtpEntry &remote)
{
    if (remote.folder || !remote.modified.isValid())
        return Comparison::Send;
    const qint64 localSeconds = local.lastModified().toSecsSinceEpoch();
    const qint64 remoteSeconds = remote.modified.toSecsSinceEpoch();
    if (remote.size == local.size())
        return localSeconds <= remoteSeconds ? Comparison::UpToDate : Comparison::Send;
    return remoteSeconds > localSeconds ? Comparison::ServerNewer : Comparison::Send;
}

// The listing's answer when the site's folder does not exist.
bool SiteFolderMissing(int number)
{
    return number == 9 || number == 19 || number == 78;
}

// Folders are walked, files sent; links to folders are left out so that a loop cannot hold
// the publish.
bool IsPublishedFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

FtpPublisher::FtpPublisher(FtpClient &client, const QString &localFolder, Callbacks callbacks)
    : m_client(client), m_local(QDir(localFolder).absolutePath() + u'/'),
      m_callbacks(std::move(callbacks))
{
}

FtpPublishSummary FtpPublisher::Publish()
{
    m_summary = {};
    m_done = 0;
    m_total = 0;
    m_stopped = false;
    m_skipAllNewer = false;
    QDirIterator files(m_local, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        ++m_total;
    }
    m_client.SetKeepGoing([this] {
        if (m_callbacks.keepGoing && !m_callbacks.keepGoing()) {
            m_summary.cancelled = true;
            return false;
        }
        return true;
    });
    PublishFolder(QString(), true);
    m_client.SetKeepGoing({});
    if (m_callbacks.progress && !m_stopped)
        m_callbacks.progress(m_total, m_total, QString());
    return m_summary;
}

bool FtpPublisher::KeepGoing()
{
    if (m_stopped)
        return false;
    if (m_callbacks.keepGoing && !m_callbacks.keepGoing()) {
        m_summary.cancelled = true;
        m_stopped = true;
    }
    return !m_stopped;
}

bool FtpPublisher::ConnectionLost(int number) const
{
    switch (number) {
    case 3:  // no usable address
    case 6:  // host not found
    case 7:  // no connection
    case 28: // no answer
    case 55: // sending failed
    case 56: // receiving failed
    case 60: // certificate refused
    case 67: // login refused
        return true;
    default:
        return false;
    }
}

bool FtpPublisher::NoteFailure(const QString &path, bool stops, bool file)
{
    const int number = m_client.ErrorNumber();
    if (number == FtpClient::ErrorAborted) {
        m_stopped = true; // cancelled: not a failure of the file
        return true;
    }
    const bool lost = stops || ConnectionLost(number);
    if (file || !lost)
        m_summary.failed.push_back({path, number, m_client.ErrorDescription()});
    if (lost) {
        m_summary.stopNumber = number;
        m_summary.stopDescription = m_client.ErrorDescription();
        m_stopped = true;
    }
    return m_stopped;
}

bool FtpPublisher::ShouldSend(const QString &path, const QFileInfo &local, const FtpEntry *remote)
{
    if (!remote)
        return true;
    switch (Compare(local, *remote)) {
    case Comparison::UpToDate:
        ++m_summary.unchanged;
        return false;
    case Comparison::Send:
        return true;
    case Comparison::ServerNewer:
        break;
    }
    NewerCopy answer = NewerCopy::Skip;
    if (!m_skipAllNewer && m_callbacks.replaceNewer)
        answer = m_callbacks.replaceNewer(path, remote->modified, local.lastModified());
    if (answer == NewerCopy::Replace)
        return true;
    if (answer == NewerCopy::SkipAll)
        m_skipAllNewer = true;
    m_summary.skipped << path;
    return false;
}

void FtpPublisher::PublishFolder(const QString &relative, bool existsRemotely)
{
    QHash<QString, FtpEntry> remote;
    if (existsRemotely) {
        QList<FtpEntry> entries;
        if (!m_client.List(relative, entries)) {
            // a site folder that is not there yet is made, and everything goes into it
            if (relative.isEmpty() && SiteFolderMissing(m_client.ErrorNumber()) &&
                m_client.MakeSiteFolder()) {
                m_summary.foldersMade << QString();
                PublishFolder(relative, false);
                return;
            }
            // without the site's own folder there is nothing to compare with
            NoteFailure(relative, relative.isEmpty());
            return;
        }
        for (const FtpEntry &entry : std::as_const(entries))
            remote.insert(entry.name, entry);
    }

    const QFileInfoList local =
        QDir(m_local + relative).entryInfoList(kEntries, QDir::Name | QDir::DirsLast);
    for (const QFileInfo &info : local) {
        if (!KeepGoing())
            return;
        const QString path = Joined(relative, info.fileName());
        if (IsPublishedFolder(info)) {
            const auto it = remote.constFind(info.fileName());
            const bool there = it != remote.constEnd() && it->folder;
            if (!there) {
                if (!m_client.MakeFolder(path)) {
                    if (NoteFailure(path, false))
                        return;
                    continue;
                }
                m_summary.foldersMade << path;
            }
            PublishFolder(path, there);
            if (m_stopped)
                return;
            continue;
        }
        if (!info.isFile())
            continue;
        if (m_callbacks.progress)
            m_callbacks.progress(m_done, m_total, path);
        ++m_done;
        const auto it = remote.constFind(info.fileName());
        if (!ShouldSend(path, info, it != remote.constEnd() ? &*it : nullptr))
            continue;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            m_summary.failed.push_back(
                {path, FtpClient::ErrorLocalFile,
                 FtpErrorText(FtpClient::ErrorLocalFile, file.errorString())});
            continue;
        }
        if (m_client.Upload(path, file))
            m_summary.sent << path;
        else if (NoteFailure(path, false, true))
            return;
    }
}

} // namespace tav
