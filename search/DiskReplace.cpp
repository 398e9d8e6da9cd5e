#include "search/DiskReplace.h"

#include "core/AppState.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFiles.h"
#include "documents/FileForm.h"
#include "documents/frmTavDocument.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "search/ModInitWeb.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>
#include <set>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {

static QString Canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? AbsoluteFilePath(path) : canonical;
}

bool IsOpenInEditor(const QString &path)
{
    if (App().gDocCount <= 0 || path.isEmpty())
        return false;
    const QString target = Canonical(path);
    for (const frmTavDocument *doc : DocumentWindowsNewestFirst()) {
        if (!doc->CompletePath.isEmpty() && Canonical(doc->CompletePath) == target)
            return true;
    }
    return false;
}

// The file itself, its links resolved; empty when it is gone.
static QByteArray TargetOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QByteArray() : QFile::encodeName(canonical);
}

static QByteArray FolderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : file.left(slash);
}

// Writes the bytes to a new hidden file beside the target, with the target's permissions: its
// name, or empty with the error (and no file left).
static QByteArray WriteBeside(const QByteArray &target, const QByteArray &bytes, int &error)
{
    struct stat info
    {
    };
    if (::stat(target.constData(), &info) != 0) {
        error = errno;
        return {};
    }
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temp = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return {};
    }
    bool ok = ::fchmod(fd, info.st_mode & 07777) == 0;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= written;
    }
    if (!ok)
        error = errno ? errno : EIO;
    // the writing to the disk starts now, while the next files are replaced; the commit's sync
    // then waits for little
    if (ok)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return {};
    }
    return temp;
}

static bool SyncFile(const QByteArray &path, int &error)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok)
        error = errno;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

DiskReplaceBatch::~DiskReplaceBatch()
{
    Discard();
}

void DiskReplaceBatch::Discard()
{
    for (const Staged &file : m_staged)
        ::unlink(file.temp.constData());
    m_staged.clear();
    m_targets.clear();
    m_bytes = 0;
}

bool DiskReplaceBatch::Holds(const QString &path) const
{
    return !m_targets.isEmpty() && m_targets.contains(TargetOf(path));
}

DiskReplaceResult DiskReplaceBatch::Stage(const QString &path, const QString &what,
                                          const QString &with, bool matchCase, bool wholeWord,
                                          const DiskReplaceProgress &progress)
{
    DiskReplaceResult result;
    FileRead read = ReadFileBytes(path);
    if (!read.ok) {
        result.reason = read.reason;
        return result;
    }
    if (read.bytes.contains('\0')) {
        result.outcome = DiskReplaceResult::Binary;
        return result;
    }
    TextEncoding encoding = TextEncoding::Utf8;
    const QString text = DecodeTextBytes(read.bytes, encoding);
    const ReplaceAllChange change = ReplaceAllOccurrences(text, what, matchCase, wholeWord);
    result.outcome = DiskReplaceResult::Written;
    if (change.count == 0) {
        if (progress)
            progress(text.size(), text.size());
        return result;
    }
    QString changed;
    changed.reserve(text.size() + change.count * (with.size() - what.size()));
    qsizetype from = 0;
    for (const qsizetype at : change.positions) {
        changed.append(QStringView(text).sliced(from, at - from));
        changed.append(with);
        from = at + what.size();
        if (progress)
            progress(changed.size(), changed.size() + text.size() - from);
    }
    changed.append(QStringView(text).sliced(from));
    if (progress)
        progress(changed.size(), changed.size()); // nothing further: the end of the file
    const std::optional<QByteArray> bytes = EncodeTextBytes(changed, encoding);
    if (!bytes) {
        result.outcome = DiskReplaceResult::NotWritten;
        result.reason = Texts().Text(u"DiskReplaceEncodingText");
        return result;
    }
    const QByteArray target = TargetOf(path);
    int error = ENOENT;
    const QByteArray temp = target.isEmpty() ? QByteArray() : WriteBeside(target, *bytes, error);
    if (temp.isEmpty()) {
        result.outcome = DiskReplaceResult::NotWritten;
        result.reason = qt_error_string(error);
        return result;
    }
    m_staged.push_back({path, target, temp, change.count});
    m_targets.insert(target);
    m_bytes += bytes->size();
    result.count = change.count;
    return result;
}

// Up to this many files, a commit syncs each file rather than their file system.
static constexpr size_t FewFiles = 64;

QList<DiskReplaceBatch::Failure> DiskReplaceBatch::Commit()
{
    QList<Failure> failures;
    const std::vector<Staged> staged = std::move(m_staged);
    m_staged.clear();
    m_targets.clear();
    m_bytes = 0;
    if (staged.empty())
        return failures;

    // one sync for each file system makes every new file durable; where it fails, each file
    // of that folder is synced on its own, so that only a file that failed is left out. Only a
    // few files are synced each on its own from the start: that costs less than a sync of the
    // whole file system, which also waits for whatever other programs have written.
    const bool few = staged.size() <= FewFiles;
    std::map<QByteArray, int> folders;
    std::set<QByteArray> unsynced;
    std::map<dev_t, bool> systems;
    for (const Staged &file : staged) {
        const QByteArray folder = FolderOf(file.target);
        if (folders.count(folder))
            continue;
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folders[folder] = fd;
        struct stat info
        {
        };
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            unsynced.insert(folder);
            continue;
        }
        auto system = systems.find(info.st_dev);
        if (system == systems.end())
            system = systems.emplace(info.st_dev, !few && ::syncfs(fd) == 0).first;
        if (!system->second)
            unsynced.insert(folder);
    }
    for (const Staged &file : staged) {
        int error = 0;
        const bool synced = !unsynced.count(FolderOf(file.target)) || SyncFile(file.temp, error);
        if (!synced || ::rename(file.temp.constData(), file.target.constData()) != 0) {
            if (synced)
                error = errno;
            ::unlink(file.temp.constData());
            failures.append({file.path, file.count, qt_error_string(error)});
        }
    }
    // the new names are durable too
    for (const auto &[folder, fd] : folders) {
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return failures;
}

DiskReplaceResult ReplaceInFileOnDisk(const QString &path, const QString &what, const QString &with,
                                      bool matchCase, bool wholeWord)
{
    DiskReplaceBatch batch;
    DiskReplaceResult result = batch.Stage(path, what, with, matchCase, wholeWord);
    const QList<DiskReplaceBatch::Failure> failures = batch.Commit();
    if (!failures.isEmpty()) {
        result.outcome = DiskReplaceResult::NotWritten;
        result.count = 0;
        result.reason = failures.first().reason;
    }
    return result;
}

} // namespace tav
