/*
 * Checks a store that keeps file icons in pairs, one pixmap in DocumentImages and one in BigFiles,
 * both under the same key. KeyOf chooses the key: one per type for ordinary files, the path for
 * icon files and Windows programs, and a fixed one for MS-DOS and console programs. IconFor uses
 * that key and stores the pair the first time it is needed, while Reset goes back to the
 * placeholder. Picture and Program build the test files in memory, and the store then reads them
 * from disk.
 */
#include "core/FileIconStore.h"
#include "tests/support/PlatformFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

namespace tav::test {
namespace {

using FileIcons = PlatformFixture;

// A real picture file's bytes, in a format Qt writes ("ico", "bmp").
QByteArray Picture(const char *format, QColor colour = Qt::red, int side = 16)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the image is saved into it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A program file's header: "MZ" alone, or followed by a "PE" header with its subsystem and
// subsystem version, or by an "NE" header with its expected Windows version.
QByteArray Program(const char *kind, quint16 subsystem = 2, quint8 major = 4, quint8 minor = 0)
{
    // The old header is 64 bytes long. Its last four, from 0x3C, give the position of the newer
    // header and stay zero for a plain "MZ" program.
    QByteArray bytes(64, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    if (qstrcmp(kind, "MZ") == 0)
        return bytes + QByteArray(64, '\x90');
    // The newer header is appended right behind these 64 bytes, so its position is 64.
    qToLittleEndian<quint32>(64, bytes.data() + 0x3C);
    // Four bytes of signature, 20 of file header and the first 96 of the optional header, enough
    // to hold the fields set below. The "NE" header reuses the same block.
    QByteArray header(4 + 20 + 96, '\0');
    if (qstrcmp(kind, "NE") == 0) {
        header[0] = 'N';
        header[1] = 'E';
        // Major version in the high byte and minor in the low one: 3 and 10 give 0x030A, stored
        // low byte first.
        qToLittleEndian<quint16>(quint16(major << 8 | minor), header.data() + 0x3E);
    } else {
        // The length is given because the text holds zero bytes, at which a plain C string would
        // end.
        header.replace(0, 4, QByteArray("PE\0\0", 4));
        // The optional header starts at 24, after the signature and the file header. The two
        // version fields are 16 bits wide, so writing the low byte suffices while the high byte is
        // zero.
        header[24 + 48] = char(major);
        header[24 + 50] = char(minor);
        qToLittleEndian<quint16>(subsystem, header.data() + 24 + 68);
    }
    return bytes + header;
}

TEST_F(FileIcons, FilesOfOneTypeShareOnePairAndOwnIconsGetOneEach)
{
    FileIconStore store;
    const QString a = WriteFile(QStringLiteral("a.htm"), "<p>");
    const QString b = WriteFile(QStringLiteral("sub/b.htm"), "<p>");
    const QString icon1 = WriteFile(QStringLiteral("one.ico"), Picture("ico"));
    const QString icon2 = WriteFile(QStringLiteral("TWO.ICO"), Picture("ico", Qt::blue));
    EXPECT_EQ(store.KeyOf(a), store.KeyOf(b));
    EXPECT_NE(store.KeyOf(a), a);
    // An extension in capitals counts as its lower-case form.
    EXPECT_EQ(store.KeyOf(icon1), icon1);
    // Only the test of the extension ignores case. The key is the path exactly as given, capitals
    // included.
    EXPECT_EQ(store.KeyOf(icon2), icon2);

    // one pair per type, one per file that is its own icon, on top of the placeholder
    const struct
    {
        QString file;
        // The total after this step with the placeholder included, so the first page brings it
        // from 1 to 2. The rows build on each other and their order matters.
        qsizetype count;
        const char *what;
    } listed[] = {
        {a, 2, "the first page adds its type's pair"},
        {b, 2, "a second page of the same type adds nothing"},
        {icon1, 3, "an icon file adds a pair of its own"},
        {icon1, 3, "the same icon file again adds nothing"},
        {icon2, 4, "another icon file adds its own pair"},
    };
    for (const auto &c : listed) {
        EXPECT_FALSE(store.IconFor(c.file).isNull()) << c.what;
        EXPECT_EQ(store.Count(), c.count) << c.what;
        EXPECT_TRUE(store.Contains(store.KeyOf(c.file))) << c.what;
    }
    EXPECT_EQ(store.DocumentImages.keys(), store.BigFiles.keys()) << "both lists keep one key set";
}

TEST_F(FileIcons, ThePlaceholderIsAlwaysFirstAndAResetKeepsOnlyIt)
{
    FileIconStore store;
    EXPECT_TRUE(store.Contains(QStringLiteral("dummy")));
    store.IconFor(WriteFile(QStringLiteral("a.css"), "p{}"));
    store.Reset();
    // The placeholder is put back by the reset itself, so a store is not empty afterwards.
    EXPECT_EQ(store.Count(), 1);
    EXPECT_FALSE(store.Placeholder().isNull());
}

TEST_F(FileIcons, AttachingResetsForTheMainWindowAndFailsOnListsThatCannotServe)
{
    FileIconStore &shared = TheFileIconStore();
    shared.IconFor(WriteFile(QStringLiteral("a.css"), "p{}"));
    // This count holds only if the shared store had nothing but its placeholder before, which is
    // why the test resets it at the end.
    ASSERT_EQ(shared.Count(), 2);
    EXPECT_TRUE(AttachFileIconLists(3)) << "a tool's list takes the store as it is";
    EXPECT_EQ(shared.Count(), 2);
    EXPECT_TRUE(AttachFileIconLists(1));
    EXPECT_EQ(shared.Count(), 1) << "the main window starts from the placeholder alone";

    // a store whose lists lost the placeholder, or whose two lists disagree, serves no list
    shared.BigFiles.remove(QStringLiteral("dummy"));
    EXPECT_FALSE(AttachFileIconLists(2));
    // The number is looked at before the store: the lists are still damaged here, yet the call
    // succeeds and mends nothing.
    EXPECT_TRUE(AttachFileIconLists(8)) << "a number outside 1 to 7 changes nothing";
    EXPECT_FALSE(shared.BigFiles.contains(QStringLiteral("dummy")));
    EXPECT_TRUE(AttachFileIconLists(1)) << "the reset mends it";
    // A key in one list only. The placeholder is present in both, so it is the difference between
    // the key sets that must make the next call fail.
    shared.DocumentImages.insert(QStringLiteral("orphan"), QPixmap(16, 16));
    EXPECT_FALSE(AttachFileIconLists(7));
    // The store outlives this test, and the orphan key would reach later users of it.
    shared.Reset();
}

TEST_F(FileIcons, AProgramIsKeyedByItsPath)
{
    // The name has no extension that could give a type, and the file is made executable before its
    // key is asked for.
    const QString program = WriteFile(QStringLiteral("bin/tool"), "#!/bin/sh\n");
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileIconStore().KeyOf(program), program);
}

TEST_F(FileIcons, TwoPagesShareOneIconAndTwoIconFilesHaveTheirOwnPictures)
{
    FileIconStore store;
    const QString page = WriteFile(QStringLiteral("a.html"), "<p>");
    const QIcon a = store.IconFor(page);
    const QIcon b = store.IconFor(WriteFile(QStringLiteral("b/B.HTML"), "<p>"));
    // Compared as images, since two separate QIcon objects can carry the same picture. "B.HTML"
    // also shows that the type ignores case.
    EXPECT_EQ(a.pixmap(16).toImage(), b.pixmap(16).toImage());
    const QString red = WriteFile(QStringLiteral("red.ico"), Picture("ico", Qt::red));
    const QString blue = WriteFile(QStringLiteral("blue.bmp"), Picture("bmp", Qt::blue));
    // an icon file shows its own picture, not the desktop's icon for its type
    EXPECT_EQ(store.IconFor(red).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // The source is 16 pixels wide and 32 are asked for. Point (8, 8) lies inside the picture at
    // either size.
    EXPECT_EQ(store.IconFor(blue).pixmap(32).toImage().pixelColor(8, 8), QColor(Qt::blue));
    // The second page adds no key, so four keys remain from four files and the placeholder.
    EXPECT_EQ(store.Keys(), (QStringList{QStringLiteral("dummy"), store.KeyOf(page), red, blue}))
        << "the placeholder first, then each key in the order it was added";
}

TEST_F(FileIcons, ACorruptOrHugeIconFileIsRefusedWithoutACrash)
{
    // Only the width and height fields are changed, at offsets 18 and 22 of a BMP file. Decoding
    // at that size would need about 3.6 billion bytes at four bytes a pixel.
    QByteArray hugeBmp = Picture("bmp");
    // a picture header that claims 30000 x 30000 pixels
    qToLittleEndian<qint32>(30000, hugeBmp.data() + 18);
    qToLittleEndian<qint32>(30000, hugeBmp.data() + 22);
    // The last row is a complete icon with 5 MiB of zeros behind it, so its length alone is the
    // reason to refuse it.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"garbage.ico", QByteArray("not an icon at all")},
        {"truncated.ico", Picture("ico").left(30)},
        {"empty.ico", QByteArray()},
        {"huge.bmp", hugeBmp},
        {"big-file.ico", Picture("ico") + QByteArray(5 * 1024 * 1024, '\0')},
    };
    FileIconStore store;
    for (const auto &c : refused) {
        const QString path = WriteFile(QString::fromLatin1(c.name), c.bytes);
        // A refused file gives a null icon and leaves no key behind, so no empty pair is kept for
        // its path.
        EXPECT_TRUE(store.IconFor(path).isNull()) << c.name;
        EXPECT_FALSE(store.Contains(path)) << c.name;
    }
    EXPECT_EQ(store.Count(), 1) << "nothing but the placeholder was stored";
}

TEST_F(FileIcons, TheExecutableTypeComesFromTheProgramHeader)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        // The low word is the two signature letters read low byte first: 'M' (0x4D) and 'Z' (0x5A)
        // give 0x5A4D. The high word is the version, major times 256 plus minor: 3.51 gives
        // 0x0333, since 51 is 0x33. A console program has a zero there although its header holds
        // version 4.0, and this is what tells it from a windowed one.
        qint32 exeType;
        qint16 highWord;
    } cases[] = {
        {"dos.exe", Program("MZ"), 0x5A4D, 0},
        {"gui.exe", Program("PE", 2, 4, 0), 0x04004550, 0x0400},
        {"gui351.exe", Program("PE", 2, 3, 51), 0x03334550, 0x0333},
        {"console.exe", Program("PE", 3, 4, 0), 0x4550, 0},
        {"win16.exe", Program("NE", 0, 3, 10), 0x030A454E, 0x030A},
        {"text.exe", QByteArray("plain text"), 0, 0},
        {"short.exe", QByteArray("MZ"), 0x5A4D, 0},
    };
    for (const auto &c : cases) {
        const qint32 type = ExeTypeOf(WriteFile(QString::fromLatin1(c.name), c.bytes));
        EXPECT_EQ(type, c.exeType) << c.name;
        EXPECT_EQ(ExeTypeHighWord(type), c.highWord) << c.name;
    }
    // A file that cannot be opened gives the same 0 as one without a program header.
    EXPECT_EQ(ExeTypeOf(HomePath(QStringLiteral("missing.exe"))), 0);
    // A major version of 128 or more sets the top bit, so 0x8000 comes back as a negative number.
    EXPECT_LT(ExeTypeHighWord(qint32(0x80004550)), 0) << "the high word is signed";
}

