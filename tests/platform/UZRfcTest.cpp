/*
 * Checks the tables and address rules of UZRfc: protocol, character set and colour lists, content
 * types, URL prefixes, colour numbers and character entities. The lists are not returned but
 * raised as one signal per entry, which the fixture class gathers into a list. Colour numbers keep
 * red in the low byte, the reverse of HTML's order, and several tests convert there and back to
 * prove that both directions agree.
 */
#include "platform/UZRfc.h"
#include "tests/support/PlatformFixture.h"

#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>

namespace tav::test {
namespace {

class UZRfcTest : public PlatformFixture
{
protected:
    UZRfc rfc;

    // Calls one of the list methods and returns the first argument of each signal it raised, in
    // order. The spy must exist before the call, since it records only what is raised after it was
    // made, and the signals must arrive before the method returns.
    template <typename Signal> QStringList Collect(void (UZRfc::*list)(), Signal signal)
    {
        QSignalSpy spy(&rfc, signal);
        (rfc.*list)();
        QStringList out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).toString();
        return out;
    }
};

TEST_F(UZRfcTest, ListProtocolsRaisesTheSchemesInTheirFixedOrder)
{
    const QStringList raised = Collect(&UZRfc::ListProtocols, &UZRfc::NextProtocol);
    const QStringList expected = {
        QStringLiteral("http://"),     QStringLiteral("https://"),
        QStringLiteral("afs://"),      QStringLiteral("callto:"),
        QStringLiteral("file://"),     QStringLiteral("file://localhost/"),
        QStringLiteral("ftp://"),      QStringLiteral("gopher://"),
        QStringLiteral("jdbc://"),     QStringLiteral("mailto:"),
        QStringLiteral("mms://"),      QStringLiteral("news://"),
        QStringLiteral("newsrc://"),   QStringLiteral("nntp://"),
        QStringLiteral("prospero://"), QStringLiteral("rlogin://"),
        QStringLiteral("telnet://"),   QStringLiteral("tn3270://"),
        QStringLiteral("wais://"),
    };
    // The 19 prefixes expected above and the blank entry in front of them. Stopping here on a
    // wrong count also protects raised[0].
    ASSERT_EQ(raised.size(), 20);
    EXPECT_TRUE(raised[0].trimmed().isEmpty()); // entry 0: no prefix
    EXPECT_EQ(raised.mid(1), expected);
    // A second call raises the same list again (each dialog load asks anew).
    EXPECT_EQ(Collect(&UZRfc::ListProtocols, &UZRfc::NextProtocol), raised);
}

TEST_F(UZRfcTest, ListCharSetsGivesEachCommonNameOnce)
{
    const QStringList raised = Collect(&UZRfc::ListCharSets, &UZRfc::NextCharSet);
    // A set drops repeats, so equal sizes mean that no name was raised twice.
    EXPECT_EQ(QSet<QString>(raised.begin(), raised.end()).size(), raised.size());
    for (const char *name : {"iso-8859-1", "iso-8859-2", "iso-8859-9", "iso-8859-15", "utf-8",
                             "windows-1250", "windows-1252", "windows-1258", "koi8-r", "shift_jis",
                             "euc-jp", "gb2312", "big5", "euc-kr"})
        EXPECT_TRUE(raised.contains(QLatin1String(name))) << name;
    for (const QString &name : raised)
        EXPECT_FALSE(name.trimmed().isEmpty() || name.contains(u' ')) << name.toStdString();
}

TEST_F(UZRfcTest, ListColorsGivesTheNamedColoursEachKnownAndRoundTripping)
{
    const QStringList names = Collect(&UZRfc::ListColors, &UZRfc::NextNetscapeColor);
    ASSERT_EQ(names.size(), 140);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const char *name : {"aliceblue", "black", "white", "red", "navy", "yellowgreen"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    for (const QString &name : names) {
        // The number 0 means both black and unknown, so a name missing from the lookup could not
        // be told from black by its number.
        const qint32 number = rfc.ColorFromName(name);
        // Only black may be the number that also stands for "unknown".
        if (name != QLatin1String("black")) {
            EXPECT_NE(number, UZRfc::UnknownColor) << name.toStdString();
        }
        EXPECT_EQ(rfc.ColorFromHtml(name), number) << name.toStdString();
        // Goes from number to text and back: red is 255, " 255" becomes "#FF0000", and that reads
        // as 255 again. The leading space must be accepted.
        const QString html = rfc.ColorToHtml(u' ' + QString::number(number));
        EXPECT_EQ(rfc.ColorFromHtml(html), number) << name.toStdString();
    }
}

TEST_F(UZRfcTest, ContentTypeReadsTheProgramsTableBeforeTheDesktopsMimeData)
{
    struct Case
    {
        const char *file;
        const char *type;
    };
    // The ending counts in any letter case, and dots in folder names do not. An unknown ending
    // gives the general binary type, while an empty name gives no type at all.
    const Case cases[] = {
        {"index.htm", "text/html"},
        {"/site/dir.v2/INDEX.HTML", "text/html"},
        {"page.shtml", "text/html"},
        {"news.cfm", "text/html"},
        {"style.CSS", "text/css"},
        {"menu.js", "text/javascript"},       // the desktop says application/javascript
        {"default.asp", "text/asp"},          // ... application/x-asp
        {"channel.cdf", "application/x-cdf"}, // ... a netCDF data file
        {"tools.vbs", "text/vbscript"},
        {"count.pl", "application/x-perl"},
        {"run.tcl", "text/tcl"},
        {"read.me.txt", "text/plain"},
        {"transform.xsl", "text/xsl"},
        {"logo.gif", "image/gif"},
        {"photo.JPG", "image/jpeg"},
        {"photo.jpeg", "image/jpeg"},
        {"shot.png", "image/png"},
        {"old.bmp", "image/bmp"},
        {"paper.pdf", "application/pdf"}, // from the desktop's data
        {"backup.tar.gz", "application/x-compressed-tar"},
        {"mystery.zzqq", "application/octet-stream"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rfc.ContentType(QString::fromUtf8(c.file)), QLatin1String(c.type)) << c.file;
}

// No file name holds a NUL: such a name, typed or dropped, has no content type, and is refused
// before the desktop's MIME data is asked (which crashes on some of them).
TEST_F(UZRfcTest, ANameHoldingANulHasNoContentType)
{
    // The second name still ends in .htm, which the table knows as text/html, so its empty answer
    // shows that the NUL is looked for first.
    const QString names[] = {
        QStringLiteral("x") + QChar(0) + QChar(0) + QStringLiteral(".d"),
        QStringLiteral("page") + QChar(0) + QStringLiteral(".htm"),
        QStringLiteral("/site/page.htm") + QChar(0),
        QString(QChar(0)),
    };
    for (const QString &name : names)
        EXPECT_EQ(rfc.ContentType(name), QString()) << name.toStdString();

    // a dropped file's URL carries the NUL encoded, and gives it back in its local path
    const QUrl dropped(QStringLiteral("file:///tmp/x%00%00.d"));
    ASSERT_TRUE(dropped.isLocalFile());
    const QString path = dropped.toLocalFile();
    // Makes sure that the NUL survived the conversion to a path; without it the last check would
    // prove nothing.
    ASSERT_TRUE(path.contains(QChar(0)));
    EXPECT_FALSE(QFileInfo(path).isDir());
    EXPECT_EQ(rfc.ContentType(path), QString());
}

TEST_F(UZRfcTest, StripProtocolRemovesOnlyALeadingScheme)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"http://www.example.org/a", "www.example.org/a"},
        {"HTTPS://secure.example.org", "secure.example.org"},
        {"ftp://ftp.example.org/pub", "ftp.example.org/pub"},
        {"mailto:someone@example.org", "someone@example.org"},
        {"file://localhost/home/u/a.htm", "home/u/a.htm"},
        {"file:///home/u/a.htm", "/home/u/a.htm"},
        {"sftp://host/dir", "host/dir"}, // any scheme followed by "//"
        {"www.example.org", "www.example.org"},
        {"localhost:8080/test", "localhost:8080/test"},
        {"page.htm?u=http://x", "page.htm?u=http://x"},
        {"", ""},
    };
    for (const Case &c : cases) {
        // StripProtocol changes the string it is given and returns the result too, so it needs a
        // variable, and both must agree.
        QString address = QString::fromUtf8(c.in);
        const QString returned = rfc.StripProtocol(address);
        EXPECT_EQ(address, QLatin1String(c.out)) << c.in;
        EXPECT_EQ(returned, address) << c.in;
    }
}

