#pragma once

#include <functional>

class QProcess;

namespace tav::test {

// A port of 127.0.0.1 that nobody listens on now: the one the system gives to a socket bound to
// port 0 (0 when it gives none). The servers the tests start listen there.
int FreeLoopbackPort();

// A socket connected to 127.0.0.1:port, or -1. Reads and writes wait at most timeoutSeconds, so
// that a server that stops answering fails the test instead of hanging it.
int ConnectToLoopback(int port, int timeoutSeconds);

// Waits until answers() says the server started in process is serving: false when the process
// ends first or 20 seconds go by.
bool WaitUntilServing(QProcess &process, const std::function<bool()> &answers);

// Ends a server process: asked to stop, then killed if it has not within graceMs.
void StopServer(QProcess &process, int graceMs);

} // namespace tav::test
