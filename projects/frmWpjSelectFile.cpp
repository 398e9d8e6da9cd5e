/*
 * Picks one picture or style sheet from the project folder or a folder below it. The constructor
 * builds the folder tree and lists the root's files; a click on a node empties the file list and
 * fills it again through pmGetLocalFiles, which also records the folder shown in m_listedFolder.
 * Selecting a file enables OK, and Ok joins that folder and the file name into Fichier and sets
 * HitOk. After a cancel HitOk is still false, which tells the caller that nothing was chosen.
 */
#include "projects/frmWpjSelectFile.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/FileIconStore.h"
#include "core/Global.h"
#include "core/HourglassPointer.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZRfc.h"
#include "platform/UtilityLibrary.h"
#include "projects/ProjectDialogs.h"
#include "projects/ProjectStore.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

namespace {

// 1 a picture, 2 a style sheet, 0 neither.
int KindOf(const QString &fileName)
{
    // One instance serves all calls, since this runs for every file listed.
    static const UZRfc rfc;
    const QString type = rfc.ContentType(fileName);
    // The kind comes from the file name alone, not the contents. Any other type, image/png for
    // example, gives 0 and is never listed.
    if (type == u"image/gif" || type == u"image/jpeg")
        return 1;
    if (type == u"text/css")
        return 2;
    return 0;
}

constexpr int FolderDepth = 64; // how deep the tree goes below the project folder

} // namespace

frmWpjSelectFile::frmWpjSelectFile(int fileExtension, QWidget *parent)
    : QDialog(parent), FolderList(new QTreeWidget(this)), FileList(new QListWidget(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), FileExtension(fileExtension)
{
    NameControls({{this, "frmWpjSelectFile"},
                  {FolderList, "FolderList"},
                  {FileList, "FileList"},
                  {cmdOk, "cmdOk"},
                  {cmdCancel, "cmdCancel"}});
    MakeFixedProjectDialog(*this);
    FolderList->setHeaderHidden(true);
    FileList->setViewMode(QListView::ListMode);
    FileList->setIconSize(QSize(16, 16));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FolderList, 1);
    layout->addWidget(FileList, 1);
    layout->addLayout(buttons);
    resize(420, 420);

    // Load
    Utility().ApplyFont(*this, App().settings.gFontName);
    AttachFileIconLists(7);
    HitOk = false;
    CanUnload = false;
    SetProjectCaptions(
        {{this, u"PjSelectFileCaption"}, {cmdOk, u"PjOkButton"}, {cmdCancel, u"PjCancelButton"}});
    cmdOk->setEnabled(false);
    cmdOk->setDefault(true);
    cmdCancel->setAutoDefault(false);
    FileList->installEventFilter(this);
    new DefaultPointerWhileShown(*this);

    connect(FolderList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *node) { NodeClick(node); });
    connect(FileList, &QListWidget::itemSelectionChanged, this, [this] { SetOkState(); });
    // Activating a row, such as by a double click, counts as OK, but only while the button allows
    // it.
    connect(FileList, &QListWidget::itemActivated, this, [this] {
        if (cmdOk->isEnabled())
            Ok();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    // Runs last because it needs the finished widgets and FileExtension. The project's local
    // folder must be set in App() before the dialog is created.
    pmGetLocalDir(App().project.gProjectLocalFolder, -1);
}

void frmWpjSelectFile::pmGetLocalDir(const QString &lpLocalFolder, int RootFlag)
{
    HourglassPointer hourglass;
    const QString folder = WithoutTrailingSlash(lpLocalFolder);
    // A RootFlag of -1 builds the whole tree and lists the root's files; any other value only
    // lists the files of the given folder.
    if (RootFlag == -1) {
        auto *root = new QTreeWidgetItem(FolderList, {folder});
        root->setData(0, NodeKeyRole, QStringLiteral("Root"));
        root->setIcon(0, ProjectTreeImage("MyComp"));
        root->setExpanded(true);
        FolderList->setCurrentItem(root);
        pmGetLocalFiles(Utility().WithBackslash(folder));
        // Links are not entered and the depth is capped, so a link leading back up the tree cannot
        // make the walk endless.
        AddSubfolderNodes(*FolderList, root, ProjectTreeImage("Closed"), ProjectTreeImage("Open"),
                          SubfolderLinks::NotEntered, FolderDepth);
    } else {
        pmGetLocalFiles(Utility().WithBackslash(folder));
    }
    SetOkState();
}

void frmWpjSelectFile::pmGetLocalFiles(const QString &lpLocalFolder)
{
    HourglassPointer hourglass;
    // The trailing separator matters, because file names are appended to this folder directly,
    // both for the icon and in Ok.
    m_listedFolder = Utility().WithBackslash(lpLocalFolder);
    const QFileInfoList entries =
        QDir(m_listedFolder)
            .entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            continue;
        const int kind = KindOf(entry.fileName());
        // With FileExtension 2 a file of kind 2 is added and one of kind 1 skipped; with 0 both
        // are added. Rows are appended, so the caller must have cleared the list first.
        if (kind != 0 && (FileExtension == 0 || FileExtension == kind))
            AddPickerFileItem(m_listedFolder, entry.fileName());
    }
    if (FileList->count() > 0)
        FileList->scrollToItem(FileList->item(0));
    SetOkState();
}

void frmWpjSelectFile::AddPickerFileItem(const QString &folder, const QString &fileName)
{
    // one drawing per type: a file the desktop cannot draw goes without an icon
    auto *row = new QListWidgetItem(TheFileIconStore().IconFor(folder + fileName), fileName);
    FileList->addItem(row);
}

void frmWpjSelectFile::NodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    FolderList->setCurrentItem(node);
    QTreeWidgetItem *root = FolderList->topLevelItem(0);
    FileList->clear();
    // A folder can vanish after the tree was built. Its node is then removed together with its
    // children, and the root's files are shown instead. The root is exempt, since the tree needs
    // it as the place to fall back to.
    if (node != root && !Utility().FolderExists(NodeFullPath(node))) {
        delete node;
        FolderList->setCurrentItem(root);
        pmGetLocalFiles(Utility().WithBackslash(NodeFullPath(root)));
        return;
    }
    pmGetLocalFiles(Utility().WithBackslash(NodeFullPath(node)));
}

void frmWpjSelectFile::SetOkState()
{
    cmdOk->setEnabled(!FileList->selectedItems().isEmpty());
}

void frmWpjSelectFile::Ok()
{
    const QList<QListWidgetItem *> selected = FileList->selectedItems();
    if (selected.isEmpty())
        return;
    // the path is built from the folder the list shows, whatever node the tree has selected
    const QString path = m_listedFolder + selected.first()->text();
    // The file may have gone since it was listed. Its row is then dropped, OK is updated and the
    // dialog stays open for another choice.
    if (!QFileInfo(path).isFile()) {
        delete selected.first();
        SetOkState();
        return;
    }
    Fichier = path;
    HitOk = true;
    accept();
}

bool frmWpjSelectFile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is handled and stopped here, so the same key press cannot also activate the row or
        // press the default button and run Ok twice.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (cmdOk->isEnabled())
                Ok();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tav
