#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tav {

// One running editor per user: a lock file in the user's runtime folder, held for the whole
// run. A lock left by a run that crashed is reclaimed, since its process is gone.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();
    // True when this process now holds the lock; false when another instance holds it.
    bool Acquire();
    void Release();
    static QString LockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tav
