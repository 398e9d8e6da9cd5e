#include "documents/FileForm.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

QByteArray B(const char *bytes)
{
    return QByteArray(bytes);
}

// What a file becomes in memory: its text, its encoding, whether its lines remember endings.
TEST(FileForm, DecodingTellsEncodingAndKeepsTheEndingsOfMixedFilesTable)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        bool remembers; // per-line endings kept
        bool converted; // all LF or all CR
    };
    const Case cases[] = {
        {B("a\r\nb\r\n"), QStringLiteral("a\nb\n"), TextEncoding::Utf8, false, false},
        {B("a\nb"), QStringLiteral("a\nb"), TextEncoding::Utf8, false, true},
        {B("a\rb\r"), QStringLiteral("a\nb\n"), TextEncoding::Utf8, false, true},
        {B("a\r\nb\nc"), QStringLiteral("a\nb\nc"), TextEncoding::Utf8, true, false},
        {B("a\nb\rc"), QStringLiteral("a\nb\nc"), TextEncoding::Utf8, true, false},
        {B("none"), QStringLiteral("none"), TextEncoding::Utf8, false, false},
        {B(""), QString(), TextEncoding::Utf8, false, false},
        {B("\xEF\xBB\xBF\xC3\xA9"), QString::fromUtf8("\xC3\xA9"), TextEncoding::Utf8WithBom, false,
         false},
        {B("caf\xE9"), QString::fromUtf8("caf\xC3\xA9"), TextEncoding::Windows1252, false, false},
        {B("\x80\x9F"), QString::fromUtf8("\xE2\x82\xAC\xC5\xB8"), TextEncoding::Windows1252, false,
         false},
        // a byte-order mark on text that is not UTF-8 is three Windows-1252 characters
        {B("\xEF\xBB\xBF\xFF"), QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF"),
         TextEncoding::Windows1252, false, false},
        {B("x\xE2\x80\xA9y"), QStringLiteral("x\ny"), TextEncoding::Utf8, true, false},
    };
    for (const Case &c : cases) {
        const FileText file = DecodeFileBytes(c.bytes);
        EXPECT_EQ(file.text, c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(file.encoding, c.encoding) << c.bytes.toHex().toStdString();
        EXPECT_EQ(!file.lineEnds.isEmpty(), c.remembers) << c.bytes.toHex().toStdString();
        EXPECT_EQ(file.convertedToDos, c.converted) << c.bytes.toHex().toStdString();
        if (!file.lineEnds.isEmpty()) {
            EXPECT_EQ(file.lineEnds.size(), file.text.count(u'\n'));
        }
    }
}

TEST(FileForm, Windows1252CarriesEveryByteBothWays)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    const std::optional<QByteArray> back = EncodeWindows1252(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x81));
    // no byte stands for these: the encoder says so instead of writing a stand-in
    EXPECT_FALSE(EncodeWindows1252(QStringLiteral("a\u2192b")).has_value());
    EXPECT_FALSE(EncodeWindows1252(QString(QChar(0x80))).has_value());
}

// The bytes a save writes from a file's text, in each save format.
TEST(FileForm, EncodingAppliesTheSaveFormatTable)
{
    struct Case
    {
        QByteArray read; // the file as it was read
        int format;
        QByteArray written;
    };
    const Case cases[] = {
        // pure files take the format
        {B("a\r\nb\r\n"), 1, B("a\r\nb\r\n")},
        {B("a\r\nb\r\n"), 2, B("a\nb\n")},
        {B("a\r\nb\r\n"), 3, B("a\rb\r")},
        {B("a\nb\n"), 1, B("a\r\nb\r\n")},
        {B("a\nb\n"), 2, B("a\nb\n")},
        {B("a\rb"), 3, B("a\rb")},
        {B("a\rb"), 7, B("a\r\nb")}, // any other value: CR LF
        // mixed files keep each line's ending under CR LF...
        {B("a\r\nb\nc\rd\r\n"), 1, B("a\r\nb\nc\rd\r\n")},
        // ...and are converted whole, without joining lines, under the other formats
        {B("a\r\nb\nc\rd\r\n"), 2, B("a\nb\nc\nd\n")},
        {B("a\r\nb\nc\rd\r\n"), 3, B("a\rb\rc\rd\r")},
        // LF and CR without a CR LF pair: not a form the conversions take, kept as it is
        {B("a\nb\rc\n\rd"), 2, B("a\nb\rc\n\rd")},
        {B("a\nb\rc\n\rd"), 3, B("a\nb\rc\n\rd")},
        // the separators the text box breaks on come back as they were
        {B("a\xE2\x80\xA9"
           "b\xEF\xB7\x90"
           "c\r\nd"),
         2,
         B("a\xE2\x80\xA9"
           "b\xEF\xB7\x90"
           "c\nd")},
    };
    for (const Case &c : cases) {
        const FileText file = DecodeFileBytes(c.read);
        const std::optional<FileBytes> out =
            EncodeFileBytes(file.text, file.lineEnds, c.format, file.encoding);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(out->bytes, c.written) << c.read.toHex().toStdString() << " format " << c.format
                                         << " wrote " << out->bytes.toHex().toStdString();
    }
}

TEST(FileForm, NewLinesTakeTheFormatsBreakAndNoEmptyLineMergesIntoACrLf)
{
    const QString text = QStringLiteral("a\n\nb\nc");
    // "a" ends in CR, the empty line in LF: written as "\r\n" they would read back as one break
    QByteArray ends;
    ends.append(char(LineEnd::Cr)).append(char(LineEnd::Lf)).append(char(LineEnd::Default));
    const std::optional<FileBytes> out = EncodeFileBytes(text, ends, 1, TextEncoding::Utf8);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->bytes, B("a\r\n\nb\r\nc"));
    EXPECT_EQ(DecodeFileBytes(out->bytes).text, text);
    EXPECT_FALSE(out->uniformBreaks);
}

TEST(FileForm, EncodingRefusesWhatWindows1252CannotHoldAndKeepsTheMark)
{
    EXPECT_FALSE(
        EncodeFileBytes(QStringLiteral("\u4e2d"), {}, 1, TextEncoding::Windows1252).has_value());
    const std::optional<FileBytes> marked =
        EncodeFileBytes(QStringLiteral("x"), {}, 1, TextEncoding::Utf8WithBom);
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(marked->bytes, B("\xEF\xBB\xBFx"));
}

} // namespace
} // namespace tav
