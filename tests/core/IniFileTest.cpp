#include "core/IniFile.h"
#include "core/SettingsStore.h"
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

class IniFileTest : public test::PlatformFixture
{
protected:
    QString Path() const { return HomePath(QStringLiteral("ini/Test.ini")); }
    QByteArray Read(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, FindsSectionsAndKeysWithoutCaseAndTheFirstOfTwoWins)
{
    IniFile ini =
        IniFile::fromBytes("[User]\nName=first\nNAME=second\n[user]\nName=third\nMail=x\n");
    EXPECT_EQ(ini.value(QStringLiteral("USER"), QStringLiteral("name")), u"first");
    EXPECT_EQ(ini.value(QStringLiteral(" user "), QStringLiteral(" Name ")), u"first");
    // A key of the second section of the same name is not seen.
    EXPECT_FALSE(ini.contains(QStringLiteral("User"), QStringLiteral("Mail")));
    EXPECT_EQ(ini.value(QStringLiteral("User"), QStringLiteral("Mail"), QStringLiteral("dflt")),
              u"dflt");

    ASSERT_TRUE(
        ini.setValue(QStringLiteral("uSeR"), QStringLiteral("nAmE"), QStringLiteral("new")));
    EXPECT_EQ(ini.toBytes(), "[User]\nName=new\nNAME=second\n[user]\nName=third\nMail=x\n");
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
    EXPECT_EQ(ini.value(QStringLiteral("Configuration"), QStringLiteral("FontName")), u"Arial");
    EXPECT_EQ(ini.sections(),
              QStringList({QStringLiteral("Configuration"), QStringLiteral("Paths")}));
    EXPECT_EQ(ini.keys(QStringLiteral("configuration")),
              QStringList({QStringLiteral("FontName"), QStringLiteral("FontSize")}));

    ASSERT_TRUE(ini.setValue(QStringLiteral("configuration"), QStringLiteral("fontsize"),
                             QStringLiteral("10")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("Configuration"), QStringLiteral("Langue"),
                             QStringLiteral("1")));
    ASSERT_TRUE(
        ini.setValue(QStringLiteral("Menus"), QStringLiteral("ShowMathMenu"), QStringLiteral("1")));
    EXPECT_EQ(ini.toBytes(), "; written by hand\n"
                             "\n"
                             "[Configuration]   ; the main one\n"
                             "  FontName = Arial  \n"
                             "# another comment\n"
                             "a line without an equals sign\n"
                             "FontSize=10\n"
                             "Langue=1\n"
                             "\n"
                             "[Paths]\n"
                             "HtmlFiles=/home/x/\n"
                             "\n"
                             "[Menus]\n"
                             "ShowMathMenu=1\n");

    EXPECT_TRUE(ini.removeKey(QStringLiteral("CONFIGURATION"), QStringLiteral("fontname")));
    EXPECT_FALSE(ini.removeKey(QStringLiteral("Configuration"), QStringLiteral("FontName")));
    EXPECT_TRUE(ini.removeSection(QStringLiteral("paths")));
    EXPECT_FALSE(ini.removeSection(QStringLiteral("Paths")));
    EXPECT_FALSE(ini.removeKey(QStringLiteral("Nowhere"), QStringLiteral("Key")));
    EXPECT_EQ(ini.sections(),
              QStringList({QStringLiteral("Configuration"), QStringLiteral("Menus")}));
    EXPECT_TRUE(ini.toBytes().startsWith("; written by hand\n"));
}

TEST_F(IniFileTest, AwkwardValuesReadBackUnchanged)
{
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
    EXPECT_FALSE(ini.setValue(s, k, QStringLiteral("one\n[Other]\nk=two")));
    EXPECT_FALSE(ini.setValue(s, k, QStringLiteral("cr\r")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("a=b"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral(";key"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("[key"), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(s, QStringLiteral("  "), QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(QStringLiteral("a]b"), k, QStringLiteral("v")));
    EXPECT_FALSE(ini.setValue(QString(), k, QStringLiteral("v")));
    EXPECT_EQ(ini.toBytes(), before);
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndSaveCreatesItsFolder)
{
    IniFile ini = IniFile::load(Path());
    EXPECT_EQ(ini.status(), IniFile::Status::Missing);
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
    bytes.replace(1000, 5, "[S]\n="); // a few shapes the parser cares about
    const QString path = WriteFile(QStringLiteral("ini/random.ini"), bytes);

    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.status(), IniFile::Status::Loaded);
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
    const QString path =
        WriteFile(QStringLiteral("ini/old.ini"), "[User]\r\nName=Andr\xe9 \x80\r\n");
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value(QStringLiteral("User"), QStringLiteral("Name")), QStringLiteral("André €"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(Read(path), QStringLiteral("[User]\nName=André €\n").toUtf8());
}

TEST_F(IniFileTest, NeverReplacesAFileItCouldNotRead)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QString path = WriteFile(QStringLiteral("ini/locked.ini"), "[S]\nk=v\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.status(), IniFile::Status::Unreadable);
    ASSERT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_FALSE(ini.save());
    ::chmod(QFile::encodeName(path).constData(), 0600);
    EXPECT_EQ(Read(path), "[S]\nk=v\n");
}

TEST_F(IniFileTest, StoreSeesChangesOnDiskAndWritesAtOnce)
{
    SettingsStore &store = TheSettingsStore();
    const QString user = SettingsStore::UserFilePath();
    EXPECT_TRUE(user.startsWith(HomePath()));
    EXPECT_EQ(store.value(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), u"d");

    ASSERT_TRUE(WriteSetting(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")));
    EXPECT_EQ(Read(user), "[S]\nk=1\n");
    // Someone else rewrites the file: the next read sees it.
    QFile file(user);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[S]\nk=22\n[T]\nj=3\n");
    file.close();
    EXPECT_EQ(store.value(QStringLiteral("s"), QStringLiteral("K"), {}), u"22");

    EXPECT_TRUE(DeleteSetting(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_FALSE(DeleteSetting(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_TRUE(DeleteSettingSection(QStringLiteral("t")));
    EXPECT_FALSE(DeleteSettingSection(QStringLiteral("t")));
    EXPECT_EQ(Read(user), "[S]\n");
    EXPECT_FALSE(WriteSetting(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\nb")));
}

// The helper process of the next test: it rewrites the settings file as fast as it can until
// it is killed. It does nothing in an ordinary test run.
TEST(IniFileKill, Writer)
{
    const QString path = qEnvironmentVariable("TAVELO_INI_WRITER");
    if (path.isEmpty())
        return;
    const QString filler(200 * 1024, u'f');
    for (int round = 1; round < 100000; ++round) {
        IniFile ini = IniFile::load(path);
        ini.setValue(QStringLiteral("Round"), QStringLiteral("Number"), QString::number(round));
        ini.setValue(QStringLiteral("Round"), QStringLiteral("Filler"), filler);
        ini.setValue(QStringLiteral("Round"), QStringLiteral("End"), QString::number(round));
        ini.save();
    }
}

TEST_F(IniFileTest, AWriterKilledMidWayLosesNothing)
{
    const QString path = WriteFile(QStringLiteral("ini/kill.ini"), "[Keep]\nMe=1\n");
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELO_INI_WRITER"), path);
    writer.setProcessEnvironment(env);
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=IniFileKill.Writer")});
    ASSERT_TRUE(writer.waitForStarted());
    // Let it rewrite the file a number of times, then kill it wherever it is.
    for (int tries = 0; tries < 2000; ++tries) {
        const IniFile seen = IniFile::load(path);
        if (seen.value(QStringLiteral("Round"), QStringLiteral("Number")).toInt() >= 5)
            break;
        QThread::msleep(5);
    }
    ::kill(pid_t(writer.processId()), SIGKILL);
    writer.waitForFinished();

    const IniFile after = IniFile::load(path);
    EXPECT_EQ(after.value(QStringLiteral("Keep"), QStringLiteral("Me")), u"1");
    const QString number = after.value(QStringLiteral("Round"), QStringLiteral("Number"));
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(after.value(QStringLiteral("Round"), QStringLiteral("End")), number)
        << "the file is one whole version";
    EXPECT_EQ(after.value(QStringLiteral("Round"), QStringLiteral("Filler")).size(), 200 * 1024);
}

} // namespace
} // namespace tav
