#pragma once

#include "tests/projects/ProjectFixture.h"
#include "tests/projects/ProvidedFtpTools.h"
#include "tests/support/FtpServer.h"

#include <optional>

namespace tav::test {

// The program's FTP commands against a real server on loopback: the FTP tools are provided for
// the test, and the server is the test's to start. Skips when the server's library is missing.
class FtpFixture : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        if (!FtpServer::Installed())
            GTEST_SKIP() << "pyftpdlib is not installed (scripts/setup)";
        tools.emplace();
    }
    void TearDown() override
    {
        tools.reset();
        ProjectFixture::TearDown();
    }

    std::optional<ProvidedFtpTools> tools;
    FtpServer server;
};

} // namespace tav::test
