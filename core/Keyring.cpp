/*
 * Turns the keychain library's asynchronous jobs into calls that wait, and holds the keyring the
 * program gets. A system keyring call first makes sure a session bus runs, then hands a new job to
 * Run, which turns a local event loop until the job ends or the time is up. The memory keyring
 * gives the same kinds of answer from a hash. TheKeyring() makes the default on first use, unless
 * one was installed before.
 */
#include "core/Keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace tav {

// Every secret of the program sits under this service name.
static const QString kService = QStringLiteral("Tavelo");

namespace {

// Starts out unfinished and with an error, so a job that timed out cannot read as a success.
struct JobResult
{
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs the job until it finishes or the time is up. The job deletes itself when it finishes,
// even after we stopped waiting, so a late answer never reaches a destroyed caller.
std::shared_ptr<JobResult> Run(QKeychain::Job *job, int timeoutMs)
{
    auto result = std::make_shared<JobResult>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    // The loop is the connection's context: when Run returns and the loop is destroyed, the
    // connection goes with it, and a late finish cannot touch the dead reference.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [result, &loop](QKeychain::Job *done) {
        result->finished = true;
        result->error = done->error();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            result->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). A quit() before exec() has no effect, so entering the loop
    // then would wait out the whole timeout.
    if (!result->finished)
        loop.exec();
    return result;
}

} // namespace

bool SessionBusRuns(const QString &busAddress, const QString &runtimeFolder)
{
    // An address that is set is judged by its text alone: "unix:path=/run/user/1000/bus" counts
    // without a look at the socket, and the runtime folder is not consulted.
    if (!busAddress.trimmed().isEmpty())
        return !busAddress.contains(QStringLiteral("autolaunch:")) &&
               !busAddress.trimmed().startsWith(QStringLiteral("disabled:"));
    if (runtimeFolder.isEmpty())
        return false;
    struct stat info
    {
    };
    const QByteArray socket = QFile::encodeName(runtimeFolder + QStringLiteral("/bus"));
    return ::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::geteuid();
}

bool SessionBusRuns()
{
    return SessionBusRuns(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                          qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

void KeepSessionBusFromStarting()
{
    if (!SessionBusRuns() && qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").trimmed().isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

Keyring::Answer SystemKeyring::ReadSecret(const QString &name)
{
    if (!SessionBusRuns())
        return {};
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(name);
    const auto result = Run(job, m_timeoutMs);
    if (!result->finished)
        return {};
    if (result->error == QKeychain::NoError)
        return {Status::Found, result->text};
    // Kept apart from the other errors, which end as the default answer, Unavailable, just as a
    // timeout does.
    if (result->error == QKeychain::EntryNotFound)
        return {Status::NotFound, {}};
    return {};
}

bool SystemKeyring::WriteSecret(const QString &name, const QString &secret)
{
    if (!SessionBusRuns())
        return false;
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(name);
    job->setTextData(secret);
    const auto result = Run(job, m_timeoutMs);
    return result->finished && result->error == QKeychain::NoError;
}

bool SystemKeyring::DeleteSecret(const QString &name)
{
    if (!SessionBusRuns())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(name);
    const auto result = Run(job, m_timeoutMs);
    // A missing entry is a success too, since nothing is held under the name either way.
    return result->finished &&
           (result->error == QKeychain::NoError || result->error == QKeychain::EntryNotFound);
}

Keyring::Answer MemoryKeyring::ReadSecret(const QString &name)
{
    if (!available)
        return {};
    const auto it = secrets.constFind(name);
    if (it == secrets.constEnd())
        return {Status::NotFound, {}};
    return {Status::Found, *it};
}

bool MemoryKeyring::WriteSecret(const QString &name, const QString &secret)
{
    if (!available)
        return false;
    secrets.insert(name, secret);
    return true;
}

bool MemoryKeyring::DeleteSecret(const QString &name)
{
    if (!available)
        return false;
    secrets.remove(name);
    return true;
}

static std::unique_ptr<Keyring> &Installed()
{
    static std::unique_ptr<Keyring> keyring;
    return keyring;
}

Keyring &TheKeyring()
{
    // Test mode is asked only when a keyring has to be made; turning it on later does not replace
    // one already held.
    std::unique_ptr<Keyring> &keyring = Installed();
    if (!keyring) {
        if (QStandardPaths::isTestModeEnabled())
            keyring = std::make_unique<MemoryKeyring>();
        else
            keyring = std::make_unique<SystemKeyring>();
    }
    return *keyring;
}

void SetKeyring(std::unique_ptr<Keyring> keyring)
{
    // Destroys the keyring held before, which ends every reference TheKeyring() gave to it. After
    // a null pointer the next TheKeyring() makes the default again.
    Installed() = std::move(keyring);
}

} // namespace tav
