// The server-side include engine's values from any typed text, read back the way Apache's
// mod_include reads a double-quoted parameter: the value ends at the first quote without a
// backslash just before it (a backslash before a quote stands for the quote, any other
// backslash for itself), then include, fsize, flastmod and exec decode its entities. Every
// value is read whole, as typed (line breaks as blanks: a parameter is one line), but for a
// last backslash, which no quoted parameter can hold.
#include "fuzz/FuzzSupport.h"
#include "platform/ItemQuestions.h"
#include "platform/SsiEngine.h"

using namespace tav;
using namespace tav::fuzz;

namespace {

// The parameter value that starts just after an opening quote at `from`, as the server reads
// it; `end` receives the place of the closing quote, -1 when there is none.
QString ReadQuoted(const QString &text, qsizetype from, qsizetype *end)
{
    QString out;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'"') {
            out += u'"';
            ++i;
        } else if (text[i] == u'"') {
            *end = i;
            return out;
        } else {
            out += text[i];
        }
    }
    *end = -1;
    return out;
}

// The entities the engine writes, decoded as the server decodes them.
QString Decoded(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool matched = false;
        for (const auto &[entity, character] :
             {std::pair{u"&amp;", u'&'}, std::pair{u"&lt;", u'<'}, std::pair{u"&gt;", u'>'},
              std::pair{u"&quot;", u'"'}, std::pair{u"&#92;", u'\\'}, std::pair{u"&#39;", u'\''}}) {
            const QStringView name(entity);
            if (QStringView(text).mid(i).startsWith(name)) {
                out += QChar(character);
                i += name.size() - 1;
                matched = true;
                break;
            }
        }
        if (!matched)
            out += text[i];
    }
    return out;
}

// The value written between quotes, as the server reads it; breaks when it does not end at its
// own closing quote.
QString Served(const QString &written, bool decoded)
{
    const QString parameter = u'"' + written + u'"';
    qsizetype end = -1;
    const QString read = ReadQuoted(parameter, 1, &end);
    if (end != parameter.size() - 1)
        Broken("the value does not end at its closing quote", written);
    return decoded ? Decoded(read) : read;
}

QString OneLine(QString text, bool carriageReturnsToo)
{
    if (carriageReturnsToo) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ');
    }
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &typed : Texts(Bytes(data, size))) {
        // where the server decodes entities: everything comes back, a line break as a blank
        for (const QuestionKind kind :
             {QuestionKind::File, QuestionKind::Path, QuestionKind::Text}) {
            const QString written = SsiEngine::DirectiveValue(kind, typed, true);
            if (Served(written, true) != OneLine(typed, false))
                Broken("a decoded value does not read back as typed", typed);
        }
        // where it does not: the same, but a last backslash, written as an entity for the page
        // that shows a text, followed by a blank in an expression
        const QString line = OneLine(typed, true);
        const QString text = SsiEngine::DirectiveValue(QuestionKind::Text, typed, false);
        QString expected = line;
        if (expected.endsWith(u'\\')) {
            expected.chop(1);
            expected += QStringLiteral("&#92;");
        }
        if (Served(text, false) != expected)
            Broken("a text does not read back as typed", typed);
        const QString expression =
            SsiEngine::DirectiveValue(QuestionKind::Expression, typed, false);
        if (Served(expression, false) != (line.endsWith(u'\\') ? line + u' ' : line))
            Broken("an expression does not read back as typed", typed);

        // a page variable's value comes back whole, a last backslash too
        const QString set = SsiEngine::SetValueParameter(typed);
        const bool decoding = set.startsWith(QStringLiteral(" decoding=\"entity\" value=\""));
        const QString prefix = decoding ? QStringLiteral(" decoding=\"entity\" value=\"")
                                        : QStringLiteral(" value=\"");
        if (!set.startsWith(prefix))
            Broken("the set value has no value parameter", set);
        if (Served(set.mid(prefix.size(), set.size() - prefix.size() - 1), decoding) !=
            OneLine(typed, !decoding))
            Broken("a set value does not read back as typed", typed);

        // a name keeps what a name may hold, and nothing else
        const QString name = SsiEngine::DirectiveValue(QuestionKind::Label, typed, false);
        for (const QChar c : name)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
                Broken("a variable name holds another character", name);
    }
    return 0;
}
