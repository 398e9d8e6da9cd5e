/*
 * Checks that toolbar buttons, tree nodes and the program's own SVG files give visible pictures,
 * and that the icon theme behind them is found. Icons and files are turned into ARGB pixels, so
 * that what is drawn is compared and not the icon objects. An icon is held against the tile
 * ToolIcon gives for the same key, a file against the files read before it. QIcon keeps its theme
 * name and search paths for the whole process, so the tests that depend on them set both before
 * they call SetUpIconTheme or ask for a picture.
 */
#include "tests/mainwindow/EditorFixture.h"

#include "core/ProgramImages.h"
#include "mainwindow/ToolbarPictures.h"
#include "platform/TextTables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>

namespace tav::test {
namespace {

QImage Rendered(const QIcon &icon)
{
    // One fixed format lets two renderings be compared with ==, which also looks at the format,
    // and gives HasInk an alpha channel to read.
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool HasInk(const QImage &image)
{
    // One pixel that is not fully transparent is enough, whatever its colour. An image without
    // pixels never enters the loops and counts as blank.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// A picture that shows something, and not the tile of initials that stands in for none.
void ExpectRealPicture(const QString &what, const QString &key, const QIcon &icon)
{
    // A failed ASSERT leaves only this helper, so the caller goes on to its next picture. The
    // trace tells which toolbar and key the failure belongs to.
    SCOPED_TRACE((what + QLatin1Char(' ') + key).toStdString());
    ASSERT_FALSE(icon.isNull());
    const QImage image = Rendered(icon);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(HasInk(image));
    EXPECT_FALSE(image == Rendered(ToolIcon(key))) << "shows the tile of initials";
}

// The installed theme's standard pictures, reached the way a plain X session does: no theme name
// and only the program's own search path.
class ToolbarPictures : public EditorFixture
{
protected:
    void SetUp() override
    {
        // A theme name or search path left by an earlier test is overwritten first, then
        // SetUpIconTheme chooses from that clean start, and only then does the editor fixture set
        // itself up with the theme in place.
        QIcon::setThemeName(QString());
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
        SetUpIconTheme();
        EditorFixture::SetUp();
    }
};

TEST_F(ToolbarPictures, EveryButtonOfTheFourToolbarsHasARealPicture)
{
    // Without the plugin the SVG pictures could not be read, and the test would report each button
    // instead of this one cause.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg"))
        << "the SVG image plugin is missing";
    const QToolBar *bars[] = {editor->StandardToolbar, editor->HtmlTagsToolbar,
                              editor->HtmlTagsToolbar2, editor->ViewersToolbar};
    int buttons = 0;
    for (const QToolBar *bar : bars) {
        for (QAction *action : bar->actions()) {
            const QString key = action->property("Key").toString();
            // Skipped before the key is required, so a separator may lack one, while another
            // action without a key stops the test.
            if (action->isSeparator() || key == QLatin1String("ProgressBar"))
                continue;
            ASSERT_FALSE(key.isEmpty()) << action->objectName().toStdString();
            ExpectRealPicture(bar->objectName(), key, action->icon());
            ++buttons;
        }
    }
    // Toolbars with no actions would pass the loops without a single check.
    EXPECT_GT(buttons, 0);
}

TEST_F(ToolbarPictures, NoTreeNodeShowsATileOfInitials)
{
    const QStringList nodes = {"Script", "ScriptObject", "ScriptProperty", "ScriptMethod", "Ferme",
                               "Ouvert", "Http",         "Mail",           "News",         "Telnet",
                               "File",   "Dossier",      "Site",           "Cle",          "Close",
                               "Open",   "Link",         "Phone",          "Mms",          "Vdo"};
    for (const QString &key : nodes) {
        // Asked before value(), which would hand back an empty icon for a missing key and hide
        // that the key itself is absent.
        ASSERT_TRUE(editor->GlobalImages.contains(key)) << key.toStdString();
        ExpectRealPicture(QStringLiteral("tree"), key, editor->GlobalImages.value(key));
    }
}

// Our own pictures: each loads, draws something and differs from every other one, and the
// picture table names only pictures that exist.
TEST(OwnPictures, EachLoadsShowsSomethingAndIsDistinct)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg"))
        << "the SVG image plugin is missing";
    const QStringList files =
        QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QHash<QString, QString> seen; // rendered bytes -> file
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QImageReader reader(QStringLiteral(":/icons/") + file);
        // No scaled size is set on the reader, so this is the size the file itself declares, and
        // read() then draws it at that size.
        EXPECT_EQ(reader.size(), QSize(16, 16)) << "drawn on the 16 x 16 grid";
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_TRUE(HasInk(image));
        // ARGB32 takes 4 bytes a pixel and its rows need no padding, so a 16 x 16 picture gives 16
        // * 16 * 4 = 1024 bytes, and equal pictures give equal text.
        const QString bytes = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
                .toBase64());
        EXPECT_FALSE(seen.contains(bytes))
            << "looks the same as " << seen.value(bytes).toStdString();
        // A duplicate replaces the name stored before it, so a third equal picture is reported
        // against the second.
        seen.insert(bytes, file);
    }
}

TEST(OwnPictures, TheTableNamesOnlyPicturesThatExistAndUsesEveryOne)
{
    // Gathers the SVG names of the table, then compares both ways: a name without a file fails in
    // the first loop, a file without a name in the second.
    QSet<QString> named;
    ASSERT_TRUE(ForEachTableRow(QStringLiteral(":/icons/pictures.tsv"),
                                [&named](QStringView line, const QList<QStringView> &fields) {
                                    // Guards fields[1] below. The ASSERT leaves only the lambda,
                                    // so the rows after a bad one can still be read.
                                    ASSERT_EQ(fields.size(), 2) << line.toString().toStdString();
                                    if (fields[1].endsWith(u".svg"))
                                        named.insert(fields[1].toString());
                                }));
    for (const QString &file : named)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/") + file)) << file.toStdString();
    const QStringList files =
        QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (const QString &file : files)
        EXPECT_TRUE(named.contains(file)) << file.toStdString() << " is not in the table";
}

// Where the theme is looked for: with no desktop session the installed theme is named and its
// folders searched; a desktop's own theme is kept and the installed one stands behind it.
TEST(IconTheme, IsFoundWithOrWithoutADesktopSession)
{
    struct Case
    {
        const char *what;
        QString desktopTheme;
        QString expectedTheme;
    };
    const Case cases[] = {
        {"no desktop session", QString(), QStringLiteral("breeze")},
        {"a desktop theme", QStringLiteral("hicolor"), QStringLiteral("hicolor")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QIcon::setThemeName(c.desktopTheme);
        QIcon::setFallbackThemeName(QString());
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
        SetUpIconTheme();
        EXPECT_EQ(QIcon::themeName(), c.expectedTheme);
        // The search path set above must survive beside the theme's own folders, so SetUpIconTheme
        // has to add to the list and not replace it.
        if (c.desktopTheme.isEmpty()) {
            EXPECT_TRUE(QIcon::hasThemeIcon(QStringLiteral("edit-cut")));
            EXPECT_TRUE(QIcon::themeSearchPaths().contains(QStringLiteral(":/icons")));
        } else {
            EXPECT_EQ(QIcon::fallbackThemeName(), QStringLiteral("breeze"));
        }
    }
}

// A desktop theme that has only the standard names still gives the buttons whose first choice is
// a name of the installed theme a picture.
TEST(IconTheme, TakesTheFirstNameTheThemeHas)
{
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString folder = themes.path() + QStringLiteral("/plain/16x16/categories");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/plain/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=plain\nDirectories=16x16/categories\n\n"
                "[16x16/categories]\nSize=16\nType=Fixed\n");
    // Closed so that the text is on disk before QIcon reads the theme's index.
    index.close();
    // Only the file's name counts here; the drawing is borrowed from the program's own pictures.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/icons/tag-table.svg"),
                            folder + QStringLiteral("/preferences-system.svg")));

    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("plain"));
    QIcon::setFallbackThemeName(QString());
    const QIcon plain = ButtonPicture(QStringLiteral("Options"));
    EXPECT_FALSE(plain.isNull());
    // The icon's name tells which candidate was taken: preferences-system here, as the plain theme
    // has no configure, and configure below with the installed theme.
    EXPECT_EQ(plain.name(), QStringLiteral("preferences-system"));

    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    SetUpIconTheme();
    const QIcon installed = ButtonPicture(QStringLiteral("Options"));
    EXPECT_FALSE(installed.isNull());
    EXPECT_EQ(installed.name(), QStringLiteral("configure"));
}

} // namespace
} // namespace tav::test
