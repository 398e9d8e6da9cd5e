#pragma once

namespace tav::test {

// A port of 127.0.0.1 that nobody listens on now: the one the system gives to a socket bound to
// port 0 (0 when it gives none). The servers the tests start listen there.
int FreeLoopbackPort();

} // namespace tav::test
