#pragma once

#include "core/AppState.h"
#include "tests/support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace tav::test {

// A data-files folder of its own for each test, and the settings of a fresh user.
class UrlManagerFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        App().settings.gDataFiles = HomePath(QStringLiteral("data/"));
        QDir().mkpath(App().settings.gDataFiles);
    }
    QString DataPath(const QString &name) const { return App().settings.gDataFiles + name; }
    void WriteData(const QString &name, const QByteArray &bytes) const
    {
        QFile file(DataPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadData(const QString &name) const
    {
        QFile file(DataPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool DataExists(const QString &name) const { return QFile::exists(DataPath(name)); }
};

// The texts of one column of a list, row by row.
inline QStringList Column(const QTreeWidget &list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

// The place of the list's selected row, -1 when none is.
inline int SelectedRow(const QTreeWidget &list)
{
    const QList<QTreeWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first());
}

} // namespace tav::test
