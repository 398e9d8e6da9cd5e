#pragma once

#include "platform/OptionalTools.h"
#include "projects/FtpTools.h"

namespace tav::test {

// The FTP client and the site manager provided for as long as the object lives.
struct ProvidedFtpTools
{
    ProvidedFtpTools() { ProvideFtpTools(); }
    ~ProvidedFtpTools()
    {
        OptionalTools().Unregister(QString::fromUtf16(ProgIdFtpClient));
        OptionalTools().Unregister(QString::fromUtf16(ProgIdSiteManager));
    }
    ProvidedFtpTools(const ProvidedFtpTools &) = delete;
    ProvidedFtpTools &operator=(const ProvidedFtpTools &) = delete;
};

} // namespace tav::test
