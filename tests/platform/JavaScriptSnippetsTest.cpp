#include "platform/EngineCatalogue.h"
#include "platform/JavaScriptEngine.h"
#include "tests/support/JavaScriptSyntax.h"

#include <gtest/gtest.h>

#include <QJSEngine>
#include <QRegularExpression>

namespace tav {
namespace {

// A script checked by a real parser, where it may stand in a page's script: a fragment that
// only stands inside a loop or a switch (break, continue, a case clause) is tried there too.
QString ScriptError(const QString &script)
{
    return test::JavaScriptSyntaxError(script, test::ScriptPlace::AlsoInALoopOrSwitch);
}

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
    EXPECT_TRUE(ScriptError(QStringLiteral("if (a) {\n\tb();\n}")).isEmpty());
    EXPECT_TRUE(ScriptError(QStringLiteral("break;")).isEmpty());
    EXPECT_TRUE(ScriptError(QStringLiteral("case 1:\n\tbreak;")).isEmpty());
    // in a function body alone, they do not stand
    EXPECT_FALSE(test::JavaScriptSyntaxError(QStringLiteral("break;")).isEmpty());
    EXPECT_FALSE(test::JavaScriptSyntaxError(QStringLiteral("case 1:\n\tbreak;")).isEmpty());
    // brackets inside strings, comments and regular expressions do not count
    EXPECT_TRUE(ScriptError(QStringLiteral("var s = \"(\" + '}'; // {\n/* [ */ var p = /[(]/g;\n"
                                             "var d = (a - b) / 2;"))
                    .isEmpty());
    for (const char *broken : {"if (a {\n}", "text.indexOf(searchValue", "var = 3;", "} else {",
                               "for (var i = 0; i < n) {\n}", "list.sort(function (a, b) {)",
                               "return value;\n}\nfunction f() {", "}, function () {",
                               "var s = \"abc;", "/* open", "x = [1, 2);"}) {
        EXPECT_FALSE(ScriptError(QString::fromUtf8(broken)).isEmpty()) << broken;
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
                EXPECT_EQ(ScriptError(script), QString()) << what << ":\n" << script.toStdString();
                EXPECT_FALSE(script.contains(later)) << what;
            }
        }
    }
}

TEST(JavaScriptSnippets, ScriptStringsKeepQuotesBackslashesAndTheScriptBlockWhole)
{
    const QString value = QStringLiteral(R"(a"b\c</script>)");
    const QString script =
        QStringLiteral("var s = \"") + JavaScriptStringText(value) + QStringLiteral("\";");
    EXPECT_EQ(script, QStringLiteral(R"(var s = "a\"b\\c<\/script>";)"));
    EXPECT_EQ(ScriptError(script), QString());

    // Whatever is typed, the string is one line the script reads back as typed, and the page
    // finds in it nothing that ends, or hides, the end of its script block.
    static const QRegularExpression blockSigns(QStringLiteral("</|<!--|<script"),
                                               QRegularExpression::CaseInsensitiveOption);
    QJSEngine engine;
    for (const QString &typed :
         {QStringLiteral("one\ntwo"), QStringLiteral("a\r\nb\rc"),
          QStringLiteral("<!-- hidden"), QStringLiteral("<script>x</script>"),
          QStringLiteral("<SCRIPT src=a.js>"), QStringLiteral("para\u2028graph\u2029"),
          QStringLiteral("<<!--<//"), QStringLiteral("\\\"\\n'")}) {
        SCOPED_TRACE(typed.toStdString());
        const QString text = JavaScriptStringText(typed);
        EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r')) << text.toStdString();
        EXPECT_FALSE(blockSigns.match(text).hasMatch()) << text.toStdString();
        const QString line = QStringLiteral("var s = \"") + text + QStringLiteral("\";");
        EXPECT_EQ(ScriptError(line), QString()) << line.toStdString();
        EXPECT_EQ(engine.evaluate(u'"' + text + u'"').toString(), typed) << text.toStdString();
    }
}

} // namespace
} // namespace tav