TEST_F(FileIcons, MsDosAndConsoleProgramsShareOneIconAndWindowsProgramsHaveOneEach)
{
    FileIconStore store;
    const QString dos1 = WriteFile(QStringLiteral("one.exe"), Program("MZ"));
    const QString dos2 = WriteFile(QStringLiteral("two.EXE"), Program("MZ"));
    const QString console = WriteFile(QStringLiteral("cmd.exe"), Program("PE", 3));
    const QString gui1 = WriteFile(QStringLiteral("gui1.exe"), Program("PE", 2));
    const QString gui2 = WriteFile(QStringLiteral("gui2.exe"), Program("PE", 2));
    // A console program has a "PE" header, but it counts as an MS-DOS program here and takes the
    // shared key.
    for (const QString &dos : {dos1, dos2, console})
        EXPECT_EQ(store.KeyOf(dos), QStringLiteral("DOSExeIcon")) << dos.toStdString();
    EXPECT_EQ(store.KeyOf(gui1), gui1);

    EXPECT_FALSE(store.IconFor(dos1).isNull());
    EXPECT_TRUE(store.DOSExeIconLoaded);
    // Taken after the shared pair is stored, so that the later checks measure only what is added
    // from here on.
    const qsizetype afterFirst = store.Count();
    store.IconFor(dos2);
    store.IconFor(console);
    EXPECT_EQ(store.Count(), afterFirst) << "the second MS-DOS program adds nothing";
    store.IconFor(gui1);
    store.IconFor(gui2);
    store.IconFor(gui1);
    // Three calls for two programs: the third finds the first one's pair again.
    EXPECT_EQ(store.Count(), afterFirst + 2) << "a pair per Windows program, stored once";
    store.Reset();
    // If the flag stayed set, the shared pair would count as loaded although its images were gone.
    EXPECT_FALSE(store.DOSExeIconLoaded) << "the reset forgets the shared pair with the images";
}

