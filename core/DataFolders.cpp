/*
 * Turns the folder settings into paths the program can work in, and cleans up and moves the data
 * files kept in one of them. EnsureDataFolders walks kDataFolders and writes a usable path back
 * into each setting. Clean-up and moving both start from DataFileNames, derive the backup names
 * with BackupName and find the real files through a case-folded listing of the folder. A move goes
 * from gOldDataFiles to gDataFiles, and MoveDataFiles clears the old path only after both of its
 * passes have read it.
 */
#include "core/DataFolders.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/UtilityLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

namespace tav {

QString DataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/UvoSoft Files/Tavelo/");
}

const QStringList &DataFileNames()
{
    static const QStringList names = {
        QStringLiteral("ActiveX CodeBase.Tav"),
        QStringLiteral("Anchors.Tav"),
        QStringLiteral("Applets CodeBase.Tav"),
        QStringLiteral("Base HRef.Tav"),
        QStringLiteral("BackGround Sound.Tav"),
        QStringLiteral("BackGround Image.Tav"),
        QStringLiteral("DynSrc.Tav"),
        QStringLiteral("Figure.Tav"),
        QStringLiteral("Form Action.Tav"),
        QStringLiteral("Form Name.Tav"),
        QStringLiteral("Form Error.Tav"),
        QStringLiteral("Frames.Tav"),
        QStringLiteral("Floating Frames.Tav"),
        QStringLiteral("HyperLink.Tav"),
        QStringLiteral("Image.Tav"),
        QStringLiteral("IsIndex.Tav"),
        QStringLiteral("IsIndex Action.Tav"),
        QStringLiteral("Label.Tav"),
        QStringLiteral("LowSrc.Tav"),
        QStringLiteral("Ole Object.Tav"),
        QStringLiteral("Maps.Tav"),
        QStringLiteral("Meta Name.Tav"),
        QStringLiteral("Meta Content.Tav"),
        QStringLiteral("Table Data.Tav"),
        QStringLiteral("Targets.Tav"),
        QStringLiteral("Updates.Tav"),
        QStringLiteral("Vrml.Tav"),
        QStringLiteral("Url.Tmn"),
        QStringLiteral("Keywords.Tmn"),
        QStringLiteral("Hosts.Tmn"),
        QStringLiteral("Keys.Tmn"),
        QStringLiteral("Recycled Bin.Tmn"),
        QStringLiteral("Find.Tav"),
        QStringLiteral("Replace.Tav"),
    };
    return names;
}

QString BackupName(const QString &dataFileName)
{
    // Only what follows the last dot is replaced: "Url.Tmn" gives "Url.Bak", and a name without a
    // dot just gains ".Bak". Two entries of DataFileNames must therefore not differ in their
    // extension alone, or they would share one backup name.
    const qsizetype dot = dataFileName.lastIndexOf(u'.');
    return (dot < 0 ? dataFileName : dataFileName.left(dot)) + QStringLiteral(".Bak");
}

// ---- Folders ----------------------------------------------------------------------------------

struct DataFolder
{
    // A pointer to the setting's member, so that one loop can read the configured path and store
    // its replacement.
    QString GeneralSettings::*value;
    // Must end with "/", because EnsureFolder returns DataRoot() plus this text without adding a
    // separator.
    const char16_t *subFolder;
};

static const DataFolder kDataFolders[] = {
    {&GeneralSettings::gHtmlFiles, u"Html Documents/"},
    {&GeneralSettings::gSsiFiles, u"Ssi Documents/"},
    {&GeneralSettings::gDataFiles, u"Data Files/"},
    {&GeneralSettings::gDatabaseDefinition, u"Database Definition/"},
    {&GeneralSettings::gPictureFiles, u"Pictures/"},
    {&GeneralSettings::gSoundFiles, u"Sounds/"},
    {&GeneralSettings::gMovieFiles, u"Movies/"},
    {&GeneralSettings::gAppletFiles, u"Applets/"},
    {&GeneralSettings::gOtherFiles, u"Other Files/"},
    {&GeneralSettings::gCgiImageMap, u"Cgi ImageMaps/"},
    {&GeneralSettings::gInternetShortcut, u"Internet Shortcuts/"},
    {&GeneralSettings::gTemplates, u"Templates/"},
    {&GeneralSettings::gDownload, u"Download/"},
};

// A folder the program can work in: it exists and can be entered.
static bool CanEnter(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // On a directory the execute permission is the right to enter it; write permission is not
    // tested here.
    return info.isDir() && info.isExecutable();
}

