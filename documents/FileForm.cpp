/*
 * Turns a file's bytes into editor text and back. Reading tries UTF-8, falls back to Windows-1252,
 * then replaces each break by "\n" while noting its form; the notes are dropped when the breaks
 * are of one ordinary form. Writing walks the "\n"s with a running index into those notes, settles
 * a break for each and encodes last, so a character the encoding lacks gives no result at all
 * instead of partial bytes. The notes go by position: an edit that adds or removes a "\n" without
 * its entry shifts every later ending.
 */
#include "documents/FileForm.h"

#include <QStringDecoder>

#include <array>

namespace tav {

// ---- Windows-1252 ---------------------------------------------------------------------------

static constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast a byte such as 0x80 would be negative and
        // miss the range test.
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only 0x80 to 0x9F need the table: 0x80 takes entry 0 and gives U+20AC, while 0xE9 is
        // already its own character.
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QByteArray> EncodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+0080 to U+009F are left to the table search: U+0081 is entry 1 and goes back to 0x81,
        // but U+0080 is not in the table and makes the whole encoding fail.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = char(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < int(kHighControls.size()); ++k) {
            if (kHighControls[k] == c) {
                found = k;
                break;
            }
        }
        if (found < 0)
            return std::nullopt;
        out[i] = char(0x80 + found);
    }
    return bytes;
}

// ---- Reading --------------------------------------------------------------------------------

static LineEnd SpecialBreak(char16_t c)
{
    switch (c) {
    case 0x2029:
        return LineEnd::ParagraphSeparator;
    case 0xFDD0:
        return LineEnd::FrameStart;
    case 0xFDD1:
        return LineEnd::FrameEnd;
    default:
        return LineEnd::Default;
    }
}

static bool IsBreakCharacter(char16_t c)
{
    return c == u'\r' || c == u'\n' || SpecialBreak(c) != LineEnd::Default;
}

// Turns every break of the decoded text into "\n", in place (the text only shrinks), noting
// the form of each.
static void SplitBreaks(QString &&decoded, FileText &file)
{
    const qsizetype size = decoded.size();
    // The search for the first break reads through constData, so a text without breaks is handed
    // on without being copied or rewritten.
    qsizetype first = 0;
    {
        const QChar *data = decoded.constData();
        while (first < size && !IsBreakCharacter(data[first].unicode()))
            ++first;
    }
    if (first == size) { // no break at all
        file.text = std::move(decoded);
        return;
    }
    QChar *data = decoded.data();
    QByteArray ends;
    ends.reserve(size / 32 + 16);
    // Indexed by LineEnd value. Slot 0 stays zero, because Default here means "not a break" and is
    // never counted.
    int kinds[7] = {};
    // The write position never passes the read position: each turn reads at least one character
    // and writes exactly one, so no unread character is overwritten.
    qsizetype out = first;
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = data[i].unicode();
        LineEnd end;
        if (c == u'\r') {
            // A CR LF pair is one break, so its LF is skipped here. "a\r\nb\rc" becomes "a\nb\nc"
            // with the notes CrLf, Cr; two forms were met, so the notes are kept.
            if (i + 1 < size && data[i + 1] == u'\n') {
                end = LineEnd::CrLf;
                ++i;
            } else {
                end = LineEnd::Cr;
            }
        } else if (c == u'\n') {
            end = LineEnd::Lf;
        } else {
            end = SpecialBreak(c);
            if (end == LineEnd::Default) {
                data[out++] = QChar(c);
                continue;
            }
        }
        data[out++] = u'\n';
        ends.append(char(end));
        ++kinds[int(end)];
    }
    decoded.truncate(out);
    // Counts how many of CR LF, LF and CR occur, not how often. A single special break is enough
    // to keep the notes, since no save format could restore it.
    const int forms = (kinds[1] > 0) + (kinds[2] > 0) + (kinds[3] > 0);
    const bool special = kinds[4] + kinds[5] + kinds[6] > 0;
    file.text = std::move(decoded);
    if (forms <= 1 && !special) {
        // every break alike: the lines take the save format's break
        file.convertedToDos = kinds[2] > 0 || kinds[3] > 0;
    } else {
        file.lineEnds = std::move(ends);
    }
}