TEST_F(UZRfcTest, IsUrlNeedsAKnownSchemeAndSomethingAfterIt)
{
    struct Case
    {
        const char *text;
        bool url;
    };
    const Case cases[] = {
        {"http://x", true},
        {"  https://www.example.org/a?b=c  ", true},
        {"mailto:someone@example.org", true},
        {"FTP://ftp.example.org", true},
        {"www.example.org", false},
        {"http://", false},
        {"file://localhost/", false},
        {"http://two words", false},
        {"see http://x", false},
        {"12.50", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rfc.IsUrl(QString::fromUtf8(c.text)), c.url) << c.text;
}

TEST_F(UZRfcTest, ColourTextsUseRedInTheLowByte)
{
    struct ToHtml
    {
        const char *number;
        const char *html;
    };
    // 1193046 is 0x123456: its low byte 0x56 is the red and comes first in the HTML text, giving
    // "#563412". The largest colour is 16777215; one more no longer fits three bytes and gives an
    // empty text, as do negative numbers and words.
    for (const ToHtml &c :
         {ToHtml{" 255", "#FF0000"}, ToHtml{"65280", "#00FF00"}, ToHtml{" 16711680", "#0000FF"},
          ToHtml{"0", "#000000"}, ToHtml{" 16777215", "#FFFFFF"}, ToHtml{" 1193046", "#563412"},
          ToHtml{"abc", ""}, ToHtml{"-1", ""}, ToHtml{"16777216", ""}, ToHtml{"", ""}})
        EXPECT_EQ(rfc.ColorToHtml(QString::fromUtf8(c.number)), QLatin1String(c.html)) << c.number;

    struct FromHtml
    {
        const char *text;
        qint32 number;
    };
    // The # is optional, but six hexadecimal digits are required. Names are read in any letter
    // case, with spaces around them and with the "grey" spelling. Unreadable text gives 0, the
    // same number as black.
    for (const FromHtml &c :
         {FromHtml{"#FF0000", 0x0000ff}, FromHtml{"ff0000", 0x0000ff},
          FromHtml{"#563412", 0x123456}, FromHtml{" Red ", 0x0000ff}, FromHtml{"NAVY", 0x800000},
          FromHtml{"grey", 0x808080}, FromHtml{"LightSlateGrey", 0x998877}, FromHtml{"#12345", 0},
          FromHtml{"#GG0000", 0}, FromHtml{"0x1234", 0}, FromHtml{"nocolour", 0}, FromHtml{"", 0}})
        EXPECT_EQ(rfc.ColorFromHtml(QString::fromUtf8(c.text)), c.number) << c.text;

    EXPECT_EQ(rfc.ColorFromName(QStringLiteral("Blue")), 0xff0000);
    // ColorFromName knows names alone, so a # value that ColorFromHtml reads as red is unknown
    // here.
    EXPECT_EQ(rfc.ColorFromName(QStringLiteral("#FF0000")), UZRfc::UnknownColor);
    EXPECT_EQ(rfc.ColorFromName(QStringLiteral("nocolour")), UZRfc::UnknownColor);
}

TEST_F(UZRfcTest, EveryColourNumberSurvivesTheRoundTrip)
{
    // The steps 15, 17 and 51 all divide 255, so each loop reaches both 0 and 255. That makes 18 *
    // 16 * 6 = 1728 colours, a sample of the whole range.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                const qint32 number = r | (g << 8) | (b << 16);
                const QString html = rfc.ColorToHtml(u' ' + QString::number(number));
                ASSERT_EQ(rfc.ColorFromHtml(html), number) << html.toStdString();
                // The same digits must also read back without their # and in lower case.
                ASSERT_EQ(rfc.ColorFromHtml(html.mid(1).toLower()), number);
            }
}

