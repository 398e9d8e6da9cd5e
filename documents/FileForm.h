#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tav {

// How a document's text is held on disk: its encoding and the ending of each line. A file is
// read as bytes and written back in the same form, so that a page opened and saved without an
// edit is the same file byte for byte.

enum class TextEncoding : int {
    Utf8 = 0,        // also every new document
    Utf8WithBom = 1, // the byte-order mark is written back
    Windows1252 = 2, // anything that is not valid UTF-8
};

// How one line break is written. Default is the break that the save format gives: lines typed
// in the editor, and every line of a file whose breaks were all alike.
enum class LineEnd : char {
    Default = 0,
    CrLf = 1,
    Lf = 2,
    Cr = 3,
    // Characters that the text box takes as line breaks of its own: written back as they were.
    ParagraphSeparator = 4, // U+2029
    FrameStart = 5,         // U+FDD0
    FrameEnd = 6,           // U+FDD1
};

// A file's text as the editor holds it.
struct FileText
{
    QString text; // one "\n" per line break
    TextEncoding encoding = TextEncoding::Utf8;
    // One LineEnd per "\n" of text, in order; empty when every break takes the save format's.
    QByteArray lineEnds;
    // The breaks were all LF or all CR: the file was converted to the editor's form on reading.
    bool convertedToDos = false;
};

// Valid UTF-8 (with or without a byte-order mark) is read as UTF-8, anything else as
// Windows-1252, whose 256 byte values all have a character. The breaks become "\n"; a file whose
// breaks are not all of one form keeps the form of each.
FileText DecodeFileBytes(const QByteArray &bytes);

// The same choice of encoding, with every character kept as it stands, line breaks included: a
// text decoded so and encoded back in its encoding is the file byte for byte.
QString DecodeTextBytes(const QByteArray &bytes, TextEncoding &encoding);
// The text in the encoding, the byte-order mark first for UTF-8 with a mark. Nothing when the
// encoding cannot hold a character of the text.
std::optional<QByteArray> EncodeTextBytes(QStringView text, TextEncoding encoding);

// Windows-1252 both ways. The five byte values that the code page leaves unassigned stand for
// the control characters of the same number, so that every byte comes back as it was.
QString DecodeWindows1252(QByteArrayView bytes);
// Nothing when the text holds a character that Windows-1252 has no byte for.
std::optional<QByteArray> EncodeWindows1252(QStringView text);

// What a save writes, and what the document remembers of it.
struct FileBytes
{
    QByteArray bytes;
    // Every break was written as the format writes a line that remembers no ending: the document
    // may forget its own line endings.
    bool uniformBreaks = false;
};

// The bytes of text (breaks "\n", lineEnds as in FileText) in a save format (1 CR LF, 2 LF,
// 3 CR; any other value CR LF) and an encoding. Format 1 keeps every remembered ending and gives
// the others CR LF. Formats 2 and 3 convert every break when the text, with CR LF for the lines
// that remember no ending, holds CR LF or is purely of the other form, and keep each ending
// otherwise. Nothing when the encoding cannot hold a character of the text.
std::optional<FileBytes> EncodeFileBytes(const QString &text, const QByteArray &lineEnds,
                                         int lineEndFormat, TextEncoding encoding);

} // namespace tav
