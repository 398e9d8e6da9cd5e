/*
 * Carries projects between three places: the settings file, the collection gAllProjects and the
 * current project in App().project. LoadProjects fills the collection from the stored sections;
 * CopyProjectToCurrent takes a project into the current values, and SaveCurrentProject takes them
 * back by key before it writes the section. The writers share WriteKeys and StoredProjectValue and
 * differ in their key lists, while tables of member pointers decide which property belongs to
 * which key or current value. A new stored property therefore needs its table rows, a place in the
 * key lists and its own read in LoadProjects.
 */
#include "projects/ProjectStore.h"

#include "core/AppState.h"
#include "core/DateTimeFormats.h"
#include "core/HourglassPointer.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "projects/Projects.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace tav {

QString ProjectSectionName(int number)
{
    return QStringLiteral("Project") + QString::number(number);
}

namespace {

// A key of a project section and the property it holds: a text or a number.
struct ProjectKey
{
    const char16_t *key;
    // Exactly one of the two member pointers is set in a row. StoredProjectValue tests text first
    // and otherwise goes through number, so a row with neither would use a null member pointer.
    QString Project::*text;
    qint16 Project::*number;
};

// Project::Key has no row because it is the name of the section itself. The order of the rows does
// not reach the file; the key lists below decide that.
const ProjectKey kProjectKeys[] = {
    {u"FriendlyName", &Project::Name, nullptr},
    {u"LocalFolder", &Project::LocalFolder, nullptr},
    {u"HTTPUrl", &Project::HttpRoot, nullptr},
    {u"FTPUrl", &Project::FtpAddress, nullptr},
    {u"FTPLogin", &Project::FtpLogin, nullptr},
    {u"DateCreated", &Project::DateCreated, nullptr},
    {u"DateModified", &Project::DateModified, nullptr},
    {u"BackgroundImage", &Project::BackgroundImage, nullptr},
    {u"Watermark", nullptr, &Project::BackgroundWatermark},
    {u"BackgroundColor", &Project::BackColor, nullptr},
    {u"TextColor", &Project::TextColor, nullptr},
    {u"LinkColor", &Project::LinkColor, nullptr},
    {u"ActiveLinkColor", &Project::ActiveLinkColor, nullptr},
    {u"VisitedLinkColor", &Project::VisitedLinkColor, nullptr},
    {u"InternalStyle", &Project::InternalStyle, nullptr},
    {u"ExternalStyle", &Project::ExternalStyle, nullptr},
    {u"ServerPlatform", nullptr, &Project::ServerPlatform},
    {u"ServerTest", &Project::ServerTest, nullptr},
    {u"UseServerTest", nullptr, &Project::UseServerTest},
};

QStringList Keys(std::initializer_list<const char16_t *> keys)
{
    QStringList list;
    // fromUtf16 gets no length and reads up to the terminating zero, so the entries must be
    // zero-terminated, as u"" literals are.
    for (const char16_t *key : keys)
        list << QString::fromUtf16(key);
    return list;
}

// The result depends on the default locale, so it is text to show; nothing here parses it back
// into a date.
QString Now()
{
    return QLocale().toString(CurrentDateTime(), QLocale::ShortFormat);
}

// One project section as the store holds it.
struct SectionReader
{
    // A reference, not a copy: the view must outlive the reader, as it does in LoadProjects, where
    // it is declared before the loop.
    const SettingsView &store;
    QString section;

