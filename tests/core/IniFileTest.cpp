/*
 * Pins down how an INI file is parsed, edited and saved, from exact bytes in memory up to a
 * process killed while it writes. Most tests follow one path: bytes are parsed or loaded, values
 * are looked up or set, and the result is compared with the expected bytes or with what a fresh
 * load from disk reads. Edits stay in memory until a save, while the settings store is tested for
 * writing at once and noticing changes made on disk. The last tests cut a write short, by a kill
 * or a file size limit, and expect one whole version to remain.
 */
#include "core/IniFile.h"
#include "core/SettingsStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <random>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace tav {
namespace {

// Gives each test a file path in the fixture's home and a raw read that bypasses the parser, so
// that what was written can be checked byte for byte.
class IniFileTest : public test::PlatformFixture
{
protected:
    // Nothing creates this file or its folder beforehand: a test that loads it without saving
    // first gets the Missing status.
    QString Path() const { return HomePath(QStringLiteral("ini/Test.ini")); }
    QByteArray Read(const QString &path) const
    {
        // A file that can't be opened gives the same empty array as an empty file, so a comparison
        // with expected text fails in both cases.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutCaseAndTheFirstOfTwoWins)
{
    // Both doubles are in here: two spellings of a key within one section, and two spellings of
    // the section. Lookups stop at the first match at both levels, and blanks around the names
    // asked for are ignored.
    IniFile ini =
        IniFile::fromBytes("[User]\nName=first\nNAME=second\n[user]\nName=third\nMail=x\n");
    EXPECT_EQ(ini.value(QStringLiteral("USER"), QStringLiteral("name")), u"first");
    EXPECT_EQ(ini.value(QStringLiteral(" user "), QStringLiteral(" Name ")), u"first");
    // A key of the second section of the same name is not seen.
    EXPECT_FALSE(ini.contains(QStringLiteral("User"), QStringLiteral("Mail")));
    EXPECT_EQ(ini.value(QStringLiteral("User"), QStringLiteral("Mail"), QStringLiteral("dflt")),
              u"dflt");

    // An edit has to hit the same line that a lookup reads, or the new value would stay hidden
    // behind the first one. Only the text after the equals sign changes: the file's own spelling
    // "Name" stays, not the caller's "nAmE".
    ASSERT_TRUE(
        ini.setValue(QStringLiteral("uSeR"), QStringLiteral("nAmE"), QStringLiteral("new")));
    EXPECT_EQ(ini.toBytes(), "[User]\nName=new\nNAME=second\n[user]\nName=third\nMail=x\n");
}

// The one-pass read of numbered keys must give, key by key, what value() gives.
TEST_F(IniFileTest, NumberedValuesReadWhatOneLookUpAKeyWould)
{
    // Each line is a near miss or a variant that a hand-written number parser could get wrong.
    // Url03 must not count as 3, nor Url-4 as 4, nor Url+5 as 5; Url99999999999 does not fit a
    // 32-bit int; Url9 has no equals sign; and the second [url] section is shadowed by the first.
    const IniFile ini = IniFile::fromBytes(
        "[Url]\r\nUrl1=one\r\nURL1=shadowed\r\n  url2  =  two  \r\nUrl03=leading zero\r\n"
        "Url-4=sign\r\nUrl+5=plus\r\nUrl 6=inner blank\r\nUrlx7=letter\r\n"
        "Url99999999999=too big\r\nUrl8=\"quoted\"\r\nUrl9\r\n; Url10=comment\r\n"
        "Ur11=short\r\n\xC5\xBFUrl12=other letter\r\nUrl0=zero\r\nUrl13=thirteen\r\n"
        "[url]\r\nUrl3=second section\r\nUrl14=second section\r\n"
        "[Hosts]\r\nUrl4=other section\r\n");
    // Reaches past the highest number in the first section, 13, so that the tail is covered too:
    // Url14 stands only in the second section and must come back empty.
    const int count = 16;
    const QStringList read = ini.numberedValues(QStringLiteral("URL"), u"Url", count);
    ASSERT_EQ(read.size(), count);
    // The keys count from 1 and the list from 0, so Url8 is read[7]. The lookup by value() serves
    // as the reference.
    for (int i = 1; i <= count; ++i)
        EXPECT_EQ(read[i - 1], ini.value(QStringLiteral("URL"), QStringLiteral("Url%1").arg(i)))
            << "Url" << i;
    // Fixed answers as well, since the comparison above would also pass if both ways of reading
    // were wrong alike. Url1 gives "one" and not "shadowed", and Url3 stays empty although a later
    // section has it.
    EXPECT_EQ(read[0], u"one");
    EXPECT_EQ(read[1], u"two");
    EXPECT_EQ(read[7], u"quoted");
    EXPECT_EQ(read[12], u"thirteen");
    EXPECT_TRUE(read[2].isEmpty());
    // Joining the entries shows that none holds text when the section does not exist. A count of 0
    // gives an empty list.
    EXPECT_TRUE(ini.numberedValues(QStringLiteral("Missing"), u"Url", 3).join(QString()).isEmpty());
    EXPECT_TRUE(ini.numberedValues(QStringLiteral("Url"), u"Url", 0).isEmpty());
}

TEST_F(IniFileTest, KeepsOrderCommentsAndLinesItDoesNotUnderstand)
{
    const QByteArray original = "; written by hand\r\n"
                                "\r\n"
                                "[Configuration]   ; the main one\r\n"
                                "  FontName = Arial  \r\n"
                                "# another comment\r\n"
                                "a line without an equals sign\r\n"
                                "FontSize=9\r\n"
                                "\r\n"
                                "[Paths]\r\n"
                                "HtmlFiles=/home/x/\r\n";
    IniFile ini = IniFile::fromBytes(original);
    // The blanks around the key and the value are not part of them, and the comment after the
    // header does not disturb the section's name.
    EXPECT_EQ(ini.value(QStringLiteral("Configuration"), QStringLiteral("FontName")), u"Arial");
    EXPECT_EQ(ini.sections(),
              QStringList({QStringLiteral("Configuration"), QStringLiteral("Paths")}));
    // The line without an equals sign is kept in the file but is not reported as a key.
    EXPECT_EQ(ini.keys(QStringLiteral("configuration")),
              QStringList({QStringLiteral("FontName"), QStringLiteral("FontSize")}));

    // The three edits take three routes: FontSize exists and is changed in its line, Langue is new
    // and goes after the section's last filled line but before the blank one, and Menus is a new
    // section, added at the end behind a blank line.
    ASSERT_TRUE(ini.setValue(QStringLiteral("configuration"), QStringLiteral("fontsize"),
                             QStringLiteral("10")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("Configuration"), QStringLiteral("Langue"),
                             QStringLiteral("1")));
    ASSERT_TRUE(
        ini.setValue(QStringLiteral("Menus"), QStringLiteral("ShowMathMenu"), QStringLiteral("1")));
    // The file's line ends stay, and new lines take them.
    EXPECT_EQ(ini.toBytes(), "; written by hand\r\n"
                             "\r\n"
                             "[Configuration]   ; the main one\r\n"
                             "  FontName = Arial  \r\n"
                             "# another comment\r\n"
                             "a line without an equals sign\r\n"
                             "FontSize=10\r\n"
                             "Langue=1\r\n"
                             "\r\n"
                             "[Paths]\r\n"
                             "HtmlFiles=/home/x/\r\n"
                             "\r\n"
                             "[Menus]\r\n"
                             "ShowMathMenu=1\r\n");

    // The result tells whether something was removed, so the same removal done twice gives true
    // and then false, whatever the case of the names.
    EXPECT_TRUE(ini.removeKey(QStringLiteral("CONFIGURATION"), QStringLiteral("fontname")));
    EXPECT_FALSE(ini.removeKey(QStringLiteral("Configuration"), QStringLiteral("FontName")));
    EXPECT_TRUE(ini.removeSection(QStringLiteral("paths")));
    EXPECT_FALSE(ini.removeSection(QStringLiteral("Paths")));
    EXPECT_FALSE(ini.removeKey(QStringLiteral("Nowhere"), QStringLiteral("Key")));
    EXPECT_EQ(ini.sections(),
              QStringList({QStringLiteral("Configuration"), QStringLiteral("Menus")}));
    // The comment before the first header belongs to no section, so removing sections must not
    // take it along.
    EXPECT_TRUE(ini.toBytes().startsWith("; written by hand\r\n"));
}

TEST_F(IniFileTest, AwkwardValuesReadBackUnchanged)
{
    // Reading strips outer blanks and one pair of outer quotes, so a value that has these itself
    // needs protection when written. Others contain characters that mean something elsewhere on a
    // line: an equals sign, a comment sign, a bracket.
    const QStringList values = {
        QStringLiteral("a=b=c"),
        QStringLiteral("x; not a comment"),
        QStringLiteral("#also text"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("'single'"),
        QStringLiteral("\"half"),
        QStringLiteral("\""),
        QStringLiteral("  leading blanks"),
        QStringLiteral("trailing blank "),
        QStringLiteral("[looks like a section]"),
        QStringLiteral("Données é ü ß 漢字 🙂"),
        QString(),
        QStringLiteral("C:\\Program Files\\Viewer\\viewer.exe"),
    };
    IniFile ini(Path());
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(ini.setValue(QStringLiteral("Sec"), QStringLiteral("Key%1").arg(i), values[i]))
            << i;
    ASSERT_TRUE(ini.save());

    const QByteArray bytes = Read(Path());
    EXPECT_TRUE(bytes.contains(QStringLiteral("漢字").toUtf8())) << "written as UTF-8";
    // A fresh object, so the values come from the disk and not from the memory of the one that
    // wrote them. The names are asked for in another case on purpose.
    const IniFile back = IniFile::load(Path());
    EXPECT_EQ(back.status(), IniFile::Status::Loaded);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.value(QStringLiteral("sec"), QStringLiteral("key%1").arg(i)), values[i])
            << i;
}

TEST_F(IniFileTest, RefusesWhatALineBasedFileCannotHold)
{
    IniFile ini = IniFile::fromBytes("[S]\nk=v\n");
    const QByteArray before = ini.toBytes();
    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("k");
    // Half of a surrogate pair is no character of its own and has no UTF-8 form, so it could not
    // be read back as it was.
    const QString loneSurrogate(QChar(0xD800));
    EXPECT_FALSE(ini.setValue(s, k, QStringLiteral("a") + loneSurrogate));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("k") + loneSurrogate, QStringLiteral("v")));
    // Written out, these names would be read as something else: "a=b" as key "a", ";key" as a
    // comment, "[key" as the start of a header, and "k\nj" as two lines. A name of blanks alone is
    // trimmed to nothing.
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("a=b"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral(";key"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("[key"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("k\nj"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("  "), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("a]b"), k, QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("a\rb"), k, QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(QString(), k, QStringLiteral("v")));
    // A refused call must change nothing, so not even an empty section for the bad names may be
    // left behind.
    EXPECT_EQ(ini.toBytes(), before);
}

TEST_F(IniFileTest, ValuesWithLineBreaksRoundTripOnOneLineAndInjectNothing)
{
    // Some values hold a break that would start a new line or even a section if written raw, such
    // as "[Other]". Others only resemble the escaped form, with a literal backslash and n or the
    // text "@Lines(", and must not be decoded into something else.
    const QStringList values = {
        QStringLiteral("1 rue de la Paix\n75001 Paris"),
        QStringLiteral("one\n[Other]\nk=two"),
        QStringLiteral("cr\r"),
        QStringLiteral("\r\nwindows\r\n"),
        QStringLiteral("\n"),
        QStringLiteral(" blanks \n at the ends "),
        QStringLiteral("C:\\new\\table\nsecond line \\"),
        QStringLiteral("a literal \\n is no line break"),
        QStringLiteral("@Lines(looks escaped)"),
        QStringLiteral("@Lines(x\\ny)"),
        QStringLiteral("@Lines("),
        QStringLiteral("\"quoted\nacross\""),
    };
    IniFile ini(Path());
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("Key%1").arg(i), values[i]))
            << i;
    ASSERT_TRUE(ini.save());
    const QByteArray bytes = Read(Path());
    // one header and one line per value: nothing was cut into lines of its own
    EXPECT_EQ(bytes.count('\n'), values.size() + 1);
    EXPECT_FALSE(bytes.contains('\r'));
    const IniFile back = IniFile::load(Path());
    EXPECT_EQ(back.sections(), QStringList{QStringLiteral("S")});
    // The section and key counts would grow if a part of some value had been taken for a header or
    // a key.
    EXPECT_EQ(back.keys(QStringLiteral("S")).size(), values.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("Key%1").arg(i)), values[i]) << i;
}

TEST_F(IniFileTest, ValuesOfOlderFilesReadAsTheyAlwaysDid)
{
    // One line as it stands in the file and the value it must give. Backslashes are plain text
    // here, even right before a closing quote. The escaped form counts only when it is unquoted,
    // spelled exactly "@Lines(", opens the value and is closed, and each of the last five lines
    // misses one of these.
    struct Case
    {
        QByteArray line;
        QString value;
    };
    const Case cases[] = {
        {"k=C:\\new\\table", QStringLiteral("C:\\new\\table")},
        {"k=\"C:\\new\\\"", QStringLiteral("C:\\new\\")},
        {"k=a\\nb\\rc\\\\d", QStringLiteral("a\\nb\\rc\\\\d")},
        {"k='\\n'", QStringLiteral("\\n")},
        {"k=@Lines", QStringLiteral("@Lines")},
        {"k=@Lines(a\\nb", QStringLiteral("@Lines(a\\nb")},
        {"k=@lines(a\\nb)", QStringLiteral("@lines(a\\nb)")},
        {"k=\"@Lines(a\\nb)\"", QStringLiteral("@Lines(a\\nb)")},
        {"k=x @Lines(a\\nb)", QStringLiteral("x @Lines(a\\nb)")},
    };
    for (const Case &c : cases) {
        const IniFile ini = IniFile::fromBytes("[S]\n" + c.line + "\n");
        EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("k")), c.value)
            << c.line.constData();
    }
}

