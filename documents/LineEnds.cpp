/*
 * Recognises and converts the line breaks of a text. The three in-place conversions work alike:
 * the tests pick a source form, ConvertLineEnds rewrites every break, and a text that passes no
 * test is left untouched with false returned.
 */
#include "documents/LineEnds.h"

#include "core/HourglassPointer.h"
#include "documents/FileProgress.h"

namespace tav {

bool HasCrLf(QStringView text)
{
    return text.contains(u"\r\n");
}

bool HasLfOnly(QStringView text)
{
    return text.contains(u'\n') && !text.contains(u'\r');
}

bool HasCrOnly(QStringView text)
{
    return text.contains(u'\r') && !text.contains(u'\n');
}

QString ConvertLineEnds(const QString &text, int from, int to)
{
    // Every break of the text, whatever its form, becomes the target's: the result does not
    // depend on `from`, and a stray break of another form is not lost.
    Q_UNUSED(from);
    const HourglassPointer hourglass;
    ProgressSteps progress(text.size());
    QString result;
    // The extra sixteenth is only an estimate for the added CRs; with more breaks the string grows
    // by itself.
    result.reserve(to == line_end::Dos ? text.size() + text.size() / 16 : text.size());
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        progress.step(i + 1);
        const QChar c = data[i];
        if (c != u'\r' && c != u'\n') {
            result.append(c);
            continue;
        }
        // Takes a pair as one break: "a\r\n\rb" to LF gives "a\n\nb", not three breaks.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        switch (to) {
        case line_end::Unix:
            result.append(u'\n');
            break;
        case line_end::Mac:
            result.append(u'\r');
            break;
        default:
            result.append(u"\r\n");
            break;
        }
    }
    // When the text ends in CR LF, the loop skips the last position, so the bar is brought to its
    // end here.
    progress.finish();
    return result;
}

bool ConvertToDosLineEnds(QString &text)
{
    int from;
    if (HasLfOnly(text))
        from = line_end::Unix;
    else if (HasCrOnly(text))
        from = line_end::Mac;
    else
        return false;
    text = ConvertLineEnds(text, from, line_end::Dos);
    return true;
}

bool ConvertToUnixLineEnds(QString &text)
{
    int from;
    if (HasCrOnly(text))
        from = line_end::Mac;
    else if (HasCrLf(text))
        from = line_end::Dos;
    else
        return false;
    text = ConvertLineEnds(text, from, line_end::Unix);
    return true;
}

bool ConvertToMacLineEnds(QString &text)
{
    int from;
    if (HasLfOnly(text))
        from = line_end::Unix;
    else if (HasCrLf(text))
        from = line_end::Dos;
    else
        return false;
    text = ConvertLineEnds(text, from, line_end::Mac);
    return true;
}

} // namespace tav
