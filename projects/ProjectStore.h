#pragma once

#include <QString>
#include <QStringList>

namespace tav {

struct Project;

// The projects' part of the settings: section "PaxProject" (the count and the explorer's window
// keys) and one section "Project<n>" per project, n = 1 to ProjectsCount.
inline constexpr char16_t PaxProjectSection[] = u"PaxProject";
QString ProjectSectionName(int number);

// The keys each writer of a project section writes, in its order.
const QStringList &NewProjectKeys();       // creating a project
const QStringList &SavedProjectKeys();     // saving the open project
const QStringList &RewrittenProjectKeys(); // the projects manager's rewrite of the store

// The stored text of one key of a project section.
QString StoredProjectValue(const Project &project, const QString &key);

// Reads ProjectsCount and every project section into gAllProjects (appending), with the load's
// defaults and repairs; a missing section gives a project of defaults.
void LoadProjects();
// Copies the current project's values into its Project and writes its section, with
// DateModified now; nothing when the key, the name or the folder is empty. False when the
// settings file could not be written (the Project is updated all the same).
bool SaveCurrentProject();
// Brings the current project's folder and addresses into their stored form.
void NormalizeProjectAddresses();
// The project's values as the current project's (its key and creation date too), and back (all
// but the key and the dates).
void CopyProjectToCurrent(const Project &project);
void CopyCurrentToProject(Project &project);
// Empties every current-project value but gProjectOpen and gProjectsCount, and the explorer's
// selection flags.
void ClearCurrentProject();

// Stores a new project: ProjectsCount, then its section with the creating writer's keys. Any
// leftover section of the same name goes first, so nothing of an older project leaks into the
// new one. One write of the settings file; false when it failed.
bool WriteNewProject(const Project &project, int projectsCount);
// Rewrites the store from gAllProjects, numbered from 1: the sections up to the stored
// ProjectsCount go, ProjectsCount is written, then one section per project. Built in memory and
// written in one step: false when the write failed, and the store is then as it was.
bool RewriteProjectStore();

// Paths and addresses.
// The path without one trailing "/"; the file system root "/" stays "/".
QString WithoutTrailingSlash(const QString &path);
// Whether two folders are the same: compared as canonical paths (a link equals its target,
// "/a/b" equals "/a/b/"), without regard to case.
bool SameFolder(const QString &first, const QString &second);

} // namespace tav