TEST_F(IniFileTest, LineEndsAndTheByteOrderMarkAreReadAndWrittenBackAsTheyWere)
{
    // One file's bytes with what must be read from them. In each case the added line takes the
    // ending of the file's first line: the mixed file starts with LF, so new=1 ends in LF although
    // the line before it ends in CR.
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QString k;              // the value of S/k
        QString j;              // the value of S/j
        QByteArray afterAdding; // the bytes once S/new = 1 is set
    };
    const QByteArray bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"CR alone", "[S]\rk=v\rj=w\r", "v", "w", "[S]\rk=v\rj=w\rnew=1\r"},
        {"CR LF", "[S]\r\nk=v\r\nj=w\r\n", "v", "w", "[S]\r\nk=v\r\nj=w\r\nnew=1\r\n"},
        {"mixed", "[S]\nk=v\r\nj=w\r", "v", "w", "[S]\nk=v\r\nj=w\rnew=1\n"},
        {"CR before CR LF is an empty line", "[S]\r\nk=v\r\r\nj=w", "v", "w",
         "[S]\r\nk=v\r\r\nj=w\r\nnew=1\r\n"},
        {"CR inside a line ends it", "[S]\nk=a\rj=b\n", "a", "b", "[S]\nk=a\rj=b\nnew=1\n"},
        {"no last line end", "[S]\nk=v\nj=w", "v", "w", "[S]\nk=v\nj=w\nnew=1\n"},
        {"one mark", bom + "[S]\nk=v\nj=w\n", "v", "w", bom + "[S]\nk=v\nj=w\nnew=1\n"},
        // the second mark is text: the first line is no section header
        {"two marks", bom + bom + "k=x\n[S]\nk=v\nj=w\n", "v", "w",
         bom + bom + "k=x\n[S]\nk=v\nj=w\nnew=1\n"},
    };
    for (const Case &c : cases) {
        const QString path = WriteFile(QStringLiteral("ini/ends.ini"), c.bytes);
        // Each round loads what the round before has saved, so a change that builds up by one byte
        // per save shows, as does one that appears only at the second save.
        for (int save = 0; save < 3; ++save) {
            IniFile ini = IniFile::load(path);
            EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("k")), c.k) << c.what;
            EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("j")), c.j) << c.what;
            ASSERT_TRUE(ini.save()) << c.what;
            EXPECT_EQ(Read(path), c.bytes) << c.what << ", save " << save;
        }
        // This edit is compared in memory and not saved. Where the last line had no ending, it
        // must get one first, or "new=1" would run on from "j=w".
        IniFile ini = IniFile::load(path);
        ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("new"), QStringLiteral("1")));
        EXPECT_EQ(ini.toBytes(), c.afterAdding) << c.what;
    }
}

