#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace tav::test {

// Runs the work under a file-size limit of `bytes`, as on a full disk: a write past it fails
// (the signal it raises is ignored meanwhile). The limit binds root too. False, without running
// the work, when the limit cannot be set.
inline bool WithFileSizeLimit(rlim_t bytes, const std::function<void()> &work)
{
    struct rlimit before
    {
    };
    if (::getrlimit(RLIMIT_FSIZE, &before) != 0)
        return false;
    struct rlimit small = before;
    small.rlim_cur = bytes;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, oldHandler);
        return false;
    }
    work();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return true;
}

} // namespace tav::test
