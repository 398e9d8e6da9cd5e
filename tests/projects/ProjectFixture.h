#pragma once

#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/SettingsStore.h"
#include "projects/ProjectStore.h"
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
    // Adds a project to gAllProjects under the next number; with stored, writes it as a new
    // project too.
    Project &AddProject(const QString &name, const QString &folder, bool stored = false)
    {
        Project p;
        p.Key = QStringLiteral("Project%1").arg(gAllProjects().Count() + 1);
        p.Name = name;
        p.LocalFolder = folder;
        p.ServerPlatform = 1;
        Project *added = gAllProjects().Add(p, p.Key);
        if (stored) {
            EXPECT_TRUE(WriteNewProject(*added, gAllProjects().Count()));
        }
        return *added;
    }
    // A folder below the home folder, made.
    QString Folder(const QString &relative) const
    {
        const QString path = HomePath(relative);
        QDir().mkpath(path);
        return path;
    }
};

} // namespace tav::test
