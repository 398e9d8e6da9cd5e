/*
 * Builds captions from names and keeps the unescaped name and the path on the QAction itself, in a
 * dynamic property and the item's data, where the two readers find them.
 */
#include "core/MenuCaptions.h"

#include <QAction>
#include <QVariant>

namespace tav {

static const char EntryNameProperty[] = "EntryName";

QString MenuItemText(const QString &name)
{
    QString text = name;
    text.replace(u'&', QStringLiteral("&&"));
    return text;
}

QString NumberedMenuItemText(int number, const QString &name)
{
    // Number 3 and "R&D.txt" give "&3 R&&D.txt". The name is added after arg(), so a "%1" in it
    // stays.
    return QStringLiteral("&%1 ").arg(number) + MenuItemText(name);
}

void SetNamedMenuEntry(QAction &item, int number, const QString &name, const QString &path)
{
    item.setText(NumberedMenuItemText(number, name));
    item.setData(path);
    item.setProperty(EntryNameProperty, name);
}

QString MenuEntryName(const QAction &item)
{
    return item.property(EntryNameProperty).toString();
}

QString MenuEntryPath(const QAction &item)
{
    return item.data().toString();
}

} // namespace tav
