#include "core/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace tav {

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    Release();
}

QString SingleInstance::LockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/tavelo.lock");
}

bool SingleInstance::Acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(LockPath());
    // Only a dead owner makes the lock stale, however long the editor has been running.
    m_lock->setStaleLockTime(0);
    // tryLock itself removes a lock whose process is gone.
    return m_lock->tryLock(0);
}

void SingleInstance::Release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

} // namespace tav
