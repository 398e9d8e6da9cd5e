#include "tests/support/JavaScriptSyntax.h"

#include <QJSEngine>
#include <QJSValue>

namespace tav::test {

QString JavaScriptSyntaxError(const QString &fragment)
{
    static QJSEngine engine;
    // Evaluating a function expression only compiles its body.
    const QJSValue result =
        engine.evaluate(QStringLiteral("(function () {\n") + fragment + QStringLiteral("\n})"));
    if (!result.isError())
        return {};
    return result.property(QStringLiteral("name")).toString() + QStringLiteral(": ") +
           result.property(QStringLiteral("message")).toString() + QStringLiteral(" (line ") +
           QString::number(result.property(QStringLiteral("lineNumber")).toInt() - 1) +
           QStringLiteral(")");
}

} // namespace tav::test
