#pragma once

#include "tests/support/Fakes.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tav::test {

// Gives each test a home folder of its own (HOME and the XDG folders point into it), installs
// the real text tables and the scripted fakes in the platform registry, and removes the folder
// afterwards. Tests reach the fakes through the members.
class PlatformFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path below this test's home folder.
    QString HomePath(const QString &relative = {}) const;
    // Writes a file below the home folder (folders are made as needed); returns its path.
    QString WriteFile(const QString &relative, const QByteArray &bytes) const;

    FakeUtilityLibrary *utility = nullptr;
    FakeCommonDialogs *dialogs = nullptr;
    FakeClipboard *clipboard = nullptr;
    FakeDesktopShell *shell = nullptr;

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_saved[7];
};

} // namespace tav::test
