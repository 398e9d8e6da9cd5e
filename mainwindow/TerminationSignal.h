#pragma once

#include <QObject>

class QSocketNotifier;

namespace tav {

// Turns SIGTERM into a Qt signal on the user-interface thread, so that a process told to end
// still runs the orderly exit. The handler only writes one byte to a pipe; the event loop
// does the rest.
class TerminationSignal final : public QObject
{
    Q_OBJECT
public:
    // The one watcher of the process, installed on first use.
    static TerminationSignal &Instance();
    // For tests: acts as if SIGTERM had arrived.
    void Simulate() { emit terminationRequested(); }

signals:
    void terminationRequested();

private:
    TerminationSignal();
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tav
