/*
 * Offers stored projects for opening and hands the chosen one back as a key in SelectedProject.
 * The constructor leaves the list empty, and rows arrive through AddProjectRow. A mouse press
 * passes eventFilter first, which sets m_clickOpens; the tree's signals then reach RowChanged,
 * which judges the row, sets the Open button and may go straight on to Open. Open stores the key
 * and accepts the dialog, while reject clears it.
 */
#include "projects/frmWpjProjectsList.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/Global.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

frmWpjProjectsList::frmWpjProjectsList(QWidget *parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)), Frame1(new QWidget(TabStrip1)),
      ProjectsList(new QTreeWidget(Frame1)), cmdOpen(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    NameControls({{this, "frmWpjProjectsList"},
                  {TabStrip1, "TabStrip1"},
                  {Frame1, "Frame1"},
                  {ProjectsList, "ProjectsList"},
                  {cmdOpen, "cmdOpen"},
                  {cmdCancel, "cmdCancel"}});
    MakeFixedProjectDialog(*this);
    LayOutProjectsListDialog(*this, *TabStrip1, *Frame1, *ProjectsList, {}, {cmdOpen, cmdCancel});
    resize(560, 320);

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    PrepareProjectsList(*ProjectsList,
                        {u"PjColumnName", u"PjColumnLocalFolder", u"PjColumnWebAddress"});
    ProjectsList->setColumnWidth(0, 150);
    ProjectsList->setColumnWidth(1, 220);
    FlattenListViewHeader(*ProjectsList, *this);
    CanUnload = false;
    SetProjectCaptions({{this, u"PjOpenProjectCaption"},
                        {cmdOpen, u"PjOpenButton"},
                        {cmdCancel, u"PjCancelButton"}});
    TabStrip1->setTabText(0, ProjectText(u"PjProjectsTab"));
    // Open stays off until RowChanged finds a usable row. As the default button it also answers
    // Enter, which is how a row chosen with the keys gets opened.
    cmdOpen->setEnabled(false);
    cmdOpen->setDefault(true);
    new DefaultPointerWhileShown(*this);

    // Mouse presses arrive at the viewport and key presses at the tree itself, so the filter has
    // to sit on both.
    ProjectsList->viewport()->installEventFilter(this);
    ProjectsList->installEventFilter(this);
    connect(ProjectsList, &QTreeWidget::itemSelectionChanged, this, [this] { RowChanged(); });
    // Clicking a row that is already selected changes no selection, so the click signal is needed
    // as well to let that row open.
    connect(ProjectsList, &QTreeWidget::itemClicked, this, [this] { RowChanged(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { Open(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmWpjProjectsList::AddProjectRow(const QString &name, const QString &folder,
                                       const QString &webAddress, const QString &key)
{
    auto *row = new QTreeWidgetItem(ProjectsList, {name, folder, webAddress});
    row->setIcon(0, ProjectRowPicture());
    // The key travels with the row in column 0, where Open reads it back.
    row->setData(0, Qt::UserRole, key);
    SetRowGhosted(*row, !Utility().FolderExists(folder));
}

bool frmWpjProjectsList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ProjectsList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // This runs before the tree handles the press, so the flag is set by the time the
        // selection signal arrives. A right click or Shift-click writes false and so disarms an
        // earlier press.
        m_clickOpens =
            press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier);
    } else if (watched == ProjectsList && event->type() == QEvent::KeyPress) {
        m_clickOpens = false; // a row chosen with the keys is only selected
    }
    return QDialog::eventFilter(watched, event);
}

void frmWpjProjectsList::RowChanged()
{
    const QList<QTreeWidgetItem *> selected = ProjectsList->selectedItems();
    const QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
    // The folder is looked up again here, so one that vanished after the row was added cannot be
    // opened. A row without a name or folder is refused too.
    const bool usable = row && !row->text(0).isEmpty() && !row->text(1).isEmpty() &&
                        Utility().FolderExists(row->text(1));
    cmdOpen->setEnabled(usable);
    if (usable && m_clickOpens) {
        // Lowered before Open, because one click can raise both connected signals and the second
        // must not open again.
        m_clickOpens = false;
        Open();
    }
}

void frmWpjProjectsList::Open()
{
    const QList<QTreeWidgetItem *> selected = ProjectsList->selectedItems();
    // The button's state carries RowChanged's verdict, so an unusable row is refused here as well.
    if (selected.isEmpty() || !cmdOpen->isEnabled())
        return;
    SelectedProject = selected.first()->data(0, Qt::UserRole).toString();
    accept();
}

void frmWpjProjectsList::reject()
{
    SelectedProject.clear();
    QDialog::reject();
}

} // namespace tav
