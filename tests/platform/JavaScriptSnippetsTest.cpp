#include "platform/EngineCatalogue.h"
#include "platform/JavaScriptEngine.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QRegularExpression>

namespace tav {
namespace {

// A script checked by a real parser: compiled as the body of a function that is never
// called, so nothing runs and no name needs to exist. A fragment that only stands inside a
// loop or a switch (break, continue, a case clause) is tried there too.
class ScriptChecker
{
public:
    // Empty when the script parses in one of the places it may stand; else the parser's words.
    QString Error(const QString &script)
    {
        // brackets that close the place around the script would fool the places below
        if (const QString unbalanced = Unbalanced(script); !unbalanced.isEmpty())
            return unbalanced;
        static const QString places[] = {
            QStringLiteral("(function () {\n%1\n})"),
            QStringLiteral("(function () {\nfor (;;) {\nswitch (0) {\ndefault:\n%1\n}\n}\n})"),
        };
        QString first;
        for (const QString &place : places) {
            QString code = place;
            code.replace(QStringLiteral("%1"), script);
            const QJSValue result = m_engine.evaluate(code);
            if (!result.isError())
                return {};
            if (first.isEmpty())
                first = result.toString();
        }
        return first;
    }

private:
    // Where the script's brackets do not pair up, outside strings, comments and regular
    // expressions; empty when they do.
    static QString Unbalanced(const QString &script)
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
            const bool regexp = c == u'/' && (previous.isNull() || QStringView(u"(,=:[!&|?{};").contains(previous));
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

    QJSEngine m_engine;
};

// The scripts an item's markup holds: itself, or inside HTML the script block's content, the
// event handlers' bodies and the javascript: addresses.
QStringList ScriptsOf(const QString &markup)
{
    if (!markup.startsWith(u'<') && !markup.startsWith(u' '))
        return {markup};
    QStringList scripts;
    static const QRegularExpression handler(QStringLiteral(R"re(\bon[a-z]+="([^"]*)")re"));
    static const QRegularExpression address(QStringLiteral(R"re(href="javascript:([^"]*)")re"));
    static const QRegularExpression block(
        QStringLiteral(R"(<script[^>]*>(.*)</script>)"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpression *pattern : {&handler, &address, &block}) {
        for (auto it = pattern->globalMatch(markup); it.hasNext();)
            scripts << it.next().captured(1);
    }
    // the script hidden from old browsers in an HTML comment
    if (markup.startsWith(QStringLiteral("<!--")))
        scripts << markup;
    for (QString &script : scripts) {
        static const QRegularExpression hiding(QStringLiteral(R"(^\s*(<!--|// -->)\s*$)"),
                                               QRegularExpression::MultilineOption);
        script.remove(hiding);
    }
    return scripts;
}

const EngineCatalogue &JavaScriptCatalogue()
{
    return EngineCatalogue::Named(QStringLiteral("javascript.tsv"));
}

// The markup as inserted: the selection's place holds `selection`, the values a sample.
QString Inserted(const EngineItem &item, const QString &selection)
{
    QString text = item.markup;
    text.insert(item.selectionAt, item.hasSelectionPlace ? selection : QString());
    text.replace(QChar(FirstValueMark), QStringLiteral("http://www.example.com/a.js"));
    return text;
}

TEST(JavaScriptSnippets, TheCheckerRefusesBrokenScripts)
{
    ScriptChecker checker;
    EXPECT_TRUE(checker.Error(QStringLiteral("if (a) {\n\tb();\n}")).isEmpty());
    EXPECT_TRUE(checker.Error(QStringLiteral("break;")).isEmpty());
    EXPECT_TRUE(checker.Error(QStringLiteral("case 1:\n\tbreak;")).isEmpty());
    // brackets inside strings, comments and regular expressions do not count
    EXPECT_TRUE(checker.Error(QStringLiteral("var s = \"(\" + '}'; // {\n/* [ */ var p = /[(]/g;\n"
                                             "var d = (a - b) / 2;"))
                    .isEmpty());
    for (const char *broken : {"if (a {\n}", "text.indexOf(searchValue", "var = 3;", "} else {",
                               "for (var i = 0; i < n) {\n}", "list.sort(function (a, b) {)",
                               "return value;\n}\nfunction f() {", "}, function () {",
                               "var s = \"abc;", "/* open", "x = [1, 2);"}) {
        EXPECT_FALSE(checker.Error(QString::fromUtf8(broken)).isEmpty()) << broken;
    }
    EXPECT_EQ(ScriptsOf(QStringLiteral("<script type=\"text/javascript\">\n<!--\nf();\n// "
                                       "-->\n</script>"))
                  .join(u'|')
                  .trimmed(),
              QStringLiteral("f();"));
    EXPECT_EQ(ScriptsOf(QStringLiteral(" onclick=\"go(this)\"")), QStringList{"go(this)"});
}

TEST(JavaScriptSnippets, EverySnippetParsesAsJavaScriptOfThePeriod)
{
    ScriptChecker checker;
    // names and forms that came after the scripts of the period
    static const QRegularExpression later(
        QStringLiteral(R"(\b(let|const|class|yield|async|await)\b|=>|`|\.\.\.)"));
    ASSERT_FALSE(JavaScriptCatalogue().items().isEmpty());
    for (const EngineItem &item : JavaScriptCatalogue().items()) {
        const std::string what = item.english.toStdString();
        const QStringList scripts = ScriptsOf(Inserted(item, QString()));
        // only the no-script content and the external file hold no script of their own
        if (scripts.isEmpty()) {
            EXPECT_TRUE(item.markup.startsWith(QStringLiteral("<noscript>")) ||
                        item.markup.contains(QStringLiteral(" src=\"")))
                << what;
        }
        for (const QString &selection : {QString(), QStringLiteral("doSomething();")}) {
            for (const QString &script : ScriptsOf(Inserted(item, selection))) {
                EXPECT_EQ(checker.Error(script), QString()) << what << ":\n" << script.toStdString();
                EXPECT_FALSE(script.contains(later)) << what;
            }
        }
    }
}

TEST(JavaScriptSnippets, ScriptStringsKeepQuotesBackslashesAndTheScriptBlockWhole)
{
    ScriptChecker checker;
    const QString value = QStringLiteral(R"(a"b\c</script>)");
    const QString script =
        QStringLiteral("var s = \"") + JavaScriptStringText(value) + QStringLiteral("\";");
    EXPECT_EQ(script, QStringLiteral(R"(var s = "a\"b\\c<\/script>";)"));
    EXPECT_EQ(checker.Error(script), QString());
}

} // namespace
} // namespace tav
