#include "mainwindow/ToolbarPictures.h"

#include "platform/TextTables.h"

#include <QHash>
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

QIcon ButtonPicture(const QString &key)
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