std::optional<QString> EnsureFolder(const QString &Path, const QString &SubFolder,
                                    bool IsShortcutsFolder)
{
    // Only an empty setting leads to the favourites folder; a configured shortcuts folder that
    // cannot be entered takes the default tree like the others.
    if (IsShortcutsFolder && Path.isEmpty()) {
        const QString favorites =
            ThePlatform().shellFolders ? Folders().FavoritesFolder() : QString();
        if (!favorites.isEmpty())
            return Utility().WithBackslash(favorites);
    }
    if (CanEnter(Path))
        return Utility().WithBackslash(Path);
    // The configured folder is missing or refused: its sub-folder of the default tree.
    const QString fallback = DataRoot() + SubFolder;
    // mkpath also succeeds when the folder already exists, so CanEnter is still needed to catch
    // one that exists but refuses entry.
    if (!QDir().mkpath(fallback) || !CanEnter(fallback))
        return std::nullopt;
    return fallback;
}

void CheckQuickDocsFolder()
{
    GeneralSettings &s = App().settings;
    if (!CanEnter(s.gQuickDocsPath))
        s.gQuickDocsPath = Utility().WithBackslash(s.gHtmlFiles);
}

bool EnsureDataFolders()
{
    GeneralSettings &s = App().settings;
    for (const DataFolder &folder : kDataFolders) {
        // Comparing member pointers singles out the shortcuts row without a flag in the table.
        const bool shortcuts = folder.value == &GeneralSettings::gInternetShortcut;
        const std::optional<QString> usable =
            EnsureFolder(s.*folder.value, QString::fromUtf16(folder.subFolder), shortcuts);
        if (!usable)
            return false;
        s.*folder.value = *usable;
    }
    // Has to follow the loop: the quick-documents fallback is gHtmlFiles, which is settled only
    // now.
    CheckQuickDocsFolder();
    return true;
}

// ---- Data files -------------------------------------------------------------------------------

// The files of a folder by their case-folded names (links are left out).
static QHash<QString, QStringList> FilesByFoldedName(const QString &folder)
{
    QHash<QString, QStringList> files;
    if (folder.isEmpty())
        return files;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    // On a case-sensitive file system "Find.Tav" and "find.tav" can both exist, so each folded
    // name keeps a list of the actual spellings.
    for (const QString &name : names)
        files[name.toCaseFolded()] << name;
    return files;
}

void DeleteFileIfEmpty(const QString &Path)
{
    const QFileInfo info(Path);
    // The link test matters because size() reports the length of a link's target, so a link to an
    // empty file would otherwise pass as empty.
    if (info.isSymLink() || !Utility().FileExists(Path) || info.size() != 0)
        return;
    QFile::remove(Path);
}

void DeleteEmptyDataFiles()
{
    const QString folder = App().settings.gDataFiles;
    if (folder.isEmpty())
        return;
    const QHash<QString, QStringList> files = FilesByFoldedName(folder);
    const QString hyperLinkBackup = BackupName(QStringLiteral("HyperLink.Tav")).toCaseFolded();

    // Works on a copy that starts with the data files; the loop appends the backups behind them,
    // leaving out HyperLink's.
    QStringList order = DataFileNames();
    for (const QString &name : DataFileNames()) {
        const QString backup = BackupName(name);
        if (backup.toCaseFolded() != hyperLinkBackup)
            order << backup;
    }
    const QString base = Utility().WithBackslash(folder);
    for (const QString &name : order) {
        for (const QString &actual : files.value(name.toCaseFolded()))
            DeleteFileIfEmpty(base + actual);
    }
}

static void MoveFiles(const QStringList &names)
{
    const GeneralSettings &s = App().settings;
    if (s.gOldDataFiles.isEmpty() || s.gDataFiles.isEmpty())
        return;
    const QString from = Utility().WithBackslash(s.gOldDataFiles);
    const QString to = Utility().WithBackslash(s.gDataFiles);
    const QHash<QString, QStringList> old = FilesByFoldedName(from);
    // Everything in the new folder counts as present, sub-folders and links included, so a
    // directory that bears a data file's name also blocks the move. When both settings name the
    // same folder, all names found are present and nothing moves.
    QSet<QString> present;
    for (const QString &name :
         QDir(to).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        present.insert(name.toCaseFolded());

    for (const QString &name : names) {
        const QString folded = name.toCaseFolded();
        for (const QString &actual : old.value(folded)) {
            // With "Find.Tav" and "find.tav" in the old folder and neither in the new one, the
            // first one listed is moved and recorded here, and the second then stops at this test
            // and stays behind.
            if (present.contains(folded))
                break;
            // QFile::rename does not overwrite an existing file. After a failure the name is not
            // recorded, so another spelling of it still gets its turn.
            if (QFile::rename(from + actual, to + actual))
                present.insert(folded);
        }
    }
}

void MoveDataBackupFiles()
{
    QStringList backups;
    for (const QString &name : DataFileNames())
        backups << BackupName(name);
    MoveFiles(backups);
}

void MoveDataFiles()
{
    MoveFiles(DataFileNames());
    MoveDataBackupFiles();
    // Cleared even when some files stayed behind; a later call then finds no old folder and moves
    // nothing.
    App().settings.gOldDataFiles.clear();
}

} // namespace tav
