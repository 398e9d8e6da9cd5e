#include "tests/support/JavaScriptSyntax.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>

namespace tav::test {

QString JavaScriptSyntaxError(const QString &fragment)
{
    // one engine for the run, gone with the application
    static QJSEngine *const engine = new QJSEngine(QCoreApplication::instance());
    // The Function constructor compiles the text as a body on its own, without running it:
    // a fragment cannot close that body and go on outside it.
    const QJSValue result = engine->globalObject()
                                .property(QStringLiteral("Function"))
                                .callAsConstructor({QJSValue(fragment)});
    if (!result.isError())
        return {};
    return result.property(QStringLiteral("name")).toString() + QStringLiteral(": ") +
           result.property(QStringLiteral("message")).toString() + QStringLiteral(" (line ") +
           QString::number(result.property(QStringLiteral("lineNumber")).toInt()) +
           QStringLiteral(")");
}

} // namespace tav::test
