// The program's file types and actions on the desktop: the files written in the user's data
// folder, and the desktop's databases updated only when a file changed.

#include "core/ModRegistry.h"
#include "tests/support/PlatformFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace tav::test {
namespace {

class ModRegistryTest : public PlatformFixture
{
protected:
    static QString Data(const QString &relative)
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
               relative;
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList StartedPrograms() const
    {
        QStringList programs;
        for (const FakeDesktopShell::Start &start : shell->started)
            programs << start.program;
        return programs;
    }
};

TEST_F(ModRegistryTest, WritesTheTypesAndActionsAndUpdatesOnlyWhatChanged)
{
    ASSERT_TRUE(Data({}).startsWith(HomePath())) << "the data folder is the test's own";
    const QString program = QStringLiteral("/opt/Tavelo 1/tavelo");
    RegisterFileTypesOf(program);

    const QByteArray mime = Read(Data(QStringLiteral("mime/packages/tavelo.xml")));
    for (const char *expected :
         {"type=\"application/x-tavelodatafile\"", "<glob pattern=\"*.tav\"/>",
          "<comment>Uvo.Z Tavelo Data File</comment>", "<glob pattern=\"*.tdc\"/>",
          "<glob pattern=\"*.ttp\"/>", "<glob pattern=\"*.tmn\"/>",
          "<comment>Uvo.Z Pax.Url Manager File</comment>"})
        EXPECT_TRUE(mime.contains(expected)) << expected;
    for (const OwnFileType &t : OwnFileTypes()) {
        const QString icon = QStringLiteral("icons/hicolor/scalable/mimetypes/") +
                             QString(t.mimeType).replace(u'/', u'-') + QStringLiteral(".svg");
        EXPECT_TRUE(Read(Data(icon)).startsWith("<svg")) << icon.toStdString();
    }
    EXPECT_TRUE(
        Read(Data(QStringLiteral("icons/hicolor/scalable/apps/tavelo.svg"))).startsWith("<svg"));

    // each entry starts the program with its option after the file
    const struct
    {
        const char *file;
        const char *exec;
    } entries[] = {
        {"tavelo.desktop", "\"/opt/Tavelo 1/tavelo\" %f"},
        {"tavelo-print.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/print\""},
        {"tavelo-hpwiz.desktop", "\"/opt/Tavelo 1/tavelo\" \"/hpwiz\""},
        {"tavelo-refresh.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/refresh\""},
        {"tavelo-new.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/new\""},
        {"tavelo-convert.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/convert\""},
        {"tavelo-url.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/url\""},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.file);
        const QByteArray raw =
            Read(Data(QStringLiteral("applications/") + QString::fromUtf8(e.file)));
        EXPECT_TRUE(raw.contains("\nExec=" + QByteArray(e.exec) + "\n")) << raw.toStdString();
    }

    // both updates ran once, with the folder as their one argument
    ASSERT_EQ(StartedPrograms(),
              (QStringList{u"update-mime-database"_qs, u"update-desktop-database"_qs}));
    EXPECT_EQ(shell->started[0].arguments, QStringList{Data(QStringLiteral("mime"))});
    EXPECT_EQ(shell->started[1].arguments, QStringList{Data(QStringLiteral("applications"))});

    // a second start with nothing changed updates nothing
    shell->started.clear();
    RegisterFileTypesOf(program);
    EXPECT_TRUE(shell->started.isEmpty());

    // the program moved: only the desktop entries changed
    RegisterFileTypesOf(QStringLiteral("/usr/bin/tavelo"));
    EXPECT_EQ(StartedPrograms(), QStringList{u"update-desktop-database"_qs});

    // the types' package was removed: only the types are registered again
    shell->started.clear();
    QFile::remove(Data(QStringLiteral("mime/packages/tavelo.xml")));
    RegisterFileTypesOf(QStringLiteral("/usr/bin/tavelo"));
    EXPECT_EQ(StartedPrograms(), QStringList{u"update-mime-database"_qs});
}

// What the desktop itself answers, asked through gio on a desktop of the test's own: a system
// folder with a browser that opens pages and style sheets, and a text editor.
class DesktopDefaultsTest : public ModRegistryTest
{
protected:
    void SetUp() override
    {
        ModRegistryTest::SetUp();
        for (const char *name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_DATA_DIRS", QFile::encodeName(HomePath(QStringLiteral("system/share"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(HomePath(QStringLiteral("system/xdg"))));
        qunsetenv("XDG_CURRENT_DESKTOP");
        SystemApplication("browser.desktop", "text/html;application/xhtml+xml;text/css;");
        SystemApplication("editor.desktop", "text/html;");
        Run(QStringLiteral("update-desktop-database"),
            {HomePath(QStringLiteral("system/share/applications"))});
        // the entries must name a program that exists, or the desktop drops them
        program = QCoreApplication::applicationFilePath();
    }
    void TearDown() override
    {
        for (const Saved &s : m_saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        ModRegistryTest::TearDown();
    }
    void SystemApplication(const char *file, const char *types) const
    {
        WriteFile(QStringLiteral("system/share/applications/") + QString::fromUtf8(file),
                  QByteArray("[Desktop Entry]\nType=Application\nName=") + file +
                      "\nExec=true %u\nMimeType=" + types + "\n");
    }
    static void Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    }
    // Registers, then lets the desktop's databases catch up as the started updates do.
    void Register()
    {
        shell->started.clear();
        RegisterFileTypesOf(program);
        for (const FakeDesktopShell::Start &start : shell->started)
            Run(start.program, start.arguments);
    }
    static QProcessEnvironment Environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"),
                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"),
                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }
    // gio's answer: the default application of the type ("" for none), then the applications
    // it is registered with (those offered to open a file with).
    static QStringList Gio(const QStringList &arguments)
    {
        QProcess gio;
        gio.setProcessEnvironment(Environment());
        gio.start(QStringLiteral("gio"), QStringList{QStringLiteral("mime")} + arguments);
        if (!gio.waitForFinished(30000) || gio.exitCode() != 0)
            return {QStringLiteral("gio failed: ") + QString::fromUtf8(gio.readAllStandardError())};
        QStringList answer{QString()};
        for (const QString &line : QString::fromUtf8(gio.readAllStandardOutput()).split(u'\n')) {
            if (line.startsWith(u"Default application"))
                answer[0] = line.section(QStringLiteral(": "), -1).trimmed();
            else if (line.startsWith(u'\t') && !answer.contains(line.trimmed()))
                answer << line.trimmed();
        }
        return answer;
    }
    static std::string DefaultFor(const char *type)
    {
        return Gio({QString::fromUtf8(type)}).first().toStdString();
    }