TEST_F(IniFileTest, AnyUtf8TextIsWrittenBackByteForByte)
{
    // The shapes the reader cares about, in random order and number.
    const QByteArray pieces[] = {
        "[",    "]", "=",  "k", "S",  " ",       "\t", "\r",           "\n",
        "\r\n", ";", "\"", "'", "\\", "@Lines(", ")",  "\xEF\xBB\xBF", "\xC3\xA9"};
    // The seed is fixed and the sequence of mt19937 is set by the standard, so a failing round
    // comes back at each run.
    std::mt19937 random(20261226);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // Gives 0 to 39 pieces, so empty input is covered too. Each piece is valid UTF-8 by
        // itself, and so is any chain of them, which keeps the fallback to Windows-1252 out of
        // this test.
        const int count = int(random() % 40);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random() % std::size(pieces)];
        const IniFile ini = IniFile::fromBytes(bytes);
        // Percent encoding makes line ends and byte order marks visible in the failure message.
        ASSERT_EQ(ini.toBytes(), bytes) << bytes.toPercentEncoding().constData();
    }
}

TEST_F(IniFileTest, InputsThatOnceChangedAtEachSaveStayAsTheyWere)
{
    // found by fuzzing: lone CRs were chopped one per save, and marks after the first were
    // dropped one per save, which also moved the sections' boundaries
    const QByteArray inputs[] = {
        QByteArray("\r\r"),
        QByteArray("\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbf[A]\r\nk=v\r\n"),
        QByteArray("[A]\rk=v\r\r[B]\rj=w"),
    };
    for (const QByteArray &bytes : inputs) {
        const QString path = WriteFile(QStringLiteral("ini/found.ini"), bytes);
        const IniFile first = IniFile::load(path);
        // The sections of the first load are the reference for the later ones. In the second
        // input, a lost mark could turn the first line from plain text into the header [A].
        const QStringList sections = first.sections();
        for (int save = 0; save < 2; ++save) {
            IniFile ini = IniFile::load(path);
            EXPECT_EQ(ini.sections(), sections) << bytes.toPercentEncoding().constData();
            ASSERT_TRUE(ini.save());
            EXPECT_EQ(Read(path), bytes)
                << bytes.toPercentEncoding().constData() << ", save " << save;
        }
    }
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndSaveCreatesItsFolder)
{
    IniFile ini = IniFile::load(Path());
    EXPECT_EQ(ini.status(), IniFile::Status::Missing);
    // A missing file is no error: lookups give the caller's default, and the object can be filled
    // and saved. With no line ends to copy, the new file uses LF.
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), u"d");
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(Read(Path()), "[S]\nk=v\n");
}

