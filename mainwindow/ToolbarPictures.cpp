#include "mainwindow/ToolbarPictures.h"

#include "core/ProgramImages.h"
#include "platform/TextTables.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPointer>
#include <QStandardPaths>
#include <QStringList>

namespace tav {

namespace {

// the theme installed with the program, which has every standard picture the table names
const QString kInstalledTheme = QStringLiteral("breeze");

// key -> theme names separated by spaces, or the file name of one of our pictures under :/icons/
const QHash<QString, QString> &PictureTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> rows;
        ForEachTableRow(QStringLiteral(":/icons/pictures.tsv"),
                        [&rows](QStringView, const QList<QStringView> &fields) {
                            if (fields.size() >= 2)
                                rows.insert(fields[0].toString(), fields[1].toString());
                        });
        return rows;
    }();
    return table;
}

} // namespace

static QIcon MakeButtonPicture(const QString &key)
{
    const QString picture = PictureTable().value(key);
    if (picture.isEmpty())
        return QIcon();
    if (picture.endsWith(QLatin1String(".svg")))
        return QIcon(QStringLiteral(":/icons/") + picture);
    const QStringList names = picture.split(u' ', Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return QIcon::fromTheme(names.value(names.size() - 1));
}

QIcon ButtonPicture(const QString &key)
{
    // a theme picture is chosen among its names by what the theme has
    static QHash<QString, QIcon> made;
    static QStringList madeWithTheme;
    QStringList theme = QIcon::themeSearchPaths();
    theme << QIcon::themeName() << QIcon::fallbackThemeName();
    if (madeWithTheme != theme) {
        made.clear();
        madeWithTheme = std::move(theme);
        // the icons' engines go with the application, before the plugins that made them
        static QPointer<QCoreApplication> watched;
        if (QCoreApplication *app = QCoreApplication::instance(); app && watched != app) {
            watched = app;
            QObject::connect(app, &QObject::destroyed, app, [] { made.clear(); });
        }
    }
    auto icon = made.constFind(key);
    if (icon == made.cend())
        icon = made.insert(key, MakeButtonPicture(key));
    return *icon;
}

void ReadyMainWindowPictures()
{
    QFontDatabase::families();
    // the toolbars' buttons are drawn at this size, which the icons keep drawn
    const QSize buttonSize(16, 16);
    for (const QString &key : PictureTable().keys())
        ButtonPicture(key).pixmap(buttonSize);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_FileIcon, QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon,
          QStyle::SP_DriveNetIcon, QStyle::SP_ComputerIcon, QStyle::SP_DirIcon,
          QStyle::SP_FileLinkIcon, QStyle::SP_MediaPlay})
        StandardIcon(which);
}

void SetUpIconTheme()
{
    if (!QIcon::themeName().isEmpty()) {
        QIcon::setFallbackThemeName(kInstalledTheme);
        return;
    }
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths.append(icons);
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(kInstalledTheme);
}

} // namespace tav
