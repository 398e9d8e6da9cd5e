// The projects' store reads any settings file; the projects it loads, written back by the
// projects manager's rewrite or by the save of the open project, load again as they were.
#include "core/AppState.h"
#include "core/SettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"

#include <QFileInfo>
#include <QDir>

using namespace tav;
using namespace tav::fuzz;

static QList<Project> Loaded()
{
    gAllProjects().Clear();
    App().project.gProjectsCount = 0;
    LoadProjects();
    QList<Project> projects;
    for (const Project *p : gAllProjects().Items())
        projects << *p;
    return projects;
}

// Every property but DateModified, which a load never reads back.
static QStringList Values(const Project &p)
{
    return {p.Key,
            p.Name,
            p.DateCreated,
            p.HttpRoot,
            p.FtpAddress,
            p.FtpLogin,
            p.LocalFolder,
            p.BackgroundImage,
            QString::number(p.BackgroundWatermark),
            p.BackColor,
            p.TextColor,
            p.LinkColor,
            p.ActiveLinkColor,
            p.VisitedLinkColor,
            p.InternalStyle,
            p.ExternalStyle,
            QString::number(p.ServerPlatform),
            p.ServerTest,
            QString::number(p.UseServerTest)};
}

static void Same(const QList<Project> &before, const QList<Project> &after, const char *what)
{
    if (before.size() != after.size())
        Broken(what, QString::number(before.size()) + u'/' + QString::number(after.size()));
    for (qsizetype i = 0; i < before.size(); ++i) {
        const QStringList a = Values(before[i]), b = Values(after[i]);
        if (a != b)
            Broken(what, a.join(u'|') + QStringLiteral(" <> ") + b.join(u'|'));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = SettingsStore::UserFilePath();
    QDir().mkpath(QFileInfo(path).path());
    WriteBytes(path, Bytes(data, size));
    App() = AppState{};

    const QList<Project> first = Loaded();
    if (!RewriteProjectStore())
        Broken("the projects manager's rewrite fails");
    const QList<Project> second = Loaded();
    Same(first, second, "a project changes through the projects manager's rewrite");

    // the save of an open project (its name and folder must be set, or nothing is written)
    if (!second.isEmpty() && !second.front().Name.isEmpty() &&
        !second.front().LocalFolder.isEmpty()) {
        CopyProjectToCurrent(second.front());
        if (!SaveCurrentProject())
            Broken("the save of the open project fails");
        Same(second, Loaded(), "a project changes through the save of the open project");
    }
    gAllProjects().Clear();
    App() = AppState{};
    return 0;
}
