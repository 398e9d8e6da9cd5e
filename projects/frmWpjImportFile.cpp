/*
 * Gathers paths from the embedded folder browser into a second list and, after OK, has the project
 * explorer copy them into a folder. Selection signals switch the in and out buttons, and the
 * number of chosen rows decides whether OK is offered, so the handlers rely on those enabled
 * states instead of testing the lists again. ImportFilesIntoFolder runs the dialog modally and
 * must take the paths while the dialog still exists.
 */
#include "projects/frmWpjImportFile.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "documents/FolderBrowserPane.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"
#include "projects/ModProject.h"
#include "projects/ProjectDialogs.h"
#include "projects/frmWpjProjectManager.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tav {

// Drive1, Dir1 and FileList are the pane's own widgets, not new ones, so Browser has to be
// initialised before them; the member order in the header ensures it.
frmWpjImportFile::frmWpjImportFile(QWidget *parent)
    : QDialog(parent), Browser(new FolderBrowserPane(this)), Drive1(Browser->Drive1),
      Dir1(Browser->Dir1), FileList(Browser->FileList), cmdIn(new QPushButton(this)),
      cmdOut(new QPushButton(this)), FilesToOpen(new QListWidget(this)),
      cmdOpen(new QPushButton(this)), cmdClose(new QPushButton(this))
{
    NameControls({{this, "frmWpjImportFile"},
                  {cmdIn, "cmdIn"},
                  {cmdOut, "cmdOut"},
                  {FilesToOpen, "FilesToOpen"},
                  {cmdOpen, "cmdOpen"},
                  {cmdClose, "cmdClose"}});
    MakeFixedProjectDialog(*this);
    cmdIn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdOut->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    FilesToOpen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *inOut = new QVBoxLayout;
    inOut->addStretch();
    inOut->addWidget(cmdIn);
    inOut->addWidget(cmdOut);
    inOut->addStretch();
    auto *lists = new QHBoxLayout;
    lists->addWidget(Browser, 2);
    lists->addLayout(inOut);
    lists->addWidget(FilesToOpen, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(760, 380);

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    CanUnload = false;
    HitOk = false;
    for (QListWidget *list : {FileList, FilesToOpen}) {
        for (int style : {lvs::OneClickActivate, lvs::TrackSelect, lvs::UnderlineHot})
            SetListViewExStyle(*list, style);
    }
    Browser->SetRowsShown(AttachFileIconLists(6));
    SetProjectCaptions(
        {{cmdOpen, u"PjOkButton"}, {cmdClose, u"PjCancelButton"}, {this, u"PjImportCaption"}});
    // the in and out buttons show a picture only: their words are for the tooltip and readers
    for (const auto &[button, entry] :
         {std::pair{cmdIn, u"FileListsInButton"}, std::pair{cmdOut, u"FileListsOutButton"}}) {
        button->setToolTip(ProjectText(entry));
        button->setAccessibleName(button->toolTip());
        // With auto-default on, a focused picture button would become the dialog's default and
        // take Enter away from cmdOpen.
        button->setAutoDefault(false);
    }
    // Nothing is selected or chosen yet, and the handlers below react to changes alone, so the
    // starting state has to be set by hand.
    cmdIn->setEnabled(false);
    cmdOut->setEnabled(false);
    cmdOpen->setEnabled(false);
    cmdOpen->setDefault(true);
    cmdClose->setAutoDefault(false);
    const QString html = App().settings.gHtmlFiles;
    Browser->SetHomeFolder(html);
    // without the HTML files folder the browser starts in the home folder
    if (!Browser->SetFolder(html))
        Browser->SetFolder(QDir::homePath());
    new DefaultPointerWhileShown(*this);

    FilesToOpen->installEventFilter(this);
    connect(Browser, &FolderBrowserPane::FileSelectionChanged, this,
            [this] { cmdIn->setEnabled(!FileList->selectedItems().isEmpty()); });
    // A selection made in the previous folder no longer counts once another folder is listed.
    connect(Browser, &FolderBrowserPane::FolderChanged, this, [this] { cmdIn->setEnabled(false); });
    connect(Browser, &FolderBrowserPane::FileListEnter, this, [this] {
        if (cmdIn->isEnabled())
            In();
    });
    connect(FilesToOpen, &QListWidget::itemSelectionChanged, this,
            [this] { cmdOut->setEnabled(!FilesToOpen->selectedItems().isEmpty()); });
    connect(cmdIn, &QPushButton::clicked, this, [this] { In(); });
    connect(cmdOut, &QPushButton::clicked, this, [this] { Out(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList frmWpjImportFile::ChosenPaths() const
{
    QStringList paths;
    for (int k = 0; k < FilesToOpen->count(); ++k)
        paths << FolderBrowserPane::RowPath(*FilesToOpen->item(k));
    return paths;
}

void frmWpjImportFile::In()
{
    // Starts from the paths already chosen and grows with each row added, so one lookup covers
    // both old and new entries. With a.htm chosen and a.htm and b.htm selected in the same folder,
    // just b.htm is added. The comparison is case-sensitive.
    QStringList chosen = ChosenPaths();
    for (int k = 0; k < FileList->count(); ++k) {
        const QListWidgetItem *row = FileList->item(k);
        const QString path = FolderBrowserPane::RowPath(*row);
        if (!row->isSelected() || chosen.contains(path))
            continue;
        // Giving the list as parent appends the row and makes the list its owner.
        auto *added = new QListWidgetItem(row->icon(), path, FilesToOpen);
        added->setData(Qt::UserRole, path);
        chosen << path;
    }
    cmdOpen->setEnabled(FilesToOpen->count() > 0);
}

void frmWpjImportFile::Out()
{
    // The loop stops at the first hit: with rows 1 and 3 selected, row 1 goes and row 3 stays.
    // takeItem gives up the list's ownership, so the row has to be deleted here.
    for (int k = 0; k < FilesToOpen->count(); ++k) {
        if (FilesToOpen->item(k)->isSelected()) {
            delete FilesToOpen->takeItem(k);
            break;
        }
    }
    cmdOpen->setEnabled(FilesToOpen->count() > 0);
    // Set last, so that it overrides whatever the selection signal did while the row was being
    // removed.
    cmdOut->setEnabled(false);
}

void frmWpjImportFile::Ok()
{
    HitOk = true;
    accept();
}

bool frmWpjImportFile::eventFilter(QObject *watched, QEvent *event)
{
    // Both keys are swallowed even when their button is disabled, so neither the list nor the
    // dialog acts on them a second time.
    if (watched == FilesToOpen && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            if (cmdOut->isEnabled())
                Out();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (cmdOpen->isEnabled())
                Ok();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportFilesIntoFolder(const QString &Folder)
{
    frmWpjProjectManager *explorer = TheProjectExplorer();
    if (!explorer)
        return;
    const HourglassPointer hourglass;
    QStringList chosen;
    {
        // The braces end the dialog before copying starts; the paths are therefore copied out
        // first. Cancel returns before any file is touched, and OK implies at least one path,
        // because cmdOpen is enabled only while the list has rows.
        frmWpjImportFile dialog(explorer);
        dialog.exec();
        if (!dialog.HitOk)
            return;
        chosen = dialog.ChosenPaths();
        dialog.CanUnload = true;
    }
    explorer->CopyFilesIntoFolder(chosen, Utility().WithBackslash(Folder));
}

} // namespace tav