TEST_F(IniFileTest, SurvivesRandomBytes)
{
    std::mt19937 random(20240601);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random() & 0xff);
    // The replacement is as long as what it replaces, five bytes, so the array keeps its size.
    bytes.replace(1000, 5, "[S]\n="); // a few shapes the parser cares about
    const QString path = WriteFile(QStringLiteral("ini/random.ini"), bytes);

    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.status(), IniFile::Status::Loaded);
    // No comparison with the original bytes here: random bytes are not valid UTF-8, so they are
    // decoded another way and saved as UTF-8. What must hold is that the new key can be found and
    // that the written form is stable.
    ASSERT_TRUE(ini.setValue(QStringLiteral("Mine"), QStringLiteral("Key"), QStringLiteral("v")));
    ASSERT_TRUE(ini.save());

    IniFile again = IniFile::load(path);
    EXPECT_EQ(again.value(QStringLiteral("mine"), QStringLiteral("key")), u"v");
    // Once written, the file reads back to the same content.
    const QByteArray written = again.toBytes();
    EXPECT_EQ(IniFile::fromBytes(written).toBytes(), written);
}

TEST_F(IniFileTest, OneMegabyteLines)
{
    // The last letter takes two bytes in UTF-8, so a value cut or decoded in blocks would show at
    // its end. The key After shows that the reader finds the next line.
    const QString big = QString(1024 * 1024, u'x') + u'é';
    IniFile ini(Path());
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("Big"), big));
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("After"), QStringLiteral("1")));
    ASSERT_TRUE(ini.save());
    const IniFile back = IniFile::load(Path());
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("Big")), big);
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("After")), u"1");

    // A megabyte of text without any "=" is a line kept as it is.
    const QByteArray junk(1024 * 1024, 'j');
    IniFile other = IniFile::fromBytes("[S]\n" + junk + "\nk=v\n");
    EXPECT_EQ(other.value(QStringLiteral("S"), QStringLiteral("k")), u"v");
    EXPECT_EQ(other.toBytes(), "[S]\n" + junk + "\nk=v\n");
}

