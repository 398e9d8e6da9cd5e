#pragma once

#include <QString>

namespace tav::test {

// Where a fragment may stand: the body of a function, or also inside a loop and a switch, for
// the fragments (break, continue, a case clause) that only stand there.
enum class ScriptPlace { FunctionBody, AlsoInALoopOrSwitch };

// Parses a JavaScript fragment as the body of a function, without running it: empty when it
// parses in one of the places it may stand, else the reason. The fragment may return, declare
// and refer to anything (nothing is evaluated), but its brackets must pair up on their own, so
// that it cannot close the place around it and go on outside.
QString JavaScriptSyntaxError(const QString &fragment,
                              ScriptPlace where = ScriptPlace::FunctionBody);

} // namespace tav::test
