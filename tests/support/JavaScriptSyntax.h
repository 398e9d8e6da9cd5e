#pragma once

#include <QString>

namespace tav::test {

// Parses a JavaScript fragment as the body of a function, without running it: empty when it
// parses, else the engine's message. The fragment may return, declare and refer
// to anything (nothing is evaluated).
QString JavaScriptSyntaxError(const QString &fragment);

} // namespace tav::test
