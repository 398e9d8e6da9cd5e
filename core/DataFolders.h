#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

// The default root of the data folders: <data home>/UvoSoft Files/Tavelo/. A configured data
// folder that cannot be used falls back to its sub-folder here.
QString DataRoot();

// The program's data files in the data-files folder: the 29 history lists and the 5 files of
// the URL manager, in the order they are cleaned up and moved. Their backups are the same
// names with the extension ".Bak"; names are matched without regard to case, so the ".bak"
// backups the history lists write are the same files.
const QStringList &DataFileNames();
QString BackupName(const QString &dataFileName);

// Makes every data folder usable, in the order of the settings: a configured folder that does
// not exist or cannot be entered is replaced by its sub-folder below DataRoot, created when
// missing (the configured path itself is never created). Then the quick-documents folder is
// checked. False when the fallback tree could not be created: the folders not yet processed
// keep their configured values and the quick-documents check is not made.
bool EnsureDataFolders();
// The folder to use for Path, ending with "/"; empty when its fallback could not be created.
// SubFolder ends with "/". The Internet-shortcuts folder takes the favourites folder when it is
// not configured and the desktop has one.
std::optional<QString> EnsureFolder(const QString &Path, const QString &SubFolder,
                                    bool IsShortcutsFolder);
// A quick-documents folder that cannot be entered becomes the HTML documents folder; it is
// never created.
void CheckQuickDocsFolder();

// Deletes the data files (and their backups, but for HyperLink's) that are empty.
void DeleteEmptyDataFiles();
// Deletes the file at Path when it is a file (not a link) of length 0.
void DeleteFileIfEmpty(const QString &Path);

// Moves the data files, then their backups, from gOldDataFiles to gDataFiles, and clears
// gOldDataFiles. A file missing in the old folder, or already in the new one (whatever the
// case of its name), stays where it is.
void MoveDataFiles();
void MoveDataBackupFiles();

} // namespace tav
