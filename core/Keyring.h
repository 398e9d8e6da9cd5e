#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace tav {

// Where the program keeps secrets (passwords) instead of its settings files: the desktop's
// keyring. Every call waits for its answer.
class Keyring
{
public:
    enum class Status {
        Found,
        NotFound,    // the keyring answered: it holds nothing under that name
        Unavailable, // no keyring could be reached, or it refused
    };
    struct Answer
    {
        Status status = Status::Unavailable;
        QString secret;
    };

    virtual ~Keyring() = default;
    virtual Answer ReadSecret(const QString &name) = 0;
    // True when the keyring now holds the secret.
    virtual bool WriteSecret(const QString &name, const QString &secret) = 0;
    // True when the keyring now holds nothing under the name.
    virtual bool DeleteSecret(const QString &name) = 0;
};

// Whether a session bus of the user's runs: the environment names its address, or the
// runtime folder holds the user's bus socket ("bus", a socket the user owns). Without one the
// bus libraries would start a bus of their own (from the X display) and a keyring daemon on it,
// both outliving the program: then the keyring is not asked at all. An address that asks for
// such a start ("autolaunch:") does not count either, nor one that names no bus ("disabled:").
bool SessionBusRuns(const QString &busAddress, const QString &runtimeFolder);
// The same for this process's environment (DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR).
bool SessionBusRuns();
// Called first in main(), before Qt connects to anything: without a session bus of the
// user's, names the address "disabled:", for which no bus library starts a bus (Qt's own
// would, on an X display, as would the keyring's). The programs the editor starts inherit
// it and find no bus either, as there is none.
void KeepSessionBusFromStarting();

// The desktop's keyring through the Secret Service. It never falls back to a file in the
// clear: without a reachable keyring (or without a session bus) every call reports
// Unavailable or false.
class SystemKeyring final : public Keyring
{
public:
    // Each call gives up after timeoutMs (the desktop may be asking the user to unlock).
    explicit SystemKeyring(int timeoutMs = 30000) : m_timeoutMs(timeoutMs) {}
    Answer ReadSecret(const QString &name) override;
    bool WriteSecret(const QString &name, const QString &secret) override;
    bool DeleteSecret(const QString &name) override;

private:
    int m_timeoutMs;
};

// A keyring in memory, for tests; it can play an unreachable one.
class MemoryKeyring final : public Keyring
{
public:
    bool available = true;
    QHash<QString, QString> secrets;

    Answer ReadSecret(const QString &name) override;
    bool WriteSecret(const QString &name, const QString &secret) override;
    bool DeleteSecret(const QString &name) override;
};

// The keyring the program uses: the one installed last; by default the system keyring, or an
// empty memory keyring while Qt's test mode is on (tests never touch the user's keyring).
Keyring &TheKeyring();
void SetKeyring(std::unique_ptr<Keyring> keyring);

} // namespace tav
