#pragma once

#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/SettingsStore.h"
#include "projects/Projects.h"
#include "tests/mainwindow/CommandsFixture.h"
#include "tests/support/ModalDriver.h"

#include <QDir>
#include <QFile>

namespace tav::test {

// A shown main window with real documents and engines, an empty project store, and helpers to
// read the settings file as it is on disk.
class ProjectFixture : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        gAllProjects().Clear();
    }
    void TearDown() override
    {
        gAllProjects().Clear();
        CommandsFixture::TearDown();
    }

    // The settings file as written.
    static IniFile StoredSettings() { return IniFile::load(SettingsStore::UserFilePath()); }
    // A folder below the home folder, made.
    QString Folder(const QString &relative) const
    {
        const QString path = HomePath(relative);
        QDir().mkpath(path);
        return path;
    }
};

} // namespace tav::test
