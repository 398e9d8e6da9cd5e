#pragma once

#include "core/IniFile.h"

#include <QString>

#include <functional>

#include <sys/types.h>

namespace tav {

// The program's settings: named sections of text values in the user's own file, with a
// read-only file of the installation below it (the installed version lives there). A value
// in the user's file wins over the installation's. Both files are read again when they
// change on disk, so every read sees the file as it is.
// Many reads with one look at the files: the values as the store held them when the view was
// taken. A view lives only until the store changes.
class SettingsView
{
public:
    SettingsView(const IniFile &user, const IniFile &system) : m_user(user), m_system(system) {}
    QString value(const QString &section, const QString &key, const QString &defaultValue) const
    {
        return m_user.contains(section, key) ? m_user.value(section, key)
                                             : m_system.value(section, key, defaultValue);
    }
    // The sections of both files, the user's first.
    QStringList sections() const { return m_user.sections() + m_system.sections(); }

private:
    const IniFile &m_user;
    const IniFile &m_system;
};

class SettingsStore
{
public:
    // <config home>/Tavelo/Tavelo.ini
    static QString UserFilePath();
    // $TAVELO_SYSTEM_CONFIG when set; else Tavelo.ini next to the program when there is one
    // (a build run from its build tree); else /etc/xdg/Tavelo/Tavelo.ini.
    static QString SystemFilePath();

    QString value(const QString &section, const QString &key, const QString &defaultValue);
    SettingsView view();
    // Only the user's own file.
    bool userContains(const QString &section, const QString &key);

    // Changes to the user's file, kept in memory until save().
    bool setValue(const QString &section, const QString &key, const QString &value);
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);
    // Writes the user's file atomically; false when it could not be written (the earlier
    // file then stays as it was, and the changes stay in memory for the next save).
    bool save();
    // Applies edit to a copy of the user's file and writes the copy in one step. The store takes
    // the copy only once it is written: when edit fails or the write fails, the file and the
    // store stay as they were.
    bool rewrite(const std::function<bool(IniFile &)> &edit);

private:
    struct Stamp
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp StampOf(const QString &path);
    void refresh();

    QString m_userPath;
    QString m_systemPath;
    IniFile m_user;
    IniFile m_system;
    Stamp m_userStamp;
    Stamp m_systemStamp;
    bool m_loaded = false;
    bool m_unsaved = false;
};

// The one store of the program.
SettingsStore &TheSettingsStore();

// Writes one value to the user's file at once (the file is rewritten atomically). False when
// the names or the value cannot be stored, or the file could not be written.
bool WriteSetting(const QString &section, const QString &key, const QString &value);
// Deletes one key, or a whole section, from the user's file at once. False when it was not
// there or the file could not be written.
bool DeleteSetting(const QString &section, const QString &key);
bool DeleteSettingSection(const QString &section);

} // namespace tav