    QString program;

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

TEST_F(DesktopDefaultsTest, OwnTypesOpenWithTheProgramAndTheDesktopsTypesKeepTheirs)
{
    ASSERT_EQ(DefaultFor("text/html"), "browser.desktop") << "gio answers on our desktop";
    Register();

    for (const OwnFileType &t : OwnFileTypes())
        EXPECT_EQ(DefaultFor(t.mimeType.toUtf8().constData()), "tavelo.desktop")
            << t.extension.toStdString();
    // the actions stay offered on the pages, and on the files of ours that are pages too
    for (const char *type : {"text/html", "application/xhtml+xml", "text/css", "text/x-htx"}) {
        SCOPED_TRACE(type);
        const QStringList answer = Gio({QString::fromUtf8(type)});
        EXPECT_EQ(answer.first().toStdString(), "browser.desktop");
        EXPECT_TRUE(answer.contains(u"tavelo-edit.desktop"_qs)) << answer.join(u' ').toStdString();
    }
    EXPECT_TRUE(Gio({u"text/html"_qs}).contains(u"tavelo-convert.desktop"_qs));
    EXPECT_TRUE(Gio({u"application/x-tavelotemplate"_qs}).contains(u"tavelo-new.desktop"_qs));
    // nothing else opens a script here: no action of ours becomes what it opens with
    for (const char *type : {"application/x-perl", "text/x-idc", "application/javascript"})
        EXPECT_EQ(DefaultFor(type).rfind("tavelo", 0), std::string::npos) << type;

    // a second start changes none of it
    Register();
    EXPECT_EQ(DefaultFor("text/html"), "browser.desktop");
    EXPECT_EQ(DefaultFor("application/x-tavelodatafile"), "tavelo.desktop");
}

TEST_F(DesktopDefaultsTest, TheWebFilesTheDesktopLacksGetTypesOfOurs)
{
    Register();
    const struct
    {
        const char *file;
        QByteArray content;
        const char *type;
    } files[] = {
        {"query.htx", "<html><%idq_query%></html>", "text/x-htx"},
        {"query.idc", "Datasource: Web\r\nTemplate: query.htx\r\n", "text/x-idc"},
        {"news.cdf", "<?xml version=\"1.0\"?>\n<CHANNEL HREF=\"http://a/\"></CHANNEL>\n",
         "application/x-cdf"},
        // ".cdf" also names netCDF data: those keep the desktop's own type
        {"data.cdf", QByteArray("CDF\x01\0\0\0\0", 8), "application/x-netcdf"},
    };
    for (const auto &f : files) {
        const QString path = WriteFile(QString::fromUtf8(f.file), f.content);
        QProcess gio;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
        gio.setProcessEnvironment(env);
        gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                          QStringLiteral("standard::content-type"), path});
        ASSERT_TRUE(gio.waitForFinished(30000));
        const QString out = QString::fromUtf8(gio.readAllStandardOutput());
        EXPECT_EQ(out.section(QStringLiteral("content-type: "), 1).trimmed().toStdString(), f.type)
            << f.file;
    }
}

TEST_F(DesktopDefaultsTest, ADefaultChosenBeforeRegistrationStays)
{
    Gio({u"text/html"_qs, u"editor.desktop"_qs}); // the user's own choice
    ASSERT_EQ(DefaultFor("text/html"), "editor.desktop");
    Register();
    EXPECT_EQ(DefaultFor("text/html"), "editor.desktop");
    // the user's choice is where the user made it; the browser still opens the rest
    EXPECT_EQ(DefaultFor("application/xhtml+xml"), "browser.desktop");
    Register();
    EXPECT_EQ(DefaultFor("text/html"), "editor.desktop");
}

TEST_F(ModRegistryTest, ExecLinesHandTheFileOverOnlyThroughTheFieldCode)
{
    const struct
    {
        const char *program;
        QStringList arguments;
        const char *line;
    } cases[] = {
        {"/usr/bin/tavelo", {u"%f"_qs, u"/print"_qs}, "\"/usr/bin/tavelo\" %f \"/print\""},
        {"/opt/my tools/tavelo", {u"%f"_qs}, "\"/opt/my tools/tavelo\" %f"},
        // quoting reserves these; the entry's value escapes its backslashes once more
        {"/opt/a\"b$c`d\\e/tavelo", {}, "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/tavelo\""},
        // a "%" of a name is no field code
        {"/opt/100%/tavelo", {u"%f"_qs}, "\"/opt/100%%/tavelo\" %f"},
        {"/opt/x;y/tavelo", {u"/hpwiz"_qs}, "\"/opt/x;y/tavelo\" \"/hpwiz\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(c.program), c.arguments),
                  QString::fromUtf8(c.line))
            << c.program;
}

} // namespace
} // namespace tav::test