TEST_F(FileIcons, TheAddProceduresKeepBothListsUnderOneKeySet)
{
    FileIconStore store;
    // The pixels are left undrawn, because what matters here is whether a pixmap is null.
    const QPixmap small(16, 16), big(32, 32);
    // a pair with a failed drawing is not stored by the type road
    store.AddFileIcons(small, QPixmap(), QStringLiteral("/p/a.htm"), QStringLiteral("page"),
                       QStringLiteral("a.htm"));
    EXPECT_FALSE(store.Contains(QStringLiteral("page")));
    store.AddFileIcons(small, big, QStringLiteral("/p/a.htm"), QStringLiteral("page"),
                       QStringLiteral("a.htm"));
    EXPECT_TRUE(store.Contains(QStringLiteral("page"))) << "a page is keyed by its type";
    store.AddFileIcons(small, big, QStringLiteral("/p/A.BMP"), QStringLiteral("picture"),
                       QStringLiteral("A.BMP"));
    EXPECT_TRUE(store.Contains(QStringLiteral("/p/A.BMP"))) << "a picture is keyed by its path";
    // the keyed road stores what it has, the placeholder standing in for a failed drawing
    store.AddKeyedIcons(QPixmap(), big, QStringLiteral("/bin/"), QStringLiteral("tool.exe"));
    // The key is the folder and the file name joined, so the folder has to be passed with its
    // closing slash.
    EXPECT_TRUE(store.Contains(QStringLiteral("/bin/tool.exe")));
    store.AddDosProgramIcon(small, big, QStringLiteral("DOSExeIcon"));
    store.AddDosProgramIcon(small, big, QStringLiteral("DOSExeIcon2"));
    // The refusal comes from the flag set by the first call, not from the key, which is a new one.
    EXPECT_FALSE(store.Contains(QStringLiteral("DOSExeIcon2"))) << "once per run";
    EXPECT_EQ(store.DocumentImages.keys(), store.BigFiles.keys());
    // The placeholder, "page", the picture's path, the tool's path and the MS-DOS key. The two
    // refused calls add nothing.
    EXPECT_EQ(store.Count(), 5);
}

} // namespace
} // namespace tav::test
