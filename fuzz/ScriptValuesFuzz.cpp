// The script engines' values from any typed text. A VBScript string (the VBScript and ASP
// items; an include's path stays as typed) reads back as typed, line breaks as vbCrLf, and holds
// nothing that ends its block; a ColdFusion value reads back from its tag, and a condition keeps
// the tag whole; the script pad's lines are the script's, each ended by the box's one line break; a
// JavaScript string reads back as typed and holds nothing that ends its block.
#include "fuzz/FuzzSupport.h"
#include "platform/ColdFusionEngine.h"
#include "platform/EngineCatalogue.h"
#include "platform/ItemQuestions.h"
#include "platform/JavaScriptEngine.h"
#include "platform/ScriptItemEngine.h"
#include "platform/ScriptPadEngine.h"

#include <QRegularExpression>

using namespace tav;
using namespace tav::fuzz;

namespace {

const QRegularExpression &BlockEnds()
{
    static const QRegularExpression ends(QStringLiteral("</|<!--|<script|%>"),
                                         QRegularExpression::CaseInsensitiveOption);
    return ends;
}

// "..." & vbCrLf & "..." & "...": the string the VBScript expression stands for; breaks when
// it is no such expression.
QString VbScriptRead(const QString &literal)
{
    const QString expression = u'"' + literal + u'"';
    QString out;
    qsizetype i = 0;
    for (;;) {
        if (expression.mid(i, 1) != u"\"")
            Broken("a VBScript string does not start where expected", literal);
        for (++i;; ++i) {
            if (i >= expression.size())
                Broken("a VBScript string does not close", literal);
            if (expression[i] == u'"') {
                if (i + 1 < expression.size() && expression[i + 1] == u'"') {
                    out += u'"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            out += expression[i];
        }
        if (i == expression.size())
            return out;
        if (expression.mid(i, 13) == u" & vbCrLf & \"") {
            out += QStringLiteral("\r\n");
            i += 12;
        } else if (expression.mid(i, 4) == u" & \"") {
            i += 3;
        } else {
            Broken("a VBScript string goes on after its end", literal);
        }
    }
}

// Each line break as VBScript's.
QString WithCrLf(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    out.replace(u'\n', QStringLiteral("\r\n"));
    return out;
}

// A ColdFusion attribute value: a doubled quote stands for one.
QString CfRead(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'"') {
            if (i + 1 >= value.size() || value[i + 1] != u'"')
                Broken("a ColdFusion value holds a lone quote", value);
            ++i;
        }
        out += value[i];
    }
    return out;
}

// A bare ColdFusion expression inside a tag: every string closes, and nothing outside the
// strings ends the tag.
void CheckBareExpression(const QString &expression)
{
    QChar quote;
    for (const QChar c : expression) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'<' || c == u'>')
            Broken("a condition ends its tag", expression);
    }
    if (!quote.isNull())
        Broken("a condition leaves a string open", expression);
}

void CheckVbScript(const QString &typed)
{
    const QString written = ScriptItemEngine::VbScriptStringText(typed);
    if (written.contains(u'\r') || written.contains(u'\n'))
        Broken("a VBScript string spans lines", written);
    if (BlockEnds().match(written).hasMatch())
        Broken("a VBScript string ends its block", written);
    if (VbScriptRead(written) != WithCrLf(typed))
        Broken("a VBScript string does not read back as typed", typed);

    // an item's place: a tag's attribute, or a string
    for (const char *catalogue : {"asp.tsv", "vbscript.tsv"}) {
        for (const EngineItem &item : EngineCatalogue::Named(QLatin1String(catalogue)).items()) {
            if (!item.markup.contains(QChar(FirstValueMark)))
                continue;
            // an include's path as it stands, a tag's attribute with no quote, else the string
            const QString value = ScriptItemEngine::WrittenValue(item, typed);
            const bool fits = item.markup.startsWith(u"<!--")      ? value == typed
                              : FirstValueInAttribute(item.markup) ? !value.contains(u'"')
                                                                   : value == written;
            if (!fits)
                Broken("an item's value is not written for its place", item.operation);
        }
    }
}

void CheckColdFusion(const QString &typed)
{
    QString line = typed;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    for (const QuestionKind kind :
         {QuestionKind::Text, QuestionKind::Choice, QuestionKind::Expression}) {
        if (CfRead(ColdFusionEngine::TagValue(kind, typed)) != line)
            Broken("a ColdFusion value does not read back as typed", typed);
    }
    // a file's name is no expression: a "#" is doubled as well
    for (const QuestionKind kind :
         {QuestionKind::File, QuestionKind::Path, QuestionKind::Applet, QuestionKind::ServerFile}) {
        QString read = CfRead(ColdFusionEngine::TagValue(kind, typed));
        read.replace(QStringLiteral("##"), QStringLiteral("#"));
        if (kind == QuestionKind::ServerFile)
            read.replace(QStringLiteral("''"), QStringLiteral("'"));
        if (read != line)
            Broken("a ColdFusion file does not read back as typed", typed);
    }
    CheckBareExpression(ColdFusionEngine::TagValue(QuestionKind::Condition, typed));
    const QString name = ColdFusionEngine::TagValue(QuestionKind::Name, typed);
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'.')
            Broken("a ColdFusion name holds another character", name);
}

void CheckScriptPad(const QString &script)
{
    const QString lines = ScriptPadEngine::ScriptLines(script);
    if (lines.contains(u'\r'))
        Broken("the script pad left a carriage return", lines);
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        Broken("the script's last line has no line break", lines);
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList expected = script.split(breaks);
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    QStringList got = lines.split(u'\n');
    got.removeLast(); // after the last line break
    if (got != expected)
        Broken("the script pad's lines are not the script's", script);
}

void CheckJavaScript(const QString &typed)
{
    const QString written = JavaScriptStringText(typed);
    if (written.contains(u'\r') || written.contains(u'\n') || written.contains(QChar(0x2028)) ||
        written.contains(QChar(0x2029)))
        Broken("a JavaScript string spans lines", written);
    static const QRegularExpression ends(QStringLiteral("</|<!--|<script"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (ends.match(written).hasMatch())
        Broken("a JavaScript string ends its block", written);
    // read back: a backslash takes the next character (n, r and the two u escapes stand for
    // the line breaks)
    QString read;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] == u'"')
            Broken("a JavaScript string holds a lone quote", written);
        if (written[i] != u'\\') {
            read += written[i];
            continue;
        }
        if (++i >= written.size())
            Broken("a JavaScript string ends with a backslash", written);
        const QChar c = written[i];
        if (c == u'n')
            read += u'\n';
        else if (c == u'r')
            read += u'\r';
        else if (c == u'u' && written.mid(i, 5) == u"u2028")
            read += QChar(0x2028), i += 4;
        else if (c == u'u' && written.mid(i, 5) == u"u2029")
            read += QChar(0x2029), i += 4;
        else
            read += c;
    }
    if (read != typed)
        Broken("a JavaScript string does not read back as typed", typed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &typed : Texts(Bytes(data, size))) {
        CheckVbScript(typed);
        CheckColdFusion(typed);
        CheckScriptPad(typed);
        CheckJavaScript(typed);
    }
    return 0;
}