    QString Read(const char16_t *key, const QString &defaultValue = {}) const
    {
        // Trimming applies to every value, so blank lines at either end of a stored InternalStyle
        // are dropped as well.
        return store.value(section, QString::fromUtf16(key), defaultValue).trimmed();
    }
    // A 16-bit number; a text that is no such number gives the key's default.
    qint16 ReadNumber(const char16_t *key, qint16 defaultValue) const
    {
        bool ok = false;
        // A missing key comes back as the default's own text and parses to it. An empty text,
        // "abc" or "40000", which is beyond the 16-bit limit of 32767, makes toShort fail and also
        // ends at the default.
        const qint16 value = Read(key, QString::number(defaultValue)).toShort(&ok);
        return ok ? value : defaultValue;
    }
};

// Sets every key of the list from the project in the section.
bool WriteKeys(IniFile &file, const QString &section, const Project &project,
               const QStringList &keys)
{
    for (const QString &key : keys) {
        // Stops at the first key that cannot be set; the callers pass the false on as the result
        // of their rewrite.
        if (!file.setValue(section, key, StoredProjectValue(project, key)))
            return false;
    }
    return true;
}

// The number of a project section's name ("Project7" is 7); 0 for any other name.
qint32 ProjectSectionNumber(const QString &section)
{
    static const QString prefix = QStringLiteral("Project");
    if (section.size() <= prefix.size() || !section.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const QString digits = section.mid(prefix.size());
    const qint32 number = digits.toInt(&ok);
    // Turning the number back into text admits only the form that ProjectSectionName writes:
    // "Project07" parses to 7, but "7" is not "07", so it gives 0 and is not taken for section 7.
    // The prefix may be in any case.
    return ok && number > 0 && QString::number(number) == digits ? number : 0;
}

// The highest project section that the store holds, up to the count: a count that names
// sections beyond it (a damaged "2147483647") loads only what is there.
qint32 LastStoredSection(const QStringList &sections, qint32 count)
{
    qint32 last = 0;
    for (const QString &section : sections) {
        const qint32 number = ProjectSectionNumber(section);
        // With a count of 5 and the sections Project1, Project3 and Project9 the result is 3:
        // Project9 lies beyond the count, and the gap at 2 does not end the search.
        if (number <= count && number > last)
            last = number;
    }
    return last;
}

// Every leading scheme, not only the first: an address that kept one ("http://ftp://x") would
// lose it at the next load, so the project would not read back as it was saved.
void StripProtocols(const UZRfc &rfc, QString &address)
{
    for (QString before; before != address;) {
        before = address;
        rfc.StripProtocol(address);
    }
}

std::optional<qint32> StoredProjectsCount()
{
    bool ok = false;
    const qint32 count = ReadSetting(QStringLiteral("ProjectsCount"), QStringLiteral("0"),
                                     QString::fromUtf16(PaxProjectSection))
                             .trimmed()
                             .toInt(&ok);
    // Keeps "no count" apart from a count of 0: a missing key reads as "0", while a text that is
    // no number gives nullopt, and each caller chooses its own fallback.
    return ok ? std::optional<qint32>(count) : std::nullopt;
}

QString LowerPrefixRemoved(const QString &address, QStringView prefix)
{
    return address.left(prefix.size()).toLower() == prefix ? address.mid(prefix.size()) : address;
}

QString OneTrailingSlashRemoved(const QString &address)
{
    // Takes one slash only, so "host/a//" becomes "host/a/".
    return !address.trimmed().isEmpty() && address.endsWith(u'/') ? address.chopped(1) : address;
}

// The properties that the current project mirrors, each with its current value.
struct MirroredText
{
    QString Project::*property;
    QString CurrentProject::*current;
};
struct MirroredNumber
{
    qint16 Project::*property;
    qint16 CurrentProject::*current;
};
// Each row serves both directions, CopyProjectToCurrent and CopyCurrentToProject. Properties meant
// to go one way only must stay out of these tables.
const MirroredText kMirroredTexts[] = {
    {&Project::Name, &CurrentProject::gProjectName},
    {&Project::LocalFolder, &CurrentProject::gProjectLocalFolder},
    {&Project::FtpAddress, &CurrentProject::gProjectFtpAddress},
    {&Project::FtpLogin, &CurrentProject::gProjectFtpLogin},
    {&Project::HttpRoot, &CurrentProject::gProjectHttpRoot},
    {&Project::BackgroundImage, &CurrentProject::gProjectBackgroundImage},
    {&Project::BackColor, &CurrentProject::gProjectBackColor},
    {&Project::TextColor, &CurrentProject::gProjectTextColor},
    {&Project::LinkColor, &CurrentProject::gProjectLinkColor},
    {&Project::ActiveLinkColor, &CurrentProject::gProjectActiveLinkColor},
    {&Project::VisitedLinkColor, &CurrentProject::gProjectVisitedLinkColor},
    {&Project::InternalStyle, &CurrentProject::gProjectInternalStyle},
    {&Project::ExternalStyle, &CurrentProject::gProjectExternalStyle},
    {&Project::ServerTest, &CurrentProject::gProjectServerTest},
};
const MirroredNumber kMirroredNumbers[] = {
    {&Project::BackgroundWatermark, &CurrentProject::gProjectBackgroundWatermark},
    {&Project::ServerPlatform, &CurrentProject::gProjectServerPlatform},
    {&Project::UseServerTest, &CurrentProject::gProjectUseServerTest},
};

} // namespace

void CopyProjectToCurrent(const Project &project)
{
    CurrentProject &c = App().project;
    // The key and the creation date are copied here and not in the way back, so editing the
    // current project can neither move it to another section nor change when it was created.
    c.gProjectKey = project.Key;
    c.gProjectDateCreated = project.DateCreated;
    for (const MirroredText &m : kMirroredTexts)
        c.*m.current = project.*m.property;
    for (const MirroredNumber &m : kMirroredNumbers)
        c.*m.current = project.*m.property;
}

void CopyCurrentToProject(Project &project)
{
    const CurrentProject &c = App().project;
    for (const MirroredText &m : kMirroredTexts)
        project.*m.property = c.*m.current;
    for (const MirroredNumber &m : kMirroredNumbers)
        project.*m.property = c.*m.current;
}

// Only what is known when a project is created. The colours, styles and background image are left
// out, and LoadProjects reads an absent key of these as empty text.
const QStringList &NewProjectKeys()
{
    static const QStringList keys =
        Keys({u"FriendlyName", u"LocalFolder", u"HTTPUrl", u"FTPUrl", u"FTPLogin", u"DateCreated",
              u"Watermark", u"ServerPlatform", u"ServerTest", u"UseServerTest"});
    return keys;
}

// DateCreated is not in this list, so saving the open project does not write it.
const QStringList &SavedProjectKeys()
{
    static const QStringList keys =
        Keys({u"FriendlyName", u"DateModified", u"LocalFolder", u"HTTPUrl", u"FTPUrl", u"FTPLogin",
              u"BackgroundImage", u"Watermark", u"BackgroundColor", u"TextColor", u"LinkColor",
              u"ActiveLinkColor", u"VisitedLinkColor", u"InternalStyle", u"ExternalStyle",
              u"ServerPlatform", u"ServerTest", u"UseServerTest"});
    return keys;
}

// The sections are built anew from this list, so it has to include DateCreated, which would
// otherwise be lost with the removed section. DateModified is not carried over.
const QStringList &RewrittenProjectKeys()
{
    static const QStringList keys =
        Keys({u"FriendlyName", u"LocalFolder", u"HTTPUrl", u"ServerPlatform", u"FTPUrl",
              u"FTPLogin", u"DateCreated", u"BackgroundImage", u"Watermark", u"BackgroundColor",
              u"TextColor", u"LinkColor", u"ActiveLinkColor", u"VisitedLinkColor", u"InternalStyle",
              u"ExternalStyle", u"ServerTest", u"UseServerTest"});
    return keys;
}

QString StoredProjectValue(const Project &project, const QString &key)
{
    for (const ProjectKey &entry : kProjectKeys) {
        if (key.compare(QString::fromUtf16(entry.key), Qt::CaseInsensitive) != 0)
            continue;
        // Numbers are stored as decimal text, so a ServerPlatform of 2 gives "2". A key without a
        // row in the table falls through to the empty text below, and WriteKeys would store it as
        // such.
        return entry.text ? project.*entry.text : QString::number(project.*entry.number);
    }
    return {};
}

void LoadProjects()
{
    CurrentProject &current = App().project;
    // A count that is no number leaves the value that the current project already holds.
    if (const std::optional<qint32> count = StoredProjectsCount())
        current.gProjectsCount = *count;
    if (current.gProjectsCount < 1)
        return;
    HourglassPointer hourglass;
    UZRfc rfc;
    const SettingsView store = TheSettingsStore().view();
    // The loop ends at the last section present, yet runs through every number before it, so a gap
    // becomes a project of defaults and later projects keep their numbers.
    const qint32 last = LastStoredSection(store.sections(), current.gProjectsCount);
    for (qint32 n = 1; n <= last; ++n) {
        const QString section = ProjectSectionName(n);
        const SectionReader r{store, section};
        Project p;
        p.Name = r.Read(u"FriendlyName");
        p.LocalFolder = r.Read(u"LocalFolder");
        p.FtpAddress = r.Read(u"FTPUrl");
        p.HttpRoot = r.Read(u"HTTPUrl");
        p.DateCreated = r.Read(u"DateCreated");
        p.FtpLogin = r.Read(u"FTPLogin");
        p.BackgroundImage = r.Read(u"BackgroundImage");
        p.BackgroundWatermark = r.ReadNumber(u"Watermark", 0);
        // Anything but 1 counts as scrolling, so a stored 5 or -1 is read as 0.
        if (p.BackgroundWatermark != 1)
            p.BackgroundWatermark = 0;
        p.BackColor = r.Read(u"BackgroundColor");
        p.TextColor = r.Read(u"TextColor");
        p.LinkColor = r.Read(u"LinkColor");
        p.ActiveLinkColor = r.Read(u"ActiveLinkColor");
        p.VisitedLinkColor = r.Read(u"VisitedLinkColor");
        p.InternalStyle = r.Read(u"InternalStyle");
        p.ExternalStyle = r.Read(u"ExternalStyle");
        p.ServerPlatform = r.ReadNumber(u"ServerPlatform", 1);
        // Only 1 to 3 name a platform; a stored 0 or 7 falls back to 1, the same value as for a
        // missing key.
        if (p.ServerPlatform < 1 || p.ServerPlatform > 3)
            p.ServerPlatform = 1;
        p.ServerTest = r.Read(u"ServerTest");
        p.UseServerTest = r.ReadNumber(u"UseServerTest", 1);
        StripProtocols(rfc, p.FtpAddress);
        StripProtocols(rfc, p.HttpRoot);
        StripProtocols(rfc, p.ServerTest);
        // A file that is gone is dropped from the loaded project only. The stored path stays until
        // a writer next stores this project's BackgroundImage or ExternalStyle.
        if (!p.BackgroundImage.isEmpty() && !Utility().FileExists(p.BackgroundImage))
            p.BackgroundImage.clear();
        if (!p.ExternalStyle.isEmpty() && !Utility().FileExists(p.ExternalStyle))
            p.ExternalStyle.clear();
        p.Key = section;
        // The section name is both the project's Key and its key in the collection, which is what
        // lets SaveCurrentProject find it by gProjectKey. Add refuses a key already present, so
        // loading again does not replace projects loaded before.
        gAllProjects().Add(p, section);
    }
}

bool SaveCurrentProject()
{
    const CurrentProject &c = App().project;
    // With no complete project open there is nothing to save, and that counts as success; false is
    // kept for a key the collection does not know and for a failed write.
    if (c.gProjectKey.isEmpty() || c.gProjectName.isEmpty() || c.gProjectLocalFolder.isEmpty())
        return true;
    Project *p = gAllProjects().Item(c.gProjectKey);
    if (!p)
        return false;
    CopyCurrentToProject(*p);
    p->DateModified = Now();
    const Project written = *p;
    return TheSettingsStore().rewrite(
        [&](IniFile &file) { return WriteKeys(file, c.gProjectKey, written, SavedProjectKeys()); });
}

void NormalizeProjectAddresses()
{
    CurrentProject &c = App().project;
    if (!c.gProjectLocalFolder.trimmed().isEmpty())
        c.gProjectLocalFolder = WithoutTrailingSlash(c.gProjectLocalFolder);
    c.gProjectFtpAddress =
        OneTrailingSlashRemoved(LowerPrefixRemoved(c.gProjectFtpAddress, u"ftp://"));
    c.gProjectHttpRoot =
        OneTrailingSlashRemoved(LowerPrefixRemoved(c.gProjectHttpRoot, u"http://"));
    c.gProjectServerTest =
        OneTrailingSlashRemoved(LowerPrefixRemoved(c.gProjectServerTest, u"http://"));
}

void ClearCurrentProject()
{
    CurrentProject &c = App().project;
    // Starts from a fresh object and carries over what must survive, so a field added to
    // CurrentProject is cleared unless it is copied here too.
    CurrentProject cleared;
    cleared.gProjectOpen = c.gProjectOpen;
    cleared.gProjectsCount = c.gProjectsCount;
    cleared.gEngineOwner = c.gEngineOwner;
    cleared.gProjectExplorerOpen = c.gProjectExplorerOpen;
    cleared.gExplorerToolbarVisible = c.gExplorerToolbarVisible;
    cleared.gExplorerStatusbarVisible = c.gExplorerStatusbarVisible;
    cleared.gExplorerListViewStyle = c.gExplorerListViewStyle;
    c = cleared;
}

bool WriteNewProject(const Project &project, int projectsCount)
{
    return TheSettingsStore().rewrite([&](IniFile &file) {
        // WriteKeys sets only the ten creation keys; without this removal an old BackgroundColor,
        // for one, would remain in the section.
        file.removeSection(project.Key);
        return file.setValue(QString::fromUtf16(PaxProjectSection), QStringLiteral("ProjectsCount"),
                             QString::number(projectsCount)) &&
               WriteKeys(file, project.Key, project, NewProjectKeys());
    });
}

bool RewriteProjectStore()
{
    CurrentProject &c = App().project;
    const qint32 stored = StoredProjectsCount().value_or(0);
    const QList<Project *> projects = gAllProjects().Items();
    const bool written = TheSettingsStore().rewrite([&](IniFile &file) {
        // the sections that exist, not every number up to a count that may be damaged
        QStringList sections;
        // The names are gathered first and removed together afterwards, so the list of sections is
        // not changed while it is being walked. With a stored count of 3, Project1 and Project2 go
        // but Project5 stays.
        for (const QString &section : file.sections()) {
            const qint32 number = ProjectSectionNumber(section);
            if (number >= 1 && number <= stored)
                sections << section;
        }
        file.removeSections(sections);
        if (!file.setValue(QString::fromUtf16(PaxProjectSection), QStringLiteral("ProjectsCount"),
                           QString::number(projects.size())))
            return false;
        int number = 0;
        for (const Project *project : projects) {
            // Sections are numbered by position in the collection, not by Key: after the second of
            // three projects is removed, the one with Key "Project3" is written as Project2. The
            // Keys in memory are not changed here.
            if (!WriteKeys(file, ProjectSectionName(++number), *project, RewrittenProjectKeys()))
                return false;
        }
        return true;
    });
    // After a failed write the count in memory returns to the stored one, to agree with the
    // unchanged file.
    c.gProjectsCount = written ? qint32(projects.size()) : stored;
    return written;
}

QString WithoutTrailingSlash(const QString &path)
{
    return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

static QString CanonicalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    // canonicalFilePath resolves links but gives an empty text for a path that does not exist;
    // such a folder is compared by its cleaned absolute path instead, so "/a/./b/" becomes "/a/b".
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    return WithoutTrailingSlash(QDir::cleanPath(QDir(folder).absolutePath()));
}

bool SameFolder(const QString &first, const QString &second)
{
    // Two empty folders are the same, while an empty one never equals a real one.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    return CanonicalFolder(first).compare(CanonicalFolder(second), Qt::CaseInsensitive) == 0;
}

} // namespace tav
