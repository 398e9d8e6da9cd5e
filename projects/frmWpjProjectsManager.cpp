/*
 * Lets the user sort, delete and relocate stored projects. FillProjectsList must be called after
 * construction; it ties each row to its project by the key kept in column 0. The delete and move
 * methods take the first selected row, find the project by that key, and change both the row and
 * gAllProjects. The buttons follow the selection through RowChanged, and the Delete key obeys the
 * button's state. Every way of closing ends in done, which saves once.
 */
#include "projects/frmWpjProjectsManager.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"
#include "projects/Projects.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

frmWpjProjectsManager::frmWpjProjectsManager(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), Frame1(new QWidget(TabStrip1)),
      ProjectsList(new QTreeWidget(Frame1)), cmdMove(new QPushButton(this)),
      cmdDelete(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    NameControls({{this, "frmWpjProjectsManager"},
                  {TabStrip1, "TabStrip1"},
                  {Frame1, "Frame1"},
                  {ProjectsList, "ProjectsList"},
                  {cmdMove, "cmdMove"},
                  {cmdDelete, "cmdDelete"},
                  {cmdCancel, "cmdCancel"}});
    MakeFixedProjectDialog(*this);
    LayOutProjectsListDialog(*this, *TabStrip1, *Frame1, *ProjectsList, {cmdMove, cmdDelete},
                             {cmdCancel});
    resize(768, 440);

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    PrepareProjectsList(*ProjectsList,
                        {u"PjColumnName", u"PjColumnLocalFolder", u"PjColumnWebAddress",
                         u"PjColumnFtpRoot", u"PjColumnUserId", u"PjColumnDate"});
    ProjectsList->setColumnWidth(0, 130);
    ProjectsList->setColumnWidth(1, 200);
    CanUnload = false;
    SetProjectCaptions({{this, u"PjProjectsManagerCaption"},
                        {cmdDelete, u"PjDeleteButton"},
                        {cmdCancel, u"PjCloseButton"},
                        {cmdMove, u"PjMoveButton"}});
    TabStrip1->setTabText(0, ProjectText(u"PjProjectsTab"));
    cmdMove->setEnabled(false);
    cmdDelete->setEnabled(false);
    // With auto-default off, Enter does not press Move or Delete merely because one of them has
    // the focus.
    for (QPushButton *button : {cmdMove, cmdDelete})
        button->setAutoDefault(false);
    new DefaultPointerWhileShown(*this);

    ProjectsList->installEventFilter(this);
    connect(ProjectsList, &QTreeWidget::itemSelectionChanged, this, [this] { RowChanged(); });
    connect(ProjectsList->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(column); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteSelectedProject(); });
    connect(cmdMove, &QPushButton::clicked, this, [this] { MoveSelectedProject(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // The pointer object lives until reject returns, and reject runs done, so the hourglass
        // covers the saving as well.
        HourglassPointer hourglass;
        reject();
    });
}

void frmWpjProjectsManager::FillProjectsList()
{
    // Rows are appended to whatever the list already holds, so a second call would show every
    // project twice.
    for (const Project *p : gAllProjects().Items()) {
        auto *row = new QTreeWidgetItem(ProjectsList, {p->Name, p->LocalFolder, p->HttpRoot,
                                                       p->FtpAddress, p->FtpLogin, p->DateCreated});
        row->setIcon(0, ProjectRowPicture());
        row->setData(0, Qt::UserRole, p->Key);
    }
}

void frmWpjProjectsManager::RowChanged()
{
    const bool selected = !ProjectsList->selectedItems().isEmpty();
    cmdDelete->setEnabled(selected);
    cmdMove->setEnabled(selected);
}

void frmWpjProjectsManager::SortByColumn(int column)
{
    // The flag starts false and flips before sorting, so the first header click sorts ascending
    // and the next descending, even when it is on another column. Cells hold text, so dates are
    // ordered as text.
    m_ascending = !m_ascending;
    ProjectsList->sortItems(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool frmWpjProjectsManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ProjectsList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The key is swallowed even while the button is off, so the list never handles Delete
        // itself.
        if (cmdDelete->isEnabled())
            DeleteSelectedProject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmWpjProjectsManager::DeleteSelectedProject()
{
    const QList<QTreeWidgetItem *> selected = ProjectsList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString question = App().gLangue == 1 ? QStringLiteral("Supprimer ce projet ?")
                                                : QStringLiteral("Delete this project ?");
    // The second button, No, is the default, so a hasty Enter keeps the project. Any answer but
    // Yes leaves everything as it was.
    if (Utility().ShowMessage(ApplicationTitle(), question,
                              vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return;
    QTreeWidgetItem *row = selected.first();
    // The key is copied out first, because deleting the row destroys the data it carries.
    const QString key = row->data(0, Qt::UserRole).toString();
    delete row;
    gAllProjects().Remove(key);
    // Removing the row can move the selection to a neighbour and switch Delete back on. Turning it
    // off last means a held Delete key does not go on to the next project; a new selection enables
    // it again.
    cmdDelete->setEnabled(false);
}

void frmWpjProjectsManager::MoveSelectedProject()
{
    const QList<QTreeWidgetItem *> selected = ProjectsList->selectedItems();
    if (selected.isEmpty())
        return; // nothing to move
    QTreeWidgetItem *row = selected.first();
    const QString title = App().gLangue == 1 ? QStringLiteral("Sélectionnez le nouveau dossier")
                                             : QStringLiteral("Select the new folder");
    const QString folder = row->text(1);
    // Browsing starts from the project's present folder when that still exists, otherwise without
    // a starting folder.
    const QString chosen = folder.isEmpty() || !Utility().FolderExists(folder)
                               ? Folders().BrowseForFolder(this, title)
                               : Folders().BrowseForFolderFrom(this, QString(), folder, title);
    // An empty answer means no folder was picked, so the row and the project stay unchanged.
    if (chosen.isEmpty())
        return;
    row->setText(1, chosen);
    // Only the recorded folder changes; no files are moved here. The lookup can give null, in
    // which case just the row's text has changed.
    if (Project *project = gAllProjects().Item(row->data(0, Qt::UserRole).toString()))
        project->LocalFolder = chosen;
}

void frmWpjProjectsManager::done(int result)
{
    // CanUnload is false until the first close has saved, so a further call to done skips the
    // work. The store must be written before Clear empties the collection it is written from, and
    // LoadProjects then fills it again. A failed write is reported, but the reload and the closing
    // still go ahead.
    if (!CanUnload) {
        HourglassPointer hourglass;
        if (!RewriteProjectStore())
            ShowStoreWriteFailed();
        gAllProjects().Clear();
        LoadProjects();
        CanUnload = true;
    }
    QDialog::done(result);
}

} // namespace tav
