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

// The server's copy is the local file as it stands: same size, and not older than the file.
bool IsUpToDate(const QFileInfo &local, const FtpEntry &remote)
{
    if (remote.folder || remote.size != local.size() || !remote.modified.isValid())
        return false;
    const qint64 localSeconds = local.lastModified().toSecsSinceEpoch();
    return localSeconds <= remote.modified.toSecsSinceEpoch();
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

bool FtpPublisher::NoteFailure(const QString &path, bool stops)
{
    const int number = m_client.ErrorNumber();
    if (number == FtpClient::ErrorAborted) {
        m_stopped = true; // cancelled: not a failure of the file
    } else if (stops || ConnectionLost(number)) {
        m_summary.stopNumber = number;
        m_summary.stopDescription = m_client.ErrorDescription();
        m_stopped = true;
    } else {
        m_summary.failed.push_back({path, number, m_client.ErrorDescription()});
    }
    return m_stopped;
}

void FtpPublisher::PublishFolder(const QString &relative, bool existsRemotely)
{
    QHash<QString, FtpEntry> remote;
    if (existsRemotely) {
        QList<FtpEntry> entries;
        if (!m_client.List(relative, entries)) {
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
        if (it != remote.constEnd() && IsUpToDate(info, *it)) {
            ++m_summary.unchanged;
            continue;
        }
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            m_summary.failed.push_back(
                {path, FtpClient::ErrorLocalFile,
                 FtpErrorText(FtpClient::ErrorLocalFile, file.errorString())});
            continue;
        }
        if (m_client.Upload(path, file))
            m_summary.sent << path;
        else if (NoteFailure(path, false))
            return;
    }
}

} // namespace tav