QString DecodeTextBytes(const QByteArray &bytes, TextEncoding &encoding)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    // a second mark after the first is text, kept as such
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Decoding happens in the conversion to QString, so hasError tells something only after this
    // line.
    QString decoded = utf8(body);
    if (utf8.hasError()) {
        encoding = TextEncoding::Windows1252;
        // Decodes all the bytes, not body: when the rest is not valid UTF-8, the three bytes of a
        // leading mark are kept as characters and so are written back.
        return DecodeWindows1252(bytes);
    }
    encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    return decoded;
}

FileText DecodeFileBytes(const QByteArray &bytes)
{
    FileText file;
    QString decoded = DecodeTextBytes(bytes, file.encoding);
    SplitBreaks(std::move(decoded), file);
    return file;
}

std::optional<QByteArray> EncodeTextBytes(QStringView text, TextEncoding encoding)
{
    // The only branch that can return nothing; the UTF-8 branches always give bytes.
    if (encoding == TextEncoding::Windows1252)
        return EncodeWindows1252(text);
    QByteArray bytes;
    if (encoding == TextEncoding::Utf8WithBom)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    bytes.append(text.toUtf8());
    return bytes;
}

// ---- Writing --------------------------------------------------------------------------------

static const char16_t *BreakText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return u"\n";
    case LineEnd::Cr:
        return u"\r";
    case LineEnd::ParagraphSeparator:
        return u"\u2029";
    case LineEnd::FrameStart:
        return u"\uFDD0";
    case LineEnd::FrameEnd:
        return u"\uFDD1";
    default:
        return u"\r\n";
    }
}

static bool IsCrOrLf(LineEnd end)
{
    return end == LineEnd::Default || end == LineEnd::CrLf || end == LineEnd::Lf ||
           end == LineEnd::Cr;
}

std::optional<FileBytes> EncodeFileBytes(const QString &text, const QByteArray &lineEnds,
                                         int lineEndFormat, TextEncoding encoding)
{
    const qsizetype breaks = text.count(u'\n');
    // Breaks past the end of the notes count as Default, so an empty list means that every line
    // takes the format's break.
    const auto endAt = [&](qsizetype k) {
        return k < lineEnds.size() ? LineEnd(lineEnds[k]) : LineEnd::Default;
    };
    qsizetype counts[7] = {};
    for (qsizetype k = 0; k < breaks; ++k)
        ++counts[int(endAt(k))];
    // the text as the editor's CR LF form would hold it
    const qsizetype crlf = counts[int(LineEnd::Default)] + counts[int(LineEnd::CrLf)];
    const qsizetype lf = counts[int(LineEnd::Lf)];
    const qsizetype cr = counts[int(LineEnd::Cr)];
    const qsizetype special = counts[4] + counts[5] + counts[6];
    LineEnd all = LineEnd::Default; // Default: each break keeps its own
    // Format 2 with the endings LF and Default counts one CR LF, so every ordinary break becomes
    // LF. With LF and CR alone neither condition holds and both stay. Format 3 mirrors this.
    if (lineEndFormat == 2 && (crlf > 0 || (cr > 0 && lf == 0)))
        all = LineEnd::Lf;
    else if (lineEndFormat == 3 && (crlf > 0 || (lf > 0 && cr == 0)))
        all = LineEnd::Cr;
    // The final break for one line. Special breaks pass through even when all the others are
    // converted, and a line without a noted ending gets CR LF.
    const auto resolved = [&](qsizetype k) {
        const LineEnd end = endAt(k);
        if (all != LineEnd::Default && IsCrOrLf(end))
            return all;
        return end == LineEnd::Default ? LineEnd::CrLf : end;
    };

    FileBytes result;
    // only when the lines could take the format's break without a byte changing next time
    result.uniformBreaks = special == 0 && (all != LineEnd::Default || lf + cr == 0);
    QString out;
    out.reserve(text.size() + breaks + 3);
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype k = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != u'\n')
            continue;
        out.append(data + start, i - start);
        LineEnd end = resolved(k);
        // a lone CR followed by an empty line that ends in LF would read back as one CR LF
        if (end == LineEnd::Cr && i + 1 < size && data[i + 1] == u'\n' &&
            resolved(k + 1) == LineEnd::Lf)
            end = LineEnd::CrLf;
        out.append(BreakText(end));
        start = i + 1;
        ++k;
    }
    out.append(data + start, size - start);

    // The breaks are encoded with the text, so under Windows-1252 a U+2029 break also makes the
    // save fail, as the table has no byte for it.
    std::optional<QByteArray> bytes = EncodeTextBytes(out, encoding);
    if (!bytes)
        return std::nullopt;
    result.bytes = std::move(*bytes);
    return result;
}

} // namespace tav
