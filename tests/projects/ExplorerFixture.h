#pragma once

#include "tests/projects/ProjectFixture.h"

#include "core/AppState.h"
#include "projects/ModProject.h"
#include "projects/frmWpjProjectManager.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace tav::test {

// A shown explorer with a folder open as the project, closed after each test.
class ExplorerFixture : public ProjectFixture
{
protected:
    void TearDown() override
    {
        if (TheProjectExplorer())
            CloseProjectExplorer();
        QCoreApplication::processEvents();
        ProjectFixture::TearDown();
    }
    // Opens the folder as the open project in a shown explorer.
    frmWpjProjectManager &OpenFolder(const QString &folder)
    {
        ShowProjectExplorer();
        frmWpjProjectManager &explorer = *TheProjectExplorer();
        App().project.gProjectName = QStringLiteral("Site");
        App().project.gProjectLocalFolder = folder;
        App().project.gProjectOpen = true;
        explorer.pmGetLocalDir(folder, -1);
        return explorer;
    }
    // The main window loaded with its engines, and a shown explorer without a project.
    void ShowExplorerOfLoadedWindow()
    {
        LoadWithNoPage();
        ShowProjectExplorer();
        ASSERT_NE(TheProjectExplorer(), nullptr);
    }
    // Selects exactly the named rows of the listed folder.
    static void Select(frmWpjProjectManager &explorer, const QStringList &names)
    {
        for (int i = 0; i < explorer.ProjectFilesList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = explorer.ProjectFilesList->topLevelItem(i);
            row->setSelected(names.contains(row->text(0)));
        }
        explorer.NewRefreshMenu();
    }
    static QStringList Column(const QTreeWidget &list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts << list.topLevelItem(i)->text(column);
        return texts;
    }
    static QStringList Children(const QTreeWidgetItem *node)
    {
        QStringList names;
        for (int i = 0; node && i < node->childCount(); ++i)
            names << node->child(i)->text(0);
        return names;
    }
};

} // namespace tav::test