TEST_F(IniFileTest, ReadsWindows1252AndWritesUtf8)
{
    // The byte E9 followed by a blank is not valid UTF-8, which makes the reader fall back to
    // Windows-1252, where 80 is the euro sign. Saving converts the file even though no value was
    // set, and leaves the CR LF ends alone.
    const QString path =
        WriteFile(QStringLiteral("ini/old.ini"), "[User]\r\nName=Andr\xe9 \x80\r\n");
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value(QStringLiteral("User"), QStringLiteral("Name")), QStringLiteral("André €"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(Read(path), QStringLiteral("[User]\r\nName=André €\r\n").toUtf8());
}

TEST_F(IniFileTest, NeverReplacesAFileItCouldNotRead)
{
    // File permissions do not hold root back, so the load would succeed and there would be nothing
    // to test.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QString path = WriteFile(QStringLiteral("ini/locked.ini"), "[S]\nk=v\n");
    // Write permission without read permission: the system would allow overwriting the file, so
    // only the remembered Unreadable status can make save() refuse.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.status(), IniFile::Status::Unreadable);
    // Editing in memory still works; the refusal comes at save(), because the object does not know
    // the old content and would wipe it out.
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_FALSE(ini.save());
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // Needs the read permission given back just before, as Read() would otherwise return an empty
    // array.
    EXPECT_EQ(Read(path), "[S]\nk=v\n");
}

TEST_F(IniFileTest, StoreSeesChangesOnDiskAndWritesAtOnce)
{
    // The store is asked before any file exists, so this first read must give the default and must
    // not keep it once the file appears.
    SettingsStore &store = TheSettingsStore();
    const QString user = SettingsStore::UserFilePath();
    EXPECT_TRUE(user.startsWith(HomePath()));
    EXPECT_EQ(store.value(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), u"d");

    ASSERT_TRUE(WriteSetting(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")));
    EXPECT_EQ(Read(user), "[S]\nk=1\n");
    // Someone else rewrites the file: the next read sees it.
    QFile file(user);
    // The rewrite goes past the store, through a plain file. It also changes the size, from 8
    // bytes to 17, so the two versions differ in more than their dates.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[S]\nk=22\n[T]\nj=3\n");
    file.close();
    EXPECT_EQ(store.value(QStringLiteral("s"), QStringLiteral("K"), {}), u"22");

    EXPECT_TRUE(DeleteSetting(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_FALSE(DeleteSetting(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_TRUE(DeleteSettingSection(QStringLiteral("t")));
    EXPECT_FALSE(DeleteSettingSection(QStringLiteral("t")));
    // Deleting the last key leaves its header in place, while deleting a section removes the
    // header too.
    EXPECT_EQ(Read(user), "[S]\n");
    // The same refusal as in IniFile, seen through the store: a lone surrogate gives false and the
    // file on disk stays as it was.
    EXPECT_FALSE(WriteSetting(QStringLiteral("S"), QStringLiteral("k"), QString(QChar(0xDC00))));
    EXPECT_EQ(Read(user), "[S]\n");
    ASSERT_TRUE(WriteSetting(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\nb")));
    EXPECT_EQ(store.value(QStringLiteral("S"), QStringLiteral("k"), {}), u"a\nb");
}

// The helper process of the next test: it rewrites the settings file as fast as it can until
// it is killed.
TAV_CHILD_PROCESS(IniFileWriter)
{
    // The path comes through the environment. Without it the process ends at once with a code of
    // its own instead of writing somewhere unintended.
    const QString path = qEnvironmentVariable("TAVELO_INI_WRITER");
    if (path.isEmpty())
        return 2;
    // Makes each save large, so that it takes longer and the kill is more likely to land within
    // one.
    const QString filler(200 * 1024, u'f');
    for (int round = 1; round < 100000; ++round) {
        IniFile ini = IniFile::load(path);
        // Number and End carry the same round and stand on either side of the filler. A file cut
        // short, or mixed from two rounds, would lack End or show two different numbers.
        ini.setValue(QStringLiteral("Round"), QStringLiteral("Number"), QString::number(round));
        ini.setValue(QStringLiteral("Round"), QStringLiteral("Filler"), filler);
        ini.setValue(QStringLiteral("Round"), QStringLiteral("End"), QString::number(round));
        ini.save();
    }
    return 0;
}

TEST_F(IniFileTest, AWriterKilledMidWayLosesNothing)
{
    // The writer never touches [Keep], so its survival shows that the old content is carried
    // through each rewrite.
    const QString path = WriteFile(QStringLiteral("ini/kill.ini"), "[Keep]\nMe=1\n");
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELO_INI_WRITER"), path);
    writer.setProcessEnvironment(env);
    // Starts this same test program again, with arguments that lead it to the helper above.
    writer.start(QCoreApplication::applicationFilePath(), test::ChildArguments("IniFileWriter"));
    ASSERT_TRUE(writer.waitForStarted());
    // Let it rewrite the file a number of times, then kill it wherever it is.
    for (int tries = 0; tries < 2000; ++tries) {
        const IniFile seen = IniFile::load(path);
        // Round 5 or later means that several rewrites are done. The loop gives up after 2000
        // tries with 5 ms of sleep each, at least 10 seconds, so a writer that fails to start its
        // work can't hang the test.
        if (seen.value(QStringLiteral("Round"), QStringLiteral("Number")).toInt() >= 5)
            break;
        QThread::msleep(5);
    }
    ::kill(pid_t(writer.processId()), SIGKILL);
    // Wait until the process is gone, so that nothing writes while the file is checked.
    writer.waitForFinished();

    const IniFile after = IniFile::load(path);
    EXPECT_EQ(after.value(QStringLiteral("Keep"), QStringLiteral("Me")), u"1");
    const QString number = after.value(QStringLiteral("Round"), QStringLiteral("Number"));
    // Must be checked as well: if the writer had never saved, Number and End would both be empty
    // and pass as equal.
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(after.value(QStringLiteral("Round"), QStringLiteral("End")), number)
        << "the file is one whole version";
    EXPECT_EQ(after.value(QStringLiteral("Round"), QStringLiteral("Filler")).size(), 200 * 1024);
}

} // namespace
} // namespace tav

namespace tav::test {
namespace {

using IniFileFullDiskTest = PlatformFixture;

TEST_F(IniFileFullDiskTest, AWriteThatStopsShortFailsAndKeepsThePreviousFile)
{
    const QString path = WriteFile(QStringLiteral("full.ini"), "[A]\nkey=old\n");
    IniFile ini = IniFile::load(path);
    ASSERT_TRUE(ini.setValue(QStringLiteral("A"), QStringLiteral("key"), QString(4000, u'x')));
    // Starts as true, so the check below fails if the save was not run at all.
    bool saved = true;
    // The new content needs more than 4000 bytes and the limit is 100, so the write stops part of
    // the way. The old file has only 12 bytes and would be lost if it were overwritten in place.
    ASSERT_TRUE(WithFileSizeLimit(100, [&] { saved = ini.save(); }));
    EXPECT_FALSE(saved);
    // Loads again from disk, because the object in memory still holds the long value.
    EXPECT_EQ(IniFile::load(path).value(QStringLiteral("A"), QStringLiteral("key")), u"old");
}

} // namespace
} // namespace tav::test
