/*
 * Works out which application a file type would open with if the program's own entries were set
 * aside. For the type and then each ancestor, DefaultWithoutOurs gathers candidates from the
 * configuration folders and then the application folders, and takes the first that qualifies.
 * Folder order carries the priority, so the lists must be visited and appended in sequence.
 */
#include "core/DesktopDefaults.h"

#include "core/IniFile.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tav {

DesktopFolders SessionDesktopFolders()
{
    DesktopFolders folders;
    folders.config = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.applications << data + QStringLiteral("/applications");
    return folders;
}

bool IsOurDesktopEntry(const QString &desktopId)
{
    // The hyphen is part of the prefix, so an unrelated "tavelox.desktop" is not taken for ours.
    return desktopId == u"tavelo.desktop" || desktopId.startsWith(u"tavelo-");
}

namespace {

const QString kDefaults = QStringLiteral("Default Applications");
const QString kAdded = QStringLiteral("Added Associations");
const QString kRemoved = QStringLiteral("Removed Associations");

struct ListFile
{
    IniFile file;
    bool defaultsOnly; // the desktop reads no associations from it
};

// The lists of one folder, in the order the desktop reads them.
std::vector<ListFile> ListsOf(const QString &folder, bool dataFolder)
{
    std::vector<ListFile> lists;
    // The variable may name several desktops: "ubuntu:GNOME" yields "ubuntu-mimeapps.list" and
    // then "gnome-mimeapps.list", both ahead of the plain list.
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':')) {
        if (!desktop.isEmpty())
            lists.push_back({IniFile::load(folder + u'/' + desktop.toLower() +
                                           QStringLiteral("-mimeapps.list")),
                             true});
    }
    lists.push_back({IniFile::load(folder + QStringLiteral("/mimeapps.list")), false});
    if (dataFolder) {
        lists.push_back({IniFile::load(folder + QStringLiteral("/defaults.list")), true});
        lists.push_back({IniFile::load(folder + QStringLiteral("/mimeinfo.cache")), false});
    }
    return lists;
}

QStringList Ids(const IniFile &file, const QString &section, const QString &mimeType)
{
    QStringList ids;
    for (const QString &id : file.value(section, mimeType).split(u';')) {
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    }
    return ids;
}

// An application is there when one of the data folders holds its entry ("kde-app.desktop"
// may also stand for "kde/app.desktop").
bool Installed(const DesktopFolders &folders, const QString &id)
{
    QString nested = id;
    // Only the first hyphen becomes a slash: "kde-foo-bar.desktop" is also looked for as
    // "kde/foo-bar.desktop".
    const qsizetype dash = nested.indexOf(u'-');
    if (dash > 0)
        nested[dash] = u'/';
    for (const QString &folder : folders.applications) {
        if (QFileInfo::exists(folder + u'/' + id) || QFileInfo::exists(folder + u'/' + nested))
            return true;
    }
    return false;
}

struct Candidates
{
    QStringList defaults;
    QStringList associations;
};

Candidates CandidatesFor(const DesktopFolders &folders, const QString &mimeType)
{
    Candidates c;
    QStringList blocked;
    const auto visit = [&](const QString &folder, bool dataFolder) {
        QStringList removedHere;
        for (const ListFile &list : ListsOf(folder, dataFolder)) {
            c.defaults << Ids(list.file, kDefaults, mimeType);
            if (list.defaultsOnly)
                continue;
            // The cache file keeps its associations under a section name of its own, so the
            // section is picked by what the file contains.
            const QString added = list.file.sections().contains(QStringLiteral("MIME Cache"))
                                      ? QStringLiteral("MIME Cache")
                                      : kAdded;
            for (const QString &id : Ids(list.file, added, mimeType)) {
                if (!blocked.contains(id) && !c.associations.contains(id))
                    c.associations << id;
            }
            removedHere << Ids(list.file, kRemoved, mimeType);
        }
        // Added after all lists of the folder are read, so a removal hides associations of later
        // folders but not those of its own. Defaults are not filtered by removals.
        blocked << removedHere;
    };
    for (const QString &folder : folders.config)
        visit(folder, false);
    for (const QString &folder : folders.applications)
        visit(folder, true);
    return c;
}

} // namespace

PreviousDefault DefaultWithoutOurs(const DesktopFolders &folders, const QString &mimeType,
                                   const QStringList &ancestors)
{
    PreviousDefault previous;
    const QStringList types = QStringList{mimeType} + ancestors;
    for (const QString &type : types) {
        const Candidates c = CandidatesFor(folders, type);
        for (const QString &id : c.defaults) {
            if (!Installed(folders, id))
                continue;
            // An installed default of the type itself ends the search even when it is ours, and
            // application stays empty. For an ancestor, our own default is skipped and the next
            // candidate is tried.
            if (type == mimeType) {
                previous.chosen = true; // whoever chose it, it stays chosen
                return previous;
            }
            if (!IsOurDesktopEntry(id)) {
                previous.application = id;
                return previous;
            }
        }
        // Reached only when no default settled this type; its associations are still tried before
        // moving on to the next ancestor.
        for (const QString &id : c.associations) {
            if (!IsOurDesktopEntry(id) && Installed(folders, id)) {
                previous.application = id;
                return previous;
            }
        }
    }
    return previous;
}

} // namespace tav
