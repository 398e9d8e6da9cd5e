// The program's file types and actions on the desktop: the files written in the user's data
// folder, and the desktop's databases updated only when a file changed.

#include "core/ModRegistry.h"
#include "tests/support/PlatformFixture.h"

#include <QFile>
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

    // the program's entry opens its four types; each action is a hidden entry of its own
    const struct
    {
        const char *file;
        const char *exec;
        const char *types;
        bool hidden;
    } entries[] = {
        {"tavelo.desktop", "\"/opt/Tavelo 1/tavelo\" %f",
         "application/x-tavelodatafile;application/x-tavelopaxdata;application/x-tavelotemplate;"
         "application/x-tavelopaxurlmgr;",
         false},
        {"tavelo-print.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/print\"",
         "text/html;application/xhtml+xml;", true},
        {"tavelo-hpwiz.desktop", "\"/opt/Tavelo 1/tavelo\" \"/hpwiz\"",
         "text/html;application/xhtml+xml;", true},
        {"tavelo-refresh.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/refresh\"",
         "application/x-tavelopaxdata;", true},
        {"tavelo-new.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/new\"",
         "application/x-tavelotemplate;", true},
        {"tavelo-edit.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/edit\"",
         "text/html;application/xhtml+xml;application/x-asp;text/css;application/javascript;"
         "application/x-perl;text/vbscript;",
         true},
        {"tavelo-convert.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/convert\"",
         "text/html;application/xhtml+xml;", true},
        {"tavelo-url.desktop", "\"/opt/Tavelo 1/tavelo\" %f \"/url\"",
         "text/html;application/xhtml+xml;", true},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.file);
        const QString path = Data(QStringLiteral("applications/") + QString::fromUtf8(e.file));
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray raw = Read(path);
        EXPECT_TRUE(raw.contains("\nExec=" + QByteArray(e.exec) + "\n")) << raw.toStdString();
        EXPECT_TRUE(raw.contains("\nMimeType=" + QByteArray(e.types) + "\n")) << raw.toStdString();
        EXPECT_EQ(raw.contains("\nNoDisplay=true\n"), e.hidden);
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
