/*
 * Keeps two INI files in memory, the user's and the installation's, and answers reads from the
 * first before the second. Reads and edits begin with refresh(), which compares file stamps and
 * reloads what changed on disk. Edits touch only the user's copy and raise m_unsaved, which holds
 * off its reload, while the path stays the same, until save() or rewrite() writes the file and
 * takes a new stamp. The free functions that write or delete work on one shared store and save at
 * once.
 */
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace tav {

QString SettingsStore::UserFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tavelo/Tavelo.ini");
}

QString SettingsStore::SystemFilePath()
{
    const QString configured = qEnvironmentVariable("TAVELO_SYSTEM_CONFIG");
    if (!configured.isEmpty())
        return configured;
    // applicationDirPath() needs the application object, so a call made before it exists goes
    // straight to the path under /etc/xdg.
    if (QCoreApplication::instance()) {
        const QString besideProgram =
            QCoreApplication::applicationDirPath() + QStringLiteral("/Tavelo.ini");
        if (QFileInfo::exists(besideProgram))
            return besideProgram;
    }
    return QStringLiteral("/etc/xdg/Tavelo/Tavelo.ini");
}

SettingsStore::Stamp SettingsStore::StampOf(const QString &path)
{
    Stamp stamp;
    struct stat info
    {
    };
    // A file that cannot be examined gets the default stamp, so one that stays missing compares
    // equal and is not loaded again.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.seconds = info.st_mtim.tv_sec;
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    return stamp;
}

void SettingsStore::refresh()
{
    const QString userPath = UserFilePath();
    // The stamp is taken before the load: a write landing between the two leaves an older stamp
    // here, so the next refresh reads the file again.
    const Stamp userStamp = StampOf(userPath);
    // Changes not yet saved are kept, unless the store now lives somewhere else.
    if (!m_loaded || userPath != m_userPath || (!m_unsaved && userStamp != m_userStamp)) {
        m_userPath = userPath;
        m_user = IniFile::load(userPath);
        m_userStamp = userStamp;
        m_unsaved = false;
    }
    const QString systemPath = SystemFilePath();
    const Stamp systemStamp = StampOf(systemPath);
    if (!m_loaded || systemPath != m_systemPath || systemStamp != m_systemStamp) {
        m_systemPath = systemPath;
        m_system = IniFile::load(systemPath);
        m_systemStamp = systemStamp;
    }
    m_loaded = true;
}

QString SettingsStore::value(const QString &section, const QString &key,
                             const QString &defaultValue)
{
    refresh();
    if (m_user.contains(section, key))
        return m_user.value(section, key);
    return m_system.value(section, key, defaultValue);
}

SettingsView SettingsStore::view()
{
    refresh();
    return SettingsView(m_user, m_system);
}

bool SettingsStore::userContains(const QString &section, const QString &key)
{
    refresh();
    return m_user.contains(section, key);
}

bool SettingsStore::setValue(const QString &section, const QString &key, const QString &value)
{
    refresh();
    if (!m_user.setValue(section, key, value))
        return false;
    m_unsaved = true;
    return true;
}

bool SettingsStore::removeKey(const QString &section, const QString &key)
{
    refresh();
    if (!m_user.removeKey(section, key))
        return false;
    m_unsaved = true;
    return true;
}

bool SettingsStore::removeSection(const QString &section)
{
    refresh();
    if (!m_user.removeSection(section))
        return false;
    m_unsaved = true;
    return true;
}

bool SettingsStore::save()
{
    refresh();
    if (!m_user.save())
        return false;
    // Without a new stamp the store's own write would look like an outside change and cause a
    // needless reload.
    m_userStamp = StampOf(m_userPath);
    m_unsaved = false;
    return true;
}

bool SettingsStore::rewrite(const std::function<bool(IniFile &)> &edit)
{
    refresh();
    // The copy includes edits not yet saved, so writing it also saves them and m_unsaved can be
    // cleared.
    IniFile copy = m_user;
    if (!edit(copy) || !copy.save())
        return false;
    m_user = std::move(copy);
    m_userStamp = StampOf(m_userPath);
    m_unsaved = false;
    return true;
}

SettingsStore &TheSettingsStore()
{
    static SettingsStore store;
    return store;
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    SettingsStore &store = TheSettingsStore();
    // When save() fails the value stays in the store as unsaved, so later reads return it and a
    // later save() retries it.
    return store.setValue(section, key, value) && store.save();
}

bool DeleteSetting(const QString &section, const QString &key)
{
    SettingsStore &store = TheSettingsStore();
    return store.removeKey(section, key) && store.save();
}

bool DeleteSettingSection(const QString &section)
{
    SettingsStore &store = TheSettingsStore();
    return store.removeSection(section) && store.save();
}

} // namespace tav
