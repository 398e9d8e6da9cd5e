#include "tests/support/JavaScriptSyntax.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QStringView>

namespace tav::test {
namespace {

// Where the fragment's brackets do not pair up, outside strings, comments and regular
// expressions; empty when they do.
QString Unbalanced(const QString &script)
{
    QString open;
    QChar previous; // the last character outside blanks, strings and comments
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        const QChar next = i + 1 < script.size() ? script[i + 1] : QChar();
        if (c == u'/' && next == u'/') {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return QStringLiteral("unclosed comment");
            i = end + 1;
            continue;
        }
        const bool regexp =
            c == u'/' && (previous.isNull() || QStringView(u"(,=:[!&|?{};").contains(previous));
        if (c == u'"' || c == u'\'' || regexp) {
            for (++i; i < script.size() && script[i] != c; ++i) {
                if (script[i] == u'\\')
                    ++i;
                else if (script[i] == u'\n')
                    return QStringLiteral("unclosed string");
            }
            if (i >= script.size())
                return QStringLiteral("unclosed string");
            previous = c;
            continue;
        }
        if (c.isSpace())
            continue;
        previous = c;
        if (c == u'(' || c == u'[' || c == u'{') {
            open += c;
        } else if (c == u')' || c == u']' || c == u'}') {
            const QChar expected = c == u')' ? u'(' : c == u']' ? u'[' : u'{';
            if (open.isEmpty() || open.back() != expected)
                return QStringLiteral("unpaired ") + c;
            open.chop(1);
        }
    }
    return open.isEmpty() ? QString() : QStringLiteral("unclosed ") + open;
}

// The engine's words for a body that does not compile; empty when it does.
QString CompileError(const QString &body)
{
    // one engine for the run, gone with the application
    static QJSEngine *const engine = new QJSEngine(QCoreApplication::instance());
    // The Function constructor compiles the text as a body on its own, without running it:
    // a fragment cannot close that body and go on outside it.
    const QJSValue result = engine->globalObject()
                                .property(QStringLiteral("Function"))
                                .callAsConstructor({QJSValue(body)});
    if (!result.isError())
        return {};
    return result.property(QStringLiteral("name")).toString() + QStringLiteral(": ") +
           result.property(QStringLiteral("message")).toString() + QStringLiteral(" (line ") +
           QString::number(result.property(QStringLiteral("lineNumber")).toInt()) +
           QStringLiteral(")");
}

} // namespace

QString JavaScriptSyntaxError(const QString &fragment, ScriptPlace where)
{
    // brackets that close the place around the fragment would fool the places below
    if (const QString unbalanced = Unbalanced(fragment); !unbalanced.isEmpty())
        return unbalanced;
    const QString first = CompileError(fragment);
    if (first.isEmpty() || where == ScriptPlace::FunctionBody)
        return first;
    return CompileError(QStringLiteral("for (;;) {\nswitch (0) {\ndefault:\n") + fragment +
                        QStringLiteral("\n}\n}"))
                   .isEmpty()
               ? QString()
               : first;
}

} // namespace tav::test