TEST_F(UZRfcTest, CharToEntityNamesTheCharactersAndNumbersTheRest)
{
    struct Case
    {
        int code;
        const char *entity;
    };
    // A character without a name gets its decimal number, so 0x263a becomes "&#9786;" and even the
    // letter A is numbered. Zero, negative codes and 0xd800, half of a surrogate pair and no
    // character by itself, give an empty text.
    for (const Case &c :
         {Case{233, "&eacute;"}, Case{201, "&Eacute;"}, Case{38, "&amp;"}, Case{60, "&lt;"},
          Case{62, "&gt;"}, Case{34, "&quot;"}, Case{160, "&nbsp;"}, Case{169, "&copy;"},
          Case{223, "&szlig;"}, Case{255, "&yuml;"}, Case{8364, "&euro;"}, Case{65, "&#65;"},
          Case{0x263a, "&#9786;"}, Case{0, ""}, Case{-5, ""}, Case{0xd800, ""}})
        EXPECT_EQ(rfc.CharToEntity(c.code), QLatin1String(c.entity)) << c.code;

    // The keys that documents and dialogs turn into entities must each get a named one.
    QList<int> keys = {169, 170, 174};
    // Both ends of a pair belong to its range. The first pair names the type, which the bare
    // braces after it take on.
    for (auto [from, to] : {std::pair{162, 167},
                            {176, 186},
                            {188, 207},
                            {209, 214},
                            {216, 221},
                            {224, 239},
                            {241, 246},
                            {248, 252},
                            {254, 255}})
        for (int code = from; code <= to; ++code)
            keys << code;
    QSet<QString> seen;
    for (int code : keys) {
        const QString entity = rfc.CharToEntity(code);
        // A numbered entity also starts with & and ends with a semicolon, so the "&#" start has to
        // be ruled out separately.
        EXPECT_TRUE(entity.startsWith(u'&') && !entity.startsWith(QLatin1String("&#")) &&
                    entity.endsWith(u';'))
            << code << " " << entity.toStdString();
        seen << entity;
    }
    // The sizes match only if no two codes share an entity.
    EXPECT_EQ(seen.size(), keys.size());
}

} // namespace
} // namespace tav::test
